#!/usr/bin/env python3
"""Tests of check-unity-names.py: which names a source file defines for
itself, and the clashes the check reports."""
import io
import os
import sys
import tempfile
import types
import unittest
import unittest.mock
from contextlib import redirect_stdout

# The checker's file name has dashes, so it is loaded by path, not imported.
CHECKER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "check-unity-names.py")
check = types.ModuleType("check_unity_names")
check.__file__ = CHECKER
sys.modules[check.__name__] = check
with open(CHECKER, encoding="utf-8") as source:
    exec(compile(source.read(), CHECKER, "exec"), check.__dict__)


def names_of(source):
    with tempfile.NamedTemporaryFile("w", suffix=".cpp", delete=False) as f:
        f.write(source)
    try:
        return check.file_local_names(f.name)
    finally:
        os.unlink(f.name)


class FileLocalNamesTest(unittest.TestCase):
    def test_names_by_kind(self):
        cases = [
            ("anonymous function", "namespace {\nint scaled(int v) { return v * 2; }\n}\n", {"scaled": "function"}),
            ("static function", "static bool Ready(const char* s);\n", {"Ready": "function"}),
            ("constants anywhere at namespace scope",
             "namespace gx {\nconstexpr float kPi = 3.14f;\nconst char* const kName = \"a\";\n}\n",
             {"kPi": "variable", "kName": "variable"}),
            ("braced and templated variables", "namespace {\nstd::map<int, std::vector<int>> g_Rows{{1, {2}}};\n}\n",
             {"g_Rows": "variable"}),
            ("types and enumerators",
             "namespace {\nstruct Row : Base { int a; };\nenum Kind : int { kA = 1, kB };\nenum class Scoped { kC };\n}\n",
             {"Row": "type", "Kind": "type", "kA": "enumerator", "kB": "enumerator", "Scoped": "type"}),
            ("alias keeps what it names", "namespace {\nusing Bytes = std::vector<uint8_t>;\n}\n",
             {"Bytes": "alias of std :: vector < uint8_t >"}),
            ("a member's definition and a shared function are not the file's own",
             "void CFoo::Bar(int a = 1) { int local = 2; }\nCFoo::CFoo() : m_a{1}, m_b(2) {}\nint Shared(int);\n", {}),
            ("forward declarations, macros and using lines define nothing",
             "struct SFar;\nnamespace {\nTEST(Suite, Name) { EXPECT_EQ(1, 1); }\nusing namespace gx;\n}\n", {}),
            ("comments, strings and preprocessor lines are skipped",
             "// int Commented(int);\n#define ROW(x) int x()\nnamespace {\nconst char* kText = \"{ int Inner(); }\";\n"
             "auto kLambda = [](int v) { return v; };\nint After() { return 0; }\n}\n",
             {"kText": "variable", "kLambda": "variable", "After": "function"}),
        ]
        for name, source, expected in cases:
            with self.subTest(name):
                self.assertEqual(names_of(source), expected)


class ClashTest(unittest.TestCase):
    def run_check(self, files):
        with tempfile.TemporaryDirectory() as folder:
            listing = []
            for target, path, source in files:
                with open(os.path.join(folder, path), "w") as f:
                    f.write(source)
                listing.append(f"{target}\t{os.path.join(folder, path)}")
            with open(os.path.join(folder, "unity-sources.txt"), "w") as f:
                f.write("\n".join(listing) + "\n")
            out = io.StringIO()
            with redirect_stdout(out), unittest.mock.patch("sys.argv", ["check", folder]):
                code = check.main()
            return code, out.getvalue()

    def test_overloads_in_two_files_of_a_target_fail(self):
        code, out = self.run_check([
            ("lib", "a.cpp", "namespace {\nint LeadingNumber(std::string_view t) { return 0; }\n}\n"),
            ("lib", "b.cpp", "namespace {\nint LeadingNumber(const std::string& t) { return -1; }\n}\n"),
        ])
        self.assertEqual(code, 1)
        self.assertIn("lib: LeadingNumber is defined in", out)

    def test_other_targets_and_same_aliases_pass(self):
        code, out = self.run_check([
            ("lib", "a.cpp", "namespace {\nusing Log = std::vector<std::string>;\nint Helper() { return 1; }\n}\n"),
            ("lib", "b.cpp", "namespace {\nusing Log = std::vector<std::string>;\n}\n"),
            ("other", "c.cpp", "namespace {\nint Helper() { return 2; }\n}\n"),
        ])
        self.assertEqual(code, 0, out)

    def test_aliases_of_different_types_fail(self):
        code, _ = self.run_check([
            ("lib", "a.cpp", "namespace {\nusing Ids = std::vector<uint16_t>;\n}\n"),
            ("lib", "b.cpp", "namespace {\nusing Ids = std::vector<uint32_t>;\n}\n"),
        ])
        self.assertEqual(code, 1)


if __name__ == "__main__":
    unittest.main()
