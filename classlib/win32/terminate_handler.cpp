// std::terminate's handler for the Windows program. The C++ library's own prints the
// type of the exception in flight to stderr, which a GUI program does not have; naming
// that type takes the whole C++ demangler, some 50 KB of the exe. Defining the handler
// here keeps the library's one, and the demangler, out of the link.

#include <cstdlib>

namespace __gnu_cxx {

[[noreturn]] void __verbose_terminate_handler() { std::abort(); }

}  // namespace __gnu_cxx
