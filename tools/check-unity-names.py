#!/usr/bin/env python3
"""check-unity-names.py <build folder>

A unity build compiles several source files of a library or test program as
one file. Two of them that define the same file-local name then either fail
to compile or, worse, define two functions of that name with different
parameters: one overload set, where a call in one file may pick the other
file's function without a word. This check fails when two files of one
library or program define the same name so: a function, variable, constant,
type or enumerator in an anonymous namespace or static, a constant at
namespace scope, or a type defined at namespace scope. Aliases of one type
may repeat.

The files, by target, are those CMake lists in <build>/unity-sources.txt
("<target>\\t<file>" a line): the files its batches may join.
"""
import collections
import re
import sys

TOKEN = re.compile(r"""
    (?P<raw>R"(?P<delim>[^()\\\s]{0,16})\()
  | (?P<string>"(?:\\.|[^"\\\n])*")
  | (?P<char>'(?:\\.|[^'\\\n])+')
  | (?P<number>\.?\d(?:'?[\w.]|[eEpP][+-])*)
  | (?P<ident>[A-Za-z_]\w*)
  | (?P<punct>::|->|\.\.\.|[{}()\[\];,<>=:~*&])
  | (?P<other>\S)
""", re.VERBOSE)
IDENT = re.compile(r"[A-Za-z_]\w*")
KEYWORDS = {"const", "constexpr", "static", "inline", "struct", "class", "union", "enum", "volatile", "mutable", "extern", "thread_local", "operator"}


def tokens(text):
    """The file's tokens, without comments, preprocessor lines and literals' text."""
    text = re.sub(r"\\\n", " ", text)
    out, i, n = [], 0, len(text)
    line_start = True
    while i < n:
        c = text[i]
        if c == "\n":
            line_start = True
            i += 1
            continue
        if c.isspace():
            i += 1
            continue
        if line_start and c == "#" or text.startswith("//", i):
            j = text.find("\n", i)
            i = n if j < 0 else j
            continue
        line_start = False
        if text.startswith("/*", i):
            j = text.find("*/", i + 2)
            i = n if j < 0 else j + 2
            continue
        m = TOKEN.match(text, i)
        if m.group("raw") is not None:
            end = text.find(")" + m.group("delim") + '"', m.end())
            i = n if end < 0 else end + len(m.group("delim")) + 2
            out.append('""')
            continue
        out.append('""' if m.group("string") or m.group("char") else "0" if m.group("number") else m.group(0))
        i = m.end()
    return out


def skip_group(toks, i):
    """The index after the bracketed group that starts at toks[i]."""
    pairs = {"(": ")", "[": "]", "{": "}", "<": ">"}
    open_, close, depth = toks[i], pairs[toks[i]], 0
    while i < len(toks):
        if toks[i] == open_:
            depth += 1
        elif toks[i] == close:
            depth -= 1
            if depth == 0:
                return i + 1
        elif open_ == "<" and toks[i] in ("(", "["):
            i = skip_group(toks, i)
            continue
        i += 1
    return i


def is_macro(name):
    return re.fullmatch(r"[A-Z][A-Z0-9_]*", name) is not None


def declared(head, local, definition):
    """The file's own names a namespace-scope declaration defines, as
    (name, kind). head: its tokens up to the ';', '=' or '{' that ends its
    declarator; local: whether it stands in an anonymous namespace;
    definition: whether a body follows."""
    while head[:1] == ["template"]:
        head = head[1:]
        if head[:1] == ["<"]:
            head = head[skip_group(head, 0):]
    if not head or head[0] in ("namespace", "static_assert", "extern", "friend", "using"):
        return
    if head[0] == "typedef":
        if local:
            yield [t for t in head if IDENT.fullmatch(t)][-1], "type"
        return
    if head[0] in ("class", "struct", "union", "enum"):
        # A type defined in a source file is that file's own.
        i = 2 if head[0] == "enum" and head[1:2] in (["class"], ["struct"]) else 1
        while i < len(head) and head[i] in ("alignas", "(", "["):
            i = skip_group(head, i) if head[i] != "alignas" else i + 1
        if definition and i < len(head) and IDENT.fullmatch(head[i]):
            yield head[i], "type"
        return
    static = "static" in head[:3]
    # A function: the name before its parameters.
    prev, i = None, 0
    while i < len(head):
        t = head[i]
        if t == "<" and prev and IDENT.fullmatch(prev):
            i, prev = skip_group(head, i), ">"
            continue
        if t == "(":
            if prev and IDENT.fullmatch(prev) and prev not in ("decltype", "alignas", "noexcept", "operator"):
                member = i >= 2 and head[i - 2] in ("::", "operator")
                if not member and not is_macro(prev) and (local or static):
                    yield prev, "function"
                return
            i, prev = skip_group(head, i), ")"
            continue
        if t in ("[", ","):
            break
        prev = t
        i += 1
    # A variable: the declarator's last name.
    constant = ("const" in head or "constexpr" in head) and "inline" not in head
    if prev and IDENT.fullmatch(prev) and prev not in KEYWORDS and not is_macro(prev) and \
            (i < 2 or head[i - 2] != "::") and (local or static or constant):
        yield prev, "variable"


def file_local_names(path):
    """{name: kind} of the names the file defines for itself."""
    with open(path, encoding="utf-8", errors="replace") as f:
        toks = tokens(f.read())
    names = {}
    # Open scopes: "ns", "anon" (anonymous namespace), "linkage" (extern "C"),
    # "enum" (an unscoped enumeration's list) or "body" (anything else).
    stack = []
    head = []

    def note(found):
        for name, kind in found:
            names.setdefault(name, kind)

    def skip_to_semicolon(i):
        while i < len(toks) and toks[i] != ";":
            i = skip_group(toks, i) if toks[i] in ("(", "[", "{") else i + 1
        return i + 1

    i = 0
    while i < len(toks):
        t = toks[i]
        i += 1
        if stack and stack[-1] == "enum":
            if t == "}":
                stack.pop()
            elif IDENT.fullmatch(t) and toks[i - 2] in ("{", ","):
                names.setdefault(t, "enumerator")
            elif t in ("(", "[", "{"):
                i = skip_group(toks, i - 1)
            continue
        if stack and stack[-1] == "body":
            if t == "{":
                stack.append("body")
            elif t == "}":
                stack.pop()
            continue
        local = "anon" in stack
        if t == "namespace" and not head:
            j = i
            while toks[j] not in ("{", ";", "="):
                j += 1
            if toks[j] == "{":
                stack.append("ns" if j > i else "anon")
                i = j + 1
                continue
        if t == "extern" and not head and toks[i] == '""' and toks[i + 1] == "{":
            stack.append("linkage")
            i += 2
            continue
        if t in ("(", "["):
            # A bracketed group (parameters, arguments, attributes) whole.
            j = skip_group(toks, i - 1)
            head.extend(toks[i - 1:j])
            i = j
            continue
        if t == "}":
            if stack:
                stack.pop()
            head = []
        elif t == ";":
            if head:
                note(declared(head, local, False))
            head = []
        elif t == "=" and head[:1] == ["using"] and len(head) == 2:
            # An alias may be declared again as the same type.
            j = skip_to_semicolon(i)
            if local:
                names.setdefault(head[1], "alias of " + " ".join(toks[i:j - 1]))
            i, head = j, []
        elif t == "=" and head and head[-1] != "operator" and \
                head[0] not in ("using", "template", "class", "struct", "union", "enum"):
            note(declared(head, local, False))
            i, head = skip_to_semicolon(i), []
        elif t == "{":
            is_type = head[:1] in (["class"], ["struct"], ["union"], ["enum"]) and "(" not in head
            if is_type:
                note(declared(head, local, True))
                scoped = head[0] == "enum" and head[1:2] in (["class"], ["struct"])
                stack.append("enum" if head[0] == "enum" and not scoped else "body")
                head = []
            elif "(" in head and ":" in head[head.index("("):] and (IDENT.fullmatch(head[-1]) or head[-1] == ">"):
                # A member's braced initialiser in a constructor's list.
                j = skip_group(toks, i - 1)
                head.extend(toks[i - 1:j])
                i = j
            elif "(" in head:
                note(declared(head, local, True))  # a function's body
                stack.append("body")
                head = []
            elif head:
                # A variable initialised with braces.
                note(declared(head, local, False))
                i, head = skip_to_semicolon(i - 1), []
            else:
                stack.append("body")
        else:
            head.append(t)
    return names


def main():
    if len(sys.argv) != 2:
        print(__doc__.strip().splitlines()[0], file=sys.stderr)
        return 2
    by_target = collections.defaultdict(list)
    with open(sys.argv[1].rstrip("/") + "/unity-sources.txt", encoding="utf-8") as listing:
        for line in listing:
            if line.strip():
                target, path = line.rstrip("\n").split("\t")
                by_target[target].append(path)
    clashes = 0
    for target, paths in sorted(by_target.items()):
        seen = collections.defaultdict(list)
        for path in paths:
            for name, kind in file_local_names(path).items():
                seen[name].append((path, kind))
        for name, where in sorted(seen.items()):
            kinds = {k for _, k in where}
            if len(where) > 1 and not (len(kinds) == 1 and kinds.pop().startswith("alias of")):
                clashes += 1
                print(f"{target}: {name} is defined in " + ", ".join(f"{p} ({k})" for p, k in where))
    if clashes:
        print(f"unity names: {clashes} names defined in more than one file of a library or program;"
              " give each file's its own name, or share one definition in a header")
        return 1
    print(f"unity names: ok ({sum(len(p) for p in by_target.values())} files)")
    return 0


if __name__ == "__main__":
    sys.exit(main())
