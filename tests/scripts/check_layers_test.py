"""The layer check on small source trees written here (run by ctest)."""

import contextlib
import io
import os
import shutil
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "scripts"))
import check_layers  # noqa: E402

# (file under src/, what it includes, the complaint about its third line or None)
CASES = [
    ("core/Wallet.cpp", "ui/MainPanel.h", "ui/ sits above core/"),
    ("tables/Rows.cpp", "core/Controller.h", "core/ sits above tables/"),
    ("platform/scene/Node.h", "tables/Rows.h", "tables/ sits above platform/"),
    ("ui/Panel.cpp", "hub/Controller.h", "hub/ sits above ui/"),
    ("content/Scene.cpp", "render/DrawList.h", "render/ sits above content/"),
    ("render/Gather.cpp", "core/Wallet.h", "render/ reads platform/ only"),
    ("render/Window.cpp", "content/Scene.h", "render/ reads platform/ only"),
    ("effects/Shake.cpp", "city/Tile.h", "effects/ reads platform/ only"),
    ("effects/Shake.cpp", "core/Wallet.h", "effects/ reads platform/ only"),
    ("services/Ads.cpp", "city/Tile.h", "city/ sits above services/"),
    ("core/Wallet.cpp", "effects/Shake.h", "effects/ sits above core/"),
    ("city/Tile.cpp", "effects/Shake.h", None),
    ("city/Tile.cpp", "services/Ads.h", None),
    ("effects/Shake.cpp", "platform/scene/Node.h", None),
    ("ui/Button.cpp", "services/Ads.h", None),
    ("hub/Controller.cpp", "ui/Panel.h", None),
    ("content/Scene.cpp", "hub/Controller.h", None),
    ("render/Window.cpp", "platform/scene/Node.h", None),
    ("core/Wallet.cpp", "support/Fresh.h", None),
]


class CheckLayers(unittest.TestCase):
    def setUp(self):
        self.root = tempfile.mkdtemp()
        self.src = os.path.join(self.root, "src")
        self.addCleanup(shutil.rmtree, self.root)

    def write(self, name, include):
        path = os.path.join(self.src, name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "a", encoding="utf-8") as out:
            out.write('#include "' + name.replace(".cpp", ".h") + '"\n\n')
            out.write('#include "' + include + '"\n')

    def test_each_include_is_judged_by_the_layers_of_both_folders(self):
        for name, include, complaint in CASES:
            with self.subTest(file=name, include=include):
                shutil.rmtree(self.src, ignore_errors=True)
                self.write(name, include)
                expected = [] if complaint is None else \
                    ["src/" + name + ":3 includes " + include + " (" + complaint + ")"]
                self.assertEqual(check_layers.problems(self.src), expected)

    def test_a_folder_in_no_layer_is_named(self):
        self.write("core/Wallet.cpp", "core/Store.h")
        self.write("gadgets/Thing.cpp", "core/Wallet.h")
        self.assertEqual(check_layers.problems(self.src), ["src/gadgets: a folder in no layer"])

    def test_the_command_fails_printing_every_upward_include(self):
        self.write("core/Wallet.cpp", "ui/MainPanel.h")
        self.write("core/Wallet.cpp", "city/Tile.h")
        self.write("city/Tile.cpp", "core/Wallet.h")
        printed = io.StringIO()
        with contextlib.redirect_stderr(printed):
            status = check_layers.main(["check_layers.py", self.src])
        self.assertEqual(status, 1)
        self.assertEqual(printed.getvalue().splitlines(), [
            "src/core/Wallet.cpp:3 includes ui/MainPanel.h (ui/ sits above core/)",
            "src/core/Wallet.cpp:6 includes city/Tile.h (city/ sits above core/)",
        ])

        shutil.rmtree(self.src)
        self.write("city/Tile.cpp", "core/Wallet.h")
        with contextlib.redirect_stderr(io.StringIO()):
            self.assertEqual(check_layers.main(["check_layers.py", self.src]), 0)


if __name__ == "__main__":
    unittest.main()
