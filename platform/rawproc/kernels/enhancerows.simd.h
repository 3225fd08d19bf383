// The body of the guided filter's integer rows (see enhancerows.h and
// enhancerows_common.h), included once per instruction set inside a
// namespace whose unnamed namespace provides:
//   D, DLanes: a vector of doubles, with dload(const double *),
//   dstore(double *, D), dzero(), dset1(double), dadd, dsub, dmul, ddiv
//   (each rounded on its own, never fused) and dpositive(t): t where
//   0 < t, else 0 (as std::max(0.0, t)).
// The pixels past the last whole vector go pixel by pixel through the same
// operations (in the plain set, with one lane, none are left). All values of
// g are whole numbers of at most 2^20, so the sums of g and of its squares
// are exact in any order; every other sum is added in the order of the
// plain rows.

void IntegerRows::rowSums(const double *g, int width, double *hs, double *hss)
{
    const int r = kGuideRadius;
    if (width < 2 * r + 5) {
        // no whole window past the clipped ones
        for (int x = 0; x < width; ++x)
            clippedSquareSums(g, width, x, hs, hss);
        return;
    }
    int x = 0;
    for (; x < r; ++x)
        clippedSquareSums(g, width, x, hs, hss);
    // whole windows
    for (; x + DLanes <= width - r; x += DLanes) {
        const D v0 = dload(g + x - 2), v1 = dload(g + x - 1), v2 = dload(g + x), v3 = dload(g + x + 1),
                v4 = dload(g + x + 2);
        dstore(hs + x, dadd(dadd(dadd(v0, v1), dadd(v2, v3)), v4));
        const D q = dadd(dadd(dmul(v0, v0), dmul(v1, v1)), dadd(dmul(v2, v2), dmul(v3, v3)));
        dstore(hss + x, dadd(q, dmul(v4, v4)));
    }
    for (; x < width; ++x)
        clippedSquareSums(g, width, x, hs, hss);
}

void IntegerRows::addRow(const double *hs, const double *hss, int width, bool add, double *col, double *col2)
{
    // (one loop for each way: the choice is made once a row)
    auto run = [&](auto op, auto scalarOp) {
        int x = 0;
        for (; x + DLanes <= width; x += DLanes) {
            dstore(col + x, op(dload(col + x), dload(hs + x)));
            dstore(col2 + x, op(dload(col2 + x), dload(hss + x)));
        }
        for (; x < width; ++x) {
            col[x] = scalarOp(col[x], hs[x]);
            col2[x] = scalarOp(col2[x], hss[x]);
        }
    };
    if (add)
        run([](D a, D b) { return dadd(a, b); }, [](double a, double b) { return a + b; });
    else
        run([](D a, D b) { return dsub(a, b); }, [](double a, double b) { return a - b; });
}

void IntegerRows::model(const double *col, const double *col2, const double *colCount, double rows, double eps,
                        int width, double *a, double *b)
{
    const D vrows = dset1(rows), veps = dset1(eps);
    int x = 0;
    for (; x + DLanes <= width; x += DLanes) {
        const D sw = dmul(dload(colCount + x), vrows);
        const D mg = ddiv(dload(col + x), sw);
        const D t = dsub(ddiv(dload(col2 + x), sw), dmul(mg, mg));
        const D va = ddiv(t, dadd(dpositive(t), veps));
        dstore(a + x, va);
        dstore(b + x, dsub(mg, dmul(va, mg)));
    }
    for (; x < width; ++x) {
        const double sw = colCount[x] * rows;
        const double mg = col[x] / sw;
        const double t = col2[x] / sw - mg * mg;
        a[x] = t / (std::max(0.0, t) + eps);
        b[x] = mg - a[x] * mg;
    }
}

void IntegerRows::rowSumsOrdered(const double *in, int width, double *out)
{
    const int r = kGuideRadius;
    if (width < 2 * r + 5) {
        for (int x = 0; x < width; ++x)
            out[x] = clippedSum(in, width, r, x);
        return;
    }
    int x = 0;
    for (; x < r; ++x)
        out[x] = clippedSum(in, width, r, x);
    // whole windows, each added from its left end
    for (; x + DLanes <= width - r; x += DLanes) {
        D s = dzero();
        s = dadd(s, dload(in + x - 2));
        s = dadd(s, dload(in + x - 1));
        s = dadd(s, dload(in + x));
        s = dadd(s, dload(in + x + 1));
        s = dadd(s, dload(in + x + 2));
        dstore(out + x, s);
    }
    for (; x < width; ++x)
        out[x] = clippedSum(in, width, r, x);
}

void IntegerRows::mix(const double *const *ha, const double *const *hb, int count, int width,
                      const double *colCount, double rows, const double *g, double origin, double strength,
                      double *out)
{
    const D vrows = dset1(rows), vstrength = dset1(strength), vorigin = dset1(origin);
    int x = 0;
    for (; x + DLanes <= width; x += DLanes) {
        D sa = dzero(), sb = dzero();
        for (int k = 0; k < count; ++k) {
            sa = dadd(sa, dload(ha[k] + x));
            sb = dadd(sb, dload(hb[k] + x));
        }
        const D sw = dmul(dload(colCount + x), vrows);
        const D gv = dload(g + x);
        const D fit = dadd(dmul(ddiv(sa, sw), gv), ddiv(sb, sw));
        const D detail = dsub(gv, fit);
        // the frame's value is g + origin, exactly
        dstore(out + x, dadd(dadd(gv, vorigin), dmul(vstrength, detail)));
    }
    for (; x < width; ++x) {
        double sa = 0.0, sb = 0.0;
        for (int k = 0; k < count; ++k) {
            sa += ha[k][x];
            sb += hb[k][x];
        }
        const double sw = colCount[x] * rows;
        const double gv = g[x];
        const double fit = sa / sw * gv + sb / sw;
        const double detail = gv - fit;
        out[x] = (gv + origin) + strength * detail;
    }
}
