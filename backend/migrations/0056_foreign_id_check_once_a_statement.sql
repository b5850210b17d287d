-- The check that an insert does not take the id of another parish's row
-- (refuse_foreign_id) reads the caller's parishes, second factor included,
-- once a statement instead of once a row, and looks the stored row up with a
-- query planned once a connection instead of one built for every row. A
-- pushed chunk of 500 edits made each of them cost what reading the caller's
-- grants costs.
-- - remember_caller_parishes, a statement trigger beside every guard, keeps
--   the parishes of the caller for the statement in a transaction setting,
--   under the table, the statement's start and the caller's claims; a row
--   trigger that finds the setting made for another table, statement or
--   claims reads the parishes itself, as before.
-- - The stored row of every guarded table is looked up by its own query; a
--   table guarded later and not named here is looked up as before.
-- What is refused stays the same: an id stored in a parish the caller is not
-- a member of (at any level, with the second factor owed refused too).

-- What the remembered parishes hold for: the table whose statement trigger
-- read them, the statement's start and the caller's claims. Built-in
-- functions only, so that it is inlined where it is called.
CREATE OR REPLACE FUNCTION public._caller_parishes_key(p_table oid) RETURNS text
LANGUAGE sql STABLE AS $$
  SELECT p_table::text || E'\n' || statement_timestamp()::text || E'\n' ||
         coalesce(current_setting('request.jwt.claims', true), '')
$$;
REVOKE ALL ON FUNCTION public._caller_parishes_key(oid) FROM PUBLIC, anon, authenticated;

-- The caller's parishes as the guard reads them: null without a signed-in caller.
CREATE OR REPLACE FUNCTION public._caller_parishes() RETURNS text[]
LANGUAGE sql VOLATILE SECURITY DEFINER SET search_path = public AS $$
  SELECT CASE WHEN auth.uid() IS NULL THEN NULL
              ELSE coalesce((SELECT array_agg(p) FROM public.my_parish_ids() p), '{}'::text[]) END
$$;
REVOKE ALL ON FUNCTION public._caller_parishes() FROM PUBLIC, anon, authenticated;

CREATE OR REPLACE FUNCTION public.remember_caller_parishes() RETURNS trigger
LANGUAGE plpgsql SECURITY DEFINER SET search_path = public AS $$
BEGIN
  PERFORM set_config('sarvel.caller_parishes',
                     public._caller_parishes_key(TG_RELID) || E'\n' || coalesce(public._caller_parishes()::text, ''), true);
  RETURN NULL;
END
$$;
REVOKE ALL ON FUNCTION public.remember_caller_parishes() FROM PUBLIC, anon, authenticated;

DO $$
DECLARE
  t text;
  lookups text := '';
BEGIN
  FOR t IN SELECT DISTINCT c.relname FROM pg_trigger g JOIN pg_class c ON c.oid = g.tgrelid
           JOIN pg_namespace n ON n.oid = c.relnamespace
           WHERE g.tgname = 'guard_foreign_id' AND n.nspname = 'public' ORDER BY c.relname LOOP
    lookups := lookups || format(
      E'  ELSIF TG_TABLE_NAME = %L THEN\n    SELECT parish_id INTO owner_parish FROM public.%I WHERE id = NEW.id;\n', t, t);
    EXECUTE format('DROP TRIGGER IF EXISTS guard_foreign_id_caller ON public.%I', t);
    EXECUTE format('CREATE TRIGGER guard_foreign_id_caller BEFORE INSERT ON public.%I '
                   'FOR EACH STATEMENT EXECUTE FUNCTION public.remember_caller_parishes()', t);
  END LOOP;
  EXECUTE format($body$
CREATE OR REPLACE FUNCTION public.refuse_foreign_id() RETURNS trigger
LANGUAGE plpgsql SECURITY DEFINER SET search_path = public AS $fn$
DECLARE
  remembered text := current_setting('sarvel.caller_parishes', true);
  key text := public._caller_parishes_key(TG_RELID);
  mine text[];
  owner_parish text;
BEGIN
  IF NEW.id IS NULL THEN
    RETURN NEW;
  END IF;
  IF remembered IS NOT NULL AND left(remembered, length(key) + 1) = key || E'\n' THEN
    mine := nullif(substr(remembered, length(key) + 2), '')::text[];
  ELSE
    mine := public._caller_parishes();
  END IF;
  IF mine IS NULL THEN
    RETURN NEW;
  END IF;
  IF false THEN
    NULL;
%s  ELSE
    owner_parish := public._raw_row_parish(TG_RELID::regclass, NEW.id::text);
  END IF;
  IF owner_parish IS NOT NULL AND NOT (owner_parish = ANY (mine)) THEN
    RAISE EXCEPTION 'new row violates row-level security policy for table "%%"', TG_TABLE_NAME USING ERRCODE = '42501';
  END IF;
  RETURN NEW;
END
$fn$
$body$, lookups);
END
$$;
