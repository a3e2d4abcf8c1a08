#!/usr/bin/env python3
"""Prints what each scene's baked pictures put on the GPU: every page of its set (what a scene
loaded before the sets were grouped) and, grouped, its base plus the largest state's groups.

    python3 benches/atlas_bytes.py build/release/pictures/1x/manifest.json [OLD_MANIFEST]
"""
import json
import sys


def mb(pages):
    return sum(p["width"] * p["height"] * 4 for p in pages) / 2**20


def largest_state(s):
    """Base pages plus, for each variant, the value whose groups weigh most."""
    pages = s["pages"]
    base = [p for p in pages if p.get("group", "base") == "base"]
    total = mb(base)
    variants = {}
    for name, g in s.get("groups", {}).items():
        variants.setdefault(g["variant"], set()).update(g["values"])
    for variant, values in variants.items():
        def weight(v):
            return mb([p for p in pages if p.get("group", "base") != "base"
                       and s["groups"][p["group"]]["variant"] == variant
                       and v in s["groups"][p["group"]]["values"]])
        total += max(weight(v) for v in values)
    return total


def main():
    new = json.load(open(sys.argv[1]))
    old = json.load(open(sys.argv[2])) if len(sys.argv) > 2 else None
    print(f"{'set':14} {'before':>8} {'all now':>8} {'loaded':>8}  (MB of RGBA on the GPU)")
    for name, s in new["sets"].items():
        before = mb(old["sets"][name]["pages"]) if old and name in old["sets"] else float("nan")
        print(f"{name:14} {before:8.1f} {mb(s['pages']):8.1f} {largest_state(s):8.1f}")


if __name__ == "__main__":
    main()
