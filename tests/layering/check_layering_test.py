#!/usr/bin/env python3
"""The layering check names each kind of fault in a small tree made for the case, and passes a clean one."""
import os
import subprocess
import sys
import tempfile
import unittest

CHECK = os.path.join(os.path.dirname(__file__), "..", "..", "tools", "layering", "check_layering.py")


def run_check(files, libraries):
    with tempfile.TemporaryDirectory() as root:
        for relative, text in files.items():
            path = os.path.join(root, relative)
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "w", encoding="utf-8") as handle:
                handle.write(text)
        table = os.path.join(root, "libraries.tsv")
        with open(table, "w", encoding="utf-8") as handle:
            for name, folder, links in libraries:
                handle.write(f"{name}\t{os.path.join(root, folder)}\t{';'.join(links)}\n")
        done = subprocess.run([sys.executable, CHECK, root, table], capture_output=True, text=True, timeout=30)
        return done.returncode, done.stdout


CLEAN = {
    "src/engine/node.h": '#include "platform/log.h"\n#include <glm/vec3.hpp>\n',
    "src/platform/log.h": "#include <string>\n",
    "src/platform/qt/window.cpp": '#include <QWindow>\n#include "engine/node.h"\n',
    "src/game/jogo.cpp": '#include "engine/node.h"\n',
    "src/app/manager.cpp": '#include "game/jogo.h"\n',
    "src/game/jogo.h": "\n",
}
CLEAN_LIBRARIES = [("vilmora_engine", "src/engine", ["vilmora_platform"]),
                   ("vilmora_platform", "src/platform", []),
                   ("vilmora_game", "src/game", ["vilmora_engine"]),
                   ("vilmora_app", "src/app", ["vilmora_game", "Qt6::Core"])]


class LayeringCheck(unittest.TestCase):
    def test_clean_tree_passes(self):
        code, out = run_check(CLEAN, CLEAN_LIBRARIES)
        self.assertEqual(code, 0, out)

    def test_each_fault_is_named_with_its_file(self):
        cases = [
            ({"src/game/jogo.cpp": '#include "app/manager.h"\n', "src/app/manager.h": "\n"}, CLEAN_LIBRARIES,
             "src/game/jogo.cpp:1: game includes the app shell"),
            ({"src/map/mapa.cpp": "#include <QPainter>\n"}, CLEAN_LIBRARIES,
             "src/map/mapa.cpp:1: library header <QPainter> outside src/platform"),
            ({"src/engine/node.h": '#include "game/jogo.h"\n'}, CLEAN_LIBRARIES,
             "engine -> game (src/engine/node.h:1)"),
            ({}, CLEAN_LIBRARIES[:-1] + [("vilmora_app", "src/app", ["vilmora_game"]),
                                         ("vilmora_engine", "src/engine", ["vilmora_game"])],
             "link cycle between libraries: vilmora_game -> vilmora_engine -> vilmora_game"),
            ({}, CLEAN_LIBRARIES + [("vilmora_map", "src/map", ["vilmora_app"])],
             "src/map/CMakeLists.txt: vilmora_map links vilmora_app"),
        ]
        for extra, libraries, expected in cases:
            with self.subTest(expected=expected):
                code, out = run_check({**CLEAN, **extra}, libraries)
                self.assertEqual(code, 1, out)
                self.assertIn(expected, out)


if __name__ == "__main__":
    unittest.main()
