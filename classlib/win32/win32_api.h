#pragma once

// The Win32 headers, for the backend's own files only. Their name macros that clash
// with the class library's members are taken back, so both keep their plain names.

#include <windows.h>

#undef FindResource
#undef RegisterClass
