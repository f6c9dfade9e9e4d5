#!/usr/bin/env python3
"""Tests of check-doc-links.py on small trees of pages: the links it takes
as broken and those it lets pass."""
import io
import os
import sys
import tempfile
import types
import unittest
import unittest.mock
from contextlib import redirect_stdout

# The checker's file name has dashes, so it is loaded by path, not imported.
CHECKER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "check-doc-links.py")
check = types.ModuleType("check_doc_links")
check.__file__ = CHECKER
sys.modules[check.__name__] = check
with open(CHECKER, encoding="utf-8") as source:
    exec(compile(source.read(), CHECKER, "exec"), check.__dict__)


def run_check(readme, docs=None, files=()):
    """Exit code and output of the check on a tree of README.md, docs/<name> and files: a path (an empty
    file) or a (path, text) pair."""
    with tempfile.TemporaryDirectory() as root:
        with open(os.path.join(root, "README.md"), "w", encoding="utf-8") as f:
            f.write(readme)
        if docs is not None:
            os.mkdir(os.path.join(root, "docs"))
            for name, text in docs.items():
                with open(os.path.join(root, "docs", name), "w", encoding="utf-8") as f:
                    f.write(text)
        for entry in files:
            path, text = entry if isinstance(entry, tuple) else (entry, "")
            os.makedirs(os.path.join(root, os.path.dirname(path)), exist_ok=True)
            with open(os.path.join(root, path), "w", encoding="utf-8") as f:
                f.write(text)
        out = io.StringIO()
        with redirect_stdout(out), unittest.mock.patch("sys.argv", ["check", root]):
            code = check.main()
        return code, out.getvalue()


class DocLinksTest(unittest.TestCase):
    def test_links(self):
        docs = {"engine.md": "# The engine\n\n## Sound and voice\n\nBack to [README](../README.md).\n"}
        cases = [
            ("a page and its heading", "[e](docs/engine.md) [s](docs/engine.md#sound-and-voice)\n", 0, []),
            ("a folder, a file, an image", "[t](tools/) [r](tools/run.sh) ![p](tools/a.png)\n", 0, []),
            ("a reference link", "[e]: docs/engine.md\n", 0, []),
            ("an anchor of the page itself", "# Top\n\n## The tree\n\n[t](#the-tree)\n", 0, []),
            ("web and mail addresses are skipped", "[w](https://example.org/x) [m](mailto:a@b.c)\n", 0, []),
            ("code spans and blocks hold no links", "`[x](nowhere.md)`\n```\n[y](gone.md)\n```\n", 0, []),
            ("a missing page", "Intro.\n[g](docs/gone.md)\n", 1, ["README.md:2: docs/gone.md: no such file"]),
            ("a missing heading", "[s](docs/engine.md#sound)\n", 1,
             ['README.md:1: docs/engine.md#sound: no heading "#sound" there']),
            ("a missing reference target", "[g]: docs/gone.md\n", 1, ["README.md:1: docs/gone.md: no such file"]),
        ]
        for name, readme, code, broken in cases:
            with self.subTest(name):
                got_code, out = run_check(readme, docs, files=["tools/run.sh", "tools/a.png"])
                self.assertEqual(got_code, code, out)
                for line in broken:
                    self.assertIn(line, out.splitlines())

    def test_a_docs_page_links_from_its_own_folder(self):
        code, out = run_check("[a](docs/a.md)\n", {"a.md": "[b](b.md) [up](../README.md)\n", "b.md": "# B\n"})
        self.assertEqual(code, 0, out)
        code, out = run_check("[a](docs/a.md)\n", {"a.md": "[readme](README.md)\n"})
        self.assertEqual(code, 1, out)
        self.assertIn("docs/a.md:1: README.md: no such file", out)

    def test_file_tables(self):
        files = ["src/lib/Node.h", "src/lib/Node.cpp", "src/lib/main.c", "src/lib/README.txt",
                 ("src/lib/tests/NodeTest.cpp", '#include "src/lib/Node.h"\n'), "bench/lib/NodeBench.cpp",
                 "build/dev/gen/Unity.cpp",
                 "out/dev/CMakeCache.txt", "out/dev/gen/Unity.cpp", "out/tsan/CMakeFiles/Id/CompilerId.cpp"]
        table = "# Lib\n\n## Files\n\n| `src/lib/` | what it holds | tests |\n|---|---|---|\n"
        node = "| `Node.h`, `.cpp` | the node | `tests/NodeTest.cpp` |\n"
        cases = [
            ("every source named, tests, benchmarks and build trees aside",
             table + node + "| `main.c` | the program | — |\n", [], 0, []),
            ("a wrong file name", table + node + "| `Main.c` | the program | — |\n", [], 1,
             ["docs/lib.md:8: src/lib/Main.c: no such file (file table of src/lib/)",
              "docs/lib.md:5: src/lib/main.c: missing from the file table of src/lib/: add its row"]),
            ("a wrong extension after a name",
             table + "| `Node.h`, `.hpp` | the node | `tests/NodeTest.cpp` |\n| `main.c` | x | — |\n", [], 1,
             ["docs/lib.md:7: src/lib/Node.hpp: no such file (file table of src/lib/)",
              "docs/lib.md:5: src/lib/Node.cpp: missing from the file table of src/lib/: add its row"]),
            ("a folder of sources without a table", table + node + "| `main.c` | m | — |\n",
             ["src/more/Extra.h"], 1, ["src/more/: no page of docs/ has a file table of this folder"]),
            ("a second table of one folder",
             table + node + "| `main.c` | m | — |\n\n| `src/lib/` | again | tests |\n|---|---|---|\n", [], 1,
             ["docs/lib.md:10: src/lib/: a second file table of the folder (the first: docs/lib.md:5)"]),
        ]
        for name, page, extra, code, broken in cases:
            with self.subTest(name):
                got_code, out = run_check("[l](docs/lib.md)\n", {"lib.md": page}, files=files + extra)
                self.assertEqual(got_code, code, out)
                for line in broken:
                    self.assertIn(line, out.splitlines())

    def test_file_tables_name_every_test_file(self):
        node_test = '#include "src/lib/Node.h"\n#include "src/lib/part/Part.h"\n'
        files = ["src/lib/Node.h", ("src/lib/tests/NodeTest.cpp", node_test),
                 "src/lib/tests/NodeFixture.h", "src/lib/tests/support/StageTest.cpp",
                 ("src/lib/tests/mix/MixTest.cpp", '#include "src/lib/part/Part.h"\n'), "src/lib/part/Part.h",
                 "src/lib/part/PartTest.cpp", "build/dev/src/lib/tests/GenTest.cpp"]
        head = "| `src/lib/` | what it holds | tests |\n|---|---|---|\n"
        part = "\n| `src/lib/part/` | what it holds | tests |\n|---|---|---|\n| `Part.h`, `PartTest.cpp` | p | "
        cases = [
            ("tests named from the table's folder and from a folder below it, support and builds aside",
             head + "| `Node.h` | n | `tests/NodeTest.cpp` |\n" + part + "`../tests/mix/MixTest.cpp` |\n", 0, []),
            ("a table without the tests column",
             "| `src/lib/` | what it holds |\n|---|---|\n| `Node.h` | n |\n" + part
             + "`../tests/NodeTest.cpp`, `../tests/mix/MixTest.cpp` |\n", 1,
             ['docs/lib.md:1: src/lib/: the file table has no last column "tests"']),
            ("a test file that does not exist",
             head + "| `Node.h` | n | `tests/NodeTest.cpp`, `tests/NodTest.cpp` |\n" + part
             + "`../tests/mix/MixTest.cpp` |\n", 1,
             ["docs/lib.md:3: src/lib/tests/NodTest.cpp: no such test file (file table of src/lib/)"]),
            ("a file named as a test that is none",
             head + "| `Node.h` | n | `tests/NodeTest.cpp`, `tests/NodeFixture.h` |\n" + part
             + "`../tests/mix/MixTest.cpp` |\n", 1,
             ["docs/lib.md:3: src/lib/tests/NodeFixture.h: not a test file (file table of src/lib/)"]),
            ("test files that no row names",
             head + "| `Node.h` | n | — |\n" + part + "— |\n", 1,
             ["src/lib/tests/NodeTest.cpp: no row of a file table names this test file: add it to the row of the "
              "code it tests",
              "src/lib/tests/mix/MixTest.cpp: no row of a file table names this test file: add it to the row of the "
              "code it tests"]),
        ]
        for name, page, code, broken in cases:
            with self.subTest(name):
                got_code, out = run_check("[l](docs/lib.md)\n", {"lib.md": page}, files=files)
                self.assertEqual(got_code, code, out)
                for line in broken:
                    self.assertIn(line, out.splitlines())
                self.assertNotIn("StageTest.cpp", out)
                self.assertNotIn("GenTest.cpp", out)
                self.assertEqual(len([line for line in out.splitlines() if line.startswith(("docs/", "src/"))]),
                                 len(broken), out)

    def test_a_named_test_includes_one_of_its_rows_headers(self):
        files = ["src/lib/Node.h", "src/lib/Node.cpp", "src/lib/Edge.h", "src/lib/main.c",
                 ("src/lib/Graph.h", '#include "src/lib/Node.h"\n'),
                 ("src/lib/World.h", '#include "src/lib/Graph.h"\n'),
                 ("src/lib/tests/NodeFixture.h", '#include "src/lib/Node.h"\n'),
                 ("src/tests/support/Stage.h", '#include "src/lib/tests/NodeFixture.h"\n'),
                 ("src/lib/tests/DirectTest.cpp", '#include <vector>\n#include "src/lib/Node.h"\n'),
                 ("src/lib/tests/BesideTest.cpp", '#include "NodeFixture.h"\n'),
                 ("src/lib/tests/SupportTest.cpp", '#include "src/tests/support/Stage.h"\n'),
                 ("src/lib/tests/EdgeTest.cpp", '#include "src/lib/Edge.h"\n'),
                 ("src/lib/tests/GraphTest.cpp", '#include "src/lib/Graph.h"\n'),
                 ("src/lib/tests/WorldTest.cpp", '#include "src/lib/World.h"\n')]
        head = "| `src/lib/` | what it holds | tests |\n|---|---|---|\n"
        rest = ("| `Graph.h` | g | `tests/GraphTest.cpp` |\n| `World.h` | w | `tests/WorldTest.cpp` |\n"
                "| `main.c` | m | `tests/EdgeTest.cpp` |\n")

        def page(node_tests):
            return head + f"| `Node.h`, `.cpp` | n | {node_tests} |\n| `Edge.h` | e | `tests/EdgeTest.cpp` |\n" + rest

        cases = [
            ("directly, through a fixture beside the test, through a support header and through a header of "
             "the code that includes it; a row of sources only is not checked",
             "`tests/DirectTest.cpp`, `tests/BesideTest.cpp`, `tests/SupportTest.cpp`, `tests/GraphTest.cpp`", 0, []),
            ("a test of another row's header", "`tests/DirectTest.cpp`, `tests/EdgeTest.cpp`, `tests/BesideTest.cpp`, "
             "`tests/SupportTest.cpp`", 1,
             ["docs/lib.md:3: src/lib/tests/EdgeTest.cpp: reaches none of the row's headers (src/lib/Node.h) "
              "(file table of src/lib/)"]),
            ("a test that reaches the header only two headers of the code away", "`tests/DirectTest.cpp`, "
             "`tests/WorldTest.cpp`", 1,
             ["docs/lib.md:3: src/lib/tests/WorldTest.cpp: reaches none of the row's headers (src/lib/Node.h) "
              "(file table of src/lib/)"]),
        ]
        for name, node_tests, code, broken in cases:
            with self.subTest(name):
                got_code, out = run_check("[l](docs/lib.md)\n", {"lib.md": page(node_tests)}, files=files)
                self.assertEqual(got_code, code, out)
                self.assertEqual([line for line in out.splitlines() if line.startswith("docs/")], broken)

    def test_what_a_file_declares_for_others_to_name(self):
        cases = [
            ("classes, members, free functions, aliases and constants of a header",
             "lib/A.h", "#pragma once\n#include <string>\nnamespace gx {\nclass CNode : public Base {\n public:\n"
             "  CNode();\n  virtual ~CNode();\n  static CNode* create(int tag);\n  void Show(bool shown) override;\n"
             "  std::string m_strName;\n  struct SPart { int m_n; };\n};\nusing NodeList = std::vector<CNode*>;\n"
             "inline constexpr int kTagSprite = 151;\nvoid DrawNode(const CNode& node);\n}  // namespace gx\n",
             {("CNode", None), ("create", "CNode"), ("Show", "CNode"), ("SPart", "CNode"), ("NodeList", None),
              ("kTagSprite", None), ("DrawNode", None)}),
            ("forward declarations, comments, literals and macros name nothing",
             "lib/B.h", "#pragma once\n#define BIG_NAME(x) Hidden(x)\nclass CElsewhere;\nstruct SAlso;\n"
             "// class CComment { void Said(); };\nconst char* kText = \"void Quoted();\";\nGX_DECLARE(Thing);\n",
             {("kText", None)}),
            ("a source's definitions, its anonymous namespace, statics and main aside",
             "lib/C.cpp", "#include \"lib/A.h\"\nnamespace {\nint Helper() { return 1; }\nstruct SLocal {};\n}\n"
             "static int Counter;\nstatic void Tick() {}\nvoid CNode::Show(bool shown) { Helper(); }\n"
             "gx::CNode* gx::CNode::create(int tag) { return nullptr; }\nint main() { return 0; }\n",
             {("Show", "CNode"), ("create", "CNode")}),
            ("an unscoped enumeration's values, a scoped one's by its name",
             "lib/D.h", "enum EKind { kNone = 0, kOne = kNone + 1 };\nenum class ELook : int { kOpen, kClose };\n"
             "class CBar { enum { kInner = 2 }; };\n",
             {("EKind", None), ("kNone", None), ("kOne", None), ("ELook", None), ("CBar", None),
              ("kInner", "CBar")}),
        ]
        for name, path, text, names in cases:
            with self.subTest(name):
                with tempfile.TemporaryDirectory() as root:
                    os.makedirs(os.path.join(root, os.path.dirname(path)))
                    with open(os.path.join(root, path), "w", encoding="utf-8") as f:
                        f.write(text)
                    check.declarations.cache_clear()
                    self.assertEqual(set(check.declared_names(root, path)), names)

    def test_a_named_test_names_the_rows_code(self):
        dialog = ('game/heroes/CSkillLearnDlg.h', '#pragma once\n#include "game/heroes/CSkillPage.h"\n'
                  'class CSkillLearnDlg {\n public:\n  void ShowDlg(bool show);\n  CSkillPage& GetActiveDlg();\n};\n')
        page = ('game/heroes/CSkillPage.h', '#pragma once\nclass CSkillPage {\n public:\n  void RefreshDlg();\n'
                '  void SelectSkill(int skill);\n};\n')
        panel = ('game/heroes/CSkillPanel.h', '#pragma once\n#include "game/heroes/CSkillLearnDlg.h"\n'
                 'class CSkillPanel : public CSkillLearnDlg {};\n')
        fixture = ('game/heroes/tests/SkillDlgFixture.h', '#pragma once\n#include "game/heroes/CSkillLearnDlg.h"\n'
                   'struct SkillDlgTest {\n  CSkillLearnDlg m_Dlg;\n  CSkillPage* Page();\n};\n')
        tests = {
            "SkillLearnDlgTest": '#include "game/heroes/tests/SkillDlgFixture.h"\n'
                                 'TEST(SkillLearnDlg, Shows) { CSkillLearnDlg dialog; dialog.ShowDlg(true); }\n',
            "ActivePageTest": '#include "game/heroes/tests/SkillDlgFixture.h"\n'
                              'TEST_F(SkillDlgTest, Refreshes) { Page()->RefreshDlg(); }\n',
            "PassivePageTest": '#include "game/heroes/tests/SkillDlgFixture.h"\n'
                               'TEST_F(SkillDlgTest, Selects) { Page()->SelectSkill(2); }\n',
            "FixtureOnlyTest": '#include "game/heroes/tests/SkillDlgFixture.h"\n'
                               '// Opens the CSkillLearnDlg.\nTEST_F(SkillDlgTest, Opens) { Open("CSkillLearnDlg"); }\n',
            "FixtureClassTest": '#include "game/heroes/tests/SkillDlgFixture.h"\n'
                                'TEST_F(SkillDlgTest, Shows) { m_Dlg.ShowDlg(true); }\n',
            "PanelTest": '#include "game/heroes/CSkillPanel.h"\nTEST(Panel, Shows) { CSkillPanel p; p.ShowDlg(true); }\n',
            "DialogPageTest": '#include "game/heroes/tests/SkillDlgFixture.h"\n'
                              'TEST_F(SkillDlgTest, Refreshes) { m_Dlg.GetActiveDlg().RefreshDlg(); }\n',
        }
        head = "| `game/heroes/` | what it holds | tests |\n|---|---|---|\n"

        def run(dialog_tests, page_tests, panel_tests):
            cells = [("CSkillLearnDlg.h", dialog_tests), ("CSkillPage.h", page_tests), ("CSkillPanel.h", panel_tests)]
            page_text = head + "".join(
                f"| `{name}` | x | {', '.join(f'`tests/{t}.cpp`' for t in named) or '—'} |\n" for name, named in cells)
            used = {t for _, named in cells for t in named}
            files = [dialog, page, panel, fixture] + [(f"game/heroes/tests/{t}.cpp", tests[t]) for t in sorted(used)]
            return run_check("[h](docs/heroes.md)\n", {"heroes.md": page_text}, files=files)

        none = "names none of the row's classes, functions and constants (file table of game/heroes/)"
        cases = [
            ("the skill dialog's row with the page tests",
             ["SkillLearnDlgTest", "ActivePageTest", "PassivePageTest"], ["ActivePageTest", "PassivePageTest"], [], 1,
             [f"docs/heroes.md:3: game/heroes/tests/ActivePageTest.cpp: {none}",
              f"docs/heroes.md:3: game/heroes/tests/PassivePageTest.cpp: {none}"]),
            ("a fixture's include alone, the class only in a comment and a string",
             ["SkillLearnDlgTest", "FixtureOnlyTest"], [], [], 1,
             [f"docs/heroes.md:3: game/heroes/tests/FixtureOnlyTest.cpp: {none}"]),
            ("a test that names the row's class", ["SkillLearnDlgTest"], [], [], 0, []),
            ("a member called on an object of the class the fixture names", ["FixtureClassTest"], [], [], 0, []),
            ("a member called on an object of a class derived from the row's", ["PanelTest"], [], ["PanelTest"], 0, []),
            ('"—" on the rows no test names', ["SkillLearnDlgTest"], [], [], 0, []),
            ('"—" on a row a test names and includes', [], ["DialogPageTest"], [], 1,
             ['docs/heroes.md:3: "—", but game/heroes/tests/DialogPageTest.cpp names GetActiveDlg of the row: name the '
              'test (file table of game/heroes/)']),
        ]
        for name, dialog_tests, page_tests, panel_tests, code, broken in cases:
            with self.subTest(name):
                got_code, out = run(dialog_tests, page_tests, panel_tests)
                self.assertEqual(got_code, code, out)
                self.assertEqual([line for line in out.splitlines() if line.startswith("docs/")], broken)

    def test_a_test_reaches_a_row_through_other_code(self):
        files = [("shop/ShopImages.h", "#pragma once\nvoid SetInsetImage(int sprite);\n"),
                 ("shop/ShopImages.cpp", '#include "shop/ShopImages.h"\nvoid SetInsetImage(int sprite) {}\n'),
                 ("shop/CHome.h", "#pragma once\nclass CHome {\n public:\n  void Update(float dt);\n};\n"),
                 ("shop/CHomeRows.cpp", '#include "shop/CHome.h"\n#include "shop/ShopImages.h"\n'
                                        "void CHome::Update(float dt) { SetInsetImage(1); }\n"),
                 ("shop/CViewer.h", "#pragma once\nclass CViewer {\n public:\n  void Fill();\n};\n"),
                 ("shop/CViewer.cpp", '#include "shop/CViewer.h"\n#include "shop/ShopImages.h"\n'
                                      "void CViewer::Fill() { SetInsetImage(2); }\n"),
                 ("shop/tests/HomeFixture.h", '#pragma once\n#include "shop/CHome.h"\n#include "gx/testing/Stage.h"\n'
                                              "struct HomeTest {\n  CHome m_Home;\n  CStage m_Stage;\n};\n"),
                 ("shop/tests/HomeTest.cpp", '#include "shop/tests/HomeFixture.h"\n'
                                             "TEST_F(HomeTest, Grows) { m_Home.Update(0.5f); }\n"),
                 ("shop/tests/ViewerTest.cpp", '#include "shop/CViewer.h"\nTEST(Viewer, Fills) { CViewer v; v.Fill(); }\n'),
                 ("gx/testing/Stage.h", "#pragma once\nclass CStage {\n public:\n  void Step();\n};\n")]

        def page(images):
            return ("| `shop/` | what it holds | tests |\n|---|---|---|\n"
                    f"| `ShopImages.h`, `.cpp` | the inset picture | {images} |\n"
                    "| `CHome.h` | the home | `tests/HomeTest.cpp` |\n"
                    "| `CHomeRows.cpp` | the home's rows | `tests/HomeTest.cpp` |\n"
                    "| `CViewer.h`, `.cpp` | the viewer | `tests/ViewerTest.cpp` |\n\n"
                    "| `gx/testing/` | what it holds | tests |\n|---|---|---|\n| `Stage.h` | the stage | — |\n")

        def fault(why):
            return f"docs/shop.md:3: {why} (file table of shop/)"

        cases = [
            ("a class the test names, whose files call the row's function",
             "`tests/ViewerTest.cpp` (through `CViewer`)", []),
            ("a class the fixture names, then a member whose source calls the row's function",
             "`tests/HomeTest.cpp` (through `CHome`, `Update`), `tests/ViewerTest.cpp` (through `CViewer`)", []),
            ("the same test named plainly: it reaches the row's code only through the viewer", "`tests/ViewerTest.cpp`",
             [fault("shop/tests/ViewerTest.cpp: includes none of the row's headers (shop/ShopImages.h)")]),
            ("a member whose class's own files do not name the row's function",
             "`tests/HomeTest.cpp` (through `CHome`, `Fill`)",
             [fault("shop/tests/HomeTest.cpp: through CHome: its files do not name Fill")]),
            ("a name neither the test nor its fixture names", "`tests/ViewerTest.cpp` (through `CHome`)",
             [fault("shop/tests/ViewerTest.cpp: names CHome neither itself nor in its fixture")]),
            ("a class whose own files do not reach the row", "`tests/HomeTest.cpp` (through `CHome`)",
             [fault("shop/tests/HomeTest.cpp: through CHome: its files name none of the row's classes, functions and "
                    "constants")]),
            ("a class of test code", "`tests/HomeTest.cpp` (through `CStage`)",
             [fault("shop/tests/HomeTest.cpp: through CStage: no other row's file declares it")]),
            ("other words in the cell", "`tests/ViewerTest.cpp` (through the viewer)",
             [fault('the tests cell holds other than test files, each with its "(through `Name`)", or "—"'),
              fault("shop/tests/ViewerTest.cpp: includes none of the row's headers (shop/ShopImages.h)")]),
        ]
        for name, images, broken in cases:
            with self.subTest(name):
                code, out = run_check("[s](docs/shop.md)\n", {"shop.md": page(images)}, files=files)
                self.assertEqual(code, 1 if broken else 0, out)
                self.assertEqual([line for line in out.splitlines() if line.startswith("docs/")], broken)

    def test_members_by_their_class_and_rows_of_sources_only(self):
        files = [("dlg/CSummon.h", "#pragma once\nclass CSummon {\n public:\n  void Build();\n  void OnDrag();\n};\n"),
                 ("dlg/CSummon.cpp", '#include "dlg/CSummon.h"\nvoid CSummon::Build() {}\n'),
                 ("dlg/CSummonActions.cpp", '#include "dlg/CSummon.h"\nvoid CSummon::OnDrag() {}\n'),
                 ("dlg/CDevour.h", "#pragma once\nclass CDevour {\n public:\n  void OnDrag();\n};\n"),
                 ("dlg/CDevour.cpp", '#include "dlg/CDevour.h"\nvoid CDevour::OnDrag() {}\n'),
                 ("dlg/IHooks.h", "#pragma once\nclass IHooks {\n public:\n  virtual void Refresh() = 0;\n};\n"
                                  "IHooks& Hooks();\n"),
                 ("dlg/IHooks.cpp", '#include "dlg/IHooks.h"\nIHooks& Hooks() { static IHooks* h; return *h; }\n'),
                 ("dlg/CLink.h", '#pragma once\n#include "dlg/IHooks.h"\nclass CLink : public IHooks {\n public:\n'
                                 "  void Refresh() override;\n};\n"),
                 ("dlg/CLink.cpp", '#include "dlg/CLink.h"\nvoid CLink::Refresh() {}\n'),
                 ("dlg/CState.h", '#pragma once\n#include "dlg/IHooks.h"\nclass CState {\n public:\n  void Tick();\n};\n'),
                 ("dlg/CState.cpp", '#include "dlg/CState.h"\nvoid CState::Tick() { IHooks& h = Hooks(); h.Refresh(); }\n'),
                 ("dlg/ShopStop.cpp", 'namespace {\nconst bool kShop = RegisterStop({"shop",\n "the shop"});\n}\n'),
                 ("dlg/MallStop.cpp", 'namespace {\nconst bool kMall = RegisterStop({"mall", "the mall"});\n}\n'),
                 ("dlg/tests/SummonTest.cpp", '#include "dlg/CSummon.h"\nTEST(S, Drags) { CSummon s; s.OnDrag(); }\n'),
                 ("dlg/tests/DevourTest.cpp", '#include "dlg/CDevour.h"\nTEST(D, Drags) { CDevour d; d.OnDrag(); }\n'),
                 ("dlg/tests/StateTest.cpp", '#include "dlg/CState.h"\nTEST(S, Ticks) { CState s; s.Tick(); }\n'),
                 ("dlg/tests/RoadTest.cpp", 'TEST(Road, Shop) { Run("shop"); }\n'),
                 ("dlg/tests/OtherRoadTest.cpp", 'TEST(Road, Mall) { Run("mall"); }\n')]

        def page(actions, link="`tests/StateTest.cpp` (through `CState`)", stop="`tests/RoadTest.cpp`"):
            return ("| `dlg/` | what it holds | tests |\n|---|---|---|\n"
                    "| `CSummon.h`, `.cpp` | the summon | `tests/SummonTest.cpp` |\n"
                    f"| `CSummonActions.cpp` | its drags | {actions} |\n"
                    "| `CDevour.h`, `.cpp` | the devour | `tests/DevourTest.cpp` |\n"
                    "| `IHooks.h`, `.cpp` | the hooks | `tests/StateTest.cpp` (through `CState`) |\n"
                    f"| `CLink.h`, `.cpp` | the hooks answered | {link} |\n"
                    "| `CState.h`, `.cpp` | the state | `tests/StateTest.cpp` |\n"
                    f"| `ShopStop.cpp` | stop shop | {stop} |\n| `MallStop.cpp` | stop mall | `tests/OtherRoadTest.cpp` |\n")

        def fault(line, why):
            return f"docs/dlg.md:{line}: {why} (file table of dlg/)"

        cases = [
            ("a member reached through its class, a seam's member through the abstract class, a stop by its name",
             page("`tests/SummonTest.cpp`"), []),
            ("a member of the same name in another class's files",
             page("`tests/DevourTest.cpp` (through `CDevour`)"),
             [fault(4, "dlg/tests/DevourTest.cpp: through CDevour: its files name none of the row's classes, "
                       "functions and constants")]),
            ("a row of sources only named with a test of another class",
             page("`tests/DevourTest.cpp`"),
             [fault(4, "dlg/tests/DevourTest.cpp: includes none of the row's headers (dlg/CSummon.h)")]),
            ('"—" on a row of sources only that a test includes and names',
             page("—"), [fault(4, '"—", but dlg/tests/SummonTest.cpp names OnDrag of the row: name the test')]),
            ("a seam's answer reached through a class that names neither it nor the seam",
             page("`tests/SummonTest.cpp`", link="`tests/SummonTest.cpp` (through `CSummon`)"),
             [fault(7, "dlg/tests/SummonTest.cpp: through CSummon: its files name none of the row's classes, "
                       "functions and constants")]),
            ("a stop named with a test that never plays it",
             page("`tests/SummonTest.cpp`", stop="`tests/OtherRoadTest.cpp`"),
             [fault(9, "dlg/tests/OtherRoadTest.cpp: holds none of the names the row registers (shop)")]),
        ]
        for name, text, broken in cases:
            with self.subTest(name):
                code, out = run_check("[d](docs/dlg.md)\n", {"dlg.md": text}, files=files)
                self.assertEqual(code, 1 if broken else 0, out)
                self.assertEqual([line for line in out.splitlines() if line.startswith("docs/")], broken)

    def test_a_test_of_test_code_needs_no_row(self):
        files = [("lib/Node.h", "#pragma once\nclass CNode {};\n"),
                 ("lib/tests/Bytes.h", '#pragma once\n#include "lib/Node.h"\ninline int Tag(int v) { return v; }\n'),
                 ("lib/tests/NodeTest.cpp", '#include "lib/Node.h"\nTEST(Node, Is) { CNode node; }\n')]
        page = "| `lib/` | what it holds | tests |\n|---|---|---|\n| `Node.h` | the node | `tests/NodeTest.cpp` |\n"
        cases = [
            ("the test of a test helper", '#include "lib/tests/Bytes.h"\nTEST(Bytes, Tag) { EXPECT_EQ(Tag(1), 1); }\n',
             0, []),
            ("a test that names the code too",
             '#include "lib/tests/Bytes.h"\nTEST(Bytes, Node) { CNode node; EXPECT_EQ(Tag(1), 1); }\n', 1,
             ["lib/tests/BytesTest.cpp: no row of a file table names this test file: add it to the row of the code it "
              "tests"]),
        ]
        for name, text, code, broken in cases:
            with self.subTest(name):
                got_code, out = run_check("[l](docs/lib.md)\n", {"lib.md": page},
                                          files=files + [("lib/tests/BytesTest.cpp", text)])
                self.assertEqual(got_code, code, out)
                self.assertEqual([line for line in out.splitlines() if line.startswith("lib/")], broken)

    def test_the_projects_docs_pass(self):
        root = os.path.dirname(os.path.dirname(CHECKER))
        self.assertEqual(check.check(root), [])

    def test_headings_make_anchors_as_the_hosting_site_does(self):
        cases = [
            ("The road's stops", "the-roads-stops"),
            ("`tools/run-client.sh`", "toolsrun-clientsh"),
            ("Login, update and signing in", "login-update-and-signing-in"),
            ("Tests, CI, fuzzing and benchmarks", "tests-ci-fuzzing-and-benchmarks"),
            ("`ORLYX_FUZZ_BUDGET` and [links](x.md)", "orlyx_fuzz_budget-and-links"),
            ("角色 and 装备", "角色-and-装备"),
        ]
        for heading, anchor in cases:
            with self.subTest(heading):
                self.assertEqual(check.slug(heading), anchor)


if __name__ == "__main__":
    unittest.main()
