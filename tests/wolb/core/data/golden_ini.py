#!/usr/bin/env python3
# Writes WOLB.INI: the slab program's settings at their defaults with a few
# changes, laid out line by line as the settings file prescribes.
lines = []


def R(x):
    if x == 0:
        return " 0.00000000000000E+0000"
    mant, exp = f"{abs(x):.14E}".split("E")
    e = int(exp)
    return ("-" if x < 0 else " ") + mant + "E" + ("+" if e >= 0 else "-") + f"{abs(e):04d}"


def L(*items):
    lines.append(" ".join(str(i) for i in items))


L("vuxwlbini0318")
L("Maximized"); L(20, 20, 580, 400)
L("Normal"); L(40, 40, 580, 400)
L("Minimized"); L(60, 61, 582, 403)
L(R(-2000), R(-1000))
L(R(2000), R(1000))
L(R(100))
L("True")
L(0)
L("True"); L("False"); L("True"); L("False"); L("True"); L("False")
L(5, 2, 0, 4, 2, 0, 0, 4)
L("False"); L("True"); L("False")
L(R(10), R(12.5))
L("True")
L("solaio.WLB")
L("")
L("")
L("C:\\Progetti\\")
L(16777215, 12632256, 65280, 12632256, 12632256)
lines.append("".join(f"{c} " for c in [16711680, 128, 32768, 32896, 8388608, 8388736, 8421376, 8421504,
                                       12632256, 255, 65280, 65535, 8421504, 16711935, 16776960, 12632256]))
lines.append("".join(f"{c} " for c in [255, 8388736, 32768, 65280, 16711680, 16711935, 16776960, 12632256] * 2))
fonts = [("Arial", 0, 10, 1), ("Arial", 0, 8, 0), ("Arial", 0, 8, 0), ("Arial", 0, 8, 0), ("Arial", 12632256, 8, 0),
         ("Arial", 0, 7, 0), ("Arial", 255, 9, 0), ("Arial", 0, 9, 0), ("Arial", 0, 12, 1), ("Arial", 0, 10, 0),
         ("ArialNarrow", 0, 8, 0)]
for name, colour, size, style in fonts:
    L(name)
    L(colour, size, style)
L(-160)
L(R(1), R(1.5))
L(0)
assert len(lines) == 56
with open("WOLB.INI", "wb") as f:
    f.write("".join(l + "\r\n" for l in lines).encode("cp1252"))
