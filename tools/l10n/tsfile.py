"""Reading and writing Qt .ts catalogues (the subset this project writes)."""

import xml.etree.ElementTree as ET
from xml.sax.saxutils import escape


class Message:
    def __init__(self, context, source, comment="", numerus=False):
        self.context = context
        self.source = source
        self.comment = comment
        self.numerus = numerus
        self.translation = ""  # singular text
        self.forms = []  # numerus forms
        self.state = ""  # "", "unfinished", "vanished", "obsolete"

    @property
    def key(self):
        return (self.context, self.source, self.comment)


def read(path):
    """(language, source language, [Message]) of a .ts file."""
    root = ET.parse(path).getroot()
    messages = []
    for ctx in root.findall("context"):
        name = ctx.findtext("name") or ""
        for m in ctx.findall("message"):
            msg = Message(name, m.findtext("source") or "", m.findtext("comment") or "",
                          m.get("numerus") == "yes")
            t = m.find("translation")
            if t is not None:
                msg.state = t.get("type", "")
                if msg.numerus:
                    msg.forms = [f.text or "" for f in t.findall("numerusform")]
                else:
                    msg.translation = t.text or ""
            messages.append(msg)
    return root.get("language", ""), root.get("sourcelanguage", ""), messages


def _x(text):
    return escape(text, {'"': "&quot;", "'": "&apos;"})


def write(path, language, messages, source_language="pl"):
    """Writes the messages sorted by context and source: the same input gives the same file."""
    out = ['<?xml version="1.0" encoding="utf-8"?>', "<!DOCTYPE TS>",
           f'<TS version="2.1" language="{language}" sourcelanguage="{source_language}">']
    by_context = {}
    for m in messages:
        by_context.setdefault(m.context, []).append(m)
    for name in sorted(by_context):
        out.append("<context>")
        out.append(f"    <name>{_x(name)}</name>")
        for m in sorted(by_context[name], key=lambda m: (m.source, m.comment)):
            out.append('    <message numerus="yes">' if m.numerus else "    <message>")
            out.append(f"        <source>{_x(m.source)}</source>")
            if m.comment:
                out.append(f"        <comment>{_x(m.comment)}</comment>")
            state = f' type="{m.state}"' if m.state else ""
            if m.numerus:
                out.append(f"        <translation{state}>")
                for f in m.forms:
                    out.append(f"            <numerusform>{_x(f)}</numerusform>")
                out.append("        </translation>")
            else:
                out.append(f"        <translation{state}>{_x(m.translation)}</translation>")
            out.append("    </message>")
        out.append("</context>")
    out.append("</TS>")
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join(out) + "\n")
