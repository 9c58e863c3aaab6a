/*
 * Gives each test a reset fake platform with the form description stored under TFORM1 and a live
 * TProgram, with InitProc and Form1 null before and after.
 */
#pragma once

#include <gtest/gtest.h>

#include <optional>

#include "classlib/ui/application.h"
#include "forms/unit1.h"
#include "tests/support/expected_program.h"
#include "tests/support/fake_platform.h"

namespace classlib::testing {

// A fresh fake platform carrying the real description, and a live Application.
class ProgramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Fake().Reset();
    Fake().Resources["TFORM1"] = FormDescription();
    InitProc = nullptr;
    callforms::Form1 = nullptr;
    Program.emplace();
  }
  void TearDown() override {
    // Goes before the fake's reset, so that the program's forms are destroyed while the platform
    // still has their windows.
    Program.reset();
    InitProc = nullptr;
    callforms::Form1 = nullptr;
    Fake().Reset();
  }

  std::optional<TProgram> Program;
};

inline TRect Rect(const callforms::expected::TBounds& b) {
  return {b.Left, b.Top, b.Width, b.Height};
}

}  // namespace classlib::testing
