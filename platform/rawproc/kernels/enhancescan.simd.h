// The body of the enhancement's frame passes (see enhancescan.h), included
// once per instruction set inside a namespace whose unnamed namespace
// provides:
//   D, DLanes: a vector of doubles, with dload(const double *),
//   dstore(double *, D), dset1(double), dadd(D, D), dsub(D, D), dmin(a, b)
//   and dmax(a, b) (as that set's minimum and maximum take them),
//   dlowest(D) and dhighest(D) (its lanes' least and largest) and
//   allWhole(D): true where every lane passes wholeNumber;
//   R, RLanes: a vector of raw values, with rload(const quint16 *),
//   rset1(int) (the low 16 bits), rkey(R): the values in the order rmin
//   and rmax keep, rlowest(key) and rhighest(key): the least and largest
//   raw value of a vector of keys, and storeCentred(g, R v, origin):
//   g[0..RLanes-1] the values less origin, as doubles.
// The values past the last whole vector go value by value, as in the plain
// set (where the vectors have one lane and no values are left over).

void addRow(double *out, const double *in, int width)
{
    int x = 0;
    for (; x + DLanes <= width; x += DLanes)
        dstore(out + x, dadd(dload(out + x), dload(in + x)));
    for (; x < width; ++x)
        out[x] += in[x];
}

bool scanWholeNumbers(const double *frame, size_t n, double origin, double *g, double *lo, double *hi)
{
    size_t i = 0;
    const D o = dset1(origin);
    D vlo = o, vhi = o;
    for (const size_t whole = n - n % DLanes; i < whole; i += DLanes) {
        const D v = dload(frame + i);
        if (!allWhole(v))
            return false;
        vlo = dmin(vlo, v);
        vhi = dmax(vhi, v);
        dstore(g + i, dsub(v, o));
    }
    double lowest = dlowest(vlo), highest = dhighest(vhi);
    for (; i < n; ++i) {
        const double v = frame[i];
        if (!wholeNumber(v))
            return false;
        lowest = std::min(lowest, v);
        highest = std::max(highest, v);
        g[i] = v - origin;
    }
    *lo = lowest;
    *hi = highest;
    return true;
}

void centreRaw(const quint16 *raw, size_t n, int origin, double *g, int *lo, int *hi)
{
    size_t i = 0;
    R vlo = rkey(rset1(origin)), vhi = vlo;
    for (const size_t whole = n - n % RLanes; i < whole; i += RLanes) {
        const R v = rload(raw + i);
        const R key = rkey(v);
        vlo = rmin(vlo, key);
        vhi = rmax(vhi, key);
        storeCentred(g + i, v, origin);
    }
    int lowest = std::min(origin, rlowest(vlo)), highest = std::max(origin, rhighest(vhi));
    for (; i < n; ++i) {
        lowest = std::min(lowest, int(raw[i]));
        highest = std::max(highest, int(raw[i]));
        g[i] = double(int(raw[i]) - origin);
    }
    *lo = lowest;
    *hi = highest;
}
