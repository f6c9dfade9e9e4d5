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
each with the way it reaches the code where that is indirect ("(through `Name`, …)"),
or "—" when none tests it; the cell holds nothing else. Every file named there must
be a test file, and every test file of the tree (a "…Test.cpp" in a tests/ folder
or below it, outside tests/support/ folders and builds) must be named by some row,
but for a test of test code: one that includes test code only and names none
of the names the rows of code declare (an encoder the record tests share).

A test a row names plainly must name, in its own code (comments and literals
aside), one of the classes and other types, functions and constants the row's
files declare or define (a source file's anonymous namespaces and static names
aside; a free function a source defines for a header of another row counts as
that row's), and include one of the row's headers at any depth: a fixture that
includes the header, or names the class, is not enough. A member function counts
by its name where the test or the headers of test code it includes (its fixture:
files in a tests/ or testing/ folder) name its class or a class derived from it.
A test named "(through `A`, `B`)" reaches the row's code through other code: the
test or its fixture names A, the files of the rows that declare A (test code
aside) name B, and those of the last name one of the row's classes, functions
and constants. There too a member counts by its name only with its class: where
the files before it name the class or a class derived from it, include a header
that declares the member, or name an abstract class it derives from that
declares the member pure virtual (a call through a seam); a member of the same
name in another class does not count. A row marked "—" fails when a test names
one of its names and includes one of its headers (rows of test code, a testing/
folder, aside: tests use it). A row of sources only stands on the headers its
sources include that declare the classes whose members it defines, or its free
functions: those are its headers for both checks. A row whose files declare
nothing to name (a stop that registers itself, a program's main) is held to its
headers: a test it names must include one directly, through a header of test
code, or through a header of the code that includes it itself (one step); a row
of sources that registers itself by name ("Register…({"npc", …})") is held to
that name: a test it names must hold it as a literal.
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
# A tests cell's test and the names it reaches the row's code through: "`tests/HomeTest.cpp` (through `CSmUIHome`)".
TEST_ENTRY = re.compile(r'`([^`]+)`(?:\s*\(through\s+(`[^`]+`(?:\s*,\s*`[^`]+`)*)\))?')
UNTESTED = '—'
# What a C or C++ file's text says, comments and literals blanked: a number first (its digit separators
# are no character literals), then a comment, a raw string, a string or a character literal.
CODE_NOISE = re.compile(r'''(?<![\w.])\d(?:'?[\w.])*|//[^\n]*|/\*.*?\*/|R"([^(\s]*)\(.*?\)\1"|"(?:\\.|[^"\\\n])*"|'(?:\\.|[^'\\\n])*\'''', re.S)
IDENTIFIER = re.compile(r'[A-Za-z_]\w*')
# Names that read as a function's name before "(" but are none.
NO_FUNCTION = frozenset('''alignas alignof and asm auto bool case catch char char8_t char16_t char32_t const consteval
constexpr constinit decltype default delete do double else explicit extern float for friend if inline int long mutable
new noexcept not operator or register return short signed sizeof static static_assert switch template throw typename
unsigned using virtual void volatile wchar_t while __attribute__ __declspec'''.split())
PREFIXES = re.compile(r'^\s*(?:(?:public|private|protected)\s*:(?!:)\s*|\[\[.*?\]\]\s*)*', re.S)
NAMESPACE_HEAD = re.compile(r'^\s*(?:inline\s+)?namespace\b\s*([\w:]*)\s*$')
QUALIFIED = re.compile(r'~?[A-Za-z_]\w*(?:\s*::\s*~?[A-Za-z_]\w*)*')
CLASS_HEAD = re.compile(r'^\s*(?:class|struct|union)\b\s*(?:\[\[.*?\]\]\s*)?(?:[A-Z][A-Z0-9_]*\s+)?(\w+)\s*(?:final\b)?\s*(?::([^{]*))?$', re.S)
ENUM_HEAD = re.compile(r'^\s*enum\b(?:\s+(?:class|struct)\b)?\s*(\w*)\s*(?::[^{]*)?$', re.S)
FORWARD = re.compile(r'^\s*(?:friend\s+)?(?:class|struct|union|enum)\b[^(=]*$', re.S)
NOT_DECLARING = re.compile(r'^\s*(?:using\s+namespace\b|using\s+[\w:]+\s*$|static_assert\b|friend\s+(?:class|struct)\b)')
ALIAS = re.compile(r'^\s*using\s+(\w+)\s*=')
TYPEDEF = re.compile(r'^\s*typedef\b.*?(?:\(\s*\*\s*(\w+)\s*\)|(\w+)\s*(?:\[[^\]]*\]\s*)*$)', re.S)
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
    """(page, line, folder, tests column named, rows) of each file table of docs/*.md; a row is (line,
    [name], tests cell)."""
    tables = []
    for page in pages(root)[1:]:
        lines = list(outside_code(page))
        for at, (number, line) in enumerate(lines):
            header = FILE_TABLE.match(line)
            if not header or at + 1 == len(lines) or not TABLE_RULE.match(lines[at + 1][1]):
                continue
            rows = []
            with_tests = len(cells(line)) > 2 and cells(line)[-1] == 'tests'
            for row_number, row in lines[at + 2:]:
                if not row.lstrip().startswith('|'):
                    break
                names = []
                previous = None
                for name in re.findall(r'`([^`]+)`', cells(row)[0]):
                    if name.startswith('.') and previous:
                        name = os.path.splitext(previous)[0] + name
                    names.append(name)
                    previous = name
                rows.append((row_number, names, cells(row)[-1] if with_tests else UNTESTED))
            tables.append((page, number, header.group(1), with_tests, rows))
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
    """A file of test code: in a tests/ or testing/ folder or below it."""
    return bool({'tests', 'testing'} & set(path.split('/')[:-1]))


def fixture_reach(root, test, cache):
    """The files a test includes, directly or through headers of test code (in a tests/ or testing/ folder)."""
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


def code_text(text):
    """The text with comments, strings and character literals blanked, numbers kept."""
    return CODE_NOISE.sub(lambda m: m.group(0) if m.group(0)[0].isdigit() else ' ', text)


def closing(text, at, opening, close):
    """The index after the bracket that closes the one at text[at]."""
    depth = 0
    for index in range(at, len(text)):
        if text[index] == opening:
            depth += 1
        elif text[index] == close:
            depth -= 1
            if depth == 0:
                return index + 1
    return len(text)


def without_template_heads(statement):
    statement = PREFIXES.sub('', statement)
    while re.match(r'^\s*template\s*<', statement):
        statement = PREFIXES.sub('', statement[closing(statement, statement.index('<'), '<', '>'):])
    return statement


def function_name(statement):
    """(name, class) of the function a declaration declares ("Class::Name(" gives the class, a free
    function None), or None: the first "name(" outside template arguments and before any "=", macros'
    and specifiers' parentheses passed."""
    at = 0
    while at < len(statement):
        char = statement[at]
        if char == '=' or char == '(':
            return None  # an initialised variable, a function pointer
        if char == '<':
            at = closing(statement, at, '<', '>')
            continue
        name = QUALIFIED.match(statement, at)
        if not name:
            at += 1
            continue
        after = re.compile(r'\s*').match(statement, name.end()).end()
        if after == len(statement) or statement[after] != '(':
            at = name.end()
            continue
        parts = [part.lstrip('~') for part in re.split(r'\s*::\s*', name.group(0))]
        if parts[-1] in ('decltype', 'alignas', 'noexcept', '__attribute__', '__declspec') \
                or (len(parts) == 1 and re.fullmatch(r'[A-Z][A-Z0-9_]*', parts[-1])):
            at = closing(statement, after, '(', ')')  # a specifier's or a macro's parentheses
            continue
        if parts[-1] in NO_FUNCTION or 'operator' in parts:
            return None
        owner = parts[-2] if len(parts) > 1 and parts[-2][:1].isupper() else None  # a class, not a namespace
        return parts[-1], owner
    return None


def variable_name(statement):
    """The name a namespace-scope declaration without a function declares a variable by, or None."""
    head = re.split(r'=|\[', statement, maxsplit=1)[0]
    words = IDENTIFIER.findall(head)
    if '(' in head or len(words) < 2 or words[-1] in NO_FUNCTION:
        return None
    return words[-1]


def declared_names(root, relative):
    return declarations(root, relative)[0]


def base_names(clause):
    """The classes a class head's base clause names ("public gx::GxNode, Probe<int>": GxNode, Probe)."""
    while re.search(r'<[^<>]*>', clause):
        clause = re.sub(r'<[^<>]*>', '', clause)
    return tuple(IDENTIFIER.findall(part)[-1] for part in clause.split(',') if IDENTIFIER.findall(part))


@functools.lru_cache(maxsize=None)
def declarations(root, relative):
    """(names, bases, pure): (name, class) of the classes (and the other types), functions and constants a C
    or C++ file declares or defines at namespace or class scope, which other files can name: its types, its
    functions (free ones with the class None, members with their class, a definition "Class::Name("
    giving Class), its namespace-scope variables and the enumerators of its unscoped enumerations (of a
    class: with that class); a source file's anonymous namespaces and static functions and variables,
    forward declarations and a class's data members aside; (class, its base classes) of each class it
    defines; and (name, class) of its classes' pure virtual functions."""
    with open(os.path.join(root, relative), encoding='utf-8', errors='replace') as f:
        text = code_text(f.read())
    bases = {}  # a class defined here -> the classes it derives from
    pure = set()  # (name, class) of the pure virtual functions of its classes
    text = re.sub(r'(?m)^\s*#(?:.*\\\n)*.*$', '', text)  # preprocessor lines, continued ones whole
    source = not relative.endswith('.h')
    names = set()
    scopes = []  # (kind, class): 'namespace', 'hidden' (a source's anonymous namespace), 'class', 'enum' (unscoped), 'body'
    start = 0
    for mark in re.finditer(r'[{};]', text):
        statement, start = text[start:mark.start()], mark.end()
        scope, owner = scopes[-1] if scopes else ('namespace', None)
        hidden = any(kind == 'hidden' for kind, _ in scopes)
        if scope in ('body', 'enum'):
            if scope == 'enum' and mark.group(0) != '{' and not hidden:
                names.update((IDENTIFIER.match(part.strip()).group(0), owner) for part in statement.split(',')
                             if IDENTIFIER.match(part.strip()))
            if mark.group(0) == '{':
                scopes.append(('body', None))
            elif mark.group(0) == '}':
                scopes.pop()
            continue
        if mark.group(0) == '}':
            if scopes:
                scopes.pop()
            continue
        statement = without_template_heads(statement)
        hidden = hidden or (source and scope != 'class' and re.match(r'^\s*(?:inline\s+)?static\b', statement))
        found = None
        if mark.group(0) == '{':
            namespace, kind, enum = NAMESPACE_HEAD.match(statement), CLASS_HEAD.match(statement), ENUM_HEAD.match(statement)
            if namespace:
                scopes.append(('hidden' if source and not namespace.group(1) else 'namespace', None))
            elif re.match(r'^\s*extern\s*$', statement):
                scopes.append(('namespace', None))  # extern "C" {
            elif kind:
                found = kind.group(1), None
                bases[kind.group(1)] = base_names(kind.group(2) or '')
                scopes.append(('class', kind.group(1)))
            elif enum:
                found = (enum.group(1), None) if enum.group(1) else None
                scoped = re.match(r'^\s*enum\s+(?:class|struct)\b', statement)
                scopes.append(('body' if scoped else 'enum', owner))  # a scoped enum's enumerators go by its name
            else:
                found = function_name(statement)
                if not found and scope != 'class' and '=' in statement and variable_name(statement):
                    found = variable_name(statement), None
                scopes.append(('body', None))
        elif ALIAS.match(statement):
            found = ALIAS.match(statement).group(1), None
        elif re.match(r'^\s*typedef\b', statement):
            typedef = TYPEDEF.match(statement)
            found = typedef and (typedef.group(1) or typedef.group(2), None)
        elif not FORWARD.match(statement) and not NOT_DECLARING.match(statement):
            found = function_name(statement)
            if found and scope == 'class' and re.search(r'=\s*0\s*$', statement):
                pure.add((found[0], owner))
            if not found and scope != 'class' and variable_name(statement):
                found = variable_name(statement), None
        if found and not hidden and found[0] != 'main':  # a program's entry, which no file names
            name, of = found
            names.add((name, of or (owner if scope == 'class' and name != owner else None)))
    return frozenset(names), tuple(bases.items()), frozenset(pure)


@functools.lru_cache(maxsize=None)
def named_in(root, relative):
    """The identifiers a C or C++ file's code names, its comments and literals aside."""
    with open(os.path.join(root, relative), encoding='utf-8', errors='replace') as f:
        return frozenset(IDENTIFIER.findall(code_text(f.read())))


def row_names(root, files):
    """(name, class) of what a row's files declare for others to name."""
    return set().union(*(declared_names(root, path) for path in files if os.path.isfile(os.path.join(root, path))))


def own_names(root, files, headed):
    """What a row's files declare, less the free functions, types and constants its sources define for a
    header of another row (headed: all that headers declare): those are that row's to test."""
    of_headers = row_names(root, [path for path in files if path.endswith('.h')])
    return {(name, owner) for name, owner in row_names(root, files)
            if owner or name not in headed or (name, owner) in of_headers}


@functools.lru_cache(maxsize=None)
def included(root, test):
    """Every file a test includes, at any depth."""
    found, pending = set(), [test]
    while pending:
        for header in quoted_includes(root, pending.pop()):
            if header not in found:
                found.add(header)
                pending.append(header)
    return frozenset(found)


@functools.lru_cache(maxsize=None)
def fixture_names(root, test):
    """The identifiers of a test and of the headers of test code it includes (its fixture)."""
    return named_in(root, test).union(*(named_in(root, header) for header in fixture_reach(root, test, {})
                                        if test_code(header)))


def with_bases(classes, bases):
    """The classes and every class they derive from."""
    found, pending = set(classes), list(classes)
    while pending:
        for base in bases.get(pending.pop(), ()):
            if base not in found:
                found.add(base)
                pending.append(base)
    return found


def reaches_member(name, owner, said, classes, bases, seams):
    """Whether files saying said reach a member: its class or a class derived from it named (classes: the
    classes said names and their bases), or an abstract class of its bases that declares it pure (seams)
    named, the way a lower library calls the one above it."""
    return owner in classes or any((name, base) in seams and base in said for base in with_bases({owner}, bases))


def named_with_class(said, declared, bases, seams, headers=frozenset(), including=()):
    """The names of declared that files saying said name: a type, free function or constant by its name, a
    member by its name where it reaches the member (reaches_member) or where one of the files (including)
    includes one of the headers that declare it (headers)."""
    classes = with_bases({name for name in said if name in bases}, bases)
    by_file = bool(headers & set(including))
    return sorted(name for name, owner in declared
                  if name in said and (owner is None or by_file or reaches_member(name, owner, said, classes, bases, seams)))


def names_the_row(root, test, declared, bases):
    """The names of the row a test names: a type, free function or constant by its name, a member by its
    name where the test or a header of test code it includes (its fixture) names the member's class or a
    class derived from it."""
    said = named_in(root, test)
    classes = with_bases({name for name in fixture_names(root, test) if name in bases}, bases)
    return sorted(name for name, owner in declared if name in said and (owner is None or owner in classes))


def broken_way(root, test, through, files, declared, declaring, bases, seams):
    """What breaks the way a test reaches a row's code through names: the test or its fixture names the
    first; the files of the rows that declare each name (test code and the row's own files aside) name the
    next, and those of the last one of the row's classes, functions and constants. A member counts by its
    name only where the files before it name its class (or a class derived from it) or include a header
    that declares it."""
    said, before = fixture_names(root, test), fixture_reach(root, test, {}) | {test}
    if through[0] not in said:
        return [f'names {through[0]} neither itself nor in its fixture']
    for at, name in enumerate(through):
        classes = with_bases({word for word in said if word in bases}, bases)
        owners = declaring.get(name, {})
        others = {path for owner, paths in owners.items()
                  if owner is None or paths & before or reaches_member(name, owner, said, classes, bases, seams)
                  for path in paths - set(files) if not test_code(path)}
        if not others:
            if owners and None not in owners:
                return [f'through {name}: a member of {", ".join(sorted(owners))}, whose class the files before '
                        f'it neither name nor include']
            return [f'through {name}: no other row\'s file declares it']
        said = set().union(*(named_in(root, other) for other in others))
        before = set().union(*(quoted_includes(root, other) for other in others))
        if at + 1 < len(through) and through[at + 1] not in said:
            return [f'through {name}: its files do not name {through[at + 1]}']
        headers = {path for path in files if path.endswith('.h')}
        if at + 1 == len(through) and not named_with_class(said, declared, bases, seams, headers, before):
            return [f'through {name}: its files name none of the row\'s classes, functions and constants']
    return []


def declaring_headers(root, files, declared):
    """The headers a row of sources only stands on: those its sources include directly that declare a
    class whose members the row defines, or a free function it defines."""
    classes = {owner for _, owner in declared if owner}
    free = {(name, None) for name, owner in declared if owner is None}
    found = set()
    for source in files:
        if not os.path.isfile(os.path.join(root, source)):
            continue
        for header in quoted_includes(root, source):
            if header.endswith('.h') and ({(name, None) for name in classes} | free) & declared_names(root, header):
                found.add(header)
    return found


@functools.lru_cache(maxsize=None)
def literals_in(root, relative):
    """The string literals of a C or C++ file's code, comments aside."""
    with open(os.path.join(root, relative), encoding='utf-8', errors='replace') as f:
        text = re.sub(r'//[^\n]*|/\*.*?\*/', ' ', f.read(), flags=re.S)
    return frozenset(re.findall(r'"((?:\\.|[^"\\\n])*)"', text))


def registered(root, files):
    """The names a row of sources registers itself by: the first string of each brace list handed to a
    Register… call ("RegisterRoadStop({"npc", …})")."""
    found = set()
    for source in files:
        if os.path.isfile(os.path.join(root, source)):
            with open(os.path.join(root, source), encoding='utf-8', errors='replace') as f:
                found.update(re.findall(r'\bRegister\w*\s*\(\s*\{\s*"((?:\\.|[^"\\\n])*)"', f.read()))
    return found


def check_file_tables(root):
    broken = []
    tabled = {}  # folder -> the page and line of its table
    named_tests = set()
    every_test = test_files(root)
    includes = {}  # test or fixture header -> the files it reaches
    tables = file_tables(root)
    declaring = {}  # a name -> its class (None: a free name) -> the files of the rows that declare it
    bases = {}  # a class -> the classes it derives from
    seams = set()  # (name, class) of the pure virtual functions
    headed = set()  # the free functions, types and constants that headers declare
    code_names = set()  # what the rows of code (test code aside) declare
    for _, _, folder, _, rows in tables:
        for _, names, _ in rows:
            files = [folder + name for name in names]
            for path in files:
                if os.path.isfile(os.path.join(root, path)):
                    bases.update(declarations(root, path)[1])
                    seams |= declarations(root, path)[2]
            for name, owner in row_names(root, files):
                declaring.setdefault(name, {}).setdefault(owner, set()).update(files)
            headed |= {name for name, owner in row_names(root, [path for path in files if path.endswith('.h')])
                       if owner is None}
            if not any(test_code(path) for path in files):
                code_names |= {name for name, _ in row_names(root, files)}
    for page, number, folder, with_tests, rows in tables:
        shown = os.path.relpath(page, root)
        where = f'{shown}:{number}'
        if folder in tabled:
            broken.append(f'{where}: {folder}: a second file table of the folder (the first: {tabled[folder]})')
            continue
        tabled[folder] = where
        if not with_tests:
            broken.append(f'{where}: {folder}: the file table has no last column "tests"')
        listed = set()
        for row_number, names, cell in rows:
            at = f'{shown}:{row_number}'
            listed.update(names)
            for name in names:
                if not os.path.isfile(os.path.join(root, folder, name)):
                    broken.append(f'{at}: {folder}{name}: no such file (file table of {folder})')
            files = [folder + name for name in names]
            declared = own_names(root, files, headed)
            headers = {path for path in files if path.endswith('.h')} or declaring_headers(root, files, declared)
            if cell == UNTESTED:
                for test in sorted(every_test) if headers and 'testing' not in folder.split('/') else ():
                    naming = headers & included(root, test) and names_the_row(root, test, declared, bases)
                    if naming:
                        broken.append(f'{at}: "{UNTESTED}", but {test} names {naming[0]} of the row: name the test '
                                      f'(file table of {folder})')
                continue
            entries = TEST_ENTRY.findall(cell)
            if not entries or re.sub(r'[\s,]', '', TEST_ENTRY.sub('', cell)):
                broken.append(f'{at}: the tests cell holds other than test files, each with its "(through `Name`)", '
                              f'or "{UNTESTED}" (file table of {folder})')
            for name, through in entries:
                through = re.findall(r'`([^`]+)`', through)
                path = os.path.normpath(os.path.join(folder, name)).replace(os.sep, '/')
                named_tests.add(path)
                if not os.path.isfile(os.path.join(root, path)):
                    broken.append(f'{at}: {path}: no such test file (file table of {folder})')
                elif path not in every_test:
                    broken.append(f'{at}: {path}: not a test file (file table of {folder})')
                elif through:
                    broken += [f'{at}: {path}: {fault} (file table of {folder})'
                               for fault in broken_way(root, path, through, files, declared, declaring, bases, seams)]
                elif declared and headers and not headers & included(root, path):
                    broken.append(f'{at}: {path}: includes none of the row\'s headers '
                                  f'({", ".join(sorted(headers))}) (file table of {folder})')
                elif declared and not names_the_row(root, path, declared, bases):
                    broken.append(f'{at}: {path}: names none of the row\'s classes, functions and constants '
                                  f'(file table of {folder})')
                elif not declared and headers and not headers & reached(root, path, includes):
                    broken.append(f'{at}: {path}: reaches none of the row\'s headers '
                                  f'({", ".join(sorted(headers))}) (file table of {folder})')
                elif not declared and not headers and registered(root, files) \
                        and not registered(root, files) & literals_in(root, path):
                    broken.append(f'{at}: {path}: holds none of the names the row registers '
                                  f'({", ".join(sorted(registered(root, files)))}) (file table of {folder})')
        directory = os.path.join(root, folder)
        present = sorted(os.listdir(directory)) if os.path.isdir(directory) else []
        for name in present:
            if name.endswith(SOURCES) and name not in listed and os.path.isfile(os.path.join(directory, name)):
                broken.append(f'{where}: {folder}{name}: missing from the file table of {folder}: add its row')
    for folder in sorted(source_folders(root) - set(tabled)):
        broken.append(f'{folder}: no page of docs/ has a file table of this folder')
    for test in sorted(every_test - named_tests):
        headers = quoted_includes(root, test)
        if headers and all(test_code(header) for header in headers) and not named_in(root, test) & code_names:
            continue  # a test of test code (an encoder the record tests share …), which no row holds
        broken.append(f'{test}: no row of a file table names this test file: add it to the row of the code it tests')
    return broken


def check(root):
    for cached in (quoted_includes, declarations, named_in, fixture_names, included, literals_in):
        cached.cache_clear()  # a file read once a check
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
