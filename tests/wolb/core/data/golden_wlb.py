#!/usr/bin/env python3
# Writes golden.WLB: the small slab project of the core tests, laid out line by
# line as the .WLB format prescribes, independently of the program's writer.
# Run it from this folder; the output is committed.
import math

lines = []


def R(x):
    """The 23-character real: sign blank or '-', d.dddddddddddddd, E, sign, 4 digits."""
    if x == 0:
        return " 0.00000000000000E+0000"
    mant, exp = f"{abs(x):.14E}".split("E")
    e = int(exp)
    return ("-" if x < 0 else " ") + mant + "E" + ("+" if e >= 0 else "-") + f"{abs(e):04d}"


def L(*items):
    lines.append(" ".join(items))


def I(n):
    return str(n)


def B(b):
    lines.append("TRUE" if b else "FALSE")


def spaced(values):
    lines.append("".join(" " + R(v) for v in values))


# A.
L("vuxwlb0118")
L("Solaio prova")
L("P-01")
for t in ["Nota uno", "", "Nota tre è", "", ""]:
    L(t)
L(I(2), I(1), I(1), I(1), I(1))   # zones, holes, ribs, columns, walls
L(I(2))                           # conditions
L(I(0))                           # combinations count of older files

# B.1 zones: vertex 0 first.
zones = [(0.25, [(0, 0), (6, 0), (6, 5), (0, 5)], 0, 1, "Zona 1"),
         (0.3, [(6, 0), (9, 0), (6, 5)], 7, 2, "Zona 2")]
for t, verts, res, grp, desc in zones:
    L(R(t))
    L(I(len(verts)))
    for x, y in [(0, 0)] + verts:
        L(R(x), R(y))
    L(I(res))
    L(I(grp))
    L(desc)
# B.2 hole.
L(I(4))
for x, y in [(0, 0), (1, 1), (2, 1), (2, 2), (1, 2)]:
    L(R(x), R(y))
L("Foro")
# B.3 column.
L(R(3), R(2.5))
L(R(0.3), R(0.5))
L(R(0.125), I(2), R(3000000), R(3.5), I(0))
L("P1")
# B.4 wall, axis points 0..2.
L(I(2))
for x, y in [(0, 5), (3, 5), (6, 5)]:
    L(R(x), R(y))
    L(R(0.2), I(0))
L(I(0), R(2800000), R(3), I(0), I(3))
L("Muro")
# B.5 rib.
L(I(1))
L(R(0), R(2.5))
L(R(6), R(2.5))
L(I(0), R(0.3), R(0.5), I(0), I(4))
L("Nerv")

# C.
spaced([1, 0, 0, 0, 0, 3000000, 0.2, 1, 1.2, 0.025, 0.00001, 0, 10, 10, 2, 5])
B(True)
L("Peso proprio")
L(I(0))
L("Accidentale")
L(I(6))
L(I(5))

# D.1 column loads.
L(I(1)); L("CP"); L(I(1)); L(R(100), R(5), R(-5)); L(I(2))
# D.2 zone loads.
L(I(1)); L("CZ"); L(I(1)); L(R(2.5)); L(I(2))
# D.3 wall loads: one line per segment of wall 1 (two segments).
L(I(1)); L("CW"); L(I(1)); L(R(1), R(2), R(3), R(4)); L(R(5), R(6), R(7), R(8)); L(I(1))
# D.4 concentrated.
L(I(1)); L("CC"); L(R(2), R(3)); L(R(10), R(1), R(-1)); L(I(2))
# D.5 distributed: footprint 1..m.
L(I(1)); L("CD"); L(R(1.5)); L(I(3))
for x, y in [(1, 1), (3, 1), (2, 2)]:
    L(R(x), R(y))
L(I(2))
# D.6 line loads.
L(I(1)); L("CL"); L(R(0.5)); L(R(4), R(4), R(0), R(0)); L(R(0), R(1), R(6), R(1)); L(I(2))
# D.7 reserved entries.
L(I(1)); L("R1"); L(I(3)); L(R(20), R(0.5)); L(I(4))

# E.1 free combinations.
L(I(1)); L("Comb 1"); spaced([1.3, 1.5])
for k in range(5):
    B(k == 0)
for k in range(5):
    B(False)
# E.2 limit-state combinations per kind.
for kind in range(1, 9):
    if kind == 1:
        L(I(2))
        L("SLU"); spaced([1.3, 1.5])
        L("SLU"); spaced([1.0, 1.5])
    elif kind == 3:
        L(I(1))
        L(""); spaced([1, 1])
    else:
        L(I(0))
L(I(3))
for k in range(8):
    B(k != 7)
coef = [1 + k / 8 for k in range(43)]
for row in [(0, 1, 8), (2, 3), (4, 5, 9), (6, 7), (10,), (11,), (12, 13), (14, 15), (16, 17), (18, 19),
            (20, 21), (22, 23), (24, 25), (26, 27), (28, 29), (30, 31), (32, 33), (34, 35), (36, 37),
            (38, 39), (40, 41, 42)]:
    L(*[R(coef[p]) for p in row])
L(I(1))
for e in range(21):
    if e == 1:
        L("Cat A"); L(R(0.7), R(0.5), R(0.3))
    else:
        L(""); L(R(0), R(0), R(0))
for e in range(21):
    B(e != 0)
B(False)   # conditions 1 and 2 never act together

# F.
L("************* Graphic options *************")
L(I(1))
for b in [True, True, False, True, True, True]:
    B(b)
for s in range(6):
    L(R(0.25 * s), R(-0.5))
    if s == 0:
        sw = [True] * 7 + [False]
    elif s <= 4:
        sw = [False, True, False, False, True, True, True, False]
    else:
        sw = [False] * 8
    for b in sw:
        B(b)
    B(True); B(True)
L(*[R(k) for k in range(1, 8)])
for q, m in zip([0, 0, 5, 0, 0, 0], [0, 0, 3, 2, 0, 2]):
    L(I(q), I(m))
    L(I(1))
B(False); B(True)
L(I(20), I(20), R(0))
for _ in range(4):
    B(True)
L(I(1)); L("Standard"); L(R(0), R(0), R(0))
L(I(1))
for _ in range(8):
    B(True)
for shown, pos in zip([True, True, False, False], [1, 3, 2, 4]):
    B(shown); L(R(0), R(0), I(pos))
for s in range(6):
    B(False); L(R(100), R(100), I(0))
    for pos in [3, 2, 4]:
        B(True); L(R(0), R(0), I(pos))
    B(s > 0); L(R(0), R(0), I(1))


def label(content=(True,) * 5, visible=True, pos=(0, 0, 0)):
    for b in content:
        B(b)
    B(visible)
    L(*[R(v) for v in pos])


# G. zones 2, columns 1, walls 1, ribs 1, zone loads 1, column loads 1, wall
# loads 1, concentrated 1, distributed 1, line 1.
L("***************** Labels ******************")
label((True, False, True, True, True), False, (0.5, -0.5, 0))
for _ in range(10):
    label()

# H.
L("***************** FEM model ******************")
B(True)
L("Modello")
L("Seconda riga")
L(I(4)); L(I(1)); L(I(1))
L(*[I(1)] * 6)
nodes = [(0, 0, (1, 1, 1), (0, 0, 0)), (1, 0, (0, 0, 0), (1000, 0, 0)),
         (1, 1, (0, 0, 0), (0, 0, 0)), (0, 1, (0, 0, 0), (0, 0, 0))]
for n, (x, y, codes, springs) in enumerate(nodes, 1):
    L(I(n), R(x), R(y), *[I(c) for c in codes], *[R(v) for v in springs])
L(I(8))
lines.append("".join(" " + I(n) for n in [1, 2, 3, 4, 1, 2, 3, 4]))
L(I(2), I(1))
L(R(3000000), R(0.2), R(1.2), R(0.25), R(0.025), R(0.00001))
L(*[R(v) for v in [1, 2, 3, 4, 5, 6]])
L("W")
L(R(10000), R(0), R(0))
L(I(1), I(3), R(-10), R(0.5), R(0.25))             # nodal
L(I(2), I(2)); lines.append(" 1 2"); L(R(1), R(2), R(3), R(4))   # line
L(I(1), I(1), R(-2.5))                            # uniform
L(I(2), I(1), R(1), R(2), R(3), R(4))             # variable
L(I(1), I(4), R(15), R(0.5))                      # thermal
L(I(2), I(1), I(1), R(0.001))                     # imposed
L(I(1)); L("Elemento A")
for s in range(6):
    B(s != 3)
L(I(1))
for t in ["N1", "L1", "", "S1", "", "V1", "", "T1", "", "I1"]:
    L(t)
for _ in range(7):
    label()
L(I(1))
L(*[I(v) for v in [1, 2, 3, 4, 5]])
for b in [True, True, False, False, False]:
    B(b)
L(R(0.5), R(1), R(1.5))
for a in range(9):
    for b in range(6):
        for c in range(2):
            first = (a, b, c) == (0, 0, 0)
            L(I(7 if first else 0), I(8 if first else 0))
            for f in range(6):
                B(not (first and f == 4))
            if first:
                L(R(0.25), R(0.5), R(0.75))
            else:
                L(R(0), R(0), R(0))
for s in range(6):
    B(s != 2)

with open("golden.WLB", "wb") as f:
    f.write("".join(l + "\r\n" for l in lines).encode("cp1252"))
