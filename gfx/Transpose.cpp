#include "gfx/Transpose.h"

namespace gfx {

void gatherStepped(const std::uint32_t* base, std::ptrdiff_t stepRight, std::ptrdiff_t stepDown, int rows, int width,
                   std::uint32_t* out)
{
    int done = 0;
#if defined(__SSE2__)
    // A quarter turn: down a band is along a source row (forwards or backwards), so four output
    // columns are four loads of four neighbours, turned into four output rows in registers.
    if (stepDown == 1 || stepDown == -1) {
        const std::ptrdiff_t lead = stepDown < 0 ? -3 : 0;
        const int rows4 = rows & ~3;
        for (; done + 4 <= width; done += 4) {
            // The next band reads the neighbouring stretch of these same source lines: ask for it
            // now, as lines a row apart are too far apart for the hardware to guess.
            // (An address past the picture is only a hint, so it is formed as a number.)
            for (int c = 0; c < 4; ++c) {
                const std::ptrdiff_t next = rows * stepDown + (done + c) * stepRight;
                _mm_prefetch(reinterpret_cast<const char*>(reinterpret_cast<std::uintptr_t>(base)
                                                           + std::uintptr_t(next * std::ptrdiff_t(sizeof(std::uint32_t)))),
                             _MM_HINT_T1);
            }
            for (int r = 0; r < rows4; r += 4) {
                __m128i v[4];
                for (int c = 0; c < 4; ++c) {
                    const std::uint32_t* p = base + r * stepDown + (done + c) * stepRight + lead;
                    v[c] = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
                    if (stepDown < 0)
                        v[c] = _mm_shuffle_epi32(v[c], 0x1B);
                }
                transpose4(v[0], v[1], v[2], v[3]);
                for (int k = 0; k < 4; ++k)
                    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + std::ptrdiff_t(r + k) * width + done), v[k]);
            }
            for (int r = rows4; r < rows; ++r)
                for (int i = done; i < done + 4; ++i)
                    out[std::ptrdiff_t(r) * width + i] = base[r * stepDown + i * stepRight];
        }
    }
#endif
    for (int r = 0; r < rows; ++r)
        for (int i = done; i < width; ++i)
            out[std::ptrdiff_t(r) * width + i] = base[r * stepDown + i * stepRight];
}

} // namespace gfx
