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
       [changes=keep|clearable] [equality=instant|all] [json=no] [revision=no]
       [outbox=no] (the register writes its own outbox payload)
       [after_read=<function>] [extra=<header>] [tail=<columns>]
       [person=<first name column>,<last name column>] [main_date=<column>]
       [minister=<column>] [place=<column>] [cemetery=<column>]
       [death_place=<column>] [death_cause=<column>]
  act=, person=, main_date= and the others give those fields their roles in
  the field table (the act number, the person's names, the main date, who
  gave the sacrament or led the rite, where it took place or the deceased
  rests, the cemetery, where and of what the person died).
  The same roles (act=, person=, main_date=, minister=, place=, death_cause=)
  are also the kind's roles by table (data/local/tables/kind_roles.h,
  generate_tables.py), for the code below the kinds that reads any kind's
  columns by what they stand for.
       [plain] [payload_text]
       [entity=<Class> entity_header=<path> flatten=<fn> unflatten=<fn>]
       [entity=<Class> entity_path=<path> members=... (kind_classes.py: the
       entity class, its value classes, enums and models generated too)]
  plain: the struct holds its fields and JSON forms only (no Changes,
    copyWith, == or hash): the flat record of a kind whose entity is a class
    of its own.
  payload_text: the kind also writes its outbox payload as JSON text
    (outboxPayloadText), the bytes the JSON library writes for outboxPayload.
  entity=: the register kit's entity is that class; <Class>Kind maps it
    through the hand-written flatten (class to struct) and unflatten (struct
    to class), declared by the generated header.
       [order=<columns>] [keys=members] [polymorphic] [changes_alias=<name>]
       [from_json=no] [model=<class> model_path=<include path without .h>]
  order: the kind's own columns in the entity's order (default: the table's).
  keys=members: the JSON keys default to the member names.
  polymorphic: a class with a virtual destructor and toJson, equal only to a
  value of the same dynamic type (a subclass such as a model never equals it).
  model: a subclass at model_path (its header generated there too) whose
  toJson (the row's JSON, keys model= else the column) and fromEntity are
  generated here.
       [model_from_json] the model's fromJson is generated too: each field
  under its model key, then its json_older= names, every value through its
  text form; an optional text skips empty values (so does a required one
  with skip_empty), a flag or a list of dates of another type fails the
  row, and a missing required time is the creation time, that one now (UTC).
       [declares="<member declarations>"] (defined by hand in the kind's rules)
       [status=<Name>] the list's load status, an enum (initial, loading,
       loaded, error) with toString ("<Name>.<value>"); a kind with an entity
       class has it from kind_classes.py.
Per column, after ";":
  json=<key> remote=<back-end key> older=<a,b> json_older=<a,b> (names the
  model's generated reader also takes, in order) skip_empty carries=-backend,-outbox,
  -bulk,-import,+audit  fallback=<keys> (required date-times: the keys whose
  value a missing one takes, first found, in the JSON forms and the CSV file)
  initial=<C++>
  read=<function(const Json&, const char*)> skip empty_null (an empty text is
  stored as NULL)
  member=<name> model=<key in the model's JSON> copy=no (not in Changes)
  null=empty (the entity's member is optional; a null is stored as the empty
  value) outbox=<n> (its place in the outbox payload) outbox_stored (the
  outbox carries the value as stored) import=<n> (its place in the kind's own
  import payload; a kind whose columns name none queues the outbox payload)
Converted columns: conv=datelist (a list of date-times).
  label= csv= csv_aliases=<a|b> samples=<a|b> (its cells in the rows of the CSV
  import template) section= validator= dictation= list=<header>
  preview; the form: form=<place> form_label= hint= widget= lines= row=
  dictated=<keys of a dictated or scanned map, first found wins; the first is
  the key a dictation binder binds, the others its alternatives>
  form_key= (the form's key where it is not the member) highlight= (the key
  that lights the field after a dictation) snapshot= (its key in the
  dictation snapshot) stretch=<n> (its share of the row)
  csv_at=<n> (its place in the kind's CSV file, from 1) audit= (its label in
  the audit log) audit_keys=<a,b> (other keys the audit log
  labels so) scan=<member of ParishRecordDto> (the recognised act's text
  the field takes from a scan) print=<label> print_at=<n> (its row of the
  printed record) preview_label= preview_at=<section * 100 + row>
  preview_copy (its row of the preview, with a copy button)
  The texts of the interface (form_label, hint, section, audit, preview_label)
  are Polish, marked for lupdate in the generated code (context RecordKinds);
  their translations are in src/app/l10n/translations.
":<column> ; options" adds options to a column: to one of the eight common
columns, or apart from the column line (the screens' options of a kind).
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import generate_tables as gt  # noqa: E402
import kind_classes  # noqa: E402

HEAD = ["id", "parish_id"]
TAIL = ["created_at", "updated_at", "is_synced", "is_deleted"]
TYPES = {"text": "Text", "datetime": "DateTime", "bool": "Boolean", "int": "Integer", "real": "Real"}
CARRY_FLAGS = {"backend": "InBackendRow", "outbox": "InOutbox", "bulk": "InBulkUpload", "import": "InImport",
               "audit": "InAudit"}


def lit(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'


def qlit(text):
    return "QStringLiteral(" + lit(text) + ")" if text else "QString()"


def tlit(text):
    """A label of the interface: marked for lupdate (context RecordKinds) unless it
    still carries its four languages inline."""
    if not text or text.count("|") == 3:
        return qlit(text)
    return 'QStringLiteral(QT_TRANSLATE_NOOP("RecordKinds", ' + lit(text) + "))"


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
        if self.null_empty and not self.col.nullable:
            return f"std::optional<{self.base}>"
        return self.col.cpp_type

    @property
    def optional(self):
        return self.col.nullable or self.null_empty

    @property
    def null_empty(self):
        return self.o.get("null") == "empty"

    @property
    def in_changes(self):
        return self.o.get("copy") != "no"

    def stored(self, expr):
        """The value the row keeps for the member's value expr."""
        if self.o.get("empty_null"):
            return f"{expr} && !{expr}->isEmpty() ? {expr} : std::nullopt"
        if not self.null_empty:
            return expr
        if self.col.nullable:
            return f"std::optional<{self.base}>({expr}.value_or({self.base}()))"
        return f"{expr}.value_or({self.base}())"

    def same(self, a, b):
        if self.col.conv:
            return f"data::local::{gt.CONVERTERS[self.col.conv][0]}::same({a}, {b})"
        if self.col.kind == "datetime":
            return f"platform::sql::same({a}, {b})"
        return f"{a} == {b}"

    def hash(self, expr):
        if self.col.conv:
            return f"data::local::{gt.CONVERTERS[self.col.conv][0]}::hash({expr})"
        return f"platform::sql::hashOf({expr})"

    def initial(self):
        if "initial" in self.o:
            return " = " + self.o["initial"]
        if self.optional:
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
        body = []
        for c in table.columns:
            if c.sql in common or c.kind_opts.get("skip"):
                continue
            if c.conv and c.conv != "datelist":
                raise SystemExit(f"kind {self.name}: converted column {c.sql} is not supported")
            body.append(Field(c, table.annotations.get(c.sql, {}), True))
        if "order" in self.o:
            order = self.o["order"].split(",")
            if sorted(order) != sorted(f.col.sql for f in body):
                raise SystemExit(f"kind {self.name}: order= must name each of its own columns once")
            body.sort(key=lambda f: order.index(f.col.sql))
        self.fields.extend(body)
        for sql in tail:
            self.fields.append(Field(by_sql[sql], table.annotations.get(sql, {}), False))
        self.act = self.o.get("act")
        person = [c for c in str(self.o.get("person", "")).split(",") if c]
        if person and len(person) != 2:
            raise SystemExit(f"kind {self.name}: person= names the first and the last name's columns")
        self.roles = {}
        for column, role in ((self.act, "ActNumber"), (person[0] if person else None, "FirstName"),
                             (person[1] if person else None, "LastName"), (self.o.get("main_date"), "MainDate"),
                             (self.o.get("minister"), "Minister"), (self.o.get("place"), "Place"),
                             (self.o.get("cemetery"), "Cemetery"), (self.o.get("death_place"), "DeathPlace"),
                             (self.o.get("death_cause"), "DeathCause")):
            if not column:
                continue
            if not any(f.col.sql == column for f in self.fields):
                raise SystemExit(f"kind {self.name}: no column {column} for its {role} role")
            self.roles[column] = role
        self.clearable = self.o.get("changes", "keep") == "clearable"
        self.instant = self.o.get("equality", "instant") == "instant"
        self.json = self.o.get("json", "yes") != "no"
        self.plain = bool(self.o.get("plain"))
        self.payload_text = bool(self.o.get("payload_text"))
        self.entity = self.o.get("entity")
        self.revision = self.o.get("revision", "yes") != "no"
        self.outbox = self.o.get("outbox", "yes") != "no"
        self.polymorphic = bool(self.o.get("polymorphic"))
        self.from_json = self.json and self.o.get("from_json", "yes") != "no"
        if self.o.get("keys") == "members":
            for f in self.fields:
                if "json" not in f.o:
                    f.key = f.member
        self.conv = any(f.col.conv for f in self.fields)

    def import_fields(self):
        return self.placed("import", [f for f in self.fields if f.body and "import" in f.o])

    def placed(self, option, fields):
        """fields in the order their option's places give, unplaced ones after."""
        return sorted(fields, key=lambda f: (int(f.o[option]) if option in f.o else 10000))

    def field(self, sql):
        for f in self.fields:
            if f.col.sql == sql:
                return f
        raise SystemExit(f"kind {self.name}: no field {sql}")

    @property
    def stem(self):
        return os.path.basename(self.path)


def own_status(k):
    return k.o.get("status") if "entity_path" not in k.o else None


def gen_entity(k):
    out = []
    w = out.append
    w("#pragma once")
    w("")
    w("// Generated from tables.schema by tools/sqlgen/generate_kinds.py; do not edit.")
    w("")
    w("#include <QDateTime>")
    if k.conv:
        w("#include <QList>")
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
    if own_status(k):
        w("// The load status of the register list.")
        w(f"enum class {own_status(k)} {{ initial, loading, loaded, error }};")
        w(f'// "{own_status(k)}." and the name of the value.')
        w(f"QString toString({own_status(k)} status);")
        w("")
    if k.polymorphic:
        w(f"class {k.name} {{")
        w(" public:")
        w(f"  {k.name}() = default;")
        w(f"  {k.name}(const {k.name} &) = default;")
        w(f"  {k.name}({k.name} &&) = default;")
        w(f"  {k.name} &operator=(const {k.name} &) = default;")
        w(f"  {k.name} &operator=({k.name} &&) = default;")
        w(f"  virtual ~{k.name}() = default;")
        w("")
    else:
        w(f"struct {k.name} {{")
    for f in k.fields:
        w(f"  {f.cpp} {f.member}{f.initial()};")
    if k.revision:
        w("  // Raised by every stored change; the lists tell changes within one second apart by it.")
        w("  qint64 revision = 0;")
    w("")
    if k.plain:
        return gen_plain_entity_tail(k, out)
    if "declares" in k.o:
        w("  // The kind's own (hand-written).")
        w(f"  {k.o['declares']}")
        w("")
    w("  // The fields copyWith may replace; an absent one keeps the old value.")
    w("  struct Changes {")
    for f in k.fields:
        if not f.in_changes:
            continue
        t = f.cpp if (k.clearable and f.optional) else f.base
        w(f"    std::optional<{t}> {f.member};")
    w("  };")
    w(f"  {k.name} copyWith(const Changes &changes) const;")
    w("")
    if k.json:
        w("  // Every field but the revision, in field order; absent optionals as null.")
        w(f"  {'virtual ' if k.polymorphic else ''}Json toJson() const;")
        w("  // The members of toJson named by keys, in the order given.")
        w("  Json toJsonPicking(std::initializer_list<const char *> keys) const;")
        if k.from_json:
            w("  // Reads a back-end row; throws FormatException when a text key holds another kind of value.")
            w(f"  static {k.name} fromJson(const Json &map);")
        w("")
    if k.polymorphic:
        w("  // The same dynamic type and the same fields; date-times as the same instant of the same kind.")
        w(f"  friend bool operator==(const {k.name} &a, const {k.name} &b);")
        w("  std::size_t hashCode() const;")
        w("")
        w(" protected:")
        w(f"  bool sameFields(const {k.name} &other) const;")
        w("};")
    elif k.instant:
        w("  // Date-times are equal only as the same instant of the same kind; the revision is not compared.")
        w(f"  bool operator==(const {k.name} &other) const;")
    else:
        w(f"  friend bool operator==(const {k.name} &, const {k.name} &) = default;")
    if not k.polymorphic:
        w("  std::size_t hashCode() const;")
        w("};")
    w("")
    if "changes_alias" in k.o:
        w(f"using {k.o['changes_alias']} = {k.name}::Changes;")
        w("")
    w(f"inline size_t qHash(const {k.name} &value, size_t seed = 0) {{ return value.hashCode() ^ seed; }}")
    w("")
    w("}  // namespace sarvel")
    if "extra" in k.o:
        w("")
        w(f'#include "{k.o["extra"]}"')
    w("")
    return "\n".join(out)


def gen_plain_entity_tail(k, out):
    w = out.append
    if k.json:
        w("  // Every field but the revision, in field order; absent optionals as null.")
        w("  Json toJson() const;")
        w("  // The members of toJson named by keys, in the order given.")
        w("  Json toJsonPicking(std::initializer_list<const char *> keys) const;")
    if k.from_json:
        w("  // Reads a back-end row; throws FormatException when a text key holds another kind of value.")
        w(f"  static {k.name} fromJson(const Json &map);")
    w("};")
    w("")
    w("}  // namespace sarvel")
    if "extra" in k.o:
        w("")
        w(f'#include "{k.o["extra"]}"')
    w("")
    return "\n".join(out)


def outbox_keys(k):
    return ["id"] + [f.key for f in k.fields if (f.body or f.col.sql == "parish_id") and f.carries_outbox()] + ["is_deleted"]


def gen_entity_traits_header(k):
    """The register kit's traits over the kind's own entity class."""
    n, e = k.name, k.entity
    out = []
    w = out.append
    w("")
    generated = "entity_path" in k.o
    w(f'#include "{k.o["entity_path"] + ".h" if generated else k.o["entity_header"]}"')
    w("")
    w("namespace sarvel {")
    w("")
    if generated:
        w("// The entity's flat record and back (generated with the entity class).")
    else:
        w("// The entity's flat record and back (hand-written: the kind's own rules).")
    w(f"{n} {k.o['flatten']}(const {e} &entity);")
    w(f"{e} {k.o['unflatten']}({n} record);")
    if generated:
        w("// The fields of a flat record, its texts moved out; no rule of the stored row applied.")
        w(f"{e}Fields {kind_classes.lower_first(e)}FieldsFromColumns({n} &record);")
    w("")
    w(f"// {e} as the register kit sees it, through its flat record.")
    w(f"struct {e}Kind : {n}Kind {{")
    w(f"  using Entity = {e};")
    w("")
    w(f"  static platform::sql::ColumnMap columns(const {e} &entity);")
    w(f"  static data::local::{k.table.companion} companion(const {e} &entity);")
    w(f"  static {e} fromRow(const Table::Row &row);")
    w(f"  static registers::RecordRow keys(const {e} &entity);")
    w(f"  static Json outboxPayload(const {e} &entity);")
    if k.payload_text:
        w(f"  static void outboxPayloadText(const {e} &entity, QString &out);")
    w(f"  static {e} withId(const {e} &entity, const QString &id);")
    w("};")
    w("")
    w("}  // namespace sarvel")
    w("")
    return "\n".join(out)


def gen_entity_traits_source(k):
    n, e = k.name, k.entity
    fl, un = k.o["flatten"], k.o["unflatten"]
    out = []
    w = out.append
    w(f"platform::sql::ColumnMap {e}Kind::columns(const {e} &e) {{ return {n}Kind::columns({fl}(e)); }}")
    w("")
    w(f"data::local::{k.table.companion} {e}Kind::companion(const {e} &e) {{ return {n}Kind::companion({fl}(e)); }}")
    w("")
    w(f"{e} {e}Kind::fromRow(const Table::Row &row) {{ return {un}({n}Kind::fromRow(row)); }}")
    w("")
    w(f"registers::RecordRow {e}Kind::keys(const {e} &e) {{ return {n}Kind::keys({fl}(e)); }}")
    w("")
    w(f"Json {e}Kind::outboxPayload(const {e} &e) {{ return {n}Kind::outboxPayload({fl}(e)); }}")
    w("")
    if k.payload_text:
        w(f"void {e}Kind::outboxPayloadText(const {e} &e, QString &out) {{ {n}Kind::outboxPayloadText({fl}(e), out); }}")
        w("")
    w(f"{e} {e}Kind::withId(const {e} &e, const QString &id) {{ return {un}({n}Kind::withId({fl}(e), id)); }}")
    w("")
    return "\n".join(out)


def gen_payload_text(k):
    n = k.name
    by_key = {f.key: f for f in k.fields}
    out = []
    w = out.append
    w(f"void {n}Kind::outboxPayloadText(const {n} &e, QString &out) {{")
    w("  namespace kindjson = registers::kindjson;")
    w("  out += QLatin1Char('{');")
    # Each key written as it stands in the text, its comma included
    # (its length given: a view of a bare literal counts it at run time).
    def key_text(key, first):
        text = ("" if first else ",") + '"' + key + '":'
        return f"QStringView(u{lit(text)}, {len(text)})"
    for i, key in enumerate(outbox_keys(k)):
        f = by_key[key]
        if f.col.kind == "real":
            raise SystemExit(f"kind {n}: no payload text for the real field {f.col.sql}")
        w(f"  kindjson::appendMember(out, {key_text(key, i == 0)}, e.{f.member});")
    w(f"  kindjson::appendMember(out, {key_text('updated_at', False)}, platform::system::nowUtc().toUTC());")
    w("}")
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
    w("  // The back-end table of the same name and a record's id, for back-end traits made from the kind.")
    w(f"  static QString table() {{ return QStringLiteral(\"{t.sql}\"); }}")
    w(f"  static QString id(const {k.name} &entity) {{ return entity.id; }}")
    w("  // Every local column of the entity but its revision.")
    w(f"  static platform::sql::ColumnMap columns(const {k.name} &entity);")
    w(f"  static data::local::{t.companion} companion(const {k.name} &entity);")
    w(f"  static {k.name} fromRow(const Table::Row &row);")
    w(f"  static registers::RecordRow keys(const {k.name} &entity);")
    if k.outbox:
        w("  // The keys the outbox carries, \"updated_at\" the time of building.")
        w(f"  static Json outboxPayload(const {k.name} &entity);")
        if k.payload_text:
            w("  // The same payload as JSON text, from its \"{\" to its last member, without")
            w("  // the closing brace: the bytes the JSON library writes for it.")
            w(f"  static void outboxPayloadText(const {k.name} &entity, QString &out);")
            names = "true" if "revision" in outbox_keys(k) else "false"
            w("  // Whether that text has a \"revision\" member of its own.")
            w(f"  static constexpr bool outboxTextNamesRevision = {names};")
    if k.import_fields():
        w("  // What an import queues: its own keys, not synchronised, without the change time.")
        w(f"  static Json importPayload(const {k.name} &entity);")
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
    if k.entity:
        return "\n".join(out) + gen_entity_traits_header(k)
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


def model_read(f, created):
    keys = [f.o.get("model", f.col.sql)] + list(filter(None, str(f.o.get("json_older", "")).split(",")))
    keyed = "{" + ", ".join(lit(x) for x in keys) + "}"
    if f.col.conv == "datelist":
        return f"kindjson::dateList(row, {lit(keys[0])})"
    kd = f.col.kind
    if kd == "text":
        if f.optional:
            return f"lenient::filled(row, {keyed})"
        reader = "filled" if f.o.get("skip_empty") else "text"
        return f"lenient::{reader}(row, {keyed}).value_or(QString())"
    if kd == "datetime":
        if f.optional:
            return f"lenient::date(row, {keyed})"
        return f"lenient::date(row, {keyed}).value_or({created})"
    if kd == "bool":
        return f"kindjson::flag(row, {lit(keys[0])})"
    raise SystemExit(f"{f.col.sql}: no text-form reader for its type")


def gen_model_from_json(k, m, w):
    w(f"{m} {m}::fromJson(const Json &row) {{")
    w("  namespace kindjson = registers::kindjson;")
    w("  namespace lenient = registers::lenient;")
    w(f"  {m} e;")
    created = k.field("created_at")
    w(f"  e.{created.member} = {model_read(created, 'platform::system::nowUtc().toUTC()')};")
    for f in k.fields:
        if f is not created:
            w(f"  e.{f.member} = {model_read(f, 'e.' + created.member)};")
    w("  return e;")
    w("}")
    w("")


def gen_outbox(k, w):
    n = k.name
    w(f"Json {n}Kind::outboxPayload(const {n} &e) {{")
    keys = outbox_keys(k)
    outbox = [f for f in k.fields if f.body and f.carries_outbox()]
    if k.o.get("keys") == "members" or any("outbox" in f.o for f in outbox):
        # Keyed by the local columns, in the places the description gives.
        w("  namespace kindjson = registers::kindjson;")
        w("  Json j = Json::object();")
        for f in [k.field("id"), k.field("parish_id")] + k.placed("outbox", outbox) + [k.field("is_deleted")]:
            value = f.stored("e." + f.member) if f.o.get("outbox_stored") else "e." + f.member
            w(f"  j[{lit(f.col.sql)}] = kindjson::put({value});")
    elif k.json:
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


def gen_source(k):
    t = k.table
    n = k.name
    out = []
    w = out.append
    w("// Generated from tables.schema by tools/sqlgen/generate_kinds.py; do not edit.")
    w("")
    w(f'#include "{k.path}_kind.h"')
    w("")
    if k.polymorphic:
        w("#include <typeinfo>")
        w("")
    w('#include "core/error/exceptions.h"')
    w('#include "core/registers/kind_json.h"')
    if k.o.get("model_from_json"):
        w('#include "core/registers/lenient_row.h"')
    if k.payload_text:
        w('#include "core/registers/kind_json_text.h"')
    w('#include "core/utils/iso8601_text.h"')
    w('#include "platform/sql/codec.h"')
    w('#include "platform/system/time_source.h"')
    if "model_path" in k.o:
        w(f'#include "{k.o["model_path"]}.h"')
    w("")
    w("namespace sarvel {")
    w("")
    if own_status(k):
        st = own_status(k)
        w(f"QString toString({st} status) {{")
        w('  static const char *const names[] = {"initial", "loading", "loaded", "error"};')
        w(f'  return QStringLiteral("{st}.") + QLatin1String(names[static_cast<int>(status)]);')
        w("}")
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
    if not k.plain:
        w(f"{n} {n}::copyWith(const Changes &c) const {{")
        w(f"  {n} e = *this;")
        for f in k.fields:
            if f.in_changes:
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
    if k.from_json:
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
    if k.polymorphic and not k.plain:
        w(f"bool operator==(const {n} &a, const {n} &b) {{ return typeid(a) == typeid(b) && a.sameFields(b); }}")
        w("")
    if (k.instant or k.polymorphic) and not k.plain:
        w(f"bool {n}::{'sameFields' if k.polymorphic else 'operator=='}(const {n} &o) const {{")
        terms = [f.same(f.member, "o." + f.member) for f in k.fields]
        w("  return " + " &&\n         ".join(terms) + ";")
        w("}")
        w("")
    if not k.plain:
        w(f"std::size_t {n}::hashCode() const {{")
        w("  std::size_t h = 17;")
        for f in k.fields:
            w(f"  h = h * 31 + {f.hash(f.member)};")
        if not k.instant and k.revision:
            w("  h = h * 31 + platform::sql::hashOf(revision);")
        w("  return h;")
        w("}")
        w("")
    row_fields = {c.sql: c.field for c in t.columns}
    w(f"data::local::{t.companion} {n}Kind::companion(const {n} &e) {{")
    w(f"  data::local::{t.companion} c;")
    for f in k.fields:
        w(f"  c.{row_fields[f.col.sql]} = {f.stored('e.' + f.member)};")
    w("  return c;")
    w("}")
    w("")
    by_col = {f.col.sql: f for f in k.fields}
    if any(c.conv for c in t.columns if c.sql in by_col):
        w(f"platform::sql::ColumnMap {n}Kind::columns(const {n} &e) {{ return companion(e).toColumns(); }}")
    else:
        # What the companion's columns would be, written without the companion:
        # the record's fields in the table's order, each as the companion keeps it.
        w(f"platform::sql::ColumnMap {n}Kind::columns(const {n} &e) {{")
        w(f"  platform::sql::ColumnWriter w(data::local::{t.cls}::schema());")
        for i, c in enumerate(t.columns):
            f = by_col.get(c.sql)
            if f:
                w(f"  w.value<{c.cpp_type}>({i}, {f.stored('e.' + f.member)});")
        w("  return w.take();")
        w("}")
    w("")
    w(f"{n} {n}Kind::fromRow(const Table::Row &row) {{")
    w(f"  {n} e;")
    for f in k.fields:
        w(f"  e.{f.member} = row.{row_fields[f.col.sql]};")
    if k.revision:
        w("  e.revision = row.revision;")
    w("  return e;")
    w("}")
    w("")
    act = f"e.{k.field(k.act).member}" if k.act else "QString()"
    # A kind whose rows may lack a parish (a household's members) keys them under the empty one.
    parish = "e.parishId.value_or(QString())" if k.field("parish_id").optional else "e.parishId"
    w(f"registers::RecordRow {n}Kind::keys(const {n} &e) {{ return {{{{}}, e.id, {parish}, {act}, e.isDeleted}}; }}")
    w("")
    if k.outbox:
        gen_outbox(k, w)
        if k.payload_text:
            w(gen_payload_text(k))
    if k.import_fields():
        w(f"Json {n}Kind::importPayload(const {n} &e) {{")
        w("  namespace kindjson = registers::kindjson;")
        w("  Json j = Json::object();")
        for f in [k.field("id"), k.field("parish_id")] + k.import_fields() + [k.field("is_deleted")]:
            w(f"  j[{lit(f.col.sql)}] = kindjson::put(e.{f.member});")
        w("  j[\"is_synced\"] = false;")
        w("  return j;")
        w("}")
        w("")
    if "model" in k.o:
        m = k.o["model"]
        w(f"{m} {m}::fromEntity(const {n} &entity) {{")
        w(f"  {m} model;")
        w(f"  static_cast<{n} &>(model) = entity;")
        w("  return model;")
        w("}")
        w("")
        if k.o.get("model_from_json"):
            gen_model_from_json(k, m, w)
        w(f"Json {m}::toJson() const {{")
        w("  namespace kindjson = registers::kindjson;")
        w("  Json j = Json::object();")
        for f in k.fields:
            w(f"  j[{lit(f.o.get('model', f.col.sql))}] = kindjson::put({f.member});")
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
        if f.col.conv:
            continue  # no member binding for a converted type yet
        o = f.o
        aliases = ", ".join(qlit(x) for x in filter(None, str(o.get("csv_aliases", "")).split("|")))
        dictated = ", ".join(qlit(x) for x in filter(None, str(o.get("dictated", "")).split(",")))
        audit_keys = ", ".join(qlit(x) for x in filter(None, str(o.get("audit_keys", "")).split(",")))
        samples = ", ".join(qlit(x) for x in str(o["samples"]).split("|")) if "samples" in o else ""
        fallbacks = ", ".join(qlit(x) for x in filter(None, str(o.get("fallback", "")).split(",")))
        pres = (f"{{{qlit(str(o.get('label', '')))}, {qlit(str(o.get('csv', '')))}, {{{aliases}}}, "
                f"{tlit(str(o.get('section', '')))}, {qlit(str(o.get('validator', '')))}, "
                f"{qlit(str(o.get('dictation', '')))}, {qlit(str(o.get('list', '')))}, "
                f"{'true' if o.get('preview') else 'false'}, {int(o.get('form', 0))}, "
                f"{tlit(str(o.get('form_label', '')))}, {tlit(str(o.get('hint', '')))}, "
                f"{qlit(str(o.get('widget', '')))}, {int(o.get('lines', 1))}, {qlit(str(o.get('row', '')))}, "
                f"{{{dictated}}}, {qlit(str(o.get('form_key', '')))}, {qlit(str(o.get('highlight', '')))}, "
                f"{qlit(str(o.get('snapshot', '')))}, {int(o.get('stretch', 1))}, {int(o.get('csv_at', 0))}, "
                f"{tlit(str(o.get('audit', '')))}, {{{audit_keys}}}, {qlit(str(o.get('scan', '')))}, "
                f"{qlit(str(o.get('print', '')))}, {int(o.get('print_at', 0))}, "
                f"{tlit(str(o.get('preview_label', '')))}, {int(o.get('preview_at', 0))}, "
                f"{'true' if o.get('preview_copy') else 'false'}, {{{samples}}}, "
                f"registers::FieldRole::{k.roles.get(f.col.sql, 'None')}, {{{fallbacks}}}}}")
        w(f"      {{{lit(f.member)}, {lit(f.key)}, {lit(f.col.sql)}, registers::FieldType::{TYPES[f.col.kind]}, "
          f"{'true' if f.optional else 'false'}, {f.carries()}, &{n}::{f.member},")
        w(f"       {pres}}},")
    w("  }};")
    w("  return table;")
    w("}")
    w("")
    if k.entity:
        w(gen_entity_traits_source(k))
    w("}  // namespace sarvel")
    w("")
    return "\n".join(out)


def gen_model_header(k):
    n, m = k.name, k.o["model"]
    out = ["#pragma once", "", "// Generated from tables.schema by tools/sqlgen/generate_kinds.py; do not edit.", "",
           f'#include "{k.path}.h"', "", "namespace sarvel {", ""]
    w = out.append
    w(f"// A {n} that reads and writes the JSON of its back-end row.")
    w(f"class {m} : public {n} {{")
    w(" public:")
    w(f"  {m}() = default;")
    w(f"  static {m} fromEntity(const {n} &entity);")
    if k.o.get("model_from_json"):
        w("  // Each field under its model key, then its older names; throws FormatException")
        w("  // for a value of another type (a flag that is not a boolean, a list of dates that is not one).")
        w(f"  static {m} fromJson(const Json &row);")
    w(f"  // The row under the model's names, {len(k.fields)} keys.")
    w(f"  Json toJson() const{' override' if k.polymorphic else ''};")
    w(f"  {n} toEntity() const {{ return {n}(*this); }}")
    w("};")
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
        if "model" in k.o and "model_path" in k.o:
            gt.write(os.path.join(outdir, k.o["model_path"]) + ".h", gen_model_header(k))
        kind_classes.generate(k, gt.write, outdir)


if __name__ == "__main__":
    main()
