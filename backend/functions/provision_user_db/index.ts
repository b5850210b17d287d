import { serveProcedure, text } from "../_shared/rpc.ts";

serveProcedure("provision_user_db", (b) => ({ p_user_id: text(b.user_id) }));
