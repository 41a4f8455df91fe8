# The usual Debian hardening flags for optimised builds (the release build of ./run.sh and
# the package of ./package.sh): fortified libc calls, stack protector, format string
# checks, read-only relocations and immediate binding. Debug and sanitizer builds go
# without them: fortify needs optimisation, and the sanitizers bring their own checks.
option(KQ83_HARDENING "Build optimised builds with the Debian hardening flags" ON)

string(TOUPPER "${CMAKE_BUILD_TYPE}" kq83_build_type)
if(KQ83_HARDENING AND NOT KQ83_SANITIZE AND kq83_build_type MATCHES "^(RELEASE|RELWITHDEBINFO|MINSIZEREL)$")
  add_compile_options(-U_FORTIFY_SOURCE -D_FORTIFY_SOURCE=2 -fstack-protector-strong
                      -fstack-clash-protection -Wformat -Werror=format-security)
  add_link_options(-Wl,-z,relro -Wl,-z,now)
  message(STATUS "kq83: hardening flags on (fortify, stack protector, relro, bindnow)")
endif()
