#!/usr/bin/env python3
"""The game's page played in headless Chromium as a player plays it.

Serves the built page on localhost, drives the system's Chromium through
chromedriver (WebGL 2 on SwiftShader, no network), and compares a frame with
the one the native off-screen renderer draws of the same start.
"""
import argparse
import base64
import functools
import http.server
import json
import os
import shutil
import subprocess
import sys
import tempfile
import threading
import time
import unittest
import zlib

from selenium import webdriver
from selenium.webdriver.chrome.service import Service

PAGE = None
CITYSWEEP = None
SAVE_KEY = "citysweep"
START = "2026-03-05 14:07:09"


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


def serve(folder):
    handler = functools.partial(QuietHandler, directory=folder)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


def read_png(path):
    """A PNG of 8-bit RGBA or RGB as (width, height, rows of bytes)."""
    with open(path, "rb") as file:
        data = file.read()
    at, chunks, width, height, channels = 8, b"", 0, 0, 4
    while at < len(data):
        length = int.from_bytes(data[at:at + 4], "big")
        kind = data[at + 4:at + 8]
        body = data[at + 8:at + 8 + length]
        if kind == b"IHDR":
            width, height = int.from_bytes(body[:4], "big"), int.from_bytes(body[4:8], "big")
            channels = {6: 4, 2: 3}[body[9]]
        elif kind == b"IDAT":
            chunks += body
        at += 12 + length
    raw = zlib.decompress(chunks)
    stride = width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        kind, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for x in range(stride):
            left = line[x - channels] if x >= channels else 0
            up, corner = previous[x], previous[x - channels] if x >= channels else 0
            if kind == 1:
                line[x] = (line[x] + left) & 255
            elif kind == 2:
                line[x] = (line[x] + up) & 255
            elif kind == 3:
                line[x] = (line[x] + (left + up) // 2) & 255
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                line[x] = (line[x] + (left if pa <= pb and pa <= pc else up if pb <= pc else corner)) & 255
        rows.append(bytes(line) if channels == 4 else bytes(
            b for i in range(width) for b in (*line[i * 3:i * 3 + 3], 255)))
        previous = line
    return width, height, rows


class Browser:
    """One headless Chromium with a fresh profile, its page at a size in CSS pixels."""

    def __init__(self, width, height, storage_throws=False):
        self.profile = tempfile.mkdtemp(prefix="citysweep-chromium-")
        options = webdriver.ChromeOptions()
        options.binary_location = "/usr/bin/chromium"
        for flag in ["--headless=new", "--no-first-run", "--disable-background-networking",
                     "--disable-component-update", "--disable-sync", "--use-angle=swiftshader",
                     "--enable-unsafe-swiftshader", "--force-device-scale-factor=1",
                     "--user-data-dir=" + self.profile, f"--window-size={width},{height}",
                     "--disable-renderer-backgrounding", "--disable-background-timer-throttling"]:
            options.add_argument(flag)
        if os.getuid() == 0:
            options.add_argument("--no-sandbox")  # Chromium refuses root otherwise
        options.set_capability("goog:loggingPrefs", {"browser": "ALL"})
        self.driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
        # The page's own size, whatever the window's frame takes.
        self.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
            "width": width, "height": height, "deviceScaleFactor": 1, "mobile": False})
        if storage_throws:
            self.driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": """
                Storage.prototype.setItem = function () {
                  throw new DOMException("The quota has been exceeded.", "QuotaExceededError");
                };"""})

    def close(self):
        self.driver.quit()
        shutil.rmtree(self.profile, ignore_errors=True)

    def open(self, base, query="", seconds=30):
        started = time.monotonic()
        self.driver.get(base + "/index.html" + ("?" + query if query else ""))
        self.wait_for("Module._citysweep_drawn && Module._citysweep_drawn() === 1", seconds)
        return time.monotonic() - started

    def js(self, script, *args):
        return self.driver.execute_script(script, *args)

    def wait_for(self, condition, seconds=20):
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            if self.js("return document.body.classList.contains('failed')"):
                raise AssertionError(self.js("return document.getElementById('failed').textContent"))
            if self.js(f"try {{ return !!({condition}); }} catch (e) {{ return false; }}"):
                return
            time.sleep(0.05)
        raise AssertionError(f"waited {seconds} s for {condition}")

    def steps(self):
        return self.js("return Module._citysweep_steps()")

    def frames(self, count):
        target = self.steps() + count
        self.wait_for(f"Module._citysweep_steps() >= {target}")

    def _call_with_name(self, function, name, floats):
        return self.js(f"""
            const name = arguments[0];
            const bytes = lengthBytesUTF8(name) + 1, text = Module._malloc(bytes);
            stringToUTF8(name, text, bytes);
            const out = Module._malloc(4 * {floats});
            const found = Module._{function}(text, out);
            const at = Array.from(HEAPF32.subarray(out >> 2, (out >> 2) + {floats}));
            Module._free(text); Module._free(out);
            return found ? at : null;""", name)

    def where(self, name):
        """The middle of a shown interface element in CSS pixels, or None."""
        return self._call_with_name("citysweep_where", name, 2)

    def position(self, name):
        return self._call_with_name("citysweep_position", name, 3)

    def mouse_tap(self, at):
        # Let go at once: waiting for frames between would let a slow page's
        # catch-up steps hold the button for a long press, which taps nothing.
        for kind in ("mousePressed", "mouseReleased"):
            self.driver.execute_cdp_cmd("Input.dispatchMouseEvent", {
                "type": kind, "x": at[0], "y": at[1], "button": "left", "clickCount": 1})
        self.frames(3)

    def touch_drag(self, start, end, moves=10):
        def point(x, y):
            return [{"x": x, "y": y, "id": 1}]
        self.driver.execute_cdp_cmd("Input.dispatchTouchEvent", {"type": "touchStart", "touchPoints": point(*start)})
        self.frames(2)
        for i in range(1, moves + 1):
            x = start[0] + (end[0] - start[0]) * i / moves
            y = start[1] + (end[1] - start[1]) * i / moves
            self.driver.execute_cdp_cmd("Input.dispatchTouchEvent", {"type": "touchMove", "touchPoints": point(x, y)})
            self.frames(1)
        self.driver.execute_cdp_cmd("Input.dispatchTouchEvent", {"type": "touchEnd", "touchPoints": []})
        self.frames(3)

    def key(self, key, code):
        for kind in ("keyDown", "keyUp"):
            self.driver.execute_cdp_cmd("Input.dispatchKeyEvent", {
                "type": kind, "key": key, "code": code, "windowsVirtualKeyCode": 27})
            self.frames(3)

    def save(self):
        text = self.js(f"return localStorage.getItem('{SAVE_KEY}')")
        return json.loads(text) if text else {}

    def put_save(self, values):
        self.js(f"localStorage.setItem('{SAVE_KEY}', arguments[0])", json.dumps(values))

    def frame(self):
        """The last drawn frame: (width, height, RGBA bytes, rows from the top)."""
        width, height, data = self.js("""
            const size = Module._malloc(8);
            const at = Module._citysweep_read_frame(size);
            const w = HEAP32[size >> 2], h = HEAP32[(size >> 2) + 1];
            Module._free(size);
            let text = "";
            const bytes = HEAPU8.subarray(at, at + w * h * 4);
            for (let i = 0; i < bytes.length; i += 0x8000) {
              text += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
            }
            return [w, h, btoa(text)];""")
        import base64
        return width, height, base64.b64decode(data)


class ServedPage(unittest.TestCase):
    """Tests of the page as a local server serves it."""

    @classmethod
    def setUpClass(cls):
        cls.server = serve(PAGE)
        cls.base = f"http://127.0.0.1:{cls.server.server_address[1]}"

    @classmethod
    def tearDownClass(cls):
        cls.server.shutdown()


class PageTest(ServedPage):
    width, height = 390, 844

    def setUp(self):
        self.browser = Browser(self.width, self.height)
        self.addCleanup(self.browser.close)
        # A page of the same origin without the game, to start from an empty save.
        self.browser.driver.get(self.base + "/no-game-here")
        self.browser.js("localStorage.clear()")


class PlayingThePage(PageTest):
    def test_loads_and_draws_the_city_with_its_interface(self):
        self.browser.open(self.base, "seed=1")
        self.browser.frames(30)
        width, height, pixels = self.browser.frame()
        self.assertEqual((width, height), (self.width, self.height))
        for name in ("SettingBtn", "GarbageButton"):
            at = self.browser.where(name)
            self.assertIsNotNone(at, name)
            self.assertTrue(0 <= at[0] < width and 0 <= at[1] < height, (name, at))
        # Not one flat colour: the city, its sky and the interface are there.
        colours = {pixels[i:i + 3] for i in range(0, len(pixels), 4 * 97)}
        self.assertGreater(len(colours), 50)

    def test_a_tap_on_an_affordable_upgrade_raises_its_level_and_a_reload_keeps_it(self):
        self.browser.put_save({"currentCoins_World_1": 1000000.0})
        self.browser.open(self.base, "seed=1")
        self.browser.frames(10)
        self.assertEqual(self.browser.save().get("m_iGarbagelv_World_1", 1), 1)
        self.browser.mouse_tap(self.browser.where("GarbageButton"))
        self.browser.frames(5)
        saved = self.browser.save()
        self.assertEqual(saved.get("m_iGarbagelv_World_1"), 2)
        coins = saved["currentCoins_World_1"]
        self.assertLess(coins, 1000000.0)
        self.browser.open(self.base, "seed=1")
        self.browser.frames(10)
        again = self.browser.save()
        self.assertEqual(again.get("m_iGarbagelv_World_1"), 2)
        self.assertGreaterEqual(again["currentCoins_World_1"], coins)

    def test_a_touch_drag_moves_the_camera(self):
        self.browser.open(self.base, "seed=1")
        self.browser.frames(30)
        before = self.browser.position("Main Camera")
        self.assertIsNotNone(before)
        self.browser.frames(20)
        self.assertEqual(self.browser.position("Main Camera"), before, "it stays without a drag")
        middle = (self.width / 2, self.height * 0.45)
        self.browser.touch_drag(middle, (middle[0] - 150, middle[1]))
        after = self.browser.position("Main Camera")
        self.assertNotEqual(after, before)

    def test_escape_and_the_back_button_open_the_exit_question(self):
        self.browser.open(self.base, "seed=1")
        self.browser.frames(10)
        self.assertIsNone(self.browser.where("ExitPopup"))
        self.browser.key("Escape", "Escape")
        self.browser.frames(10)
        self.assertIsNotNone(self.browser.where("ExitPopup"))
        self.browser.key("Escape", "Escape")
        self.browser.frames(10)
        self.assertIsNone(self.browser.where("ExitPopup"))
        self.browser.driver.back()
        self.browser.frames(10)
        self.assertIsNotNone(self.browser.where("ExitPopup"), "the browser's back is the back key")

    def test_reopening_after_time_away_offers_the_offline_reward(self):
        self.browser.open(self.base, "seed=1&now=" + START)
        self.browser.frames(150)  # the leave time is kept every second
        self.assertIsNone(self.browser.where("OfflineRewaedPopup"))
        self.browser.open(self.base, "seed=1&now=2026-03-05 16:07:09")
        self.browser.frames(60)
        self.assertIsNotNone(self.browser.where("OfflineRewaedPopup"))

    def test_the_sound_switch_is_remembered(self):
        self.browser.open(self.base, "seed=1")
        self.browser.frames(10)
        self.browser.mouse_tap(self.browser.where("SettingBtn"))
        self.browser.frames(30)
        self.browser.mouse_tap(self.browser.where("SettingPopup/Audio"))
        self.browser.frames(5)
        self.assertEqual(self.browser.save().get("IsAudioOnOff"), "off")
        self.browser.open(self.base, "seed=1")
        self.browser.frames(10)
        self.assertEqual(self.browser.save().get("IsAudioOnOff"), "off")

    def test_a_lost_webgl_context_is_restored_and_the_game_goes_on(self):
        self.browser.open(self.base, "seed=1")
        self.browser.frames(10)
        self.browser.js("window.lose = document.getElementById('canvas').getContext('webgl2')"
                        ".getExtension('WEBGL_lose_context'); window.lose.loseContext();")
        self.browser.wait_for("Module._citysweep_drawn() === 0")
        steps = self.browser.steps()
        self.browser.frames(10)
        self.assertGreater(self.browser.steps(), steps, "the game steps on while the context is lost")
        self.browser.js("window.lose.restoreContext()")
        self.browser.wait_for("Module._citysweep_drawn() === 1")
        _, _, pixels = self.browser.frame()
        self.assertGreater(len({pixels[i:i + 3] for i in range(0, len(pixels), 4 * 97)}), 50)


class StorageThatThrows(PageTest):
    def setUp(self):
        self.browser = Browser(self.width, self.height, storage_throws=True)
        self.addCleanup(self.browser.close)

    def test_the_game_plays_on_and_says_progress_will_not_be_kept(self):
        self.browser.open(self.base, "seed=1")
        self.browser.frames(30)
        self.assertIsNotNone(self.browser.where("SaveNotice"))
        logs = " ".join(entry["message"] for entry in self.browser.driver.get_log("browser"))
        self.assertIn("QuotaExceededError", logs)


class Layouts(ServedPage):
    """Phone portrait and desktop windows: everything the player taps is on the page."""

    def test_phone_and_desktop_sizes_lay_out_with_nothing_cut(self):
        names = ["SettingBtn", "GarbageButton", "SpeedButton", "ToolsButton"]
        for width, height in [(390, 844), (360, 800), (1280, 800)]:
            with self.subTest(size=(width, height)):
                browser = Browser(width, height)
                try:
                    browser.open(self.base, "seed=1")
                    browser.frames(20)
                    frame_width, frame_height, _ = browser.frame()
                    self.assertEqual((frame_width, frame_height), (width, height))
                    for name in names:
                        at = browser.where(name)
                        self.assertIsNotNone(at, name)
                        self.assertTrue(10 <= at[0] <= width - 10 and 10 <= at[1] <= height - 10,
                                        (name, at))
                finally:
                    browser.close()


def code_values(code):
    """A save code's values as (kind, value) by key, read as another program would."""
    body, checksum = "".join(code.split()).rsplit(".", 1)
    assert f"{zlib.crc32(body.encode()):08x}" == checksum, "the code's checksum"
    payload = body.split(".", 1)[1]
    document = json.loads(zlib.decompress(base64.urlsafe_b64decode(payload + "=" * (-len(payload) % 4))))
    return {key: (kind, value) for key, (kind, value) in document["values"].items()}


def stored_values(save):
    """The page's save as (kind, value) by key, as a code writes them."""
    def kind(value):
        if isinstance(value, str):
            return "text"
        return "int" if isinstance(value, int) else "float"
    return {key: (kind(value), value) for key, value in save.items()}


class MovingTheSave(PageTest):
    # What a few frames of play rewrite: the clocks the game keeps (the leave
    # time, the minute reward's and the events' timers) and what the crew
    # sweeps (coins, the level-up bar).
    PLAYED = ("OfflineRewardDataTime", "EventStatistics_Timer", "percent", "MinuteReward_",
              "currentCoins_")

    def assert_same_but_for_play(self, a, b):
        differing = {key for key in a.keys() | b.keys() if a.get(key) != b.get(key)}
        played = {key for key in differing if key.startswith(self.PLAYED)}
        self.assertEqual(differing - played, set())
        for key in played:
            self.assertEqual(a[key][0], b[key][0], key)

    def tap(self, name):
        at = self.browser.where(name)
        self.assertIsNotNone(at, name)
        self.browser.mouse_tap(at)

    def import_into_fresh_page(self, code):
        """Pastes `code` into a page on an empty save, its clock at the code's
        leave time (no time away to pay for); the page's save after."""
        self.browser.js("localStorage.clear()")
        self.browser.open(self.base, "seed=1&now=" + code_values(code)["OfflineRewardDataTime"][1])
        # The page's paste box, answered as a player pasting the code would.
        self.browser.js("const code = arguments[0]; window.prompt = () => code;", code)
        self.tap("SettingBtn")
        self.tap("SettingPopup/ImportSave")
        self.tap("ImportSavePopup/Import")
        saved = stored_values(self.browser.save())
        self.assertIsNotNone(self.browser.js(f"return localStorage.getItem('{SAVE_KEY}.before-import')"))
        self.assertIsNone(self.browser.where("OfflineRewaedPopup"))
        return saved

    def download_from_page(self, folder):
        """The page's code as its Download button saves it, and the page's save then."""
        self.browser.driver.execute_cdp_cmd("Browser.setDownloadBehavior", {
            "behavior": "allow", "downloadPath": folder})
        self.tap("SettingBtn")
        self.tap("SettingPopup/ExportSave")
        saved = stored_values(self.browser.save())
        self.tap("SaveCodePopup/Download")
        downloaded = os.path.join(folder, "citysweep-save.txt")
        deadline = time.monotonic() + 10
        while not os.path.exists(downloaded) and time.monotonic() < deadline:
            time.sleep(0.1)
        with open(downloaded) as file:
            return file.read(), saved

    def test_a_save_moves_from_the_desktop_to_a_page_to_another_page_and_back(self):
        folder = tempfile.mkdtemp(prefix="citysweep-move-")
        self.addCleanup(shutil.rmtree, folder, True)
        desktop, back = os.path.join(folder, "desktop.db"), os.path.join(folder, "back.db")
        subprocess.run([CITYSWEEP, "sim", "--save", desktop, "--seconds", "600", "--policy", "greedy",
                        "--now", START, "--quiet"], check=True, capture_output=True)
        desktop_code = subprocess.run([CITYSWEEP, "save", "export", "--save", desktop], check=True,
                                      capture_output=True, text=True).stdout
        self.assert_same_but_for_play(code_values(desktop_code),
                                      self.import_into_fresh_page(desktop_code))

        page_code, exported_from = self.download_from_page(folder)
        self.assert_same_but_for_play(code_values(page_code), exported_from)
        self.assert_same_but_for_play(code_values(page_code), self.import_into_fresh_page(page_code))

        code_file = os.path.join(folder, "citysweep-save.txt")
        subprocess.run([CITYSWEEP, "save", "import", code_file, "--save", back], check=True,
                       capture_output=True)
        again = subprocess.run([CITYSWEEP, "save", "export", "--save", back], check=True,
                               capture_output=True, text=True).stdout
        self.assertEqual(code_values(again), code_values(page_code))


class SameFrameAsTheNativeRenderer(PageTest):
    width, height = 390, 844

    def test_the_web_frame_and_the_native_frame_agree(self):
        frames = 120
        with tempfile.TemporaryDirectory() as folder:
            shot = os.path.join(folder, "native.png")
            subprocess.run([CITYSWEEP, "play", "--screenshot", shot, "--frames", str(frames),
                            "--width", str(self.width), "--height", str(self.height),
                            "--seed", "1", "--now", START], check=True, capture_output=True)
            native_width, native_height, native = read_png(shot)
        self.browser.open(self.base, f"seed=1&frames={frames}&now={START}")
        self.browser.wait_for(f"Module._citysweep_steps() >= {frames}")
        time.sleep(0.3)  # the held frame drawn
        width, height, web = self.browser.frame()
        self.assertEqual((width, height), (native_width, native_height))
        far, total = 0, 0
        for y in range(0, height, 2):
            row = native[y]
            for x in range(0, width, 2):
                i = x * 4
                j = (y * width + x) * 4
                d = max(abs(row[i + c] - web[j + c]) for c in range(3))
                total += d
                far += d > 40
        samples = ((height + 1) // 2) * ((width + 1) // 2)
        # Edges differ: the browser multisamples, llvmpipe does not (about 4
        # levels on average and 3.5% of the pixels, the edges, far apart); a
        # drift of colour, layout or state moves the whole picture.
        report = f"mean difference {total / samples:.2f}, {100 * far / samples:.2f}% far apart"
        self.assertLess(total / samples, 6.0, report)
        self.assertLess(far / samples, 0.06, report)
        # A labelled point: the middle of the crew's hi-vis overalls (a model),
        # found in the native frame; a page drawing no models shows road there.
        x, y = overalls_middle(width, height, native)
        web_pixel = web[(y * width + x) * 4:(y * width + x) * 4 + 3]
        self.assertTrue(all(abs(a - b) <= 40 for a, b in zip(native[y][x * 4:x * 4 + 3], web_pixel)),
                        f"the crew's overalls at {x},{y}: native {tuple(native[y][x * 4:x * 4 + 3])},"
                        f" web {tuple(web_pixel)}")


def overalls_middle(width, height, rows):
    """The hi-vis orange pixel with the most orange round it (the middle of
    the crew's overalls, away from any edge)."""
    def orange(x, y):
        r, g, b = rows[y][x * 4:x * 4 + 3]
        return r > 150 and 0.3 * r < g < 0.6 * r and b < 0.25 * r
    found = [(x, y) for y in range(3, height - 3) for x in range(3, width - 3) if orange(x, y)]
    if len(found) < 100:
        raise AssertionError(f"the native frame shows no crew ({len(found)} orange pixels)")
    return max(found, key=lambda p: sum(orange(p[0] + dx, p[1] + dy)
                                        for dx in (-3, 0, 3) for dy in (-3, 0, 3)))


def main():
    global PAGE, CITYSWEEP
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--page", required=True, help="the built page's folder (build/web)")
    parser.add_argument("--citysweep", required=True, help="the native program, for its frame")
    parser.add_argument("tests", nargs="*", help="unittest names to run (default: all)")
    args = parser.parse_args()
    PAGE, CITYSWEEP = os.path.abspath(args.page), os.path.abspath(args.citysweep)
    sys.argv = [sys.argv[0], "-q"] + args.tests
    unittest.main(module=__name__, verbosity=1)


if __name__ == "__main__":
    main()
