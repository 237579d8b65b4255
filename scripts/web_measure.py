#!/usr/bin/env python3
"""Measures the built page in headless Chromium: download size, page load to
the first drawn frame, the page's memory, and the medians of a game step and
a frame's drawing over 600 frames. Usage: scripts/web_measure.py build/web"""
import gzip
import os
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "tests", "web"))
import run_web_tests as page  # noqa: E402


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else "build/web"
    files = sorted(os.listdir(folder))
    raw = sum(os.path.getsize(os.path.join(folder, f)) for f in files)
    packed = sum(len(gzip.compress(open(os.path.join(folder, f), "rb").read(), 9)) for f in files)
    print(f"download: {raw / 1e6:.2f} MB raw, {packed / 1e6:.2f} MB gzip -9 ({', '.join(files)})")
    server = page.serve(folder)
    base = f"http://127.0.0.1:{server.server_address[1]}"
    browser = page.Browser(390, 844)
    try:
        browser.driver.get(base + "/no-game-here")
        browser.js("localStorage.clear()")
        loads = []
        for _ in range(3):
            loads.append(browser.open(base, "seed=1"))
        print("page load to first drawn frame: " + ", ".join(f"{t:.2f} s" for t in loads))
        browser.wait_for("Module._citysweep_cost_frames() >= 600", seconds=900)
        step, submit = browser.js(
            "return [Module._citysweep_median_step_ms(), Module._citysweep_median_submit_ms()]")
        print(f"medians over 600 frames: game step {step:.3f} ms, frame drawing {submit:.2f} ms")
        heap = browser.js("return HEAPU8.length")
        browser.driver.execute_cdp_cmd("Performance.enable", {})
        metrics = {m["name"]: m["value"] for m in
                   browser.driver.execute_cdp_cmd("Performance.getMetrics", {})["metrics"]}
        print(f"memory: wasm heap {heap / 2**20:.0f} MiB, JS heap "
              f"{metrics.get('JSHeapUsedSize', 0) / 2**20:.0f} MiB")
    finally:
        browser.close()
        server.shutdown()


if __name__ == "__main__":
    main()
