#!/usr/bin/env python3
"""Generates each record kind's entity and its mapping from the kind's one
description in tables.schema (the table's columns with their ";" options and
its "kind" line).

Usage: generate_kinds.py <schema file> <output dir>
For a kind with path=<p> it writes <output dir>/<p>.h (the entity: struct,
Changes, copyWith, ==, qHash, JSON forms), <p>_kind.h and <p>_kind.cpp (the
traits the register kit works from: row and payload mapping, keys, the
register's columns and the field table). Unchanged files are left alone.

The kind line:
  kind <Entity> path=<include path without .h> [act=<column>]
       [changes=keep|clearable] [equality=instant|all] [json=no]
       [after_read=<function>] [extra=<header>] [tail=<columns>]
       [declares="<member declarations>"] (defined by hand in the kind's rules)
Per column, after ";":
  json=<key> remote=<back-end key> older=<a,b> carries=-backend,-outbox,
  -bulk,-import,+audit  fallback=<keys> (required date-times) initial=<C++>
  read=<function(const Json&, const char*)> skip
  label= csv= csv_aliases=<a|b> section= validator= dictation= list=<header>
  preview
":<column> ; options" adds options to a column: to one of the eight common
columns, or apart from the column line (the screens' options of a kind).
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import generate_tables as gt  # noqa: E402

HEAD = ["id", "parish_id"]
TAIL = ["created_at", "updated_at", "is_synced", "is_deleted"]
TYPES = {"text": "Text", "datetime": "DateTime", "bool": "Boolean", "int": "Integer", "real": "Real"}
CARRY_FLAGS = {"backend": "InBackendRow", "outbox": "InOutbox", "bulk": "InBulkUpload", "import": "InImport",
               "audit": "InAudit"}


def lit(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'


def qlit(text):
    return "QStringLiteral(" + lit(text) + ")" if text else "QString()"


class Field:
    def __init__(self, col, opts, body):
        self.col = col
        self.o = dict(col.kind_opts)
        self.o.update(opts)
        self.body = body
        self.member = self.o.get("member", col.field)
        self.key = self.o.get("json", col.sql)

    @property
    def base(self):
        return self.col.base_type

    @property
    def cpp(self):
        return self.col.cpp_type

    @property
    def optional(self):
        return self.col.nullable

    def initial(self):
        if "initial" in self.o:
            return " = " + self.o["initial"]
        if self.col.nullable:
            return ""
        if self.col.kind == "bool":
            return " = true" if (self.col.default or "0").strip("'") == "1" else " = false"
        if self.col.kind in ("int", "real"):
            return " = 0"
        return ""

    def carries(self):
        flags = ["InBackendRow", "InOutbox", "InBulkUpload", "InImport"]
        for part in filter(None, str(self.o.get("carries", "")).split(",")):
            sign, name = part[0], part[1:]
            flag = CARRY_FLAGS[name]
            if sign == "-" and flag in flags:
                flags.remove(flag)
            elif sign == "+" and flag not in flags:
                flags.append(flag)
        return " | ".join(f"registers::{f}" for f in flags) if flags else "0u"

    def carries_outbox(self):
        return "InOutbox" in self.carries()


class Kind:
    def __init__(self, table):
        self.table = table
        self.name, self.o, _ = table.kind
        self.path = self.o["path"]
        by_sql = {c.sql: c for c in table.columns}
        tail = self.o.get("tail", ",".join(TAIL)).split(",") if self.o.get("tail", True) is not True else TAIL
        common = set(c.sql for c in gt.syncable("parishes"))
        self.fields = []
        for sql in HEAD:
            self.fields.append(Field(by_sql[sql], table.annotations.get(sql, {}), False))
        for c in table.columns:
            if c.sql in common or c.kind_opts.get("skip"):
                continue
            if c.conv:
                raise SystemExit(f"kind {self.name}: converted column {c.sql} is not supported")
            self.fields.append(Field(c, table.annotations.get(c.sql, {}), True))
        for sql in tail:
            self.fields.append(Field(by_sql[sql], table.annotations.get(sql, {}), False))
        self.act = self.o.get("act")
        self.clearable = self.o.get("changes", "keep") == "clearable"
        self.instant = self.o.get("equality", "instant") == "instant"
        self.json = self.o.get("json", "yes") != "no"

    def field(self, sql):
        for f in self.fields:
            if f.col.sql == sql:
                return f
        raise SystemExit(f"kind {self.name}: no field {sql}")

    @property
    def stem(self):
        return os.path.basename(self.path)


def gen_entity(k):
    out = []
    w = out.append
    w("#pragma once")
    w("")
    w("// Generated from tables.schema by tools/sqlgen/generate_kinds.py; do not edit.")
    w("")
    w("#include <QDateTime>")
    w("#include <QString>")
    w("#include <cstddef>")
    w("#include <initializer_list>")
    w("#include <optional>")
    w("")
    if k.json:
        w('#include "platform/json/json.h"')
        w("")
    w("namespace sarvel {")
    w("")
    w(f"struct {k.name} {{")
    for f in k.fields:
        w(f"  {f.cpp} {f.member}{f.initial()};")
    w("  // Raised by every stored change; the lists tell changes within one second apart by it.")
    w("  qint64 revision = 0;")
    w("")
    if "declares" in k.o:
        w("  // The kind's own (hand-written).")
        w(f"  {k.o['declares']}")
        w("")
    w("  // The fields copyWith may replace; an absent one keeps the old value.")
    w("  struct Changes {")
    for f in k.fields:
        t = f.cpp if (k.clearable and f.optional) else f.base
        w(f"    std::optional<{t}> {f.member};")
    w("  };")
    w(f"  {k.name} copyWith(const Changes &changes) const;")
    w("")
    if k.json:
        w("  // Every field but the revision, in field order; absent optionals as null.")
        w("  Json toJson() const;")
        w("  // The members of toJson named by keys, in the order given.")
        w("  Json toJsonPicking(std::initializer_list<const char *> keys) const;")
        w("  // Reads a back-end row; throws FormatException when a text key holds another kind of value.")
        w(f"  static {k.name} fromJson(const Json &map);")
        w("")
    if k.instant:
        w("  // Date-times are equal only as the same instant of the same kind; the revision is not compared.")
        w(f"  bool operator==(const {k.name} &other) const;")
    else:
        w(f"  friend bool operator==(const {k.name} &, const {k.name} &) = default;")
    w("  std::size_t hashCode() const;")
    w("};")
    w("")
    w(f"inline size_t qHash(const {k.name} &value, size_t seed = 0) {{ return value.hashCode() ^ seed; }}")
    w("")
    w("}  // namespace sarvel")
    if "extra" in k.o:
        w("")
        w(f'#include "{k.o["extra"]}"')
    w("")
    return "\n".join(out)


def gen_traits_header(k):
    t = k.table
    out = []
    w = out.append
    w("#pragma once")
    w("")
    w("// Generated from tables.schema by tools/sqlgen/generate_kinds.py; do not edit.")
    w("")
    w("#include <vector>")
    w("")
    w('#include "core/registers/record_kind.h"')
    w('#include "core/registers/register_description.h"')
    w('#include "core/registers/register_store.h"')
    w('#include "data/local/app_database.h"')
    w(f'#include "data/local/tables/{gt.file_stem(t)}.h"')
    w(f'#include "{k.path}.h"')
    w("")
    w("namespace sarvel {")
    w("")
    w(f"// {k.name} as the register kit sees it: rows, payloads and keys.")
    w(f"struct {k.name}Kind {{")
    w(f"  using Entity = {k.name};")
    w(f"  using Table = data::local::{t.cls};")
    w("")
    w(f"  static const Table &table(const data::local::AppDatabase &db) {{ return db.{t.accessor}(); }}")
    w("  // Every local column of the entity but its revision.")
    w(f"  static platform::sql::ColumnMap columns(const {k.name} &entity);")
    w(f"  static data::local::{t.companion} companion(const {k.name} &entity);")
    w(f"  static {k.name} fromRow(const Table::Row &row);")
    w(f"  static registers::RecordRow keys(const {k.name} &entity);")
    w("  // The keys the outbox carries, \"updated_at\" the time of building.")
    w(f"  static Json outboxPayload(const {k.name} &entity);")
    w(f"  static {k.name} withId(const {k.name} &entity, const QString &id) {{")
    w(f"    {k.name} copy = entity;")
    w("    copy.id = id;")
    w("    return copy;")
    w("  }")
    w("  // The parish and the kind's own columns, with the payloads that carry each.")
    w("  static std::vector<registers::RegisterColumn> registerColumns();")
    w(f"  static const registers::FieldTable<{k.name}> &fields();")
    w("};")
    w("")
    w("}  // namespace sarvel")
    w("")
    return "\n".join(out)


def json_read(k, f):
    key = lit(f.key)
    kind = lit(k.name)
    if "read" in f.o:
        return f"{f.o['read']}(map, {key})"
    kd = f.col.kind
    if kd == "text":
        return f"kindjson::text(map, {key}, {kind})" if f.optional else f"kindjson::textOr(map, {key}, {kind})"
    if kd == "datetime":
        if f.optional:
            return f"kindjson::optionalDateTime(map, {key})"
        fb = ", ".join(lit(x) for x in filter(None, str(f.o.get("fallback", "")).split(",")))
        return f"kindjson::requiredDateTime(map, {key}, {{{fb}}}, {kind})"
    if kd == "bool":
        init = f.initial().replace(" = ", "") or "false"
        return f"kindjson::boolean(map, {key}, {init})"
    if kd == "int":
        return f"kindjson::integer(map, {key})" if f.optional else f"kindjson::integer(map, {key}).value_or(0)"
    raise SystemExit(f"kind {k.name}: no JSON reader for {f.col.sql}")


def gen_source(k):
    t = k.table
    n = k.name
    out = []
    w = out.append
    w("// Generated from tables.schema by tools/sqlgen/generate_kinds.py; do not edit.")
    w("")
    w(f'#include "{k.path}_kind.h"')
    w("")
    w('#include "core/error/exceptions.h"')
    w('#include "core/registers/kind_json.h"')
    w('#include "core/utils/iso8601_text.h"')
    w('#include "platform/sql/codec.h"')
    w('#include "platform/system/time_source.h"')
    w("")
    w("namespace sarvel {")
    w("")
    if "after_read" in k.o:
        w(f"// The kind's own reading rules (hand-written).")
        w(f"void {k.o['after_read']}({n} &entity, const Json &map);")
        w("")
    readers = sorted(set(f.o["read"] for f in k.fields if "read" in f.o))
    for r in readers:
        w(f"// A reader of the kind's own (hand-written).")
        w(f"{next(f.cpp for f in k.fields if f.o.get('read') == r)} {r}(const Json &map, const char *key);")
    if readers:
        w("")
    w(f"{n} {n}::copyWith(const Changes &c) const {{")
    w(f"  {n} e = *this;")
    for f in k.fields:
        w(f"  if (c.{f.member}) e.{f.member} = *c.{f.member};")
    w("  return e;")
    w("}")
    w("")
    if k.json:
        w(f"Json {n}::toJson() const {{")
        w("  namespace kindjson = registers::kindjson;")
        w("  Json j = Json::object();")
        for f in k.fields:
            w(f"  j[{lit(f.key)}] = kindjson::put({f.member});")
        w("  return j;")
        w("}")
        w("")
        w(f"Json {n}::toJsonPicking(std::initializer_list<const char *> keys) const {{")
        w("  return registers::kindjson::picking(toJson(), keys);")
        w("}")
        w("")
        w(f"{n} {n}::fromJson(const Json &map) {{")
        w("  namespace kindjson = registers::kindjson;")
        w(f"  if (!map.is_object()) throw FormatException(QStringLiteral(\"A {n} row is not a map\"));")
        w(f"  {n} e;")
        for f in k.fields:
            w(f"  e.{f.member} = {json_read(k, f)};")
        if "after_read" in k.o:
            w(f"  {k.o['after_read']}(e, map);")
        w("  return e;")
        w("}")
        w("")
    if k.instant:
        w(f"bool {n}::operator==(const {n} &o) const {{")
        terms = []
        for f in k.fields:
            if f.col.kind == "datetime":
                terms.append(f"platform::sql::same({f.member}, o.{f.member})")
            else:
                terms.append(f"{f.member} == o.{f.member}")
        w("  return " + " &&\n         ".join(terms) + ";")
        w("}")
        w("")
    w(f"std::size_t {n}::hashCode() const {{")
    w("  std::size_t h = 17;")
    for f in k.fields:
        w(f"  h = h * 31 + platform::sql::hashOf({f.member});")
    if not k.instant:
        w("  h = h * 31 + platform::sql::hashOf(revision);")
    w("  return h;")
    w("}")
    w("")
    row_fields = {c.sql: c.field for c in t.columns}
    w(f"data::local::{t.companion} {n}Kind::companion(const {n} &e) {{")
    w(f"  data::local::{t.companion} c;")
    for f in k.fields:
        w(f"  c.{row_fields[f.col.sql]} = e.{f.member};")
    w("  return c;")
    w("}")
    w("")
    w(f"platform::sql::ColumnMap {n}Kind::columns(const {n} &e) {{ return companion(e).toColumns(); }}")
    w("")
    w(f"{n} {n}Kind::fromRow(const Table::Row &row) {{")
    w(f"  {n} e;")
    for f in k.fields:
        w(f"  e.{f.member} = row.{row_fields[f.col.sql]};")
    w("  e.revision = row.revision;")
    w("  return e;")
    w("}")
    w("")
    act = f"e.{k.field(k.act).member}" if k.act else "QString()"
    w(f"registers::RecordRow {n}Kind::keys(const {n} &e) {{ return {{{{}}, e.id, e.parishId, {act}, e.isDeleted}}; }}")
    w("")
    w(f"Json {n}Kind::outboxPayload(const {n} &e) {{")
    keys = ["id"] + [f.key for f in k.fields if (f.body or f.col.sql == "parish_id") and f.carries_outbox()] + ["is_deleted"]
    if k.json:
        w("  Json j = e.toJsonPicking({" + ", ".join(lit(x) for x in keys) + "});")
    else:
        # Without the entity's JSON form the payload is written member by member.
        by_key = {f.key: f for f in k.fields}
        w("  namespace kindjson = registers::kindjson;")
        w("  Json j = Json::object();")
        for key in keys:
            w(f"  j[{lit(key)}] = kindjson::put(e.{by_key[key].member});")
    w("  j[\"updated_at\"] = toIso8601Text(platform::system::nowUtc().toUTC());")
    w("  return j;")
    w("}")
    w("")
    w(f"std::vector<registers::RegisterColumn> {n}Kind::registerColumns() {{")
    w("  std::vector<registers::RegisterColumn> out;")
    for f in k.fields:
        if not (f.body or f.col.sql == "parish_id"):
            continue
        older = ", ".join(qlit(x) for x in filter(None, str(f.o.get("older", "")).split(",")))
        remote = f.o.get("remote", f.col.sql)
        w(f"  out.push_back(registers::RegisterColumn{{{qlit(f.col.sql)}, {qlit(f.col.sql)}, {qlit(remote)}, "
          f"{{{older}}}, {f.carries()}}});")
    w("  return out;")
    w("}")
    w("")
    w(f"const registers::FieldTable<{n}> &{n}Kind::fields() {{")
    w(f"  static const registers::FieldTable<{n}> table{{{{")
    for f in k.fields:
        o = f.o
        aliases = ", ".join(qlit(x) for x in filter(None, str(o.get("csv_aliases", "")).split("|")))
        pres = (f"{{{qlit(str(o.get('label', '')))}, {qlit(str(o.get('csv', '')))}, {{{aliases}}}, "
                f"{qlit(str(o.get('section', '')))}, {qlit(str(o.get('validator', '')))}, "
                f"{qlit(str(o.get('dictation', '')))}, {qlit(str(o.get('list', '')))}, "
                f"{'true' if o.get('preview') else 'false'}}}")
        w(f"      {{{lit(f.member)}, {lit(f.key)}, {lit(f.col.sql)}, registers::FieldType::{TYPES[f.col.kind]}, "
          f"{'true' if f.optional else 'false'}, {f.carries()}, &{n}::{f.member},")
        w(f"       {pres}}},")
    w("  }};")
    w("  return table;")
    w("}")
    w("")
    w("}  // namespace sarvel")
    w("")
    return "\n".join(out)


def main():
    schema, outdir = sys.argv[1], sys.argv[2]
    for t in gt.parse(schema):
        if not t.kind:
            continue
        k = Kind(t)
        base = os.path.join(outdir, k.path)
        gt.write(base + ".h", gen_entity(k))
        gt.write(base + "_kind.h", gen_traits_header(k))
        gt.write(base + "_kind.cpp", gen_source(k))


if __name__ == "__main__":
    main()
