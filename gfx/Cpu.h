#pragma once
// What the processor running us offers beyond the x86-64 baseline (SSE2), asked once.

namespace gfx {

// On unless a test turns it off, to check the baseline kernels on a machine that has AVX2 too.
inline bool& avx2Allowed()
{
    static bool allowed = true;
    return allowed;
}

#if defined(__x86_64__)
inline bool hasAvx2()
{
    static const bool yes = __builtin_cpu_supports("avx2");
    return yes && avx2Allowed();
}
#endif

} // namespace gfx
