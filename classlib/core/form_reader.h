#pragma once

#include <string_view>

#include "classlib/core/component.h"

namespace classlib {

// Reads a form description into its root component. The format is JSON:
//   { "object": "Form1", "class": "TForm1",
//     "properties": { "Left": 192, ... },             applied in the order stored
//     "children": [ { "object": "Button1", "class": "TButton",
//                     "properties": { ..., "OnClick": "Button1Click" } } ] }
// Each child is created through its class (a published field's class or a registered
// one), owned by the root and stored in the root's published field of its name.
// Anything malformed raises EReadError naming the place; what was built stays owned
// by the root, so nothing leaks. The bounds on size, nesting, members and strings are in
// description_limits.h, those on the form's numbers in ui/layout_limits.h; a message
// quotes at most a short prefix of the input (quote.h).
class TReader {
 public:
  static void Read(std::string_view text, TComponent& root);

  // The root's published method of that name, bound to the root.
  TNotifyEvent FindMethod(std::string_view name) const;

 private:
  explicit TReader(TComponent& root) : FRoot(root) {}
  TComponent& FRoot;
};

}  // namespace classlib
