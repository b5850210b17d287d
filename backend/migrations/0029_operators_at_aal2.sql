-- An operator's rights hold only in a session that passed the second factor:
-- a password alone opens neither the console nor any operator action, so an
-- operator without a verified factor sets one up first. The application asks
-- this function whether the signed-in account is an operator.
CREATE OR REPLACE FUNCTION public.is_operator() RETURNS boolean
LANGUAGE sql STABLE SECURITY DEFINER SET search_path = public AS $$
  SELECT auth.uid() IS NOT NULL AND coalesce(auth.jwt() ->> 'aal', '') = 'aal2' AND (
    EXISTS (SELECT 1 FROM public.operators WHERE user_id = auth.uid()::text)
    OR coalesce(auth.jwt() -> 'app_metadata' ->> 'role', '') = 'superadmin')
$$;
