import { serveProcedure, text } from "../_shared/rpc.ts";

serveProcedure(
  "apply_patch",
  (b) => {
    const patch = b.patch;
    if (!text(b.table) || !text(b.recordId) || typeof patch !== "object" || patch === null || Array.isArray(patch)) {
      return null;
    }
    return { p_table: text(b.table), p_record_id: text(b.recordId), p_patch: patch };
  },
  (record) => (record === null ? null : { ok: true, record }),
);
