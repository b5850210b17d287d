"""The entity classes of a record kind whose entity is an immutable class over
its flat record (generate_kinds.py calls this module).

In a table block, besides the kind line:
  value [<namespace>::]<Class> path=<include path without .h>
        fields=<name>[:<type>],...  (types: text (the default), text?, int,
        int?, bool) [declares="<inline member definitions>"]
        [model_class=<Class> model_header=<include path without .h>]
    A value class (a baptism's parent): a constructor taking its fields in
    order, accessors, == (the same class and equal fields) and qHash; its
    model subclass adds fromEntity, Changes, copyWith and toJson (the fields'
    snake-case keys, absent values as null).
  enum <Name> path=<include path> values=<a,b,...> fallback=<value>
       [prefix=<text read before a name>]
    Stored and exchanged by the value's name: <name>Values (in order),
    <name>Name(value) and parse<Name>(text) (the fallback for any other text).
The kind line's options for the entity class:
  entity=<Class> entity_path=<include path without .h>
  members=<member>,...  the entity's members in order: a flat field's name;
    <name>:<Value> (the value over the columns "<snake name>_<field>"),
    <name>:<Enum>=<column> (an enum stored by name in the column), or
    <name>:<type> (a member with no column).
  fixed=<members> not in Changes (copyWith keeps them); resets=<members>
    copyWith sets to their initial value instead.
  list=<act member>,<date member> the list's order key and fingerprint,
    worked out once per record; list_texts=<accessor>,... texts the kind's
    rules make for the list (<entity>ListTexts, hand-written), cached alike.
  after_row=<function(<Entity>Fields &)> the kind's rule for a stored row.
  status=<Name> the list state's load status (initial, loading, loaded, error).
  model_class=<Class> model_header=<path> model_fixed=<members>
    model_order=<members of its JSON, in order>: the serialisable subclass
    whose values are always their models.
"""

import re

import generate_tables as gt

VALUE_TYPES = {
    "text": ("QString", False),
    "text?": ("std::optional<QString>", True),
    "int": ("int", False),
    "int?": ("std::optional<int>", True),
    "bool": ("bool", False),
}


def snake(name):
    return re.sub(r"([A-Z])", r"_\1", name).lower()


def lower_first(name):
    return name[:1].lower() + name[1:]


def split_list(text):
    return [x for x in str(text or "").split(",") if x]


def initial_of(cpp):
    if cpp == "bool":
        return " = false"
    if cpp in ("int", "qint64"):
        return " = 0"
    return ""


class Value:
    def __init__(self, name, opts):
        self.ns, _, self.cls = name.rpartition("::")
        self.qual = name
        self.o = opts
        self.path = opts["path"]
        self.fields = []
        for item in split_list(opts["fields"]):
            fname, _, ftype = item.partition(":")
            cpp, optional = VALUE_TYPES[ftype or "text"]
            self.fields.append((fname, cpp, optional))
        self.model = opts.get("model_class")
        self.model_qual = (self.ns + "::" + self.model) if (self.model and self.ns) else self.model


class Enum:
    def __init__(self, name, opts):
        self.name = name
        self.path = opts["path"]
        self.values = split_list(opts["values"])
        self.fallback = opts["fallback"]
        self.prefix = opts.get("prefix", "")
        self.fn_name = lower_first(name) + "Name"
        self.fn_parse = "parse" + name
        self.fn_values = lower_first(name) + "Values"


class Member:
    """One member of the entity class."""

    def __init__(self, name, cpp, how, field=None, value=None, enum=None, initial=""):
        self.name, self.cpp, self.how = name, cpp, how  # how: column, value, enum, own
        self.field, self.value, self.enum, self.init = field, value, enum, initial
        self.columns = []  # (value field, flat field) of a value member

    @property
    def optional(self):
        return self.cpp.startswith("std::optional<")


class EntityClass:
    def __init__(self, kind, values, enums):
        o = kind.o
        self.kind = kind
        self.name = o["entity"]
        self.path = o["entity_path"]
        self.values = values
        self.enums = enums
        by_member = {f.member: f for f in kind.fields}
        by_sql = {f.col.sql: f for f in kind.fields}
        self.members = []
        for item in split_list(o["members"]):
            name, _, rest = item.partition(":")
            typ, _, column = rest.partition("=")
            if not typ:
                f = by_member[name]
                self.members.append(Member(name, f.cpp, "column", field=f, initial=f.initial()))
            elif typ in values:
                v = values[typ]
                m = Member(name, v.qual, "value", value=v)
                for fname, _, _ in v.fields:
                    f = by_sql.get(snake(name) + "_" + snake(fname))
                    m.columns.append((fname, f))
                self.members.append(m)
            elif typ in enums:
                e = enums[typ]
                f = by_sql[column or snake(name)]
                self.members.append(Member(name, e.name, "enum", field=f, enum=e,
                                           initial=f" = {e.name}::{e.fallback}"))
            else:
                cpp, _ = VALUE_TYPES[typ]
                self.members.append(Member(name, cpp, "own", initial=initial_of(cpp)))
        self.fixed = set(split_list(o.get("fixed")))
        self.resets = split_list(o.get("resets"))
        self.list = split_list(o.get("list"))
        self.list_texts = split_list(o.get("list_texts"))
        self.after_row = o.get("after_row")
        self.status = o.get("status")
        self.model = o.get("model_class")
        self.model_header = o.get("model_header")
        self.model_fixed = set(split_list(o.get("model_fixed")))
        self.model_order = split_list(o.get("model_order")) or [m.name for m in self.members]
        self.flatten = o["flatten"]
        self.unflatten = o["unflatten"]
        self.fields_of = lower_first(self.name) + "FieldsFromColumns"

    @property
    def plain(self):
        return [m for m in self.members if m.how != "value"]

    @property
    def held(self):
        return [m for m in self.members if m.how == "value"]

    def changes(self, fixed):
        return [m for m in self.members if m.name not in fixed]


def head(includes, extra=()):
    out = ["#pragma once", "", "// Generated from tables.schema by tools/sqlgen/generate_kinds.py; do not edit.", ""]
    out += [f"#include {i}" for i in includes]
    if extra:
        out.append("")
        out += [f'#include "{i}"' for i in extra]
    return out


def ns_open(ns):
    return f"namespace sarvel{'::' + ns if ns else ''} {{"


def ns_close(ns):
    return f"}}  // namespace sarvel{'::' + ns if ns else ''}"


def gen_enum(e):
    out = head(["<QString>", "<array>"])
    w = out.append
    w("")
    w(ns_open(""))
    w("")
    w(f"enum class {e.name} {{ {', '.join(e.values)} }};")
    w("")
    w("// In declaration order.")
    w(f"inline constexpr std::array<{e.name}, {len(e.values)}> {e.fn_values} = {{")
    w("    " + ", ".join(f"{e.name}::{v}" for v in e.values) + "};")
    w("")
    w(f"inline QString {e.fn_name}({e.name} value) {{")
    w("  switch (value) {")
    for v in e.values:
        w(f"    case {e.name}::{v}: return QStringLiteral(\"{v}\");")
    w("  }")
    w(f"  return QStringLiteral(\"{e.fallback}\");")
    w("}")
    w("")
    w(f"// The value of a name{', also after ' + gt_quote(e.prefix) if e.prefix else ''}; {e.fallback} for any other text.")
    w(f"inline {e.name} {e.fn_parse}(const QString &text) {{")
    if e.prefix:
        w(f"  static const QString prefix = QStringLiteral(\"{e.prefix}\");")
        w("  const QString name = text.startsWith(prefix) ? text.mid(prefix.size()) : text;")
    else:
        w("  const QString &name = text;")
    w(f"  for (const auto value : {e.fn_values})")
    w(f"    if ({e.fn_name}(value) == name) return value;")
    w(f"  return {e.name}::{e.fallback};")
    w("}")
    w("")
    w(ns_close(""))
    w("")
    return "\n".join(out)


def gt_quote(text):
    return '"' + text + '"'


def hash_term(expr, cpp):
    if cpp.startswith("std::optional<"):
        inner = cpp[len("std::optional<"):-1]
        return [f"{expr}.value_or({inner}())", f"{expr}.has_value()"]
    return [expr]


def gen_value(v):
    out = head(["<QHashFunctions>", "<QString>", "<optional>", "<typeinfo>"])
    w = out.append
    c = v.cls
    w("")
    w(ns_open(v.ns))
    w("")
    w(f"class {c} {{")
    w(" public:")
    w(f"  {c}() = default;")
    params = ", ".join(f"{cpp} {n}" for n, cpp, _ in v.fields)
    inits = ", ".join(f"{n}_({n if cpp in ('int', 'bool') else f'std::move({n})'})" for n, cpp, _ in v.fields)
    w(f"  {c}({params})")
    w(f"      : {inits} {{}}")
    w(f"  virtual ~{c}() = default;")
    w("")
    for n, cpp, _ in v.fields:
        ret = cpp if cpp in ("int", "bool") else f"const {cpp} &"
        w(f"  {ret}{'' if ret.endswith('&') else ' '}{n}() const {{ return {n}_; }}")
    if "declares" in v.o:
        w(f"  {v.o['declares']}")
    w("")
    w("  // Equal when of the same class with equal fields.")
    w(f"  friend bool operator==(const {c} &a, const {c} &b) {{ return typeid(a) == typeid(b) && a.sameFields(b); }}")
    w(f"  bool sameFields(const {c} &o) const {{")
    w("    return " + " && ".join(f"{n}_ == o.{n}_" for n, _, _ in v.fields) + ";")
    w("  }")
    w("")
    w(" private:")
    for n, cpp, _ in v.fields:
        w(f"  {cpp} {n}_{initial_of(cpp)};")
    w("};")
    w("")
    terms = []
    for n, cpp, _ in v.fields:
        terms += hash_term(f"v.{n}()", cpp)
    w(f"inline size_t qHash(const {c} &v, size_t seed = 0) {{ return qHashMulti(seed, {', '.join(terms)}); }}")
    w("")
    w(ns_close(v.ns))
    w("")
    return "\n".join(out)


def json_of(expr, cpp):
    if cpp.startswith("std::optional<"):
        return f"registers::orNull({expr})"
    return expr


def gen_value_model(v):
    out = head([], ["core/registers/kind_values.h", f"{v.path}.h", "platform/json/json.h"])
    w = out.append
    m, c = v.model, v.cls
    w("")
    w(ns_open(v.ns))
    w("")
    w(f"// The serialisable {c}.")
    w(f"class {m} : public {c} {{")
    w(" public:")
    w(f"  using {c}::{c};")
    w(f"  static {m} fromEntity(const {c} &v) {{ return {m}({', '.join(f'v.{n}()' for n, _, _ in v.fields)}); }}")
    w("  struct Changes {")
    for n, cpp, opt in v.fields:
        w(f"    std::optional<{cpp[len('std::optional<'):-1] if opt else cpp}> {n}{{}};")
    w("  };")
    w("  // A value not given keeps the current one.")
    w(f"  {m} copyWith(const Changes &c) const {{")
    args = ", ".join(f"c.{n} ? {'c.' + n if opt else '*c.' + n} : {n}()" for n, _, opt in v.fields)
    w(f"    return {m}({args});")
    w("  }")
    w(f"  // {', '.join(gt_quote(snake(n)) for n, _, _ in v.fields)}; absent values as null.")
    w("  Json toJson() const {")
    w("    Json j = Json::object();")
    for n, cpp, _ in v.fields:
        w(f"    j[\"{snake(n)}\"] = {json_of(n + '()', cpp)};")
    w("    return j;")
    w("  }")
    w("};")
    w("")
    w(ns_close(v.ns))
    w("")
    return "\n".join(out)


def member_ret(m):
    if m.cpp in ("bool", "int", "qint64") or m.how == "enum":
        return f"{m.cpp} "
    return f"const {m.cpp} &"


def gen_entity_header(ec):
    e = ec.name
    includes = ["<QDateTime>", "<QString>", "<array>", "<memory>", "<mutex>", "<optional>"]
    extra = []
    if ec.list:
        extra.append("core/utils/act_number_sort_utils.h")
    extra += sorted(set(v.path + ".h" for v in ec.values.values()))
    extra += sorted(set(x.path + ".h" for x in ec.enums.values()))
    out = head(includes, extra)
    w = out.append
    w("")
    w(ns_open(""))
    w("")
    if ec.status:
        w("// The load status of the register list.")
        w(f"enum class {ec.status} {{ initial, loading, loaded, error }};")
        w("")
    w(f"// Every field of a {e} but its values and its revision; compared whole.")
    w(f"struct {e}Values {{")
    for m in ec.plain:
        w(f"  {m.cpp} {m.name}{m.init};")
    w(f"  friend bool operator==(const {e}Values &, const {e}Values &) = default;")
    w("};")
    w("")
    w(f"// Every field of a {e}, its values as plain ones.")
    w(f"struct {e}Fields : {e}Values {{")
    for m in ec.held:
        w(f"  {m.cpp} {m.name};")
    w("  // Raised by every stored change; the list tells changes within one second apart by it.")
    w("  qint64 revision = 0;")
    w("};")
    w("")
    w(f"// An immutable value: copies share the data and are made with copyWith.")
    w(f"class {e} {{")
    w(" public:")
    w(f"  explicit {e}({e}Fields fields);")
    w(f"  {e}(const {e} &) = default;")
    w(f"  {e} &operator=(const {e} &) = default;")
    w(f"  virtual ~{e}() = default;")
    w("")
    for m in ec.members:
        src = f"*d_->owned.{m.name}" if m.how == "value" else f"d_->v.{m.name}"
        w(f"  {member_ret(m)}{m.name}() const {{ return {src}; }}")
    w("  qint64 revision() const { return d_->revision; }")
    if ec.list:
        w("")
        w("  // The list's order key of the act number and date, and the entry's part of")
        w("  // the list fingerprint (id \":\" synced \":\" update milliseconds \":\" revision);")
        w("  // worked out on first use, as the kind's list texts are.")
        w("  const ActNumberSortUtils::Key &listKey() const { return listFields().key; }")
        w("  const QString &listFingerprint() const { return listFields().fingerprint; }")
        for i, t in enumerate(ec.list_texts):
            w(f"  const QString &{t}() const {{ return listFields().texts[{i}]; }}")
    w("")
    w("  // A snapshot of the fields (the values in their plain classes).")
    w(f"  {e}Fields fields() const;")
    w("")
    w("  // What copyWith replaces; an absent value keeps the current one.")
    w("  struct Changes {")
    for m in ec.changes(ec.fixed):
        w(f"    std::optional<{m.cpp[len('std::optional<'):-1] if m.optional else m.cpp}> {m.name}{{}};")
    w("  };")
    kept = [m for m in sorted(ec.fixed) if m not in ec.resets]
    note = f"; {', '.join(kept)} are kept" if kept else ""
    if ec.resets:
        note += f", {', '.join(ec.resets)} of the copy initial"
    w(f"  // A plain {e}{note}.")
    w(f"  {e} copyWith(const Changes &changes) const;")
    w("")
    w("  // Equal when of the same class with equal fields (a model never equals a plain record).")
    w(f"  friend bool operator==(const {e} &a, const {e} &b);")
    w("")
    w(" protected:")
    w("  struct Owned {")
    for m in ec.held:
        w(f"    std::shared_ptr<const {m.cpp}> {m.name};")
    w("  };")
    w("  // The values are held by pointer so that a model holds model values.")
    w(f"  {e}(const {e}Fields &fields, Owned owned);")
    w(f"  bool sameFields(const {e} &o) const;")
    w("")
    w(" private:")
    if ec.list:
        w("  struct ListFields {")
        w("    ActNumberSortUtils::Key key;")
        w("    QString fingerprint;")
        w(f"    std::array<QString, {len(ec.list_texts)}> texts;")
        w("  };")
    w("  // Shared by every copy: a list of many thousand entries is copied, narrowed")
    w("  // and sorted at the cost of one pointer per entry.")
    w("  struct Data {")
    w(f"    Data({e}Values &&values, qint64 revision, Owned owned)")
    w("        : v(std::move(values)), owned(std::move(owned)), revision(revision) {}")
    w(f"    {e}Values v;")
    w("    // A plain record's values may be shared with other records of equal values, a model's are its own.")
    w("    Owned owned;")
    w("    qint64 revision;")
    if ec.list:
        w("    mutable std::once_flag listOnce;")
        w("    // Made on first use only: records read from a file or for a printout never need them.")
        w("    mutable std::unique_ptr<const ListFields> list;")
    w("  };")
    if ec.list:
        w("  const ListFields &listFields() const;")
    w("  std::shared_ptr<const Data> d_;")
    w("};")
    w("")
    w(f"size_t qHash(const {e} &value, size_t seed = 0);")
    w("")
    if ec.list_texts:
        w("// The list texts of the kind's own rules (hand-written), in the order of their accessors.")
        w(f"std::array<QString, {len(ec.list_texts)}> {lower_first(e)}ListTexts(const {e} &entity);")
        w("")
    if ec.after_row:
        w("// The kind's rule for a record read from a stored row (hand-written).")
        w(f"void {ec.after_row}({e}Fields &fields);")
        w("")
    w("// Puts the given values of changes into fields (the entity's and its model's copyWith).")
    w("template <typename C>")
    w(f"void apply{e}Changes({e}Fields &f, const C &c) {{")
    for m in ec.changes(ec.fixed):
        w(f"  if (c.{m.name}) f.{m.name} = *c.{m.name};")
    w("}")
    w("")
    w(ns_close(""))
    w("")
    return "\n".join(out)


def gen_entity_model_header(ec):
    e, m = ec.name, ec.model
    extra = [ec.path + ".h"] + sorted(set(v.o["model_header"] + ".h" for v in ec.values.values() if v.model))
    extra.append("platform/json/json.h")
    out = head([], extra)
    w = out.append
    w("")
    w(ns_open(""))
    w("")
    w(f"// The serialisable {e}: its values are always their models.")
    w(f"class {m} : public {e} {{")
    w(" public:")
    w(f"  explicit {m}(const {e}Fields &fields);")
    w(f"  static {m} fromEntity(const {e} &entity) {{ return {m}(entity.fields()); }}")
    w("")
    w("  struct Changes {")
    for x in ec.changes(ec.model_fixed):
        w(f"    std::optional<{x.cpp[len('std::optional<'):-1] if x.optional else x.cpp}> {x.name}{{}};")
    w("  };")
    w(f"  // An absent value keeps the current one (an optional field cannot be cleared here); "
      f"{', '.join(sorted(ec.model_fixed))} are kept.")
    w(f"  {m} copyWith(const Changes &changes) const;")
    w("")
    for x in ec.held:
        mq = x.value.model_qual
        w(f"  const {mq} &{x.name}() const {{ return static_cast<const {mq} &>({e}::{x.name}()); }}")
    w("")
    w(f"  // The {len(ec.model_order)} keys, in order; absent values as null.")
    w("  Json toJson() const;")
    w("};")
    w("")
    w(ns_close(""))
    w("")
    return "\n".join(out)


def flat_value(f, expr):
    """A value member's field as its flat column takes it."""
    if f.cpp.startswith("std::optional<qint64>"):
        return f"registers::optionalAs<qint64>({expr})"
    return expr


def gen_entity_source(ec):
    e = ec.name
    k = ec.kind
    out = ["// Generated from tables.schema by tools/sqlgen/generate_kinds.py; do not edit.", ""]
    w = out.append
    w(f'#include "{ec.path}.h"')
    w("")
    w("#include <QHashFunctions>")
    w("#include <typeinfo>")
    w("")
    w('#include "core/registers/kind_values.h"')
    w('#include "core/utils/iso8601_text.h"')
    w(f'#include "{k.path}_kind.h"')
    if ec.model:
        w(f'#include "{ec.model_header}.h"')
    w("")
    w(ns_open(""))
    w("")
    owned = ", ".join(f"registers::sharedRecent(f.{m.name})" for m in ec.held)
    w(f"{e}::{e}({e}Fields f) {{")
    w(f"  Owned owned{{{owned}}};")
    w("  const qint64 revision = f.revision;")
    w("  d_ = std::make_shared<Data>(std::move(f), revision, std::move(owned));")
    w("}")
    w("")
    w(f"{e}::{e}(const {e}Fields &fields, Owned owned)")
    w(f"    : d_(std::make_shared<Data>({e}Values(fields), fields.revision, std::move(owned))) {{}}")
    w("")
    if ec.list:
        act, date = ec.list
        w(f"const {e}::ListFields &{e}::listFields() const {{")
        w("  const Data &d = *d_;")
        w("  std::call_once(d.listOnce, [this, &d] {")
        w("    auto made = std::make_unique<ListFields>();")
        w(f"    made->key = ActNumberSortUtils::listKey(d.v.{act}, d.v.{date});")
        w("    made->fingerprint = d.v.id + (d.v.isSynced ? QLatin1String(\":true:\") : QLatin1String(\":false:\")) +")
        w("                        QString::number(d.v.updatedAt.toMSecsSinceEpoch()) + QLatin1Char(':') +")
        w("                        QString::number(d.revision);")
        if ec.list_texts:
            w(f"    made->texts = {lower_first(e)}ListTexts(*this);")
        w("    d.list = std::move(made);")
        w("  });")
        w("  return *d.list;")
        w("}")
        w("")
    w(f"{e}Fields {e}::fields() const {{")
    w(f"  {e}Fields f;")
    w(f"  static_cast<{e}Values &>(f) = d_->v;")
    for m in ec.held:
        w(f"  f.{m.name} = {m.name}();")
    w("  f.revision = d_->revision;")
    w("  return f;")
    w("}")
    w("")
    w(f"{e} {e}::copyWith(const Changes &c) const {{")
    w(f"  {e}Fields f = fields();")
    w(f"  apply{e}Changes(f, c);")
    for r in ec.resets:
        m = next(x for x in ec.members if x.name == r)
        w(f"  f.{r} = {m.cpp}{{{m.init.replace(' = ', '')}}};")
    w(f"  return {e}(f);")
    w("}")
    w("")
    w(f"bool {e}::sameFields(const {e} &o) const {{")
    w("  if (d_ == o.d_) return true;")
    w("  const Owned &a = d_->owned, &b = o.d_->owned;")
    w("  return d_->v == o.d_->v && " + " && ".join(f"*a.{m.name} == *b.{m.name}" for m in ec.held) + ";")
    w("}")
    w("")
    w(f"bool operator==(const {e} &a, const {e} &b) {{ return typeid(a) == typeid(b) && a.sameFields(b); }}")
    w("")
    terms = []
    for m in ec.members:
        expr = f"v.{m.name}()"
        if m.how == "enum":
            terms.append(f"int({expr})")
        else:
            terms += hash_term(expr, m.cpp)
    w(f"size_t qHash(const {e} &v, size_t seed) {{")
    for i in range(0, len(terms), 8):
        w(f"  seed = qHashMulti(seed, {', '.join(terms[i:i + 8])});")
    w("  return seed;")
    w("}")
    w("")
    # The flat record and back.
    n = k.name
    w(f"{n} {ec.flatten}(const {e} &e) {{")
    w(f"  {n} c;")
    for m in ec.members:
        if m.how == "column":
            w(f"  c.{m.field.member} = e.{m.name}();")
        elif m.how == "enum":
            w(f"  c.{m.field.member} = {m.enum.fn_name}(e.{m.name}());")
        elif m.how == "value":
            for fname, f in m.columns:
                if f:
                    w(f"  c.{f.member} = {flat_value(f, f'e.{m.name}().{fname}()')};")
    w("  c.revision = e.revision();")
    w("  return c;")
    w("}")
    w("")
    w(f"{e}Fields {ec.fields_of}({n} &c) {{")
    w(f"  {e}Fields f;")
    for m in ec.members:
        if m.how == "column":
            w(f"  f.{m.name} = std::move(c.{m.field.member});")
        elif m.how == "enum":
            w(f"  f.{m.name} = {m.enum.fn_parse}(c.{m.field.member});")
        elif m.how == "value":
            args = []
            for (fname, f), (_, cpp, opt) in zip(m.columns, m.value.fields):
                if not f:
                    args.append("std::nullopt" if opt else f"{cpp}()")
                elif cpp == "std::optional<int>":
                    args.append(f"registers::optionalAs<int>(c.{f.member})")
                else:
                    args.append(f"std::move(c.{f.member})")
            w(f"  f.{m.name} = {m.cpp}({', '.join(args)});")
    w("  f.revision = c.revision;")
    w("  return f;")
    w("}")
    w("")
    w(f"{e} {ec.unflatten}({n} c) {{")
    w(f"  {e}Fields f = {ec.fields_of}(c);")
    if ec.after_row:
        w(f"  {ec.after_row}(f);")
    w(f"  return {e}(std::move(f));")
    w("}")
    w("")
    if ec.model:
        gen_entity_model_source(ec, w)
    w(ns_close(""))
    w("")
    return "\n".join(out)


def gen_entity_model_source(ec, w):
    e, m = ec.name, ec.model
    parts = []
    for x in ec.held:
        mq = x.value.model_qual
        parts.append(f"std::make_shared<const {mq}>({mq}::fromEntity(f.{x.name}))")
    w(f"{m}::{m}(const {e}Fields &f) : {e}(f, Owned{{{', '.join(parts)}}}) {{}}")
    w("")
    w(f"{m} {m}::copyWith(const Changes &c) const {{")
    w(f"  {e}Fields f = fields();")
    w(f"  apply{e}Changes(f, c);")
    for x in ec.changes(ec.model_fixed):
        if x.name in ec.fixed:
            w(f"  if (c.{x.name}) f.{x.name} = *c.{x.name};")
    w(f"  return {m}(f);")
    w("}")
    w("")
    by_name = {x.name: x for x in ec.members}
    w(f"Json {m}::toJson() const {{")
    w("  Json j = Json::object();")
    for name in ec.model_order:
        x = by_name[name]
        expr = f"{name}()"
        if x.how == "value":
            value = f"{expr}.toJson()"
        elif x.how == "enum":
            value = f"{x.enum.fn_name}({expr})"
        elif x.cpp == "QDateTime":
            value = f"toIso8601Text({expr})"
        elif x.cpp == "std::optional<QDateTime>":
            value = f"{expr} ? Json(toIso8601Text(*{expr})) : Json(nullptr)"
        else:
            value = json_of(expr, x.cpp)
        w(f"  j[\"{snake(name)}\"] = {value};")
    w("  return j;")
    w("}")
    w("")


def parts_of(table):
    values, enums = {}, {}
    for what, name, opts, _ in getattr(table, "parts", []):
        if what == "value":
            v = Value(name, opts)
            values[v.qual] = v
            values[v.cls] = v
        else:
            enums[name] = Enum(name, opts)
    return values, enums


def generate(kind, write, outdir):
    """Writes the entity class, its values, enums and models; the EntityClass or None."""
    if "entity_path" not in kind.o:
        return None
    values, enums = parts_of(kind.table)
    ec = EntityClass(kind, values, enums)
    base = outdir + "/"
    for v in set(values.values()):
        write(base + v.path + ".h", gen_value(v))
        if v.model:
            write(base + v.o["model_header"] + ".h", gen_value_model(v))
    for x in enums.values():
        write(base + x.path + ".h", gen_enum(x))
    write(base + ec.path + ".h", gen_entity_header(ec))
    write(base + ec.path + ".cpp", gen_entity_source(ec))
    if ec.model:
        write(base + ec.model_header + ".h", gen_entity_model_header(ec))
    return ec
