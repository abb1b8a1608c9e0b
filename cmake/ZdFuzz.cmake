# Fuzz builds: everything is compiled with AddressSanitizer, UndefinedBehaviorSanitizer
# and libFuzzer's coverage hooks, so findings inside the libraries are caught too.
# Configure a separate build dir with clang:
#   CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DZANDREL_FUZZ=ON \
#     -DZANDREL_TESTS=OFF -DZANDREL_BENCH=OFF
if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  message(FATAL_ERROR "ZANDREL_FUZZ needs clang (CXX=clang++), found ${CMAKE_CXX_COMPILER_ID}")
endif()
set(ZD_SANITIZERS -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
add_compile_options(${ZD_SANITIZERS} -fsanitize=fuzzer-no-link -g)
add_link_options(${ZD_SANITIZERS})
