-- An account that an operator created carries "must_change_password" in its
-- app metadata, which only the service writes: the application sends such an
-- account to the password change before any office page. A change of the
-- account's password, and nothing else, lifts the mark, so the account cannot
-- clear it while keeping the password the operator chose.
CREATE OR REPLACE FUNCTION public.clear_password_change_mark() RETURNS trigger
LANGUAGE plpgsql SECURITY DEFINER SET search_path = public AS $$
BEGIN
  IF NEW.encrypted_password IS DISTINCT FROM OLD.encrypted_password
     AND coalesce(NEW.raw_app_meta_data, '{}'::jsonb) ? 'must_change_password' THEN
    NEW.raw_app_meta_data := NEW.raw_app_meta_data - 'must_change_password';
  END IF;
  RETURN NEW;
END
$$;
REVOKE EXECUTE ON FUNCTION public.clear_password_change_mark() FROM PUBLIC, anon, authenticated;

DROP TRIGGER IF EXISTS clear_password_change_mark ON auth.users;
CREATE TRIGGER clear_password_change_mark BEFORE UPDATE OF encrypted_password ON auth.users
  FOR EACH ROW EXECUTE FUNCTION public.clear_password_change_mark();
