#!/usr/bin/env python3
"""Start time to the first shop frame, and the longest wait between two frames shown around
scene loads, of one or more builds of the game in a real window (Xvfb).

  python3 benches/start/start_time.py [--runs 7] [--display :91] [--loads 40] [--phases] LABEL=BINARY[#FRAME] ...

With --phases it also prints, for first and second starts, the median of each phase of the start
before the first frame (see first_present.c).

FRAME (default 1) counts the frames shown after the shop's scene is loaded: builds before the
first frame showed the shop started (main up to 1ef4e8b) showed the loading overlay first and
took a tap only in their second, so compare those with #2.

For each build: a fresh data folder is primed (the privacy is accepted by autoplay); then, runs
times, the user's cache folder is emptied and the game started twice: the "first start" (nothing
kept there: the GL driver's shader cache is empty) and the "second start" (what the first kept). The default audio set-up is
used. With --loads S it also plays S seconds of autoplay in the spray mode, twice, and prints the
longest gap between frames shown in the two seconds after each scene load. Run nothing else in
the same X display meanwhile: a window that loses the focus pauses the game.
"""
import argparse
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))


def build_probe(folder):
    probe = os.path.join(folder, "first_present.so")
    subprocess.run(["cc", "-O2", "-shared", "-fPIC", "-o", probe, os.path.join(HERE, "first_present.c"), "-ldl"],
                   check=True)
    return probe


def run(binary, probe, data, cache, args, extra_env=None, frame=1):
    env = dict(os.environ)
    env.update({"LD_PRELOAD": probe, "XDG_CACHE_HOME": cache, "CS_START_NS": str(time.time_ns()),
                "CS_START_FRAME": str(frame)})
    env.update(extra_env or {})
    out = subprocess.run([binary, "--data-dir", data] + args, env=env, stdout=subprocess.DEVNULL,
                         stderr=subprocess.PIPE, text=True, timeout=600).stderr
    return out


def phases(text):
    """{phase: (from ms, ms in all)} of a run's "start phase:" lines."""
    out = {}
    for name, at, took in re.findall(r"start phase: (.+?) from ([0-9.]+) ms, ([0-9.]+) ms in all", text):
        out[name] = (float(at), float(took))
    for name, at in re.findall(r"start phase: (libraries mapped, the game's code loaded|first frame shown) at ([0-9.]+) ms", text):
        out[name] = (float(at), 0.0)
    return out


def print_phases(label, start, runs):
    names = []
    for run_phases in runs:
        names += [n for n in sorted(run_phases, key=lambda n: run_phases[n][0]) if n not in names]
    for name in names:
        at = statistics.median(r[name][0] for r in runs if name in r)
        took = statistics.median(r[name][1] for r in runs if name in r)
        print(f"{label} ({start} start): {name}: from {at:.1f} ms" + (f", {took:.1f} ms in all" if took else ""))


def shop_ms(text):
    m = re.search(r"first shop frame after ([0-9.]+) ms", text)
    return float(m.group(1)) if m else float("nan")


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--runs", type=int, default=7)
    ap.add_argument("--display", default=":91")
    ap.add_argument("--loads", type=float, default=0, help="seconds of spray autoplay for the scene-load gaps")
    ap.add_argument("--phases", action="store_true", help="print the median time of each phase of the start")
    ap.add_argument("builds", nargs="+", help="LABEL=path/to/casestudio")
    a = ap.parse_args()
    os.environ["DISPLAY"] = a.display
    work = tempfile.mkdtemp(prefix="cs_start_")
    xvfb = None
    if subprocess.run(["xdpyinfo"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL).returncode != 0:
        xvfb = subprocess.Popen(["Xvfb", a.display, "-screen", "0", "1080x1920x24"], stdout=subprocess.DEVNULL,
                                stderr=subprocess.DEVNULL)
        time.sleep(1)
    try:
        probe = build_probe(work)
        for build in a.builds:
            label, binary = build.split("=", 1)
            binary, _, frame = binary.partition("#")
            frame = int(frame or 1)
            data, cache = os.path.join(work, label, "data"), os.path.join(work, label, "cache")
            run(binary, probe, data, cache, ["--autoplay", "--seconds", "5"])  # accepts the privacy
            first, second, first_phases, second_phases = [], [], [], []
            phase_env = {"CS_START_PHASES": "1"} if a.phases else {}
            for _ in range(a.runs):
                shutil.rmtree(cache, ignore_errors=True)
                text = run(binary, probe, data, cache, ["--seconds", "2"], phase_env, frame=frame)
                first.append(shop_ms(text))
                first_phases.append(phases(text))
                text = run(binary, probe, data, cache, ["--seconds", "1"], phase_env, frame=frame)
                second.append(shop_ms(text))
                second_phases.append(phases(text))
            print(f"{label}: first shop frame, first start  median {statistics.median(first):.0f} ms  "
                  f"(runs: {' '.join(f'{v:.0f}' for v in first)})")
            print(f"{label}: first shop frame, second start median {statistics.median(second):.0f} ms  "
                  f"(runs: {' '.join(f'{v:.0f}' for v in second)})")
            if a.phases:
                print_phases(label, "first", first_phases)
                print_phases(label, "second", second_phases)
            # Twice: the first run finds only the shop's pictures kept, the second all it saw.
            for cache_state in ("cold", "warm") if a.loads > 0 else ():
                text = run(binary, probe, data, cache, ["--autoplay-mode", "spray", "--seconds", str(a.loads)],
                           {"CS_FRAME_GAPS": "1"})
                gaps = {}
                for scene, ms in re.findall(r"load of (\S+): longest gap between frames ([0-9.]+) ms", text):
                    gaps.setdefault(scene, []).append(float(ms))
                for scene, values in sorted(gaps.items()):
                    if scene == "Splash":
                        continue
                    print(f"{label} ({cache_state} pictures): load of {scene}: longest gap between frames, "
                          f"worst {max(values):.0f} ms over {len(values)} loads")
            sys.stdout.flush()
    finally:
        if xvfb:
            xvfb.terminate()
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
