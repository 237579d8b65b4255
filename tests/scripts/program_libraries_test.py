"""The shared libraries the two built programs load (run by ctest with both)."""

import re
import subprocess
import sys
import unittest

# Window, picture and sound libraries: a headless run never calls them, and
# loading them was most of a short simulation's start.
WINDOW_ONLY = re.compile(r"SDL2|epoxy|EGL|libGL|png|mixer|vorbis|X11|wayland", re.IGNORECASE)


def needed(program):
    dynamic = subprocess.run(["readelf", "--dynamic", program], check=True,
                             capture_output=True, text=True).stdout
    return re.findall(r"\(NEEDED\)\s+Shared library: \[([^\]]+)\]", dynamic)


class ProgramLibraries(unittest.TestCase):
    def test_the_headless_program_loads_no_window_library(self):
        libraries = needed(HEADLESS)
        self.assertIn("libsqlite3.so.0", libraries)
        self.assertEqual([name for name in libraries if WINDOW_ONLY.search(name)], [])

    def test_the_window_program_loads_them(self):
        libraries = needed(WINDOW)
        for wanted in ("libSDL2-2.0.so.0", "libSDL2_mixer-2.0.so.0", "libepoxy.so.0"):
            self.assertIn(wanted, libraries)


if __name__ == "__main__":
    HEADLESS, WINDOW = sys.argv[1], sys.argv[2]
    unittest.main(argv=sys.argv[:1], verbosity=0)
