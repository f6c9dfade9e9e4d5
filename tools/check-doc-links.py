#!/usr/bin/env python3
"""Fails when a relative link of README.md or docs/*.md names no file, or a
file table of docs/ does not match its folder.

Usage: check-doc-links.py [ROOT]   (ROOT: the tree's top, default the working folder)

Checks every Markdown link and image, [text](target) and [text]: target, of
README.md and docs/*.md. Addresses with a scheme (http:, https:, mailto: …)
are skipped. A relative target must name an existing file or folder, resolved
from the page's own folder; a "#anchor" on a Markdown page must name one of its
headings (as the hosting site makes them: lower case, punctuation dropped,
spaces as hyphens). Links inside code spans and code blocks are not links.
Prints each broken link as "<page>:<line>: <target>: <why>".

A file table is a table of a docs/ page whose header's first cell is a folder
in a code span, relative to ROOT and ending in "/" ("| `gx/base/` | what it
holds |"); the first cell of each row names files of that folder in code spans,
a span that starts with "." being the previous file's name with that extension
("`GxObject.h`, `.cpp`"). Every file named must exist; every C and C++ source
(.h, .cpp, .c) of the folder itself must be named; one folder has one table;
and every folder holding such sources has a table on some page, except test
code (tests/ folders, bench/, fuzz/) and builds (build/, CMakeFiles/ folders,
a folder with a CMakeCache.txt).

The last column of a file table is "tests": each row names, in code spans
relative to the table's folder, the test files of its code ("`tests/GxObjectTest.cpp`"),
or "—" when none tests it. Every file named there must be a test file, and every test
file of the tree (a "…Test.cpp" in a tests/ folder or below it, outside
tests/support/ folders and builds) must be named by some row. A test a row
names must reach one of the row's headers: include it directly or through a
header of test code (one in a tests/ folder or below it: a fixture beside the
test, tests/support/ …), or include a header of the code that includes it
itself (one step), so that a test named on the wrong row fails; the tests of
a row of sources only (which no test can include) are not checked so.
"""
import functools
import os
import re
import sys

INLINE = re.compile(r'!?\[(?:[^\[\]]|\[[^\[\]]*\])*\]\(\s*<?([^)\s>]*)>?(?:\s+"[^"]*")?\s*\)')
REFERENCE = re.compile(r'^\s{0,3}\[[^\]]+\]:\s*<?(\S+?)>?(?:\s+.*)?$')
SCHEME = re.compile(r'^[A-Za-z][A-Za-z0-9+.-]*:')
HEADING = re.compile(r'^\s{0,3}#{1,6}\s+(.*?)\s*#*\s*$')
FILE_TABLE = re.compile(r'^\s*\|\s*`([^`|]+/)`\s*\|')
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')
TABLE_RULE = re.compile(r'^\s*\|?\s*:?-+:?\s*(\|\s*:?-+:?\s*)*\|?\s*$')
SOURCES = ('.h', '.cpp', '.c')
UNTABLED = ('bench', 'fuzz', 'build')  # top folders of test code and of the builds


def pages(root):
    found = [os.path.join(root, 'README.md')]
    docs = os.path.join(root, 'docs')
    if os.path.isdir(docs):
        found += sorted(os.path.join(docs, name) for name in os.listdir(docs) if name.endswith('.md'))
    return [page for page in found if os.path.isfile(page)]


def outside_code(path):
    """(line number, line) of the lines outside fenced code blocks."""
    fence = None
    with open(path, encoding='utf-8') as f:
        for number, line in enumerate(f, 1):
            opening = re.match(r'^\s{0,3}(```+|~~~+)', line)
            if fence is None and opening:
                fence = opening.group(1)
            elif fence is not None:
                if line.strip().startswith(fence):
                    fence = None
            else:
                yield number, line.rstrip('\n')


def prose_lines(path):
    """(line number, text) of the lines outside code blocks, code spans blanked."""
    for number, line in outside_code(path):
        yield number, re.sub(r'(`+).*?\1', lambda m: ' ' * len(m.group(0)), line)


def slug(heading):
    """A heading's anchor: its link texts kept, lower case, punctuation dropped, spaces as hyphens."""
    text = re.sub(r'\[([^\]]*)\]\([^)]*\)', r'\1', heading).strip().lower()
    text = re.sub(r'[^\w\- ]', '', text)
    return text.replace(' ', '-')


def anchors(path, cache):
    """The anchors of a page's headings; a repeated heading's get "-1", "-2" …"""
    if path not in cache:
        seen = {}
        names = set()
        for _, line in outside_code(path):
            heading = HEADING.match(line)
            if heading:
                base = slug(heading.group(1))
                count = seen.get(base, 0)
                seen[base] = count + 1
                names.add(base if count == 0 else f'{base}-{count}')
        cache[path] = names
    return cache[path]


def cells(row):
    """The cells of a table row, "\\|" kept inside its cell."""
    return [cell.strip() for cell in re.split(r'(?<!\\)\|', row.strip().strip('|'))]


def file_tables(root):
    """(page, line, folder, [(line, name)], tests column named, [(line, test)]) of each file table of docs/*.md."""
    tables = []
    for page in pages(root)[1:]:
        lines = list(outside_code(page))
        for at, (number, line) in enumerate(lines):
            header = FILE_TABLE.match(line)
            if not header or at + 1 == len(lines) or not TABLE_RULE.match(lines[at + 1][1]):
                continue
            names = []
            tests = []
            with_tests = len(cells(line)) > 2 and cells(line)[-1] == 'tests'
            for row_number, row in lines[at + 2:]:
                if not row.lstrip().startswith('|'):
                    break
                first = cells(row)[0]
                previous = None
                for name in re.findall(r'`([^`]+)`', first):
                    if name.startswith('.') and previous:
                        name = os.path.splitext(previous)[0] + name
                    names.append((row_number, name))
                    previous = name
                if with_tests:
                    tests += [(row_number, name) for name in re.findall(r'`([^`]+)`', cells(row)[-1])]
            tables.append((page, number, header.group(1), names, with_tests, tests))
    return tables


def source_folders(root):
    """The folders, relative to root and ending in "/", that hold C and C++ sources."""
    found = set()
    for folder, subfolders, files in os.walk(root):
        relative = os.path.relpath(folder, root)
        subfolders[:] = sorted(
            name for name in subfolders
            if not name.startswith('.') and name not in ('tests', 'CMakeFiles')
            and not (relative == '.' and name in UNTABLED)
            and not os.path.isfile(os.path.join(folder, name, 'CMakeCache.txt')))
        if relative != '.' and any(name.endswith(SOURCES) for name in files):
            found.add(relative.replace(os.sep, '/') + '/')
    return found


def test_files(root):
    """The test files of the tree, relative to root: "…Test.cpp" in a tests/ folder or below it,
    tests/support/ folders and builds aside."""
    found = set()
    for folder, subfolders, files in os.walk(root):
        relative = os.path.relpath(folder, root)
        parts = [] if relative == '.' else relative.split(os.sep)
        subfolders[:] = sorted(
            name for name in subfolders
            if not name.startswith('.') and name != 'CMakeFiles'
            and not (relative == '.' and name == 'build')
            and not ('tests' in parts and name == 'support')
            and not os.path.isfile(os.path.join(folder, name, 'CMakeCache.txt')))
        if 'tests' in parts:
            found.update('/'.join(parts + [name]) for name in files if name.endswith('Test.cpp'))
    return found


@functools.lru_cache(maxsize=None)
def quoted_includes(root, relative):
    """The files a C or C++ file includes with "…", resolved from root or, failing that, from its own folder."""
    found = []
    with open(os.path.join(root, relative), encoding='utf-8', errors='replace') as f:
        for line in f:
            include = INCLUDE.match(line)
            if not include:
                continue
            for candidate in (include.group(1), os.path.join(os.path.dirname(relative), include.group(1))):
                candidate = os.path.normpath(candidate).replace(os.sep, '/')
                if os.path.isfile(os.path.join(root, candidate)):
                    found.append(candidate)
                    break
    return tuple(found)


def test_code(path):
    return 'tests' in path.split('/')[:-1]


def fixture_reach(root, test, cache):
    """The files a test includes, directly or through headers of test code (in a tests/ folder or below it)."""
    if test not in cache:
        cache[test] = set()
        for header in quoted_includes(root, test):
            cache[test].add(header)
            if test_code(header):
                cache[test] |= fixture_reach(root, header, cache)
    return cache[test]


def reached(root, test, cache):
    """The files a test reaches: those it includes, directly or through headers of test code, and the
    headers that the code's headers among them include themselves (one step: a record within a record,
    a base class, the header a front header declares with)."""
    found = set(fixture_reach(root, test, cache))
    for header in list(found):
        if not test_code(header):
            found.update(quoted_includes(root, header))
    return found




def check_file_tables(root):
    broken = []
    tabled = {}  # folder -> the page and line of its table
    named_tests = set()
    every_test = test_files(root)
    includes = {}  # test or fixture header -> the files it reaches
    for page, number, folder, names, with_tests, tests in file_tables(root):
        shown = os.path.relpath(page, root)
        where = f'{shown}:{number}'
        if folder in tabled:
            broken.append(f'{where}: {folder}: a second file table of the folder (the first: {tabled[folder]})')
            continue
        tabled[folder] = where
        if not with_tests:
            broken.append(f'{where}: {folder}: the file table has no last column "tests"')
        for row_number, name in tests:
            path = os.path.normpath(os.path.join(folder, name)).replace(os.sep, '/')
            named_tests.add(path)
            if not os.path.isfile(os.path.join(root, path)):
                broken.append(f'{shown}:{row_number}: {path}: no such test file (file table of {folder})')
            elif path not in every_test:
                broken.append(f'{shown}:{row_number}: {path}: not a test file (file table of {folder})')
            else:
                headers = {folder + name for number, name in names if number == row_number and name.endswith('.h')}
                if headers and not headers & reached(root, path, includes):
                    broken.append(f'{shown}:{row_number}: {path}: reaches none of the row\'s headers '
                                  f'({", ".join(sorted(headers))}) (file table of {folder})')
        listed = set()
        for row_number, name in names:
            listed.add(name)
            if not os.path.isfile(os.path.join(root, folder, name)):
                broken.append(f'{shown}:{row_number}: {folder}{name}: no such file (file table of {folder})')
        directory = os.path.join(root, folder)
        present = sorted(os.listdir(directory)) if os.path.isdir(directory) else []
        for name in present:
            if name.endswith(SOURCES) and name not in listed and os.path.isfile(os.path.join(directory, name)):
                broken.append(f'{where}: {folder}{name}: missing from the file table of {folder}: add its row')
    for folder in sorted(source_folders(root) - set(tabled)):
        broken.append(f'{folder}: no page of docs/ has a file table of this folder')
    for test in sorted(every_test - named_tests):
        broken.append(f'{test}: no row of a file table names this test file: add it to the row of the code it tests')
    return broken


def check(root):
    quoted_includes.cache_clear()  # a file read once a check
    broken = []
    headings = {}  # page -> its anchors, read once
    for page in pages(root):
        shown = os.path.relpath(page, root)
        for number, line in prose_lines(page):
            targets = [m.group(1) for m in INLINE.finditer(line)]
            reference = REFERENCE.match(line)
            if reference:
                targets.append(reference.group(1))
            for target in targets:
                if not target or SCHEME.match(target):
                    continue
                path, _, anchor = target.partition('#')
                resolved = os.path.normpath(os.path.join(os.path.dirname(page), path)) if path else page
                if not os.path.exists(resolved):
                    broken.append(f'{shown}:{number}: {target}: no such file')
                elif anchor and resolved.endswith('.md') and os.path.isfile(resolved) \
                        and anchor.lower() not in anchors(resolved, headings):
                    broken.append(f'{shown}:{number}: {target}: no heading "#{anchor}" there')
    return broken + check_file_tables(root)


def main():
    root = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else '.')
    if not os.path.isfile(os.path.join(root, 'README.md')):
        print(f'check-doc-links: no README.md in {root}', file=sys.stderr)
        return 2
    broken = check(root)
    for line in broken:
        print(line)
    checked = len(pages(root))
    if broken:
        print(f'check-doc-links: {len(broken)} broken link(s) or file table row(s) in {checked} page(s)')
        return 1
    print(f'check-doc-links: every relative link of {checked} page(s) names a file, every file table its folder and its tests')
    return 0


if __name__ == '__main__':
    sys.exit(main())
