// The body of rawproc::kernels::quietBlocks (see renderscan.h), included
// once per instruction set inside a namespace that provides:
//   V, M, Lanes (1, 4 or 8), load(const float *), set1(float), none(): an
//   M of no lane, outside(a, hi, lo): the lanes of a above hi or below lo
//   as an M (a NaN never is), either(M, M): their union, and any(M).

int quietBlocks(const float *temps, int i, int n, float max, float min)
{
    static_assert(16 % Lanes == 0, "whole vectors per block");
    const V hi = set1(max), lo = set1(min);
    for (; i + 16 <= n; i += 16) {
        M news = none();
        for (int k = 0; k < 16; k += Lanes)
            news = either(news, outside(load(temps + i + k), hi, lo));
        if (any(news))
            return i;
    }
    return i;
}
