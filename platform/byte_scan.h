#pragma once
// Finding the first of a few given bytes in a run of text: sixteen bytes at a time where
// the processor allows, since every byte of a source and of every line shown passes here.
#include <algorithm>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace platform {

// The first byte in [from, to) that equals one of `Bytes`, or `to`. Always inlined: it
// runs once for every line read, where the call would cost as much as the search.
template <char... Bytes>
[[gnu::always_inline]] inline const char* find_any_of(const char* from, const char* to) {
#if defined(__SSE2__)
    for (; to - from >= 16; from += 16) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from));
        __m128i hits = _mm_setzero_si128();
        ((hits = _mm_or_si128(hits, _mm_cmpeq_epi8(block, _mm_set1_epi8(Bytes)))), ...);
        if (const int mask = _mm_movemask_epi8(hits)) return from + __builtin_ctz(static_cast<unsigned>(mask));
    }
#endif
    return std::find_if(from, to, [](char c) { return ((c == Bytes) || ...); });
}

}  // namespace platform
