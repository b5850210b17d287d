import { serveProcedure } from "../_shared/rpc.ts";

serveProcedure("agent_clear_history", () => ({}));
