"""Turns Google Benchmark JSON into one table of medians against targets.

The targets file has lines "<name prefix> <target> <unit>" ("- -" for no
target); the longest matching prefix gives a benchmark its target.
"""
import json
import sys

EINHEIT = {"ns": 1.0, "us": 1e3, "ms": 1e6}


def lies_ziele(pfad):
    ziele = []
    with open(pfad, encoding="utf-8") as datei:
        for zeile in datei:
            zeile = zeile.split("#", 1)[0].strip()
            if zeile:
                praefix, wert, einheit = zeile.split()
                ziele.append((praefix, None if wert == "-" else float(wert) * EINHEIT[einheit]))
    return sorted(ziele, key=lambda z: -len(z[0]))


def zeit(ns):
    if ns >= 1e6:
        return f"{ns / 1e6:.3f} ms"
    if ns >= 1e3:
        return f"{ns / 1e3:.3f} µs"
    return f"{ns:.1f} ns"


def main():
    ziele = lies_ziele(sys.argv[1])
    with open(sys.argv[2], encoding="utf-8") as datei:
        daten = json.load(datei)
    zeilen = []
    alle_im_ziel = True
    for lauf in daten["benchmarks"]:
        if lauf.get("aggregate_name") != "median":
            continue
        name = lauf["run_name"]
        median = lauf["real_time"] * EINHEIT[lauf["time_unit"]]
        ziel = next((z for p, z in ziele if name.startswith(p)), None)
        im_ziel = ziel is None or median <= ziel
        alle_im_ziel &= im_ziel
        zeilen.append((name, zeit(median), zeit(ziel) if ziel else "–", "ja" if im_ziel else "NEIN"))
    breite = [max(len(z[i]) for z in zeilen + [("Benchmark", "Median", "Ziel", "im Ziel")]) for i in range(4)]
    kopf = ("Benchmark", "Median", "Ziel", "im Ziel")
    for zeile in [kopf, tuple("-" * b for b in breite)] + zeilen:
        print("| " + " | ".join(f"{w:<{b}}" for w, b in zip(zeile, breite)) + " |")
    ctx = daten["context"]
    print(f"\n{ctx.get('host_name', '?')}: {ctx.get('num_cpus', '?')} CPUs at {ctx.get('mhz_per_cpu', '?')} MHz")
    sys.exit(0 if alle_im_ziel else 1)


if __name__ == "__main__":
    main()
