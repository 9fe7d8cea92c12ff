#!/usr/bin/env python3
"""Turns the chunked HTML of a DocBook manual (Debian's postgresql-doc-15)
into a ZANT help collection.

    pg_collection.py [--keywords] SOURCE_HTML_FOLDER OUTPUT_FOLDER

The manual's own structure decides the tree: every page's "Up" link names
its parent and the chain of "Next" links from index.html gives the reading
order. A page with children becomes a folder of its own, holding the page as
its "000" page; a page without children becomes a numbered ".htm" page in its
parent's folder. The book's own page (index.html) is the main page; the parts,
the preface, the bibliography and the index become top folders, the chapters
second-level folders, and a section with pages below it (the ECPG and SPI
command references, dblink) a third-level folder.

Names are "<number> <title>", the title being the page's own title without
its label ("Chapter 25. ", "25.1. "), cut to the characters the collection
allows. The page keeps its HTML (and its own <title>); links between pages
are rewritten to the new relative paths, and the style sheet and images are
copied next to every page that refers to them.

With --keywords every page gets keyword lines at its top, made from the
manual's index (bookindex.html): the index terms that point at the page.

The output folder must be missing or empty. Prints the page count.
"""

import html
import os
import re
import shutil
import sys
import unicodedata
import urllib.parse

# Characters a page or folder name may hold, besides letters and digits.
NAME_PUNCTUATION = set(" .'&-_!@#%*$?~`[]")
NAME_CAP = 100  # characters of a title in a name; the file system allows 255 bytes

# A keyword line holds at most this many bytes between its marks, and a page
# at most this many keyword lines.
KEYWORD_LINE_CAP = 4000
KEYWORD_LINES = 16


def allowed(c):
    return ("a" <= c <= "z") or ("A" <= c <= "Z") or ("0" <= c <= "9") or c in NAME_PUNCTUATION


def plain_text(fragment):
    text = html.unescape(re.sub(r"<[^>]*>", "", fragment))
    return text.replace("\u00a0", " ").replace("\u200b", "")


def bare_title(raw):
    """The page's title without the manual's label: "Chapter 25. Routine
    Database Maintenance Tasks" -> "Routine Database Maintenance Tasks"."""
    t = " ".join(plain_text(raw).split())
    t = re.sub(r"^(Chapter|Appendix|Part)\s+[0-9A-Z]+\.\s+", "", t)
    t = re.sub(r"^[0-9A-Z]{1,2}(\.[0-9]+)*\.\s+", "", t)
    return t


def name_title(title):
    """The title cut to the characters a name may hold, with at least one
    letter: "Date/Time Types" -> "Date-Time Types", "Write-Ahead Logging
    (WAL)" -> "Write-Ahead Logging [WAL]", "C++ Applications" -> "Cpp
    Applications", "libpq — C Library" -> "libpq - C Library"."""
    t = title.replace("++", "pp").replace("+", " plus ")
    for a, b in (("/", "-"), ("\u2014", "-"), ("\u2013", "-"), ("(", "["), (")", "]"),
                 (",", ""), (":", " -"), (";", " -"), ('"', "'"), ("\u2019", "'")):
        t = t.replace(a, b)
    t = unicodedata.normalize("NFKD", t)
    t = "".join(c if allowed(c) else (" " if not unicodedata.combining(c) else "") for c in t)
    t = " ".join(t.split())
    if len(t) > NAME_CAP:
        t = t[:NAME_CAP].rsplit(" ", 1)[0]
    # A name's title starts at its first letter and ends before ".htm".
    t = t.rstrip(" .")
    if not re.search(r"[A-Za-z]", t):
        t = ("Page " + t).strip()
    return t


class Page:
    def __init__(self, file, text):
        self.file = file
        self.text = text
        m = re.search(r"<title>(.*?)</title>", text, re.S)
        self.title = bare_title(m.group(1)) if m else file
        m = re.search(r'<a accesskey="u" href="([^"#]*)', text)
        self.up = m.group(1) if m else None
        m = re.search(r'<link rel="next" href="([^"#]*)', text)
        self.next = m.group(1) if m else None
        self.children = []
        self.out = None  # path of the converted page below the output folder


def read_pages(source):
    pages = {}
    for f in sorted(os.listdir(source)):
        if f.endswith(".html"):
            with open(os.path.join(source, f), encoding="utf-8") as fh:
                pages[f] = Page(f, fh.read())
    if "index.html" not in pages:
        sys.exit("pg_collection: no index.html in " + source)
    return pages


def reading_order(pages):
    """The pages in the manual's reading order (the chain of Next links from
    index.html), then any page outside the chain (the legal notice)."""
    order, seen, f = [], set(), "index.html"
    while f in pages and f not in seen:
        seen.add(f)
        order.append(f)
        f = pages[f].next
    order += [f for f in sorted(pages) if f not in seen]
    return order


def numbers(count, first, step):
    """Prefixes for `count` siblings, all of one width so that they sort in
    order, never "000" (the folder's own page)."""
    last = first + step * (count - 1)
    width = max(3, len(str(last)))
    return [str(first + step * i).zfill(width) for i in range(count)]


def lay_out(pages, order):
    root = pages["index.html"]
    outside = []
    for f in order[1:]:
        parent = pages.get(pages[f].up) if pages[f].up else None
        if parent is not None:
            parent.children.append(pages[f])
        else:
            outside.append(f)

    if len(outside) > 9:
        sys.exit("pg_collection: more root pages than numbers below 100")
    root.out = "000 " + name_title(root.title) + ".htm"
    # Pages with no parent (the legal notice) are root pages, numbered below
    # the top folders; the book's parts and other divisions are top folders
    # from 100 on, each a folder even when it is a single page.
    for num, f in zip(numbers(len(outside), 10, 10), outside):
        pages[f].out = num + " " + name_title(pages[f].title) + ".htm"
    for num, child in zip(numbers(len(root.children), 100, 10), root.children):
        place(child, num, "", always_folder=True)


def place(page, num, folder, always_folder=False):
    name = num + " " + name_title(page.title)
    if page.children or always_folder:
        own = os.path.join(folder, name)
        page.out = os.path.join(own, "000 " + name_title(page.title) + ".htm")
        for n, child in zip(numbers(len(page.children), 10, 10), page.children):
            place(child, n, own)
    else:
        page.out = os.path.join(folder, name + ".htm")


def index_keywords(pages):
    """For each page, the groups of index terms that point at it: the
    primary term with its secondary terms, one group per primary term."""
    book = pages.get("bookindex.html")
    groups = {}
    if book is None:
        return groups
    body = book.text[book.text.find('class="index"'):]
    primary = None
    depth = 0
    for m in re.finditer(r"<dl>|</dl>|<dt[^>]*>(.*?)</dt>", body, re.S):
        tag = m.group(0)
        if tag == "<dl>":
            depth += 1
            continue
        if tag == "</dl>":
            depth -= 1
            continue
        inner = m.group(1)
        term = " ".join(plain_text(re.split(r",\s*<a ", inner, maxsplit=1)[0]).split())
        term = term.rstrip(", ")
        targets = re.findall(r'<a class="indexterm" href="([^"#]*)', inner)
        if depth <= 1:
            primary = term
            key_terms = [term]
        else:
            key_terms = [primary, term] if primary else [term]
        for t in targets:
            page_groups = groups.setdefault(t, {})
            words = page_groups.setdefault(key_terms[0], [])
            for k in key_terms[1:]:
                if k not in words:
                    words.append(k)
    return groups


def keyword_lines(groups):
    """One keyword line per group; with more groups than a page has lines
    for, the groups are packed into the lines, comma-separated. A ">" would
    end the line's mark in a browser, so none is kept; nor does a line open
    with "--"."""
    texts = []
    for primary, secondary in groups.items():
        text = ", ".join([primary] + secondary).replace(">", " ").replace("<", " ")
        if text.startswith("-"):  # "<!--" would open a comment running to "-->"
            text = " " + text
        texts.append(text.encode("utf-8")[:KEYWORD_LINE_CAP].decode("utf-8", "ignore"))
    if len(texts) > KEYWORD_LINES:
        packed = [""]
        for text in texts:
            joined = packed[-1] + ", " + text if packed[-1] else text
            if len(joined.encode("utf-8")) <= KEYWORD_LINE_CAP:
                packed[-1] = joined
            elif len(packed) < KEYWORD_LINES:
                packed.append(text)
        texts = packed
    return ["<!" + t + "/!>" for t in texts]


ATTRIBUTE = re.compile(r'\b(href|src|data)="([^"]*)"')


def convert(pages, source, output, with_keywords):
    assets = {f for f in os.listdir(source)
              if not f.endswith(".html") and os.path.isfile(os.path.join(source, f))}
    keywords = index_keywords(pages) if with_keywords else {}
    copied = set()
    for page in pages.values():
        folder = os.path.dirname(page.out)

        def relink(m):
            attr, value = m.group(1), m.group(2)
            target, hash_, fragment = value.partition("#")
            if target in pages:
                rel = os.path.relpath(pages[target].out, folder or ".")
                return '%s="%s%s%s"' % (attr, urllib.parse.quote(rel), hash_, fragment)
            if target in assets:
                copied.add((target, folder))
            return m.group(0)

        text = ATTRIBUTE.sub(relink, page.text)
        if page.file in keywords:
            lines = keyword_lines(keywords[page.file])
            text = "".join(line + "\r\n" for line in lines) + text
        path = os.path.join(output, page.out)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8", newline="") as fh:
            fh.write(text)
    for asset, folder in sorted(copied):
        shutil.copyfile(os.path.join(source, asset), os.path.join(output, folder, asset))


def main(argv):
    args = [a for a in argv[1:] if a != "--keywords"]
    if len(args) != 2:
        sys.exit(__doc__)
    source, output = args
    if os.path.exists(output) and (not os.path.isdir(output) or os.listdir(output)):
        sys.exit("pg_collection: %s exists and is not an empty folder" % output)
    pages = read_pages(source)
    order = reading_order(pages)
    lay_out(pages, order)
    lost = sorted(f for f, p in pages.items() if p.out is None)
    if lost:
        sys.exit("pg_collection: pages outside the book's tree: " + " ".join(lost))
    outs = [p.out for p in pages.values()]
    if len(set(o.lower() for o in outs)) != len(outs):
        sys.exit("pg_collection: two pages would share a name")
    os.makedirs(output, exist_ok=True)
    convert(pages, source, output, "--keywords" in argv[1:])
    folders = {os.path.dirname(o) for o in outs} - {""}
    print("%d pages in %d folders written to %s" % (len(outs), len(folders), output))


if __name__ == "__main__":
    main(sys.argv)
