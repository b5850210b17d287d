#!/usr/bin/env python3
"""Generates the table objects, row types and companions of the local tables
from their one description (tables.schema).

Usage: generate_tables.py <schema file> <output dir>
Writes <output dir>/data/local/tables/<table>_table.{h,cpp},
<output dir>/data/local/app_database_tables.{h,cpp} and
<output dir>/data/local/tables/kind_roles.{h,cpp} (the columns each kind line
gives a role: act=, person=<first>,<last>, main_date=, minister=, place=,
death_cause=);
files whose text is unchanged are left alone so that a rebuild compiles
nothing.
"""

import os
import re
import shlex
import sys

KINDS = {
    "text": ("Text", "QString", "TEXT"),
    "int": ("Integer", "qint64", "INTEGER"),
    "real": ("Real", "double", "REAL"),
    "bool": ("Boolean", "bool", "INTEGER"),
    "datetime": ("DateTime", "QDateTime", "INTEGER"),
}
READERS = {"text": "text", "int": "integer", "real": "real", "bool": "boolean", "datetime": "dateTime"}
CONVERTERS = {
    "modules": ("ModulesEnabledConverter", "ModulesEnabledMap", "ModulesMap"),
    "datelist": ("DateTimeListConverter", "QList<QDateTime>", "DateTimeList"),
}
ZERO = {"text": "", "int": " = 0", "real": " = 0", "bool": " = false", "datetime": ""}


def camel(name):
    head, *rest = name.split("_")
    return head + "".join(p[:1].upper() + p[1:] for p in rest)


class Column:
    def __init__(self, sql, kind, nullable, field=None, default=None, client=None, constraint=None,
                 conv=None, never_imported=False):
        self.sql = sql
        self.kind = kind
        self.nullable = nullable
        self.field = field or camel(sql)
        self.default = default
        self.client = client
        self.constraint = constraint
        self.conv = conv
        self.never_imported = never_imported
        # What the record kind's description says of the column (after ";").
        self.kind_opts = {}

    @property
    def required(self):
        return not self.nullable and self.default is None and self.client is None

    @property
    def base_type(self):
        if self.conv:
            return CONVERTERS[self.conv][1]
        return KINDS[self.kind][1]

    @property
    def cpp_type(self):
        t = self.base_type
        return f"std::optional<{t}>" if self.nullable else t


class Table:
    def __init__(self, sql, opts, flags):
        self.sql = sql
        self.cls = opts["class"]
        self.row = opts["row"]
        self.companion = None if opts.get("companion", "none") == "none" else opts["companion"]
        self.accessor = opts["accessor"]
        self.insert = "insert" in flags
        self.copywith = "copywith" in flags
        self.pk = opts.get("pk", "id")
        self.columns = []
        # The record kind described over this table (generate_kinds.py).
        self.kind = None
        self.annotations = {}
        # The kind's value classes and enums ("value" and "enum" lines, kind_classes.py).
        self.parts = []


def syncable(form):
    parish = {
        "parishes": Column("parish_id", "text", False, constraint="REFERENCES parishes (id)"),
        "configurations": Column("parish_id", "text", False, constraint="REFERENCES parish_configurations (id)"),
        "nullable": Column("parish_id", "text", True),
    }[form]
    return [
        parish,
        Column("is_synced", "bool", False, default="0"),
        Column("is_deleted", "bool", False, default="0"),
        Column("deleted_at", "datetime", True),
        Column("created_at", "datetime", False, client="NowUtc"),
        Column("updated_at", "datetime", False, client="NowUtc"),
        Column("revision", "int", False, default="0"),
        Column("updated_by", "text", True),
        Column("id", "text", False, client="NewUuid"),
    ]


def options(tokens):
    out = {}
    for t in tokens:
        k, eq, v = t.partition("=")
        out[k] = v if eq else True
    return out


def parse(path):
    tables = []
    current = None
    with open(path, encoding="utf-8") as f:
        for lineno, raw in enumerate(f, 1):
            line = raw.strip()
            if not line or line.startswith("#"):
                continue
            tokens = shlex.split(line)
            kind_opts = {}
            if ";" in tokens:
                at = tokens.index(";")
                kind_opts = options(tokens[at + 1:])
                tokens = tokens[:at]
            if tokens[0] == "table":
                opts, flags = {}, set()
                for t in tokens[2:]:
                    if "=" in t:
                        k, v = t.split("=", 1)
                        opts[k] = v
                    else:
                        flags.add(t)
                current = Table(tokens[1], opts, flags)
                tables.append(current)
                continue
            if current is None:
                raise SystemExit(f"{path}:{lineno}: column outside a table")
            if tokens[0] == "kind":
                current.kind = (tokens[1], options(tokens[2:]), lineno)
                continue
            if tokens[0] in ("value", "enum"):
                current.parts.append((tokens[0], tokens[1], options(tokens[2:]), lineno))
                continue
            if tokens[0].startswith(":"):
                current.annotations[tokens[0][1:]] = kind_opts
                continue
            if tokens[0].startswith("syncable="):
                current.columns.extend(syncable(tokens[0].split("=", 1)[1]))
                continue
            sql, kind = tokens[0], tokens[1]
            nullable = kind.endswith("?")
            kind = kind.rstrip("?")
            if kind not in KINDS:
                raise SystemExit(f"{path}:{lineno}: unknown kind {kind}")
            col = Column(sql, kind, nullable)
            for t in tokens[2:]:
                k, _, v = t.partition("=")
                if k == "field":
                    col.field = v
                elif k == "default":
                    col.default = v
                elif k == "textdefault":
                    col.default = "'" + v.replace("'", "''") + "'"
                elif k == "ref":
                    col.constraint = f"REFERENCES {v} (id)"
                elif k == "conv":
                    col.conv = v
                elif k == "never_imported":
                    col.never_imported = True
                else:
                    raise SystemExit(f"{path}:{lineno}: unknown option {k}")
            col.kind_opts = kind_opts
            current.columns.append(col)
    for t in tables:
        for c in t.columns:
            if c.kind == "bool":
                c.constraint = f'CHECK ("{c.sql}" IN (0, 1))'
    return tables


def cstr(text):
    return "QStringLiteral(\"" + text.replace("\\", "\\\\").replace('"', '\\"') + "\")"


def file_stem(t):
    return f"{t.sql}_table"


def gen_header(t):
    conv = any(c.conv for c in t.columns)
    out = []
    w = out.append
    w("#pragma once")
    w("")
    w("// Generated from tables.schema by tools/sqlgen/generate_tables.py; do not edit.")
    w("")
    w("#include <QDateTime>")
    w("#include <QList>")
    w("#include <QString>")
    w("#include <optional>")
    w("#include <vector>")
    w("")
    w('#include "platform/json/json.h"')
    w('#include "platform/sql/field.h"')
    w('#include "platform/sql/result.h"')
    w('#include "platform/sql/table.h"')
    if conv:
        w('#include "data/local/tables/converters.h"')
    w("")
    w("namespace sarvel::data::local {")
    w("")
    # row type
    w(f"struct {t.row} {{")
    for c in t.columns:
        init = "" if c.nullable or c.conv else ZERO[c.kind]
        w(f"  {c.cpp_type} {c.field}{init};")
    w("")
    w("  Json toJson() const;")
    w("  // Column name to value; empty nullable fields are left out.")
    w("  platform::sql::ColumnMap toColumns(bool nullToAbsent = true) const;")
    w("  QString toString() const;")
    w(f"  bool operator==(const {t.row} &other) const;")
    w("  std::size_t hashCode() const;")
    w("};")
    w("")
    if t.companion:
        w(f"struct {t.companion} {{")
        for c in t.columns:
            w(f"  platform::sql::Field<{c.cpp_type}> {c.field};")
        w("  platform::sql::Field<qint64> rowid;")
        w("")
        if t.insert:
            req = [c for c in t.columns if c.required]
            args = ", ".join(f"{c.base_type} {c.field}" for c in req)
            w("  // Every column required on insert, present; every other field absent.")
            w(f"  static {t.companion} insert({args});")
        if t.copywith:
            w("  // This companion with every present field of changes put in.")
            w(f"  {t.companion} copyWith(const {t.companion} &changes) const;")
        w("  platform::sql::ColumnMap toColumns(bool nullToAbsent = true) const;")
        w("  QString toString() const;")
        w(f"  bool operator==(const {t.companion} &) const = default;")
        w("};")
        w("")
    w(f"class {t.cls} : public platform::sql::Table {{")
    w(" public:")
    w(f"  using Row = {t.row};")
    if t.companion:
        w(f"  using Companion = {t.companion};")
    w("  static const platform::sql::TableInfo &schema();")
    w(f"  explicit {t.cls}(platform::sql::Database *db = nullptr, const QString &alias = {{}});")
    w(f"  {t.cls} createAlias(const QString &alias) const;")
    w("")
    for i, c in enumerate(t.columns):
        w(f"  platform::sql::Column {c.field}() const {{ return column({i}); }}")
    w("")
    w("  using Table::validateIntegrity;")
    w(f"  std::vector<platform::sql::IntegrityFailure> validateIntegrity(const {t.row} &row, bool isInserting = false) const;")
    if t.companion:
        w(f"  std::vector<platform::sql::IntegrityFailure> validateIntegrity(const {t.companion} &value, bool isInserting = false) const;")
    w("  // Reads one result row; columns under \"prefix.\" when a prefix is given.")
    w(f"  {t.row} map(const platform::sql::ResultRow &row, const QString &tablePrefix = {{}}) const;")
    w(f"  static {t.row} mapRow(const platform::sql::ResultRow &row, const int *indices);")
    w(f"  static std::vector<{t.row}> mapAll(const platform::sql::QueryResult &result, const platform::sql::TableInfo &info);")
    w("};")
    w("")
    w("}  // namespace sarvel::data::local")
    w("")
    return "\n".join(out)


def json_expr(c):
    if c.conv:
        cv = CONVERTERS[c.conv][0]
        return f"{c.field} ? {cv}::toJson(*{c.field}) : Json(nullptr)"
    return f"sql::jsonOf({c.field})"


def text_expr(c, companion=False):
    if c.conv:
        cv = CONVERTERS[c.conv][0]
        if companion:
            return (f"{c.field}.present() ? QStringLiteral(\"Value(\") + ({c.field}.value() ? {cv}::toText(*{c.field}.value()) "
                    f": QStringLiteral(\"null\")) + QLatin1Char(')') : QStringLiteral(\"Value.absent()\")")
        return f"{c.field} ? {cv}::toText(*{c.field}) : QStringLiteral(\"null\")"
    return f"sql::textOf({c.field})"


def gen_source(t):
    out = []
    w = out.append
    w("// Generated from tables.schema by tools/sqlgen/generate_tables.py; do not edit.")
    w("")
    w(f'#include "data/local/tables/{file_stem(t)}.h"')
    w("")
    w('#include "platform/sql/codec.h"')
    w("")
    w("namespace sarvel::data::local {")
    w("")
    w("namespace sql = platform::sql;")
    w("")
    w(f"const sql::TableInfo &{t.cls}::schema() {{")
    w("  static const sql::TableInfo info(")
    w(f"      {cstr(t.sql)},")
    w("      {")
    for c in t.columns:
        kind = KINDS[c.kind][0]
        default = cstr(c.default) if c.default is not None else "QString()"
        client = f"sql::ClientDefault::{c.client or 'None'}"
        constraint = cstr(c.constraint) if c.constraint else "QString()"
        conv = f"sql::Converter::{CONVERTERS[c.conv][2]}" if c.conv else "sql::Converter::None"
        w(f"          {{{cstr(c.sql)}, {cstr(c.field)}, sql::ColumnKind::{kind}, {str(c.nullable).lower()}, {default}, "
          f"{client}, {constraint}, {conv}, {str(c.never_imported).lower()}}},")
    w("      },")
    w(f"      {{{cstr(t.pk)}}});")
    w("  return info;")
    w("}")
    w("")
    w(f"{t.cls}::{t.cls}(sql::Database *db, const QString &alias) : sql::Table(schema(), db, alias) {{}}")
    w("")
    w(f"{t.cls} {t.cls}::createAlias(const QString &alias) const {{ return {t.cls}(attachedDatabase(), alias); }}")
    w("")
    # row
    w(f"Json {t.row}::toJson() const {{")
    w("  Json j = Json::object();")
    for c in t.columns:
        w(f"  j[\"{c.field}\"] = {json_expr(c)};")
    w("  return j;")
    w("}")
    w("")
    w(f"sql::ColumnMap {t.row}::toColumns(bool) const {{")
    w(f"  sql::ColumnWriter w({t.cls}::schema());")
    for i, c in enumerate(t.columns):
        if c.conv:
            cv = CONVERTERS[c.conv][0]
            w(f"  if ({c.field}) w.rowValue({i}, {cv}::toSql(*{c.field}));")
        else:
            w(f"  w.row({i}, {c.field});")
    w("  return w.take();")
    w("}")
    w("")
    w(f"QString {t.row}::toString() const {{")
    w(f"  sql::TextForm t(\"{t.row}\");")
    for c in t.columns:
        if c.conv:
            w(f"  t.add(\"{c.field}\", QString({text_expr(c)}));")
        else:
            w(f"  t.add(\"{c.field}\", {c.field});")
    w("  return t.finish();")
    w("}")
    w("")
    w(f"bool {t.row}::operator==(const {t.row} &o) const {{")
    parts = []
    for c in t.columns:
        if c.conv:
            cv = CONVERTERS[c.conv][0]
            parts.append(f"{cv}::same({c.field}, o.{c.field})")
        else:
            parts.append(f"sql::same({c.field}, o.{c.field})")
    w("  return " + " &&\n         ".join(parts) + ";")
    w("}")
    w("")
    w(f"std::size_t {t.row}::hashCode() const {{")
    w("  std::size_t seed = 0;")
    for c in t.columns:
        if c.conv:
            cv = CONVERTERS[c.conv][0]
            w(f"  sql::hashCombine(seed, {cv}::hash({c.field}));")
        else:
            w(f"  sql::hashCombine(seed, sql::hashOf({c.field}));")
    w("  return seed;")
    w("}")
    w("")
    if t.companion:
        comp = t.companion
        if t.insert:
            req = [c for c in t.columns if c.required]
            args = ", ".join(f"{c.base_type} {c.field}" for c in req)
            w(f"{comp} {comp}::insert({args}) {{")
            w(f"  {comp} c;")
            for c in req:
                w(f"  c.{c.field} = std::move({c.field});")
            w("  return c;")
            w("}")
            w("")
        if t.copywith:
            w(f"{comp} {comp}::copyWith(const {comp} &changes) const {{")
            w(f"  {comp} c = *this;")
            for c in t.columns + [Column("rowid", "int", False)]:
                w(f"  if (changes.{c.field}.present()) c.{c.field} = changes.{c.field};")
            w("  return c;")
            w("}")
            w("")
        w(f"sql::ColumnMap {comp}::toColumns(bool) const {{")
        w(f"  sql::ColumnWriter w({t.cls}::schema());")
        for i, c in enumerate(t.columns):
            if c.conv:
                cv = CONVERTERS[c.conv][0]
                w(f"  if ({c.field}.present())")
                w(f"    w.fieldValue({i}, true, {c.field}.value() ? sql::SqlValue({cv}::toSql(*{c.field}.value())) : sql::SqlValue());")
            else:
                w(f"  w.field({i}, {c.field});")
        w("  w.rowid(rowid);")
        w("  return w.take();")
        w("}")
        w("")
        w(f"QString {comp}::toString() const {{")
        w(f"  sql::TextForm t(\"{comp}\");")
        for c in t.columns:
            if c.conv:
                w(f"  t.add(\"{c.field}\", QString({text_expr(c, True)}));")
            else:
                w(f"  t.add(\"{c.field}\", {c.field});")
        w("  t.add(\"rowid\", rowid);")
        w("  return t.finish();")
        w("}")
        w("")
    # table
    w(f"std::vector<sql::IntegrityFailure> {t.cls}::validateIntegrity(const {t.row} &row, bool isInserting) const {{")
    w("  return Table::validateIntegrity(row.toColumns(), isInserting);")
    w("}")
    w("")
    if t.companion:
        w(f"std::vector<sql::IntegrityFailure> {t.cls}::validateIntegrity(const {t.companion} &value, bool isInserting) const {{")
        w("  return Table::validateIntegrity(value.toColumns(), isInserting);")
        w("}")
        w("")
    w(f"{t.row} {t.cls}::map(const sql::ResultRow &row, const QString &tablePrefix) const {{")
    w("  const auto indices = sql::resolveColumns(row.columns(), schema(), tablePrefix);")
    w("  return mapRow(row, indices.data());")
    w("}")
    w("")
    w(f"{t.row} {t.cls}::mapRow(const sql::ResultRow &row, const int *indices) {{")
    w("  const sql::RowReader r(row, schema(), indices);")
    w(f"  {t.row} out;")
    for i, c in enumerate(t.columns):
        if c.conv:
            cv = CONVERTERS[c.conv][0]
            w(f"  if (auto text = r.textOpt({i})) out.{c.field} = {cv}::fromSql(*text);")
        else:
            fn = READERS[c.kind] + ("Opt" if c.nullable else "")
            w(f"  out.{c.field} = r.{fn}({i});")
    w("  return out;")
    w("}")
    w("")
    w(f"std::vector<{t.row}> {t.cls}::mapAll(const sql::QueryResult &result, const sql::TableInfo &info) {{")
    w("  const auto indices = sql::resolveColumns(result.columns(), info);")
    w(f"  std::vector<{t.row}> out;")
    w("  out.reserve(result.rowCount());")
    w("  for (int i = 0; i < result.rowCount(); ++i) out.push_back(mapRow(result.row(i), indices.data()));")
    w("  return out;")
    w("}")
    w("")
    w("}  // namespace sarvel::data::local")
    w("")
    return "\n".join(out)


def gen_database(tables):
    h = []
    w = h.append
    w("#pragma once")
    w("")
    w("// Generated from tables.schema by tools/sqlgen/generate_tables.py; do not edit.")
    w("")
    w("#include <QString>")
    w("#include <memory>")
    w("#include <vector>")
    w("")
    w('#include "platform/sql/database.h"')
    w("")
    w("namespace sarvel::data::local {")
    w("")
    for t in tables:
        w(f"class {t.cls};")
    w("")
    w("// One table object per table, made on first use and kept for the life of")
    w("// the database object.")
    w("class AppDatabaseTables : public platform::sql::Database {")
    w(" public:")
    w("  explicit AppDatabaseTables(platform::sql::OpenSteps steps);")
    w("  ~AppDatabaseTables() override;")
    w("")
    for t in tables:
        w(f"  const {t.cls} &{t.accessor}() const;")
    w("")
    w("  // The 30 tables in creation order.")
    w("  std::vector<const platform::sql::Table *> allSchemaEntities() const;")
    w("  std::vector<const platform::sql::Table *> allTables() const { return allSchemaEntities(); }")
    w("  // The table of that SQL name, compared in lower case; nullptr when none.")
    w("  const platform::sql::Table *tableByName(const QString &name) const;")
    w("  // The descriptions of the tables in creation order (no database needed).")
    w("  static std::vector<const platform::sql::TableInfo *> schemas();")
    w("")
    w(" private:")
    w("  // The tables made so far, defined in the source: a unique_ptr member per")
    w("  // table would be instantiated in every unit that includes this header.")
    w("  struct Made;")
    w("  std::unique_ptr<Made> made_;")
    w("};")
    w("")
    w("}  // namespace sarvel::data::local")
    w("")
    c = []
    w = c.append
    w("// Generated from tables.schema by tools/sqlgen/generate_tables.py; do not edit.")
    w("")
    w('#include "data/local/app_database_tables.h"')
    w("")
    for t in tables:
        w(f'#include "data/local/tables/{file_stem(t)}.h"')
    w("")
    w("namespace sarvel::data::local {")
    w("")
    w("struct AppDatabaseTables::Made {")
    for t in tables:
        w(f"  std::unique_ptr<{t.cls}> {t.accessor};")
    w("};")
    w("")
    w("AppDatabaseTables::AppDatabaseTables(platform::sql::OpenSteps steps)")
    w("    : Database(std::move(steps)), made_(std::make_unique<Made>()) {}")
    w("")
    w("AppDatabaseTables::~AppDatabaseTables() = default;")
    w("")
    for t in tables:
        w(f"const {t.cls} &AppDatabaseTables::{t.accessor}() const {{")
        w(f"  auto &made = made_->{t.accessor};")
        w(f"  if (!made) made = std::make_unique<{t.cls}>(const_cast<AppDatabaseTables *>(this));")
        w(f"  return *made;")
        w("}")
        w("")
    w("std::vector<const platform::sql::Table *> AppDatabaseTables::allSchemaEntities() const {")
    w("  return {" + ", ".join(f"&{t.accessor}()" for t in tables) + "};")
    w("}")
    w("")
    w("const platform::sql::Table *AppDatabaseTables::tableByName(const QString &name) const {")
    w("  const QString wanted = name.toLower();")
    w("  for (const auto *t : allTables())")
    w("    if (t->actualTableName().toLower() == wanted) return t;")
    w("  return nullptr;")
    w("}")
    w("")
    w("std::vector<const platform::sql::TableInfo *> AppDatabaseTables::schemas() {")
    w("  return {" + ", ".join(f"&{t.cls}::schema()" for t in tables) + "};")
    w("}")
    w("")
    w("}  // namespace sarvel::data::local")
    w("")
    return "\n".join(h), "\n".join(c)


ROLES = (("act", "actNumber"), ("first", "firstName"), ("last", "lastName"), ("main_date", "mainDate"),
         ("minister", "minister"), ("place", "place"), ("cause", "cause"))


def kind_roles(t):
    """The columns a table's kind line gives a role, by role option ("" where none)."""
    o = t.kind[1]
    person = [c for c in str(o.get("person", "")).split(",") if c]
    given = {"act": o.get("act"), "first": person[0] if person else None, "last": person[1] if len(person) > 1 else None,
             "main_date": o.get("main_date"), "minister": o.get("minister"), "place": o.get("place"),
             "cause": o.get("death_cause")}
    names = {c.sql for c in t.columns}
    out = {}
    for role, _ in ROLES:
        column = given[role] if isinstance(given[role], str) else ""
        if column and column not in names:
            raise SystemExit(f"table {t.sql}: no column {column} for the role {role}=")
        out[role] = column
    return out


def gen_kind_roles(tables):
    h = ["#pragma once", "", "// Generated from tables.schema by tools/sqlgen/generate_tables.py; do not edit.", "",
         "#include <QString>", "#include <QStringView>", "#include <vector>", "",
         "namespace sarvel::data::local {", "",
         "// The columns of a record kind's table that its kind line gives a role (act=,",
         "// person=<first>,<last>, main_date=, minister=, place=, death_cause=); empty where it",
         "// has none.",
         "struct KindRoles {", "  QString table;"]
    h += [f"  QString {member};" for _, member in ROLES]
    h += ["};", "", "// Every kind's table, in the schema's order.", "const std::vector<KindRoles> &kindRoles();",
          "// The roles of the kind kept in that table; nullptr where no kind is.",
          "const KindRoles *kindRolesOf(QStringView table);", "", "}  // namespace sarvel::data::local", ""]
    c = ["// Generated from tables.schema by tools/sqlgen/generate_tables.py; do not edit.", "",
         '#include "data/local/tables/kind_roles.h"', "", "namespace sarvel::data::local {", "",
         "const std::vector<KindRoles> &kindRoles() {", "  static const std::vector<KindRoles> roles{"]
    for t in tables:
        if not t.kind:
            continue
        r = kind_roles(t)
        c.append("      {" + ", ".join([cstr(t.sql)] + [cstr(r[role]) if r[role] else "QString()" for role, _ in ROLES])
                 + "},")
    c += ["  };", "  return roles;", "}", "", "const KindRoles *kindRolesOf(QStringView table) {",
          "  for (const auto &r : kindRoles())", "    if (r.table == table) return &r;", "  return nullptr;", "}", "",
          "}  // namespace sarvel::data::local", ""]
    return "\n".join(h), "\n".join(c)


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    if os.path.exists(path):
        with open(path, encoding="utf-8") as f:
            if f.read() == text:
                return
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


def main():
    schema, outdir = sys.argv[1], sys.argv[2]
    tables = parse(schema)
    for t in tables:
        base = os.path.join(outdir, "data", "local", "tables", file_stem(t))
        write(base + ".h", gen_header(t))
        write(base + ".cpp", gen_source(t))
    allh = ["#pragma once", "", "// Generated from tables.schema by tools/sqlgen/generate_tables.py; do not edit.", ""]
    allh += [f'#include "data/local/tables/{file_stem(t)}.h"' for t in tables]
    write(os.path.join(outdir, "data", "local", "tables", "all_tables.h"), "\n".join(allh) + "\n")
    h, c = gen_database(tables)
    write(os.path.join(outdir, "data", "local", "app_database_tables.h"), h)
    write(os.path.join(outdir, "data", "local", "app_database_tables.cpp"), c)
    h, c = gen_kind_roles(tables)
    write(os.path.join(outdir, "data", "local", "tables", "kind_roles.h"), h)
    write(os.path.join(outdir, "data", "local", "tables", "kind_roles.cpp"), c)
    if len(sys.argv) > 3:
        # The list of generated sources, for the build.
        print(";".join(os.path.join(outdir, "data", "local", "tables", file_stem(t) + ".cpp") for t in tables))


if __name__ == "__main__":
    main()
