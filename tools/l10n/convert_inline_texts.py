#!/usr/bin/env python3
"""Moves the interface's inline texts into Qt's translation catalogues.

Every call of
    tr4("pl", "en", "fr", "it")            (the interface language)
    tr4(lang, "pl", "en", "it", "fr")      (a language of the caller's own: a UiLang)
every row {"key", "pl", "en", "it", "fr"} of an InlineText table, and every
record kind's label "pl|en|fr|it" in tables.schema, become
    QCoreApplication::translate("Context", "pl")
    catalogueOf(lang).translate("Context", "pl")
    {"key", "Context", QT_TRANSLATE_NOOP("Context", "pl")}
    label="pl"                             (context RecordKinds)
with the Polish text as the source and the other three written to
src/app/l10n/translations/sarvel_{en,fr,it}.ts. The context is the file's
name in CamelCase (a screen or feature is a file and its header). A count
shown beside a word of the table below becomes a %n text with plural forms
(Polish ones in sarvel_pl.ts).

Re-runnable: converted code has no tr4 left, the catalogues' entries are kept
and new ones added, and the output depends only on the tree. What it cannot
convert (arguments that are not literals) is listed on stderr and left as it is.

    python3 tools/l10n/convert_inline_texts.py [--root .] [--dry-run]
"""

import argparse
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import tsfile  # noqa: E402

LANGS = ("en", "fr", "it")
SKIP_FILES = {"src/app/core/utils/ui_language.h", "src/app/l10n/generated/app_localizations.h",
              "src/app/l10n/generated/app_localizations.cpp"}

# Words that follow a count, with their plural forms: Polish 1 / 2-4 / 5+,
# English, French and Italian singular / plural.
PLURAL_WORDS = {
    "rekordów": (("rekord", "rekordy", "rekordów"), {"records": ("record", "records"),
                 "enregistrements": ("enregistrement", "enregistrements"), "record": ("record", "record")}),
    "transakcji": (("transakcja", "transakcje", "transakcji"), {"transactions": ("transaction", "transactions"),
                   "transazioni": ("transazione", "transazioni")}),
    "osób": (("osoba", "osoby", "osób"), {"people": ("person", "people"), "persons": ("person", "persons"),
             "personnes": ("personne", "personnes"), "persone": ("persona", "persone")}),
    "wpisów": (("wpis", "wpisy", "wpisów"), {"entries": ("entry", "entries"), "entrées": ("entrée", "entrées"),
               "voci": ("voce", "voci")}),
}
PLURAL_WORDS.update({
    "lat": (("rok", "lata", "lat"), {"years": ("year", "years"), "ans": ("an", "ans"), "anni": ("anno", "anni")}),
    "aktów": (("akt", "akty", "aktów"), {"acts": ("act", "acts"), "entries": ("entry", "entries"),
              "actes": ("acte", "actes"), "atti": ("atto", "atti")}),
    "wpłat": (("wpłata", "wpłaty", "wpłat"), {"payments": ("payment", "payments"),
              "versements": ("versement", "versements"), "versamenti": ("versamento", "versamenti")}),
    "mieszkańców": (("mieszkaniec", "mieszkańców", "mieszkańców"), {"residents": ("resident", "residents"),
                    "habitants": ("habitant", "habitants"), "residenti": ("residente", "residenti")}),
})
PLURAL_COUNTS = {"pl": 3, "en": 2, "fr": 2, "it": 2}


# --- C++ scanning -------------------------------------------------------------

def skip_literal(s, i):
    """Index after the string or char literal starting at s[i] (a quote)."""
    q = s[i]
    i += 1
    while i < len(s) and s[i] != q:
        i += 2 if s[i] == "\\" else 1
    return i + 1


def skip_raw(s, i):
    m = re.match(r'R"([^(]*)\(', s[i:])
    end = s.index(")" + m.group(1) + '"', i + m.end())
    return end + len(m.group(1)) + 2


def scan(s, i):
    """The next index past s[i] treating literals and comments as one token."""
    c = s[i]
    if c == "R" and s.startswith('R"', i) and (i == 0 or not (s[i - 1].isalnum() or s[i - 1] == "_")):
        return skip_raw(s, i)
    if c in "\"'":
        if c == "'" and i > 0 and s[i - 1].isalnum() and i + 1 < len(s) and s[i + 1].isalnum():
            return i + 1  # digit separator
        return skip_literal(s, i)
    if s.startswith("//", i):
        j = s.find("\n", i)
        return len(s) if j < 0 else j
    if s.startswith("/*", i):
        return s.index("*/", i) + 2
    return i + 1


def call_args(s, open_paren):
    """Spans of the top-level arguments of the call whose '(' is at open_paren, and the ')' index."""
    depth = 0
    i = open_paren + 1
    start = i
    spans = []
    while i < len(s):
        c = s[i]
        if c in "([{":
            depth += 1
        elif c in ")]}":
            if depth == 0:
                spans.append((start, i))
                return spans, i
            depth -= 1
        elif c == "," and depth == 0:
            spans.append((start, i))
            start = i + 1
        i = scan(s, i)
    raise ValueError("unclosed call")


LITERAL = re.compile(r'(?:u8|L|u|U)?"((?:[^"\\\n]|\\.)*)"', re.S)
GAP = re.compile(r"(?:\s+|//[^\n]*|/\*.*?\*/)*", re.S)


WRAPPED = re.compile(r"^\s*(?:QStringLiteral|QString::fromUtf8|QLatin1String|QString)\s*\((.*)\)\s*$", re.S)


def literal_value(text):
    """The decoded text of adjacent string literals (or of one QStringLiteral of them),
    or None when text is anything else."""
    w = WRAPPED.match(text)
    if w:
        text = w.group(1)
    i = GAP.match(text, 0).end()
    parts = []
    while i < len(text):
        m = LITERAL.match(text, i)
        if not m:
            return None
        parts.append(decode(m.group(1)))
        i = GAP.match(text, m.end()).end()
    return "".join(parts) if parts else None


def unwrapped(arg):
    """The literals of an argument without a QStringLiteral(...) around them."""
    w = WRAPPED.match(arg)
    return (w.group(1) if w else arg).strip()


def decode(body):
    out = bytearray()
    i = 0
    simple = {"n": 10, "t": 9, "r": 13, "0": 0, "\\": 92, '"': 34, "'": 39, "?": 63, "a": 7, "b": 8, "f": 12, "v": 11}
    while i < len(body):
        c = body[i]
        if c != "\\":
            out += c.encode("utf-8")
            i += 1
            continue
        n = body[i + 1]
        if n == "x":
            m = re.match(r"[0-9a-fA-F]+", body[i + 2:])
            out.append(int(m.group(0), 16) & 0xFF)
            i += 2 + m.end()
        elif n in "uU":
            width = 4 if n == "u" else 8
            out += chr(int(body[i + 2:i + 2 + width], 16)).encode("utf-8")
            i += 2 + width
        elif n in "01234567":
            m = re.match(r"[0-7]{1,3}", body[i + 1:])
            out.append(int(m.group(0), 8))
            i += 1 + m.end()
        else:
            out.append(simple[n])
            i += 2
    return out.decode("utf-8")


def cxx_literal(text):
    """text as one C++ literal (for texts the script itself builds)."""
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"').replace("\n", "\\n") + '"'


def context_of(path):
    base = os.path.basename(path).rsplit(".", 1)[0]
    return "".join(p[:1].upper() + p[1:] for p in base.split("_") if p)


# --- plurals ---------------------------------------------------------------------

def plural_forms(pl, others):
    """(pl text with %n, {lang: forms}) when pl shows '%n <word>' of the table, else None."""
    m = re.search(r"%n ([^\s.,;:!?)]+)", pl)
    # Only where the word ends the text: a sentence around it may agree with the count.
    if not m or m.group(1) not in PLURAL_WORDS or not re.fullmatch(r"[\s)\].,:;!?]*", pl[m.end(1):]):
        return None
    pl_forms, other_words = PLURAL_WORDS[m.group(1)]
    forms = {"pl": [pl[:m.start(1)] + w + pl[m.end(1):] for w in pl_forms]}
    for lang, text in others.items():
        if "%n" not in text:
            return None
        found = None
        for word, (one, many) in other_words.items():
            w = re.search(r"\b" + re.escape(word) + r"\b", text)
            if w:
                found = [text[:w.start()] + one + text[w.end():], text[:w.start()] + many + text[w.end():]]
                break
        forms[lang] = found or [text] * PLURAL_COUNTS[lang]
    return forms


# --- conversion ----------------------------------------------------------------------

class Catalogues:
    def __init__(self, folder):
        self.folder = folder
        self.entries = {}  # (context, source, comment) -> {"numerus": bool, lang: text or forms}
        for lang in LANGS + ("pl",):
            path = self.path(lang)
            if not os.path.exists(path):
                continue
            for m in tsfile.read(path)[2]:
                if m.state in ("vanished", "obsolete"):
                    continue
                e = self.entries.setdefault(m.key, {"numerus": m.numerus})
                e[lang] = m.forms if m.numerus else m.translation

    def path(self, lang):
        return os.path.join(self.folder, f"sarvel_{lang}.ts")

    def add(self, context, source, texts, numerus=False, probe=False):
        """The disambiguation under which (context, source) holds texts: '' unless the same
        source already holds other translations in that context."""
        comment = ""
        while True:
            e = self.entries.get((context, source, comment))
            if e is None:
                if probe:
                    return comment
                e = {"numerus": numerus}
                e.update(texts)
                self.entries[(context, source, comment)] = e
                return comment
            if all(e.get(k) == v for k, v in texts.items()):
                return comment
            base = texts["en"] if isinstance(texts["en"], str) else texts["en"][-1]
            comment = base if not comment else comment + " "

    def write(self):
        os.makedirs(self.folder, exist_ok=True)
        for lang in LANGS + ("pl",):
            messages = []
            for (ctx, src, comment), e in self.entries.items():
                if lang == "pl" and not e["numerus"]:
                    continue
                m = tsfile.Message(ctx, src, comment, e["numerus"])
                value = e.get(lang, src if lang == "pl" else "")
                if e["numerus"]:
                    m.forms = list(value) if not isinstance(value, str) else [value] * PLURAL_COUNTS[lang]
                else:
                    m.translation = value
                if not value:
                    m.state = "unfinished"
                messages.append(m)
            tsfile.write(self.path(lang), lang, messages)


TR4 = re.compile(r"(?<![\w:.>])(?:sarvel::)?(?:tr4|pickText)\s*\(")
NUMBER_PLUS = re.compile(r"QString::number\(([^()]*(?:\([^()]*\))?[^()]*)\)\s*\+\s*$")


WRAPPER = re.compile(r"^(?:static |inline )?QString (\w+)\(([^()]*)\)\s*\{\s*return tr4\(([^()]*)\);\s*\}\n", re.M)


def wrappers(text):
    """A file's one-line forwarders to tr4 (QString L(const char *pl, ...) { return tr4(pl, ...); }):
    name -> (definition span, lang parameter position or None, positions of pl, en, fr, it)."""
    found = {}
    for m in WRAPPER.finditer(text):
        params = [p.strip().split()[-1].lstrip("*&") for p in m.group(2).split(",") if p.strip()]
        args = [a.strip() for a in m.group(3).split(",")]
        if sorted(args) != sorted(params):
            continue
        if len(args) == 4:
            lang, order = None, [params.index(a) for a in args]  # pl, en, fr, it
        elif len(args) == 5:
            lang = params.index(args[0])
            pl, en, it, fr = (params.index(a) for a in args[1:])
            order = [pl, en, fr, it]
        else:
            continue
        found[m.group(1)] = ((m.start(), m.end()), lang, order)
    return found


def convert_wrapper_calls(rel, text, context, cats, problems, needs):
    """Calls of a file's forwarders become catalogue lookups; a forwarder nobody calls any more goes."""
    for name, (_, lang_at, order) in wrappers(text).items():
        call = re.compile(r"(?<![\w.>:])" + re.escape(name) + r"\s*\(")
        out, pos, i = [], 0, 0
        while True:
            m = call.search(text, i)
            if not m:
                break
            line_start = text.rfind("\n", 0, m.start()) + 1
            if re.match(r"(?:static |inline )?QString\s+$", text[line_start:m.start()]) or \
                    in_comment_or_literal(text, m.start()):
                i = m.end()
                continue
            spans, close = call_args(text, m.end() - 1)
            args = [text[a:b] for a, b in spans]
            values = [literal_value(a) for a in args]
            texts = [values[k] if k < len(values) else None for k in order]
            if len(args) != len(order) + (lang_at is not None) or any(t is None for t in texts) or not all(texts):
                problems.append(f"{rel}:{line_of(text, m.start())}: {name} with arguments that are not literals")
                i = close + 1
                continue
            pl, en, fr, it = texts
            comment = cats.add(context, pl, {"en": en, "fr": fr, "it": it})
            tail = f", {cxx_literal(comment)}" if comment else ""
            src = args[order[0]].strip()
            if lang_at is None:
                repl = f'QCoreApplication::translate("{context}", {src}{tail})'
                needs.add("<QCoreApplication>")
            else:
                repl = f'catalogueOf({args[lang_at].strip()}).translate("{context}", {src}{tail})'
                needs.add('"l10n/catalogues.h"')
            out.append(text[pos:m.start()])
            out.append(repl)
            pos = i = close + 1
        out.append(text[pos:])
        text = "".join(out)
        left = [m for m in call.finditer(text) if not in_comment_or_literal(text, m.start())]
        if len(left) == 1:  # only the definition
            start, end = wrappers(text)[name][0]
            while True:  # its comment goes with it
                prev = text.rfind("\n", 0, start - 1) + 1
                if start == 0 or not text[prev:start].lstrip().startswith("//"):
                    break
                start = prev
            text = text[:start] + text[end:]
    return text


# Other pickers of one text among four languages, with the order of their
# arguments: a call with literal texts is read as the tr4 call it stands for.
PICKERS = {"mu::pick": ("pl", "en", "it", "fr")}


def as_tr4(text):
    for name, order in PICKERS.items():
        call = re.compile(r"(?<![\w:.>])" + re.escape(name) + r"\s*\(")
        out, pos = [], 0
        for m in call.finditer(text):
            if m.start() < pos or in_comment_or_literal(text, m.start()):
                continue
            spans, close = call_args(text, m.end() - 1)
            args = [text[a:b].strip() for a, b in spans]
            if len(args) != 4 or any(literal_value(a) is None for a in args):
                continue
            by = dict(zip(order, args))
            out.append(text[pos:m.start()])
            out.append(f"tr4({by['pl']}, {by['en']}, {by['fr']}, {by['it']})")
            pos = close + 1
        out.append(text[pos:])
        text = "".join(out)
    return text


def convert_file(rel, text, cats, problems):
    context = context_of(rel)
    needs = set()
    text = as_tr4(text)
    before_wrappers = text
    text = convert_wrapper_calls(rel, text, context, cats, problems, needs)
    out = []
    pos = 0
    changed = text != before_wrappers
    i = 0
    while True:
        m = TR4.search(text, i)
        if not m:
            break
        # Inside a comment or a literal? Recheck by scanning from the last safe point.
        if in_comment_or_literal(text, m.start()):
            i = m.end()
            continue
        before = text[max(0, m.start() - 8):m.start()]
        if re.search(r"QString\s+$", before):  # a definition
            i = m.end()
            continue
        open_paren = m.end() - 1
        try:
            spans, close = call_args(text, open_paren)
        except ValueError:
            problems.append(f"{rel}:{line_of(text, m.start())}: tr4 call not closed")
            i = m.end()
            continue
        args = [text[a:b] for a, b in spans]
        values = [literal_value(a) for a in args]
        if len(args) == 4 and all(v is not None for v in values):
            pl_arg, (pl, en, fr, it) = unwrapped(args[0]), values
            lang_expr = None
        elif len(args) == 5 and values[0] is None and all(v is not None for v in values[1:]):
            pl_arg = unwrapped(args[1])
            pl, en, it, fr = values[1:]
            lang_expr = args[0].strip()
        else:
            problems.append(f"{rel}:{line_of(text, m.start())}: tr4 with arguments that are not literals: "
                            + text[m.start():close + 1].replace("\n", " ")[:160])
            i = close + 1
            continue
        if not all((pl, en, fr, it)):
            # A catalogue cannot hold an empty translation: Qt would show the source.
            problems.append(f"{rel}:{line_of(text, m.start())}: tr4 where a language shows nothing")
            i = close + 1
            continue
        start, end = m.start(), close + 1
        count = None
        # tr4("… %1 rekordów …").arg(count) and QString::number(count) + tr4(" rekordów")
        after = re.match(r"\s*\.arg\(", text[end:])
        if "%1" in pl and "%2" not in pl and after:
            a_spans, a_close = call_args(text, end + after.end() - 1)
            if len(a_spans) == 1:
                cand = {k: v.replace("%1", "%n") for k, v in (("pl", pl), ("en", en), ("fr", fr), ("it", it))}
                forms = plural_forms(cand["pl"], {k: cand[k] for k in LANGS})
                expr = text[a_spans[0][0]:a_spans[0][1]].strip()
                if forms and "::" in expr:  # lupdate 6.4 loses a numerus call whose count has a "::"
                    problems.append(f"{rel}:{line_of(text, m.start())}: a count with \"::\" left as .arg()")
                elif forms:
                    count = expr
                    end = a_close + 1
        if count is None:
            nm = NUMBER_PLUS.search(text[max(0, start - 200):start])
            if nm and pl.startswith(" "):
                cand = {k: "%n" + v for k, v in (("pl", pl), ("en", en), ("fr", fr), ("it", it))}
                forms = plural_forms(cand["pl"], {k: cand[k] for k in LANGS})
                if forms and "::" not in nm.group(1):
                    count = nm.group(1).strip()
                    start = max(0, start - 200) + nm.start()
        if count is not None:
            source = forms["pl"][-1]
            comment = cats.add(context, source, {"pl": forms["pl"], **{k: forms[k] for k in LANGS}}, numerus=True)
            src_arg = cxx_literal(source)
        else:
            comment = cats.add(context, pl, {"en": en, "fr": fr, "it": it})
            src_arg = pl_arg
        call_tail = f"{cxx_literal(comment) if comment else 'nullptr'}, {count}" if count is not None else (
            cxx_literal(comment) if comment else "")
        tail = f", {call_tail}" if call_tail else ""
        if lang_expr is None:
            repl = f'QCoreApplication::translate("{context}", {src_arg}{tail})'
            needs.add("<QCoreApplication>")
        else:
            repl = f'catalogueOf({lang_expr}).translate("{context}", {src_arg}{tail})'
            needs.add('"l10n/catalogues.h"')
        out.append(text[pos:start])
        out.append(repl)
        pos = end
        i = end
        changed = True
    out.append(text[pos:])
    text = "".join(out)
    counted = convert_counts(rel, text, cats, problems)
    changed = changed or counted != text
    text = counted
    text, rows = convert_inline_tables(rel, text, context, cats, problems)
    text, described = convert_described(rel, text, cats, NOTES)
    if rows or described:
        changed = True
        needs.add("<QtGlobal>")
    if changed:
        text = add_includes(text, needs)
    return text, changed


COUNTED = re.compile(r'QString::number\(((?:[^()]|\([^()]*\))*)\)\s*\+\s*'
                     r'(QCoreApplication::translate|catalogueOf\((?:[^()]|\([^()]*\))*\)\.translate)'
                     r'\("(\w+)", "( [^"\\]*)"\)')


def convert_counts(rel, text, cats, problems):
    """QString::number(n) + translate("Context", " osób") left by an earlier run (or written
    so since) becomes translate("Context", "%n osób", nullptr, n) with the plural forms."""
    def one(m):
        count, call, context, suffix = m.groups()
        e = cats.entries.get((context, suffix, ""))
        if e is None or "::" in count:
            return m.group(0)
        forms = plural_forms("%n" + suffix[1:] if False else "%n" + suffix,
                             {k: "%n" + e[k] for k in LANGS if isinstance(e.get(k), str)})
        if not forms or len(forms) != len(LANGS) + 1:
            return m.group(0)
        source = forms["pl"][-1]
        comment = cats.add(context, source, {"pl": forms["pl"], **{k: forms[k] for k in LANGS}}, numerus=True)
        if comment:
            problems.append(f"{rel}:{line_of(text, m.start())}: a count whose text has two translations")
            return m.group(0)
        return f'{call}("{context}", {cxx_literal(source)}, nullptr, {count.strip()})'
    return COUNTED.sub(one, text)


def in_comment_or_literal(text, at):
    line_start = text.rfind("\n", 0, at) + 1
    line = text[line_start:at]
    if "//" in line:
        j = 0
        while j < len(line):
            if line.startswith("//", j):
                return True
            j = scan(line, j) if line[j] in "\"'" else j + 1
    # An odd count of unescaped quotes before it on the line: inside a literal.
    return len(re.findall(r'(?<!\\)"', line)) % 2 == 1


def line_of(text, at):
    return text.count("\n", 0, at) + 1


TABLE = re.compile(r"\bInlineText\s+(\w+)\s*\[\s*\]\s*=\s*\{")


def convert_inline_tables(rel, text, context, cats, problems):
    rows = 0
    for m in list(TABLE.finditer(text))[::-1]:
        brace = m.end() - 1
        spans, close = call_args(text, brace)
        new_rows = []
        for a, b in spans:
            row = text[a:b]
            stripped = row.strip()
            if not stripped:
                new_rows.append(row)
                continue
            inner = stripped[1:-1] if stripped.startswith("{") and stripped.endswith("}") else None
            if inner is None:
                new_rows.append(row)
                continue
            r_spans, _ = call_args("(" + inner + ")", 0)
            fields = [("(" + inner + ")")[x:y] for x, y in r_spans]
            values = [literal_value(f) for f in fields]
            if len(fields) == 3:
                new_rows.append(row)  # converted already
                continue
            if len(fields) != 5 or any(v is None for v in values):
                problems.append(f"{rel}:{line_of(text, a)}: InlineText row that is not five literals")
                new_rows.append(row)
                continue
            key, pl, en, it, fr = values
            comment = cats.add(context, pl, {"en": en, "fr": fr, "it": it})
            if comment:
                problems.append(f"{rel}:{line_of(text, a)}: InlineText row whose text has two translations")
            lead = row[:len(row) - len(row.lstrip())]
            new_rows.append(f'{lead}{{{fields[0].strip()}, "{context}", QT_TRANSLATE_NOOP("{context}", '
                            f'{fields[1].strip()})}}')
            rows += 1
        body = ",".join(new_rows)
        text = text[:brace + 1] + body + text[close:]
        if all("QT_TRANSLATE_NOOP" in r or not r.strip() for r in new_rows):
            text = text[:m.start()] + "CatalogueText" + text[m.start() + len("InlineText"):]
    return text, rows


SCHEMA = "src/app/data/local/tables/tables.schema"
DESCRIBED = re.compile(r'\b(audit|form_label|hint|preview_label|section)="([^"|]*)\|([^"|]*)\|([^"|]*)\|([^"|]*)"')


def convert_schema(root, cats, problems, dry_run):
    """The record kinds' labels "pl|en|fr|it" become Polish, their translations go to
    the catalogues under RecordKinds (the generator marks them for lupdate)."""
    path = os.path.join(root, SCHEMA)
    with open(path, encoding="utf-8") as f:
        text = f.read()

    def one(m):
        key, pl, en, fr, it = m.groups()
        if not all((pl, en, fr, it)):
            problems.append(f"{SCHEMA}:{line_of(text, m.start())}: {key} where a language shows nothing")
            return m.group(0)
        if cats.add("RecordKinds", pl, {"en": en, "fr": fr, "it": it}, probe=True):
            NOTES.append(f"{SCHEMA}:{line_of(text, m.start())}: {key} \"{pl}\" takes the translations of its first use")
        else:
            cats.add("RecordKinds", pl, {"en": en, "fr": fr, "it": it})
        return f'{key}="{pl}"'

    new = DESCRIBED.sub(one, text)
    if new != text and not dry_run:
        with open(path, "w", encoding="utf-8") as f:
            f.write(new)


SHARED = "src/app/l10n/generated/app_localizations_{}.cpp"
SHARED_LABEL = re.compile(r'AppLocalizations\w\w::(\w+)\(\) const \{ return QStringLiteral\("([^"]*)"\); \}')


def convert_shared_labels(root, cats):
    """The shared labels' classes of the four languages give the catalogues the
    translations of the labels a language without a class of its own reads."""
    texts = {}
    for lang in ("pl",) + LANGS:
        if not os.path.exists(os.path.join(root, SHARED.format(lang))):
            return  # moved already: the labels are read from the catalogues
        with open(os.path.join(root, SHARED.format(lang)), encoding="utf-8") as f:
            texts[lang] = dict(SHARED_LABEL.findall(f.read()))
    for method, pl in texts["pl"].items():
        cats.add("AppLocalizations", decode(pl), {lang: decode(texts[lang][method]) for lang in LANGS})


# Described texts: a literal "pl|en|fr|it" that pickDescribed shows in the interface
# language, in a table or passed on to the register kit. Not in these files, whose
# pipes are alternatives of a pattern or a list of names.
NOTES = []
DESCRIBED_SKIP = ("src/platform/", "src/app/features/dictation/domain/dictation_rules",
                  "src/app/features/dictation/domain/multilang_",
                  "src/app/features/ocr/data/parsers/", "src/app/features/intentions/domain/services/ai_intention_parser",
                  "src/app/features/parish_setup/presentation/pages/explore_parishes_page.cpp")
LITERAL_RUN = re.compile(r'(?<![\w)])(?:u8)?"(?:[^"\\\n]|\\.)*"(?:\s*(?:u8)?"(?:[^"\\\n]|\\.)*")*')


def described_parts(value):
    parts = value.split("|")
    if len(parts) != 4 or not all(p.strip() for p in parts):
        return None
    if re.search(r"\(\?|\\[bdswBDSW]|\[\^|\][+*{?]", value):  # a pattern's alternatives
        return None
    return parts


def convert_described(rel, text, cats, notes):
    """Literals "pl|en|fr|it" become QT_TRANSLATE_NOOP("DescribedTexts", "pl"): pickDescribed
    translates them there, as it does the record kinds' labels."""
    if rel.startswith(DESCRIBED_SKIP) or rel.endswith("tables.schema"):
        return text, False
    out, pos, changed = [], 0, False
    i = 0
    while True:
        m = LITERAL_RUN.search(text, i)
        if not m:
            break
        if in_comment_or_literal(text, m.start()) or text[max(0, m.start() - 1)] == "R":
            i = m.start() + 1
            continue
        if "|" not in m.group(0):
            i = m.end()
            continue
        try:
            value = literal_value(m.group(0))
        except UnicodeDecodeError:  # bytes, not a text
            value = None
        parts = described_parts(value) if value else None
        if not parts:
            i = m.end()
            continue
        pl, en, fr, it = parts
        # One context for them all: a wording that differs from the first use of the
        # same Polish text takes the first one's (listed, so that it can be checked).
        if cats.add("DescribedTexts", pl, {"en": en, "fr": fr, "it": it}, probe=True):
            notes.append(f"{rel}:{line_of(text, m.start())}: described \"{pl}\" takes the translations of its first use")
        else:
            cats.add("DescribedTexts", pl, {"en": en, "fr": fr, "it": it})
        out.append(text[pos:m.start()])
        out.append(f'QT_TRANSLATE_NOOP("DescribedTexts", {cxx_literal(pl)})')
        pos = i = m.end()
        changed = True
    out.append(text[pos:])
    return "".join(out), changed


def add_includes(text, needs):
    present = set(re.findall(r'#include\s+([<"][^>"]+[>"])', text))
    missing = sorted(n for n in needs if n not in present)
    if not missing:
        return text
    includes = list(re.finditer(r"^#include[^\n]*\n", text, re.M))
    lines = "".join(f"#include {n}\n" for n in missing)
    if includes:
        at = includes[-1].end()
    else:
        pragma = re.search(r"^#pragma once\n", text, re.M)
        at = pragma.end() if pragma else 0
        lines = "\n" + lines
    return text[:at] + lines + text[at:]


MARKED = re.compile(r"^// inline-texts: begin.*?^// inline-texts: end\n\n?", re.S | re.M)


def leftover_calls(root):
    """Whether any source outside the definitions still calls tr4 or declares an InlineText table."""
    for folder, dirs, files in os.walk(os.path.join(root, "src")):
        for name in files:
            path = os.path.join(folder, name)
            if not name.endswith((".cpp", ".h")) or os.path.relpath(path, root) in SKIP_FILES:
                continue
            with open(path, encoding="utf-8") as f:
                text = f.read()
            if TR4.search(text) or re.search(r"\bInlineText\b", text):
                return True
    return False


def remove_marked_blocks(path):
    """Drops the old inline-text helpers once nothing calls them."""
    with open(path, encoding="utf-8") as f:
        text = f.read()
    new = MARKED.sub("", text)
    if new != text:
        with open(path, "w", encoding="utf-8") as f:
            f.write(new)


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--root", default=".")
    ap.add_argument("--dry-run", action="store_true")
    args = ap.parse_args()
    root = os.path.abspath(args.root)
    cats = Catalogues(os.path.join(root, "src/app/l10n/translations"))
    problems = []
    changed_files = 0
    for folder, dirs, files in os.walk(os.path.join(root, "src")):
        dirs.sort()
        for name in sorted(files):
            if not name.endswith((".cpp", ".h")):
                continue
            path = os.path.join(folder, name)
            rel = os.path.relpath(path, root)
            if rel in SKIP_FILES:
                continue
            with open(path, encoding="utf-8") as f:
                text = f.read()
            if not any(w in text for w in ("tr4", "InlineText", "pickText", "|", "QString::number(", *PICKERS)):
                continue
            new, changed = convert_file(rel, text, cats, problems)
            if changed and new != text:
                changed_files += 1
                if not args.dry_run:
                    with open(path, "w", encoding="utf-8") as f:
                        f.write(new)
    convert_schema(root, cats, problems, args.dry_run)
    convert_shared_labels(root, cats)
    if not args.dry_run:
        cats.write()
        if not problems and not leftover_calls(root):
            for rel in sorted(SKIP_FILES):
                remove_marked_blocks(os.path.join(root, rel))
    for p in problems:
        print("not converted: " + p, file=sys.stderr)
    for n in NOTES:
        print("note: " + n, file=sys.stderr)
    print(f"{changed_files} files converted, {len(cats.entries)} texts in the catalogues, "
          f"{len(problems)} places not converted", file=sys.stderr)
    return 0


if __name__ == "__main__":
    sys.exit(main())
