<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pl">
<context>
    <name>AccountSettingsContent</name>
    <message>
        <source>Adres e‑mail</source>
        <translation>Email Address</translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Błąd: %1</source>
        <translation>Error: %1</translation>
    </message>
    <message>
        <source>Hasła muszą być identyczne i niepuste.</source>
        <translation>Passwords must match and not be empty.</translation>
    </message>
    <message>
        <source>Hasło zostało zmienione.</source>
        <translation>Password has been changed.</translation>
    </message>
    <message>
        <source>Kod z wiadomości</source>
        <translation>Code from the message</translation>
    </message>
    <message>
        <source>Nowe hasło</source>
        <translation>New Password</translation>
    </message>
    <message>
        <source>Potwierdź zmianę hasła</source>
        <translation>Confirm the password change</translation>
    </message>
    <message>
        <source>Powtórz hasło</source>
        <translation>Repeat Password</translation>
    </message>
    <message>
        <source>Sprawdź nowy e‑mail i potwierdź zmianę.</source>
        <translation>Check your new email and confirm the change.</translation>
    </message>
    <message>
        <source>Ustaw nowe hasło do konta</source>
        <translation>Set a new password for the account</translation>
    </message>
    <message>
        <source>Wylogowano pomyślnie</source>
        <translation>Logged out successfully</translation>
    </message>
    <message>
        <source>Wyloguj</source>
        <translation>Log out</translation>
    </message>
    <message>
        <source>Wysłaliśmy kod na adres e-mail konta. Wpisz go, aby zmienić hasło.</source>
        <translation>We sent a code to the account&apos;s e-mail address. Enter it to change the password.</translation>
    </message>
    <message>
        <source>Wyślemy link potwierdzający na nowy adres</source>
        <translation>We will send a confirmation link to the new address</translation>
    </message>
    <message>
        <source>Zakończ bieżącą sesję i przejdź do ekranu logowania</source>
        <translation>End the current session and go to the login screen</translation>
    </message>
    <message>
        <source>Zapisz</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Zmień adres e‑mail</source>
        <translation>Change Email Address</translation>
    </message>
    <message>
        <source>Zmień hasło</source>
        <translation>Change Password</translation>
    </message>
</context>
<context>
    <name>AgentActionsFeature</name>
    <message>
        <source>Asystent: dodano %1 intencji</source>
        <translation>Assistant: %1 intentions added</translation>
    </message>
    <message>
        <source>Asystent: dodano %1 ofiar</source>
        <translation>Assistant: %1 offerings added</translation>
    </message>
    <message>
        <source>księga intencji jest niedostępna.</source>
        <translation>the book of intentions is unavailable.</translation>
    </message>
    <message>
        <source>księga ofiar jest niedostępna.</source>
        <translation>the book of offerings is unavailable.</translation>
    </message>
    <message>
        <source>na %1 o godz. %2 nie ma Mszy w porządku nabożeństw (wolne godziny: %3).</source>
        <translation>there is no Mass on %1 at %2 in the schedule (free times: %3).</translation>
    </message>
    <message>
        <source>na %1, godz. %2 jest już intencja (%3).</source>
        <translation>there is already an intention on %1 at %2 (%3).</translation>
    </message>
</context>
<context>
    <name>AgentMarkupView</name>
    <message>
        <source>Kopiuj</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Zaznacz wszystko</source>
        <translation>Select all</translation>
    </message>
</context>
<context>
    <name>AgentMessageBubble</name>
    <message>
        <source>%1,%2 zł</source>
        <translation>%1.%2 PLN</translation>
    </message>
    <message>
        <source>Biuletyn: %1 · temat: %2</source>
        <translation>Newsletter: %1 · subject: %2</translation>
    </message>
    <message>
        <source>Kopiuj</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Lista rekordów</source>
        <translation>Record list</translation>
    </message>
    <message>
        <source>Odrzucono</source>
        <translation>Rejected</translation>
    </message>
    <message>
        <source>Odrzuć</source>
        <translation>Reject</translation>
    </message>
    <message>
        <source>Podsumowanie</source>
        <translation>Summary</translation>
    </message>
    <message>
        <source>Przygotowano do zapisu</source>
        <translation>Ready to save</translation>
    </message>
    <message>
        <source>Skopiowano treść do schowka</source>
        <translation>Text copied to the clipboard</translation>
    </message>
    <message>
        <source>Skopiowano treść wiadomości</source>
        <translation>Message copied</translation>
    </message>
    <message>
        <source>Statystyki</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>Wyszukiwanie</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Zapisz</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>nieopłacona</source>
        <translation>unpaid</translation>
    </message>
    <message>
        <source>opłacona</source>
        <translation>paid</translation>
    </message>
    <message>
        <source>✓ Zapisano</source>
        <translation>✓ Saved</translation>
    </message>
    <message>
        <source>📖 Podstawa kanoniczna i analiza ▴</source>
        <translation>📖 Canonical basis and analysis ▴</translation>
    </message>
    <message>
        <source>📖 Podstawa kanoniczna i analiza ▾</source>
        <translation>📖 Canonical basis and analysis ▾</translation>
    </message>
</context>
<context>
    <name>AgentModels</name>
    <message>
        <source>Akcja</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>Duszpasterstwo</source>
        <translation>Pastoral Care</translation>
    </message>
    <message>
        <source>Jak dodać nowy akt chrztu lub ślubu?</source>
        <translation>How to add a baptism or marriage record?</translation>
    </message>
    <message>
        <source>Jak działa szukajka Spotlight (⌘+K / Ctrl+K)?</source>
        <translation>How does Spotlight search work (⌘+K / Ctrl+K)?</translation>
    </message>
    <message>
        <source>Jak działa tryb 100% offline i synchronizacja?</source>
        <translation>How does 100% offline mode &amp; sync work?</translation>
    </message>
    <message>
        <source>Jak wygenerować i wydrukować zaświadczenie A4?</source>
        <translation>How to generate and print an A4 certificate?</translation>
    </message>
    <message>
        <source>Jak wykonać kopię zapasową bazy danych?</source>
        <translation>How to create a database backup?</translation>
    </message>
    <message>
        <source>Kartoteki i księgi</source>
        <translation>Registers &amp; Books</translation>
    </message>
    <message>
        <source>Obsługa aplikacji</source>
        <translation>App Guide</translation>
    </message>
    <message>
        <source>Ogłoszenia duszpasterskie na niedzielę</source>
        <translation>Sunday pastoral announcements</translation>
    </message>
    <message>
        <source>Prawo kanoniczne (KPK)</source>
        <translation>Canon Law (CIC)</translation>
    </message>
    <message>
        <source>Szybkie akcje</source>
        <translation>Quick Actions</translation>
    </message>
    <message>
        <source>Słownik łaciny</source>
        <translation>Latin Glossary</translation>
    </message>
    <message>
        <source>Tłumacz wpisów metrykalnych z łaciny</source>
        <translation>Translate Latin registry entries</translation>
    </message>
    <message>
        <source>Wszystkie</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Wymogi dla chrzestnych (kan. 874)</source>
        <translation>Canonical rules for godparents (can. 874)</translation>
    </message>
</context>
<context>
    <name>AgentProposals</name>
    <message>
        <source>%1 ma więcej niż %2 znaków.</source>
        <translation>%1 is longer than %2 characters.</translation>
    </message>
    <message>
        <source>Brak biuletynu do utworzenia.</source>
        <translation>There is no newsletter to create.</translation>
    </message>
    <message>
        <source>Brak intencji do zapisu.</source>
        <translation>There are no intentions to save.</translation>
    </message>
    <message>
        <source>Brak ofiar do zapisu.</source>
        <translation>There are no offerings to save.</translation>
    </message>
    <message>
        <source>Brak zadań do dodania.</source>
        <translation>There are no tasks to add.</translation>
    </message>
    <message>
        <source>Data %1 wykracza poza zakres od dziś do dwóch lat naprzód.</source>
        <translation>The date %1 is outside the range from today to two years ahead.</translation>
    </message>
    <message>
        <source>Godzina „%1” nie ma postaci GG:MM.</source>
        <translation>The time “%1” is not in the form HH:MM.</translation>
    </message>
    <message>
        <source>Jedna propozycja może zawierać najwyżej %1 intencji.</source>
        <translation>One proposal may hold at most %1 intentions.</translation>
    </message>
    <message>
        <source>Jedna propozycja może zawierać najwyżej %1 ofiar.</source>
        <translation>One proposal may hold at most %1 offerings.</translation>
    </message>
    <message>
        <source>Jedna propozycja może zawierać najwyżej %1 zadań.</source>
        <translation>One proposal may hold at most %1 tasks.</translation>
    </message>
    <message>
        <source>Kwota musi być liczbą.</source>
        <translation>The amount must be a number.</translation>
    </message>
    <message>
        <source>Kwota musi mieścić się w przedziale od 0 do %1 zł.</source>
        <translation>The amount must be between 0 and %1 PLN.</translation>
    </message>
    <message>
        <source>Ofiarodawca</source>
        <translation>The donor</translation>
    </message>
    <message>
        <source>Opis ofiary</source>
        <translation>The offering description</translation>
    </message>
    <message>
        <source>Opis zadania</source>
        <translation>The task description</translation>
    </message>
    <message>
        <source>Pole %1 musi mieć wartość tak/nie.</source>
        <translation>The field %1 must be yes or no.</translation>
    </message>
    <message>
        <source>Propozycja zawiera dwie intencje na %1, %2.</source>
        <translation>The proposal holds two intentions for %1, %2.</translation>
    </message>
    <message>
        <source>Temat</source>
        <translation>The subject</translation>
    </message>
    <message>
        <source>Treść biuletynu ma więcej niż %1 znaków.</source>
        <translation>The newsletter text is longer than %1 characters.</translation>
    </message>
    <message>
        <source>Treść intencji</source>
        <translation>The intention text</translation>
    </message>
    <message>
        <source>Tytuł</source>
        <translation>The title</translation>
    </message>
    <message>
        <source>Tytuł zadania</source>
        <translation>The task title</translation>
    </message>
    <message>
        <source>Zadanie ma nieprawidłową postać.</source>
        <translation>A task has an invalid form.</translation>
    </message>
    <message>
        <source>Zamawiający</source>
        <translation>The name of who orders it</translation>
    </message>
</context>
<context>
    <name>AgentProvider</name>
    <message>
        <source>Dodaj %1 do listy zadań</source>
        <translation>Add %1 to the task list</translation>
    </message>
    <message>
        <source>Drukuj Potwierdzenie A4</source>
        <translation>Print A4 confirmation</translation>
    </message>
    <message>
        <source>Nie udało się połączyć z asystentem</source>
        <translation>Could not connect to the assistant</translation>
    </message>
    <message>
        <source>Nie udało się uruchomić sesji agenta</source>
        <translation>Could not start the assistant session</translation>
    </message>
    <message>
        <source>Nieoczekiwany błąd. Spróbuj ponownie.</source>
        <translation>Unexpected error. Please try again.</translation>
    </message>
    <message>
        <source>Otwórz Centrum Komunikacji</source>
        <translation>Open the Communication Centre</translation>
    </message>
    <message>
        <source>Otwórz Księgę Intencji</source>
        <translation>Open the Book of Intentions</translation>
    </message>
    <message>
        <source>Otwórz Księgę Ofiar</source>
        <translation>Open the Book of Offerings</translation>
    </message>
    <message>
        <source>Otwórz Zadania</source>
        <translation>Open Tasks</translation>
    </message>
    <message>
        <source>Zadania duszpasterskie (%1)</source>
        <translation>Pastoral tasks (%1)</translation>
    </message>
    <message>
        <source>centrum komunikacji jest niedostępne.</source>
        <translation>the communication centre is unavailable.</translation>
    </message>
    <message>
        <source>zapis intencji jest niedostępny.</source>
        <translation>saving intentions is unavailable.</translation>
    </message>
    <message>
        <source>zapis ofiar jest niedostępny.</source>
        <translation>saving offerings is unavailable.</translation>
    </message>
    <message>
        <source>⚠️ Nie dodano zadań: %1</source>
        <translation>⚠️ No tasks were added: %1</translation>
    </message>
    <message>
        <source>⚠️ Nie zapisano: %1</source>
        <translation>⚠️ Not saved: %1</translation>
    </message>
    <message>
        <source>⚠️ Nie zapisano: nie wybrano parafii. Wybierz parafię i spróbuj ponownie.</source>
        <translation>⚠️ Not saved: no parish chosen. Choose a parish and try again.</translation>
    </message>
    <message>
        <source>✅ Utworzono wersję roboczą biuletynu w Centrum Komunikacji Sarvel.</source>
        <translation>✅ Created a newsletter draft in the Sarvel Communication Centre.</translation>
    </message>
    <message>
        <source>✅ Zapisano i skategoryzowano pomyślnie %1 zadań duszpasterskich.</source>
        <translation>✅ %1 pastoral tasks saved and categorised.</translation>
    </message>
    <message>
        <source>✅ Zapisano pomyślnie %1 intencji mszalnych w bazie danych systemu Sarvel.</source>
        <translation>✅ Saved %1 Mass intentions in the Sarvel database.</translation>
    </message>
    <message>
        <source>✅ Zapisano pomyślnie %1 ofiar / darowizn w systemie Sarvel.</source>
        <translation>✅ Saved %1 offerings / donations in Sarvel.</translation>
    </message>
</context>
<context>
    <name>AgentService</name>
    <message>
        <source>Asystent nie odpowiedział w oczekiwanym czasie. Spróbuj ponownie.</source>
        <translation>The assistant did not answer in time. Please try again.</translation>
    </message>
    <message>
        <source>Brak połączenia z serwerem. Sprawdź internet.</source>
        <translation>No connection to the server. Check the internet connection.</translation>
    </message>
    <message>
        <source>Brak uprawnień do korzystania z asystenta kancelarii.</source>
        <translation>You are not allowed to use the office assistant.</translation>
    </message>
    <message>
        <source>Nie udało się wykonać akcji. Sprawdź uprawnienia.</source>
        <translation>The action could not be carried out. Check the permissions.</translation>
    </message>
    <message>
        <source>Nie znaleziono rekordu, który agent chce zmodyfikować.</source>
        <translation>The record the assistant wants to change was not found.</translation>
    </message>
    <message>
        <source>Nieprawidłowy token potwierdzenia.</source>
        <translation>Invalid confirmation token.</translation>
    </message>
    <message>
        <source>Sesja asystenta wygasła. Otwórz ponownie czat.</source>
        <translation>The assistant session has expired. Open the chat again.</translation>
    </message>
    <message>
        <source>Sesja wygasła. Zaloguj się ponownie.</source>
        <translation>The session has expired. Please sign in again.</translation>
    </message>
    <message>
        <source>Ta sesja wykorzystała limit. Otwórz nową rozmowę lub poczekaj chwilę.</source>
        <translation>This session has used its limit. Open a new conversation or wait a moment.</translation>
    </message>
    <message>
        <source>Token potwierdzenia wygasł. Spróbuj ponownie.</source>
        <translation>The confirmation token has expired. Please try again.</translation>
    </message>
    <message>
        <source>Zbyt wiele zapytań. Spróbuj ponownie za %1s.</source>
        <translation>Too many requests. Try again in %1 s.</translation>
    </message>
    <message>
        <source>Zbyt wiele zapytań. Spróbuj za chwilę.</source>
        <translation>Too many requests. Try again in a moment.</translation>
    </message>
</context>
<context>
    <name>AgentSheet</name>
    <message numerus="yes">
        <source>%n wiadomości w bieżącej rozmowie</source>
        <translation>
            <numerusform>%n message in current conversation</numerusform>
            <numerusform>%n messages in current conversation</numerusform>
        </translation>
    </message>
    <message>
        <source>Aktywny tryb asysty lokalnej</source>
        <translation>Active local assistant mode</translation>
    </message>
    <message>
        <source>Asystent Kancelarii</source>
        <translation>Chancery Assistant</translation>
    </message>
    <message>
        <source>Asystent Kancelarii odpowiada</source>
        <translation>Chancery Assistant is replying</translation>
    </message>
    <message>
        <source>Dyktuj polecenie głosowo</source>
        <translation>Voice dictate command</translation>
    </message>
    <message>
        <source>Gotowy do pomocy · Prawo kanoniczne i kartoteki</source>
        <translation>Ready to assist · Canon law &amp; records</translation>
    </message>
    <message>
        <source>Inicjalizacja modułu asystenta…</source>
        <translation>Initializing assistant module…</translation>
    </message>
    <message>
        <source>KPK i Kancelaria</source>
        <translation>Canon Law &amp; Office</translation>
    </message>
    <message>
        <source>Przetwarzanie zapytania…</source>
        <translation>Processing query…</translation>
    </message>
    <message>
        <source>Szybkie szablony i zapytania:</source>
        <translation>Quick templates &amp; queries:</translation>
    </message>
    <message>
        <source>Słucham… Mów polecenie lub pytanie…</source>
        <translation>Listening… Speak your command or question…</translation>
    </message>
    <message>
        <source>W czym mogę pomóc w kancelarii?</source>
        <translation>How can I assist you in the office?</translation>
    </message>
    <message>
        <source>Wpisz pytanie do asystenta lub podyktuj…</source>
        <translation>Type a question for the assistant or dictate…</translation>
    </message>
    <message>
        <source>Wpisz treść wiadomości</source>
        <translation>Type a message</translation>
    </message>
    <message>
        <source>Wybierz temat lub wpisz zapytanie poniżej</source>
        <translation>Select a topic or type your query below</translation>
    </message>
    <message>
        <source>Wyczyść rozmowę</source>
        <translation>Clear conversation</translation>
    </message>
    <message>
        <source>Wyślij wiadomość (Enter)</source>
        <translation>Send message (Enter)</translation>
    </message>
    <message>
        <source>Zamknij czat</source>
        <translation>Close chat</translation>
    </message>
    <message>
        <source>Zatrzymaj dyktowanie</source>
        <translation>Stop dictation</translation>
    </message>
    <message>
        <source>Zamknij asystenta</source>
        <translation>Close the assistant</translation>
    </message>
</context>
<context>
    <name>AgentTaskDialog</name>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; Do zrobienia</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; To do</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; Pilne (P1)</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; Urgent (P1)</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; Zakończone</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; Done</translation>
    </message>
    <message>
        <source>&lt;b&gt;Zadania Kancelaryjne i Duszpasterskie&lt;/b&gt;</source>
        <translation>&lt;b&gt;Office and Pastoral Tasks&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;span style=&quot;color:%1&quot;&gt;📅 Termin: %2&lt;/span&gt;</source>
        <translation>&lt;span style=&quot;color:%1&quot;&gt;📅 Due: %2&lt;/span&gt;</translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Mów wyraźnie po polsku (np. &quot;W poniedziałek o 16:00 spotkanie z radą, pilnie zadzwonić do organisty, przygotować chrzest dla Kowalskiego&quot;)...</source>
        <translation>Speak clearly in Polish (e.g. &quot;W poniedziałek o 16:00 spotkanie z radą, pilnie zadzwonić do organisty&quot;)...</translation>
    </message>
    <message>
        <source>Otwórz moduł</source>
        <translation>Open module</translation>
    </message>
    <message>
        <source>Słucham...</source>
        <translation>Listening...</translation>
    </message>
    <message>
        <source>Tylko zakończone</source>
        <translation>Done only</translation>
    </message>
    <message>
        <source>Utworzono i skategoryzowano %1 zadań duszpasterskich.</source>
        <translation>Created and sorted %1 pastoral tasks.</translation>
    </message>
    <message>
        <source>Wpisz lub podyktuj zadania, rozdzielając je przecinkami lub słowem &quot;oraz&quot;...</source>
        <translation>Type or dictate tasks, separated by commas or the word &quot;and&quot;...</translation>
    </message>
    <message>
        <source>Wszystkie</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Zadania Kancelaryjne i Duszpasterskie</source>
        <translation>Office and Pastoral Tasks</translation>
    </message>
    <message>
        <source>⏹ Zatrzymaj</source>
        <translation>⏹ Stop</translation>
    </message>
    <message>
        <source>✓ Dodaj i skategoryzuj</source>
        <translation>✓ Add and sort</translation>
    </message>
    <message>
        <source>✔
Brak bieżących zadań. Podyktuj nowe zadania Asystentowi!</source>
        <translation>✔
No current tasks. Dictate new tasks to the Assistant!</translation>
    </message>
    <message>
        <source>✔
Brak zakończonych zadań w wybranej kategorii.</source>
        <translation>✔
No finished tasks in the chosen category.</translation>
    </message>
    <message>
        <source>✕ Zamknij</source>
        <translation>✕ Close</translation>
    </message>
    <message>
        <source>🎤 Dyktuj zadania</source>
        <translation>🎤 Dictate tasks</translation>
    </message>
    <message>
        <source>📝 Wpisz ręcznie</source>
        <translation>📝 Type by hand</translation>
    </message>
    <message>
        <source>🧹 Usuń zrobione</source>
        <translation>🧹 Remove done</translation>
    </message>
</context>
<context>
    <name>AgentTaskModel</name>
    <message>
        <source>Duszpasterstwo i Grupy</source>
        <translation>Pastoral Care and Groups</translation>
    </message>
    <message>
        <source>Gospodarcze i Remonty</source>
        <translation>Upkeep and Repairs</translation>
    </message>
    <message>
        <source>Kancelaria i Metryki</source>
        <translation>Office and Registers</translation>
    </message>
    <message>
        <source>Liturgia i Sakramenty</source>
        <translation>Liturgy and Sacraments</translation>
    </message>
    <message>
        <source>Ogólne</source>
        <translation>General</translation>
    </message>
    <message>
        <source>P1 - Pilne</source>
        <translation>P1 - Urgent</translation>
    </message>
    <message>
        <source>P2 - Ważne z terminem</source>
        <translation>P2 - Important, with a deadline</translation>
    </message>
    <message>
        <source>P3 - Standardowe</source>
        <translation>P3 - Standard</translation>
    </message>
    <message>
        <source>P4 - Notatka / Pomysł</source>
        <translation>P4 - Note / Idea</translation>
    </message>
</context>
<context>
    <name>AgentTaskParser</name>
    <message>
        <source>Otwórz Druk Kancelaryjny</source>
        <translation>Open the Office Printouts</translation>
    </message>
    <message>
        <source>Otwórz Kartoteki Rodzin</source>
        <translation>Open the Family Files</translation>
    </message>
    <message>
        <source>Otwórz Księgę Bierzmowanych</source>
        <translation>Open the Confirmation Register</translation>
    </message>
    <message>
        <source>Otwórz Księgę Chrztów</source>
        <translation>Open the Baptism Register</translation>
    </message>
    <message>
        <source>Otwórz Księgę I Komunii</source>
        <translation>Open the First Communion Register</translation>
    </message>
    <message>
        <source>Otwórz Księgę Intencji</source>
        <translation>Open the Book of Intentions</translation>
    </message>
    <message>
        <source>Otwórz Księgę Zmarłych</source>
        <translation>Open the Register of the Deceased</translation>
    </message>
    <message>
        <source>Otwórz Księgę Ślubów</source>
        <translation>Open the Marriage Register</translation>
    </message>
</context>
<context>
    <name>AgentTemplates</name>
    <message>
        <source>Apel o ogrzewanie kościoła</source>
        <translation>Appeal for heating the church</translation>
    </message>
    <message>
        <source>Co mówi prawo kanoniczne o pogrzebie kościelnym i kremacji ciał?</source>
        <translation>What are the canonical requirements for godparents (can. 874)?</translation>
    </message>
    <message>
        <source>Co oznacza &quot;Sacramentis munitus obiit&quot; w księdze zmarłych?</source>
        <translation>What does &quot;Sacramentis munitus obiit&quot; mean in the register of the deceased?</translation>
    </message>
    <message>
        <source>Co oznacza w łacinie metrykalnej &quot;Filius legitimus&quot; i &quot;Patrini&quot;?</source>
        <translation>What do &quot;Filius legitimus&quot; and &quot;Patrini&quot; mean in register Latin?</translation>
    </message>
    <message>
        <source>Co oznacza łaciński wpis: &quot;Copulati sunt&quot; w księdze ślubów?</source>
        <translation>Translate Latin registry entry: &quot;Copulati sunt&quot; and explain record structure</translation>
    </message>
    <message>
        <source>Drukuj oficjalne formularze</source>
        <translation>Print official forms</translation>
    </message>
    <message>
        <source>Główne łacińskie terminy metrykalne</source>
        <translation>Main Latin register terms</translation>
    </message>
    <message>
        <source>Jak dodać nowy chrzest / ślub?</source>
        <translation>How to add a baptism / wedding?</translation>
    </message>
    <message>
        <source>Jak działa globalne wyszukiwanie Spotlight (Cmd+K / Ctrl+K)?</source>
        <translation>How does global Spotlight search (Cmd+K / Ctrl+K) work?</translation>
    </message>
    <message>
        <source>Jak działa tryb offline i synchronizacja danych w Sarvel?</source>
        <translation>How does offline mode and data synchronization work in Sarvel?</translation>
    </message>
    <message>
        <source>Jak poprawnie sporządzić akt chrztu?</source>
        <translation>How to draw up a baptism record correctly?</translation>
    </message>
    <message>
        <source>Jak utworzyć i przywrócić kopię zapasową bazy parafii?</source>
        <translation>How to create and restore a parish database backup?</translation>
    </message>
    <message>
        <source>Jak wczytać dane ze zdjęcia lub skanu księgi?</source>
        <translation>How to import register data from a photo or scan?</translation>
    </message>
    <message>
        <source>Jak wygenerować i wydrukować oficjalne świadectwo chrztu lub ślubu?</source>
        <translation>How to generate and print an official baptism or wedding certificate?</translation>
    </message>
    <message>
        <source>Jak zarejestrować nowy chrzest lub ślub w aplikacji Sarvel?</source>
        <translation>How to register a new baptism or marriage in Sarvel?</translation>
    </message>
    <message>
        <source>Jakie dane są wymagane do sporządzenia aktu chrztu w księdze metrykalnej?</source>
        <translation>What data is needed to draw up a baptism record in the register?</translation>
    </message>
    <message>
        <source>Jakie dokumenty narzeczeni muszą dostarczyć do spisania protokołu przedślubnego?</source>
        <translation>Which documents must the engaged couple bring for the pre-marriage protocol?</translation>
    </message>
    <message>
        <source>Jakie są główne przeszkody zrywające małżeństwo według KPK?</source>
        <translation>What are the main diriment impediments to marriage in canon law?</translation>
    </message>
    <message>
        <source>Jakie są wymogi prawa kanonicznego (KPK) dla rodziców chrzestnych?</source>
        <translation>What are the canonical requirements for godparents (can. 874)?</translation>
    </message>
    <message>
        <source>Jakie są zasady głoszenia zapowiedzi przedślubnych i dyspensy?</source>
        <translation>What are the rules for marriage banns and their dispensation?</translation>
    </message>
    <message>
        <source>Komu i na jakich zasadach można wydać odpis lub świadectwo chrztu (RODO/KIODO)?</source>
        <translation>How to generate and print an official baptism or wedding certificate?</translation>
    </message>
    <message>
        <source>Kopia zapasowa i bezpieczeństwo</source>
        <translation>Backup &amp; security</translation>
    </message>
    <message>
        <source>Napisz serdeczny apel duszpasterski o ofiary na ogrzewanie kościoła na zimę.</source>
        <translation>Write a warm pastoral appeal for offerings to heat the church in winter.</translation>
    </message>
    <message>
        <source>Napisz zaproszenie do włączenia się w zbiórkę darów i paczek dla ubogich rodzin.</source>
        <translation>Write an invitation to join the collection of gifts and parcels for poor families.</translation>
    </message>
    <message>
        <source>Ogłoszenia na najbliższą niedzielę</source>
        <translation>Sunday Parish Announcements</translation>
    </message>
    <message>
        <source>Otwórz Księgę Intencji</source>
        <translation>Open Mass Intentions</translation>
    </message>
    <message>
        <source>Otwórz intencje mszalne</source>
        <translation>Open Mass Intentions book</translation>
    </message>
    <message>
        <source>Otwórz moduł wydruków A4</source>
        <translation>Open the A4 printouts</translation>
    </message>
    <message>
        <source>Paczka świąteczna Caritas</source>
        <translation>Caritas Christmas parcel</translation>
    </message>
    <message>
        <source>Pogrzeb kościelny a kremacja</source>
        <translation>Church funeral and cremation</translation>
    </message>
    <message>
        <source>Pokaż kartotekę rodzin</source>
        <translation>Show the family files</translation>
    </message>
    <message>
        <source>Pokaż księgę chrztów</source>
        <translation>Show baptism registry</translation>
    </message>
    <message>
        <source>Praca offline i synchronizacja</source>
        <translation>Offline mode &amp; sync</translation>
    </message>
    <message>
        <source>Protokół przedślubny - dokumenty</source>
        <translation>Pre-marriage protocol - documents</translation>
    </message>
    <message>
        <source>Przejdź do Chrztów</source>
        <translation>Go to Baptisms</translation>
    </message>
    <message>
        <source>Przejdź do Rodzin</source>
        <translation>Go to Families</translation>
    </message>
    <message>
        <source>Przeszkody małżeńskie</source>
        <translation>Marriage impediments</translation>
    </message>
    <message>
        <source>Przygotuj wzór ogłoszeń duszpasterskich na najbliższą niedzielę z podziękowaniami.</source>
        <translation>Prepare model pastoral announcements for next Sunday, with thanks.</translation>
    </message>
    <message>
        <source>Przygotuj zapowiedź i harmonogram wizyty duszpasterskiej (kolędy).</source>
        <translation>Prepare the announcement and the schedule of the pastoral visit.</translation>
    </message>
    <message>
        <source>Tłumacz: Copulati sunt</source>
        <translation>Translate Latin registry entries</translation>
    </message>
    <message>
        <source>Tłumacz: Filius legitimus</source>
        <translation>Translate Latin registry entries</translation>
    </message>
    <message>
        <source>Tłumacz: Sacramentis munitus</source>
        <translation>Translate Latin registry entries</translation>
    </message>
    <message>
        <source>Wczytaj ze zdjęcia</source>
        <translation>Import from photo or scan</translation>
    </message>
    <message>
        <source>Wizyta duszpasterska (Kolęda)</source>
        <translation>Pastoral visit</translation>
    </message>
    <message>
        <source>Wydawanie świadectwa chrztu (RODO)</source>
        <translation>A4 printouts &amp; certificates</translation>
    </message>
    <message>
        <source>Wydruki i świadectwa A4</source>
        <translation>A4 printouts &amp; certificates</translation>
    </message>
    <message>
        <source>Wymogi dla rodziców chrzestnych</source>
        <translation>Godparent canonical rules (can. 874)</translation>
    </message>
    <message>
        <source>Wypisz najważniejsze łacińskie skróty i słowa w księgach parafialnych.</source>
        <translation>Translate Latin registry entry: &quot;Copulati sunt&quot; and explain record structure</translation>
    </message>
    <message>
        <source>Wyszukiwarka Spotlight ⌘+K</source>
        <translation>Spotlight Search ⌘+K</translation>
    </message>
    <message>
        <source>Zapowiedzi przedślubne</source>
        <translation>Marriage banns</translation>
    </message>
</context>
<context>
    <name>AiInsightsEngine</name>
    <message>
        <source>%1 ślubów/mies.</source>
        <translation>%1 weddings/month</translation>
    </message>
    <message>
        <source>%1% otwarć</source>
        <translation>%1% opened</translation>
    </message>
    <message numerus="yes">
        <source>%n osób</source>
        <translation>
            <numerusform>%n person</numerusform>
            <numerusform>%n people</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>+%n osób</source>
        <translation>
            <numerusform>+%n person</numerusform>
            <numerusform>+%n people</numerusform>
        </translation>
    </message>
    <message>
        <source>Aż %1 na %2 zmarłych zostało zaopatrzonych świętymi sakramentami przed przejściem do wieczności.</source>
        <translation>As many as %1 of %2 deceased received the holy sacraments before passing into eternity.</translation>
    </message>
    <message>
        <source>Bardzo dobry wynik duszpasterski świadczący o wrażliwości duchowej rodzin i szafarzy.</source>
        <translation>A very good pastoral result, showing the spiritual sensitivity of families and ministers.</translation>
    </message>
    <message>
        <source>Demografia</source>
        <translation>Demography</translation>
    </message>
    <message>
        <source>Demografia i sakramenty</source>
        <translation>Demography and sacraments</translation>
    </message>
    <message>
        <source>Dodatni przyrost naturalny w parafii (+%1)</source>
        <translation>Positive natural growth in the parish (+%1)</translation>
    </message>
    <message>
        <source>Finanse i ofiary</source>
        <translation>Finances and offerings</translation>
    </message>
    <message>
        <source>Intencje mszalne</source>
        <translation>Mass intentions</translation>
    </message>
    <message>
        <source>Komunikacja</source>
        <translation>Communication</translation>
    </message>
    <message>
        <source>Największe natężenie zawierania sakramentu małżeństwa koncentruje się w miesiącach (%1).</source>
        <translation>Most marriages are celebrated in the months (%1).</translation>
    </message>
    <message>
        <source>Niski odsetek namaszczenia chorych (%1%)</source>
        <translation>Low share of anointing of the sick (%1%)</translation>
    </message>
    <message>
        <source>Ofiary wpłacane elektronicznie stanowią obecnie %1% sumy wpływów. Dostępność płatności bezgotówkowych (terminal, ofiaromat, BLIK) ułatwia wsparcie parafii młodszym wiernym.</source>
        <translation>Electronic offerings now make up %1% of the income. Cashless payment (card terminal, offering kiosk, BLIK) makes it easier for younger faithful to support the parish.</translation>
    </message>
    <message>
        <source>Potencjał ofiar bezgotówkowych (%1%)</source>
        <translation>Potential of cashless offerings (%1%)</translation>
    </message>
    <message>
        <source>Prawie %1% osób zmarło bez udokumentowanego przyjęcia wiatyku i namaszczenia chorych.</source>
        <translation>Almost %1% of people died without a recorded viaticum and anointing of the sick.</translation>
    </message>
    <message>
        <source>Przewaga intencji za zmarłych (%1%)</source>
        <translation>Most intentions are for the deceased (%1%)</translation>
    </message>
    <message>
        <source>Sakramenty</source>
        <translation>Sacraments</translation>
    </message>
    <message>
        <source>Szczyt zawarcia małżeństw w miesiącach: %1</source>
        <translation>Peak of weddings in the months: %1</translation>
    </message>
    <message>
        <source>Ujemny bilans demograficzny (%1)</source>
        <translation>Negative demographic balance (%1)</translation>
    </message>
    <message>
        <source>W wybranym okresie roku %1 liczba chrztów (%2) przewyższyła liczbę pogrzebów (%3). Stanowi to pozytywny impuls demograficzny dla wspólnoty parafialnej.</source>
        <translation>In the chosen period of %1 the baptisms (%2) outnumbered the funerals (%3). This is a positive demographic impulse for the parish community.</translation>
    </message>
    <message>
        <source>W wybranym okresie roku %1 odnotowano o %2 więcej pogrzebów niż chrztów. Odzwierciedla to ogólnopolską tendencję zmian demograficznych.</source>
        <translation>In the chosen period of %1 there were %2 more funerals than baptisms. This reflects the nationwide demographic trend.</translation>
    </message>
    <message>
        <source>Warto przedstawić parafianom krótkie podziękowanie za dotychczasowe ofiary wraz z informacją o końcowym etapie prac.</source>
        <translation>It is worth giving parishioners a short thank-you for their offerings so far, with news of the final stage of the work.</translation>
    </message>
    <message>
        <source>Warto przypominać parafianom o modlitwie dziękczynnej z okazji rocznic ślubu, urodzin, chrztu czy pomyślności w pracy i nauce.</source>
        <translation>It is worth reminding parishioners of thanksgiving prayer for wedding anniversaries, birthdays, baptisms or success at work and school.</translation>
    </message>
    <message>
        <source>Warto rozwijać duszpasterstwo rodzin oraz przygotować propozycje grup formacyjnych dla młodych rodziców.</source>
        <translation>It is worth developing family ministry and preparing formation groups for young parents.</translation>
    </message>
    <message>
        <source>Warto udostępnić kod QR do szybkich ofiar w gablotce ogłoszeń, biuletynie parafialnym i na stronie internetowej parafii.</source>
        <translation>Consider offering a QR code for quick donations on the notice board, in the parish newsletter and on the parish website.</translation>
    </message>
    <message>
        <source>Warto w ogłoszeniach niedzielnych przypominać wiernym, że sakrament namaszczenia chorych jest sakramentem umocnienia i uzdrowienia, do którego należy wzywać kapłana odpowiednio wcześnie.</source>
        <translation>It is worth reminding the faithful in the Sunday announcements that the anointing of the sick is a sacrament of strength and healing, for which a priest should be called in good time.</translation>
    </message>
    <message>
        <source>Warto zaplanować katechezy przedmałżeńskie i spotkania w poradni rodzinnej z odpowiednim wyprzedzeniem (np. wczesną wiosną).</source>
        <translation>It is worth planning marriage preparation and family counselling meetings well ahead (e.g. in early spring).</translation>
    </message>
    <message>
        <source>Większość zamówionych Mszy świętych stanowią intencje za zmarłych. Stosunkowo rzadziej zamawiane są intencje dziękczynne i jubileuszowe.</source>
        <translation>Most Masses requested are for the deceased. Thanksgiving and jubilee intentions are requested less often.</translation>
    </message>
    <message>
        <source>Wskazane jest wzmocnienie troski duszpasterskiej o seniorów i chorych (odwiedziny w pierwsze piątki, parafialny Caritas) oraz inicjatywy integrujące nowe rodziny sprowadzające się do parafii.</source>
        <translation>Stronger pastoral care for the elderly and the sick is advisable (first-Friday visits, the parish Caritas), as are initiatives welcoming new families moving into the parish.</translation>
    </message>
    <message>
        <source>Wskaźnik otwarć wiadomości wynosi %1%. Parafianie bardzo chętnie czytają oficjalne ogłoszenia i wiadomości duszpasterskie.</source>
        <translation>The open rate of messages is %1%. Parishioners gladly read the official announcements and pastoral messages.</translation>
    </message>
    <message>
        <source>Wysoka czytelność ogłoszeń parafialnych (%1%)</source>
        <translation>Parish announcements are widely read (%1%)</translation>
    </message>
    <message>
        <source>Wysoka troska o sakramenty chorych (%1%)</source>
        <translation>Strong care for the sacraments of the sick (%1%)</translation>
    </message>
    <message>
        <source>Zaleca się utrzymanie stałego rytmu wysyłki (np. w piątkowy wieczór) oraz dołączanie krótkiego słowa duszpasterskiego.</source>
        <translation>Keep a regular sending rhythm (e.g. on Friday evening) and add a short pastoral word.</translation>
    </message>
    <message>
        <source>Zbiórki celowe na ukończeniu (%1%)</source>
        <translation>Fundraisers nearly complete (%1%)</translation>
    </message>
    <message>
        <source>Zebrano łącznie %1 zł z założonych %2 zł. Do celu brakuje %3 zł.</source>
        <translation>%1 zł of the planned %2 zł has been collected. %3 zł is still missing.</translation>
    </message>
</context>
<context>
    <name>AnalyticsCharts</name>
    <message>
        <source>%1 (Rok %2</source>
        <translation>%1 (Year %2</translation>
    </message>
    <message>
        <source>%1 aktów</source>
        <translation>%1 acts</translation>
    </message>
    <message>
        <source>Bierzmowania</source>
        <translation>Confirmations</translation>
    </message>
    <message>
        <source>Brak danych do porównania</source>
        <translation>No data to compare</translation>
    </message>
    <message>
        <source>Brak danych w wybranym okresie</source>
        <translation>No data in the chosen period</translation>
    </message>
    <message>
        <source>Chrzty</source>
        <translation>Baptisms</translation>
    </message>
    <message>
        <source>Pogrzeby</source>
        <translation>Funerals</translation>
    </message>
    <message>
        <source>Rok %1</source>
        <translation>Year %1</translation>
    </message>
    <message>
        <source>Śluby</source>
        <translation>Marriages</translation>
    </message>
</context>
<context>
    <name>AnalyticsComponents</name>
    <message>
        <source>% odprawionych</source>
        <translation>% celebrated</translation>
    </message>
    <message>
        <source>% z sakramentami</source>
        <translation>% with sacraments</translation>
    </message>
    <message>
        <source>%1 lat</source>
        <translation>%1 years</translation>
    </message>
    <message>
        <source>%1 wysyłek)</source>
        <translation>%1 mailings)</translation>
    </message>
    <message>
        <source>%1 zł</source>
        <translation>%1 zł</translation>
    </message>
    <message numerus="yes">
        <source>%n chłopców</source>
        <translation>
            <numerusform>%n boy</numerusform>
            <numerusform>%n boys</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n dziewczynek</source>
        <translation>
            <numerusform>%n girl</numerusform>
            <numerusform>%n girls</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n konkordatowych</source>
        <translation>
            <numerusform>%n concordat</numerusform>
            <numerusform>%n concordat</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n mieszkańców</source>
        <translation>
            <numerusform>%n resident</numerusform>
            <numerusform>%n residents</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n wpłat</source>
        <translation>
            <numerusform>%n payment</numerusform>
            <numerusform>%n payments</numerusform>
        </translation>
    </message>
    <message>
        <source>Bierzmowania</source>
        <translation>Confirmations</translation>
    </message>
    <message>
        <source>Bilans naturalny</source>
        <translation>Natural balance</translation>
    </message>
    <message>
        <source>Brak intencji</source>
        <translation>No intentions</translation>
    </message>
    <message>
        <source>Brak w tym roku</source>
        <translation>None this year</translation>
    </message>
    <message>
        <source>Brak wysyłek</source>
        <translation>No mailings</translation>
    </message>
    <message>
        <source>Brak zgonów</source>
        <translation>No deaths</translation>
    </message>
    <message>
        <source>Chrzty święte</source>
        <translation>Baptisms</translation>
    </message>
    <message>
        <source>Duszpasterstwo, finanse i wspólnota parafialna</source>
        <translation>Pastoral care, finances and the parish community</translation>
    </message>
    <message>
        <source>Intencje mszalne</source>
        <translation>Mass intentions</translation>
    </message>
    <message>
        <source>Ofiary i darowizny</source>
        <translation>Offerings and donations</translation>
    </message>
    <message>
        <source>Pogrzeby</source>
        <translation>Funerals</translation>
    </message>
    <message>
        <source>Przyrost</source>
        <translation>Growth</translation>
    </message>
    <message>
        <source>Rodziny i parafianie</source>
        <translation>Families and parishioners</translation>
    </message>
    <message>
        <source>Ruch sakramentalny i bilans naturalny</source>
        <translation>Sacramental activity and natural balance</translation>
    </message>
    <message>
        <source>Szafarz: Biskup</source>
        <translation>Minister: bishop</translation>
    </message>
    <message>
        <source>Ubytek</source>
        <translation>Decline</translation>
    </message>
    <message>
        <source>Wiadomości i biuletyn</source>
        <translation>Messages and newsletter</translation>
    </message>
    <message>
        <source>Wskaźnik otwarć (</source>
        <translation>Open rate (</translation>
    </message>
    <message>
        <source>Wykres kołowy</source>
        <translation>Pie chart</translation>
    </message>
    <message>
        <source>Wykres liniowy</source>
        <translation>Line chart</translation>
    </message>
    <message>
        <source>Wykres słupkowy</source>
        <translation>Bar chart</translation>
    </message>
    <message>
        <source>Śluby</source>
        <translation>Marriages</translation>
    </message>
    <message>
        <source>Średnia %1</source>
        <translation>Average %1</translation>
    </message>
</context>
<context>
    <name>AnalyticsDashboardPage</name>
    <message>
        <source>%1 • Rok %2 • Zestawienie posług duszpasterskich i kartotek</source>
        <translation>%1 • Year %2 • Summary of pastoral services and records</translation>
    </message>
    <message>
        <source>Bieżący</source>
        <translation>Current</translation>
    </message>
    <message>
        <source>Cały rok</source>
        <translation>Whole year</translation>
    </message>
    <message>
        <source>Eksport</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Generuj raport PDF</source>
        <translation>Generate PDF report</translation>
    </message>
    <message>
        <source>I kwartał (sty–mar)</source>
        <translation>Q1 (Jan–Mar)</translation>
    </message>
    <message>
        <source>II kwartał (kwi–cze)</source>
        <translation>Q2 (Apr–Jun)</translation>
    </message>
    <message>
        <source>III kwartał (lip–wrz)</source>
        <translation>Q3 (Jul–Sep)</translation>
    </message>
    <message>
        <source>IV kwartał (paź–gru)</source>
        <translation>Q4 (Oct–Dec)</translation>
    </message>
    <message>
        <source>Intencje</source>
        <translation>Intentions</translation>
    </message>
    <message>
        <source>Kancelaria  /  Statystyki</source>
        <translation>Parish office  /  Statistics</translation>
    </message>
    <message>
        <source>Komunikacja</source>
        <translation>Communication</translation>
    </message>
    <message>
        <source>Kopiuj podsumowanie</source>
        <translation>Copy summary</translation>
    </message>
    <message>
        <source>Odśwież dane</source>
        <translation>Refresh data</translation>
    </message>
    <message>
        <source>Ofiary</source>
        <translation>Offerings</translation>
    </message>
    <message>
        <source>Ostatnie 3 lata</source>
        <translation>Last 3 years</translation>
    </message>
    <message>
        <source>Parafia</source>
        <translation>Parish</translation>
    </message>
    <message>
        <source>Porównaj</source>
        <translation>Compare</translation>
    </message>
    <message>
        <source>Porównaj (</source>
        <translation>Compare (</translation>
    </message>
    <message>
        <source>Problem z wczytaniem danych analitycznych</source>
        <translation>The statistics could not be loaded</translation>
    </message>
    <message>
        <source>Przegląd</source>
        <translation>Overview</translation>
    </message>
    <message>
        <source>Raport PDF</source>
        <translation>PDF report</translation>
    </message>
    <message>
        <source>Roczniki do zestawienia</source>
        <translation>Years to compare</translation>
    </message>
    <message>
        <source>Rodziny</source>
        <translation>Families</translation>
    </message>
    <message>
        <source>Rok %1</source>
        <translation>Year %1</translation>
    </message>
    <message>
        <source>Sakramenty</source>
        <translation>Sacraments</translation>
    </message>
    <message>
        <source>Skopiowano podsumowanie duszpasterskie do schowka</source>
        <translation>The pastoral summary was copied to the clipboard</translation>
    </message>
    <message>
        <source>Spróbuj ponownie</source>
        <translation>Try again</translation>
    </message>
    <message>
        <source>Statystyki</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>Wieloletnie</source>
        <translation>Multi-year</translation>
    </message>
    <message>
        <source>Więcej opcji</source>
        <translation>More options</translation>
    </message>
    <message>
        <source>Wybierz lata porównawcze na wykresach</source>
        <translation>Choose the years to compare in the charts</translation>
    </message>
    <message>
        <source>Zastosuj wybrane roczniki</source>
        <translation>Apply the chosen years</translation>
    </message>
    <message>
        <source>Zaznacz lata, które mają być zestawione na wykresach i w tabeli porównawczej:</source>
        <translation>Tick the years to compare in the charts and the comparison table:</translation>
    </message>
    <message>
        <source>✔ Zastosuj</source>
        <translation>✔ Apply</translation>
    </message>
    <message>
        <source>✦ Wskazówki</source>
        <translation>✦ Insights</translation>
    </message>
</context>
<context>
    <name>AnalyticsExportDialog</name>
    <message>
        <source>Arkusz CSV (Microsoft Excel / kalkulator)</source>
        <translation>CSV spreadsheet (Microsoft Excel / calc)</translation>
    </message>
    <message>
        <source>Błąd eksportu: %1</source>
        <translation>Export failed: %1</translation>
    </message>
    <message>
        <source>Błąd generowania PDF: %1</source>
        <translation>Generating the PDF failed: %1</translation>
    </message>
    <message>
        <source>Błąd ładowania danych: %1</source>
        <translation>Loading the data failed: %1</translation>
    </message>
    <message>
        <source>Eksport CSV ukończony.</source>
        <translation>CSV export finished.</translation>
    </message>
    <message>
        <source>Eksport i druk raportu analitycznego</source>
        <translation>Export and print the statistics report</translation>
    </message>
    <message>
        <source>Generowanie dokumentu PDF...</source>
        <translation>Generating the PDF document...</translation>
    </message>
    <message>
        <source>Generowanie pliku CSV...</source>
        <translation>Generating the CSV file...</translation>
    </message>
    <message>
        <source>Gotowe, czytelne sprawozdanie statystyczno-duszpasterskie dla kurii diecezjalnej, rady parafialnej i do archiwum.</source>
        <translation>A ready, readable statistical and pastoral report for the diocesan curia, the parish council and the archive.</translation>
    </message>
    <message>
        <source>Kopiuj podsumowanie duszpasterskie (tekst)</source>
        <translation>Copy the pastoral summary (text)</translation>
    </message>
    <message>
        <source>Oficjalny raport PDF (format A4)</source>
        <translation>Official PDF report (A4)</translation>
    </message>
    <message>
        <source>Parafia</source>
        <translation>Parish</translation>
    </message>
    <message>
        <source>Pomyślnie wyeksportowano do: %1</source>
        <translation>Exported to: %1</translation>
    </message>
    <message>
        <source>Raport PDF został wygenerowany pomyślnie.</source>
        <translation>The PDF report was generated.</translation>
    </message>
    <message>
        <source>Skopiowano podsumowanie do schowka.</source>
        <translation>The summary was copied to the clipboard.</translation>
    </message>
    <message>
        <source>Tabela</source>
        <translation>Table</translation>
    </message>
    <message>
        <source>Wybierz format eksportu sprawozdania dla roku %1</source>
        <translation>Choose the export format of the report for the year %1</translation>
    </message>
    <message>
        <source>Wygenerowano raport PDF: %1</source>
        <translation>PDF report generated: %1</translation>
    </message>
    <message>
        <source>Zalecany</source>
        <translation>Recommended</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Zawiera tabele danych: chrzty, śluby, zgony, intencje, ofiary, rozkład miesięczny i porównanie wieloletnie.</source>
        <translation>Holds the data tables: baptisms, marriages, deaths, intentions, offerings, the monthly breakdown and the multi-year comparison.</translation>
    </message>
    <message>
        <source>Zestawienia A4 dla kurii diecezjalnej, arkusze kalkulacyjne oraz podsumowanie</source>
        <translation>A4 summaries for the diocesan curia, spreadsheets and a summary</translation>
    </message>
    <message>
        <source>Zwięzłe podsumowanie tekstowe ze wszystkimi kluczowymi wnioskami i wskaźnikami, gotowe do wklejenia do ogłoszeń lub e-maila.</source>
        <translation>A short text summary with all the key conclusions and figures, ready to paste into announcements or an e-mail.</translation>
    </message>
    <message>
        <source>nieznany błąd</source>
        <translation>unknown error</translation>
    </message>
</context>
<context>
    <name>AnalyticsModels</name>
    <message>
        <source>Cze</source>
        <translation>Jun</translation>
    </message>
    <message>
        <source>Gru</source>
        <translation>Dec</translation>
    </message>
    <message>
        <source>Kwi</source>
        <translation>Apr</translation>
    </message>
    <message>
        <source>Lip</source>
        <translation>Jul</translation>
    </message>
    <message>
        <source>Lis</source>
        <translation>Nov</translation>
    </message>
    <message>
        <source>Lut</source>
        <translation>Feb</translation>
    </message>
    <message>
        <source>Maj</source>
        <translation>May</translation>
    </message>
    <message>
        <source>Mar</source>
        <translation>Mar</translation>
    </message>
    <message>
        <source>Paź</source>
        <translation>Oct</translation>
    </message>
    <message>
        <source>Sie</source>
        <translation>Aug</translation>
    </message>
    <message>
        <source>Sty</source>
        <translation>Jan</translation>
    </message>
    <message>
        <source>Wrz</source>
        <translation>Sep</translation>
    </message>
</context>
<context>
    <name>AnalyticsTabs</name>
    <message>
        <source>
  Wskazówka: %1</source>
        <translation>
  Hint: %1</translation>
    </message>
    <message>
        <source>%1 zł</source>
        <translation>%1 zł</translation>
    </message>
    <message>
        <source>1 osoba</source>
        <translation>1 person</translation>
    </message>
    <message>
        <source>2 osoby</source>
        <translation>2 people</translation>
    </message>
    <message>
        <source>3–4 osoby</source>
        <translation>3–4 people</translation>
    </message>
    <message>
        <source>5 i więcej osób</source>
        <translation>5 or more people</translation>
    </message>
    <message>
        <source>Aktywne roczniki w zestawieniu:</source>
        <translation>Years in the comparison:</translation>
    </message>
    <message>
        <source>Alfabetycznie</source>
        <translation>Alphabetical</translation>
    </message>
    <message>
        <source>Bez sakramentów</source>
        <translation>Without sacraments</translation>
    </message>
    <message>
        <source>Bierzmowania</source>
        <translation>Confirmations</translation>
    </message>
    <message>
        <source>Bilans posług sakramentalnych</source>
        <translation>Sacramental services balance</translation>
    </message>
    <message>
        <source>Biuletyn i ogłoszenia</source>
        <translation>Newsletter and announcements</translation>
    </message>
    <message>
        <source>Brak danych o celebransach</source>
        <translation>No data on celebrants</translation>
    </message>
    <message>
        <source>Brak danych porównawczych</source>
        <translation>No comparison data</translation>
    </message>
    <message>
        <source>Centrum wiadomości i biuletynu</source>
        <translation>Messages and newsletter centre</translation>
    </message>
    <message>
        <source>Chrzty</source>
        <translation>Baptisms</translation>
    </message>
    <message>
        <source>Chrzty według wieku</source>
        <translation>Baptisms by age</translation>
    </message>
    <message>
        <source>Chrzty święte — rozkład miesięczny</source>
        <translation>Baptisms — by month</translation>
    </message>
    <message>
        <source>Domyślna kolejność</source>
        <translation>Default order</translation>
    </message>
    <message>
        <source>Dorośli (18–65 lat)</source>
        <translation>Adults (18–65)</translation>
    </message>
    <message>
        <source>Dorośli (powyżej 7 lat)</source>
        <translation>Adults (over 7)</translation>
    </message>
    <message>
        <source>Dynamika wpływów i ofiar</source>
        <translation>Income and offerings over time</translation>
    </message>
    <message>
        <source>Dzieci (1–7 lat)</source>
        <translation>Children (1–7)</translation>
    </message>
    <message>
        <source>Dzieci (do 18 lat)</source>
        <translation>Children (under 18)</translation>
    </message>
    <message>
        <source>Dziecko</source>
        <translation>Child</translation>
    </message>
    <message>
        <source>Dziękczynno-błagalna</source>
        <translation>Thanksgiving and petition</translation>
    </message>
    <message>
        <source>Formy prawne małżeństwa</source>
        <translation>Legal forms of marriage</translation>
    </message>
    <message>
        <source>Fundusz remontowy</source>
        <translation>Renovation fund</translation>
    </message>
    <message>
        <source>Gotówka</source>
        <translation>Cash</translation>
    </message>
    <message>
        <source>Gotówka i płatności elektroniczne</source>
        <translation>Cash and electronic payments</translation>
    </message>
    <message>
        <source>Gregoriańska</source>
        <translation>Gregorian</translation>
    </message>
    <message>
        <source>Głowa rodziny / mąż</source>
        <translation>Head of family / husband</translation>
    </message>
    <message>
        <source>Główne źródła wpływów</source>
        <translation>Main sources of income</translation>
    </message>
    <message>
        <source>Główne źródła wpływów parafialnych</source>
        <translation>Main sources of parish income</translation>
    </message>
    <message>
        <source>Inna forma wpłaty</source>
        <translation>Other form of payment</translation>
    </message>
    <message>
        <source>Inne</source>
        <translation>Other</translation>
    </message>
    <message>
        <source>Inne ofiary</source>
        <translation>Other offerings</translation>
    </message>
    <message>
        <source>Inny domownik</source>
        <translation>Other household member</translation>
    </message>
    <message>
        <source>Intencje</source>
        <translation>Intentions</translation>
    </message>
    <message>
        <source>Intencje mszalne</source>
        <translation>Mass intentions</translation>
    </message>
    <message>
        <source>Jubileuszowa</source>
        <translation>Jubilee</translation>
    </message>
    <message>
        <source>Kartoteka parafian:</source>
        <translation>Parishioner records:</translation>
    </message>
    <message>
        <source>Kartoteka rodzin</source>
        <translation>Family records</translation>
    </message>
    <message>
        <source>Kolęda duszpasterska</source>
        <translation>Pastoral visit</translation>
    </message>
    <message>
        <source>Komunikacja parafialna:</source>
        <translation>Parish communication:</translation>
    </message>
    <message>
        <source>Konkordatowe</source>
        <translation>Concordat</translation>
    </message>
    <message>
        <source>Konkordatowe, kanoniczne oraz z dyspensą</source>
        <translation>Concordat, canonical only and with a dispensation</translation>
    </message>
    <message>
        <source>Kopiuj wnioski do schowka</source>
        <translation>Copy the conclusions to the clipboard</translation>
    </message>
    <message>
        <source>Księga bierzmowanych</source>
        <translation>Confirmation register</translation>
    </message>
    <message>
        <source>Księga chrztów</source>
        <translation>Baptism register</translation>
    </message>
    <message>
        <source>Księga finansów:</source>
        <translation>Finance book:</translation>
    </message>
    <message>
        <source>Księga intencji mszalnych</source>
        <translation>Mass intention book</translation>
    </message>
    <message>
        <source>Księga intencji:</source>
        <translation>Intention book:</translation>
    </message>
    <message>
        <source>Księga małżeństw</source>
        <translation>Marriage register</translation>
    </message>
    <message>
        <source>Księga ofiar i darowizn</source>
        <translation>Offerings and donations book</translation>
    </message>
    <message>
        <source>Księga zmarłych</source>
        <translation>Register of the deceased</translation>
    </message>
    <message>
        <source>Księgi i kartoteki:</source>
        <translation>Registers and records:</translation>
    </message>
    <message>
        <source>Księgi sakramentów:</source>
        <translation>Sacrament registers:</translation>
    </message>
    <message>
        <source>Liczba intencji w ciągu roku</source>
        <translation>Intentions over the year</translation>
    </message>
    <message>
        <source>Liczba posług duszpasterskich w %1 roku</source>
        <translation>Pastoral services in %1</translation>
    </message>
    <message>
        <source>Liczba posług w %1 roku</source>
        <translation>Services in %1</translation>
    </message>
    <message>
        <source>Metody płatności</source>
        <translation>Payment methods</translation>
    </message>
    <message>
        <source>Metody płatności (gotówka i płatności elektroniczne)</source>
        <translation>Payment methods (cash and electronic)</translation>
    </message>
    <message>
        <source>Najliczniejsze ulice w parafii</source>
        <translation>The parish&apos;s most populated streets</translation>
    </message>
    <message>
        <source>Niemowlęta (do 1. roku)</source>
        <translation>Infants (under 1)</translation>
    </message>
    <message>
        <source>Niemowlęta, dzieci oraz dorośli</source>
        <translation>Infants, children and adults</translation>
    </message>
    <message>
        <source>Obłożenie liturgiczne w poszczególne dni tygodnia</source>
        <translation>How full each day of the week is</translation>
    </message>
    <message>
        <source>Obłożenie w poszczególne dni</source>
        <translation>Load per day</translation>
    </message>
    <message>
        <source>Obłożenie według duszpasterzy</source>
        <translation>Load per priest</translation>
    </message>
    <message>
        <source>Ofiary</source>
        <translation>Offerings</translation>
    </message>
    <message>
        <source>Ostatnie 3 lata</source>
        <translation>Last 3 years</translation>
    </message>
    <message>
        <source>Parafian</source>
        <translation>Parishioners</translation>
    </message>
    <message>
        <source>Podział intencji według kapłanów odprawiających</source>
        <translation>Intentions by celebrating priest</translation>
    </message>
    <message>
        <source>Podział według celów i kategorii</source>
        <translation>By purpose and category</translation>
    </message>
    <message>
        <source>Podział według funkcji</source>
        <translation>By role</translation>
    </message>
    <message>
        <source>Podział według funkcji w kartach rodzinnych</source>
        <translation>By role on the family cards</translation>
    </message>
    <message>
        <source>Podział według kapłanów</source>
        <translation>By priest</translation>
    </message>
    <message>
        <source>Podziękowania i raporty</source>
        <translation>Thanks and reports</translation>
    </message>
    <message>
        <source>Pogrzeby</source>
        <translation>Funerals</translation>
    </message>
    <message>
        <source>Pogrzeby według wieku zmarłych</source>
        <translation>Funerals by age of the deceased</translation>
    </message>
    <message>
        <source>Porównanie lat: %1</source>
        <translation>Years compared: %1</translation>
    </message>
    <message>
        <source>Porównanie wolumenu w latach: %1</source>
        <translation>Volume compared over the years: %1</translation>
    </message>
    <message>
        <source>Posługi</source>
        <translation>Services</translation>
    </message>
    <message>
        <source>Przelew bankowy</source>
        <translation>Bank transfer</translation>
    </message>
    <message>
        <source>Rejony z największą liczbą mieszkańców</source>
        <translation>Areas with the most residents</translation>
    </message>
    <message>
        <source>Rodzin</source>
        <translation>Families</translation>
    </message>
    <message>
        <source>Rodziny</source>
        <translation>Families</translation>
    </message>
    <message>
        <source>Rok %1</source>
        <translation>Year %1</translation>
    </message>
    <message>
        <source>Rok %1 (baza)</source>
        <translation>Year %1 (base)</translation>
    </message>
    <message>
        <source>Rozkład intencji według dni tygodnia</source>
        <translation>Intentions by day of the week</translation>
    </message>
    <message>
        <source>Rozkład wpływów parafialnych według kategorii (</source>
        <translation>Parish income by category (</translation>
    </message>
    <message>
        <source>Rozkład wpływów według kategorii (</source>
        <translation>Income by category (</translation>
    </message>
    <message>
        <source>Sakrament małżeństwa — sezonowość ślubna</source>
        <translation>Marriage — wedding seasons</translation>
    </message>
    <message>
        <source>Sakramenty</source>
        <translation>Sacraments</translation>
    </message>
    <message>
        <source>Seniorzy (powyżej 65 lat)</source>
        <translation>Seniors (over 65)</translation>
    </message>
    <message>
        <source>Skopiowano wnioski do schowka</source>
        <translation>The conclusions were copied to the clipboard</translation>
    </message>
    <message>
        <source>Struktura finansowa ofiar</source>
        <translation>Offerings by category</translation>
    </message>
    <message>
        <source>Struktura ról w rodzinie</source>
        <translation>Roles in the family</translation>
    </message>
    <message>
        <source>Struktura tematyczna wiadomości</source>
        <translation>Messages by topic</translation>
    </message>
    <message>
        <source>Struktura typów intencji</source>
        <translation>Intentions by type</translation>
    </message>
    <message>
        <source>Struktura wiekowa parafian</source>
        <translation>Parishioners by age</translation>
    </message>
    <message>
        <source>Suma</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Suma stypendiów: %1 PLN</source>
        <translation>Total stipends: %1 PLN</translation>
    </message>
    <message numerus="yes">
        <source>Suma: %n chrztów w %1 roku</source>
        <translation>
            <numerusform>Total: %n baptism in %1</numerusform>
            <numerusform>Total: %n baptisms in %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Suma: %n chrztów w %1 roku (%2, %3)</source>
        <translation>
            <numerusform>Total: %n baptism in %1 (%2, %3)</numerusform>
            <numerusform>Total: %n baptisms in %1 (%2, %3)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Suma: %n intencji (Średnia: %1 zł)</source>
        <translation>
            <numerusform>Total: %n intention (average: %1 zł)</numerusform>
            <numerusform>Total: %n intentions (average: %1 zł)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Suma: %n intencji (Średnie stypendium: %1 zł)</source>
        <translation>
            <numerusform>Total: %n intention (average stipend: %1 zł)</numerusform>
            <numerusform>Total: %n intentions (average stipend: %1 zł)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Suma: %n ślubów</source>
        <translation>
            <numerusform>Total: %n marriage</numerusform>
            <numerusform>Total: %n marriages</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Suma: %n ślubów (Średnia wieku: %1 / %2 lat)</source>
        <translation>
            <numerusform>Total: %n marriage (average age: %1 / %2 years)</numerusform>
            <numerusform>Total: %n marriages (average age: %1 / %2 years)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Suma: %n ślubów w %1 roku</source>
        <translation>
            <numerusform>Total: %n marriage in %1</numerusform>
            <numerusform>Total: %n marriages in %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Szansa rozwoju</source>
        <translation>Opportunity</translation>
    </message>
    <message>
        <source>Tabela porównawcza wskaźników (wartości i dynamika %)</source>
        <translation>Comparison table (values and change %)</translation>
    </message>
    <message>
        <source>Taca niedzielna</source>
        <translation>Sunday collection</translation>
    </message>
    <message>
        <source>Terminal / BLIK</source>
        <translation>Card terminal / BLIK</translation>
    </message>
    <message>
        <source>Trend wzrostowy</source>
        <translation>Upward trend</translation>
    </message>
    <message>
        <source>Tylko kanoniczne</source>
        <translation>Canonical only</translation>
    </message>
    <message>
        <source>Udział płatności bezgotówkowych i tradycyjnych</source>
        <translation>Share of cashless and cash payments</translation>
    </message>
    <message>
        <source>Uwaga demograficzna</source>
        <translation>Demographic note</translation>
    </message>
    <message>
        <source>Warta uwagi zmiana</source>
        <translation>A notable change</translation>
    </message>
    <message>
        <source>Według dynamiki wzrostu</source>
        <translation>By growth</translation>
    </message>
    <message>
        <source>Wielkość gospodarstw domowych</source>
        <translation>Household size</translation>
    </message>
    <message>
        <source>Wieloletnie zestawienie posług sakramentalnych</source>
        <translation>Sacramental services over the years</translation>
    </message>
    <message>
        <source>Wnioski i spostrzeżenia duszpasterskie</source>
        <translation>Pastoral conclusions and observations</translation>
    </message>
    <message>
        <source>Wpłat</source>
        <translation>Payments</translation>
    </message>
    <message>
        <source>Wpływy w kolejnych miesiącach</source>
        <translation>Income by month</translation>
    </message>
    <message>
        <source>Wpływy w kolejnych miesiącach roku</source>
        <translation>Income month by month</translation>
    </message>
    <message>
        <source>Wskazówka duszpasterska</source>
        <translation>Pastoral hint</translation>
    </message>
    <message>
        <source>Wskaźnik / metryka</source>
        <translation>Indicator / metric</translation>
    </message>
    <message>
        <source>Wskaźnik kliknięć (CTR)</source>
        <translation>Click rate (CTR)</translation>
    </message>
    <message>
        <source>Wskaźnik otwarć (OR)</source>
        <translation>Open rate (OR)</translation>
    </message>
    <message>
        <source>Wskaźnik zaopatrzenia: %1</source>
        <translation>Share with sacraments: %1</translation>
    </message>
    <message>
        <source>Wskaźniki zaangażowania odbiorców</source>
        <translation>Audience engagement</translation>
    </message>
    <message>
        <source>Wsparcie stałe</source>
        <translation>Regular support</translation>
    </message>
    <message>
        <source>Wszystkie</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Wszystkie (</source>
        <translation>All (</translation>
    </message>
    <message>
        <source>Wydarzenia duszpasterskie</source>
        <translation>Pastoral events</translation>
    </message>
    <message>
        <source>Wysyłek</source>
        <translation>Mailings</translation>
    </message>
    <message>
        <source>Z dyspensą</source>
        <translation>With a dispensation</translation>
    </message>
    <message>
        <source>Z sakramentami</source>
        <translation>With sacraments</translation>
    </message>
    <message>
        <source>Za zmarłych</source>
        <translation>For the deceased</translation>
    </message>
    <message>
        <source>Zaopatrzenie sakramentami chorych przed śmiercią</source>
        <translation>Anointing of the sick before death</translation>
    </message>
    <message>
        <source>Zbiórki celowe</source>
        <translation>Special collections</translation>
    </message>
    <message>
        <source>Zestawienie miesięczne</source>
        <translation>Monthly summary</translation>
    </message>
    <message>
        <source>Zgony</source>
        <translation>Deaths</translation>
    </message>
    <message>
        <source>Zmiany procentowe obliczane względem roku bazowego (</source>
        <translation>Percentage changes against the base year (</translation>
    </message>
    <message>
        <source>Zwiń ▲</source>
        <translation>Collapse ▲</translation>
    </message>
    <message>
        <source>chrztów</source>
        <translation>baptisms</translation>
    </message>
    <message>
        <source>osób</source>
        <translation>people</translation>
    </message>
    <message>
        <source>posług</source>
        <translation>services</translation>
    </message>
    <message>
        <source>zł</source>
        <translation>zł</translation>
    </message>
    <message>
        <source>Łączna suma stypendiów w roku: %1 PLN</source>
        <translation>Total stipends in the year: %1 PLN</translation>
    </message>
    <message>
        <source>Łączna suma: %1 PLN</source>
        <translation>Total: %1 PLN</translation>
    </message>
    <message>
        <source>Łączna suma: %1 PLN (Średnia: %2 zł na wpłatę)</source>
        <translation>Total: %1 PLN (average: %2 zł per payment)</translation>
    </message>
    <message>
        <source>Łącznie %1 przygotowanych wysyłek</source>
        <translation>In total %1 mailings prepared</translation>
    </message>
    <message>
        <source>Łącznie %1 przygotowanych wysyłek i ogłoszeń</source>
        <translation>In total %1 mailings and announcements prepared</translation>
    </message>
    <message>
        <source>Łącznie dostarczonych wiadomości: %1</source>
        <translation>Messages delivered in total: %1</translation>
    </message>
    <message>
        <source>Łącznie: %1 parafian</source>
        <translation>In total: %1 parishioners</translation>
    </message>
    <message>
        <source>Łącznie: %1 parafian w kartotece</source>
        <translation>In total: %1 parishioners in the records</translation>
    </message>
    <message>
        <source>Łącznie: %1 pogrzebów</source>
        <translation>In total: %1 funerals</translation>
    </message>
    <message>
        <source>Łącznie: %1 pogrzebów chrześcijańskich</source>
        <translation>In total: %1 Christian funerals</translation>
    </message>
    <message>
        <source>Śluby</source>
        <translation>Marriages</translation>
    </message>
    <message>
        <source>Średnia kliknięć: 8%</source>
        <translation>Average clicks: 8%</translation>
    </message>
    <message>
        <source>Średnia parafialna: 28%</source>
        <translation>Parish average: 28%</translation>
    </message>
    <message>
        <source>Średnia: %1 os./rodzinę</source>
        <translation>Average: %1 per family</translation>
    </message>
    <message>
        <source>Średnia: %1 osoby na rodzinę</source>
        <translation>Average: %1 people per family</translation>
    </message>
    <message>
        <source>Średnie wskaźniki otwarć i reakcji parafian na wiadomości</source>
        <translation>Average open and response rates of parishioners</translation>
    </message>
    <message>
        <source>ślubów</source>
        <translation>marriages</translation>
    </message>
    <message>
        <source>Żona / matka</source>
        <translation>Wife / mother</translation>
    </message>
</context>
<context>
    <name>AppDialog</name>
    <message>
        <source>Anuluj</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Potwierdź</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>Usuń</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>AppHealth</name>
    <message>
        <source>Aplikacja w tle aktualizuje dane z serwerem.</source>
        <translation>The application is updating its data with the server in the background.</translation>
    </message>
    <message>
        <source>Brak połączenia z internetem. Aplikacja pracuje offline.</source>
        <translation>No internet connection. The application works offline.</translation>
    </message>
    <message>
        <source>Brak połączenia z siecią. Zmiany są bezpiecznie zapisywane lokalnie w urządzeniu.</source>
        <translation>No network connection. Changes are kept safely on this device.</translation>
    </message>
    <message numerus="yes">
        <source>Błąd synchronizacji! %n wpisów nie mogło zostać wysłanych.</source>
        <translation>
            <numerusform>Synchronisation error! %n entry could not be sent.</numerusform>
            <numerusform>Synchronisation error! %n entries could not be sent.</numerusform>
        </translation>
    </message>
    <message>
        <source>Niektóre dane nie mogły zostać przesłane do chmury. Przekaż poniższy raport deweloperowi.</source>
        <translation>Some data could not be sent to the cloud. Pass the report below to the developer.</translation>
    </message>
    <message>
        <source>Oczekujące zmiany (</source>
        <translation>Changes waiting (</translation>
    </message>
    <message>
        <source>Połączono z bazą danych Supabase. Stan prawidłowy.</source>
        <translation>Connected to the Supabase database. All is well.</translation>
    </message>
    <message>
        <source>Synchronizowanie zmian...</source>
        <translation>Synchronising changes...</translation>
    </message>
    <message>
        <source>Trwa przygotowywanie wpisów do wysłania do chmury.</source>
        <translation>Entries are being prepared to be sent to the cloud.</translation>
    </message>
    <message>
        <source>Trwa synchronizacja danych...</source>
        <translation>Synchronising data...</translation>
    </message>
    <message>
        <source>Trwa wymiana danych z serwerem Supabase...</source>
        <translation>Exchanging data with the Supabase server...</translation>
    </message>
    <message>
        <source>Tryb pracy offline</source>
        <translation>Working offline</translation>
    </message>
    <message>
        <source>Wszystkie dane zsynchronizowane.</source>
        <translation>All data synchronised.</translation>
    </message>
    <message>
        <source>Wszystkie kartoteki i części aplikacji są zsynchronizowane i działają prawidłowo.</source>
        <translation>All files and parts of the application are synchronised and working properly.</translation>
    </message>
    <message>
        <source>Wszystko w porządku</source>
        <translation>All is well</translation>
    </message>
    <message>
        <source>Wykryto %1 błędów wysyłu w kolejce synchronizacji.</source>
        <translation>%1 sending errors found in the synchronisation queue.</translation>
    </message>
    <message>
        <source>Wykryto błąd synchronizacji!</source>
        <translation>A synchronisation error was found!</translation>
    </message>
    <message>
        <source>Zaktualizowano (pobrano: %1, wysłano: %2).</source>
        <translation>Updated (%1 received, %2 sent).</translation>
    </message>
    <message>
        <source>Zapisane lokalnie (oczekuje na połączenie z siecią).</source>
        <translation>Saved locally (waiting for the network).</translation>
    </message>
</context>
<context>
    <name>AppHealthStatusDialog</name>
    <message>
        <source>Aplikacja jest aktualna. Ciche aktualizacje są aktywne.</source>
        <translation>The application is up to date. Silent updates are on.</translation>
    </message>
    <message>
        <source>Audyt danych</source>
        <translation>Data audit</translation>
    </message>
    <message>
        <source>Baza lokalna działa natychmiastowo w trybie offline-first.</source>
        <translation>Local database operates instantly in offline-first mode.</translation>
    </message>
    <message>
        <source>Błąd!</source>
        <translation>Error!</translation>
    </message>
    <message>
        <source>Diagnostyka bazy lokalnej SQLite, kolejki outbox i replikacji z chmurą</source>
        <translation>Diagnostics of local SQLite database, outbox queue and cloud sync</translation>
    </message>
    <message>
        <source>Nowa wersja v%1 pobrana w tle – gotowa do zaaplikowania.</source>
        <translation>New version v%1 downloaded in the background – ready to apply.</translation>
    </message>
    <message>
        <source>Odrzucone zmiany zostaną usunięte z kolejki i nie trafią do bazy chmurowej.</source>
        <translation>The refused changes will be removed from the queue and will not reach the cloud database.</translation>
    </message>
    <message>
        <source>Poniższe rekordy napotkały błąd walidacji lub klucza obcego podczas wysyłki do bazy chmurowej.</source>
        <translation>The records below met a validation or foreign-key error while being sent to the cloud database.</translation>
    </message>
    <message>
        <source>Ponów próbę</source>
        <translation>Try again</translation>
    </message>
    <message>
        <source>Przywróć do kolejki i wyślij ponownie</source>
        <translation>Put back in the queue and send again</translation>
    </message>
    <message>
        <source>Próby: %1/10</source>
        <translation>Attempts: %1/10</translation>
    </message>
    <message>
        <source>Sprawdzanie dostępności aktualizacji w tle...</source>
        <translation>Checking for updates in the background...</translation>
    </message>
    <message>
        <source>Sprawdzanie dostępności nowej wersji...</source>
        <translation>Checking for a new version...</translation>
    </message>
    <message>
        <source>Sprawdź</source>
        <translation>Check</translation>
    </message>
    <message>
        <source>Stan systemu</source>
        <translation>System status</translation>
    </message>
    <message>
        <source>Status poszczególnych kartotek</source>
        <translation>Individual registry status</translation>
    </message>
    <message>
        <source>Synchronizuj teraz</source>
        <translation>Sync now</translation>
    </message>
    <message>
        <source>Trwa ciche pobieranie nowej wersji (%1) w tle...</source>
        <translation>Downloading the new version (%1) in the background...</translation>
    </message>
    <message>
        <source>Uruchamianie audytu spójności danych...</source>
        <translation>Starting the data consistency audit...</translation>
    </message>
    <message>
        <source>Uruchamianie wymuszonej synchronizacji z serwerem...</source>
        <translation>Starting forced synchronization with server...</translation>
    </message>
    <message>
        <source>Uruchom samoleczący audyt spójności</source>
        <translation>Run the self-healing consistency audit</translation>
    </message>
    <message>
        <source>Usunąć odrzucone wpisy?</source>
        <translation>Remove the refused entries?</translation>
    </message>
    <message>
        <source>Usuń uszkodzone wpisy z kolejki</source>
        <translation>Remove the broken entries from the queue</translation>
    </message>
    <message>
        <source>W kolejce</source>
        <translation>Queued</translation>
    </message>
    <message>
        <source>Wczytywanie...</source>
        <translation>Loading...</translation>
    </message>
    <message>
        <source>Wyczyszczono odrzucone rekordy z kolejki.</source>
        <translation>The refused records were cleared from the queue.</translation>
    </message>
    <message>
        <source>Wyczyść błędy</source>
        <translation>Clear errors</translation>
    </message>
    <message>
        <source>Wykryto przesunięcie zegara tego komputera o %1s względem serwera. Sarvel automatycznie wyrównuje timestampy zapisów, gwarantując niezawodną kolejność zmian (LWW) w kancelarii.</source>
        <translation>This computer&apos;s clock is %1 s off the server&apos;s. Sarvel evens out the times of the changes it saves, so that the office&apos;s changes keep a reliable order (LWW).</translation>
    </message>
    <message>
        <source>Wymuś sprawdzenie nowej wersji</source>
        <translation>Check for a new version now</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Zresetowano próby. Ponawianie wysyłki...</source>
        <translation>Attempts reset. Sending again...</translation>
    </message>
    <message>
        <source>Zsynchronizowano</source>
        <translation>Synchronised</translation>
    </message>
    <message>
        <source>⚠ Kolejka oczekująca na interwencję (</source>
        <translation>⚠ Queue waiting for attention (</translation>
    </message>
</context>
<context>
    <name>AppLocalizations</name>
    <message>
        <source>Administracja</source>
        <translation>Administration</translation>
    </message>
    <message>
        <source>Diecezje</source>
        <translation>Dioceses</translation>
    </message>
    <message>
        <source>Dodaj</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Finanse i ofiary</source>
        <translation>Finances &amp; Offerings</translation>
    </message>
    <message>
        <source>Kopie zapasowe</source>
        <translation>Backups</translation>
    </message>
    <message>
        <source>Parafie</source>
        <translation>Parishes</translation>
    </message>
    <message>
        <source>Pomoc</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Pulpit</source>
        <translation>Dashboard</translation>
    </message>
    <message>
        <source>Ustawienia</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Wyloguj</source>
        <translation>Log out</translation>
    </message>
    <message>
        <source>Zarządzanie kontami</source>
        <translation>Account Management</translation>
    </message>
</context>
<context>
    <name>AssetDiagnosticWidget</name>
    <message>
        <source>, Podpis: %1</source>
        <translation>, Signature: %1</translation>
    </message>
    <message>
        <source>BRAK</source>
        <translation>MISSING</translation>
    </message>
    <message>
        <source>Brak konfiguracji parafii</source>
        <translation>No parish configuration</translation>
    </message>
    <message>
        <source>Diagnostyka</source>
        <translation>Diagnostics</translation>
    </message>
    <message>
        <source>Logo: %1</source>
        <translation>Logo: %1</translation>
    </message>
    <message>
        <source>Ścieżka logo: %1</source>
        <translation>Logo path: %1</translation>
    </message>
    <message>
        <source>Ścieżka podpisu: %1</source>
        <translation>Signature path: %1</translation>
    </message>
    <message>
        <source>❌ Brak konfiguracji parafii</source>
        <translation>❌ No parish configuration</translation>
    </message>
    <message>
        <source>❌ Błąd: %1</source>
        <translation>❌ Error: %1</translation>
    </message>
    <message>
        <source>🔍 Diagnostyka Assetów</source>
        <translation>🔍 Image diagnostics</translation>
    </message>
</context>
<context>
    <name>AssignParishesToDioceseDialog</name>
    <message>
        <source>Aktualna diecezja</source>
        <translation>Current diocese</translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Brak parafii spełniających kryteria wyszukiwania.</source>
        <translation>No parish matches the search.</translation>
    </message>
    <message>
        <source>Błąd zapisu przyporządkowania: %1</source>
        <translation>Saving the assignment failed: %1</translation>
    </message>
    <message>
        <source>Dekanat: %1</source>
        <translation>Deanery: %1</translation>
    </message>
    <message>
        <source>Odznacz widoczne</source>
        <translation>Untick shown</translation>
    </message>
    <message>
        <source>Pomyślnie przyporządkowano %1 parafii do %2.</source>
        <translation>%1 parishes were assigned to %2.</translation>
    </message>
    <message>
        <source>Przypisano: %1 z %2</source>
        <translation>Assigned: %1 of %2</translation>
    </message>
    <message>
        <source>Przypisywanie parafii</source>
        <translation>Assigning parishes</translation>
    </message>
    <message>
        <source>Zapisz (%1)</source>
        <translation>Save (%1)</translation>
    </message>
    <message>
        <source>Zaznacz parafie podlegające jurysdykcji tej diecezji. Konto Kurii będzie miało wgląd wyłącznie w zaznaczone jednostki.</source>
        <translation>Tick the parishes under this diocese&apos;s jurisdiction. The curia&apos;s account will see only the ticked ones.</translation>
    </message>
    <message>
        <source>Zaznacz widoczne</source>
        <translation>Tick shown</translation>
    </message>
</context>
<context>
    <name>AssistantLlmService</name>
    <message>
        <source>Drukuj Formularze A4</source>
        <translation>Print A4 Forms</translation>
    </message>
    <message>
        <source>Kartoteka Rodzin</source>
        <translation>Family Files</translation>
    </message>
    <message>
        <source>Kopiuj odpowiedź</source>
        <translation>Copy the answer</translation>
    </message>
    <message>
        <source>Księga Bierzmowania</source>
        <translation>Confirmation Register</translation>
    </message>
    <message>
        <source>Księga Chrztów</source>
        <translation>Baptism Register</translation>
    </message>
    <message>
        <source>Księga Intencji</source>
        <translation>Book of Intentions</translation>
    </message>
    <message>
        <source>Księga Zmarłych</source>
        <translation>Register of the Deceased</translation>
    </message>
    <message>
        <source>Księga Ślubów</source>
        <translation>Marriage Register</translation>
    </message>
    <message>
        <source>Zapisz %1 intencji w księdze</source>
        <translation>Save %1 intentions to the book</translation>
    </message>
</context>
<context>
    <name>AuditFieldTranslator</name>
    <message>
        <source>Nie</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Tak</source>
        <translation>Yes</translation>
    </message>
</context>
<context>
    <name>AuditLogsPage</name>
    <message>
        <source>

Nowe wartości: %1</source>
        <translation>

New values: %1</translation>
    </message>
    <message>
        <source>Akcja</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>Brak wpisów w dzienniku zdarzeń dla wybranych filtrów.</source>
        <translation>No log entries for the chosen filters.</translation>
    </message>
    <message>
        <source>Brak zarejestrowanych szczegółów wartości dla tego wpisu.</source>
        <translation>No value details are recorded for this entry.</translation>
    </message>
    <message>
        <source>Błąd ładowania dziennika: %1</source>
        <translation>Loading the log failed: %1</translation>
    </message>
    <message>
        <source>Data i godzina</source>
        <translation>Date and time</translation>
    </message>
    <message>
        <source>Do</source>
        <translation>To</translation>
    </message>
    <message>
        <source>Duszpasterze</source>
        <translation>Clergy</translation>
    </message>
    <message>
        <source>Dziennik zdarzeń</source>
        <translation>Event log</translation>
    </message>
    <message>
        <source>Edycja</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Edycja / Zmiana</source>
        <translation>Edit / change</translation>
    </message>
    <message>
        <source>Eksport dziennika nie powiódł się: %1</source>
        <translation>Exporting the log failed: %1</translation>
    </message>
    <message>
        <source>Eksportuj do CSV</source>
        <translation>Export to CSV</translation>
    </message>
    <message>
        <source>Eksportuj dziennik do CSV</source>
        <translation>Export the log to CSV</translation>
    </message>
    <message>
        <source>Historia wpisu i przywracanie zmian</source>
        <translation>Entry history and restoring changes</translation>
    </message>
    <message>
        <source>ID Rekordu</source>
        <translation>Record ID</translation>
    </message>
    <message>
        <source>Import danych</source>
        <translation>Data import</translation>
    </message>
    <message>
        <source>Kartoteka</source>
        <translation>Records</translation>
    </message>
    <message>
        <source>Kartoteka / Zasób</source>
        <translation>Records / resource</translation>
    </message>
    <message>
        <source>Kartoteka Rodzin</source>
        <translation>Family records</translation>
    </message>
    <message>
        <source>Księga Bierzmowanych</source>
        <translation>Confirmation register</translation>
    </message>
    <message>
        <source>Księga Chrztów</source>
        <translation>Baptism register</translation>
    </message>
    <message>
        <source>Księga Intencji</source>
        <translation>Intention book</translation>
    </message>
    <message>
        <source>Księga Zmarłych</source>
        <translation>Register of the deceased</translation>
    </message>
    <message>
        <source>Księga Ślubów</source>
        <translation>Marriage register</translation>
    </message>
    <message>
        <source>Masowe usunięcie</source>
        <translation>Bulk delete</translation>
    </message>
    <message>
        <source>Następna strona ›</source>
        <translation>Next page ›</translation>
    </message>
    <message>
        <source>Od</source>
        <translation>From</translation>
    </message>
    <message>
        <source>Odśwież</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>Odśwież wpisy</source>
        <translation>Refresh the entries</translation>
    </message>
    <message>
        <source>Ofiary i Finanse</source>
        <translation>Offerings and finances</translation>
    </message>
    <message>
        <source>Podgląd zmian (Diff)</source>
        <translation>View the changes (diff)</translation>
    </message>
    <message>
        <source>Porównanie zmian (Diff)</source>
        <translation>Comparison of changes (diff)</translation>
    </message>
    <message>
        <source>Przywrócenie wersji (Rollback)</source>
        <translation>Version restore (rollback)</translation>
    </message>
    <message>
        <source>Przywrócenie z kosza</source>
        <translation>Restore from the bin</translation>
    </message>
    <message>
        <source>Przywrócono</source>
        <translation>Restored</translation>
    </message>
    <message>
        <source>Resetuj filtry</source>
        <translation>Reset filters</translation>
    </message>
    <message>
        <source>Stare wartości: %1</source>
        <translation>Old values: %1</translation>
    </message>
    <message>
        <source>Synchronizacja aktualizacji</source>
        <translation>Sync update</translation>
    </message>
    <message>
        <source>Synchronizacja pobrania</source>
        <translation>Sync download</translation>
    </message>
    <message>
        <source>Szczegóły / Wersje</source>
        <translation>Details / versions</translation>
    </message>
    <message>
        <source>Szukaj w logach...</source>
        <translation>Search the log...</translation>
    </message>
    <message>
        <source>Typ akcji</source>
        <translation>Action type</translation>
    </message>
    <message>
        <source>Ustawienia Parafii</source>
        <translation>Parish settings</translation>
    </message>
    <message>
        <source>Usunięcie</source>
        <translation>Deletion</translation>
    </message>
    <message>
        <source>Usunięto</source>
        <translation>Deleted</translation>
    </message>
    <message>
        <source>Utworzenie</source>
        <translation>Creation</translation>
    </message>
    <message>
        <source>Utworzono</source>
        <translation>Created</translation>
    </message>
    <message>
        <source>Użytkownik</source>
        <translation>User</translation>
    </message>
    <message>
        <source>Wszystkie kartoteki</source>
        <translation>All records</translation>
    </message>
    <message>
        <source>Wszystkie operacje</source>
        <translation>All operations</translation>
    </message>
    <message>
        <source>Wyeksportowano dziennik zdarzeń: %1</source>
        <translation>The event log was exported: %1</translation>
    </message>
    <message>
        <source>Wyświetlanie wpisów %1 - %2</source>
        <translation>Showing entries %1 - %2</translation>
    </message>
    <message>
        <source>Zakres dat</source>
        <translation>Date range</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Ładowanie liczby wpisów...</source>
        <translation>Counting the entries...</translation>
    </message>
    <message>
        <source>Ładowanie...</source>
        <translation>Loading...</translation>
    </message>
    <message>
        <source>Łącznie znaleziono: %1 zdarzeń</source>
        <translation>Found in total: %1 events</translation>
    </message>
    <message>
        <source>‹ Poprzednia strona</source>
        <translation>‹ Previous page</translation>
    </message>
</context>
<context>
    <name>AuthNotifier</name>
    <message>
        <source>Sesja została zakończona (wygasła lub zakończono ją na innym urządzeniu). Zaloguj się ponownie.</source>
        <translation>Your session has ended (it expired or was ended on another device). Please sign in again.</translation>
    </message>
    <message numerus="yes">
        <source>Wylogowano automatycznie po %n min bezczynności. Zaloguj się ponownie, aby kontynuować.</source>
        <translation>
            <numerusform>Signed out automatically after %n min of inactivity. Sign in again to continue.</numerusform>
            <numerusform>Signed out automatically after %n min of inactivity. Sign in again to continue.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AuthProviders</name>
    <message>
        <source>Brak zapisanych danych biometrycznych. Wpisz e-mail i hasło i zaloguj się raz, aby uaktywnić biometrię.</source>
        <translation>No biometric sign-in is stored. Enter your e-mail and password and sign in once to turn biometrics on.</translation>
    </message>
    <message>
        <source>Błąd logowania biometrią: %1</source>
        <translation>Biometric sign-in failed: %1</translation>
    </message>
    <message>
        <source>Zaloguj się do aplikacji Sarvel przy użyciu %1</source>
        <translation>Sign in to Sarvel with %1</translation>
    </message>
</context>
<context>
    <name>AuthRepositoryImpl</name>
    <message>
        <source>Brak połączenia z serwerem. Sprawdź połączenie z Internetem i spróbuj ponownie.</source>
        <translation>No connection to the server. Check your Internet connection and try again.</translation>
    </message>
    <message>
        <source>Hasło musi mieć co najmniej 6 znaków.</source>
        <translation>The password must have at least 6 characters.</translation>
    </message>
    <message>
        <source>Konto nie zostało jeszcze aktywowane. Sprawdź swoją skrzynkę e-mail i kliknij link aktywacyjny.</source>
        <translation>The account has not been activated yet. Check your mailbox and click the activation link.</translation>
    </message>
    <message>
        <source>Konto o podanych danych nie istnieje. Sprawdź dane lub zarejestruj nowe konto.</source>
        <translation>No account with these details exists. Check the details or register a new account.</translation>
    </message>
    <message>
        <source>Nie udało się przekierować do logowania Google</source>
        <translation>Could not open the Google sign-in</translation>
    </message>
    <message>
        <source>Nie udało się zalogować przez Google. Spróbuj ponownie.</source>
        <translation>Signing in with Google failed. Try again.</translation>
    </message>
    <message>
        <source>Nie udało się zalogować. Sprawdź wprowadzone dane i połączenie z siecią.</source>
        <translation>Signing in failed. Check the details you entered and your network connection.</translation>
    </message>
    <message>
        <source>Nieprawidłowy e-mail/telefon lub hasło. Sprawdź wprowadzone dane.</source>
        <translation>Incorrect e-mail/phone or password. Check the details you entered.</translation>
    </message>
    <message>
        <source>Operacja logowania została anulowana.</source>
        <translation>The sign-in was cancelled.</translation>
    </message>
    <message>
        <source>Podano nieprawidłowy format adresu e-mail.</source>
        <translation>The e-mail address has an invalid format.</translation>
    </message>
    <message>
        <source>Rejestracja nie powiodła się - brak użytkownika w odpowiedzi</source>
        <translation>Registration failed - the reply holds no user</translation>
    </message>
    <message>
        <source>Ten adres e-mail jest już zarejestrowany w systemie. Użyj opcji logowania.</source>
        <translation>This e-mail address is already registered. Use the sign-in option.</translation>
    </message>
    <message>
        <source>Twoje konto zostało zablokowane. Skontaktuj się z administratorem parafii.</source>
        <translation>Your account has been blocked. Contact the parish administrator.</translation>
    </message>
    <message>
        <source>Wystąpił nieoczekiwany błąd. Spróbuj ponownie.</source>
        <translation>An unexpected error occurred. Try again.</translation>
    </message>
    <message>
        <source>Zbyt wiele nieudanych prób logowania. Ze względów bezpieczeństwa odczekaj chwilę i spróbuj ponownie.</source>
        <translation>Too many failed sign-in attempts. For security, wait a moment and try again.</translation>
    </message>
</context>
<context>
    <name>BackupManagementSection</name>
    <message>
        <source>Anuluj</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Brak utworzonych kopii zapasowych</source>
        <translation>No backups created yet</translation>
    </message>
    <message>
        <source>Błąd odszyfrowania kopii: %1</source>
        <translation>Error decrypting backup: %1</translation>
    </message>
    <message>
        <source>Błąd przywracania z pliku: %1</source>
        <translation>Error restoring from file: %1</translation>
    </message>
    <message>
        <source>Chmura niedostępna: kopia jest tylko na tym urządzeniu do końca sesji.</source>
        <translation>Cloud unavailable: the backup is kept on this device for this session only.</translation>
    </message>
    <message>
        <source>Czyste przywrócenie. Usuwa obecne dane parafii i zastępuje je dokładnie zawartością kopii.</source>
        <translation>Clean restore. Removes current parish records and replaces them completely with backup contents.</translation>
    </message>
    <message>
        <source>Dopisuje brakujące rekordy i aktualizuje istniejące. Żadne inne dane nie zostaną skasowane.</source>
        <translation>Appends missing records and updates existing ones. No other data will be deleted.</translation>
    </message>
    <message>
        <source>Hasła nie są zgodne</source>
        <translation>Passwords do not match</translation>
    </message>
    <message>
        <source>Hasło odszyfrowania</source>
        <translation>Decryption password</translation>
    </message>
    <message>
        <source>Hasło szyfrowania (opcjonalne)</source>
        <translation>Encryption password (optional)</translation>
    </message>
    <message>
        <source>Kopia &quot;%1&quot; jest zabezpieczona szyfrowaniem AES-256. Wprowadź hasło:</source>
        <translation>Backup &quot;%1&quot; is protected with AES-256 encryption. Enter password:</translation>
    </message>
    <message>
        <source>Kopia &quot;%1&quot; zostanie trwale usunięta z serwera.</source>
        <translation>Backup &quot;%1&quot; will be permanently deleted from server.</translation>
    </message>
    <message>
        <source>Kopia usunięta</source>
        <translation>Backup deleted</translation>
    </message>
    <message>
        <source>Kopia zapasowa utworzona pomyślnie ✓</source>
        <translation>Backup created successfully ✓</translation>
    </message>
    <message>
        <source>Kopia zastąpi %1 innych rekordów, które mają te same numery aktów:
%2
Czy zastąpić te rekordy?</source>
        <translation>The backup would replace %1 other records that have the same act numbers:
%2
Replace these records?</translation>
    </message>
    <message>
        <source>Kopie zapasowe</source>
        <translation>Backups</translation>
    </message>
    <message>
        <source>Możesz zabezpieczyć kopię silnym hasłem szyfrowania (AES-256). Pozostaw puste, aby utworzyć standardowy plik ZIP.</source>
        <translation>You can secure your backup with strong AES-256 encryption. Leave empty to create a standard ZIP file.</translation>
    </message>
    <message>
        <source>Nie udało się pobrać: %1</source>
        <translation>Failed to download: %1</translation>
    </message>
    <message>
        <source>Nie udało się przywrócić kopii: %1</source>
        <translation>Failed to restore backup: %1</translation>
    </message>
    <message>
        <source>Nie udało się usunąć kopii: %1</source>
        <translation>Failed to delete backup: %1</translation>
    </message>
    <message>
        <source>Nie udało się utworzyć kopii: %1</source>
        <translation>Failed to create backup: %1</translation>
    </message>
    <message>
        <source>Nie udało się załadować kopii: %1</source>
        <translation>Failed to load backups: %1</translation>
    </message>
    <message>
        <source>Odszyfrowano i przywrócono kopię ✓ (Wysłano e-mail bezpieczeństwa)</source>
        <translation>Decrypted and restored backup ✓ (Security email sent)</translation>
    </message>
    <message>
        <source>Odszyfruj</source>
        <translation>Decrypt</translation>
    </message>
    <message>
        <source>Plik &quot;%1&quot; jest zabezpieczony szyfrowaniem AES-256. Wprowadź hasło, aby go odszyfrować:</source>
        <translation>File &quot;%1&quot; is protected with AES-256 encryption. Enter password to decrypt:</translation>
    </message>
    <message>
        <source>Pobierz</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>Pobierz plik</source>
        <translation>Download file</translation>
    </message>
    <message>
        <source>Pobrana kopia zapasowa jest zabezpieczona szyfrowaniem AES-256. Wprowadź hasło:</source>
        <translation>Downloaded backup is protected with AES-256 encryption. Enter password:</translation>
    </message>
    <message>
        <source>Pobrano kopię ✓</source>
        <translation>Backup downloaded ✓</translation>
    </message>
    <message>
        <source>Powtórz hasło</source>
        <translation>Repeat password</translation>
    </message>
    <message>
        <source>Przywracanie kopii</source>
        <translation>Restore Backup</translation>
    </message>
    <message>
        <source>Przywracanie kopii: zapisano %1 z %2 rekordów…</source>
        <translation>Restoring the backup: %1 of %2 records written…</translation>
    </message>
    <message>
        <source>Przywracanie z pliku ZIP</source>
        <translation>Restore from ZIP file</translation>
    </message>
    <message>
        <source>Przywrócono kopię z pliku pomyślnie ✓ (Wysłano e-mail bezpieczeństwa)</source>
        <translation>Backup restored from file successfully ✓ (Security email sent)</translation>
    </message>
    <message>
        <source>Przywrócono kopię ✓ (Wysłano e-mail bezpieczeństwa)</source>
        <translation>Backup restored ✓ (Security email sent)</translation>
    </message>
    <message>
        <source>Przywróć</source>
        <translation>Restore</translation>
    </message>
    <message>
        <source>Przywróć kopię</source>
        <translation>Restore backup</translation>
    </message>
    <message>
        <source>Rekordy o tych samych numerach aktów</source>
        <translation>Records with the same act numbers</translation>
    </message>
    <message>
        <source>Scal z bazą (Zalecane)</source>
        <translation>Merge with database (Recommended)</translation>
    </message>
    <message>
        <source>Serwer i pozostałe urządzenia parafii przyjmą zawartość kopii przy najbliższej synchronizacji; rekordy dodane po jej utworzeniu zostaną usunięte wszędzie.</source>
        <translation>The server and the parish&apos;s other devices take the backup&apos;s contents at their next sync; records added after it was made are deleted everywhere.</translation>
    </message>
    <message>
        <source>Tworzenie i zabezpieczanie kopii zapasowej…</source>
        <translation>Creating and securing backup...</translation>
    </message>
    <message>
        <source>Tworzenie kopii zapasowej</source>
        <translation>Create Backup</translation>
    </message>
    <message>
        <source>Usunąć kopię zapasową?</source>
        <translation>Delete backup?</translation>
    </message>
    <message>
        <source>Usuń</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Usuń kopię</source>
        <translation>Delete backup</translation>
    </message>
    <message>
        <source>Utwórz kopię</source>
        <translation>Create backup</translation>
    </message>
    <message>
        <source>Wczytaj z pliku</source>
        <translation>Load from file</translation>
    </message>
    <message>
        <source>Wczytaj z pliku (.zip)</source>
        <translation>Load from file (.zip)</translation>
    </message>
    <message>
        <source>Wpisz hasło lub pozostaw puste</source>
        <translation>Enter password or leave empty</translation>
    </message>
    <message>
        <source>Wybierz sposób przywracania danych z kopii &quot;%1&quot;.</source>
        <translation>Select restore mode for backup &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Wybierz tryb przywracania z pliku &quot;%1&quot;.</source>
        <translation>Select restore mode for &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Wymagane hasło</source>
        <translation>Password Required</translation>
    </message>
    <message>
        <source>Zapisano w chmurze.</source>
        <translation>Saved to the cloud.</translation>
    </message>
    <message>
        <source>Zastąp</source>
        <translation>Replace</translation>
    </message>
    <message>
        <source>Zastąp wszystko</source>
        <translation>Replace everything</translation>
    </message>
    <message>
        <source>Zaszyfrowana kopia (AES-256) utworzona pomyślnie ✓</source>
        <translation>Encrypted backup (AES-256) created successfully ✓</translation>
    </message>
    <message>
        <source>Zaszyfrowana kopia zapasowa</source>
        <translation>Encrypted Backup</translation>
    </message>
</context>
<context>
    <name>BaptismFormDialog</name>
    <message>
        <source>Adnotacje i uwagi</source>
        <translation>Annotations and notes</translation>
    </message>
    <message>
        <source>Adres matki jest taki sam jak ojca</source>
        <translation>The mother&apos;s address is the father&apos;s</translation>
    </message>
    <message>
        <source>Bez ślubu</source>
        <translation>Not married</translation>
    </message>
    <message>
        <source>Bieżąca parafia</source>
        <translation>Current parish</translation>
    </message>
    <message>
        <source>Brak kapłanów w parafii. Dodaj w Ustawieniach Parafii lub wybierz „Inny”.</source>
        <translation>No priests in the parish. Add them in the parish settings or choose “Other”.</translation>
    </message>
    <message>
        <source>Chrzest został pomyślnie dodany</source>
        <translation>The baptism was added</translation>
    </message>
    <message>
        <source>Chrzest został pomyślnie zaktualizowany</source>
        <translation>The baptism was updated</translation>
    </message>
    <message>
        <source>Chrzestni</source>
        <translation>Godparents</translation>
    </message>
    <message>
        <source>Dane ochrzczonego</source>
        <translation>The baptised</translation>
    </message>
    <message>
        <source>Data Chrztu</source>
        <translation>Date of baptism</translation>
    </message>
    <message>
        <source>Data Urodzenia (opcjonalnie)</source>
        <translation>Date of birth (optional)</translation>
    </message>
    <message>
        <source>Data chrztu jest wymagana</source>
        <translation>The date of baptism is required</translation>
    </message>
    <message>
        <source>Data chrztu nie może być wcześniejsza niż data urodzenia dziecka.</source>
        <translation>The date of baptism cannot be earlier than the child&apos;s date of birth.</translation>
    </message>
    <message>
        <source>Edycja chrztu</source>
        <translation>Edit baptism</translation>
    </message>
    <message>
        <source>Imię Ochrzczonego</source>
        <translation>First name of the baptised</translation>
    </message>
    <message>
        <source>Inne</source>
        <translation>Other</translation>
    </message>
    <message>
        <source>Inny</source>
        <translation>Other</translation>
    </message>
    <message>
        <source>Inny typ związku (opisz)</source>
        <translation>Other kind of union (describe)</translation>
    </message>
    <message>
        <source>Kapłan (parafia)</source>
        <translation>Priest (parish)</translation>
    </message>
    <message>
        <source>Kapłan udzielający</source>
        <translation>Officiating priest</translation>
    </message>
    <message>
        <source>Małżeństwo</source>
        <translation>Marriage</translation>
    </message>
    <message>
        <source>Małżeństwo katolickie</source>
        <translation>Catholic marriage</translation>
    </message>
    <message>
        <source>Małżeństwo rodziców</source>
        <translation>Parents&apos; union</translation>
    </message>
    <message>
        <source>Miejsce chrztu</source>
        <translation>Place of baptism</translation>
    </message>
    <message>
        <source>Nazwisko Ochrzczonego</source>
        <translation>Last name of the baptised</translation>
    </message>
    <message>
        <source>Nazwisko Panieńskie Matki</source>
        <translation>Mother&apos;s maiden name</translation>
    </message>
    <message>
        <source>Nowy chrzest</source>
        <translation>New baptism</translation>
    </message>
    <message>
        <source>Numer aktu urodzenia</source>
        <translation>Birth act number</translation>
    </message>
    <message>
        <source>Odczyt ze zdjęcia: Wprowadzono dane aktu chrztu do formularza.</source>
        <translation>Read from the photo: the baptism act&apos;s data is in the form.</translation>
    </message>
    <message>
        <source>Podaj opis dla pola Inne</source>
        <translation>Describe the other kind of union</translation>
    </message>
    <message>
        <source>Rodzice dziecka</source>
        <translation>Parents</translation>
    </message>
    <message>
        <source>Szafarz i miejsce chrztu</source>
        <translation>Minister and place of baptism</translation>
    </message>
    <message>
        <source>UWAGI</source>
        <translation>NOTES</translation>
    </message>
    <message>
        <source>Wpisy (Bierzmowanie, małżeństwa, święceń wyższych, profesje zakonne)</source>
        <translation>Entries (confirmation, marriage, holy orders, religious profession)</translation>
    </message>
    <message>
        <source>Wybierz typ połączenia</source>
        <translation>Choose the kind of union</translation>
    </message>
    <message>
        <source>Związek niesakramentalny</source>
        <translation>Non-sacramental union</translation>
    </message>
    <message>
        <source>chrztu</source>
        <translation>baptism</translation>
    </message>
    <message>
        <source>nazwa, adres</source>
        <translation>name, address</translation>
    </message>
</context>
<context>
    <name>BaptismFormNotifier</name>
    <message>
        <source>Nie wybrano parafii, więc chrztu nie zapisano. Wybierz parafię i spróbuj ponownie.</source>
        <translation>No parish is chosen, so the baptism was not saved. Choose a parish and try again.</translation>
    </message>
</context>
<context>
    <name>BaptismPreviewDialog</name>
    <message numerus="yes">
        <source>%n lat</source>
        <translation>
            <numerusform>%n year</numerusform>
            <numerusform>%n years</numerusform>
        </translation>
    </message>
    <message>
        <source>(z d. %1)</source>
        <translation>(née %1)</translation>
    </message>
    <message>
        <source>Akt Chrztu</source>
        <translation>Baptism record</translation>
    </message>
    <message>
        <source>Akt chrztu nr %1 • Data: %2</source>
        <translation>Baptism record no. %1 • Date: %2</translation>
    </message>
    <message>
        <source>Akt chrztu został zsynchronizowany z bazą w chmurze.</source>
        <translation>The baptism record was synchronised with the cloud database.</translation>
    </message>
    <message>
        <source>Akt chrztu zsynchronizowany z bazą w chmurze</source>
        <translation>Baptism record synchronised with the cloud database</translation>
    </message>
    <message>
        <source>Akt nr: %1</source>
        <translation>Record no.: %1</translation>
    </message>
    <message>
        <source>Akt urodzenia (USC)</source>
        <translation>Birth certificate (civil registry)</translation>
    </message>
    <message>
        <source>Chrzest: %1</source>
        <translation>Baptism: %1</translation>
    </message>
    <message>
        <source>Dane osoby ochrzczonej</source>
        <translation>The person baptised</translation>
    </message>
    <message>
        <source>Data chrztu</source>
        <translation>Baptism date</translation>
    </message>
    <message>
        <source>Data urodzenia</source>
        <translation>Date of birth</translation>
    </message>
    <message>
        <source>Dodatkowe uwagi kancelaryjne</source>
        <translation>Further office notes</translation>
    </message>
    <message>
        <source>Edytuj chrzest</source>
        <translation>Edit the baptism</translation>
    </message>
    <message>
        <source>Imię i nazwisko</source>
        <translation>Full name</translation>
    </message>
    <message>
        <source>Inny rodzaj związku</source>
        <translation>Another kind of union</translation>
    </message>
    <message>
        <source>Inny: %1</source>
        <translation>Other: %1</translation>
    </message>
    <message>
        <source>Kliknij, aby natychmiast zsynchronizować ten akt chrztu z bazą w chmurze</source>
        <translation>Click to synchronise this baptism record with the cloud database now</translation>
    </message>
    <message>
        <source>Matka chrzestna</source>
        <translation>Godmother</translation>
    </message>
    <message>
        <source>Matka chrzestna — Parafia / Adres</source>
        <translation>Godmother — parish / address</translation>
    </message>
    <message>
        <source>Matka — Adres zamieszkania</source>
        <translation>Mother — address</translation>
    </message>
    <message>
        <source>Matka — Imię i nazwisko</source>
        <translation>Mother — full name</translation>
    </message>
    <message>
        <source>Matka — Wiek / Wyznanie</source>
        <translation>Mother — age / religion</translation>
    </message>
    <message>
        <source>Małżeństwo cywilne</source>
        <translation>Civil marriage</translation>
    </message>
    <message>
        <source>Małżeństwo kościelne (katolickie)</source>
        <translation>Church (Catholic) marriage</translation>
    </message>
    <message>
        <source>Małżeństwo niekatolickie</source>
        <translation>Non-Catholic marriage</translation>
    </message>
    <message>
        <source>Miejsce chrztu</source>
        <translation>Place of baptism</translation>
    </message>
    <message>
        <source>Nie udało się zsynchronizować aktu chrztu. Sprawdź połączenie z siecią.</source>
        <translation>The baptism record could not be synchronised. Check the network connection.</translation>
    </message>
    <message>
        <source>Numer aktu chrztu</source>
        <translation>Baptism record number</translation>
    </message>
    <message>
        <source>Ojciec chrzestny</source>
        <translation>Godfather</translation>
    </message>
    <message>
        <source>Ojciec chrzestny — Parafia / Adres</source>
        <translation>Godfather — parish / address</translation>
    </message>
    <message>
        <source>Ojciec — Adres zamieszkania</source>
        <translation>Father — address</translation>
    </message>
    <message>
        <source>Ojciec — Imię i nazwisko</source>
        <translation>Father — full name</translation>
    </message>
    <message>
        <source>Ojciec — Wiek / Wyznanie</source>
        <translation>Father — age / religion</translation>
    </message>
    <message>
        <source>Rodzice chrzestni</source>
        <translation>Godparents</translation>
    </message>
    <message>
        <source>Rodzice dziecka</source>
        <translation>Parents of the child</translation>
    </message>
    <message>
        <source>Szafarz sakramentu</source>
        <translation>Minister of the sacrament</translation>
    </message>
    <message>
        <source>Taki sam jak ojca</source>
        <translation>The same as the father&apos;s</translation>
    </message>
    <message>
        <source>Urodzenie: %1</source>
        <translation>Birth: %1</translation>
    </message>
    <message>
        <source>Wpisy proboszcza / Adnotacje kanoniczne (bierzmowanie, ślub)</source>
        <translation>Parish priest&apos;s entries / canonical annotations (confirmation, marriage)</translation>
    </message>
    <message>
        <source>Wpisy proboszcza i uwagi kancelaryjne</source>
        <translation>Parish priest&apos;s entries and office notes</translation>
    </message>
    <message>
        <source>Wystąpił błąd podczas synchronizacji aktu chrztu.</source>
        <translation>An error occurred while synchronising the baptism record.</translation>
    </message>
    <message>
        <source>Związek niesakramentalny / brak ślubu</source>
        <translation>Non-sacramental union / not married</translation>
    </message>
    <message>
        <source>Związek rodziców</source>
        <translation>Parents&apos; union</translation>
    </message>
</context>
<context>
    <name>BaptismProviders</name>
    <message>
        <source>Brak ID parafii do pobrania chrztów.</source>
        <translation>No parish ID to load the baptisms for.</translation>
    </message>
    <message numerus="yes">
        <source>Cofnij import chrztów (%n rekordów)</source>
        <translation>
            <numerusform>Undo baptism import (%n record)</numerusform>
            <numerusform>Undo baptism import (%n records)</numerusform>
        </translation>
    </message>
    <message>
        <source>Nie udało się cofnąć importu chrztów.</source>
        <translation>Could not undo the baptism import.</translation>
    </message>
    <message>
        <source>Nie udało się przywrócić usuniętych wpisów chrztu.</source>
        <translation>Could not restore the deleted baptism records.</translation>
    </message>
    <message>
        <source>Usunięto chrzest</source>
        <translation>Baptism deleted</translation>
    </message>
</context>
<context>
    <name>BaptismsListPage</name>
    <message>
        <source>Brak chrztów w kartotece</source>
        <translation>No baptisms in the registry</translation>
    </message>
    <message>
        <source>Data chrztu: %1</source>
        <translation>Baptism date: %1</translation>
    </message>
    <message>
        <source>Imię i nazwisko ochrzczonego: %1</source>
        <translation>Name of the baptised: %1</translation>
    </message>
    <message>
        <source>Miejsce chrztu: %1</source>
        <translation>Place of baptism: %1</translation>
    </message>
    <message>
        <source>Nie znaleziono pasujących chrztów</source>
        <translation>No matching baptisms found</translation>
    </message>
    <message>
        <source>Numer aktu chrztu: %1</source>
        <translation>Baptism act number: %1</translation>
    </message>
    <message numerus="yes">
        <source>Pomyślnie dodano %n aktów chrztu do księgi.</source>
        <translation>
            <numerusform>Added %n baptism record to the register.</numerusform>
            <numerusform>Added %n baptism records to the register.</numerusform>
        </translation>
    </message>
    <message>
        <source>Szafarz: %1</source>
        <translation>Minister: %1</translation>
    </message>
    <message>
        <source>Wydruki chrztów</source>
        <translation>Baptism printouts</translation>
    </message>
    <message>
        <source>Wybierz dokument do wygenerowania dla wybranej kartoteki chrztów.</source>
        <translation>Choose the document to generate for the chosen baptism record.</translation>
    </message>
    <message>
        <source>Wybierz wydruk chrztu</source>
        <translation>Choose a baptism printout</translation>
    </message>
</context>
<context>
    <name>BatchOcrReviewDialog</name>
    <message>
        <source>&lt;b&gt;Sprawdź dane przed zapisaniem&lt;/b&gt;&lt;br&gt;Sprawdź i zatwierdź każdy wpis. Nic nie zapisze się w księdze bez Twojej zgody.</source>
        <translation>&lt;b&gt;Check the data before saving&lt;/b&gt;&lt;br&gt;Check and approve each entry. Nothing is written into the register without your consent.</translation>
    </message>
    <message>
        <source>Adnotacje: %1</source>
        <translation>Annotations: %1</translation>
    </message>
    <message>
        <source>Akcje</source>
        <translation>Actions</translation>
    </message>
    <message>
        <source>Akt nr %1</source>
        <translation>Entry no. %1</translation>
    </message>
    <message>
        <source>Brak danych osoby</source>
        <translation>No personal data</translation>
    </message>
    <message>
        <source>Brak nr</source>
        <translation>No number</translation>
    </message>
    <message>
        <source>Brak pozycji do wyświetlenia. Dodaj skan księgi.</source>
        <translation>Nothing to show. Add a register scan.</translation>
    </message>
    <message>
        <source>Błąd zapisu do księgi: %1</source>
        <translation>Error saving to the register: %1</translation>
    </message>
    <message>
        <source>Data sakramentu</source>
        <translation>Sacrament date</translation>
    </message>
    <message>
        <source>Data sakramentu: %1</source>
        <translation>Date of the sacrament: %1</translation>
    </message>
    <message>
        <source>Do weryfikacji (</source>
        <translation>To check (</translation>
    </message>
    <message>
        <source>Dodaj kolejną stronę A4 do tej samej partii</source>
        <translation>Add another A4 page to the same batch</translation>
    </message>
    <message>
        <source>Edytuj wpis</source>
        <translation>Edit entry</translation>
    </message>
    <message>
        <source>Eksportuj zweryfikowaną listę do pliku CSV</source>
        <translation>Export the checked list to a CSV file</translation>
    </message>
    <message>
        <source>Hurtowe formuły</source>
        <translation>Bulk formulas</translation>
    </message>
    <message>
        <source>Imię i nazwisko / Podmiot</source>
        <translation>Name / Subject</translation>
    </message>
    <message>
        <source>Kartoteka Rodzin (Kolędowa)</source>
        <translation>Family Files (pastoral visits)</translation>
    </message>
    <message>
        <source>Karty</source>
        <translation>Cards</translation>
    </message>
    <message>
        <source>Kolejny skan</source>
        <translation>Next scan</translation>
    </message>
    <message>
        <source>Kopiuj tekst</source>
        <translation>Copy text</translation>
    </message>
    <message>
        <source>Księga Bierzmowanych</source>
        <translation>Confirmation Register</translation>
    </message>
    <message>
        <source>Księga Chrztów (Liber Baptisatorum)</source>
        <translation>Baptism Register (Liber Baptisatorum)</translation>
    </message>
    <message>
        <source>Księga I Komunii Świętej (Liber Primocommunicantium)</source>
        <translation>First Communion Register (Liber Primocommunicantium)</translation>
    </message>
    <message>
        <source>Księga Intencji Mszalnych</source>
        <translation>Mass Intentions Book</translation>
    </message>
    <message>
        <source>Księga Małżeństw (Liber Matrimoniorum)</source>
        <translation>Marriage Register (Liber Matrimoniorum)</translation>
    </message>
    <message>
        <source>Księga Ofiar i Wpływów</source>
        <translation>Offerings and Income Book</translation>
    </message>
    <message>
        <source>Księga Parafialna</source>
        <translation>Parish Register</translation>
    </message>
    <message>
        <source>Księga Zmarłych (Liber Defunctorum)</source>
        <translation>Register of the Dead (Liber Defunctorum)</translation>
    </message>
    <message>
        <source>Księga: %1</source>
        <translation>Register: %1</translation>
    </message>
    <message>
        <source>M: %1</source>
        <translation>M: %1</translation>
    </message>
    <message>
        <source>Matka: %1</source>
        <translation>Mother: %1</translation>
    </message>
    <message>
        <source>Miejsce: %1</source>
        <translation>Place: %1</translation>
    </message>
    <message>
        <source>Nie udało się zapisać pliku CSV: %1</source>
        <translation>Could not save the CSV file: %1</translation>
    </message>
    <message>
        <source>Nieczytelna data sakramentu – uzupełnij ją przed zapisem.</source>
        <translation>Unreadable date of the sacrament – fill it in before saving.</translation>
    </message>
    <message>
        <source>Nieczytelna kwota – uzupełnij ją przed zapisem.</source>
        <translation>Unreadable amount – fill it in before saving.</translation>
    </message>
    <message>
        <source>Nr aktu</source>
        <translation>Act no.</translation>
    </message>
    <message>
        <source>O: %1</source>
        <translation>F: %1</translation>
    </message>
    <message numerus="yes">
        <source>Odczytane pozycje (%n) nie zostaną zapisane w księdze.</source>
        <translation>
            <numerusform>The record read (%n) will not be saved in the register.</numerusform>
            <numerusform>The records read (%n) will not be saved in the register.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Odczytano %n osób ze zdjęcia. Sprawdź dane przed zapisaniem do księgi.</source>
        <translation>
            <numerusform>Read %n person from the photo. Check the data before saving to the register.</numerusform>
            <numerusform>Read %n people from the photo. Check the data before saving to the register.</numerusform>
        </translation>
    </message>
    <message>
        <source>Odrzuć</source>
        <translation>Reject</translation>
    </message>
    <message>
        <source>Odrzuć z listy</source>
        <translation>Remove from the list</translation>
    </message>
    <message>
        <source>Ojciec: %1</source>
        <translation>Father: %1</translation>
    </message>
    <message>
        <source>Osoby powiązane</source>
        <translation>Related people</translation>
    </message>
    <message>
        <source>Patron (bierzm.): %1</source>
        <translation>Confirmation patron: %1</translation>
    </message>
    <message>
        <source>Pewność</source>
        <translation>Confidence</translation>
    </message>
    <message>
        <source>Pewność %1</source>
        <translation>Confidence %1</translation>
    </message>
    <message>
        <source>Pewność: %1</source>
        <translation>Confidence: %1</translation>
    </message>
    <message>
        <source>Pobierz CSV</source>
        <translation>Download CSV</translation>
    </message>
    <message>
        <source>Pobrano plik CSV z rozpoznanymi aktami: %1</source>
        <translation>CSV file with the recognised entries saved: %1</translation>
    </message>
    <message>
        <source>Podgląd surowego tekstu ze skanu (Ground Truth)</source>
        <translation>Preview of the raw text from the scan (ground truth)</translation>
    </message>
    <message>
        <source>Pozycja %1</source>
        <translation>Entry %1</translation>
    </message>
    <message>
        <source>Skopiowano tekst źródłowy do schowka.</source>
        <translation>Source text copied to the clipboard.</translation>
    </message>
    <message>
        <source>Skopiuj cały surowy tekst do schowka systemowego</source>
        <translation>Copy all the raw text to the system clipboard</translation>
    </message>
    <message>
        <source>Surowy odczyt tekstu ze stron przed podziałem na pozycje księgi</source>
        <translation>The raw text read from the pages before it is split into register entries</translation>
    </message>
    <message>
        <source>Szafarz: %1</source>
        <translation>Minister: %1</translation>
    </message>
    <message>
        <source>Szkoła/klasa: %1</source>
        <translation>School/class: %1</translation>
    </message>
    <message>
        <source>Szukaj w wynikach...</source>
        <translation>Search the results...</translation>
    </message>
    <message>
        <source>Tabela</source>
        <translation>Table</translation>
    </message>
    <message>
        <source>Tekst źródłowy</source>
        <translation>Source text</translation>
    </message>
    <message>
        <source>Tekst źródłowy ze skanu (Ground Truth)</source>
        <translation>Source text from the scan (ground truth)</translation>
    </message>
    <message>
        <source>Urodzenie / Zgon</source>
        <translation>Birth / Death</translation>
    </message>
    <message>
        <source>Urodzenie: %1</source>
        <translation>Birth: %1</translation>
    </message>
    <message>
        <source>Uzupełnij datę sakramentu przed zapisem (pozycje: %1</source>
        <translation>Fill in the date of the sacrament before saving (entries: %1</translation>
    </message>
    <message>
        <source>Wczytaj ze zdjęcia lub skanu</source>
        <translation>Import from photo or scan</translation>
    </message>
    <message>
        <source>Wróć do przeglądu</source>
        <translation>Back to the review</translation>
    </message>
    <message>
        <source>Wszystkie</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Wszystkie (</source>
        <translation>All (</translation>
    </message>
    <message>
        <source>Wybór</source>
        <translation>Select</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Zamknij bez zapisu</source>
        <translation>Close without saving</translation>
    </message>
    <message>
        <source>Zamknij podgląd tekstu</source>
        <translation>Close the text preview</translation>
    </message>
    <message>
        <source>Zamknąć bez zapisu?</source>
        <translation>Close without saving?</translation>
    </message>
    <message>
        <source>Zapisywanie...</source>
        <translation>Saving...</translation>
    </message>
    <message>
        <source>Zapisz (</source>
        <translation>Save (</translation>
    </message>
    <message>
        <source>Zapisz (0)</source>
        <translation>Save (0)</translation>
    </message>
    <message>
        <source>Zapisz zaznaczone pozycje bezpośrednio w księdze parafialnej</source>
        <translation>Save the selected entries straight into the parish register</translation>
    </message>
    <message>
        <source>Zastosowano hurtowe formuły dla %1 pozycji.</source>
        <translation>Bulk formulas applied to %1 entries.</translation>
    </message>
    <message>
        <source>Zastosuj wspólnego szafarza, parafię, rok lub formułę do zaznaczonych pozycji</source>
        <translation>Apply a common minister, parish, year or formula to the selected entries</translation>
    </message>
    <message>
        <source>Zatwierdź pewne</source>
        <translation>Approve the sure ones</translation>
    </message>
    <message>
        <source>Zaznacz co najmniej jedną pozycję do eksportu.</source>
        <translation>Select at least one entry to export.</translation>
    </message>
    <message>
        <source>Zaznacz co najmniej jedną pozycję do zapisania.</source>
        <translation>Select at least one entry to save.</translation>
    </message>
    <message>
        <source>Zaznacz tylko pozycje z wysoką pewnością (≥85%) bez uwag</source>
        <translation>Select only entries read with high confidence (≥85%) and no warnings</translation>
    </message>
    <message>
        <source>Zaznaczono %1 pozycji zweryfikowanych z wysoką pewnością (≥85%).</source>
        <translation>Selected %1 entries checked with high confidence (≥85%).</translation>
    </message>
    <message>
        <source>Zaznaczono %1 z %2</source>
        <translation>Selected %1 of %2</translation>
    </message>
    <message>
        <source>Zgon: %1</source>
        <translation>Death: %1</translation>
    </message>
    <message>
        <source>Św/Chrz: %1</source>
        <translation>Wit./Godp.: %1</translation>
    </message>
    <message>
        <source>Świadkowie/Chrzestni: %1</source>
        <translation>Witnesses/Godparents: %1</translation>
    </message>
    <message>
        <source>✓ Pewne (</source>
        <translation>✓ Sure (</translation>
    </message>
    <message>
        <source>nieznany błąd</source>
        <translation>unknown error</translation>
    </message>
</context>
<context>
    <name>BiometricAccountSetupDialog</name>
    <message>
        <source>%1 została pomyślnie aktywowana dla konta %2!</source>
        <translation>%1 was successfully enabled for account %2!</translation>
    </message>
    <message>
        <source>Aktywowanie...</source>
        <translation>Activating...</translation>
    </message>
    <message>
        <source>Aktywujesz szybkie logowanie biometryczne (Face ID / Touch ID / Odcisk Palca) dla konta:</source>
        <translation>You are enabling quick biometric login (Face ID / Touch ID / Fingerprint) for account:</translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Hasło do konta</source>
        <translation>Account Password</translation>
    </message>
    <message>
        <source>Konfiguracja biometrii</source>
        <translation>Biometrics Setup</translation>
    </message>
    <message>
        <source>Nie odnaleziono adresu e-mail zalogowanego użytkownika.</source>
        <translation>Logged-in user email address not found.</translation>
    </message>
    <message>
        <source>Potwierdź hasło do swojego konta, aby zapisać je w bezpiecznym magazynie urządzenia:</source>
        <translation>Confirm your account password to save it in the secure device vault:</translation>
    </message>
    <message>
        <source>Potwierdź tożsamość biometrią (%1), aby aktywować szybkie logowanie</source>
        <translation>Confirm identity with biometrics (%1) to enable fast login</translation>
    </message>
    <message>
        <source>Weryfikacja biometryczna została anulowana lub nie powiodła się.</source>
        <translation>Biometric verification was cancelled or failed.</translation>
    </message>
    <message>
        <source>Wpisz hasło do konta</source>
        <translation>Enter your account password</translation>
    </message>
    <message>
        <source>Włącz biometrię</source>
        <translation>Enable Biometrics</translation>
    </message>
</context>
<context>
    <name>BulkFormulaDialog</name>
    <message>
        <source>Anuluj</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Formuła kanoniczna / Adnotacja</source>
        <translation>Canonical formula / Annotation</translation>
    </message>
    <message>
        <source>Hurtowe formuły księgi</source>
        <translation>Bulk register formulas</translation>
    </message>
    <message>
        <source>Parafia / Miejscowość</source>
        <translation>Parish / Place</translation>
    </message>
    <message>
        <source>Rok sakramentu</source>
        <translation>Year of the sacrament</translation>
    </message>
    <message>
        <source>Szafarz / Celebrans</source>
        <translation>Minister / Celebrant</translation>
    </message>
    <message>
        <source>Szybkie szablony formuł dla tej księgi:</source>
        <translation>Quick formula templates for this register:</translation>
    </message>
    <message>
        <source>Wpisz lub wybierz z gotowych szablonów poniżej</source>
        <translation>Type or pick one of the ready templates below</translation>
    </message>
    <message>
        <source>Wprowadź wartości, które mają zostać przypisane do zaznaczonych aktów. Pozostaw puste pola, jeśli nie chcesz ich zmieniać.</source>
        <translation>Enter the values to give the selected entries. Leave a field empty to keep it unchanged.</translation>
    </message>
    <message>
        <source>Zastosuj</source>
        <translation>Apply</translation>
    </message>
    <message numerus="yes">
        <source>Zastosuj do %n zaznaczonych pozycji</source>
        <translation>
            <numerusform>Apply to %n selected entry</numerusform>
            <numerusform>Apply to %n selected entries</numerusform>
        </translation>
    </message>
    <message>
        <source>Zastosuj te formuły do zaznaczonych pozycji</source>
        <translation>Apply these formulas to the selected entries</translation>
    </message>
    <message>
        <source>np. 1985</source>
        <translation>e.g. 1985</translation>
    </message>
    <message>
        <source>np. Parafia pw. św. Wojciecha</source>
        <translation>e.g. St Adalbert&apos;s Parish</translation>
    </message>
    <message>
        <source>np. ks. prob. Jan Kowalski</source>
        <translation>e.g. Fr. Jan Kowalski, parish priest</translation>
    </message>
</context>
<context>
    <name>CommunityPrayerWallPage</name>
    <message>
        <source>Aktualne intencje parafian (%1)</source>
        <translation>Parishioners&apos; current intentions (%1)</translation>
    </message>
    <message>
        <source>Anonimowo</source>
        <translation>Anonymous</translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Dodaj intencję</source>
        <translation>Add intention</translation>
    </message>
    <message>
        <source>Intencja modlitewna</source>
        <translation>Prayer intention</translation>
    </message>
    <message>
        <source>Intencja została dodana do modlitwy wspólnoty.</source>
        <translation>The intention was added to the community&apos;s prayer.</translation>
    </message>
    <message>
        <source>Na przykład: Anna, Tomasz</source>
        <translation>For example: Anna, Thomas</translation>
    </message>
    <message>
        <source>Treść intencji modlitewnej</source>
        <translation>Prayer intention</translation>
    </message>
    <message>
        <source>Twoja intencja pojawi się na ścianie modlitwy i inni parafianie będą mogli wspierać Cię swoją modlitwą.</source>
        <translation>Your intention will appear on the prayer wall and other parishioners can support you with their prayer.</translation>
    </message>
    <message>
        <source>Twoje imię</source>
        <translation>Your first name</translation>
    </message>
    <message>
        <source>Wpisz treść prośby lub dziękczynienia...</source>
        <translation>Write your request or thanksgiving...</translation>
    </message>
    <message>
        <source>Wspólna modlitwa parafian na ścianie próśb</source>
        <translation>The parishioners&apos; shared prayer on the wall of requests</translation>
    </message>
    <message>
        <source>Wspólnota modlitewna: %1</source>
        <translation>Prayer community: %1</translation>
    </message>
    <message>
        <source>Zgłoś intencję anonimowo</source>
        <translation>Post the intention anonymously</translation>
    </message>
    <message>
        <source>Ściana Modlitwy Wspólnoty</source>
        <translation>Community Prayer Wall</translation>
    </message>
    <message>
        <source>„Gdzie dwóch lub trzech gromadzi się w Moje imię, tam jestem pośród nich” (Mt 18, 20). Zgłaszaj własne intencje i wspieraj modlitwą innych parafian.</source>
        <translation>“Where two or three are gathered in my name, there am I among them” (Mt 18:20). Share your own intentions and support other parishioners with your prayer.</translation>
    </message>
    <message>
        <source>♡ Pomódl się  %1</source>
        <translation>♡ Pray  %1</translation>
    </message>
    <message>
        <source>♥ Modlę się  %1</source>
        <translation>♥ I am praying  %1</translation>
    </message>
</context>
<context>
    <name>ConfirmRestoreTenantDialog</name>
    <message>
        <source>Aby potwierdzić, wpisz pełną nazwę parafii:</source>
        <translation>To confirm, type the parish&apos;s full name:</translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Data punktu przywracania: %1</source>
        <translation>Restore point date: %1</translation>
    </message>
    <message>
        <source>Gwarancja bezpieczeństwa (pre-restore snapshot)</source>
        <translation>Safety guarantee (pre-restore snapshot)</translation>
    </message>
    <message>
        <source>Liczba rekordów w kopii: %1 rekordów (%2)</source>
        <translation>Records in the copy: %1 records (%2)</translation>
    </message>
    <message>
        <source>Parafia: %1</source>
        <translation>Parish: %1</translation>
    </message>
    <message>
        <source>Przed rozpoczęciem odtwarzania system automatycznie utworzy kopię ratunkową obecnego stanu z 14-dniowym okresem retencji i odnotuje zdarzenie w rejestrze incydentów.</source>
        <translation>Before restoring, the system makes a rescue copy of the current state, kept for 14 days, and records the event in the incident log.</translation>
    </message>
    <message>
        <source>Przywracanie bazy</source>
        <translation>Restoring the database</translation>
    </message>
    <message>
        <source>Przywróć</source>
        <translation>Restore</translation>
    </message>
    <message>
        <source>Wpisz nazwę parafii...</source>
        <translation>Type the parish name...</translation>
    </message>
</context>
<context>
    <name>ConfirmationFormDialog</name>
    <message>
        <source>Bieżąca parafia</source>
        <translation>Current parish</translation>
    </message>
    <message>
        <source>Brak ID parafii</source>
        <translation>No parish ID</translation>
    </message>
    <message>
        <source>Brak przypisanej parafii. Ukończ konfigurację parafii.</source>
        <translation>No parish is assigned. Finish the parish setup.</translation>
    </message>
    <message>
        <source>Dodaj bierzmowanie</source>
        <translation>Add confirmation</translation>
    </message>
    <message>
        <source>Edycja bierzmowania</source>
        <translation>Edit confirmation</translation>
    </message>
    <message>
        <source>Inne</source>
        <translation>Other</translation>
    </message>
    <message>
        <source>Miejsce bierzmowania</source>
        <translation>Place of confirmation</translation>
    </message>
    <message>
        <source>Wybierz datę bierzmowania</source>
        <translation>Choose the date of the confirmation</translation>
    </message>
    <message>
        <source>Wystąpił błąd zapisu</source>
        <translation>The entry could not be saved</translation>
    </message>
    <message>
        <source>np. Katedra Wawelska</source>
        <translation>e.g. Wawel Cathedral</translation>
    </message>
</context>
<context>
    <name>ConfirmationListProviders</name>
    <message>
        <source>Brak ID parafii do pobrania bierzmowań.</source>
        <translation>No parish ID to load the confirmations for.</translation>
    </message>
    <message numerus="yes">
        <source>Cofnij import bierzmowań (%n rekordów)</source>
        <translation>
            <numerusform>Undo confirmation import (%n record)</numerusform>
            <numerusform>Undo confirmation import (%n records)</numerusform>
        </translation>
    </message>
    <message>
        <source>Nie udało się cofnąć zmiany w kartotece bierzmowań.</source>
        <translation>Could not undo the change in the confirmation register.</translation>
    </message>
    <message>
        <source>Usunięto bierzmowanie</source>
        <translation>Confirmation deleted</translation>
    </message>
</context>
<context>
    <name>ConfirmationPreviewDialog</name>
    <message>
        <source>Adnotacje metrykalne i uwagi</source>
        <translation>Register annotations and notes</translation>
    </message>
    <message>
        <source>Akt Bierzmowania</source>
        <translation>Confirmation record</translation>
    </message>
    <message>
        <source>Akt bierzmowania został zsynchronizowany z bazą w chmurze.</source>
        <translation>The confirmation record was synchronised with the cloud database.</translation>
    </message>
    <message>
        <source>Akt bierzmowania zsynchronizowany z bazą w chmurze</source>
        <translation>Confirmation record synchronised with the cloud database</translation>
    </message>
    <message>
        <source>Akt nr: %1</source>
        <translation>Record no.: %1</translation>
    </message>
    <message>
        <source>Bierzmowanie: %1</source>
        <translation>Confirmation: %1</translation>
    </message>
    <message>
        <source>Biskup udzielający</source>
        <translation>Confirming bishop</translation>
    </message>
    <message>
        <source>Dane osoby bierzmowanej</source>
        <translation>The person confirmed</translation>
    </message>
    <message>
        <source>Data bierzmowania</source>
        <translation>Confirmation date</translation>
    </message>
    <message>
        <source>Data urodzenia</source>
        <translation>Date of birth</translation>
    </message>
    <message>
        <source>Edytuj bierzmowanie</source>
        <translation>Edit the confirmation</translation>
    </message>
    <message>
        <source>Imię i nazwisko</source>
        <translation>Full name</translation>
    </message>
    <message>
        <source>Kliknij, aby natychmiast zsynchronizować ten akt bierzmowania z bazą w chmurze</source>
        <translation>Click to synchronise this confirmation record with the cloud database now</translation>
    </message>
    <message>
        <source>Miejsce bierzmowania</source>
        <translation>Place of confirmation</translation>
    </message>
    <message>
        <source>Miejsce urodzenia</source>
        <translation>Place of birth</translation>
    </message>
    <message>
        <source>Nie udało się zsynchronizować aktu bierzmowania. Sprawdź połączenie z siecią.</source>
        <translation>The confirmation record could not be synchronised. Check the network connection.</translation>
    </message>
    <message>
        <source>Numer aktu / świadectwa</source>
        <translation>Record / certificate number</translation>
    </message>
    <message>
        <source>Numer księgi</source>
        <translation>Book number</translation>
    </message>
    <message>
        <source>Parafia pochodzenia świadka</source>
        <translation>Sponsor&apos;s home parish</translation>
    </message>
    <message>
        <source>Patron: %1</source>
        <translation>Patron: %1</translation>
    </message>
    <message>
        <source>Pozycja / Nr wpisu w księdze</source>
        <translation>Entry / entry number in the book</translation>
    </message>
    <message>
        <source>Rejestracja w księdze metrykalnej</source>
        <translation>Entry in the parish register</translation>
    </message>
    <message>
        <source>Strona w księdze</source>
        <translation>Page in the book</translation>
    </message>
    <message>
        <source>Uwagi i adnotacje kancelaryjne</source>
        <translation>Office notes and annotations</translation>
    </message>
    <message>
        <source>Wybrane imię (Patron)</source>
        <translation>Chosen name (patron)</translation>
    </message>
    <message>
        <source>Wystąpił błąd podczas synchronizacji aktu bierzmowania.</source>
        <translation>An error occurred while synchronising the confirmation record.</translation>
    </message>
    <message>
        <source>Świadectwo bierzmowania nr %1 • Data: %2</source>
        <translation>Confirmation certificate no. %1 • Date: %2</translation>
    </message>
    <message>
        <source>Świadek bierzmowania</source>
        <translation>Confirmation sponsor</translation>
    </message>
    <message>
        <source>Świadek i Biskup udzielający</source>
        <translation>Sponsor and confirming bishop</translation>
    </message>
</context>
<context>
    <name>ConfirmationsListPage</name>
    <message>
        <source>Biskup udzielający: %1</source>
        <translation>Officiating bishop: %1</translation>
    </message>
    <message>
        <source>Brak bierzmowań do wydruku.</source>
        <translation>No confirmations to print.</translation>
    </message>
    <message>
        <source>Brak bierzmowań do wyeksportowania.</source>
        <translation>No confirmations to export.</translation>
    </message>
    <message>
        <source>Brak bierzmowań w kartotece</source>
        <translation>No confirmations in the registry</translation>
    </message>
    <message>
        <source>Błąd generowania: %1</source>
        <translation>Error generating: %1</translation>
    </message>
    <message>
        <source>Data: %1</source>
        <translation>Date: %1</translation>
    </message>
    <message>
        <source>Lista bierzmowań (PDF)</source>
        <translation>List of confirmations (PDF)</translation>
    </message>
    <message>
        <source>Nie znaleziono pasujących bierzmowań</source>
        <translation>No matching confirmations found</translation>
    </message>
    <message>
        <source>Numer aktu bierzmowania: %1</source>
        <translation>Confirmation act number: %1</translation>
    </message>
    <message numerus="yes">
        <source>Pomyślnie dodano %n aktów bierzmowania do księgi.</source>
        <translation>
            <numerusform>Added %n confirmation record to the register.</numerusform>
            <numerusform>Added %n confirmation records to the register.</numerusform>
        </translation>
    </message>
    <message>
        <source>Wybierz dokument do wygenerowania dla wybranej kartoteki bierzmowań.</source>
        <translation>Choose the document to generate for the chosen confirmation record.</translation>
    </message>
    <message>
        <source>Wybierz wydruk bierzmowania</source>
        <translation>Choose a confirmation printout</translation>
    </message>
    <message>
        <source>Wybrane imię: %1</source>
        <translation>Chosen name: %1</translation>
    </message>
    <message>
        <source>Wydruki bierzmowań</source>
        <translation>Confirmation printouts</translation>
    </message>
    <message>
        <source>Zestawienie całej kartoteki (A4)</source>
        <translation>List of the whole file (A4)</translation>
    </message>
</context>
<context>
    <name>CrossDeviceSyncBroadcastService</name>
    <message>
        <source>Dane</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Inna stacja</source>
        <translation>Another station</translation>
    </message>
    <message>
        <source>Zaktualizowano wpis (stacja: %1)</source>
        <translation>An entry was updated (station: %1)</translation>
    </message>
    <message>
        <source>Zsynchronizowano %1 nowych wpisów (stacja: %2)</source>
        <translation>%1 new entries synchronised (station: %2)</translation>
    </message>
</context>
<context>
    <name>CrossPlatformTestPage</name>
    <message>
        <source>- Dokumenty: STANDARYZOWANE</source>
        <translation>- Documents: STANDARDISED</translation>
    </message>
    <message>
        <source>- Konfiguracja parafii: OK</source>
        <translation>- Parish configuration: OK</translation>
    </message>
    <message>
        <source>- Logo: ZAŁADOWANE</source>
        <translation>- Logo: LOADED</translation>
    </message>
    <message>
        <source>- Monitorować synchronizację w czasie rzeczywistym</source>
        <translation>- Monitor real-time synchronisation</translation>
    </message>
    <message>
        <source>- Podpis: ZAŁADOWANY</source>
        <translation>- Signature: LOADED</translation>
    </message>
    <message>
        <source>- Regularnie testować generowanie dokumentów</source>
        <translation>- Test document generation regularly</translation>
    </message>
    <message>
        <source>- Synchronizacja realtime: AKTYWNA</source>
        <translation>- Real-time sync: ACTIVE</translation>
    </message>
    <message>
        <source>- Testy dokumentów: W TRAKCIE</source>
        <translation>- Document tests: IN PROGRESS</translation>
    </message>
    <message>
        <source>- Testy integracji: ZDANE</source>
        <translation>- Integration tests: PASSED</translation>
    </message>
    <message>
        <source>- Testy synchronizacji: ZDANE</source>
        <translation>- Sync tests: PASSED</translation>
    </message>
    <message>
        <source>- Weryfikować spójność danych między urządzeniami</source>
        <translation>- Check that data agrees across devices</translation>
    </message>
    <message>
        <source>Aktywne</source>
        <translation>Active</translation>
    </message>
    <message>
        <source>Certyfikat pogrzebowy</source>
        <translation>Funeral certificate</translation>
    </message>
    <message>
        <source>Certyfikat wygenerowany - sprawdź konsolę</source>
        <translation>Certificate generated - see the console</translation>
    </message>
    <message>
        <source>Czas odpowiedzi</source>
        <translation>Response time</translation>
    </message>
    <message>
        <source>Data buildu</source>
        <translation>Build date</translation>
    </message>
    <message>
        <source>Data: %1</source>
        <translation>Date: %1</translation>
    </message>
    <message>
        <source>Diagnostyka Systemu</source>
        <translation>System diagnostics</translation>
    </message>
    <message>
        <source>Dokument wygenerowany - sprawdź konsolę</source>
        <translation>Document generated - see the console</translation>
    </message>
    <message>
        <source>Dokumenty</source>
        <translation>Documents</translation>
    </message>
    <message>
        <source>Dostępne</source>
        <translation>Available</translation>
    </message>
    <message>
        <source>Dostępny</source>
        <translation>Available</translation>
    </message>
    <message>
        <source>Generowanie certyfikatu pogrzebowego...</source>
        <translation>Generating the funeral certificate...</translation>
    </message>
    <message>
        <source>Generowanie dokumentu zgody na pogrzeb...</source>
        <translation>Generating the funeral consent...</translation>
    </message>
    <message>
        <source>Generuj i testuj dokumenty pogrzebowe. Sprawdź czy logo i podpis są poprawnie wyświetlane.</source>
        <translation>Generate and test funeral documents. Check that the logo and signature show correctly.</translation>
    </message>
    <message>
        <source>Informacje o Systemie</source>
        <translation>System information</translation>
    </message>
    <message>
        <source>Kompleksowe testy integracji danych, konfiguracji parafii oraz wyświetlania logo i podpisu.</source>
        <translation>Full tests of data integration, the parish configuration and how the logo and signature show.</translation>
    </message>
    <message>
        <source>Konfiguracja Parafii</source>
        <translation>Parish configuration</translation>
    </message>
    <message>
        <source>Konfiguracja odświeżona</source>
        <translation>Configuration refreshed</translation>
    </message>
    <message>
        <source>Kopiuj raport</source>
        <translation>Copy report</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>Logo</translation>
    </message>
    <message>
        <source>Odśwież konfigurację</source>
        <translation>Refresh configuration</translation>
    </message>
    <message>
        <source>Odświeżanie konfiguracji...</source>
        <translation>Refreshing configuration...</translation>
    </message>
    <message>
        <source>Ostatnia synchronizacja</source>
        <translation>Last synchronisation</translation>
    </message>
    <message>
        <source>PODSUMOWANIE TESTÓW:</source>
        <translation>TEST SUMMARY:</translation>
    </message>
    <message>
        <source>Platforma</source>
        <translation>Platform</translation>
    </message>
    <message>
        <source>Platforma: Web</source>
        <translation>Platform: Web</translation>
    </message>
    <message>
        <source>Pobierz najnowsze dane z serwera (symulacja)</source>
        <translation>Fetch the latest data from the server (simulation)</translation>
    </message>
    <message>
        <source>Podpis</source>
        <translation>Signature</translation>
    </message>
    <message>
        <source>Podsumowanie testów integracji i synchronizacji</source>
        <translation>Summary of the integration and sync tests</translation>
    </message>
    <message>
        <source>Porównaj layout różnych dokumentów</source>
        <translation>Compare the layout of several documents</translation>
    </message>
    <message>
        <source>Porównanie dokumentów</source>
        <translation>Document comparison</translation>
    </message>
    <message>
        <source>Porównywanie dokumentów...</source>
        <translation>Comparing documents...</translation>
    </message>
    <message>
        <source>Połączenie z Supabase</source>
        <translation>Connection to Supabase</translation>
    </message>
    <message>
        <source>Produkcja</source>
        <translation>Production</translation>
    </message>
    <message>
        <source>Przed chwilą</source>
        <translation>A moment ago</translation>
    </message>
    <message>
        <source>RAPORT DIAGNOSTYCZNY - APLIKACJA PARAFIALNA</source>
        <translation>DIAGNOSTIC REPORT - PARISH APPLICATION</translation>
    </message>
    <message>
        <source>Raport błędów</source>
        <translation>Error report</translation>
    </message>
    <message>
        <source>Raport diagnostyczny</source>
        <translation>Diagnostic report</translation>
    </message>
    <message>
        <source>Raport skopiowany do schowka</source>
        <translation>Report copied to the clipboard</translation>
    </message>
    <message>
        <source>STATUS KOMPONENTÓW:</source>
        <translation>COMPONENT STATUS:</translation>
    </message>
    <message>
        <source>Standaryzowane</source>
        <translation>Standardised</translation>
    </message>
    <message>
        <source>Status Konfiguracji</source>
        <translation>Configuration status</translation>
    </message>
    <message>
        <source>Status Sieci</source>
        <translation>Network status</translation>
    </message>
    <message>
        <source>Synchronizacja Realtime</source>
        <translation>Real-time sync</translation>
    </message>
    <message>
        <source>Synchronizacja ukończona</source>
        <translation>Synchronisation finished</translation>
    </message>
    <message>
        <source>Szczegółowe informacje o systemie, konfiguracji i potencjalnych problemach.</source>
        <translation>Details of the system, its configuration and possible problems.</translation>
    </message>
    <message>
        <source>Testowanie Dokumentów</source>
        <translation>Testing documents</translation>
    </message>
    <message>
        <source>Testowanie Zasobów</source>
        <translation>Testing images</translation>
    </message>
    <message>
        <source>Testuj ładowanie logo i podpisu. Sprawdź czy zasoby są poprawnie wczytywane na różnych platformach.</source>
        <translation>Test loading the logo and signature. Check that the images load correctly on each platform.</translation>
    </message>
    <message>
        <source>Testy Integracji Wieloplatformowej</source>
        <translation>Cross-platform integration tests</translation>
    </message>
    <message>
        <source>Testy wieloplatformowe</source>
        <translation>Cross-platform tests</translation>
    </message>
    <message>
        <source>Tryb</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>URL: %1</source>
        <translation>URL: %1</translation>
    </message>
    <message>
        <source>Ustawienia Modułów</source>
        <translation>Module settings</translation>
    </message>
    <message>
        <source>Wartości poniżej są stałe (nie są mierzone).</source>
        <translation>The values below are fixed (not measured).</translation>
    </message>
    <message>
        <source>Web</source>
        <translation>Web</translation>
    </message>
    <message>
        <source>Wersja Qt</source>
        <translation>Qt version</translation>
    </message>
    <message>
        <source>Wersja: 1.0.0</source>
        <translation>Version: 1.0.0</translation>
    </message>
    <message>
        <source>Weryfikacja spójności szablonów PDF</source>
        <translation>Checking the PDF templates agree</translation>
    </message>
    <message>
        <source>Wszystkie dokumenty są teraz spójne!</source>
        <translation>All documents now agree!</translation>
    </message>
    <message>
        <source>Wygeneruj certyfikat pogrzebowy (symulacja)</source>
        <translation>Generate a funeral certificate (simulation)</translation>
    </message>
    <message>
        <source>Wygeneruj dokument &quot;%1&quot; (symulacja)</source>
        <translation>Generate the document &quot;%1&quot; (simulation)</translation>
    </message>
    <message>
        <source>Wygeneruj raport diagnostyczny</source>
        <translation>Generate a diagnostic report</translation>
    </message>
    <message>
        <source>Wymuszanie synchronizacji...</source>
        <translation>Forcing synchronisation...</translation>
    </message>
    <message>
        <source>Wymuś synchronizację</source>
        <translation>Force synchronisation</translation>
    </message>
    <message>
        <source>Włączona</source>
        <translation>On</translation>
    </message>
    <message>
        <source>ZALECENIA:</source>
        <translation>RECOMMENDATIONS:</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Załadowana</source>
        <translation>Loaded</translation>
    </message>
    <message>
        <source>Załaduj ponownie ustawienia parafii (symulacja)</source>
        <translation>Load the parish settings again (simulation)</translation>
    </message>
    <message>
        <source>Zgoda na pogrzeb</source>
        <translation>Funeral consent</translation>
    </message>
    <message>
        <source>Zsynchronizowane</source>
        <translation>Synchronised</translation>
    </message>
    <message>
        <source>Testuj synchronizację danych między urządzeniami w czasie rzeczywistym. Otwórz aplikację na kilku urządzeniach i obserwuj jak zmiany są synchronizowane.</source>
        <translation>Test real-time data synchronisation between devices. Open the application on several devices and watch the changes being synchronised.</translation>
    </message>
</context>
<context>
    <name>CsvCodec</name>
    <message>
        <source>Nie wczytano żadnego wiersza: cudzysłów otwarty w wierszu %1 nie został zamknięty do końca pliku.</source>
        <translation>No row was read: the quote opened in line %1 is not closed before the end of the file.</translation>
    </message>
    <message>
        <source>Wiersz %1: %2</source>
        <translation>Row %1: %2</translation>
    </message>
    <message>
        <source>nie wczytano: cudzysłów otwarty w wierszu %1 nie został zamknięty do końca pliku</source>
        <translation>not read: the quote opened in line %1 is not closed before the end of the file</translation>
    </message>
</context>
<context>
    <name>DailyReadingsPage</name>
    <message>
        <source>Czytania mszalne na dziś</source>
        <translation>Today&apos;s Mass readings</translation>
    </message>
    <message>
        <source>Drugie czytanie</source>
        <translation>Second reading</translation>
    </message>
    <message>
        <source>Ewangelia</source>
        <translation>Gospel</translation>
    </message>
    <message>
        <source>Kolor szat liturgicznych: %1</source>
        <translation>Liturgical colour: %1</translation>
    </message>
    <message>
        <source>Liturgia i Modlitwa</source>
        <translation>Liturgy and Prayer</translation>
    </message>
    <message>
        <source>Pierwsze czytanie</source>
        <translation>First reading</translation>
    </message>
    <message>
        <source>Psalm responsoryjny</source>
        <translation>Responsorial psalm</translation>
    </message>
    <message>
        <source>Refren: %1</source>
        <translation>Refrain: %1</translation>
    </message>
    <message>
        <source>Tradycyjny modlitewnik</source>
        <translation>Traditional prayer book</translation>
    </message>
    <message>
        <source>Zalecana intencja: %1</source>
        <translation>Suggested intention: %1</translation>
    </message>
    <message>
        <source>Święty patron dnia</source>
        <translation>Saint of the day</translation>
    </message>
</context>
<context>
    <name>DailyRemindersBatchDialog</name>
    <message>
        <source>Dziś</source>
        <translation>Today</translation>
    </message>
    <message>
        <source>Jutro</source>
        <translation>Tomorrow</translation>
    </message>
    <message>
        <source>Inna data</source>
        <translation>Another date</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Zamknij okno przypomnień</source>
        <translation>Close the reminders window</translation>
    </message>
    <message>
        <source>Przypomnienia</source>
        <translation>Reminders</translation>
    </message>
    <message>
        <source>Powiadomienia SMS i status intencji mszalnych</source>
        <translation>SMS notifications and the status of Mass intentions</translation>
    </message>
    <message>
        <source>Brak intencji mszalnych na wybrany dzień.</source>
        <translation>No Mass intentions on the chosen day.</translation>
    </message>
    <message>
        <source>Zamawiający: %1</source>
        <translation>Requested by: %1</translation>
    </message>
    <message>
        <source>Kopiuj</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Skopiowano SMS dla: %1</source>
        <translation>SMS copied for: %1</translation>
    </message>
    <message>
        <source>Kopiuj treść SMS</source>
        <translation>Copy the SMS text</translation>
    </message>
    <message>
        <source>Wyślij</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>Skopiowano treść SMS do schowka.</source>
        <translation>The SMS text was copied to the clipboard.</translation>
    </message>
    <message>
        <source>Wyślij przypomnienie SMS</source>
        <translation>Send an SMS reminder</translation>
    </message>
</context>
<context>
    <name>DashboardHomePage</name>
    <message>
        <source>4 księgi</source>
        <translation>4 books</translation>
    </message>
    <message>
        <source>Archiwum i podgląd skanów ksiąg parafialnych</source>
        <translation>Archive and preview of the parish registers&apos; scans</translation>
    </message>
    <message>
        <source>Bierzmowania</source>
        <translation>Confirmations</translation>
    </message>
    <message>
        <source>Błąd ładowania pulpitu: %1</source>
        <translation>Error loading dashboard: %1</translation>
    </message>
    <message>
        <source>Chrzest, ślub, zgon, bierzmowanie</source>
        <translation>Baptism, marriage, funeral, confirmation</translation>
    </message>
    <message>
        <source>Chrzty</source>
        <translation>Baptisms</translation>
    </message>
    <message>
        <source>Diagnostyka</source>
        <translation>Diagnostics</translation>
    </message>
    <message>
        <source>Ewidencja parafian i domów</source>
        <translation>Registry of parishioners and households</translation>
    </message>
    <message>
        <source>Intencje</source>
        <translation>Intentions</translation>
    </message>
    <message>
        <source>Kartoteki</source>
        <translation>Registries</translation>
    </message>
    <message>
        <source>Konfiguracja i preferencje</source>
        <translation>Configuration and preferences</translation>
    </message>
    <message>
        <source>Nowa intencja</source>
        <translation>New Intention</translation>
    </message>
    <message>
        <source>Nowy akt</source>
        <translation>New Act</translation>
    </message>
    <message>
        <source>Ofiary</source>
        <translation>Offerings</translation>
    </message>
    <message>
        <source>Pogrzeby</source>
        <translation>Funerals</translation>
    </message>
    <message>
        <source>Przygotowujemy statystyki i intencje parafialne</source>
        <translation>Preparing parish statistics and Mass intentions</translation>
    </message>
    <message>
        <source>Rodziny</source>
        <translation>Families</translation>
    </message>
    <message>
        <source>Skany ksiąg</source>
        <translation>Register scans</translation>
    </message>
    <message>
        <source>Spróbuj ponownie</source>
        <translation>Try again</translation>
    </message>
    <message>
        <source>Stan bazy i spójność danych</source>
        <translation>Database health and data consistency</translation>
    </message>
    <message>
        <source>Statystyki sakramentów (</source>
        <translation>Sacrament Statistics (</translation>
    </message>
    <message>
        <source>Szczęść Boże!</source>
        <translation>God bless!</translation>
    </message>
    <message>
        <source>Szczęść Boże, Administratorze!</source>
        <translation>God bless, Administrator!</translation>
    </message>
    <message>
        <source>Szczęść Boże, Księże Proboszczu!</source>
        <translation>God bless, Father Pastor!</translation>
    </message>
    <message>
        <source>Szukaj w parafii...</source>
        <translation>Search in parish...</translation>
    </message>
    <message>
        <source>Szukaj...</source>
        <translation>Search...</translation>
    </message>
    <message>
        <source>Szybkie akcje</source>
        <translation>Quick Actions</translation>
    </message>
    <message>
        <source>Ustawienia</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Wczytywanie pulpitu...</source>
        <translation>Loading dashboard...</translation>
    </message>
    <message>
        <source>Wgrane skany ksiąg</source>
        <translation>Register scans</translation>
    </message>
    <message>
        <source>Wpisz intencję mszalną</source>
        <translation>Enter a Mass intention</translation>
    </message>
    <message>
        <source>Wpłaty, intencje i finanse</source>
        <translation>Donations, intentions, and finances</translation>
    </message>
    <message>
        <source>Wydruki</source>
        <translation>Printouts</translation>
    </message>
    <message>
        <source>Zaświadczenia i formularze</source>
        <translation>Certificates and forms</translation>
    </message>
    <message>
        <source>Śluby</source>
        <translation>Marriages</translation>
    </message>
</context>
<context>
    <name>DashboardSections</name>
    <message>
        <source>
Dotknij, aby skopiować</source>
        <translation>
Click to copy</translation>
    </message>
    <message>
        <source>%1 do uzupełnienia</source>
        <translation>%1 to complete</translation>
    </message>
    <message>
        <source>%1% spójności</source>
        <translation>%1% integrity</translation>
    </message>
    <message numerus="yes">
        <source>%n wpisów</source>
        <translation>
            <numerusform>%n entry</numerusform>
            <numerusform>%n entries</numerusform>
        </translation>
    </message>
    <message>
        <source>3 ostatnie pozycje</source>
        <translation>3 recent items</translation>
    </message>
    <message>
        <source>Adnotacje kanoniczne</source>
        <translation>Canonical annotations</translation>
    </message>
    <message>
        <source>Baza danych parafii jest w doskonałym stanie. Brak wykrytych literówek w nazwach miast, błędów formatowania kodów pocztowych ani braków w numerach aktów.</source>
        <translation>The parish database is in excellent condition. No typos in city names, postal code formatting errors, or missing record numbers were found.</translation>
    </message>
    <message>
        <source>Baza spójna i zoptymalizowana</source>
        <translation>Database consistent and optimized</translation>
    </message>
    <message>
        <source>Bierzmowania</source>
        <translation>Confirmations</translation>
    </message>
    <message>
        <source>Bieżące intencje mszalne</source>
        <translation>Current Mass Intentions</translation>
    </message>
    <message>
        <source>Brak intencji mszalnych do wydruku.</source>
        <translation>No Mass intentions to print.</translation>
    </message>
    <message>
        <source>Brak nadchodzących intencji.</source>
        <translation>No upcoming Mass intentions</translation>
    </message>
    <message>
        <source>Błąd pobierania: %1</source>
        <translation>Fetch error: %1</translation>
    </message>
    <message>
        <source>Błąd podczas generowania grafiku: %1</source>
        <translation>Error generating schedule: %1</translation>
    </message>
    <message>
        <source>Chronologia aktów</source>
        <translation>Order of acts</translation>
    </message>
    <message>
        <source>Chrzty</source>
        <translation>Baptisms</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Dodaj intencję</source>
        <translation>Add Intention</translation>
    </message>
    <message>
        <source>Drukuj</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Drukuj grafik (PDF)</source>
        <translation>Print Schedule (PDF)</translation>
    </message>
    <message>
        <source>Edytuj</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Format PESEL / USC</source>
        <translation>PESEL / civil registry format</translation>
    </message>
    <message>
        <source>I Komunie</source>
        <translation>First Communions</translation>
    </message>
    <message>
        <source>I Komunie</source>
        <comment>First Communions</comment>
        <translation>First Communions</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>ID parafii: %1</source>
        <translation>Parish ID: %1</translation>
    </message>
    <message>
        <source>Jakość bazy</source>
        <translation>Database Health</translation>
    </message>
    <message>
        <source>Kartoteka Parafianina</source>
        <translation>Parishioner file</translation>
    </message>
    <message>
        <source>Kartoteka Rodziny</source>
        <translation>Family file</translation>
    </message>
    <message>
        <source>Kasa i Ofiary</source>
        <translation>Cash and offerings</translation>
    </message>
    <message>
        <source>Księga Bierzmowanych</source>
        <translation>Book of Confirmations</translation>
    </message>
    <message>
        <source>Księga Bierzmowanych</source>
        <comment>Book of Confirmations</comment>
        <translation>Book of Confirmations</translation>
    </message>
    <message>
        <source>Księga Chrztów</source>
        <translation>Book of Baptisms</translation>
    </message>
    <message>
        <source>Księga Chrztów</source>
        <comment>Book of Baptisms</comment>
        <translation>Book of Baptisms</translation>
    </message>
    <message>
        <source>Księga I Komunii Świętej</source>
        <translation>Book of First Holy Communions</translation>
    </message>
    <message>
        <source>Księga Intencji Mszalnych</source>
        <translation>Book of Mass Intentions</translation>
    </message>
    <message>
        <source>Księga Małżeństw</source>
        <translation>Book of Marriages</translation>
    </message>
    <message>
        <source>Księga Małżeństw</source>
        <comment>Book of Marriages</comment>
        <translation>Book of Marriages</translation>
    </message>
    <message>
        <source>Księga Zmarłych</source>
        <translation>Book of Deaths</translation>
    </message>
    <message>
        <source>Księga Zmarłych</source>
        <comment>Book of Deaths</comment>
        <translation>Book of Deaths</translation>
    </message>
    <message>
        <source>Nie udało się pobrać raportu jakości bazy.</source>
        <translation>Failed to fetch database health report.</translation>
    </message>
    <message>
        <source>Nie udało się załadować intencji.</source>
        <translation>Failed to load intentions.</translation>
    </message>
    <message>
        <source>Nowy wpis w księgach parafialnych</source>
        <translation>New Entry in Parish Books</translation>
    </message>
    <message>
        <source>Odśwież</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>Ogółem: %1</source>
        <translation>Total: %1</translation>
    </message>
    <message>
        <source>Ostatnie pozycje do poprawy</source>
        <translation>Latest items to correct</translation>
    </message>
    <message>
        <source>Ostatnie wpisy</source>
        <translation>Recent Entries</translation>
    </message>
    <message>
        <source>Pełne ID: %1</source>
        <translation>Full ID: %1</translation>
    </message>
    <message>
        <source>Podgląd</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>Pogrzeby</source>
        <translation>Funerals</translation>
    </message>
    <message>
        <source>Protokół przedślubny i akt ślubu</source>
        <translation>Prenuptial protocol and marriage certificate</translation>
    </message>
    <message>
        <source>Przeanalizowano %1 wpisów • %2 do optymalizacji</source>
        <translation>Analyzed %1 records • %2 to optimize</translation>
    </message>
    <message>
        <source>Przeskanuj bazę ponownie</source>
        <translation>Rescan database</translation>
    </message>
    <message>
        <source>Rejestracja pogrzebu i aktu zgonu</source>
        <translation>Funeral registration and death certificate</translation>
    </message>
    <message>
        <source>Rok %1</source>
        <translation>Year %1</translation>
    </message>
    <message>
        <source>Skanowanie spójności wpisów metrykalnych...</source>
        <translation>Scanning metric entry consistency...</translation>
    </message>
    <message>
        <source>Skanuj bazę</source>
        <translation>Scan database</translation>
    </message>
    <message>
        <source>Standaryzacja miast</source>
        <translation>Town names standardised</translation>
    </message>
    <message>
        <source>Statystyki sakramentów</source>
        <translation>Sacrament statistics</translation>
    </message>
    <message>
        <source>Statystyki sakramentów (</source>
        <translation>Sacrament Statistics (</translation>
    </message>
    <message>
        <source>Szczegóły bazy</source>
        <translation>Database details</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Uporządkuj wpisy (</source>
        <translation>Clean up records (</translation>
    </message>
    <message>
        <source>Wpis do księgi sakramentu bierzmowania</source>
        <translation>Entry into the sacrament of confirmation book</translation>
    </message>
    <message>
        <source>Wpis nowego aktu chrztu świętego</source>
        <translation>New holy baptism certificate entry</translation>
    </message>
    <message>
        <source>Wszystkie 4 księgi parafialne</source>
        <translation>All 4 parish books</translation>
    </message>
    <message>
        <source>Wszystkie rekordy są w 100% poprawne</source>
        <translation>All records are 100% correct</translation>
    </message>
    <message>
        <source>Wszystkie statystyki</source>
        <translation>All statistics</translation>
    </message>
    <message>
        <source>Wybierz rocznik</source>
        <translation>Choose the year</translation>
    </message>
    <message>
        <source>Wybierz wydruk bierzmowania</source>
        <translation>Select confirmation printout</translation>
    </message>
    <message>
        <source>Wybierz wydruk chrztu</source>
        <translation>Select baptism printout</translation>
    </message>
    <message>
        <source>Wybierz wydruk małżeństwa</source>
        <translation>Select marriage printout</translation>
    </message>
    <message>
        <source>Wybierz wydruk pogrzebu</source>
        <translation>Select funeral printout</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Zobacz wszystkie intencje</source>
        <translation>All Intentions</translation>
    </message>
    <message>
        <source>Zobacz wszystkie księgi</source>
        <translation>View all registries</translation>
    </message>
    <message>
        <source>brak</source>
        <translation>none</translation>
    </message>
    <message>
        <source>Śluby</source>
        <translation>Marriages</translation>
    </message>
</context>
<context>
    <name>DashboardUi</name>
    <message>
        <source>Parafia</source>
        <translation>Parish</translation>
    </message>
</context>
<context>
    <name>DataQualityProviders</name>
    <message>
        <source>Raport dotyczy innej parafii; sprawdź dane ponownie.</source>
        <translation>The report concerns another parish; check the data again.</translation>
    </message>
</context>
<context>
    <name>DataQualityRepairDialog</name>
    <message>
        <source>%1% spójności</source>
        <translation>%1% consistent</translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Asystent</source>
        <translation>Assistant</translation>
    </message>
    <message>
        <source>Automatycznie zastosuj proponowaną poprawkę</source>
        <translation>Apply the suggested fix automatically</translation>
    </message>
    <message>
        <source>Autopoprawka</source>
        <translation>Auto-fix</translation>
    </message>
    <message>
        <source>Baza danych w 100% uporządkowana!</source>
        <translation>Database 100% organized!</translation>
    </message>
    <message>
        <source>Brak wpisów dla wybranego filtra</source>
        <translation>No entries for the selected filter</translation>
    </message>
    <message>
        <source>Błąd podczas masowej naprawy: %1</source>
        <translation>Fixing all failed: %1</translation>
    </message>
    <message>
        <source>Błąd podczas zapisu: %1</source>
        <translation>Saving failed: %1</translation>
    </message>
    <message>
        <source>Do naprawy zbiorczej</source>
        <translation>Include in the bulk repair</translation>
    </message>
    <message>
        <source>Głęboka analiza z Inteligentnym Asystentem. Poza komputer (do modelu językowego w OpenRouter) trafia najwyżej 10 wartości do poprawy: imiona, nazwiska, miejscowości, kody pocztowe, godziny i ulice bez numerów domów. Telefony, adresy e-mail, daty, kwoty i identyfikatory rekordów zostają na komputerze.</source>
        <translation>In-depth check with the smart assistant. At most 10 values to correct leave the computer (for a language model at OpenRouter): first names, surnames, towns, postal codes, times and streets without house numbers. Telephone numbers, e-mail addresses, dates, amounts and record identifiers stay on the computer.</translation>
    </message>
    <message>
        <source>Inteligentna weryfikacja, standaryzacja i szybkie poprawki</source>
        <translation>Intelligent verification, standardization and quick fixes</translation>
    </message>
    <message>
        <source>Napraw zaznaczone (%1)</source>
        <translation>Repair the ticked ones (%1)</translation>
    </message>
    <message>
        <source>Naprawiono!</source>
        <translation>Fixed!</translation>
    </message>
    <message>
        <source>Odśwież</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>Pole: %1</source>
        <translation>Field: %1</translation>
    </message>
    <message>
        <source>Pomyślnie uporządkowano %1 rekordów w lokalnej bazie danych!</source>
        <translation>%1 records in the local database were put in order.</translation>
    </message>
    <message>
        <source>Popraw</source>
        <translation>Fix</translation>
    </message>
    <message>
        <source>Porównaj z wcześniejszym wpisem: %1</source>
        <translation>Compare with the earlier record: %1</translation>
    </message>
    <message>
        <source>Proszę podać wartość lub anulować</source>
        <translation>Enter a value or cancel</translation>
    </message>
    <message>
        <source>Przeanalizowano %1 wpisów w kartotekach, księgach metrykalnych, intencjach i ofiarach. Wszystkie dane są w pełni ustandaryzowane i spójne.</source>
        <translation>%1 entries in the records, registers, intentions and offerings were checked. All data is fully standardised and consistent.</translation>
    </message>
    <message>
        <source>Przeanalizowano %1 wpisów • Widoczne sugestie: %2 (z %3)</source>
        <translation>%1 entries checked • Suggestions shown: %2 (of %3)</translation>
    </message>
    <message>
        <source>Przeskanuj bazę lokalnie</source>
        <translation>Scan the database locally</translation>
    </message>
    <message>
        <source>Przeskanuj ponownie</source>
        <translation>Scan again</translation>
    </message>
    <message>
        <source>Ręcznie wprowadź brakujące dane</source>
        <translation>Enter the missing data by hand</translation>
    </message>
    <message>
        <source>Skanowanie bazy danych pod kątem spójności...</source>
        <translation>Scanning database for consistency...</translation>
    </message>
    <message>
        <source>Spróbuj ponownie</source>
        <translation>Try again</translation>
    </message>
    <message>
        <source>Sugerowana wartość:</source>
        <translation>Suggested value:</translation>
    </message>
    <message>
        <source>Szybkie autopoprawki (%1)</source>
        <translation>Quick auto-fixes (%1)</translation>
    </message>
    <message>
        <source>Szybkie szablony i propozycje:</source>
        <translation>Quick templates and suggestions:</translation>
    </message>
    <message>
        <source>Ten numer ma już inny akt w księdze. Wpisz nowy numer tego aktu.</source>
        <translation>Another act of the book has this number. Enter this act&apos;s new number.</translation>
    </message>
    <message>
        <source>Trwa zapis...</source>
        <translation>Saving...</translation>
    </message>
    <message>
        <source>Uporządkowanie danych w bazie</source>
        <translation>Database data organization</translation>
    </message>
    <message>
        <source>Uzupełnij</source>
        <translation>Complete</translation>
    </message>
    <message>
        <source>Uzupełnij dane w bazie</source>
        <translation>Complete data in database</translation>
    </message>
    <message>
        <source>Uzupełniono: %1</source>
        <translation>Completed: %1</translation>
    </message>
    <message>
        <source>Weryfikacja ksiąg metrykalnych, intencji, ofiar i kartotek</source>
        <translation>Verification of sacramental registers, intentions, offerings and records</translation>
    </message>
    <message>
        <source>Wpis nie istnieje już w bazie — nic nie zapisano.</source>
        <translation>The record no longer exists — nothing was saved.</translation>
    </message>
    <message>
        <source>Wskazówka Asystenta: %1</source>
        <translation>Assistant&apos;s hint: %1</translation>
    </message>
    <message>
        <source>Wszystkie (%1)</source>
        <translation>All (%1)</translation>
    </message>
    <message>
        <source>Wszystkie bezpieczne autopoprawki zostały zastosowane.</source>
        <translation>All safe auto-fixes have been applied.</translation>
    </message>
    <message>
        <source>Wszystkie elementy z tej kategorii zostały uporządkowane lub nie wymagają korekty.</source>
        <translation>All items in this category are organized or do not require correction.</translation>
    </message>
    <message>
        <source>Wymaga adnotacji</source>
        <translation>Needs an annotation</translation>
    </message>
    <message>
        <source>Wymaga uzupełnienia</source>
        <translation>Requires completion</translation>
    </message>
    <message>
        <source>Wystąpił błąd podczas analizy bazy danych</source>
        <translation>An error occurred during database analysis</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Zapis...</source>
        <translation>Saving...</translation>
    </message>
    <message>
        <source>Zapisz</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Zaznacz widoczne (%1)</source>
        <translation>Tick the visible ones (%1)</translation>
    </message>
    <message>
        <source>[Brak wartości w bazie]</source>
        <translation>[No value in the database]</translation>
    </message>
    <message>
        <source>aktu</source>
        <translation>record</translation>
    </message>
    <message>
        <source>„Asystent” wysyła poza komputer do 10 nazw, miejscowości i ulic bez numerów domów – nigdy telefonów, e-maili, dat ani kwot.</source>
        <translation>“Assistant” sends up to 10 names, towns and streets without house numbers off the computer – never telephone numbers, e-mails, dates or amounts.</translation>
    </message>
</context>
<context>
    <name>DataQualityTexts</name>
    <message>
        <source>Adnotacje kanoniczne i metrykalne</source>
        <translation>Canonical and register annotations</translation>
    </message>
    <message>
        <source>Adresy i kody pocztowe</source>
        <translation>Addresses and postal codes</translation>
    </message>
    <message>
        <source>Brakujące dane w księgach</source>
        <translation>Missing register data</translation>
    </message>
    <message>
        <source>Format tekstu i literówki</source>
        <translation>Text format and typos</translation>
    </message>
    <message>
        <source>Kartoteka Parafianina</source>
        <translation>Parishioner record</translation>
    </message>
    <message>
        <source>Kartoteka Rodziny</source>
        <translation>Family record</translation>
    </message>
    <message>
        <source>Kasa i Ofiary</source>
        <translation>Cash and offerings</translation>
    </message>
    <message>
        <source>Księga Bierzmowanych</source>
        <translation>Confirmation register</translation>
    </message>
    <message>
        <source>Księga Chrztów</source>
        <translation>Baptism register</translation>
    </message>
    <message>
        <source>Księga I Komunii Świętej</source>
        <translation>First Communion register</translation>
    </message>
    <message>
        <source>Księga Intencji Mszalnych</source>
        <translation>Mass intentions book</translation>
    </message>
    <message>
        <source>Księga Małżeństw</source>
        <translation>Marriage register</translation>
    </message>
    <message>
        <source>Księga Zmarłych</source>
        <translation>Register of the deceased</translation>
    </message>
    <message>
        <source>Niezgodności chronologiczne dat</source>
        <translation>Date inconsistencies</translation>
    </message>
    <message>
        <source>Numery kontaktowe</source>
        <translation>Contact numbers</translation>
    </message>
    <message>
        <source>Podejrzenia duplikatów</source>
        <translation>Suspected duplicates</translation>
    </message>
    <message>
        <source>Stypendia i finanse</source>
        <translation>Stipends and finances</translation>
    </message>
    <message>
        <source>Wpisz adnotację kanoniczną (bierzmowanie, ślub, święcenia, śluby zakonne)</source>
        <translation>Enter the canonical annotation (confirmation, marriage, ordination, religious vows)</translation>
    </message>
    <message>
        <source>Wpisz dane chrzestnego / chrzestnej</source>
        <translation>Enter the godparent&apos;s details</translation>
    </message>
    <message>
        <source>Wpisz nazwisko lub godność szafarza</source>
        <translation>Enter the minister&apos;s name or title</translation>
    </message>
    <message>
        <source>Wpisz zaopatrzenie sakramentami świętymi</source>
        <translation>Enter the sacraments received</translation>
    </message>
    <message>
        <source>Wpisz zawiadomienie do parafii chrztu lub dyspensę kurii</source>
        <translation>Enter the notice to the parish of baptism or the curia&apos;s dispensation</translation>
    </message>
    <message>
        <source>Wprowadź poprawną wartość</source>
        <translation>Enter a valid value</translation>
    </message>
    <message>
        <source>np. +48501234567</source>
        <translation>e.g. +48501234567</translation>
    </message>
    <message>
        <source>np. 100.00</source>
        <translation>e.g. 100.00</translation>
    </message>
    <message>
        <source>np. 142/2024 lub USC/WAR/01/2024</source>
        <translation>e.g. 142/2024 or USC/WAR/01/2024</translation>
    </message>
    <message>
        <source>np. 15/2024</source>
        <translation>e.g. 15/2024</translation>
    </message>
    <message>
        <source>np. 15/2024 (nowy unikalny numer) lub potwierdź usunięcie</source>
        <translation>e.g. 15/2024 (a new unique number) or confirm the deletion</translation>
    </message>
    <message>
        <source>np. 24.12.2024</source>
        <translation>e.g. 24.12.2024</translation>
    </message>
    <message>
        <source>np. Cmentarz Parafialny, sektor B, grób 12</source>
        <translation>e.g. parish cemetery, section B, grave 12</translation>
    </message>
</context>
<context>
    <name>DatabaseErrorHandler</name>
    <message>
        <source>Aktualizacja struktury danych</source>
        <translation>Updating the data structure</translation>
    </message>
    <message>
        <source>Brak aktywnego połączenia z serwerem synchronizacji Sarvel. Twoje dane zostały bezpiecznie zapisane na urządzeniu.</source>
        <translation>There is no active connection to the Sarvel sync server. Your data has been saved safely on this device.</translation>
    </message>
    <message>
        <source>Brak powiązania w kartotece</source>
        <translation>Missing link in the register</translation>
    </message>
    <message>
        <source>Brak wymaganych danych w rekordzie</source>
        <translation>Required data missing from the record</translation>
    </message>
    <message>
        <source>Importowany wpis odwołuje się do elementu (np. kategorii ofiary lub profilu kapłana), który nie istnieje w systemie.</source>
        <translation>An imported entry refers to an item (such as an offering category or a priest’s profile) that does not exist in the system.</translation>
    </message>
    <message>
        <source>Informacja o operacji</source>
        <translation>About the operation</translation>
    </message>
    <message>
        <source>Jeden z importowanych wpisów nie posiada wszystkich wymaganych informacji formalnych lub identyfikatora parafii.</source>
        <translation>One of the imported entries lacks some required formal information or the parish identifier.</translation>
    </message>
    <message>
        <source>Jeśli wpisujesz nowy akt, użyj innego numeru (np. kolejnego w danym roku).</source>
        <translation>If you are entering a new act, use another number (for example the next one in the year).</translation>
    </message>
    <message>
        <source>Możesz bezpiecznie kontynuować pracę lokalną.</source>
        <translation>You can safely go on working locally.</translation>
    </message>
    <message>
        <source>Możesz pobrać oficjalny szablon Sarvel ze wzorcowymi formatami pól.</source>
        <translation>You can download the official Sarvel template with the model field formats.</translation>
    </message>
    <message>
        <source>Nie wczytano żadnego wiersza pliku.</source>
        <translation>Not one row of the file was read.</translation>
    </message>
    <message>
        <source>Niejednolity format daty w pliku</source>
        <translation>Inconsistent date format in the file</translation>
    </message>
    <message>
        <source>Numer aktu chrztu już istnieje w tej parafii. Każdy numer aktu w kartotece parafialnej musi być unikalny.</source>
        <translation>This baptism act number already exists in this parish. Every act number in the parish register must be unique.</translation>
    </message>
    <message>
        <source>Numer aktu małżeństwa już istnieje w tej parafii. Każdy numer aktu w kartotece parafialnej musi być unikalny.</source>
        <translation>This marriage act number already exists in this parish. Every act number in the parish register must be unique.</translation>
    </message>
    <message>
        <source>Numer aktu zgonu / pogrzebu już istnieje w tej parafii. Każdy numer aktu w kartotece parafialnej musi być unikalny.</source>
        <translation>This death / funeral act number already exists in this parish. Every act number in the parish register must be unique.</translation>
    </message>
    <message>
        <source>Numer zaświadczenia / aktu I Komunii Świętej już istnieje w tej parafii. Każdy numer w kartotece parafialnej musi być unikalny.</source>
        <translation>This First Holy Communion certificate / act number already exists in this parish. Every number in the parish register must be unique.</translation>
    </message>
    <message>
        <source>Numer świadectwa bierzmowania już istnieje w tej parafii. Każdy numer aktu w kartotece parafialnej musi być unikalny.</source>
        <translation>This confirmation certificate number already exists in this parish. Every act number in the parish register must be unique.</translation>
    </message>
    <message>
        <source>Operacja nie mogła zostać sfinalizowana w całości. Wszystkie dotychczasowe dane w systemie Sarvel pozostają bezpieczne.</source>
        <translation>The operation could not be completed in full. All the data already in Sarvel remains safe.</translation>
    </message>
    <message>
        <source>Pobierz gotowy szablon CSV przygotowany specjalnie dla tej kartoteki.</source>
        <translation>Download the ready CSV template made for this register.</translation>
    </message>
    <message>
        <source>Pobierz oficjalny wzorzec CSV systemu Sarvel (%1), aby upewnić się o zgodności kolumn.</source>
        <translation>Download the official Sarvel CSV template (%1) to make sure the columns match.</translation>
    </message>
    <message>
        <source>Popraw wskazane wiersze w arkuszu i zaimportuj plik ponownie.</source>
        <translation>Correct the rows shown in the spreadsheet and import the file again.</translation>
    </message>
    <message>
        <source>Praca w trybie lokalnym (offline)</source>
        <translation>Working locally (offline)</translation>
    </message>
    <message>
        <source>Rodzina o tym identyfikatorze została już zarejestrowana w kartotece.</source>
        <translation>A family with this identifier is already in the register.</translation>
    </message>
    <message>
        <source>Sprawdź poprawność wprowadzonych danych lub pliku źródłowego.</source>
        <translation>Check the data you entered or the source file.</translation>
    </message>
    <message>
        <source>Sprawdź zgodność nazw powiązanych obiektów w pliku źródłowym.</source>
        <translation>Check that the names of the linked items in the source file match.</translation>
    </message>
    <message>
        <source>Sprawdź, czy komórki w arkuszu Excel nie zawierają pustych spacji lub znaków specjalnych.</source>
        <translation>Check that the spreadsheet cells hold no stray spaces or special characters.</translation>
    </message>
    <message>
        <source>Sprawdź, czy w pliku lub kartotece nie ma zdublowanego numeru aktu/metryki.</source>
        <translation>Check whether the file or the register holds an act number twice.</translation>
    </message>
    <message>
        <source>Struktura tabeli jest synchronizowana. Wszystkie dane lokalne na tym urządzeniu są w 100% bezpieczne.</source>
        <translation>The table structure is being synchronised. All local data on this device is completely safe.</translation>
    </message>
    <message>
        <source>Synchronizacja z chmurą nastąpi automatycznie.</source>
        <translation>Synchronisation with the cloud will happen automatically.</translation>
    </message>
    <message>
        <source>System automatycznie wyśle zmiany do chmury po przywróceniu połączenia internetowego.</source>
        <translation>The system will send the changes to the cloud automatically once the internet connection is back.</translation>
    </message>
    <message>
        <source>Ta operacja wymaga zalogowania z uprawnieniami administratora parafii lub proboszcza.</source>
        <translation>This operation needs a sign-in with the rights of a parish administrator or the parish priest.</translation>
    </message>
    <message>
        <source>Twoja baza danych pozostaje stabilna i bezpieczna.</source>
        <translation>Your database remains stable and safe.</translation>
    </message>
    <message>
        <source>Twoje dotychczasowe dane w parafii nie zostały zmienione.</source>
        <translation>Your existing parish data has not been changed.</translation>
    </message>
    <message>
        <source>Twoje dotychczasowe dane w parafii są w 100% nienaruszone i bezpieczne.</source>
        <translation>Your existing parish data is completely untouched and safe.</translation>
    </message>
    <message>
        <source>Układ kolumn w przesłanym pliku różni się od standardu wymaganego przez kartotekę kancelaryjną.</source>
        <translation>The columns of the file differ from the layout the parish register requires.</translation>
    </message>
    <message>
        <source>Upewnij się, że daty są zapisane w formacie DD.MM.RRRR (np. 15.05.2023) lub RRRR-MM-DD.</source>
        <translation>Make sure the dates are written as DD.MM.YYYY (for example 15.05.2023) or YYYY-MM-DD.</translation>
    </message>
    <message>
        <source>Upewnij się, że jesteś zalogowany na właściwe konto parafialne w Sarvel.</source>
        <translation>Make sure you are signed in to the right parish account in Sarvel.</translation>
    </message>
    <message>
        <source>Upewnij się, że odpowiednie kategorie lub profile zostały wcześniej skonfigurowane w systemie.</source>
        <translation>Make sure the categories or profiles concerned have been set up in the system first.</translation>
    </message>
    <message>
        <source>Upewnij się, że w pliku CSV wypełniono wszystkie podstawowe kolumny (imiona, nazwiska, daty).</source>
        <translation>Make sure every basic column of the CSV file is filled in (first names, surnames, dates).</translation>
    </message>
    <message>
        <source>W jednym z wierszy data została zapisana w formacie, którego system nie mógł jednoznacznie zweryfikować.</source>
        <translation>In one of the rows a date is written in a format the system could not read unambiguously.</translation>
    </message>
    <message>
        <source>W przypadku dalszych pytań, pomoc techniczna Sarvel służy wsparciem.</source>
        <translation>For any further questions, Sarvel’s technical support is glad to help.</translation>
    </message>
    <message>
        <source>W razie potrzeby pobierz oficjalny wzorzec CSV (%1).</source>
        <translation>If needed, download the official CSV template (%1).</translation>
    </message>
    <message>
        <source>W razie potrzeby skontaktuj się ze wsparciem technicznym: %1.</source>
        <translation>If needed, contact technical support: %1.</translation>
    </message>
    <message>
        <source>Weryfikacja uprawnień kancelarii</source>
        <translation>Checking the office’s rights</translation>
    </message>
    <message>
        <source>Wklej dane do pobranego szablonu z zachowaniem nazw kolumn w pierwszym wierszu.</source>
        <translation>Paste the data into the downloaded template, keeping the column names in the first row.</translation>
    </message>
    <message>
        <source>Wpis w kartotece &quot;%1&quot; o tym samym numerze aktu już istnieje w bazie danych parafii. Każdy numer musi być unikalny.</source>
        <translation>An entry of the register &quot;%1&quot; with the same act number already exists in the parish database. Every number must be unique.</translation>
    </message>
    <message>
        <source>Wprowadzony numer aktu lub identyfikator już istnieje w bazie danych tej parafii. Każdy numer musi być unikalny.</source>
        <translation>The act number or identifier you entered already exists in this parish’s database. Every number must be unique.</translation>
    </message>
    <message>
        <source>Wszystkie dotychczasowe wpisy w kancelarii są dostępne lokalnie.</source>
        <translation>Every entry the office has made so far is available locally.</translation>
    </message>
    <message>
        <source>Wykryto powtórzony numer wpisu</source>
        <translation>A repeated entry number was found</translation>
    </message>
    <message>
        <source>Wymagane dopasowanie kolumn pliku</source>
        <translation>The file’s columns need matching</translation>
    </message>
    <message>
        <source>Zapisz plik w formacie CSV (kodowanie UTF-8, rozdzielany przecinkami lub średnikami).</source>
        <translation>Save the file as CSV (UTF-8 encoding, separated by commas or semicolons).</translation>
    </message>
    <message>
        <source>Żaden wiersz pliku nie został zaimportowany</source>
        <translation>No row of the file was imported</translation>
    </message>
</context>
<context>
    <name>DescribedTexts</name>
    <message>
        <source>(powiązany z wcześniejszym aktem dla:</source>
        <translation>(linked to an earlier act for:</translation>
    </message>
    <message>
        <source>(powiązany z wcześniejszym wpisem dla:</source>
        <translation>(linked to an earlier entry for:</translation>
    </message>
    <message>
        <source>, powiązany z aktem #</source>
        <translation>, linked to act #</translation>
    </message>
    <message>
        <source>, powiązany z wpisem #</source>
        <translation>, linked to entry #</translation>
    </message>
    <message>
        <source>Adnotacja kanoniczna chrztu</source>
        <translation>Canonical annotation of the baptism</translation>
    </message>
    <message>
        <source>Adres Matki</source>
        <translation>Mother&apos;s address</translation>
    </message>
    <message>
        <source>Adres Matki Chrzestnej</source>
        <translation>Godmother&apos;s address</translation>
    </message>
    <message>
        <source>Adres Ojca</source>
        <translation>Father&apos;s address</translation>
    </message>
    <message>
        <source>Adres Ojca Chrzestnego</source>
        <translation>Godfather&apos;s address</translation>
    </message>
    <message>
        <source>Adres chrzestnego</source>
        <translation>Godfather&apos;s address</translation>
    </message>
    <message>
        <source>Adres chrzestnej</source>
        <translation>Godmother&apos;s address</translation>
    </message>
    <message>
        <source>Adres e-mail</source>
        <translation>E-mail address</translation>
    </message>
    <message>
        <source>Adres e-mail kancelarii</source>
        <translation>Office e-mail address</translation>
    </message>
    <message>
        <source>Adres e-mail parafii</source>
        <translation>Parish e-mail address</translation>
    </message>
    <message>
        <source>Adres matki</source>
        <translation>Mother&apos;s address</translation>
    </message>
    <message>
        <source>Adres ojca</source>
        <translation>Father&apos;s address</translation>
    </message>
    <message>
        <source>Akt Bierzmowania #</source>
        <translation>Confirmation act #</translation>
    </message>
    <message>
        <source>Akt Chrztu #</source>
        <translation>Baptism act #</translation>
    </message>
    <message>
        <source>Akt Zgonu #</source>
        <translation>Death act #</translation>
    </message>
    <message>
        <source>Akt Ślubu #</source>
        <translation>Marriage act #</translation>
    </message>
    <message>
        <source>Aplikacja mobilna i portal wiernego: rezerwacja intencji, ofiary online, podgląd ogłoszeń i transmisji parafii domowej.</source>
        <translation>Mobile app and portal of the faithful: booking intentions, online offerings, announcements and streams of the home parish.</translation>
    </message>
    <message>
        <source>Asystujący kapłan</source>
        <translation>Assisting priest</translation>
    </message>
    <message>
        <source>Asystujący kapłan i świadkowie</source>
        <translation>Assisting priest and witnesses</translation>
    </message>
    <message>
        <source>Baza danych i Chmura</source>
        <translation>Database and cloud</translation>
    </message>
    <message>
        <source>Bierzmowania</source>
        <translation>Confirmations</translation>
    </message>
    <message>
        <source>Biskup / Szafarz</source>
        <translation>Bishop / minister</translation>
    </message>
    <message>
        <source>Biskup udzielający</source>
        <translation>Confirming bishop</translation>
    </message>
    <message>
        <source>Brak wpisanego cmentarza lub miejsca pochówku w księdze zmarłych</source>
        <translation>No cemetery or place of burial in the register of the deceased</translation>
    </message>
    <message>
        <source>Brak wpisanego imienia patrona bierzmowania</source>
        <translation>The confirmation name is missing</translation>
    </message>
    <message>
        <source>Brak wpisanego numeru aktu urodzenia z Urzędu Stanu Cywilnego</source>
        <translation>The civil registry birth act number is missing</translation>
    </message>
    <message>
        <source>Brakująca lub zbyt krótka treść intencji mszalnej</source>
        <translation>The Mass intention text is missing or too short</translation>
    </message>
    <message>
        <source>Brakujący numer aktu ślubu w księdze metrykalnej</source>
        <translation>The marriage act number is missing in the register</translation>
    </message>
    <message>
        <source>Błąd podczas aktualizacji danych parafii</source>
        <translation>Updating the parish details failed</translation>
    </message>
    <message>
        <source>Błąd podczas czyszczenia pustych instancji parafialnych</source>
        <translation>Removing the empty parish instances failed</translation>
    </message>
    <message>
        <source>Błąd podczas procedury przywracania danych parafii</source>
        <translation>Restoring the parish data failed</translation>
    </message>
    <message>
        <source>Błąd podczas uruchamiania masowych kopii</source>
        <translation>Starting the backups of all parishes failed</translation>
    </message>
    <message>
        <source>Celebrans / Kapłan udzielający Komunii</source>
        <translation>Celebrant / Priest giving Communion</translation>
    </message>
    <message>
        <source>Celebrans odprawiający Mszę św.</source>
        <translation>Celebrant of the Holy Mass</translation>
    </message>
    <message>
        <source>Ceremonia pogrzebowa</source>
        <translation>Funeral service</translation>
    </message>
    <message>
        <source>Chrzty</source>
        <translation>Baptisms</translation>
    </message>
    <message>
        <source>Co tydzień</source>
        <translation>Weekly</translation>
    </message>
    <message>
        <source>Codziennie</source>
        <translation>Daily</translation>
    </message>
    <message>
        <source>Czw</source>
        <translation>Thu</translation>
    </message>
    <message>
        <source>Członkowie Rodzin</source>
        <translation>Family members</translation>
    </message>
    <message>
        <source>Dane</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Dane Parafii</source>
        <translation>Parish details</translation>
    </message>
    <message>
        <source>Dane bierzmowanego</source>
        <translation>Confirmed person</translation>
    </message>
    <message>
        <source>Dane dziecka</source>
        <translation>Child</translation>
    </message>
    <message>
        <source>Dane ochrzczonego</source>
        <translation>Baptised person</translation>
    </message>
    <message>
        <source>Dane ofiary / wpłaty</source>
        <translation>Offering / payment</translation>
    </message>
    <message>
        <source>Dane podmiotu aktu</source>
        <translation>Subject of the entry</translation>
    </message>
    <message>
        <source>Dane rodziny</source>
        <translation>Family</translation>
    </message>
    <message>
        <source>Dane zmarłego</source>
        <translation>Deceased</translation>
    </message>
    <message>
        <source>Darczyńca</source>
        <translation>Donor</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Data I Komunii</source>
        <translation>First Communion date</translation>
    </message>
    <message>
        <source>Data I Komunii jest wcześniejsza niż data urodzenia (</source>
        <translation>The First Communion date is before the date of birth (</translation>
    </message>
    <message>
        <source>Data bierzmowania</source>
        <translation>Confirmation date</translation>
    </message>
    <message>
        <source>Data chrztu</source>
        <translation>Baptism date</translation>
    </message>
    <message>
        <source>Data chrztu jest wcześniejsza niż data urodzenia dziecka (</source>
        <translation>The baptism date is before the child&apos;s date of birth (</translation>
    </message>
    <message>
        <source>Data modyfikacji</source>
        <translation>Modified on</translation>
    </message>
    <message>
        <source>Data pogrzebu</source>
        <translation>Funeral date</translation>
    </message>
    <message>
        <source>Data pogrzebu jest wcześniejsza niż data zgonu (</source>
        <translation>The funeral date is before the date of death (</translation>
    </message>
    <message>
        <source>Data sakramentu / zdarzenia</source>
        <translation>Date of the sacrament / event</translation>
    </message>
    <message>
        <source>Data ur. męża</source>
        <translation>Husband&apos;s date of birth</translation>
    </message>
    <message>
        <source>Data ur. żony</source>
        <translation>Wife&apos;s date of birth</translation>
    </message>
    <message>
        <source>Data urodzenia</source>
        <translation>Date of birth</translation>
    </message>
    <message>
        <source>Data urodzenia męża</source>
        <translation>Husband&apos;s date of birth</translation>
    </message>
    <message>
        <source>Data urodzenia żony</source>
        <translation>Wife&apos;s date of birth</translation>
    </message>
    <message>
        <source>Data utworzenia</source>
        <translation>Created on</translation>
    </message>
    <message>
        <source>Data zawarcia małżeństwa znajduje się w przyszłości</source>
        <translation>The wedding date is in the future</translation>
    </message>
    <message>
        <source>Data zgonu</source>
        <translation>Date of death</translation>
    </message>
    <message>
        <source>Data ślubu</source>
        <translation>Wedding date</translation>
    </message>
    <message>
        <source>Dekanat</source>
        <translation>Deanery</translation>
    </message>
    <message>
        <source>Diecezja</source>
        <translation>Diocese</translation>
    </message>
    <message>
        <source>Diecezje</source>
        <translation>Dioceses</translation>
    </message>
    <message>
        <source>Dni powszednie</source>
        <translation>Weekdays</translation>
    </message>
    <message>
        <source>Domownicy / Dzieci (oddzieleni przecinkami)</source>
        <translation>Household members / Children (separated by commas)</translation>
    </message>
    <message>
        <source>Duplikat aktu I Komunii</source>
        <translation>Duplicate First Communion entry</translation>
    </message>
    <message>
        <source>Duplikat aktu bierzmowania</source>
        <translation>Duplicate confirmation act</translation>
    </message>
    <message>
        <source>Duplikat aktu chrztu</source>
        <translation>Duplicate baptism act</translation>
    </message>
    <message>
        <source>Duplikat aktu zgonu</source>
        <translation>Duplicate death act</translation>
    </message>
    <message>
        <source>Duplikat aktu ślubu</source>
        <translation>Duplicate marriage act</translation>
    </message>
    <message>
        <source>Duplikat kartoteki</source>
        <translation>Duplicate record</translation>
    </message>
    <message>
        <source>Duszpasterze</source>
        <translation>Clergy</translation>
    </message>
    <message>
        <source>Elegancki Pasek Liquid Glass (Zalecany)</source>
        <translation>Elegant liquid glass bar (recommended)</translation>
    </message>
    <message>
        <source>Filtruj wpisy Bierzmowania</source>
        <translation>Filter confirmation entries</translation>
    </message>
    <message>
        <source>Filtruj wpisy Chrztu</source>
        <translation>Filter baptism entries</translation>
    </message>
    <message>
        <source>Filtruj wpisy I Komunii</source>
        <translation>Filter First Communion entries</translation>
    </message>
    <message>
        <source>Filtruj wpisy Małżeństw</source>
        <translation>Filter marriage entries</translation>
    </message>
    <message>
        <source>Filtruj wpisy Pogrzebów</source>
        <translation>Filter funeral entries</translation>
    </message>
    <message>
        <source>Finanse</source>
        <translation>Finances</translation>
    </message>
    <message>
        <source>Folium / Strona</source>
        <translation>Folio / Page</translation>
    </message>
    <message>
        <source>Godzina</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Godzina mszy</source>
        <translation>Mass time</translation>
    </message>
    <message>
        <source>Grafik Mszy</source>
        <translation>Mass schedule</translation>
    </message>
    <message>
        <source>Gregoriańska (30)</source>
        <translation>Gregorian (30)</translation>
    </message>
    <message>
        <source>Harmonogram Mszy</source>
        <translation>Mass schedule</translation>
    </message>
    <message>
        <source>I Komunia Święta (</source>
        <translation>First Communion (</translation>
    </message>
    <message>
        <source>I Komunii</source>
        <translation>First Communions</translation>
    </message>
    <message>
        <source>ID Parafii</source>
        <translation>Parish ID</translation>
    </message>
    <message>
        <source>ID rekordu</source>
        <translation>Record ID</translation>
    </message>
    <message>
        <source>Imię</source>
        <translation>First name</translation>
    </message>
    <message>
        <source>Imię Matki</source>
        <translation>Mother&apos;s first name</translation>
    </message>
    <message>
        <source>Imię Matki Chrzestnej</source>
        <translation>Godmother&apos;s first name</translation>
    </message>
    <message>
        <source>Imię Ojca</source>
        <translation>Father&apos;s first name</translation>
    </message>
    <message>
        <source>Imię Ojca Chrzestnego</source>
        <translation>Godfather&apos;s first name</translation>
    </message>
    <message>
        <source>Imię bierzmowanego</source>
        <translation>First name of the confirmed</translation>
    </message>
    <message>
        <source>Imię chrzestnego</source>
        <translation>Godfather&apos;s first name</translation>
    </message>
    <message>
        <source>Imię chrzestnej</source>
        <translation>Godmother&apos;s first name</translation>
    </message>
    <message>
        <source>Imię dziecka</source>
        <translation>Child&apos;s first name</translation>
    </message>
    <message>
        <source>Imię głowy rodziny / Małżonków</source>
        <translation>Head of the family / Spouses&apos; first names</translation>
    </message>
    <message>
        <source>Imię matki</source>
        <translation>Mother&apos;s first name</translation>
    </message>
    <message>
        <source>Imię męża</source>
        <translation>Husband&apos;s first name</translation>
    </message>
    <message>
        <source>Imię ochrzczonego</source>
        <translation>First name of the baptised</translation>
    </message>
    <message>
        <source>Imię ojca</source>
        <translation>Father&apos;s first name</translation>
    </message>
    <message>
        <source>Imię parafianina</source>
        <translation>Parishioner&apos;s first name</translation>
    </message>
    <message>
        <source>Imię patrona (bierzmowania)</source>
        <translation>Confirmation name</translation>
    </message>
    <message>
        <source>Imię szafarza</source>
        <translation>Minister&apos;s first name</translation>
    </message>
    <message>
        <source>Imię z bierzmowania</source>
        <translation>Confirmation name</translation>
    </message>
    <message>
        <source>Imię z bierzmowania (Patron)</source>
        <translation>Confirmation name (patron)</translation>
    </message>
    <message>
        <source>Imię zmarłego</source>
        <translation>First name of the deceased</translation>
    </message>
    <message>
        <source>Imię żony</source>
        <translation>Wife&apos;s first name</translation>
    </message>
    <message>
        <source>Informacje finansowe</source>
        <translation>Financial information</translation>
    </message>
    <message>
        <source>Intencja mszalna (</source>
        <translation>Mass intention (</translation>
    </message>
    <message>
        <source>Intencje</source>
        <translation>Intentions</translation>
    </message>
    <message>
        <source>Intencje Mszalne</source>
        <translation>Mass intentions</translation>
    </message>
    <message>
        <source>Intencje mszalne</source>
        <translation>Mass intentions</translation>
    </message>
    <message>
        <source>Jednorazowa</source>
        <translation>Single</translation>
    </message>
    <message>
        <source>Kandydat</source>
        <translation>Candidate</translation>
    </message>
    <message>
        <source>Kapłan prowadzący pogrzeb</source>
        <translation>Priest leading the funeral</translation>
    </message>
    <message>
        <source>Kapłani</source>
        <translation>Priests</translation>
    </message>
    <message>
        <source>Kartoteka Rodzin</source>
        <translation>Family records</translation>
    </message>
    <message>
        <source>Kartoteka rodzin</source>
        <translation>Family records</translation>
    </message>
    <message>
        <source>Kartoteka rodzin i adresy</source>
        <translation>Family records and addresses</translation>
    </message>
    <message>
        <source>Kartoteka wiernych i parafianie</source>
        <translation>Records of the faithful and parishioners</translation>
    </message>
    <message>
        <source>Klasa</source>
        <translation>Class</translation>
    </message>
    <message>
        <source>Klasyczny Dostojny Miernik Kwotowy</source>
        <translation>Classic amount gauge</translation>
    </message>
    <message>
        <source>Kod parafii (np. GD-OKS)</source>
        <translation>Parish code (e.g. GD-OKS)</translation>
    </message>
    <message>
        <source>Kod pocztowy</source>
        <translation>Postcode</translation>
    </message>
    <message>
        <source>Konta</source>
        <translation>Accounts</translation>
    </message>
    <message>
        <source>Kopie zapasowe</source>
        <translation>Backups</translation>
    </message>
    <message>
        <source>Korekta pisowni nazwiska kapłana udzielającego chrztu</source>
        <translation>Correct the spelling of the baptising priest&apos;s surname</translation>
    </message>
    <message>
        <source>Korekta pisowni, wielkości liter lub polskich znaków w nazwie miasta</source>
        <translation>Correct the spelling, capitals or Polish letters of the town name</translation>
    </message>
    <message>
        <source>Korekta wielkości liter w imieniu</source>
        <translation>Correct the capitals of the first name</translation>
    </message>
    <message>
        <source>Korekta wielkości liter w imieniu dziecka</source>
        <translation>Correct the capitals of the child&apos;s first name</translation>
    </message>
    <message>
        <source>Korekta wielkości liter w nazwisku</source>
        <translation>Correct the capitals of the surname</translation>
    </message>
    <message>
        <source>Korekta wielkości liter w nazwisku dziecka</source>
        <translation>Correct the capitals of the child&apos;s surname</translation>
    </message>
    <message>
        <source>Korekta wielkości liter w nazwisku rodziny</source>
        <translation>Correct the capitals of the family surname</translation>
    </message>
    <message>
        <source>Kościół / Parafia bierzmowania</source>
        <translation>Church / Parish of confirmation</translation>
    </message>
    <message>
        <source>Kraj</source>
        <translation>Country</translation>
    </message>
    <message>
        <source>Kryteria wyszukiwania księgi bierzmowanych</source>
        <translation>Search criteria of the confirmation register</translation>
    </message>
    <message>
        <source>Kryteria wyszukiwania księgi ochrzczonych</source>
        <translation>Search criteria of the baptism register</translation>
    </message>
    <message>
        <source>Kryteria wyszukiwania księgi pierwszokomunijnej</source>
        <translation>Search criteria of the First Communion register</translation>
    </message>
    <message>
        <source>Kryteria wyszukiwania księgi zaślubionych</source>
        <translation>Search criteria of the marriage register</translation>
    </message>
    <message>
        <source>Kryteria wyszukiwania księgi zmarłych</source>
        <translation>Search criteria of the register of the dead</translation>
    </message>
    <message>
        <source>Księga Bierzmowanych</source>
        <translation>Confirmation register</translation>
    </message>
    <message>
        <source>Księga Chrztów</source>
        <translation>Baptism register</translation>
    </message>
    <message>
        <source>Księga Intencji Mszalnych</source>
        <translation>Mass intention book</translation>
    </message>
    <message>
        <source>Księga Małżeństw</source>
        <translation>Marriage register</translation>
    </message>
    <message>
        <source>Księga Zmarłych</source>
        <translation>Register of the deceased</translation>
    </message>
    <message>
        <source>Księga intencji mszalnych</source>
        <translation>Mass intention book</translation>
    </message>
    <message>
        <source>Księga ofiar</source>
        <translation>Offerings book</translation>
    </message>
    <message>
        <source>Księga Ślubów</source>
        <translation>Marriage register</translation>
    </message>
    <message>
        <source>Księgi metrykalne (chrzty, śluby, zgony)</source>
        <translation>Registers (baptisms, marriages, deaths)</translation>
    </message>
    <message>
        <source>Księża</source>
        <translation>Priests</translation>
    </message>
    <message>
        <source>Księża i Duszpasterze</source>
        <translation>Priests and clergy</translation>
    </message>
    <message>
        <source>Kuria</source>
        <translation>Curia</translation>
    </message>
    <message>
        <source>Kuria Diecezjalna / Biskup</source>
        <translation>Diocesan curia / bishop</translation>
    </message>
    <message>
        <source>Kwota ofiary</source>
        <translation>Offering amount</translation>
    </message>
    <message>
        <source>Kwota stypendium</source>
        <translation>Stipend amount</translation>
    </message>
    <message>
        <source>Liczba Bierzmowań</source>
        <translation>Confirmations</translation>
    </message>
    <message>
        <source>Liczba Chrztów</source>
        <translation>Baptisms</translation>
    </message>
    <message>
        <source>Liczba Pogrzebów</source>
        <translation>Funerals</translation>
    </message>
    <message>
        <source>Liczba Ślubów</source>
        <translation>Marriages</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>Logo</translation>
    </message>
    <message>
        <source>Logo Parafii</source>
        <translation>Parish logo</translation>
    </message>
    <message>
        <source>Masowe usunięcie</source>
        <translation>Bulk delete</translation>
    </message>
    <message>
        <source>Matka</source>
        <translation>Mother</translation>
    </message>
    <message>
        <source>Matka (imię)</source>
        <translation>Mother (first name)</translation>
    </message>
    <message>
        <source>Matka / Powiązany 2</source>
        <translation>Mother / Related person 2</translation>
    </message>
    <message>
        <source>Małżeństwa</source>
        <translation>Marriages</translation>
    </message>
    <message>
        <source>Miejsce bierzmowania</source>
        <translation>Place of confirmation</translation>
    </message>
    <message>
        <source>Miejsce chrztu / Parafia</source>
        <translation>Place of baptism / Parish</translation>
    </message>
    <message>
        <source>Miejsce pochówku</source>
        <translation>Place of burial</translation>
    </message>
    <message>
        <source>Miejsce urodzenia</source>
        <translation>Place of birth</translation>
    </message>
    <message>
        <source>Miejsce urodzenia męża</source>
        <translation>Husband&apos;s place of birth</translation>
    </message>
    <message>
        <source>Miejsce urodzenia żony</source>
        <translation>Wife&apos;s place of birth</translation>
    </message>
    <message>
        <source>Miejsce zgonu / Cmentarz</source>
        <translation>Place of death / Cemetery</translation>
    </message>
    <message>
        <source>Miejsce ślubu</source>
        <translation>Place of the wedding</translation>
    </message>
    <message>
        <source>Miejscowość</source>
        <translation>Town</translation>
    </message>
    <message>
        <source>Miejscowość / Kod</source>
        <translation>Town / Postcode</translation>
    </message>
    <message>
        <source>Miejscowość / Miasto</source>
        <translation>Town / city</translation>
    </message>
    <message>
        <source>Miejscowość / Parafia</source>
        <translation>Place / Parish</translation>
    </message>
    <message>
        <source>Miejscowość / Parafia chrztu</source>
        <translation>Place / Parish of baptism</translation>
    </message>
    <message>
        <source>Minimalistyczny Pasek Prosty</source>
        <translation>Simple minimal bar</translation>
    </message>
    <message>
        <source>Msze</source>
        <translation>Masses</translation>
    </message>
    <message>
        <source>Msze Święte</source>
        <translation>Holy Masses</translation>
    </message>
    <message>
        <source>Narzeczona (Żona)</source>
        <translation>Bride (wife)</translation>
    </message>
    <message>
        <source>Narzeczony (Mąż)</source>
        <translation>Groom (husband)</translation>
    </message>
    <message>
        <source>Nazwa Parafii / Kościoła*</source>
        <translation>Parish / church name*</translation>
    </message>
    <message>
        <source>Nazwa rodziny</source>
        <translation>Family name</translation>
    </message>
    <message>
        <source>Nazwa skrócona (do nagłówków i menu)</source>
        <translation>Short name (for headers and the menu)</translation>
    </message>
    <message>
        <source>Nazwa szkoły</source>
        <translation>School name</translation>
    </message>
    <message>
        <source>Nazwisko</source>
        <translation>Surname</translation>
    </message>
    <message>
        <source>Nazwisko Matki</source>
        <translation>Mother&apos;s last name</translation>
    </message>
    <message>
        <source>Nazwisko Matki Chrzestnej</source>
        <translation>Godmother&apos;s last name</translation>
    </message>
    <message>
        <source>Nazwisko Ojca</source>
        <translation>Father&apos;s last name</translation>
    </message>
    <message>
        <source>Nazwisko Ojca Chrzestnego</source>
        <translation>Godfather&apos;s last name</translation>
    </message>
    <message>
        <source>Nazwisko bierzmowanego</source>
        <translation>Surname of the confirmed</translation>
    </message>
    <message>
        <source>Nazwisko chrzestnego</source>
        <translation>Godfather&apos;s surname</translation>
    </message>
    <message>
        <source>Nazwisko chrzestnej</source>
        <translation>Godmother&apos;s surname</translation>
    </message>
    <message>
        <source>Nazwisko dziecka</source>
        <translation>Child&apos;s surname</translation>
    </message>
    <message>
        <source>Nazwisko matki (panieńskie)</source>
        <translation>Mother&apos;s maiden name</translation>
    </message>
    <message>
        <source>Nazwisko małżonka</source>
        <translation>Spouse&apos;s surname</translation>
    </message>
    <message>
        <source>Nazwisko męża</source>
        <translation>Husband&apos;s surname</translation>
    </message>
    <message>
        <source>Nazwisko ochrzczonego</source>
        <translation>Surname of the baptised</translation>
    </message>
    <message>
        <source>Nazwisko ojca</source>
        <translation>Father&apos;s surname</translation>
    </message>
    <message>
        <source>Nazwisko panieńskie matki</source>
        <translation>Mother&apos;s maiden name</translation>
    </message>
    <message>
        <source>Nazwisko parafianina</source>
        <translation>Parishioner&apos;s surname</translation>
    </message>
    <message>
        <source>Nazwisko rodowe żony</source>
        <translation>Wife&apos;s maiden name</translation>
    </message>
    <message>
        <source>Nazwisko rodziny</source>
        <translation>Family name</translation>
    </message>
    <message>
        <source>Nazwisko szafarza</source>
        <translation>Minister&apos;s surname</translation>
    </message>
    <message>
        <source>Nazwisko zmarłego</source>
        <translation>Surname of the deceased</translation>
    </message>
    <message>
        <source>Nazwisko żony</source>
        <translation>Wife&apos;s surname</translation>
    </message>
    <message>
        <source>Nazwisko żony (panieńskie)</source>
        <translation>Wife&apos;s maiden name</translation>
    </message>
    <message>
        <source>Nie udało się utworzyć kopii zapasowej</source>
        <translation>The backup could not be made</translation>
    </message>
    <message>
        <source>Nie udało się wyeksportować danych parafii</source>
        <translation>The parish data could not be exported</translation>
    </message>
    <message>
        <source>Nie udało się zaimportować danych parafii</source>
        <translation>The parish data could not be imported</translation>
    </message>
    <message>
        <source>Niedz</source>
        <translation>Sun</translation>
    </message>
    <message>
        <source>Nieoczekiwana odpowiedź procedury przepisania parafii</source>
        <translation>Unexpected answer from the parish transfer</translation>
    </message>
    <message>
        <source>Nieoczekiwana odpowiedź procedury zdjęcia blokady</source>
        <translation>Unexpected answer from releasing the lock</translation>
    </message>
    <message>
        <source>Nieoczekiwana odpowiedź przy przypisywaniu parafii</source>
        <translation>Unexpected answer while assigning parishes</translation>
    </message>
    <message>
        <source>Nieoczekiwana odpowiedź przy tworzeniu konta</source>
        <translation>Unexpected answer while creating the account</translation>
    </message>
    <message>
        <source>Nieznany</source>
        <translation>Unknown</translation>
    </message>
    <message>
        <source>Normalizacja numeru komórkowego do formatu +48XXXXXXXXX</source>
        <translation>Put the mobile number in the +48XXXXXXXXX form</translation>
    </message>
    <message>
        <source>Nr aktu</source>
        <translation>Act no.</translation>
    </message>
    <message>
        <source>Nr aktu chrztu</source>
        <translation>Baptism act no.</translation>
    </message>
    <message>
        <source>Nr aktu urodzenia (USC)</source>
        <translation>Birth certificate no. (civil registry)</translation>
    </message>
    <message>
        <source>Nr domu</source>
        <translation>House no.</translation>
    </message>
    <message>
        <source>Nr mieszkania</source>
        <translation>Flat no.</translation>
    </message>
    <message>
        <source>Numer aktu</source>
        <translation>Act number</translation>
    </message>
    <message>
        <source>Numer aktu / zaświadczenia</source>
        <translation>Act / certificate number</translation>
    </message>
    <message>
        <source>Numer aktu USC</source>
        <translation>Civil registry act number</translation>
    </message>
    <message>
        <source>Numer aktu bierzmowania</source>
        <translation>Confirmation act number</translation>
    </message>
    <message>
        <source>Numer aktu ślubu</source>
        <translation>Marriage act number</translation>
    </message>
    <message>
        <source>Numer konta bankowego (IBAN)</source>
        <translation>Bank account number (IBAN)</translation>
    </message>
    <message>
        <source>Numer księgi (Tom)</source>
        <translation>Book number (volume)</translation>
    </message>
    <message>
        <source>Numer rachunku bankowego (IBAN)</source>
        <translation>Bank account number (IBAN)</translation>
    </message>
    <message>
        <source>Numer strony (Folium)</source>
        <translation>Page number (folio)</translation>
    </message>
    <message>
        <source>Numer telefonu</source>
        <translation>Phone number</translation>
    </message>
    <message>
        <source>Numer telefonu kancelarii</source>
        <translation>Office telephone</translation>
    </message>
    <message>
        <source>Numer wpisu (Pozycja)</source>
        <translation>Entry number (item)</translation>
    </message>
    <message>
        <source>Numer wpisu w księdze</source>
        <translation>Entry number in the book</translation>
    </message>
    <message>
        <source>Ofiara (PLN)</source>
        <translation>Offering (PLN)</translation>
    </message>
    <message>
        <source>Ofiarodawca / Darczyńca</source>
        <translation>Donor</translation>
    </message>
    <message>
        <source>Ofiary</source>
        <translation>Offerings</translation>
    </message>
    <message>
        <source>Ofiary / Finanse</source>
        <translation>Offerings / finances</translation>
    </message>
    <message>
        <source>Ofiary i Zbiórki</source>
        <translation>Offerings and fundraisers</translation>
    </message>
    <message>
        <source>Ojciec</source>
        <translation>Father</translation>
    </message>
    <message>
        <source>Ojciec (imię i nazwisko)</source>
        <translation>Father (full name)</translation>
    </message>
    <message>
        <source>Ojciec / Powiązany 1</source>
        <translation>Father / Related person 1</translation>
    </message>
    <message>
        <source>Opłacono</source>
        <translation>Paid</translation>
    </message>
    <message>
        <source>Osoba zamawiająca intencję</source>
        <translation>Person requesting the intention</translation>
    </message>
    <message>
        <source>Osoby powiązane</source>
        <translation>Related people</translation>
    </message>
    <message>
        <source>Parafia / Kościół ślubu</source>
        <translation>Parish / Church of the wedding</translation>
    </message>
    <message>
        <source>Parafia pochodzenia świadka</source>
        <translation>Sponsor&apos;s home parish</translation>
    </message>
    <message>
        <source>Parafia świadka</source>
        <translation>Sponsor&apos;s parish</translation>
    </message>
    <message>
        <source>Parafianie</source>
        <translation>Parishioners</translation>
    </message>
    <message>
        <source>Parafie</source>
        <translation>Parishes</translation>
    </message>
    <message>
        <source>Pełna nazwa parafii *</source>
        <translation>Full name of the parish *</translation>
    </message>
    <message>
        <source>Pełna nazwa parafii pw.</source>
        <translation>Full name of the parish</translation>
    </message>
    <message>
        <source>Pierwsza Komunia</source>
        <translation>First Communion</translation>
    </message>
    <message>
        <source>Pobrano (Sync)</source>
        <translation>Downloaded (sync)</translation>
    </message>
    <message>
        <source>Podpis</source>
        <translation>Signature</translation>
    </message>
    <message>
        <source>Podpis Proboszcza</source>
        <translation>Parish priest&apos;s signature</translation>
    </message>
    <message>
        <source>Podsumowanie</source>
        <translation>Summary</translation>
    </message>
    <message>
        <source>Pogrzeby</source>
        <translation>Funerals</translation>
    </message>
    <message>
        <source>Pon</source>
        <translation>Mon</translation>
    </message>
    <message>
        <source>Pozycja w księdze</source>
        <translation>Entry in the book</translation>
    </message>
    <message>
        <source>Proboszcz</source>
        <translation>Parish priest</translation>
    </message>
    <message>
        <source>Proboszcz (Administrator Parafii)</source>
        <translation>Parish priest (parish administrator)</translation>
    </message>
    <message>
        <source>Proboszcz / Administrator</source>
        <translation>Parish priest / administrator</translation>
    </message>
    <message>
        <source>Prowadzenie ksiąg metrykalnych (chrzty, śluby, pogrzeby), wprowadzanie intencji i kartoteki rodzin bez uprawnień finansowych Stripe.</source>
        <translation>Keeps the registers (baptisms, marriages, funerals), enters intentions and family records, without Stripe financial rights.</translation>
    </message>
    <message>
        <source>Przegląd</source>
        <translation>Overview</translation>
    </message>
    <message>
        <source>Przyczyna zgonu</source>
        <translation>Cause of death</translation>
    </message>
    <message>
        <source>Przyrost Naturalny Parafii</source>
        <translation>Natural growth of the parish</translation>
    </message>
    <message>
        <source>Przywrócono wersję (Cofnięto)</source>
        <translation>Version restored (undone)</translation>
    </message>
    <message>
        <source>Przywrócono z kosza</source>
        <translation>Restored from the bin</translation>
    </message>
    <message>
        <source>Pt</source>
        <translation>Fri</translation>
    </message>
    <message>
        <source>RRRR-MM-DD lub DD.MM.RRRR</source>
        <translation>YYYY-MM-DD or DD.MM.YYYY</translation>
    </message>
    <message>
        <source>Rejestr ofiar i transakcji</source>
        <translation>Offerings and transactions</translation>
    </message>
    <message>
        <source>Rodzice chrzestni (oddzieleni przecinkami)</source>
        <translation>Godparents (separated by commas)</translation>
    </message>
    <message>
        <source>Rodzice i szafarz</source>
        <translation>Parents and minister</translation>
    </message>
    <message>
        <source>Rodzina (ID:</source>
        <translation>Family (ID:</translation>
    </message>
    <message>
        <source>Rodzina / Zgłaszający zgon</source>
        <translation>Family / Person reporting the death</translation>
    </message>
    <message>
        <source>Rodziny</source>
        <translation>Families</translation>
    </message>
    <message>
        <source>Skrócona nazwa (do menu)</source>
        <translation>Short name (for the menu)</translation>
    </message>
    <message>
        <source>Sob</source>
        <translation>Sat</translation>
    </message>
    <message>
        <source>Standaryzacja formatu godziny do formatu GG:MM</source>
        <translation>Put the time in the HH:MM form</translation>
    </message>
    <message>
        <source>Standaryzacja formatu kodu pocztowego do formatu XX-XXX</source>
        <translation>Put the postcode in the XX-XXX form</translation>
    </message>
    <message>
        <source>Standaryzacja imienia i nazwiska szafarza</source>
        <translation>Standardise the minister&apos;s name</translation>
    </message>
    <message>
        <source>Standaryzacja imienia matki</source>
        <translation>Standardise the mother&apos;s first name</translation>
    </message>
    <message>
        <source>Standaryzacja imienia ojca</source>
        <translation>Standardise the father&apos;s first name</translation>
    </message>
    <message>
        <source>Standaryzacja pisowni i polskich znaków w nazwie miasta</source>
        <translation>Standardise the spelling and Polish letters of the town name</translation>
    </message>
    <message>
        <source>Standaryzacja wielkości liter i prefiksu nazwy ulicy</source>
        <translation>Standardise the capitals and prefix of the street name</translation>
    </message>
    <message>
        <source>Standaryzacja wielkości liter w danych zamawiającego</source>
        <translation>Standardise the capitals of the requester&apos;s details</translation>
    </message>
    <message>
        <source>Standaryzacja wielkości liter w nazwie szkoły</source>
        <translation>Standardise the capitals of the school name</translation>
    </message>
    <message>
        <source>Standaryzacja wielkości liter w nazwisku darczyńcy</source>
        <translation>Standardise the capitals of the donor&apos;s surname</translation>
    </message>
    <message>
        <source>Strona WWW parafii</source>
        <translation>Parish website</translation>
    </message>
    <message>
        <source>Suma Ofiar i Wpływów</source>
        <translation>Offerings and income in total</translation>
    </message>
    <message>
        <source>Suplikacyjna (7)</source>
        <translation>Supplicatory (7)</translation>
    </message>
    <message>
        <source>Szablony Mszy</source>
        <translation>Mass templates</translation>
    </message>
    <message>
        <source>Szafarz</source>
        <translation>Minister</translation>
    </message>
    <message>
        <source>Szafarz (Biskup / Delegat)</source>
        <translation>Minister (bishop / delegate)</translation>
    </message>
    <message>
        <source>Szafarz / Celebrans</source>
        <translation>Minister / celebrant</translation>
    </message>
    <message>
        <source>Szafarz / Kapłan</source>
        <translation>Minister / priest</translation>
    </message>
    <message>
        <source>Szafarz chrztu (kapłan)</source>
        <translation>Minister of baptism (priest)</translation>
    </message>
    <message>
        <source>Szafarz sakramentu</source>
        <translation>Minister of the sacrament</translation>
    </message>
    <message>
        <source>Szczegóły intencji mszalnej</source>
        <translation>Mass intention details</translation>
    </message>
    <message>
        <source>Szkoła</source>
        <translation>School</translation>
    </message>
    <message>
        <source>Szkoła i katecheza</source>
        <translation>School and catechesis</translation>
    </message>
    <message>
        <source>Tej pozycji nie można poprawić wpisaną wartością; popraw wpis bezpośrednio w księdze lub kartotece.</source>
        <translation>This item cannot be fixed with a typed value; correct the entry directly in the register or the records.</translation>
    </message>
    <message>
        <source>Telefon kancelarii</source>
        <translation>Office phone</translation>
    </message>
    <message>
        <source>Tom / Księga</source>
        <translation>Volume / Book</translation>
    </message>
    <message>
        <source>Treść intencji</source>
        <translation>Intention text</translation>
    </message>
    <message>
        <source>Treść intencji mszalnej</source>
        <translation>Mass intention text</translation>
    </message>
    <message>
        <source>Tytuł wpłaty / Kategoria ofiary</source>
        <translation>Payment title / Offering category</translation>
    </message>
    <message>
        <source>Ujemna wartość ofiary</source>
        <translation>Negative offering</translation>
    </message>
    <message>
        <source>Ujemna wartość stypendium mszalnego</source>
        <translation>Negative Mass stipend</translation>
    </message>
    <message>
        <source>Ulica</source>
        <translation>Street</translation>
    </message>
    <message>
        <source>Ulica i numer</source>
        <translation>Street and number</translation>
    </message>
    <message>
        <source>Ulica i numer domu / lokalu</source>
        <translation>Street and house / flat number</translation>
    </message>
    <message>
        <source>Ustawienia Parafii</source>
        <translation>Parish settings</translation>
    </message>
    <message>
        <source>Usunięcie zduplikowanego aktu</source>
        <translation>Delete the duplicate act</translation>
    </message>
    <message>
        <source>Usunięto</source>
        <translation>Deleted</translation>
    </message>
    <message>
        <source>Usunięty (soft-delete)</source>
        <translation>Deleted (soft delete)</translation>
    </message>
    <message>
        <source>Utworzono</source>
        <translation>Created</translation>
    </message>
    <message>
        <source>Uwagi / Notatki</source>
        <translation>Remarks / notes</translation>
    </message>
    <message>
        <source>Uwagi duszpasterskie</source>
        <translation>Pastoral notes</translation>
    </message>
    <message>
        <source>Uzupełniono z dyktowania</source>
        <translation>Filled in from dictation</translation>
    </message>
    <message>
        <source>Uzupełniono ze skanu</source>
        <translation>Filled from a scan</translation>
    </message>
    <message>
        <source>Weryfikacja scalenia z:</source>
        <translation>Check merging with:</translation>
    </message>
    <message>
        <source>Wgląd w statystyki sakramentalne diecezji, nadzór nad wizytacjami dziekańskimi, powiadomienia kurialne.</source>
        <translation>Sees the diocese&apos;s sacramental statistics, oversees deanery visitations, receives curia notices.</translation>
    </message>
    <message>
        <source>Wiek Matki</source>
        <translation>Mother&apos;s age</translation>
    </message>
    <message>
        <source>Wiek Matki Chrzestnej</source>
        <translation>Godmother&apos;s age</translation>
    </message>
    <message>
        <source>Wiek Ojca</source>
        <translation>Father&apos;s age</translation>
    </message>
    <message>
        <source>Wiek Ojca Chrzestnego</source>
        <translation>Godfather&apos;s age</translation>
    </message>
    <message>
        <source>Wierny / Parafianin</source>
        <translation>Faithful / parishioner</translation>
    </message>
    <message>
        <source>Wikariusz</source>
        <translation>Curate</translation>
    </message>
    <message>
        <source>Wikariusz / Duszpasterz</source>
        <translation>Curate / pastor</translation>
    </message>
    <message>
        <source>Witaj</source>
        <translation>Welcome</translation>
    </message>
    <message>
        <source>Witaj w Sarvel</source>
        <translation>Welcome to Sarvel</translation>
    </message>
    <message>
        <source>Wpisana data chrztu znajduje się w przyszłości</source>
        <translation>The baptism date is in the future</translation>
    </message>
    <message>
        <source>Wpisz datę w postaci DD.MM.RRRR, np. 24.12.2024.</source>
        <translation>Enter the date as DD.MM.YYYY, e.g. 24.12.2024.</translation>
    </message>
    <message>
        <source>Wskazana weryfikacja adnotacji marginesowej (bierzmowanie, ślub lub stan wolny dla osoby powyżej 14 lat)</source>
        <translation>Check the margin annotation (confirmation, marriage or single state for a person over 14)</translation>
    </message>
    <message>
        <source>Wszystkie</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Wt</source>
        <translation>Tue</translation>
    </message>
    <message>
        <source>Wykryto zbieżność fonetyczną nazwiska i identyczne imię w kartotece</source>
        <translation>A surname that sounds alike and the same first name were found in the records</translation>
    </message>
    <message>
        <source>Wykryto zduplikowany akt dla tej samej osoby (</source>
        <translation>A duplicate act for the same person was found (</translation>
    </message>
    <message>
        <source>Wykryto zduplikowany akt dla tej samej osoby bierzmowanej (</source>
        <translation>A duplicate act for the same confirmed person was found (</translation>
    </message>
    <message>
        <source>Wykryto zduplikowany akt dla tej samej osoby zmarłej (</source>
        <translation>A duplicate act for the same deceased person was found (</translation>
    </message>
    <message>
        <source>Wykryto zduplikowany akt dla tych samych małżonków (</source>
        <translation>A duplicate act for the same spouses was found (</translation>
    </message>
    <message>
        <source>Wykryto zduplikowany numer aktu #</source>
        <translation>Duplicate act number #</translation>
    </message>
    <message>
        <source>Wykryto zduplikowany wpis I Komunii dla tego samego dziecka (</source>
        <translation>A duplicate First Communion entry for the same child was found (</translation>
    </message>
    <message>
        <source>Wymaga uwagi</source>
        <translation>Needs attention</translation>
    </message>
    <message>
        <source>Wyznanie Matki</source>
        <translation>Mother&apos;s religion</translation>
    </message>
    <message>
        <source>Wyznanie Matki Chrzestnej</source>
        <translation>Godmother&apos;s religion</translation>
    </message>
    <message>
        <source>Wyznanie Ojca</source>
        <translation>Father&apos;s religion</translation>
    </message>
    <message>
        <source>Wyznanie Ojca Chrzestnego</source>
        <translation>Godfather&apos;s religion</translation>
    </message>
    <message>
        <source>Wyznanie chrzestnego</source>
        <translation>Godfather&apos;s religion</translation>
    </message>
    <message>
        <source>Wyznanie chrzestnej</source>
        <translation>Godmother&apos;s religion</translation>
    </message>
    <message>
        <source>Wyznanie matki</source>
        <translation>Mother&apos;s religion</translation>
    </message>
    <message>
        <source>Wyznanie męża</source>
        <translation>Husband&apos;s religion</translation>
    </message>
    <message>
        <source>Wyznanie ojca</source>
        <translation>Father&apos;s religion</translation>
    </message>
    <message>
        <source>Wyznanie żony</source>
        <translation>Wife&apos;s religion</translation>
    </message>
    <message>
        <source>Zaimportowano</source>
        <translation>Imported</translation>
    </message>
    <message>
        <source>Zakres dat I Komunii:</source>
        <translation>First Communion date range:</translation>
    </message>
    <message>
        <source>Zakres dat bierzmowania:</source>
        <translation>Confirmation date range:</translation>
    </message>
    <message>
        <source>Zakres dat chrztu:</source>
        <translation>Baptism date range:</translation>
    </message>
    <message>
        <source>Zakres dat pogrzebu:</source>
        <translation>Funeral date range:</translation>
    </message>
    <message>
        <source>Zakres dat ślubu:</source>
        <translation>Wedding date range:</translation>
    </message>
    <message>
        <source>Zaktualizowano (Sync)</source>
        <translation>Updated (sync)</translation>
    </message>
    <message>
        <source>Zamawiający</source>
        <translation>Requested by</translation>
    </message>
    <message>
        <source>Zamówione Intencje Mszalne</source>
        <translation>Mass intentions requested</translation>
    </message>
    <message>
        <source>Zaopatrzenie sakramentami</source>
        <translation>Last sacraments received</translation>
    </message>
    <message>
        <source>Zarządca dóbr i ksiąg metrykalnych, dysponent subkonta Stripe Connect, pełny eksport/import i zatwierdzanie intencji.</source>
        <translation>Manages the goods and registers, controls the Stripe Connect sub-account, full export/import and approves intentions.</translation>
    </message>
    <message>
        <source>Zgony</source>
        <translation>Deaths</translation>
    </message>
    <message>
        <source>Zmodyfikowano</source>
        <translation>Modified</translation>
    </message>
    <message>
        <source>Zsynchronizowany</source>
        <translation>Synchronised</translation>
    </message>
    <message>
        <source>Związek rodziców</source>
        <translation>Parents&apos; union</translation>
    </message>
    <message>
        <source>[Weryfikacja daty]</source>
        <translation>[Check the date]</translation>
    </message>
    <message>
        <source>[Wymaga poprawy]</source>
        <translation>[Needs correcting]</translation>
    </message>
    <message>
        <source>[Wymaga uzupełnienia]</source>
        <translation>[Needs completing]</translation>
    </message>
    <message>
        <source>[Wymaga weryfikacji]</source>
        <translation>[Needs checking]</translation>
    </message>
    <message>
        <source>aktów</source>
        <translation>acts</translation>
    </message>
    <message>
        <source>bierzmowania</source>
        <translation>confirmation</translation>
    </message>
    <message>
        <source>bierzmowań</source>
        <translation>confirmations</translation>
    </message>
    <message>
        <source>bilans</source>
        <translation>balance</translation>
    </message>
    <message>
        <source>chrztu</source>
        <translation>baptism</translation>
    </message>
    <message>
        <source>chrztów</source>
        <translation>baptisms</translation>
    </message>
    <message>
        <source>intencji</source>
        <translation>intentions</translation>
    </message>
    <message>
        <source>małżeństw</source>
        <translation>marriages</translation>
    </message>
    <message>
        <source>małżeństwa</source>
        <translation>marriage</translation>
    </message>
    <message>
        <source>np. 12/2026</source>
        <translation>e.g. 12/2026</translation>
    </message>
    <message>
        <source>np. 3</source>
        <translation>e.g. 3</translation>
    </message>
    <message>
        <source>np. 3A</source>
        <translation>e.g. 3A</translation>
    </message>
    <message>
        <source>np. 45</source>
        <translation>e.g. 45</translation>
    </message>
    <message>
        <source>np. Archidiecezja Gdańska</source>
        <translation>e.g. Archdiocese of Warsaw</translation>
    </message>
    <message>
        <source>np. Archidiecezja Poznańska</source>
        <translation>e.g. Archidiecezja Poznańska</translation>
    </message>
    <message>
        <source>np. Dekanat Poznań-Stare Miasto</source>
        <translation>e.g. Dekanat Poznań-Stare Miasto</translation>
    </message>
    <message>
        <source>np. Gdańsk</source>
        <translation>e.g. Warsaw</translation>
    </message>
    <message>
        <source>np. Gdańsk-Śródmieście</source>
        <translation>e.g. Warsaw Centre</translation>
    </message>
    <message>
        <source>np. I, II, 1980-1990</source>
        <translation>e.g. I, II, 1980-1990</translation>
    </message>
    <message>
        <source>np. Kowalski</source>
        <translation>e.g. Kowalski</translation>
    </message>
    <message>
        <source>np. Parafia Rzymskokatolicka pw. św. Wojciecha</source>
        <translation>e.g. Parafia Rzymskokatolicka pw. św. Wojciecha</translation>
    </message>
    <message>
        <source>np. Parafia pw. św. Barbary lub zacznij pisać...</source>
        <translation>e.g. St Barbara&apos;s Parish, or start typing...</translation>
    </message>
    <message>
        <source>np. Parafia św. Barbary</source>
        <translation>e.g. St Barbara&apos;s</translation>
    </message>
    <message>
        <source>np. Parafia św. Wojciecha</source>
        <translation>e.g. Parafia św. Wojciecha</translation>
    </message>
    <message>
        <source>np. Poznań</source>
        <translation>e.g. Poznań</translation>
    </message>
    <message>
        <source>np. Szkoła Podstawowa nr 1</source>
        <translation>e.g. Primary School No. 1</translation>
    </message>
    <message>
        <source>np. bp Jan Kowalski</source>
        <translation>e.g. Bp Jan Kowalski</translation>
    </message>
    <message>
        <source>np. ks. Jan Kowalski</source>
        <translation>e.g. Fr. Jan Kowalski</translation>
    </message>
    <message>
        <source>np. ul. Długa 1</source>
        <translation>e.g. ul. Dluga 1</translation>
    </message>
    <message>
        <source>np. ul. Kościelna 1</source>
        <translation>e.g. ul. Kościelna 1</translation>
    </message>
    <message>
        <source>osób</source>
        <translation>people</translation>
    </message>
    <message>
        <source>pogrzebu</source>
        <translation>funeral</translation>
    </message>
    <message>
        <source>pogrzebów</source>
        <translation>funerals</translation>
    </message>
    <message>
        <source>rodzin</source>
        <translation>households</translation>
    </message>
    <message>
        <source>szablonu pogrzebów</source>
        <translation>funeral template</translation>
    </message>
    <message>
        <source>szablonu rodzin</source>
        <translation>the household template</translation>
    </message>
    <message>
        <source>wpisu I Komunii</source>
        <translation>First Communion entry</translation>
    </message>
    <message>
        <source>Śr</source>
        <translation>Wed</translation>
    </message>
    <message>
        <source>Świadek</source>
        <translation>Sponsor</translation>
    </message>
    <message>
        <source>Świadek bierzmowania</source>
        <translation>Confirmation sponsor</translation>
    </message>
    <message>
        <source>Świadek i szafarz sakramentu</source>
        <translation>Sponsor and minister of the sacrament</translation>
    </message>
    <message>
        <source>Świadek męża</source>
        <translation>Husband&apos;s witness</translation>
    </message>
    <message>
        <source>Świadek żony</source>
        <translation>Wife&apos;s witness</translation>
    </message>
    <message>
        <source>Świadkowie / Osoby towarzyszące</source>
        <translation>Witnesses / Accompanying people</translation>
    </message>
    <message>
        <source>Świadkowie ślubu (oddzieleni przecinkami)</source>
        <translation>Wedding witnesses (separated by commas)</translation>
    </message>
    <message>
        <source>⛪ Kuria / Biskup (Diecezja)</source>
        <translation>⛪ Curia / bishop (diocese)</translation>
    </message>
    <message>
        <source>✝️ Wikariusz / Duszpasterz</source>
        <translation>✝️ Curate / pastor</translation>
    </message>
    <message>
        <source>🏛️ Parafia / Proboszcz (Administrator)</source>
        <translation>🏛️ Parish / parish priest (administrator)</translation>
    </message>
    <message>
        <source>👤 Parafianin (Wierny)</source>
        <translation>👤 Parishioner (faithful)</translation>
    </message>
    <message>
        <source>📝 Kancelista / Sekretarz</source>
        <translation>📝 Office clerk / secretary</translation>
    </message>
    <message>
        <source>🛡️ Administrator techniczny</source>
        <translation>🛡️ Technical administrator</translation>
    </message>
    <message>
        <source>wpisów pogrzebów</source>
        <translation>funeral entries</translation>
    </message>
</context>
<context>
    <name>DualPassOcrVerifier</name>
    <message>
        <source>Brak imienia w odczytanym akcie.</source>
        <translation>Missing first name in the extracted record.</translation>
    </message>
    <message>
        <source>Brak nazwiska w odczytanym akcie.</source>
        <translation>Missing last name in the extracted record.</translation>
    </message>
    <message>
        <source>Uwaga: Data pogrzebu wyprzedza datę zgonu.</source>
        <translation>Warning: Funeral date precedes death date.</translation>
    </message>
    <message>
        <source>Uwaga: Data wydarzenia wyprzedza datę urodzenia.</source>
        <translation>Warning: Event date precedes birth date.</translation>
    </message>
    <message>
        <source>Wykryto i skorygowano zamianę kolumn: Automatycznie zamieniono daty urodzenia i chrztu.</source>
        <translation>Detected and resolved column swap: Birth date and baptism date were inverted.</translation>
    </message>
</context>
<context>
    <name>EditParishDetailsDialog</name>
    <message>
        <source>Adres kancelarii i kościoła</source>
        <translation>Address of the office and the church</translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Błąd zapisu: %1</source>
        <translation>Saving failed: %1</translation>
    </message>
    <message>
        <source>Diecezja</source>
        <translation>Diocese</translation>
    </message>
    <message>
        <source>Edycja danych parafii</source>
        <translation>Edit parish details</translation>
    </message>
    <message>
        <source>Identyfikacja instancji</source>
        <translation>Instance identification</translation>
    </message>
    <message>
        <source>Kontakt, zarządca i finanse</source>
        <translation>Contact, administrator and finances</translation>
    </message>
    <message>
        <source>Nazwa parafii nie może być pusta.</source>
        <translation>The parish name cannot be empty.</translation>
    </message>
    <message>
        <source>Panel zarządzania danymi parafialnymi Sarvel</source>
        <translation>Sarvel parish data management</translation>
    </message>
    <message>
        <source>Wybierz diecezję...</source>
        <translation>Choose a diocese...</translation>
    </message>
    <message>
        <source>Zapisz zmiany</source>
        <translation>Save changes</translation>
    </message>
</context>
<context>
    <name>ErrorHandlers</name>
    <message>
        <source>Wystąpił krytyczny błąd aplikacji</source>
        <translation>A critical application error occurred</translation>
    </message>
</context>
<context>
    <name>ExploreParishesPage</name>
    <message>
        <source>Baza połączona z centralnym rejestrem parafii w chmurze Sarvel.</source>
        <translation>A directory linked to the central parish register in Sarvel Cloud.</translation>
    </message>
    <message>
        <source>Chmura Sarvel</source>
        <translation>Sarvel Cloud</translation>
    </message>
    <message>
        <source>Eksploruj Parafie w Polsce</source>
        <translation>Explore parishes in Poland</translation>
    </message>
    <message>
        <source>Harmonogram Mszy</source>
        <translation>Mass schedule</translation>
    </message>
    <message>
        <source>Live Stream</source>
        <translation>Live stream</translation>
    </message>
    <message>
        <source>Msze św. Niedziela: 7:00, 9:00, 10:30, 12:00, 18:00 • Dni powszednie: 7:00, 18:00</source>
        <translation>Masses on Sunday: 7:00, 9:00, 10:30, 12:00, 18:00 • Weekdays: 7:00, 18:00</translation>
    </message>
    <message>
        <source>Nie znaleziono parafii w wybranym kryterium.</source>
        <translation>No parish matches the chosen criteria.</translation>
    </message>
    <message>
        <source>Odwiedź tę parafię</source>
        <translation>Visit this parish</translation>
    </message>
    <message>
        <source>Odśwież dane z chmury</source>
        <translation>Refresh data from the cloud</translation>
    </message>
    <message>
        <source>Ofiara online</source>
        <translation>Online offering</translation>
    </message>
    <message>
        <source>Przekierowanie do modułu ofiar online...</source>
        <translation>Opening online offerings...</translation>
    </message>
    <message>
        <source>Przełączono aktywny widok parafii na: %1</source>
        <translation>The active parish view is now: %1</translation>
    </message>
    <message>
        <source>TWOJA DOMOWA</source>
        <translation>YOUR HOME PARISH</translation>
    </message>
    <message>
        <source>Twoja Parafia Domowa (Aktywna)</source>
        <translation>Your home parish (active)</translation>
    </message>
    <message>
        <source>Wpisz miasto (np. Kraków, Poznań, Wrocław), nazwę parafii lub ulicę...</source>
        <translation>Type a town (e.g. Kraków, Poznań, Wrocław), a parish name or a street...</translation>
    </message>
    <message>
        <source>Wszystkie diecezje</source>
        <translation>All dioceses</translation>
    </message>
    <message>
        <source>Wyczyść filtry</source>
        <translation>Clear filters</translation>
    </message>
    <message>
        <source>Wyniki (%1)</source>
        <translation>Results (%1)</translation>
    </message>
    <message>
        <source>Wyszukaj i Odwiedź Inne Parafie w Polsce</source>
        <translation>Find and visit other parishes in Poland</translation>
    </message>
    <message>
        <source>Zamów intencję</source>
        <translation>Request intention</translation>
    </message>
    <message>
        <source>Załaduj więcej parafii</source>
        <translation>Load more parishes</translation>
    </message>
    <message>
        <source>✓ Połączona z kancelarią</source>
        <translation>✓ Linked to the parish office</translation>
    </message>
</context>
<context>
    <name>FamiliesListBody</name>
    <message>
        <source>Bez notatek</source>
        <translation>Without notes</translation>
    </message>
    <message>
        <source>Brak adresu</source>
        <translation>No address</translation>
    </message>
    <message>
        <source>Miasto (A → Z)</source>
        <translation>Town (A → Z)</translation>
    </message>
    <message>
        <source>Miasto (Z → A)</source>
        <translation>Town (Z → A)</translation>
    </message>
    <message>
        <source>Nazwisko (A → Z)</source>
        <translation>Surname (A → Z)</translation>
    </message>
    <message>
        <source>Nazwisko (Z → A)</source>
        <translation>Surname (Z → A)</translation>
    </message>
    <message>
        <source>Ostatnio aktualizowane</source>
        <translation>Recently updated</translation>
    </message>
    <message>
        <source>Wszystkie</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Wymagają uwagi</source>
        <translation>Need attention</translation>
    </message>
    <message>
        <source>Z notatkami</source>
        <translation>With notes</translation>
    </message>
</context>
<context>
    <name>FamiliesListPage</name>
    <message>
        <source>Adres</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>Akcje</source>
        <translation>Actions</translation>
    </message>
    <message>
        <source>Brak rodzin do wyeksportowania.</source>
        <translation>No families to export.</translation>
    </message>
    <message>
        <source>Brak rodzin w kartotece</source>
        <translation>No families in the file</translation>
    </message>
    <message>
        <source>Błąd: %1</source>
        <translation>Error: %1</translation>
    </message>
    <message>
        <source>Czy na pewno chcesz usunąć %1 rodzin? Akcję można cofnąć z kosza.</source>
        <translation>Do you really want to delete %1 families? You can undo this from the bin.</translation>
    </message>
    <message>
        <source>Czy na pewno chcesz usunąć rodzinę: %1</source>
        <translation>Do you really want to delete the family: %1</translation>
    </message>
    <message>
        <source>Czy na pewno chcesz usunąć tę rodzinę?</source>
        <translation>Do you really want to delete this family?</translation>
    </message>
    <message>
        <source>Dane</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Dodaj rodzinę</source>
        <translation>Add family</translation>
    </message>
    <message>
        <source>Drukuj listę (PDF)</source>
        <translation>Print the list (PDF)</translation>
    </message>
    <message>
        <source>Dyktuj akt</source>
        <translation>Dictate</translation>
    </message>
    <message>
        <source>Eksportuj do CSV</source>
        <translation>Export to CSV</translation>
    </message>
    <message>
        <source>Importuj z CSV</source>
        <translation>Import from CSV</translation>
    </message>
    <message>
        <source>Kartoteka parafian i rodzin</source>
        <translation>File of parishioners and families</translation>
    </message>
    <message>
        <source>Nazwisko</source>
        <translation>Surname</translation>
    </message>
    <message numerus="yes">
        <source>Nie udało się zapisać %n rodzin ze skanu.</source>
        <translation>
            <numerusform>%n household from the scan could not be saved.</numerusform>
            <numerusform>%n households from the scan could not be saved.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nie znaleziono pasujących wpisów</source>
        <translation>No matching entries found</translation>
    </message>
    <message>
        <source>Oczekiwanie na parafię</source>
        <translation>Waiting for the parish</translation>
    </message>
    <message>
        <source>Planer kolędy</source>
        <translation>Pastoral visit planner</translation>
    </message>
    <message>
        <source>Planowanie wizyty duszpasterskiej</source>
        <translation>Planning of the pastoral visit</translation>
    </message>
    <message>
        <source>Pobierz szablon CSV</source>
        <translation>Download CSV template</translation>
    </message>
    <message>
        <source>Podyktuj głosowo treść nowego aktu</source>
        <translation>Dictate a new entry by voice</translation>
    </message>
    <message>
        <source>Pokaż wszystkie</source>
        <translation>Show all</translation>
    </message>
    <message numerus="yes">
        <source>Pomyślnie dodano %n rodzin do kartoteki.</source>
        <translation>
            <numerusform>%n household added to the register.</numerusform>
            <numerusform>%n households added to the register.</numerusform>
        </translation>
    </message>
    <message>
        <source>Potwierdź usunięcie</source>
        <translation>Confirm deletion</translation>
    </message>
    <message>
        <source>Rodziny</source>
        <translation>Families</translation>
    </message>
    <message>
        <source>Rodziny ze skanu są już w kartotece: %1.</source>
        <translation>The households of the scan are already in the register: %1.</translation>
    </message>
    <message>
        <source>Sortowanie rodzin</source>
        <translation>Sort families</translation>
    </message>
    <message>
        <source>Spróbuj zmienić kryteria wyszukiwania.</source>
        <translation>Try changing the search criteria.</translation>
    </message>
    <message>
        <source>Szukaj wpisu...</source>
        <translation>Search entries...</translation>
    </message>
    <message>
        <source>Trwa ładowanie danych Twojej parafii...</source>
        <translation>Loading your parish&apos;s data...</translation>
    </message>
    <message>
        <source>Usunięto %1 rodzin.</source>
        <translation>Deleted %1 families.</translation>
    </message>
    <message>
        <source>Usunięto rodzinę (</source>
        <translation>Family deleted (</translation>
    </message>
    <message>
        <source>Usuwanie wielu rodzin</source>
        <translation>Deleting several families</translation>
    </message>
    <message>
        <source>Uwagi</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Wczytaj ze zdjęcia lub skanu</source>
        <translation>Read from a photo or scan</translation>
    </message>
    <message>
        <source>Wybierz lub skonfiguruj parafię przed dodaniem wpisu.</source>
        <translation>Choose or set up a parish before adding an entry.</translation>
    </message>
    <message>
        <source>Wystąpił nieznany błąd</source>
        <translation>An unknown error occurred</translation>
    </message>
    <message>
        <source>Zmień kartotekę lub dodaj nowy wpis.</source>
        <translation>Change the view or add a new entry.</translation>
    </message>
</context>
<context>
    <name>FamilyAnalyticsPage</name>
    <message>
        <source>Analityka</source>
        <translation>Analytics</translation>
    </message>
    <message>
        <source>Brak danych</source>
        <translation>No data</translation>
    </message>
    <message>
        <source>Błąd ładowania analityki: %1</source>
        <translation>Error loading the analytics: %1</translation>
    </message>
    <message>
        <source>Funkcje w rodzinie</source>
        <translation>Roles in the family</translation>
    </message>
    <message>
        <source>Liczba mieszkańców</source>
        <translation>Residents</translation>
    </message>
    <message>
        <source>Liczba rodzin</source>
        <translation>Families</translation>
    </message>
    <message>
        <source>Odśwież</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>Spróbuj ponownie</source>
        <translation>Try again</translation>
    </message>
    <message>
        <source>Status życia</source>
        <translation>Living status</translation>
    </message>
    <message>
        <source>Struktura wiekowa</source>
        <translation>Age structure</translation>
    </message>
    <message>
        <source>Wymagają uwagi</source>
        <translation>Need attention</translation>
    </message>
    <message>
        <source>Wzrost liczby rodzin (ostatnie 12 m-cy)</source>
        <translation>Growth in families (last 12 months)</translation>
    </message>
</context>
<context>
    <name>FamilyCardHistoryDialog</name>
    <message>
        <source>Akcja</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>Aktualna</source>
        <translation>Current</translation>
    </message>
    <message>
        <source>Brak wersji kartoteki</source>
        <translation>No versions of the card</translation>
    </message>
    <message>
        <source>Brak wpisów w historii</source>
        <translation>No entries in the history</translation>
    </message>
    <message>
        <source>Błąd: %1</source>
        <translation>Error: %1</translation>
    </message>
    <message>
        <source>Data do</source>
        <translation>Date to</translation>
    </message>
    <message>
        <source>Data od</source>
        <translation>Date from</translation>
    </message>
    <message>
        <source>Do: %1</source>
        <translation>To: %1</translation>
    </message>
    <message>
        <source>Historia kartoteki rodzinnej</source>
        <translation>History of the family card</translation>
    </message>
    <message>
        <source>Historia wersji</source>
        <translation>Version history</translation>
    </message>
    <message>
        <source>Historia zmian</source>
        <translation>History of changes</translation>
    </message>
    <message>
        <source>Liczba małżeństw</source>
        <translation>Couples</translation>
    </message>
    <message>
        <source>Liczba osób</source>
        <translation>People</translation>
    </message>
    <message>
        <source>Notatki</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Od: %1</source>
        <translation>From: %1</translation>
    </message>
    <message>
        <source>Ostatnia aktualizacja</source>
        <translation>Last update</translation>
    </message>
    <message>
        <source>Podsumowanie stanu kartoteki</source>
        <translation>Summary of the card</translation>
    </message>
    <message>
        <source>Rok %1</source>
        <translation>Year %1</translation>
    </message>
    <message>
        <source>Szczegóły wersji %1</source>
        <translation>Details of the version %1</translation>
    </message>
    <message>
        <source>Typ encji</source>
        <translation>Kind of record</translation>
    </message>
    <message>
        <source>Utworzono</source>
        <translation>Created</translation>
    </message>
    <message>
        <source>Utworzono: %1</source>
        <translation>Created: %1</translation>
    </message>
    <message>
        <source>Użytkownik: %1</source>
        <translation>User: %1</translation>
    </message>
    <message>
        <source>Wczytywanie...</source>
        <translation>Loading...</translation>
    </message>
    <message>
        <source>Wersje archiwalne i rejestr zmian</source>
        <translation>Archived versions and the log of changes</translation>
    </message>
    <message>
        <source>Wersje kartoteki</source>
        <translation>Card versions</translation>
    </message>
    <message>
        <source>Wizyta duszpasterska</source>
        <translation>Pastoral visit</translation>
    </message>
    <message>
        <source>Wizyta: %1</source>
        <translation>Visit: %1</translation>
    </message>
    <message>
        <source>Wszystkie</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Wyczyść filtry</source>
        <translation>Clear filters</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>FamilyCardSheetView</name>
    <message>
        <source>ADRES ZAMIESZKANIA</source>
        <translation>HOME ADDRESS</translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Bierzm.: %1</source>
        <translation>Conf.: %1</translation>
    </message>
    <message>
        <source>Brak adresu w kartotece</source>
        <translation>No address on the card</translation>
    </message>
    <message>
        <source>Brak innych domowników wpisanych pod tym adresem.</source>
        <translation>No other household members at this address.</translation>
    </message>
    <message>
        <source>Brak odnotowanych wizyt duszpasterskich w kartotece.</source>
        <translation>No pastoral visits recorded on the card.</translation>
    </message>
    <message>
        <source>Brak wpisanych dzieci w kartotece rodziny.</source>
        <translation>No children on the family card.</translation>
    </message>
    <message>
        <source>Brak wpisu dla: %1</source>
        <translation>No entry for: %1</translation>
    </message>
    <message>
        <source>Błąd historii kolęd: %1</source>
        <translation>Error in the visits&apos; history: %1</translation>
    </message>
    <message>
        <source>Błąd wczytywania danych: %1</source>
        <translation>Error loading the data: %1</translation>
    </message>
    <message>
        <source>Czy na pewno chcesz usunąć członka rodziny: %1</source>
        <translation>Do you really want to remove the family member: %1</translation>
    </message>
    <message>
        <source>DATA I MIEJSCE URODZ.</source>
        <translation>DATE AND PLACE OF BIRTH</translation>
    </message>
    <message>
        <source>DATA URODZENIA</source>
        <translation>DATE OF BIRTH</translation>
    </message>
    <message>
        <source>DATA ŚLUBU KOŚCIELNEGO</source>
        <translation>DATE OF THE CHURCH WEDDING</translation>
    </message>
    <message>
        <source>DZIECI</source>
        <translation>CHILDREN</translation>
    </message>
    <message>
        <source>Data wizyty</source>
        <translation>Visit date</translation>
    </message>
    <message>
        <source>Data wizyty: %1</source>
        <translation>Visit date: %1</translation>
    </message>
    <message>
        <source>Dodaj Męża / Ojca</source>
        <translation>Add husband / father</translation>
    </message>
    <message>
        <source>Dodaj domownika</source>
        <translation>Add household member</translation>
    </message>
    <message>
        <source>Dodaj dziecko</source>
        <translation>Add child</translation>
    </message>
    <message>
        <source>Dodaj Żonę / Matkę</source>
        <translation>Add wife / mother</translation>
    </message>
    <message>
        <source>Drukuj</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Drukuj kartę rodziny</source>
        <translation>Print the family card</translation>
    </message>
    <message>
        <source>Drzewo</source>
        <translation>Tree</translation>
    </message>
    <message>
        <source>Drzewo genealogiczne rodziny</source>
        <translation>The family&apos;s tree</translation>
    </message>
    <message>
        <source>Edytuj</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Edytuj dane osoby</source>
        <translation>Edit the person</translation>
    </message>
    <message>
        <source>Edytuj domownika</source>
        <translation>Edit the household member</translation>
    </message>
    <message>
        <source>Edytuj dziecko</source>
        <translation>Edit the child</translation>
    </message>
    <message>
        <source>Edytuj nagłówek i adres</source>
        <translation>Edit the header and address</translation>
    </message>
    <message>
        <source>Edytuj nagłówek i adres rodziny</source>
        <translation>Edit the family&apos;s header and address</translation>
    </message>
    <message>
        <source>Historia</source>
        <translation>History</translation>
    </message>
    <message>
        <source>Historia zmian (Dziennik audytu)</source>
        <translation>History of changes (audit log)</translation>
    </message>
    <message>
        <source>INNI DOMOWNICY / DALSZA RODZINA</source>
        <translation>OTHER HOUSEHOLD MEMBERS / WIDER FAMILY</translation>
    </message>
    <message>
        <source>KOLĘDA %1</source>
        <translation>VISIT %1</translation>
    </message>
    <message>
        <source>Kod pocztowy</source>
        <translation>Postcode</translation>
    </message>
    <message>
        <source>M.</source>
        <translation>H.</translation>
    </message>
    <message>
        <source>Miejscowość / Miasto</source>
        <translation>Town / City</translation>
    </message>
    <message>
        <source>MĄŻ / OJCIEC</source>
        <translation>HUSBAND / FATHER</translation>
    </message>
    <message>
        <source>NAZWISKO RODZINY</source>
        <translation>FAMILY SURNAME</translation>
    </message>
    <message>
        <source>Nazwisko rodziny *</source>
        <translation>Family surname *</translation>
    </message>
    <message>
        <source>Nie udało się zapisać zmian rodziny.</source>
        <translation>The family&apos;s changes could not be saved.</translation>
    </message>
    <message>
        <source>Nieobecni</source>
        <translation>Not at home</translation>
    </message>
    <message>
        <source>Nr domu</source>
        <translation>House no.</translation>
    </message>
    <message>
        <source>Nr lokalu</source>
        <translation>Flat no.</translation>
    </message>
    <message>
        <source>Odmowa</source>
        <translation>Declined</translation>
    </message>
    <message>
        <source>Odnotuj kolędę</source>
        <translation>Record a visit</translation>
    </message>
    <message>
        <source>Odnotuj wizytę duszpasterską</source>
        <translation>Record a pastoral visit</translation>
    </message>
    <message>
        <source>Odnotuj wizytę duszpasterską (Kolędę)</source>
        <translation>Record a pastoral visit</translation>
    </message>
    <message>
        <source>Oznacz flagą uwagi duszpasterskiej</source>
        <translation>Flag for pastoral attention</translation>
    </message>
    <message>
        <source>Potwierdź usunięcie</source>
        <translation>Confirm deletion</translation>
    </message>
    <message>
        <source>Przełożona</source>
        <translation>Postponed</translation>
    </message>
    <message>
        <source>Przyjęto</source>
        <translation>Received</translation>
    </message>
    <message>
        <source>RODZICE / GŁOWA DOMU (MAŁŻONKOWIE)</source>
        <translation>PARENTS / HEAD OF THE HOUSEHOLD (SPOUSES)</translation>
    </message>
    <message>
        <source>Rok kolędy</source>
        <translation>Year of the visit</translation>
    </message>
    <message>
        <source>SZKOŁA / PRACA / GRUPA</source>
        <translation>SCHOOL / WORK / GROUP</translation>
    </message>
    <message>
        <source>Status wizyty:</source>
        <translation>Status of the visit:</translation>
    </message>
    <message>
        <source>Ulica</source>
        <translation>Street</translation>
    </message>
    <message>
        <source>Ustalenia kolędowe / Uwagi</source>
        <translation>What was agreed / Notes</translation>
    </message>
    <message>
        <source>Usuń</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Usuń domownika</source>
        <translation>Remove household member</translation>
    </message>
    <message>
        <source>Usuń dziecko</source>
        <translation>Remove child</translation>
    </message>
    <message>
        <source>Usuń osobę</source>
        <translation>Remove person</translation>
    </message>
    <message>
        <source>Uwaga</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>Uwagi duszpasterskie / Inne dane</source>
        <translation>Pastoral remarks / Other details</translation>
    </message>
    <message>
        <source>Uwagi duszpasterskie: %1</source>
        <translation>Pastoral remarks: %1</translation>
    </message>
    <message>
        <source>WIZYTY DUSZPASTERSKIE (KOLĘDA)</source>
        <translation>PASTORAL VISITS</translation>
    </message>
    <message>
        <source>Wczytywanie...</source>
        <translation>Loading...</translation>
    </message>
    <message>
        <source>Wymaga uwagi duszpasterskiej</source>
        <translation>Needs pastoral attention</translation>
    </message>
    <message>
        <source>Wyróżnia rodzinę na liście kartotek</source>
        <translation>Marks the family out on the list of cards</translation>
    </message>
    <message>
        <source>ZAWÓD / UWAGI</source>
        <translation>OCCUPATION / NOTES</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Zapisz kolędę</source>
        <translation>Save the visit</translation>
    </message>
    <message>
        <source>Zapisz zmiany</source>
        <translation>Save changes</translation>
    </message>
    <message>
        <source>np. Błogosławieństwo domu, rozmowa o bierzmowaniu, intencje</source>
        <translation>e.g. blessing of the home, talk about confirmation, intentions</translation>
    </message>
    <message>
        <source>np. wizyty chorych, sytuacja rodzinna, kontakt</source>
        <translation>e.g. visits to the sick, family situation, contact</translation>
    </message>
    <message>
        <source>Ż.</source>
        <translation>W.</translation>
    </message>
    <message>
        <source>ŻONA / MATKA (panieńskie)</source>
        <translation>WIFE / MOTHER (maiden name)</translation>
    </message>
    <message>
        <source>† Zmarły %1</source>
        <translation>† Died %1</translation>
    </message>
    <message>
        <source>Uzupełnij (%1)</source>
        <translation>Fill in (%1)</translation>
    </message>
</context>
<context>
    <name>FamilyCsvDatasource</name>
    <message>
        <source>Wiersz %1: Nazwisko rodziny jest wymagane.</source>
        <translation>Row %1: The family name is required.</translation>
    </message>
</context>
<context>
    <name>FamilyDetailsPage</name>
    <message>
        <source>&lt;b&gt;Karta Rodziny: %1</source>
        <translation>&lt;b&gt;Family card: %1</translation>
    </message>
    <message>
        <source>Błąd eksportu: %1</source>
        <translation>Export error: %1</translation>
    </message>
    <message>
        <source>Czy na pewno chcesz bezpowrotnie usunąć kartotekę rodziny: %1</source>
        <translation>Do you really want to delete for good the family card: %1</translation>
    </message>
    <message>
        <source>Drukuj</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Drukuj kartotekę (PDF)</source>
        <translation>Print the card (PDF)</translation>
    </message>
    <message>
        <source>Eksportuj do CSV</source>
        <translation>Export to CSV</translation>
    </message>
    <message>
        <source>Historia</source>
        <translation>History</translation>
    </message>
    <message>
        <source>Historia zmian (Dziennik audytu)</source>
        <translation>History of changes (audit log)</translation>
    </message>
    <message>
        <source>Nie znaleziono rodziny o podanym identyfikatorze.</source>
        <translation>No family with this identifier was found.</translation>
    </message>
    <message>
        <source>Ponów próbę</source>
        <translation>Try again</translation>
    </message>
    <message>
        <source>Potwierdź usunięcie</source>
        <translation>Confirm deletion</translation>
    </message>
    <message>
        <source>Powrót do listy kartotek</source>
        <translation>Back to the list of cards</translation>
    </message>
    <message>
        <source>Szczegóły rodziny</source>
        <translation>Family details</translation>
    </message>
    <message>
        <source>Usuń rodzinę</source>
        <translation>Delete family</translation>
    </message>
    <message>
        <source>Wczytywanie rodziny...</source>
        <translation>Loading the family...</translation>
    </message>
    <message>
        <source>Więcej opcji</source>
        <translation>More options</translation>
    </message>
    <message>
        <source>Wyeksportowano do: %1</source>
        <translation>Exported to: %1</translation>
    </message>
    <message>
        <source>⚠ Nie udało się wczytać danych rodziny: %1</source>
        <translation>⚠ The family&apos;s data could not be loaded: %1</translation>
    </message>
</context>
<context>
    <name>FamilyEditDialog</name>
    <message numerus="yes">
        <source>%n osób).</source>
        <translation>
            <numerusform>%n person).</numerusform>
            <numerusform>%n people).</numerusform>
        </translation>
    </message>
    <message>
        <source>, m. ur. %1</source>
        <translation>, born in %1</translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Brak innych domowników pod tym adresem.</source>
        <translation>No other household members at this address.</translation>
    </message>
    <message>
        <source>Brak wpisanych dzieci w kartotece rodziny. Kliknij przycisk powyżej, aby dodać dziecko.</source>
        <translation>No children on the family card. Click the button above to add a child.</translation>
    </message>
    <message>
        <source>Brak wpisu dla: %1</source>
        <translation>No entry for: %1</translation>
    </message>
    <message>
        <source>Błąd podczas zapisywania: %1</source>
        <translation>Error while saving: %1</translation>
    </message>
    <message>
        <source>Czy na pewno chcesz usunąć z kartoteki: %1</source>
        <translation>Do you really want to remove from the card: %1</translation>
    </message>
    <message>
        <source>DANE KARTOTEKI I ADRES ZAMIESZKANIA</source>
        <translation>FAMILY CARD AND HOME ADDRESS</translation>
    </message>
    <message>
        <source>DZIECI (</source>
        <translation>CHILDREN (</translation>
    </message>
    <message>
        <source>Data ślubu kościelnego</source>
        <translation>Date of the church wedding</translation>
    </message>
    <message>
        <source>Data ślubu: %1</source>
        <translation>Wedding date: %1</translation>
    </message>
    <message>
        <source>Dodaj domownika</source>
        <translation>Add household member</translation>
    </message>
    <message>
        <source>Dodaj dziecko</source>
        <translation>Add child</translation>
    </message>
    <message>
        <source>Edycja Kartoteki Rodziny</source>
        <translation>Editing the family card</translation>
    </message>
    <message>
        <source>Edytuj dane</source>
        <translation>Edit details</translation>
    </message>
    <message>
        <source>INNI DOMOWNICY / DALSZA RODZINA (</source>
        <translation>OTHER HOUSEHOLD MEMBERS / WIDER FAMILY (</translation>
    </message>
    <message>
        <source>Kod pocztowy</source>
        <translation>Postcode</translation>
    </message>
    <message>
        <source>M.</source>
        <translation>H.</translation>
    </message>
    <message>
        <source>Miejscowość</source>
        <translation>Town</translation>
    </message>
    <message>
        <source>MĄŻ / OJCIEC</source>
        <translation>HUSBAND / FATHER</translation>
    </message>
    <message>
        <source>Nazwisko Rodziny *</source>
        <translation>Family surname *</translation>
    </message>
    <message>
        <source>Nazwisko rodziny jest wymagane.</source>
        <translation>The family surname is required.</translation>
    </message>
    <message>
        <source>Nowa Karta Rodziny</source>
        <translation>New family card</translation>
    </message>
    <message>
        <source>Nr domu</source>
        <translation>House no.</translation>
    </message>
    <message>
        <source>Nr lokalu</source>
        <translation>Flat no.</translation>
    </message>
    <message>
        <source>Oficjalna Karta Parafialna / Karta Kolędowa</source>
        <translation>Official parish card / pastoral visit card</translation>
    </message>
    <message>
        <source>Pomyślnie utworzono kartotekę rodziny: %1</source>
        <translation>Family card created: %1</translation>
    </message>
    <message>
        <source>Potwierdź usunięcie</source>
        <translation>Confirm deletion</translation>
    </message>
    <message>
        <source>RODZICE / GŁOWA DOMU (MAŁŻONKOWIE)</source>
        <translation>PARENTS / HEAD OF THE HOUSEHOLD (SPOUSES)</translation>
    </message>
    <message>
        <source>Szczególna uwaga — Wymaga troski duszpasterskiej</source>
        <translation>Special attention — needs pastoral care</translation>
    </message>
    <message>
        <source>Ulica</source>
        <translation>Street</translation>
    </message>
    <message>
        <source>Usuń</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Usuń osobę</source>
        <translation>Remove person</translation>
    </message>
    <message>
        <source>Utwórz kartotekę</source>
        <translation>Create the family card</translation>
    </message>
    <message>
        <source>Uwagi duszpasterskie / Notatki</source>
        <translation>Pastoral remarks / Notes</translation>
    </message>
    <message>
        <source>Uzupełnij (</source>
        <translation>Fill in (</translation>
    </message>
    <message>
        <source>Uzupełniono</source>
        <translation>Filled in</translation>
    </message>
    <message>
        <source>Uzupełniono z asystenta</source>
        <translation>Filled in by the assistant</translation>
    </message>
    <message>
        <source>Zaktualizowano kartotekę rodziny: %1</source>
        <translation>Family card updated: %1</translation>
    </message>
    <message>
        <source>Zapisz zmiany</source>
        <translation>Save changes</translation>
    </message>
    <message>
        <source>np. KOWALSCY / NOWAKOWIE</source>
        <translation>e.g. KOWALSKI / NOWAK</translation>
    </message>
    <message>
        <source>Ż.</source>
        <translation>W.</translation>
    </message>
    <message>
        <source>ŻONA / MATKA (panieńskie)</source>
        <translation>WIFE / MOTHER (maiden name)</translation>
    </message>
    <message>
        <source>† Zm.</source>
        <translation>† Died</translation>
    </message>
</context>
<context>
    <name>FamilyFormTexts</name>
    <message>
        <source>(%1 l.)</source>
        <translation>(%1 y.)</translation>
    </message>
</context>
<context>
    <name>FamilyFunctions</name>
    <message>
        <source>Babcia / Dziadek / Lokator</source>
        <translation>Grandparent / Lodger</translation>
    </message>
    <message>
        <source>Członek</source>
        <translation>Member</translation>
    </message>
    <message>
        <source>Domownik</source>
        <translation>Household member</translation>
    </message>
    <message>
        <source>Dziadek/Babcia</source>
        <translation>Grandparent</translation>
    </message>
    <message>
        <source>Dziecko</source>
        <translation>Child</translation>
    </message>
    <message>
        <source>Matka / Żona</source>
        <translation>Mother / Wife</translation>
    </message>
    <message>
        <source>Ojciec / Mąż</source>
        <translation>Father / Husband</translation>
    </message>
    <message>
        <source>Rodzic</source>
        <translation>Parent</translation>
    </message>
</context>
<context>
    <name>FamilyMemberEditDialog</name>
    <message>
        <source>Anuluj</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Data urodzenia</source>
        <translation>Date of birth</translation>
    </message>
    <message>
        <source>Data ślubu</source>
        <translation>Wedding date</translation>
    </message>
    <message>
        <source>Data śmierci</source>
        <translation>Date of death</translation>
    </message>
    <message>
        <source>Dziadkowie</source>
        <translation>Grandparents</translation>
    </message>
    <message>
        <source>Dzieci</source>
        <translation>Children</translation>
    </message>
    <message>
        <source>Edytuj członka rodziny</source>
        <translation>Edit family member</translation>
    </message>
    <message>
        <source>Funkcja</source>
        <translation>Role in the family</translation>
    </message>
    <message>
        <source>Grupa</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>Grupa: %1</source>
        <translation>Group: %1</translation>
    </message>
    <message>
        <source>Imię *</source>
        <translation>First name *</translation>
    </message>
    <message>
        <source>Inni</source>
        <translation>Others</translation>
    </message>
    <message>
        <source>Kontakt / uwagi</source>
        <translation>Contact / notes</translation>
    </message>
    <message>
        <source>Miejsce urodzenia</source>
        <translation>Place of birth</translation>
    </message>
    <message>
        <source>Nazwisko *</source>
        <translation>Surname *</translation>
    </message>
    <message>
        <source>Osoba zmarła</source>
        <translation>Deceased</translation>
    </message>
    <message>
        <source>Rodzice</source>
        <translation>Parents</translation>
    </message>
    <message>
        <source>Zakończono kartotekę osoby.</source>
        <translation>The person&apos;s card is closed.</translation>
    </message>
    <message>
        <source>Zapisz</source>
        <translation>Save</translation>
    </message>
</context>
<context>
    <name>FamilyPreviewDialog</name>
    <message>
        <source>%1 domowników</source>
        <translation>%1 household members</translation>
    </message>
    <message>
        <source>0 domowników</source>
        <translation>0 household members</translation>
    </message>
    <message>
        <source>Adnotacje materialne / ofiary</source>
        <translation>Material notes / offerings</translation>
    </message>
    <message>
        <source>Adres: %1</source>
        <translation>Address: %1</translation>
    </message>
    <message>
        <source>Brak przypisanych członków rodziny w bazie.</source>
        <translation>No members of the household are recorded.</translation>
    </message>
    <message>
        <source>Członek</source>
        <translation>Member</translation>
    </message>
    <message>
        <source>Członkowie rodziny (</source>
        <translation>Household members (</translation>
    </message>
    <message>
        <source>Dane adresowe i lokalizacyjne</source>
        <translation>Address and location</translation>
    </message>
    <message>
        <source>Edytuj dane rodziny</source>
        <translation>Edit the household</translation>
    </message>
    <message>
        <source>Karta Rodziny</source>
        <translation>Household card</translation>
    </message>
    <message>
        <source>Karta standardowa</source>
        <translation>Standard card</translation>
    </message>
    <message>
        <source>Kartoteka rodziny zsynchronizowana z bazą w chmurze</source>
        <translation>Family card synchronised with the cloud database</translation>
    </message>
    <message>
        <source>Kliknij, aby natychmiast wysłać tę rodzinę do bazy w chmurze</source>
        <translation>Click to send this family to the cloud database now</translation>
    </message>
    <message>
        <source>Miejscowość i kod pocztowy</source>
        <translation>Town and postcode</translation>
    </message>
    <message>
        <source>Nazwisko rodziny</source>
        <translation>Family name</translation>
    </message>
    <message>
        <source>Nie udało się zsynchronizować rodziny. Sprawdź połączenie z siecią.</source>
        <translation>The family could not be synchronised. Check the network connection.</translation>
    </message>
    <message>
        <source>Notatki kolędowe i duszpasterskie</source>
        <translation>Pastoral visit and pastoral notes</translation>
    </message>
    <message>
        <source>Notatki kolędowe i spostrzeżenia</source>
        <translation>Pastoral visit notes and observations</translation>
    </message>
    <message>
        <source>Otwórz pełną kartotekę</source>
        <translation>Open the full record</translation>
    </message>
    <message>
        <source>Pełny adres</source>
        <translation>Full address</translation>
    </message>
    <message>
        <source>Rodzina %1</source>
        <translation>Family %1</translation>
    </message>
    <message>
        <source>Rodzina została zsynchronizowana z bazą w chmurze.</source>
        <translation>The family was synchronised with the cloud database.</translation>
    </message>
    <message>
        <source>Rodzina: %1</source>
        <translation>Family: %1</translation>
    </message>
    <message>
        <source>Sakramenty osoby</source>
        <translation>Sacraments of the person</translation>
    </message>
    <message>
        <source>Status duszpasterski</source>
        <translation>Pastoral status</translation>
    </message>
    <message>
        <source>Tel./Kontakt: %1</source>
        <translation>Phone/contact: %1</translation>
    </message>
    <message>
        <source>Ulica i numer</source>
        <translation>Street and number</translation>
    </message>
    <message>
        <source>Ur.: %1</source>
        <translation>Born: %1</translation>
    </message>
    <message>
        <source>Uwaga duszpasterska / powód szczególnej troski</source>
        <translation>Pastoral note / reason for particular care</translation>
    </message>
    <message>
        <source>Wymaga szczególnej uwagi duszpasterskiej</source>
        <translation>Needs particular pastoral attention</translation>
    </message>
    <message>
        <source>Wymaga uwagi</source>
        <translation>Needs attention</translation>
    </message>
    <message>
        <source>Wystąpił błąd podczas synchronizacji rodziny.</source>
        <translation>An error occurred while synchronising the family.</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Ślub: %1</source>
        <translation>Married: %1</translation>
    </message>
</context>
<context>
    <name>FamilyProviders</name>
    <message numerus="yes">
        <source>Cofnij import rodzin (%n rekordów)</source>
        <translation>
            <numerusform>Undo family import (%n record)</numerusform>
            <numerusform>Undo family import (%n records)</numerusform>
        </translation>
    </message>
    <message>
        <source>Usunięto rodzinę</source>
        <translation>Family deleted</translation>
    </message>
</context>
<context>
    <name>FeastDays</name>
    <message>
        <source>Boże Ciało</source>
        <translation>Corpus Christi</translation>
    </message>
    <message>
        <source>Boże Narodzenie</source>
        <translation>Christmas Day</translation>
    </message>
    <message>
        <source>Objawienie Pańskie</source>
        <translation>Epiphany</translation>
    </message>
    <message>
        <source>Poniedziałek Wielkanocny</source>
        <translation>Easter Monday</translation>
    </message>
    <message>
        <source>Wniebowzięcie NMP</source>
        <translation>Assumption of Mary</translation>
    </message>
    <message>
        <source>Wszystkich Świętych</source>
        <translation>All Saints</translation>
    </message>
    <message>
        <source>drugi dzień Bożego Narodzenia</source>
        <translation>second day of Christmas</translation>
    </message>
    <message>
        <source>Świętej Bożej Rodzicielki</source>
        <translation>Mary, Mother of God</translation>
    </message>
</context>
<context>
    <name>Feedback</name>
    <message>
        <source>Błąd eksportu %1</source>
        <translation>Export error of %1</translation>
    </message>
    <message>
        <source>Pomyślnie wyeksportowano %1 do: %2</source>
        <translation>Exported %1 to: %2</translation>
    </message>
    <message numerus="yes">
        <source>Pomyślnie wyeksportowano %n bierzmowań do: %1</source>
        <translation>
            <numerusform>Exported %n confirmation to: %1</numerusform>
            <numerusform>Exported %n confirmations to: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Pomyślnie wyeksportowano %n chrztów do: %1</source>
        <translation>
            <numerusform>Exported %n baptism to: %1</numerusform>
            <numerusform>Exported %n baptisms to: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Pomyślnie wyeksportowano %n intencji do: %1</source>
        <translation>
            <numerusform>Exported %n intention to: %1</numerusform>
            <numerusform>Exported %n intentions to: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Pomyślnie wyeksportowano %n małżeństw do: %1</source>
        <translation>
            <numerusform>Exported %n marriage to: %1</numerusform>
            <numerusform>Exported %n marriages to: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Pomyślnie wyeksportowano %n pogrzebów do: %1</source>
        <translation>
            <numerusform>Exported %n funeral to: %1</numerusform>
            <numerusform>Exported %n funerals to: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Pomyślnie wyeksportowano %n rodzin do: %1</source>
        <translation>
            <numerusform>Exported %n household to: %1</numerusform>
            <numerusform>Exported %n households to: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Pomyślnie wyeksportowano %n wpisów I Komunii do: %1</source>
        <translation>
            <numerusform>Exported %n First Communion entry to: %1</numerusform>
            <numerusform>Exported %n First Communion entries to: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Zaimportowano %1: nowe %2, zaktualizowane %3, błędy %4.</source>
        <translation>Imported %1: new %2, updated %3, errors %4.</translation>
    </message>
</context>
<context>
    <name>FieldMergeReport</name>
    <message numerus="yes">
        <source>%n</source>
        <comment>filled fields, %1 of: Uzupełniono %1, poprawiono %2</comment>
        <translation>
            <numerusform>%n field</numerusform>
            <numerusform>%n fields</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pól</source>
        <comment>corrected fields, %2 of: Uzupełniono %1, poprawiono %2</comment>
        <translation>
            <numerusform>%n field</numerusform>
            <numerusform>%n fields</numerusform>
        </translation>
    </message>
    <message>
        <source>Nie rozpoznano danych do uzupełnienia.</source>
        <translation>No data recognised to fill in.</translation>
    </message>
    <message numerus="yes">
        <source>Nie zmieniono żadnego pola. Pozostawiono bez zmian: %n pól.</source>
        <translation>
            <numerusform>No field changed; %n field kept as typed.</numerusform>
            <numerusform>No field changed; %n fields kept as typed.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Pozostawiono bez zmian: %n pól.</source>
        <translation>
            <numerusform>%n field kept as typed.</numerusform>
            <numerusform>%n fields kept as typed.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>⚡ Poprawiono %n pól z dyktowania.</source>
        <translation>
            <numerusform>⚡ Corrected %n field from dictation.</numerusform>
            <numerusform>⚡ Corrected %n fields from dictation.</numerusform>
        </translation>
    </message>
    <message>
        <source>⚡ Uzupełniono %1, poprawiono %2 z dyktowania.</source>
        <translation>⚡ Filled %1, corrected %2 from dictation.</translation>
    </message>
    <message numerus="yes">
        <source>⚡ Uzupełniono %n z dyktowania.</source>
        <translation>
            <numerusform>⚡ Filled %n field from dictation.</numerusform>
            <numerusform>⚡ Filled %n fields from dictation.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FirstCommunionDialogs</name>
    <message>
        <source>Adres zamieszkania rodziców i dziecka</source>
        <translation>Residence address of parents and child</translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Automatycznie uzupełni dane dziecka oraz datę chrztu</source>
        <translation>Automatically fills child info and baptism date</translation>
    </message>
    <message>
        <source>Błąd pobierania chrztów: %1</source>
        <translation>Error reading the baptisms: %1</translation>
    </message>
    <message>
        <source>Błąd pobierania danych: %1</source>
        <translation>Error reading the data: %1</translation>
    </message>
    <message>
        <source>Błąd ładowania chrztów: %1</source>
        <translation>Error loading the baptisms: %1</translation>
    </message>
    <message>
        <source>Dane kandydata i uroczystości</source>
        <translation>Candidate and ceremony details</translation>
    </message>
    <message>
        <source>Data I Komunii Świętej</source>
        <translation>First Communion Date</translation>
    </message>
    <message>
        <source>Data chrztu</source>
        <translation>Baptism date</translation>
    </message>
    <message>
        <source>Data chrztu (opcjonalnie)</source>
        <translation>Baptism date (optional)</translation>
    </message>
    <message>
        <source>Data urodzenia</source>
        <translation>Date of birth</translation>
    </message>
    <message>
        <source>Generuj pamiątkę</source>
        <translation>Generate Souvenir</translation>
    </message>
    <message>
        <source>Generuj zgodę (A4)</source>
        <translation>Generate consent (A4)</translation>
    </message>
    <message>
        <source>Imię i nazwisko dziecka *</source>
        <translation>Child full name *</translation>
    </message>
    <message>
        <source>Imię matki (ew. panieńskie)</source>
        <translation>Mother&apos;s full name (incl. maiden)</translation>
    </message>
    <message>
        <source>Imię ojca</source>
        <translation>Father&apos;s full name</translation>
    </message>
    <message>
        <source>Miejsce chrztu (opcjonalnie)</source>
        <translation>Baptism place (optional)</translation>
    </message>
    <message>
        <source>Miejsce urodzenia</source>
        <translation>Place of birth</translation>
    </message>
    <message>
        <source>Nazwa parafii *</source>
        <translation>Parish name *</translation>
    </message>
    <message>
        <source>Nie określono (kliknij, aby wybrać)</source>
        <translation>Not specified (click to pick)</translation>
    </message>
    <message>
        <source>Nr aktu chrztu</source>
        <translation>Baptism record no.</translation>
    </message>
    <message>
        <source>Oficjalny dokument A4 (PL / Łacina) z pieczęcią i podpisem proboszcza</source>
        <translation>Official A4 document with parish seal and pastor signature</translation>
    </message>
    <message>
        <source>Pamiątka I Komunii Świętej</source>
        <translation>First Holy Communion Souvenir</translation>
    </message>
    <message>
        <source>Parafia chrztu</source>
        <translation>Baptism parish</translation>
    </message>
    <message>
        <source>Parafia docelowa I Komunii Świętej</source>
        <translation>Destination parish of First Holy Communion</translation>
    </message>
    <message>
        <source>Pobierz dane z kartoteki ochrzczonych</source>
        <translation>Fetch data from baptism registry</translation>
    </message>
    <message>
        <source>Szafarz / Proboszcz</source>
        <translation>Celebrant / Pastor</translation>
    </message>
    <message>
        <source>Wpis ręczny</source>
        <translation>Manual entry</translation>
    </message>
    <message>
        <source>Wprowadź imię i nazwisko</source>
        <translation>Enter full name</translation>
    </message>
    <message>
        <source>Wprowadź imię i nazwisko dziecka</source>
        <translation>Enter child full name</translation>
    </message>
    <message>
        <source>Wprowadź parafię</source>
        <translation>Enter parish name</translation>
    </message>
    <message>
        <source>Wybierz datę</source>
        <translation>Select date</translation>
    </message>
    <message>
        <source>Wybierz dziecko z kartoteki I Komunii</source>
        <translation>Select child from First Communion records</translation>
    </message>
    <message>
        <source>Wybierz dziecko z kartoteki ochrzczonych</source>
        <translation>Select child from Baptism records</translation>
    </message>
    <message>
        <source>Wybierz ochrzczone dziecko</source>
        <translation>Select baptized child</translation>
    </message>
    <message>
        <source>Wypełnij dane dziecka i uroczystości do druku pamiątki</source>
        <translation>Fill child and ceremony details to print souvenir certificate</translation>
    </message>
    <message>
        <source>Z Chrztów</source>
        <translation>From Baptisms</translation>
    </message>
    <message>
        <source>Z I Komunii</source>
        <translation>From First Communion</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Zgoda na I Komunię poza parafią</source>
        <translation>Permission for First Communion outside parish</translation>
    </message>
    <message>
        <source>np. Parafia pw. św. Wojciecha w Gnieźnie</source>
        <translation>e.g. the Parish of St Adalbert in Gniezno</translation>
    </message>
</context>
<context>
    <name>FirstCommunionFormDialog</name>
    <message>
        <source>Dodaj I Komunię Świętą</source>
        <translation>Add First Holy Communion</translation>
    </message>
    <message>
        <source>Edytuj I Komunię Świętą</source>
        <translation>Edit First Holy Communion</translation>
    </message>
    <message>
        <source>Nie wybrano aktywnej parafii.</source>
        <translation>No active parish is chosen.</translation>
    </message>
    <message>
        <source>Wybierz datę I Komunii Świętej</source>
        <translation>Choose the date of the First Communion</translation>
    </message>
    <message>
        <source>Wystąpił błąd zapisu</source>
        <translation>The entry could not be saved</translation>
    </message>
    <message>
        <source>Zaktualizowano wpis I Komunii</source>
        <translation>First Communion entry updated</translation>
    </message>
    <message>
        <source>Zapisano wpis I Komunii</source>
        <translation>First Communion entry saved</translation>
    </message>
</context>
<context>
    <name>FirstCommunionListProviders</name>
    <message>
        <source>Brak ID parafii do pobrania wpisów I Komunii.</source>
        <translation>No parish ID to load the First Communion records for.</translation>
    </message>
    <message numerus="yes">
        <source>Cofnij import I Komunii (%n rekordów)</source>
        <translation>
            <numerusform>Undo First Communion import (%n record)</numerusform>
            <numerusform>Undo First Communion import (%n records)</numerusform>
        </translation>
    </message>
    <message>
        <source>Nie udało się cofnąć zmiany w kartotece I Komunii.</source>
        <translation>Could not undo the change in the First Communion register.</translation>
    </message>
    <message>
        <source>Usunięto wpis I Komunii</source>
        <translation>First Communion entry deleted</translation>
    </message>
</context>
<context>
    <name>FirstCommunionPreviewDialog</name>
    <message>
        <source>%1 (kl. %2</source>
        <translation>%1 (class %2</translation>
    </message>
    <message>
        <source>, kl. %1</source>
        <translation>, class %1</translation>
    </message>
    <message>
        <source>Adnotacje metrykalne i uwagi</source>
        <translation>Register annotations and notes</translation>
    </message>
    <message>
        <source>Akt I Komunii Świętej</source>
        <translation>First Communion record</translation>
    </message>
    <message>
        <source>Akt I Komunii Świętej został zsynchronizowany z bazą w chmurze.</source>
        <translation>The First Communion record was synchronised with the cloud database.</translation>
    </message>
    <message>
        <source>Akt I Komunii Świętej zsynchronizowany z bazą w chmurze</source>
        <translation>First Communion record synchronised with the cloud database</translation>
    </message>
    <message>
        <source>Dane dziecka</source>
        <translation>The child</translation>
    </message>
    <message>
        <source>Data Chrztu</source>
        <translation>Baptism date</translation>
    </message>
    <message>
        <source>Data I Komunii Świętej</source>
        <translation>First Communion date</translation>
    </message>
    <message>
        <source>Data urodzenia</source>
        <translation>Date of birth</translation>
    </message>
    <message>
        <source>Edytuj wpis</source>
        <translation>Edit the entry</translation>
    </message>
    <message>
        <source>I Komunia: %1</source>
        <translation>First Communion: %1</translation>
    </message>
    <message>
        <source>Imię i nazwisko</source>
        <translation>Full name</translation>
    </message>
    <message>
        <source>Kliknij, aby natychmiast zsynchronizować ten akt z bazą w chmurze</source>
        <translation>Click to synchronise this record with the cloud database now</translation>
    </message>
    <message>
        <source>Matka</source>
        <translation>Mother</translation>
    </message>
    <message>
        <source>Miejsce uroczystości</source>
        <translation>Place of the celebration</translation>
    </message>
    <message>
        <source>Miejsce urodzenia</source>
        <translation>Place of birth</translation>
    </message>
    <message>
        <source>Nazwisko panieńskie matki</source>
        <translation>Mother&apos;s maiden name</translation>
    </message>
    <message>
        <source>Nie udało się zsynchronizować aktu I Komunii. Sprawdź połączenie z siecią.</source>
        <translation>The First Communion record could not be synchronised. Check the network connection.</translation>
    </message>
    <message>
        <source>Numer aktu chrztu</source>
        <translation>Baptism record number</translation>
    </message>
    <message>
        <source>Numer księgi</source>
        <translation>Book number</translation>
    </message>
    <message>
        <source>Ojciec</source>
        <translation>Father</translation>
    </message>
    <message>
        <source>Pamiątka / Zaświadczenie</source>
        <translation>Keepsake / certificate</translation>
    </message>
    <message>
        <source>Parafia Chrztu</source>
        <translation>Parish of baptism</translation>
    </message>
    <message>
        <source>Pozycja / Nr wpisu</source>
        <translation>Entry / entry number</translation>
    </message>
    <message>
        <source>Rejestracja w księdze metrykalnej</source>
        <translation>Entry in the parish register</translation>
    </message>
    <message>
        <source>Rodzice dziecka</source>
        <translation>Parents of the child</translation>
    </message>
    <message>
        <source>Strona w księdze</source>
        <translation>Page in the book</translation>
    </message>
    <message>
        <source>Szafarz / Celebrans</source>
        <translation>Minister / celebrant</translation>
    </message>
    <message>
        <source>Szkoła i klasa</source>
        <translation>School and class</translation>
    </message>
    <message>
        <source>Uwagi i adnotacje</source>
        <translation>Notes and annotations</translation>
    </message>
    <message>
        <source>Weryfikacja Chrztu Świętego</source>
        <translation>Verification of baptism</translation>
    </message>
    <message>
        <source>Wystąpił błąd podczas synchronizacji aktu I Komunii.</source>
        <translation>An error occurred while synchronising the First Communion record.</translation>
    </message>
    <message>
        <source>Zaświadczenie I Komunii Świętej nr %1 • Data: %2</source>
        <translation>First Communion certificate no. %1 • Date: %2</translation>
    </message>
    <message>
        <source>Zaświadczenie nr: %1</source>
        <translation>Certificate no.: %1</translation>
    </message>
</context>
<context>
    <name>FirstCommunionsListPage</name>
    <message>
        <source>Brak I Komunii w kartotece</source>
        <translation>No First Communions in the registry</translation>
    </message>
    <message>
        <source>Brak wpisów I Komunii do wydruku.</source>
        <translation>No First Communion entries to print.</translation>
    </message>
    <message>
        <source>Brak wpisów I Komunii do wyeksportowania.</source>
        <translation>No First Communion records to export.</translation>
    </message>
    <message>
        <source>Data I Komunii: %1</source>
        <translation>First Communion date: %1</translation>
    </message>
    <message>
        <source>Księga I Komunii (PDF)</source>
        <translation>Book of First Communions (PDF)</translation>
    </message>
    <message>
        <source>Miejsce: %1</source>
        <translation>Place: %1</translation>
    </message>
    <message>
        <source>Nie znaleziono pasujących I Komunii</source>
        <translation>No matching First Communions found</translation>
    </message>
    <message>
        <source>Numer aktu I Komunii: %1</source>
        <translation>First Communion act number: %1</translation>
    </message>
    <message numerus="yes">
        <source>Pomyślnie dodano %n osób ze zdjęcia.</source>
        <translation>
            <numerusform>Added %n person from the photo.</numerusform>
            <numerusform>Added %n people from the photo.</numerusform>
        </translation>
    </message>
    <message>
        <source>Przyjmujący I Komunię: %1</source>
        <translation>First communicant: %1</translation>
    </message>
    <message>
        <source>Rodzice: %1</source>
        <translation>Parents: %1</translation>
    </message>
    <message>
        <source>Szkoła: %1</source>
        <translation>School: %1</translation>
    </message>
    <message>
        <source>Wybierz dokument do wygenerowania dla wybranej kartoteki I Komunii.</source>
        <translation>Choose the document to generate for the chosen First Communion record.</translation>
    </message>
    <message>
        <source>Wybierz wydruk I Komunii</source>
        <translation>Choose a First Communion printout</translation>
    </message>
    <message>
        <source>Wydruki I Komunii Świętej</source>
        <translation>First Communion printouts</translation>
    </message>
    <message>
        <source>Zestawienie całej kartoteki I Komunii (A4)</source>
        <translation>List of the whole First Communion file (A4)</translation>
    </message>
</context>
<context>
    <name>FloatingAiFab</name>
    <message>
        <source>Asystent Kancelarii</source>
        <translation>Chancery Assistant</translation>
    </message>
    <message>
        <source>Dzień dobry! Służę pomocą w prawie kanonicznym, księgach i sprawach kancelarii.</source>
        <translation>Here to help with canon law, registers &amp; parish office.</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>ForgotPasswordDialog</name>
    <message>
        <source>Adres e-mail</source>
        <translation>E-mail address</translation>
    </message>
    <message>
        <source>Instrukcje resetowania hasła zostały wysłane na podany email.</source>
        <translation>Password reset instructions have been sent to the e-mail address given.</translation>
    </message>
    <message>
        <source>Podaj prawidłowy email</source>
        <translation>Enter a valid e-mail address</translation>
    </message>
    <message>
        <source>Resetuj hasło</source>
        <translation>Reset password</translation>
    </message>
    <message>
        <source>Wprowadź adres e-mail przypisany do Twojej parafii</source>
        <translation>Enter the e-mail address of your parish</translation>
    </message>
    <message>
        <source>Wyślij</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>FormValidators</name>
    <message>
        <source>%1 jest wymagane</source>
        <translation>%1 is required</translation>
    </message>
    <message>
        <source>%1 może zawierać tylko litery, spacje, myślniki i kropki</source>
        <translation>%1 may contain only letters, spaces, hyphens and full stops</translation>
    </message>
    <message>
        <source>%1 musi mieć co najmniej %2 znaków</source>
        <translation>%1 must have at least %2 characters</translation>
    </message>
    <message>
        <source>%1 musi mieć co najmniej 2 znaki</source>
        <translation>%1 must have at least 2 characters</translation>
    </message>
    <message>
        <source>Notatki nie mogą być dłuższe niż 1000 znaków</source>
        <translation>Notes may not be longer than 1000 characters</translation>
    </message>
    <message>
        <source>Numer %1 jest wymagany</source>
        <translation>The %1 number is required</translation>
    </message>
    <message>
        <source>Numer %1 może zawierać tylko cyfry, litery, myślniki i ukośniki</source>
        <translation>The %1 number may contain only digits, letters, hyphens and slashes</translation>
    </message>
    <message>
        <source>Numer aktu urodzenia jest wymagany</source>
        <translation>The birth certificate number is required</translation>
    </message>
    <message>
        <source>Numer aktu urodzenia może zawierać tylko litery, cyfry, spacje, myślniki, kropki i ukośniki</source>
        <translation>The birth certificate number may contain only letters, digits, spaces, hyphens, full stops and slashes</translation>
    </message>
    <message>
        <source>Wiek musi być liczbą</source>
        <translation>The age must be a number</translation>
    </message>
    <message>
        <source>Wiek musi być między 0 a 150</source>
        <translation>The age must be between 0 and 150</translation>
    </message>
</context>
<context>
    <name>FullSyncPage</name>
    <message>
        <source>%1  czas: %2 ms  błędy: %3</source>
        <translation>%1  time: %2 ms  errors: %3</translation>
    </message>
    <message>
        <source>Brak danych metryk</source>
        <translation>No metrics</translation>
    </message>
    <message>
        <source>Czas pełnej synchronizacji: %1 ms</source>
        <translation>Full synchronisation took: %1 ms</translation>
    </message>
    <message>
        <source>Malejąco</source>
        <translation>Descending</translation>
    </message>
    <message>
        <source>Ostatnia synchronizacja: upserts=</source>
        <translation>Last synchronisation: upserts=</translation>
    </message>
    <message>
        <source>Prosimy o chwilę cierpliwości, trwa ładowanie danych</source>
        <translation>Please wait a moment, the data is loading</translation>
    </message>
    <message>
        <source>Sortuj po czasie</source>
        <translation>Sort by time</translation>
    </message>
    <message>
        <source>Sortuj po pobranych</source>
        <translation>Sort by downloaded</translation>
    </message>
    <message>
        <source>Sortuj po upsertach</source>
        <translation>Sort by upserts</translation>
    </message>
    <message>
        <source>Spróbuj ponownie</source>
        <translation>Try again</translation>
    </message>
    <message>
        <source>Synchronizuj ponownie</source>
        <translation>Synchronise again</translation>
    </message>
    <message>
        <source>Tylko zmienione</source>
        <translation>Changed only</translation>
    </message>
    <message>
        <source>Zapisz raport CSV</source>
        <translation>Save CSV report</translation>
    </message>
</context>
<context>
    <name>FundraisingAssistantTexts</name>
    <message>
        <source>1. Informacje o celu zbiórki</source>
        <translation>1. Fundraiser information</translation>
    </message>
    <message>
        <source>2. Przygotowane propozycje tekstów</source>
        <translation>2. Prepared draft proposals</translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Cel zbiórki (np. Remont zabytkowych organów / dach)</source>
        <translation>Fundraiser purpose (e.g. Historic organ restoration / roof)</translation>
    </message>
    <message>
        <source>Ciepły, duszpasterski i życzliwy</source>
        <translation>Warm, pastoral, and welcoming</translation>
    </message>
    <message>
        <source>Drodzy Parafianie i Przyjaciele naszej parafii! Pragniemy wspólnie zrealizować ważne dzieło dla naszej świątyni: %1. Wierzymy, że połączone siły i otwartość serc pozwolą osiągnąć ten cel.</source>
        <translation>Dear Parishioners and Friends of our parish! We wish to accomplish an important work together: %1. We believe that united hearts will enable us to reach this goal.</translation>
    </message>
    <message>
        <source>Drodzy Parafianie! Stajemy przed pilną potrzebą wykonania niezbędnych prac: %1. Wyrażam głęboką wdzięczność za dotychczasową życzliwość i bardzo proszę o wsparcie tej pilnej inicjatywy podczas dzisiejszej tacy oraz w płatnościach online na %2. Bóg zapłać!</source>
        <translation>Dear Parishioners! We are faced with an urgent need for essential work: %1. We express deep gratitude for your kindness and kindly ask for your support during today&apos;s collection and via online donations at %2. God bless you!</translation>
    </message>
    <message>
        <source>Drodzy Siostry i Bracia! Rozpoczynamy nową zbiórkę parafialną z przeznaczeniem na: %1. Każdy gest otwartego serca buduje naszą wspólnotę. Ofiary można składać do puszek, na tacę oraz bezpiecznie przez internet na %2. Bóg zapłać!</source>
        <translation>Dear Brothers and Sisters! We are launching a new parish initiative dedicated to: %1. Every open-hearted gesture strengthens our community. Donations can be made in church and online at %2. God bless you!</translation>
    </message>
    <message>
        <source>Drodzy Siostry i Bracia! Z całego serca dziękuję za Waszą stałą troskę o naszą świątynię i wspólnotę. Dzięki Waszemu wsparciu realizujemy cel: %1. Niech Pan Bóg wynagrodzi Waszą hojność swoim błogosławieństwem. Bóg zapłać!</source>
        <translation>Dear Brothers and Sisters! We thank you from the bottom of our hearts for your continuous care for our parish. Thanks to your support, we are accomplishing: %1. May the Lord reward your generosity. God bless you!</translation>
    </message>
    <message>
        <source>Dziękczynny, podsumowujący owoce wsparcia</source>
        <translation>Thanksgiving, summarizing fruits of support</translation>
    </message>
    <message>
        <source>Inteligentny moduł redagowania apelu, opisu i ogłoszeń</source>
        <translation>Smart assistant for appeals, descriptions, and pulpit announcements</translation>
    </message>
    <message>
        <source>Kopiuj tekst</source>
        <translation>Copy text</translation>
    </message>
    <message>
        <source>Kwota docelowa (PLN)</source>
        <translation>Target amount</translation>
    </message>
    <message>
        <source>Opis zbiórki na stronę internetową</source>
        <translation>Fundraiser description for website</translation>
    </message>
    <message>
        <source>Opisz krótko na co zbieramy fundusze...</source>
        <translation>Briefly describe what funds are being raised for...</translation>
    </message>
    <message>
        <source>Pełny sukces zbiórki</source>
        <translation>Full completion of the goal</translation>
    </message>
    <message>
        <source>Pierwsza ćwierć celu</source>
        <translation>First quarter of the goal</translation>
    </message>
    <message>
        <source>Pilny apel o pomoc (remont / awaria)</source>
        <translation>Urgent appeal for help (repairs / breakdown)</translation>
    </message>
    <message>
        <source>Proponowany tytuł (opcjonalnie)</source>
        <translation>Proposed title (optional)</translation>
    </message>
    <message>
        <source>Półmetek zbiórki</source>
        <translation>Halfway mark</translation>
    </message>
    <message>
        <source>Redagowanie...</source>
        <translation>Drafting...</translation>
    </message>
    <message>
        <source>Skopiowano tekst ogłoszeń!</source>
        <translation>Announcement text copied!</translation>
    </message>
    <message>
        <source>Składamy serdeczne podziękowania wszystkim ofiarodawcom wspierającym cel: %1. Dzięki Waszej ofiarności i otwartym sercom to dzieło staje się rzeczywistością.</source>
        <translation>We express our sincere gratitude to all donors supporting: %1. Thanks to your generosity, this work is becoming a reality.</translation>
    </message>
    <message>
        <source>Styl wypowiedzi duszpasterskiej</source>
        <translation>Pastoral tone of voice</translation>
    </message>
    <message>
        <source>Tekst na ogłoszenia z ambony</source>
        <translation>Pulpit announcement text</translation>
    </message>
    <message>
        <source>Treść apelu zbiórki</source>
        <translation>Fundraiser Appeal Content</translation>
    </message>
    <message>
        <source>Uroczysta msza św. w intencji darczyńców zbiórki</source>
        <translation>Solemn Holy Mass for fundraiser donors</translation>
    </message>
    <message>
        <source>Uroczyste poświęcenie dzieła i spotkanie wspólnotowe</source>
        <translation>Solemn blessing of the work and parish community gathering</translation>
    </message>
    <message>
        <source>Wieczór uwielbienia i adoracja dziękczynna</source>
        <translation>Evening of worship and thanksgiving adoration</translation>
    </message>
    <message>
        <source>Wpisz cel zbiórki, aby przygotować treść.</source>
        <translation>Enter the purpose of the fundraiser to prepare content.</translation>
    </message>
    <message>
        <source>Wspólnotowy (młodzież / Caritas / festyn)</source>
        <translation>Community &amp; parish life (youth / Caritas / festival)</translation>
    </message>
    <message>
        <source>Zastosuj treści</source>
        <translation>Apply content</translation>
    </message>
    <message>
        <source>Zbiórka parafialna na %1</source>
        <translation>Parish collection for %1</translation>
    </message>
    <message>
        <source>Zredaguj apel duszpasterski</source>
        <translation>Draft pastoral appeal</translation>
    </message>
    <message>
        <source>Zwracamy się z gorącą prośbą o pomoc w realizacji pilnego celu: %1. Niezbędne prace wymagają nakładów finansowych, których parafia nie jest w stanie pokryć z bieżących środków. Zapraszamy do wspólnego podjęcia tego wyzwania za pośrednictwem bezpiecznych płatności elektronicznych.</source>
        <translation>We earnestly ask for your help in achieving an urgent parish goal: %1. These works require funds beyond our current budget. You are warmly invited to support this effort securely via electronic contributions.</translation>
    </message>
</context>
<context>
    <name>FundraisingCampaignsPage</name>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; PLN z &lt;b&gt;%2&lt;/b&gt; PLN</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; PLN of &lt;b&gt;%2&lt;/b&gt; PLN</translation>
    </message>
    <message>
        <source>Aktywne zbiórki</source>
        <translation>Active fundraisers</translation>
    </message>
    <message>
        <source>Brak aktywnych zbiórek parafialnych.</source>
        <translation>No active parish fundraisers.</translation>
    </message>
    <message>
        <source>Błąd zapisu zbiórki w bazie: %1</source>
        <translation>Saving the fundraiser failed: %1</translation>
    </message>
    <message>
        <source>Najpierw wybierz lub skonfiguruj parafię.</source>
        <translation>Choose or set up a parish first.</translation>
    </message>
    <message>
        <source>Nowa zbiórka</source>
        <translation>New fundraiser</translation>
    </message>
    <message>
        <source>Pomyślnie utworzono i opublikowano nową zbiórkę celową!</source>
        <translation>The new fundraiser was created and published.</translation>
    </message>
    <message>
        <source>Szczegóły i kod WWW</source>
        <translation>Details and web code</translation>
    </message>
    <message>
        <source>Utwórz pierwszą celową zbiórkę parafialną, aby wierni mogli składać ofiary online.</source>
        <translation>Create the first parish fundraiser so that the faithful can give online.</translation>
    </message>
    <message>
        <source>Utwórz zbiórkę</source>
        <translation>Create fundraiser</translation>
    </message>
    <message>
        <source>Wszystkie Zbiórki i Inwestycje</source>
        <translation>All fundraisers and projects</translation>
    </message>
    <message>
        <source>Zbiórka zapisana na tym komputerze. Zostanie opublikowana po połączeniu z serwerem.</source>
        <translation>The fundraiser is saved on this computer. It will be published once the server is reachable.</translation>
    </message>
    <message>
        <source>Zbiórki parafialne</source>
        <translation>Parish fundraisers</translation>
    </message>
    <message>
        <source>Łącznie zebrano (PLN)</source>
        <translation>Collected in total (PLN)</translation>
    </message>
</context>
<context>
    <name>FundraisingDetailPage</name>
    <message>
        <source>% celu</source>
        <translation>% of the goal</translation>
    </message>
    <message>
        <source>Anonimowy Darczyńca</source>
        <translation>Anonymous donor</translation>
    </message>
    <message>
        <source>Brak wpłat online. Pierwsza wpłata pojawi się tutaj natychmiast po jej dokonaniu!</source>
        <translation>No online donations yet. The first one shows here as soon as it is made.</translation>
    </message>
    <message>
        <source>Cel: %1</source>
        <translation>Goal: %1</translation>
    </message>
    <message>
        <source>Integracja z witryną internetową parafii</source>
        <translation>Integration with the parish website</translation>
    </message>
    <message>
        <source>Intencja: &quot;</source>
        <translation>Intention: &quot;</translation>
    </message>
    <message>
        <source>Kod krótki (WordPress / Joomla / CMS):</source>
        <translation>Shortcode (WordPress / Joomla / CMS):</translation>
    </message>
    <message>
        <source>Kod modułu HTML (dowolna strona www):</source>
        <translation>HTML widget code (any website):</translation>
    </message>
    <message>
        <source>Kod modułu będzie dostępny po zapisaniu zbiórki.</source>
        <translation>The widget code is available once the campaign is saved.</translation>
    </message>
    <message>
        <source>Kod na stronę parafii</source>
        <translation>Code for the parish website</translation>
    </message>
    <message>
        <source>Kod udostępnienia zbiórki</source>
        <translation>Fundraiser sharing code</translation>
    </message>
    <message>
        <source>Kopiuj kod</source>
        <translation>Copy code</translation>
    </message>
    <message>
        <source>Kopiuj kod krótki</source>
        <translation>Copy the shortcode</translation>
    </message>
    <message>
        <source>Kopiuj kod modułu</source>
        <translation>Copy the widget code</translation>
    </message>
    <message>
        <source>Kopiuj na ogłoszenia</source>
        <translation>Copy for the announcements</translation>
    </message>
    <message>
        <source>Moduł na stronę parafii</source>
        <translation>Widget for the parish website</translation>
    </message>
    <message>
        <source>Nie można utworzyć kodu modułu: w ustawieniach programu brak adresu panelu parafii (PRODUCT_DASHBOARD_HOST).</source>
        <translation>The widget code cannot be made: the program&apos;s settings give no address of the parish panel (PRODUCT_DASHBOARD_HOST).</translation>
    </message>
    <message>
        <source>Parafianin</source>
        <translation>Parishioner</translation>
    </message>
    <message>
        <source>Skopiowano kod do schowka</source>
        <translation>The code was copied to the clipboard</translation>
    </message>
    <message>
        <source>Skopiowano kod modułu do schowka</source>
        <translation>The widget code was copied to the clipboard</translation>
    </message>
    <message>
        <source>Skopiowano kod modułu!</source>
        <translation>The widget code was copied.</translation>
    </message>
    <message>
        <source>Skopiowano kod zbiórki!</source>
        <translation>The fundraiser code was copied.</translation>
    </message>
    <message>
        <source>Skopiowano treść apelu!</source>
        <translation>The appeal text was copied.</translation>
    </message>
    <message>
        <source>Styl: %1</source>
        <translation>Style: %1</translation>
    </message>
    <message>
        <source>Udostępnianie na stronie parafii</source>
        <translation>Sharing on the parish website</translation>
    </message>
    <message>
        <source>Udostępnij kod na stronę</source>
        <translation>Share the code for the website</translation>
    </message>
    <message>
        <source>Wygenerowany apel na niedzielne msze</source>
        <translation>Generated appeal for the Sunday Masses</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Zebrano dotychczas</source>
        <translation>Collected so far</translation>
    </message>
    <message>
        <source>Ściana Darczyńców i Intencji (%1)</source>
        <translation>Wall of donors and intentions (%1)</translation>
    </message>
</context>
<context>
    <name>FundraisingWizardDialog</name>
    <message>
        <source>Aktywuj polski BLIK i karty Stripe</source>
        <translation>Turn on Polish BLIK and Stripe cards</translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Asystent apelu</source>
        <translation>Appeal assistant</translation>
    </message>
    <message>
        <source>Bezpośrednia wpłata na konto parafii</source>
        <translation>Direct payment to the parish account</translation>
    </message>
    <message>
        <source>Cel zbiórki (Tytuł publiczny)</source>
        <translation>Fundraiser purpose (public title)</translation>
    </message>
    <message>
        <source>Drodzy Parafianie, serdecznie dziękujemy za wszelkie ofiary złożone na renowację dachu naszej świątyni. Składamy staropolskie Bóg zapłać za Waszą troskę o wspólny dom modlitwy.</source>
        <translation>Dear parishioners, thank you warmly for every offering given for the restoration of our church roof. May God reward you for your care for our common house of prayer.</translation>
    </message>
    <message>
        <source>Dziękujemy za wsparcie zbiórki na ogrzewanie kościoła. Dzięki Waszym ofiarom nasza świątynia będzie ciepła i otwarta dla wszystkich wiernych.</source>
        <translation>Thank you for supporting the collection for the church heating. Thanks to your offerings our church will be warm and open to all the faithful.</translation>
    </message>
    <message>
        <source>Instalacja nowoczesnych promienników ciepła pod ławkami oraz uszczelnienie zabytkowych okien witrażowych.</source>
        <translation>Modern radiant heaters under the pews and sealing of the historic stained-glass windows.</translation>
    </message>
    <message>
        <source>Konserwacja i Renowacja Zabytkowego Dachu Świątyni</source>
        <translation>Conservation and restoration of the historic church roof</translation>
    </message>
    <message>
        <source>Krótkie wyjaśnienie dlaczego ta inwestycja jest ważna dla wspólnoty...</source>
        <translation>A short explanation of why this project matters to the community...</translation>
    </message>
    <message>
        <source>Kwota docelowa (PLN)</source>
        <translation>Target amount (PLN)</translation>
    </message>
    <message>
        <source>Modernizacja Ogrzewania i Termomodernizacja Kościoła</source>
        <translation>New heating and insulation for the church</translation>
    </message>
    <message>
        <source>Nieprawidłowa kwota</source>
        <translation>Invalid amount</translation>
    </message>
    <message>
        <source>Nowa Zbiórka Parafialna</source>
        <translation>New parish fundraiser</translation>
    </message>
    <message>
        <source>Np. 35000</source>
        <translation>E.g. 35000</translation>
    </message>
    <message>
        <source>Np. Renowacja zabytkowego ołtarza głównego</source>
        <translation>E.g. restoration of the historic high altar</translation>
    </message>
    <message>
        <source>Opis celu dla parafian (widoczny na stronie)</source>
        <translation>Description for parishioners (shown on the website)</translation>
    </message>
    <message>
        <source>Podaj kwotę</source>
        <translation>Enter an amount</translation>
    </message>
    <message>
        <source>Prace zabezpieczające poszycie dachowe kościoła przed okresem zimowym oraz wymiana rynien miedzianych.</source>
        <translation>Work to protect the church roof before the winter and to replace the copper gutters.</translation>
    </message>
    <message>
        <source>Publikacja zbiórki na stronie WWW z płatnością Stripe, BLIK, Apple Pay i kartami.</source>
        <translation>Publish the fundraiser on the website with Stripe, BLIK, Apple Pay and card payments.</translation>
    </message>
    <message>
        <source>Styl paska postępu na stronie WWW</source>
        <translation>Progress bar style on the website</translation>
    </message>
    <message>
        <source>Szybkie szablony celów parafialnych (opcjonalnie):</source>
        <translation>Quick templates of parish goals (optional):</translation>
    </message>
    <message>
        <source>Tekst, który proboszcz może odczytać w niedzielę...</source>
        <translation>A text the parish priest can read out on Sunday...</translation>
    </message>
    <message>
        <source>Treść ogłoszenia duszpasterskiego / podziękowania z ambony</source>
        <translation>Pastoral announcement / thanks from the pulpit</translation>
    </message>
    <message>
        <source>Wpisz cel zbiórki</source>
        <translation>Enter the purpose of the fundraiser</translation>
    </message>
    <message>
        <source>Wsparcie Parafialnego Koła Caritas i Osób Potrzebujących</source>
        <translation>Support for the parish Caritas and people in need</translation>
    </message>
    <message>
        <source>Zapisz zbiórkę</source>
        <translation>Save fundraiser</translation>
    </message>
    <message>
        <source>Zbiórka na paczki żywnościowe, zakup leków dla seniorów oraz wyprawki szkolne dla dzieci z najuboższych rodzin naszej parafii.</source>
        <translation>A collection for food parcels, medicines for the elderly and school kits for children of the poorest families of our parish.</translation>
    </message>
    <message>
        <source>„Wszystko, co uczyniliście jednemu z tych braci moich najmniejszych, Mnieście uczynili”. Dziękujemy za każdy dar serca na rzecz potrzebujących z naszej wspólnoty.</source>
        <translation>“Whatever you did for one of the least of these brothers of mine, you did for me.” Thank you for every gift of the heart for those in need in our community.</translation>
    </message>
    <message>
        <source>zł</source>
        <translation>PLN</translation>
    </message>
</context>
<context>
    <name>FuneralFormDialog</name>
    <message>
        <source>Dodaj pogrzeb</source>
        <translation>Add funeral</translation>
    </message>
    <message>
        <source>Edycja pogrzebu</source>
        <translation>Edit funeral</translation>
    </message>
    <message>
        <source>Nie udało się pobrać ID parafii. Spróbuj ponownie.</source>
        <translation>Could not read the parish. Try again.</translation>
    </message>
    <message>
        <source>Odczyt ze zdjęcia: Wprowadzono dane aktu zgonu do formularza.</source>
        <translation>Read from the photo: the death act&apos;s data is in the form.</translation>
    </message>
    <message>
        <source>Wystąpił błąd podczas zapisu aktu zgonu.</source>
        <translation>An error occurred while saving the death act.</translation>
    </message>
</context>
<context>
    <name>FuneralPreviewDialog</name>
    <message numerus="yes">
        <source>%n lat</source>
        <translation>
            <numerusform>%n year</numerusform>
            <numerusform>%n years</numerusform>
        </translation>
    </message>
    <message>
        <source>Akt Zgonu</source>
        <translation>Death record</translation>
    </message>
    <message>
        <source>Akt nr: %1</source>
        <translation>Record no.: %1</translation>
    </message>
    <message>
        <source>Akt zgonu jest widoczny na stronie parafii w nekrologach</source>
        <translation>The death record is shown among the obituaries on the parish web site</translation>
    </message>
    <message>
        <source>Akt zgonu nr %1 • Zmarł(a): %2 (wiek: %3</source>
        <translation>Death record no. %1 • Died: %2 (age: %3</translation>
    </message>
    <message>
        <source>Akt zgonu został zsynchronizowany z bazą w chmurze.</source>
        <translation>The death record was synchronised with the cloud database.</translation>
    </message>
    <message>
        <source>Akt zgonu zsynchronizowany z bazą w chmurze</source>
        <translation>Death record synchronised with the cloud database</translation>
    </message>
    <message>
        <source>Cmentarz i miejsce pochówku</source>
        <translation>Cemetery and place of burial</translation>
    </message>
    <message>
        <source>Dane osoby zmarłej</source>
        <translation>The deceased</translation>
    </message>
    <message>
        <source>Data urodzenia (Wiek)</source>
        <translation>Date of birth (age)</translation>
    </message>
    <message>
        <source>Edytuj pogrzeb</source>
        <translation>Edit the funeral</translation>
    </message>
    <message>
        <source>Imię i nazwisko</source>
        <translation>Full name</translation>
    </message>
    <message>
        <source>Intencje online</source>
        <translation>Online intentions</translation>
    </message>
    <message>
        <source>Kliknij, aby natychmiast zsynchronizować ten akt zgonu z bazą w chmurze</source>
        <translation>Click to synchronise this death record with the cloud database now</translation>
    </message>
    <message>
        <source>Liturgia pogrzebowa</source>
        <translation>Funeral liturgy</translation>
    </message>
    <message>
        <source>Lokalny</source>
        <translation>Local</translation>
    </message>
    <message>
        <source>Nie udało się zsynchronizować aktu zgonu. Sprawdź połączenie z siecią.</source>
        <translation>The death record could not be synchronised. Check the network connection.</translation>
    </message>
    <message>
        <source>Nie — tylko kancelaria</source>
        <translation>No — office only</translation>
    </message>
    <message>
        <source>Notatki kancelaryjne i duszpasterskie</source>
        <translation>Office and pastoral notes</translation>
    </message>
    <message>
        <source>Opublikowano na WWW</source>
        <translation>Published on the web site</translation>
    </message>
    <message>
        <source>Pogrzeb: %1</source>
        <translation>Funeral: %1</translation>
    </message>
    <message>
        <source>Publikacja internetowa i uwagi duszpasterskie</source>
        <translation>Web publication and pastoral notes</translation>
    </message>
    <message>
        <source>Strona WWW parafii</source>
        <translation>Parish web site</translation>
    </message>
    <message>
        <source>Tak — opublikowano</source>
        <translation>Yes — published</translation>
    </message>
    <message>
        <source>Wystąpił błąd podczas synchronizacji aktu zgonu.</source>
        <translation>An error occurred while synchronising the death record.</translation>
    </message>
    <message>
        <source>Wyłączone</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>Włączone (aktywne)</source>
        <translation>On (active)</translation>
    </message>
    <message>
        <source>Zgon: %1</source>
        <translation>Death: %1</translation>
    </message>
    <message>
        <source>Zsynchronizowano</source>
        <translation>Synchronised</translation>
    </message>
</context>
<context>
    <name>FuneralProviders</name>
    <message numerus="yes">
        <source>Cofnij import pogrzebów (%n rekordów)</source>
        <translation>
            <numerusform>Undo funeral import (%n record)</numerusform>
            <numerusform>Undo funeral import (%n records)</numerusform>
        </translation>
    </message>
    <message>
        <source>Nie udało się cofnąć importu pogrzebów.</source>
        <translation>Could not undo the funeral import.</translation>
    </message>
    <message>
        <source>Nie udało się przywrócić usuniętych wpisów pogrzebów.</source>
        <translation>Could not restore the deleted funeral records.</translation>
    </message>
    <message>
        <source>Usunięto pogrzeb</source>
        <translation>Funeral deleted</translation>
    </message>
</context>
<context>
    <name>FuneralsListPage</name>
    <message>
        <source>Brak pogrzebów do wydruku.</source>
        <translation>No funerals to print.</translation>
    </message>
    <message>
        <source>Brak pogrzebów do wyeksportowania.</source>
        <translation>No funerals to export.</translation>
    </message>
    <message>
        <source>Data pogrzebu: %1</source>
        <translation>Funeral date: %1</translation>
    </message>
    <message>
        <source>Kapłan: %1</source>
        <translation>Priest: %1</translation>
    </message>
    <message>
        <source>Miejsce pogrzebu: %1</source>
        <translation>Place of burial: %1</translation>
    </message>
    <message>
        <source>Numer Aktu: %1</source>
        <translation>Act number: %1</translation>
    </message>
    <message numerus="yes">
        <source>Pomyślnie dodano %n aktów zgonu do księgi.</source>
        <translation>
            <numerusform>Added %n death record to the register.</numerusform>
            <numerusform>Added %n death records to the register.</numerusform>
        </translation>
    </message>
    <message>
        <source>Zmarły: %1</source>
        <translation>Deceased: %1</translation>
    </message>
    <message>
        <source>Wydruki pogrzebów</source>
        <translation>Funeral printouts</translation>
    </message>
    <message>
        <source>Wybierz dokument do wygenerowania dla wybranej kartoteki pogrzebów.</source>
        <translation>Choose the document to generate for the chosen funeral record.</translation>
    </message>
    <message>
        <source>Wybierz wydruk pogrzebu</source>
        <translation>Choose a funeral printout</translation>
    </message>
</context>
<context>
    <name>GenealogicalTreeWidget</name>
    <message>
        <source>Brak danych do wyświetlenia drzewa genealogicznego</source>
        <translation>No data to draw the family tree</translation>
    </message>
    <message>
        <source>Pokolenie %1</source>
        <translation>Generation %1</translation>
    </message>
</context>
<context>
    <name>GregorianSeriesWizardDialog</name>
    <message numerus="yes">
        <source>%n kolizji</source>
        <translation>
            <numerusform>%n conflict</numerusform>
            <numerusform>%n conflicts</numerusform>
        </translation>
    </message>
    <message>
        <source>1. Dane i intencja</source>
        <translation>1. Details and intention</translation>
    </message>
    <message>
        <source>2. Harmonogram 30 dni</source>
        <translation>2. 30-day schedule</translation>
    </message>
    <message>
        <source>3. Zapis i Karta PDF</source>
        <translation>3. Save and PDF card</translation>
    </message>
    <message>
        <source>30 intencji</source>
        <translation>30 intentions</translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Błąd generowania harmonogramu: %1</source>
        <translation>Error generating the schedule: %1</translation>
    </message>
    <message>
        <source>Błąd rozwiązywania kolizji: %1</source>
        <translation>Error resolving conflicts: %1</translation>
    </message>
    <message>
        <source>Błąd sprawdzania kolizji: %1</source>
        <translation>Error checking conflicts: %1</translation>
    </message>
    <message>
        <source>Błąd zapisu serii: %1</source>
        <translation>Error saving the series: %1</translation>
    </message>
    <message>
        <source>Cykl 30 kolejnych dni za zmarłego (Deklaracja Kongregacji Soboru 1967 r.)</source>
        <translation>A cycle of 30 consecutive days for the deceased (Declaration of the Congregation of the Council, 1967)</translation>
    </message>
    <message>
        <source>Dni powszednie (pn–sb):</source>
        <translation>Weekdays (Mon–Sat):</translation>
    </message>
    <message>
        <source>Dowolny kapłan</source>
        <translation>Any priest</translation>
    </message>
    <message>
        <source>Dowolny kapłan / wg grafiku</source>
        <translation>Any priest / per the schedule</translation>
    </message>
    <message>
        <source>Drukuj kartę</source>
        <translation>Print card</translation>
    </message>
    <message>
        <source>Drukuj kartę PDF</source>
        <translation>Print PDF card</translation>
    </message>
    <message>
        <source>Dzień %1/30: Wybór celebransa</source>
        <translation>Day %1/30: Choose the celebrant</translation>
    </message>
    <message>
        <source>Generuj 30 dni</source>
        <translation>Generate 30 days</translation>
    </message>
    <message>
        <source>Godzina: %1 · %2</source>
        <translation>Time: %1 · %2</translation>
    </message>
    <message>
        <source>Główny celebrans (Opcjonalnie)</source>
        <translation>Main celebrant (optional)</translation>
    </message>
    <message>
        <source>Harmonogram 30 dni</source>
        <translation>30-day schedule</translation>
    </message>
    <message>
        <source>Imię i nazwisko zmarłego *</source>
        <translation>Full name of the deceased *</translation>
    </message>
    <message>
        <source>Intencja: śp. %1
Zamawiający: %2
Okres: %3 – %4
Identyfikator serii: %5</source>
        <translation>Intention: the late %1
Requested by: %2
Period: %3 – %4
Series ID: %5</translation>
    </message>
    <message>
        <source>Kreator Mszy Świętych Gregoriańskich</source>
        <translation>Gregorian Masses Wizard</translation>
    </message>
    <message>
        <source>Na tę godzinę (%1) istnieje już inna intencja w parafii</source>
        <translation>Another intention in the parish is already booked at this time (%1)</translation>
    </message>
    <message>
        <source>Niedziela</source>
        <translation>Sunday</translation>
    </message>
    <message>
        <source>Niedziele i święta:</source>
        <translation>Sundays and holy days:</translation>
    </message>
    <message>
        <source>Nowa seria</source>
        <translation>New series</translation>
    </message>
    <message>
        <source>Ofiara za całą serię została opłacona (stypendium przyjęte w całości)</source>
        <translation>The offering for the whole series has been paid (stipend received in full)</translation>
    </message>
    <message>
        <source>Początek cyklu gregoriańskiego (Dzień 1/30):</source>
        <translation>Start of the Gregorian cycle (Day 1/30):</translation>
    </message>
    <message>
        <source>Pomyślnie utworzono 30 Mszy Gregoriańskich</source>
        <translation>30 Gregorian Masses created</translation>
    </message>
    <message>
        <source>Pomyślnie zaplanowano i zapisano cykl 30 Mszy Gregoriańskich</source>
        <translation>The cycle of 30 Gregorian Masses has been scheduled and saved</translation>
    </message>
    <message numerus="yes">
        <source>Pozostało %n kolizji wymagających ręcznej zmiany godziny</source>
        <translation>
            <numerusform>%n conflict remains that needs the time changed by hand</numerusform>
            <numerusform>%n conflicts remain that need the time changed by hand</numerusform>
        </translation>
    </message>
    <message>
        <source>Rozwiąż kolizje</source>
        <translation>Resolve conflicts</translation>
    </message>
    <message>
        <source>Suma ofiary za 30 mszy (PLN)</source>
        <translation>Total offering for 30 Masses (PLN)</translation>
    </message>
    <message>
        <source>Wprowadź imię i nazwisko zmarłego</source>
        <translation>Enter the full name of the deceased</translation>
    </message>
    <message>
        <source>Wprowadź zamawiającego</source>
        <translation>Enter who requested the intention</translation>
    </message>
    <message>
        <source>Wstecz</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Wszystkie kolizje zostały pomyślnie rozwiązane</source>
        <translation>All conflicts have been resolved</translation>
    </message>
    <message>
        <source>Zakończenie (Dzień 30/30): %1</source>
        <translation>End (Day 30/30): %1</translation>
    </message>
    <message>
        <source>Zamawiający intencję *</source>
        <translation>Requested by *</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Zapisz serię</source>
        <translation>Save series</translation>
    </message>
    <message>
        <source>Zmień datę</source>
        <translation>Change date</translation>
    </message>
    <message>
        <source>Zmień godzinę Mszy</source>
        <translation>Change Mass time</translation>
    </message>
    <message>
        <source>Zmień kapłana</source>
        <translation>Change priest</translation>
    </message>
    <message>
        <source>ks.</source>
        <translation>Fr.</translation>
    </message>
    <message>
        <source>nieznany błąd</source>
        <translation>unknown error</translation>
    </message>
    <message>
        <source>np. śp. Jan Kowalski</source>
        <translation>e.g. the late John Smith</translation>
    </message>
    <message>
        <source>np. Żona z dziećmi</source>
        <translation>e.g. Wife and children</translation>
    </message>
    <message>
        <source>Średnie stypendium: %1 PLN / Msza Św. (30 intencji)</source>
        <translation>Average stipend: %1 PLN / Holy Mass (30 intentions)</translation>
    </message>
    <message>
        <source>— Dowolny kapłan / wg grafiku parafii —</source>
        <translation>— Any priest / per the parish schedule —</translation>
    </message>
    <message>
        <source>✔ Wszystkie 30 terminów wolne</source>
        <translation>✔ All 30 dates free</translation>
    </message>
</context>
<context>
    <name>HelpAndSupportPage</name>
    <message>
        <source>
Dotknij, aby skopiować</source>
        <translation>
Click to copy</translation>
    </message>
    <message>
        <source>%1 zgł.</source>
        <translation>%1 tickets</translation>
    </message>
    <message>
        <source>Adres e-mail</source>
        <translation>E-mail address</translation>
    </message>
    <message>
        <source>Baza Wiedzy &amp; Najczęstsze Pytania (FAQ)</source>
        <translation>Knowledge base &amp; frequently asked questions (FAQ)</translation>
    </message>
    <message>
        <source>Brak zgłoszeń.</source>
        <translation>No tickets.</translation>
    </message>
    <message>
        <source>Błąd wczytywania zgłoszeń: %1</source>
        <translation>Loading the tickets failed: %1</translation>
    </message>
    <message>
        <source>Błąd: %1</source>
        <translation>Error: %1</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Gdzie generowane są raporty statystyczne KPK 535 dla Kurii Diecezjalnej?</source>
        <translation>Where are the canon 535 statistical reports for the diocesan curia made?</translation>
    </message>
    <message>
        <source>ID parafii: %1</source>
        <translation>Parish ID: %1</translation>
    </message>
    <message>
        <source>Imię i nazwisko</source>
        <translation>Full name</translation>
    </message>
    <message>
        <source>Informacje kontaktowe</source>
        <translation>Contact details</translation>
    </message>
    <message>
        <source>Jak wydać odpis lub świadectwo chrztu i małżeństwa?</source>
        <translation>How do I issue a copy or certificate of baptism or marriage?</translation>
    </message>
    <message>
        <source>Jak wykonać i zabezpieczyć kopię zapasową bazy danych?</source>
        <translation>How do I make and keep a backup of the database?</translation>
    </message>
    <message>
        <source>Kategoria</source>
        <translation>Category</translation>
    </message>
    <message>
        <source>Każdy wpis zapisuje się od razu w bazie lokalnej na tym komputerze. Gdy połączenie wróci, zmiany same synchronizują się z chmurą parafii.</source>
        <translation>Every entry is saved at once in the local database on this computer. When the connection is back, the changes are synchronised with the parish&apos;s cloud by themselves.</translation>
    </message>
    <message>
        <source>Masz pytania lub potrzebujesz pomocy? Wypełnij formularz, a my skontaktujemy się z Tobą najszybciej, jak to możliwe.</source>
        <translation>Questions or need help? Fill in the form and we will get back to you as soon as we can.</translation>
    </message>
    <message>
        <source>Nie można otworzyć %1</source>
        <translation>Cannot open %1</translation>
    </message>
    <message>
        <source>Nowy</source>
        <translation>New</translation>
    </message>
    <message>
        <source>Otwórz księgę chrztów lub małżeństw, wyszukaj osobę i na karcie podglądu użyj przycisku drukowania lub świadectwa. Urzędowy formularz powstaje z danymi parafii i podpisem proboszcza.</source>
        <translation>Open the baptism or marriage register, find the person and use the print or certificate button on the preview card. The official form is made with the parish&apos;s details and the parish priest&apos;s signature.</translation>
    </message>
    <message>
        <source>Pełne ID: %1</source>
        <translation>Full ID: %1</translation>
    </message>
    <message>
        <source>Proszę podać poprawny adres e-mail</source>
        <translation>Please enter a valid e-mail address</translation>
    </message>
    <message>
        <source>Przeglądaj historię zgłoszeń serwisowych</source>
        <translation>Browse the history of your support tickets</translation>
    </message>
    <message>
        <source>Przez system korespondencji w module komunikacji: wybierz szablon duszpasterski, dopasuj go z pomocą asystenta i zaplanuj wysyłkę do parafian, którzy się zapisali.</source>
        <translation>Through the mailing system in the communication module: choose a pastoral template, adapt it with the assistant&apos;s help and schedule the sending to the parishioners who signed up.</translation>
    </message>
    <message>
        <source>Skopiowano ID parafii do schowka</source>
        <translation>The parish ID was copied to the clipboard</translation>
    </message>
    <message>
        <source>Szybkie odpowiedzi na codzienne pytania dotyczące prowadzenia kancelarii</source>
        <translation>Quick answers to everyday questions about running the parish office</translation>
    </message>
    <message>
        <source>Telefon</source>
        <translation>Phone</translation>
    </message>
    <message>
        <source>Temat</source>
        <translation>Subject</translation>
    </message>
    <message>
        <source>To pole jest wymagane</source>
        <translation>This field is required</translation>
    </message>
    <message>
        <source>Twoje zgłoszenia</source>
        <translation>Your tickets</translation>
    </message>
    <message>
        <source>W jaki sposób działa system w przypadku braku połączenia z internetem?</source>
        <translation>How does the system work without an internet connection?</translation>
    </message>
    <message>
        <source>W jaki sposób wysyłać ogłoszenia i biuletyny do parafian?</source>
        <translation>How do I send announcements and newsletters to parishioners?</translation>
    </message>
    <message>
        <source>W module analiz i w zestawieniach kancelarii: tam powstaje roczne sprawozdanie duszpasterskie i z ksiąg, do wydruku lub wysłania do kurii diecezjalnej.</source>
        <translation>In the analytics module and the office&apos;s summaries: there the yearly pastoral and register report is made, to print or to send to the diocesan curia.</translation>
    </message>
    <message>
        <source>W trakcie</source>
        <translation>In progress</translation>
    </message>
    <message>
        <source>W ustawieniach, w sekcji kopii zapasowych, w każdej chwili pobierzesz zaszyfrowany plik z pełnymi księgami i konfiguracją. Chmura przechowuje też codzienne kopie przez 7 dni.</source>
        <translation>In the settings, under backups, you can download at any time an encrypted file with all the registers and the configuration. The cloud also keeps daily copies for 7 days.</translation>
    </message>
    <message>
        <source>Wczytywanie…</source>
        <translation>Loading…</translation>
    </message>
    <message>
        <source>Wiadomość</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Wsparcie IT</source>
        <translation>IT support</translation>
    </message>
    <message>
        <source>Wysyłanie...</source>
        <translation>Sending...</translation>
    </message>
    <message>
        <source>Wyślij wiadomość</source>
        <translation>Send message</translation>
    </message>
    <message>
        <source>Wyślij zgłoszenie do zespołu wsparcia Sarvel</source>
        <translation>Send the ticket to the Sarvel support team</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Zamknięty</source>
        <translation>Closed</translation>
    </message>
    <message>
        <source>Zgłoszenie zostało wysłane! Dziękujemy.</source>
        <translation>The ticket was sent. Thank you!</translation>
    </message>
</context>
<context>
    <name>IhsIcon</name>
    <message>
        <source>I Komunia Święta (IHS)</source>
        <translation>First Holy Communion (IHS)</translation>
    </message>
</context>
<context>
    <name>ImportDialogI18n</name>
    <message>
        <source>%1 / %2 rek.</source>
        <translation>%1 / %2 rec.</translation>
    </message>
    <message>
        <source>Akt %1: %2</source>
        <translation>Act %1: %2</translation>
    </message>
    <message>
        <source>Błąd podczas aktualizacji powtórzeń: %1</source>
        <translation>Error updating duplicates: %1</translation>
    </message>
    <message>
        <source>Błędy</source>
        <translation>Errors</translation>
    </message>
    <message>
        <source>I Komunii</source>
        <comment>register name</comment>
        <translation>First Communions</translation>
    </message>
    <message>
        <source>Importowanie %1</source>
        <translation>Importing %1</translation>
    </message>
    <message>
        <source>Nadpisz powtórzenia</source>
        <translation>Overwrite duplicates</translation>
    </message>
    <message>
        <source>Nie wszystkie wiersze pliku zostały zaimportowane: powody są wymienione powyżej.</source>
        <translation>Not every row of the file was imported: the reasons are listed above.</translation>
    </message>
    <message>
        <source>Nowe rekordy (%1) zostały dodane. Rekordy o istniejących numerach aktów (%2) pozostawiono bez zmian.</source>
        <translation>New records (%1) were added. Records with existing certificate numbers (%2) were left unchanged.</translation>
    </message>
    <message>
        <source>Odczyt pliku...</source>
        <translation>Reading file...</translation>
    </message>
    <message>
        <source>Operacja importu zakończona.</source>
        <translation>Import operation completed.</translation>
    </message>
    <message>
        <source>Podsumowanie importu</source>
        <translation>Import Summary</translation>
    </message>
    <message>
        <source>Pominięte</source>
        <translation>Skipped</translation>
    </message>
    <message>
        <source>Pominięte wiersze pliku:</source>
        <translation>Skipped file rows:</translation>
    </message>
    <message>
        <source>Pomyślnie przetworzono wszystkie rekordy (%1%).</source>
        <translation>All records successfully processed (%1%).</translation>
    </message>
    <message numerus="yes">
        <source>Pomyślnie zaktualizowano %n istniejących rekordów.</source>
        <translation>
            <numerusform>Successfully updated %n existing record.</numerusform>
            <numerusform>Successfully updated %n existing records.</numerusform>
        </translation>
    </message>
    <message>
        <source>Powtórzenia</source>
        <translation>Duplicates</translation>
    </message>
    <message>
        <source>Proszę nie zamykać aplikacji podczas importu.</source>
        <translation>Please do not close the application during import.</translation>
    </message>
    <message>
        <source>Rejestr: %1</source>
        <translation>Register: %1</translation>
    </message>
    <message>
        <source>Trwa bezpieczne wprowadzanie i weryfikacja danych.</source>
        <translation>Safely importing and verifying data.</translation>
    </message>
    <message>
        <source>Trwa finalizacja i synchronizacja...</source>
        <translation>Finalizing and synchronizing...</translation>
    </message>
    <message>
        <source>Wczytywanie i analiza pliku...</source>
        <translation>Reading and analyzing file...</translation>
    </message>
    <message>
        <source>Wpis bez numeru aktu: %1</source>
        <translation>A record without an act number: %1</translation>
    </message>
    <message>
        <source>Wszystkie pozycje o unikalnych numerach aktów zostały pomyślnie zaimportowane.</source>
        <translation>All records with unique certificate numbers have been imported successfully.</translation>
    </message>
    <message>
        <source>Wybierz „Zostaw obecne dane”, aby zachować dotychczasowe wpisy, lub „Nadpisz powtórzenia”, aby zaktualizować je danymi z pliku.</source>
        <translation>Choose &quot;Keep existing data&quot; to preserve current entries, or &quot;Overwrite duplicates&quot; to update them with file data.</translation>
    </message>
    <message>
        <source>Wykryto powtórzenia (%1)</source>
        <translation>Duplicates detected (%1)</translation>
    </message>
    <message>
        <source>Zaimportowano</source>
        <translation>Imported</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Close</translation>
    </message>
    <message numerus="yes">
        <source>Zapisano %1 z %n rekordów (%2%)...</source>
        <translation>
            <numerusform>Saved %1 of %n record (%2%)...</numerusform>
            <numerusform>Saved %1 of %n records (%2%)...</numerusform>
        </translation>
    </message>
    <message>
        <source>Zostaw obecne dane</source>
        <translation>Keep existing data</translation>
    </message>
    <message>
        <source>bierzmowań</source>
        <comment>register name</comment>
        <translation>Confirmations</translation>
    </message>
    <message>
        <source>chrztów</source>
        <comment>register name</comment>
        <translation>Baptisms</translation>
    </message>
    <message>
        <source>małżeństw</source>
        <comment>register name</comment>
        <translation>Marriages</translation>
    </message>
    <message>
        <source>odpowiada usuniętemu wpisowi (ten sam identyfikator)</source>
        <translation>matches a deleted record (same id)</translation>
    </message>
    <message>
        <source>odpowiada usuniętemu wpisowi (ten sam numer aktu)</source>
        <translation>matches a deleted record (same act number)</translation>
    </message>
    <message>
        <source>oznaczony w pliku jako usunięty</source>
        <translation>marked deleted in the file</translation>
    </message>
    <message>
        <source>pogrzebów</source>
        <comment>register name</comment>
        <translation>Funerals</translation>
    </message>
    <message>
        <source>rodzin</source>
        <comment>register name</comment>
        <translation>Families</translation>
    </message>
    <message>
        <source>… i jeszcze %1</source>
        <translation>… and %1</translation>
    </message>
</context>
<context>
    <name>ImportErrorDialog</name>
    <message>
        <source>Asystent importu: %1</source>
        <translation>Import assistant: %1</translation>
    </message>
    <message>
        <source>Dane parafii są bezpieczne</source>
        <translation>Parish data is safe</translation>
    </message>
    <message>
        <source>Kod błędu / Wyjątek:</source>
        <translation>Error code / Exception:</translation>
    </message>
    <message>
        <source>Kopiuj log</source>
        <translation>Copy log</translation>
    </message>
    <message>
        <source>Pobierz szablon CSV</source>
        <translation>Download CSV template</translation>
    </message>
    <message>
        <source>Pokaż szczegóły diagnostyczne dla wsparcia IT</source>
        <translation>Show diagnostic details for IT support</translation>
    </message>
    <message>
        <source>Skopiowano</source>
        <translation>Copied</translation>
    </message>
    <message>
        <source>Ukryj szczegóły diagnostyczne</source>
        <translation>Hide diagnostic details</translation>
    </message>
    <message>
        <source>Zalecane kroki postępowania:</source>
        <translation>Recommended steps:</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>ImportExportMenuButton</name>
    <message>
        <source>Import</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Import / Eksport CSV</source>
        <translation>Import / Export CSV</translation>
    </message>
</context>
<context>
    <name>ImportFeedback</name>
    <message>
        <source>Asystent importu: %1</source>
        <translation>Import assistant: %1</translation>
    </message>
    <message>
        <source>Błąd eksportu %1: %2</source>
        <translation>Export error (%1): %2</translation>
    </message>
</context>
<context>
    <name>ImprovedSyncService</name>
    <message>
        <source>Brak połączenia z internetem</source>
        <translation>No internet connection</translation>
    </message>
    <message>
        <source>Synchronizacja wstrzymana z powodu awarii połączenia (Circuit Breaker OPEN). Nastąpi automatyczne wznowienie po ustabilizowaniu sieci.</source>
        <translation>Synchronisation is paused after connection failures (circuit breaker open). It resumes by itself once the network is stable.</translation>
    </message>
</context>
<context>
    <name>InlineDictationButton</name>
    <message>
        <source>Anuluj (Esc)</source>
        <translation>Cancel (Esc)</translation>
    </message>
    <message>
        <source>Brak mikrofonu: wpisz treść aktu w polu poniżej.</source>
        <translation>No microphone: type the act into the box below.</translation>
    </message>
    <message>
        <source>Brak modelu mowy dla tego języka: wpisz treść aktu w polu dyktowania.</source>
        <translation>No speech model for this language: type the act into the dictation box.</translation>
    </message>
    <message>
        <source>Błyskawiczne nanoszenie pól...</source>
        <translation>Instant field population...</translation>
    </message>
    <message>
        <source>Cofnij</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Cofnięto naniesienie podyktowanych danych formularza.</source>
        <translation>Dictated form fields population undone.</translation>
    </message>
    <message>
        <source>Dyktuj dane członka rodziny</source>
        <translation>Dictate family member details</translation>
    </message>
    <message>
        <source>Dyktuj intencję mszalną</source>
        <translation>Dictate Mass intention</translation>
    </message>
    <message>
        <source>Dyktuj kartotekę rodziny lub osoby</source>
        <translation>Dictate family or person profile</translation>
    </message>
    <message>
        <source>Dyktuj ofiarę lub darowiznę</source>
        <translation>Dictate donation or offering</translation>
    </message>
    <message>
        <source>Dyktuj treść aktu</source>
        <translation>Dictate act content</translation>
    </message>
    <message>
        <source>Dyktuj treść aktu I Komunii Świętej</source>
        <translation>Dictate First Communion record</translation>
    </message>
    <message>
        <source>Dyktuj treść aktu bierzmowania</source>
        <translation>Dictate confirmation certificate</translation>
    </message>
    <message>
        <source>Dyktuj treść aktu chrztu</source>
        <translation>Dictate baptism certificate</translation>
    </message>
    <message>
        <source>Dyktuj treść aktu małżeństwa</source>
        <translation>Dictate marriage certificate</translation>
    </message>
    <message>
        <source>Dyktuj treść aktu zgonu</source>
        <translation>Dictate funeral record</translation>
    </message>
    <message>
        <source>Inicjalizacja mikrofonu...</source>
        <translation>Initializing microphone...</translation>
    </message>
    <message>
        <source>Mów swobodnie treść aktu (dane osoby, rodziców, chrzestnych, daty, uwagi)...</source>
        <translation>Speak freely the act details (person data, parents, godparents, dates, remarks)...</translation>
    </message>
    <message>
        <source>Nie udało się wyodrębnić danych. Spróbuj podyktować ponownie.</source>
        <translation>Could not extract fields. Please try dictating again.</translation>
    </message>
    <message>
        <source>Nie zarejestrowano głosu. Spróbuj podyktować ponownie.</source>
        <translation>No voice detected. Please try dictating again.</translation>
    </message>
    <message>
        <source>Pozostało:</source>
        <translation>Remaining:</translation>
    </message>
    <message>
        <source>SŁUCHAM</source>
        <translation>LISTENING</translation>
    </message>
    <message>
        <source>Słucham...</source>
        <translation>Listening...</translation>
    </message>
    <message>
        <source>Słucham... Mów wyraźnie po polsku</source>
        <translation>Listening... Speak clearly</translation>
    </message>
    <message>
        <source>Uzupełniono %1 pól z dyktowania</source>
        <translation>Populated %1 fields from dictation</translation>
    </message>
    <message>
        <source>WPISYWANIE</source>
        <translation>TYPING</translation>
    </message>
    <message>
        <source>Wpisz treść aktu (dane osoby, rodziców, chrzestnych, daty, uwagi)...</source>
        <translation>Type the act details (person data, parents, godparents, dates, remarks)...</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Zatrzymaj i uzupełnij natychmiast (Stop)</source>
        <translation>Stop and populate immediately (Stop)</translation>
    </message>
    <message>
        <source>⚡ Pola uzupełnione natychmiast. Asystent Cyfrowy weryfikuje szczegóły w tle...</source>
        <translation>⚡ Fields populated instantly. The Digital Assistant is refining details in background...</translation>
    </message>
    <message>
        <source>⚡ Uzupełniono natychmiast %1 pól. Trwa doprecyzowywanie...</source>
        <translation>⚡ Instantly populated %1 fields. Refining...</translation>
    </message>
</context>
<context>
    <name>InlineEditRecordDialog</name>
    <message>
        <source>Anuluj</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Identyfikacja w księdze parafialnej</source>
        <translation>Place in the parish register</translation>
    </message>
    <message>
        <source>Sprawdź i popraw dane</source>
        <translation>Check and correct the data</translation>
    </message>
    <message>
        <source>Upewnij się, że dane są poprawne przed zapisaniem • Pewność odczytu: %1</source>
        <translation>Make sure the data is right before saving • Reading confidence: %1</translation>
    </message>
    <message>
        <source>Uwagi / adnotacje marginesowe / formuły</source>
        <translation>Notes / margin annotations / formulas</translation>
    </message>
    <message>
        <source>Uwagi i formuły kanoniczne</source>
        <translation>Notes and canonical formulas</translation>
    </message>
    <message>
        <source>Wszelkie dodatkowe informacje odczytane ze strony</source>
        <translation>Any other information read from the page</translation>
    </message>
    <message>
        <source>Zapisz skorygowany wpis i oznacz jako zweryfikowany</source>
        <translation>Save the corrected entry and mark it as checked</translation>
    </message>
    <message>
        <source>Zatwierdź</source>
        <translation>Approve</translation>
    </message>
</context>
<context>
    <name>InputValidator</name>
    <message>
        <source>Email jest wymagany</source>
        <translation>The e-mail is required</translation>
    </message>
    <message>
        <source>Email jest za długi</source>
        <translation>The e-mail is too long</translation>
    </message>
    <message>
        <source>Hasło musi mieć co najmniej 8 znaków</source>
        <translation>The password must have at least 8 characters</translation>
    </message>
    <message>
        <source>Hasło musi zawierać co najmniej jedną cyfrę</source>
        <translation>The password must contain at least one digit</translation>
    </message>
    <message>
        <source>Hasło musi zawierać co najmniej jedną małą literę</source>
        <translation>The password must contain at least one lower-case letter</translation>
    </message>
    <message>
        <source>Hasło musi zawierać co najmniej jedną wielką literę</source>
        <translation>The password must contain at least one capital letter</translation>
    </message>
    <message>
        <source>Nieprawidłowy format email</source>
        <translation>Invalid e-mail format</translation>
    </message>
    <message>
        <source>Nieprawidłowy format numeru telefonu</source>
        <translation>Invalid phone number format</translation>
    </message>
    <message>
        <source>Proszę wprowadzić hasło</source>
        <translation>Please enter your password</translation>
    </message>
    <message>
        <source>To hasło jest zbyt popularne. Użyj bezpieczniejszego hasła.</source>
        <translation>This password is too common. Use a safer password.</translation>
    </message>
</context>
<context>
    <name>IntentionCalendarState</name>
    <message numerus="yes">
        <source>Cofnij import intencji (%n rekordów)</source>
        <translation>
            <numerusform>Undo intention import (%n record)</numerusform>
            <numerusform>Undo intention import (%n records)</numerusform>
        </translation>
    </message>
    <message>
        <source>Błąd ładowania danych: %1</source>
        <translation>Error loading data: %1</translation>
    </message>
    <message>
        <source>Usunięto intencję</source>
        <translation>Intention deleted</translation>
    </message>
</context>
<context>
    <name>IntentionDayView</name>
    <message>
        <source>+ Dodaj intencję</source>
        <translation>+ Add intention</translation>
    </message>
    <message>
        <source>Brak intencji dla tej mszy.</source>
        <translation>No intentions for this mass.</translation>
    </message>
    <message>
        <source>Brak mszy i intencji na ten dzień.</source>
        <translation>No masses or intentions on this day.</translation>
    </message>
    <message>
        <source>Dodaj intencję</source>
        <translation>Add intention</translation>
    </message>
    <message>
        <source>Dodaj intencję do tej mszy</source>
        <translation>Add an intention to this mass</translation>
    </message>
    <message>
        <source>Dodaj intencję na %1</source>
        <translation>Add an intention at %1</translation>
    </message>
    <message>
        <source>Dostępne godziny z harmonogramu:</source>
        <translation>Available times from the schedule:</translation>
    </message>
    <message>
        <source>Edytuj</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Godziny z harmonogramu (dla wybranego dnia):</source>
        <translation>Times from the schedule (for the selected day):</translation>
    </message>
    <message>
        <source>Intencje bez mszy</source>
        <translation>Intentions without a mass</translation>
    </message>
    <message>
        <source>Msza o %1</source>
        <translation>Mass at %1</translation>
    </message>
    <message>
        <source>Parafianin</source>
        <translation>Parishioner</translation>
    </message>
    <message>
        <source>Powiadomienia i Potwierdzenie (SMS / E-mail / Bilet)</source>
        <translation>Notices and confirmation (SMS / e-mail / ticket)</translation>
    </message>
    <message>
        <source>Stypendium nieopłacone (Przeciągnij w prawo, aby opłacić)</source>
        <translation>Stipend unpaid (swipe right to mark it paid)</translation>
    </message>
    <message>
        <source>Stypendium opłacone (Przeciągnij w prawo, aby zmienić)</source>
        <translation>Stipend paid (swipe right to change)</translation>
    </message>
    <message>
        <source>Usuń</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Usuń intencję 🗑</source>
        <translation>Delete intention 🗑</translation>
    </message>
    <message>
        <source>Zamówiona przez: %1</source>
        <translation>Ordered by: %1</translation>
    </message>
    <message>
        <source>☰ Intencje bez dopasowanej mszy</source>
        <translation>☰ Intentions without a matching mass</translation>
    </message>
    <message>
        <source>✔ Oznacz jako nieopłacone</source>
        <translation>✔ Mark as unpaid</translation>
    </message>
    <message>
        <source>✔ Oznacz jako opłacone</source>
        <translation>✔ Mark as paid</translation>
    </message>
</context>
<context>
    <name>IntentionFormAssistants</name>
    <message>
        <source>Za zmarłych (Za śp. ... z prośbą o łaskę nieba)</source>
        <translation>For the deceased (For the late ... asking for the grace of heaven)</translation>
    </message>
    <message>
        <source>Dziękczynno-błagalna (Podziękowanie za łaski)</source>
        <translation>Thanksgiving and petition (Thanks for graces)</translation>
    </message>
    <message>
        <source>O zdrowie i opiekę Matki Bożej</source>
        <translation>For health and the care of Our Lady</translation>
    </message>
    <message>
        <source>Jubileuszowa / Małżeńska</source>
        <translation>Jubilee / Marriage</translation>
    </message>
    <message>
        <source>Sformułuj intencję według tradycyjnej formuły liturgicznej i poprawnej polszczyzny:</source>
        <translation>Word the intention in the traditional liturgical formula and correct Polish:</translation>
    </message>
    <message>
        <source>Wybierz typ sformułowania</source>
        <translation>Choose the kind of wording</translation>
    </message>
    <message>
        <source>Treść intencji</source>
        <translation>Intention text</translation>
    </message>
    <message>
        <source>Formatuj liturgicznie</source>
        <translation>Format liturgically</translation>
    </message>
    <message>
        <source>Za śp. Jana Kowalskiego</source>
        <translation>For the late Jan Kowalski</translation>
    </message>
    <message>
        <source>Za śp. Jana Kowalskiego z prośbą o łaskę nieba i życie wieczne</source>
        <translation>For the late Jan Kowalski, asking for the grace of heaven and eternal life</translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Użyj tej intencji</source>
        <translation>Use this intention</translation>
    </message>
    <message>
        <source>Asystent Formuły Liturgicznej</source>
        <translation>Liturgical Formula Assistant</translation>
    </message>
    <message>
        <source>Poprawna forma według tradycji Kościoła</source>
        <translation>The correct form in the Church&apos;s tradition</translation>
    </message>
    <message>
        <source>Wpisz lub podyktuj treść intencji językiem naturalnym. System automatycznie rozpozna datę, godzinę, zamawiającego oraz kwotę ofiary.</source>
        <translation>Type or dictate the intention in plain language. The system recognises the date, the time, who requested it and the offering amount.</translation>
    </message>
    <message>
        <source>np. W niedzielę o 11:30 za śp. Józefa Kowalskiego od syna z rodziną, ofiara 100 zł</source>
        <translation>e.g. On Sunday at 11:30 for the late Józef Kowalski, from his son and family, offering 100 PLN</translation>
    </message>
    <message>
        <source>Za śp. zmarłego</source>
        <translation>For a deceased person</translation>
    </message>
    <message>
        <source>Dziękczynna</source>
        <translation>Thanksgiving</translation>
    </message>
    <message>
        <source>W niedzielę o 11:30 za śp. Jana Kowalskiego od rodziny, ofiara 100 zł</source>
        <translation>On Sunday at 11:30 for the late Jan Kowalski, from the family, offering 100 PLN</translation>
    </message>
    <message>
        <source>W intencji dziękczynnej z okazji 25-lecia małżeństwa Anny i Piotra, ofiara 150 zł</source>
        <translation>In thanksgiving for the 25th wedding anniversary of Anna and Piotr, offering 150 PLN</translation>
    </message>
    <message>
        <source>Uzupełnij formularz</source>
        <translation>Fill in the form</translation>
    </message>
    <message>
        <source>Inteligentne uzupełnienie</source>
        <translation>Smart fill</translation>
    </message>
    <message>
        <source>Automatyczne rozpoznawanie treści intencji i ofiary</source>
        <translation>Automatic recognition of the intention and the offering</translation>
    </message>
</context>
<context>
    <name>IntentionFormDialog</name>
    <message>
        <source>

Święta w tej serii, w które porządek Mszy może być inny niż w grafiku: %1</source>
        <translation>

Feasts in this series, when the order of masses may differ from the schedule: %1</translation>
    </message>
    <message>
        <source>%1 (zajęta)</source>
        <translation>%1 (taken)</translation>
    </message>
    <message>
        <source>%1 r.</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>+ Zapisz rodzaj</source>
        <translation>+ Save kind</translation>
    </message>
    <message>
        <source>, godz. %1</source>
        <translation>, %1</translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Autouzupełnianie</source>
        <translation>Autofill</translation>
    </message>
    <message>
        <source>Brak kapłana</source>
        <translation>No priest</translation>
    </message>
    <message>
        <source>Brak typu</source>
        <translation>No kind</translation>
    </message>
    <message>
        <source>Brak zdefiniowanych godzin mszy dla tego dnia. Dodaj harmonogram w Ustawieniach.</source>
        <translation>No mass times are set for this day. Add a schedule in the settings.</translation>
    </message>
    <message>
        <source>Błąd ładowania godzin mszy: %1</source>
        <translation>Error loading the mass times: %1</translation>
    </message>
    <message>
        <source>Błąd ładowania typów: %1</source>
        <translation>Error loading the kinds: %1</translation>
    </message>
    <message>
        <source>Czy na pewno chcesz utworzyć cykl %1 intencji mszalnych w kalendarzu od %2 do %3?</source>
        <translation>Do you want to create a series of %1 mass intentions in the calendar from %2 to %3?</translation>
    </message>
    <message>
        <source>Częstotliwość w kalendarzu:</source>
        <translation>Frequency in the calendar:</translation>
    </message>
    <message>
        <source>Dodaj</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Dodaj intencję mszalną</source>
        <translation>Add mass intention</translation>
    </message>
    <message>
        <source>Edytuj intencję</source>
        <translation>Edit intention</translation>
    </message>
    <message>
        <source>Formatowanie liturgiczne</source>
        <translation>Liturgical formatting</translation>
    </message>
    <message>
        <source>Godzina %1 ma już intencję — wybierz inną godzinę albo zapisz intencję zbiorczą o tej godzinie.</source>
        <translation>%1 already holds an intention — choose another time, or save a collective intention at that time.</translation>
    </message>
    <message>
        <source>Godzina %1 nie występuje w stałym grafiku mszy w tym dniu tygodnia (np. msza okolicznościowa, ślubna lub pogrzebowa).</source>
        <translation>The time %1 is not in the regular mass schedule on this weekday (e.g. an occasional, wedding or funeral mass).</translation>
    </message>
    <message>
        <source>Godzina Mszy *</source>
        <translation>Mass time *</translation>
    </message>
    <message>
        <source>Harmonogram %1 Mszy: od %2 do %3</source>
        <translation>Schedule of %1 masses: from %2 to %3</translation>
    </message>
    <message>
        <source>Imię i nazwisko osoby zamawiającej</source>
        <translation>Name of the person ordering</translation>
    </message>
    <message>
        <source>Inne</source>
        <translation>Other</translation>
    </message>
    <message>
        <source>Kapłan</source>
        <translation>Priest</translation>
    </message>
    <message>
        <source>Kwota ofiary (zł)</source>
        <translation>Offering (PLN)</translation>
    </message>
    <message>
        <source>Msza Święta
</source>
        <translation>Holy Mass
</translation>
    </message>
    <message>
        <source>Na %1 przyjęto już intencję: &quot;%2&quot;. Możesz zapisać intencję jako zbiorczą lub wybrać inną godzinę.</source>
        <translation>An intention is already booked at %1: &quot;%2&quot;. You can save this one as a collective intention or choose another time.</translation>
    </message>
    <message>
        <source>Nazwa może mieć maksymalnie 120 znaków</source>
        <translation>The name may have at most 120 characters</translation>
    </message>
    <message>
        <source>Odczyt ze zdjęcia: Wprowadzono dane intencji do formularza.</source>
        <translation>Read from the photo: the intention&apos;s data is in the form.</translation>
    </message>
    <message>
        <source>Opis intencji *</source>
        <translation>Intention *</translation>
    </message>
    <message>
        <source>Opłacona</source>
        <translation>Paid</translation>
    </message>
    <message>
        <source>Otwórz Zaawansowany Kreator Serii 30 Dni</source>
        <translation>Open the advanced 30-day series wizard</translation>
    </message>
    <message>
        <source>Podaj nazwę rodzaju intencji</source>
        <translation>Give the name of the kind</translation>
    </message>
    <message>
        <source>Pomyślnie uzupełniono formularz przez Asystenta Kancelarii!</source>
        <translation>The office assistant filled in the form.</translation>
    </message>
    <message>
        <source>Rodzaj intencji</source>
        <translation>Kind of intention</translation>
    </message>
    <message>
        <source>Rodzaj wpisu / cykl intencji:</source>
        <translation>Kind of entry / series:</translation>
    </message>
    <message>
        <source>Taki rodzaj już istnieje</source>
        <translation>This kind already exists</translation>
    </message>
    <message>
        <source>Utwórz %1 Mszy</source>
        <translation>Create %1 masses</translation>
    </message>
    <message>
        <source>Utwórz cykl mszy: Gregoriańskich (30)</source>
        <translation>Create a series: Gregorian masses (30)</translation>
    </message>
    <message>
        <source>Utwórz cykl mszy: Suplikacyjnych (7)</source>
        <translation>Create a series: supplicatory masses (7)</translation>
    </message>
    <message>
        <source>Wczytaj dane z dokumentu lub skanu papierowego</source>
        <translation>Read the data from a document or a paper scan</translation>
    </message>
    <message>
        <source>Wczytaj ze skanu</source>
        <translation>Read from a scan</translation>
    </message>
    <message>
        <source>Wolne godziny w tym dniu z porządku nabożeństw:</source>
        <translation>Free times of the schedule on this day:</translation>
    </message>
    <message>
        <source>Wpisana w księdze</source>
        <translation>Entered in the book</translation>
    </message>
    <message>
        <source>Wpisz rodzaj intencji</source>
        <translation>Type the kind of intention</translation>
    </message>
    <message>
        <source>Wybierz godzinę Mszy</source>
        <translation>Choose the mass time</translation>
    </message>
    <message>
        <source>Wybierz kapłana</source>
        <translation>Choose the priest</translation>
    </message>
    <message>
        <source>Wybierz rodzaj intencji</source>
        <translation>Choose the kind of intention</translation>
    </message>
    <message>
        <source>Wykryto kolizję terminu Mszy Świętej!</source>
        <translation>This mass already holds an intention!</translation>
    </message>
    <message>
        <source>Zamawiający *</source>
        <translation>Ordered by *</translation>
    </message>
    <message>
        <source>Zapisywanie...</source>
        <translation>Saving...</translation>
    </message>
    <message>
        <source>Zapisz intencję</source>
        <translation>Save intention</translation>
    </message>
    <message>
        <source>Zapisz zmiany</source>
        <translation>Save changes</translation>
    </message>
    <message>
        <source>np. Błagalna o zdrowie</source>
        <translation>e.g. For good health</translation>
    </message>
    <message>
        <source>np. Za śp. Jana Kowalskiego...</source>
        <translation>e.g. For the late Jan Kowalski...</translation>
    </message>
    <message>
        <source>pl</source>
        <translation>en</translation>
    </message>
    <message>
        <source>⚠ Godzina poza stałym porządkiem nabożeństw</source>
        <translation>⚠ A time outside the regular mass schedule</translation>
    </message>
    <message>
        <source>✔ Termin wolny — zgodny z porządkiem nabożeństw parafii.</source>
        <translation>✔ Free — in line with the parish&apos;s mass schedule.</translation>
    </message>
    <message>
        <source>

Bez Mszy o %1 w porządku nabożeństw (%2 dni): %3. W te dni intencja zostanie zapisana na najbliższą Mszę tego dnia.</source>
        <translation>

No mass at %1 in the schedule (%2 days): %3. On these days the intention will be saved at that day&apos;s nearest mass.</translation>
    </message>
    <message>
        <source>

Bez żadnej Mszy w porządku nabożeństw (%1 dni): %2. Te intencje zostaną zapisane na %3 i pokażą się wśród intencji bez dopasowanej mszy; można je potem przenieść na inną godzinę.</source>
        <translation>

No mass at all in the schedule (%1 days): %2. These intentions will be saved at %3 and shown among the intentions without a matching mass; they can be moved to another time later.</translation>
    </message>
    <message>
        <source>Kwota ofiary to ofiara za cały cykl: dzieli się ją na %1 Mszy.</source>
        <translation>The offering is the offering for the whole series: it is shared among its %1 masses.</translation>
    </message>
</context>
<context>
    <name>IntentionFormState</name>
    <message>
        <source>Na wybraną godzinę istnieje już intencja.</source>
        <translation>An intention already stands at the chosen time.</translation>
    </message>
    <message>
        <source>Wybierz godzinę Mszy Świętej</source>
        <translation>Choose the time of the Mass</translation>
    </message>
    <message>
        <source>Dodano intencję</source>
        <translation>Intention added</translation>
    </message>
    <message>
        <source>Zaktualizowano intencję</source>
        <translation>Intention updated</translation>
    </message>
</context>
<context>
    <name>IntentionNotificationDialog</name>
    <message>
        <source>Bilet / Bloczek PDF</source>
        <translation>Ticket / PDF slip</translation>
    </message>
    <message>
        <source>Brak danych parafii</source>
        <translation>No parish data</translation>
    </message>
    <message>
        <source>Drukuj bezpośrednio</source>
        <translation>Print directly</translation>
    </message>
    <message>
        <source>E-mail zamawiającego</source>
        <translation>E-mail of the person ordering</translation>
    </message>
    <message>
        <source>Elektroniczne potwierdzenie intencji</source>
        <translation>Electronic confirmation of the intention</translation>
    </message>
    <message>
        <source>Format A6 (Karta)</source>
        <translation>A6 format (card)</translation>
    </message>
    <message>
        <source>Kopiuj E-mail</source>
        <translation>Copy e-mail</translation>
    </message>
    <message>
        <source>Kopiuj treść</source>
        <translation>Copy text</translation>
    </message>
    <message>
        <source>Nie odnaleziono aktywnej konfiguracji parafii.</source>
        <translation>No active parish configuration was found.</translation>
    </message>
    <message>
        <source>Nie udało się wysłać potwierdzenia: %1</source>
        <translation>The confirmation could not be sent: %1</translation>
    </message>
    <message>
        <source>Nr telefonu zamawiającego</source>
        <translation>Telephone of the person ordering</translation>
    </message>
    <message>
        <source>Parafianin</source>
        <translation>Parishioner</translation>
    </message>
    <message>
        <source>Podaj adres e-mail zamawiającego.</source>
        <translation>Enter the e-mail address of the person ordering.</translation>
    </message>
    <message>
        <source>Podgląd PDF</source>
        <translation>PDF preview</translation>
    </message>
    <message>
        <source>Potwierdzenie i Ofiara</source>
        <translation>Confirmation and offering</translation>
    </message>
    <message>
        <source>Potwierdzenie intencji czeka w Chmurze Sarvel na wysłanie na adres %1.</source>
        <translation>The confirmation of the intention is waiting in Sarvel Cloud to be sent to %1.</translation>
    </message>
    <message>
        <source>Potwierdzenie intencji zostało pomyślnie wysłane przez Chmurę Sarvel na adres %1.</source>
        <translation>The confirmation of the intention was sent through Sarvel Cloud to %1.</translation>
    </message>
    <message>
        <source>Program pocztowy</source>
        <translation>Mail program</translation>
    </message>
    <message>
        <source>Przypomnienie przed Mszą</source>
        <translation>Reminder before Mass</translation>
    </message>
    <message>
        <source>Serwer poczty nie przyjął potwierdzenia dla %1.</source>
        <translation>The mail server did not accept the confirmation for %1.</translation>
    </message>
    <message>
        <source>Skopiowano SMS do schowka (brak domyślnej aplikacji SMS).</source>
        <translation>The SMS was copied to the clipboard (no default SMS application).</translation>
    </message>
    <message>
        <source>Skopiowano treść przypomnienia do schowka.</source>
        <translation>The reminder text was copied to the clipboard.</translation>
    </message>
    <message>
        <source>Skopiowano treść wiadomości e-mail.</source>
        <translation>The e-mail text was copied.</translation>
    </message>
    <message>
        <source>Temat: %1</source>
        <translation>Subject: %1</translation>
    </message>
    <message>
        <source>Termiczny 80mm</source>
        <translation>Thermal 80 mm</translation>
    </message>
    <message>
        <source>Termin: %1 %2 · %3</source>
        <translation>Date: %1 %2 · %3</translation>
    </message>
    <message>
        <source>Treść przypomnienia (SMS / Komunikator):</source>
        <translation>Reminder text (SMS / messenger):</translation>
    </message>
    <message>
        <source>Wyślij SMS</source>
        <translation>Send SMS</translation>
    </message>
    <message>
        <source>Wyślij przez Chmurę Sarvel</source>
        <translation>Send through Sarvel Cloud</translation>
    </message>
    <message>
        <source>np. jan.kowalski@example.com</source>
        <translation>e.g. john.smith@example.com</translation>
    </message>
    <message>
        <source>✉ Powiadomienia i Potwierdzenia Intencji</source>
        <translation>✉ Intention notices and confirmations</translation>
    </message>
    <message>
        <source>Generuje estetyczny bloczek z kodem QR, podsumowaniem stypendium mszalnego i pieczęcią kancelarii.</source>
        <translation>Generates a neat receipt with a QR code, a summary of the Mass stipend and the office seal.</translation>
    </message>
</context>
<context>
    <name>IntentionPrintActions</name>
    <message>
        <source>Błąd generowania PDF: %1</source>
        <translation>PDF generation error: %1</translation>
    </message>
    <message>
        <source>Seria: %1</source>
        <translation>Series: %1</translation>
    </message>
</context>
<context>
    <name>IntentionRequestDialog</name>
    <message>
        <source>Anuluj</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Dzień Mszy Świętej</source>
        <translation>Day of the Holy Mass</translation>
    </message>
    <message>
        <source>Godzina (GG:MM), jeśli znana</source>
        <translation>Time (HH:MM), if known</translation>
    </message>
    <message>
        <source>Godzina Mszy</source>
        <translation>Mass time</translation>
    </message>
    <message>
        <source>Kancelaria parafialna potwierdzi termin</source>
        <translation>The parish office will confirm the date</translation>
    </message>
    <message>
        <source>Na przykład: Za śp. Jana Kowalskiego w 1. rocznicę śmierci</source>
        <translation>For example: For the late John Smith on the first anniversary of his death</translation>
    </message>
    <message>
        <source>Nie udało się zamówić intencji: %1</source>
        <translation>Could not request the intention: %1</translation>
    </message>
    <message>
        <source>Podaj godzinę w postaci GG:MM.</source>
        <translation>Give the time as HH:MM.</translation>
    </message>
    <message>
        <source>Treść intencji</source>
        <translation>Intention text</translation>
    </message>
    <message>
        <source>Wpisz treść intencji.</source>
        <translation>Enter the intention text.</translation>
    </message>
    <message>
        <source>Zamów intencję</source>
        <translation>Request intention</translation>
    </message>
    <message>
        <source>Zamów intencję mszalną</source>
        <translation>Request a Mass intention</translation>
    </message>
</context>
<context>
    <name>IntentionsCalendarPage</name>
    <message>
        <source>+ Nowa intencja</source>
        <translation>+ New intention</translation>
    </message>
    <message>
        <source>Brak intencji do wyeksportowania.</source>
        <translation>No intentions to export.</translation>
    </message>
    <message>
        <source>Błąd usuwania: %1</source>
        <translation>Deletion failed: %1</translation>
    </message>
    <message>
        <source>Czy na pewno chcesz usunąć tę intencję?</source>
        <translation>Are you sure you want to delete this intention?</translation>
    </message>
    <message>
        <source>Czy na pewno chcesz usunąć tę intencję? Tego nie można cofnąć.</source>
        <translation>Are you sure you want to delete this intention? This cannot be undone.</translation>
    </message>
    <message>
        <source>Dodaj intencję</source>
        <translation>Add intention</translation>
    </message>
    <message>
        <source>Dodaj nową intencję mszalną</source>
        <translation>Add a new mass intention</translation>
    </message>
    <message>
        <source>Dyktuj intencję</source>
        <translation>Dictate intention</translation>
    </message>
    <message>
        <source>Dzisiaj</source>
        <translation>Today</translation>
    </message>
    <message>
        <source>Dziś</source>
        <translation>Today</translation>
    </message>
    <message>
        <source>Eksportuj do CSV</source>
        <translation>Export to CSV</translation>
    </message>
    <message>
        <source>Filtruj intencje</source>
        <translation>Filter intentions</translation>
    </message>
    <message>
        <source>Grafik intencji (PDF)</source>
        <translation>Intention schedule (PDF)</translation>
    </message>
    <message>
        <source>Harmonogram i rezerwacja intencji mszalnych</source>
        <translation>Schedule and booking of mass intentions</translation>
    </message>
    <message>
        <source>Importuj z CSV</source>
        <translation>Import from CSV</translation>
    </message>
    <message>
        <source>Intencja usunięta.</source>
        <translation>Intention deleted.</translation>
    </message>
    <message>
        <source>Intencja została zapisana.</source>
        <translation>The intention has been saved.</translation>
    </message>
    <message>
        <source>Intencje Mszalne</source>
        <translation>Mass Intentions</translation>
    </message>
    <message>
        <source>Intencje i zaświadczenia zamówione przez parafian</source>
        <translation>Intentions and certificates requested by parishioners</translation>
    </message>
    <message>
        <source>Kalendarz</source>
        <translation>Calendar</translation>
    </message>
    <message>
        <source>Lista</source>
        <translation>List</translation>
    </message>
    <message>
        <source>Następny miesiąc</source>
        <translation>Next month</translation>
    </message>
    <message>
        <source>Nieopłacone</source>
        <translation>Unpaid</translation>
    </message>
    <message>
        <source>Opłacone</source>
        <translation>Paid</translation>
    </message>
    <message>
        <source>Pobierz szablon CSV</source>
        <translation>Download CSV template</translation>
    </message>
    <message>
        <source>Podyktuj głosowo treść nowej intencji</source>
        <translation>Dictate the text of a new intention</translation>
    </message>
    <message numerus="yes">
        <source>Pomyślnie dodano %n intencji mszalnych ze skanu.</source>
        <translation>
            <numerusform>Added %n mass intention from the scan.</numerusform>
            <numerusform>Added %n mass intentions from the scan.</numerusform>
        </translation>
    </message>
    <message>
        <source>Poprzedni miesiąc</source>
        <translation>Previous month</translation>
    </message>
    <message>
        <source>Potwierdzenie intencji</source>
        <translation>Intention confirmation</translation>
    </message>
    <message>
        <source>Potwierdzenie intencji (Gregoriańskie / Suplikacyjne)</source>
        <translation>Intention confirmation (Gregorian / supplicatory)</translation>
    </message>
    <message>
        <source>Powiadomienia i przypomnienia</source>
        <translation>Notices and reminders</translation>
    </message>
    <message>
        <source>Powiadomienia i przypomnienia na dzień</source>
        <translation>Notices and reminders for the day</translation>
    </message>
    <message>
        <source>Prosimy o chwilę cierpliwości, wczytujemy teraz Twoje dane...</source>
        <translation>Please wait a moment, your data is being loaded...</translation>
    </message>
    <message>
        <source>Przypomnienia</source>
        <translation>Reminders</translation>
    </message>
    <message>
        <source>Status ofiary</source>
        <translation>Stipend status</translation>
    </message>
    <message>
        <source>Stypendium oznaczone jako NIEOPŁACONE.</source>
        <translation>Stipend marked as UNPAID.</translation>
    </message>
    <message>
        <source>Stypendium oznaczone jako OPŁACONE.</source>
        <translation>Stipend marked as PAID.</translation>
    </message>
    <message>
        <source>Szukaj intencji...</source>
        <translation>Search intentions...</translation>
    </message>
    <message>
        <source>Tylko nieopłacone</source>
        <translation>Unpaid only</translation>
    </message>
    <message>
        <source>Tylko opłacone</source>
        <translation>Paid only</translation>
    </message>
    <message>
        <source>Usuń</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Usuń intencję</source>
        <translation>Delete intention</translation>
    </message>
    <message>
        <source>Wczytaj ze zdjęcia lub pliku</source>
        <translation>Load from a photo or a file</translation>
    </message>
    <message>
        <source>Wczytaj ze zdjęcia lub skanu</source>
        <translation>Load from a photo or a scan</translation>
    </message>
    <message>
        <source>Wczytywanie intencji mszalnych...</source>
        <translation>Loading mass intentions...</translation>
    </message>
    <message>
        <source>Więcej opcji (Import/Eksport/Wydruki)</source>
        <translation>More options (import/export/printouts)</translation>
    </message>
    <message>
        <source>Wnioski parafian</source>
        <translation>Parishioners&apos; requests</translation>
    </message>
    <message>
        <source>Wszystkie</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Wydruki</source>
        <translation>Printouts</translation>
    </message>
    <message>
        <source>Wydruki intencji</source>
        <translation>Intention printouts</translation>
    </message>
    <message>
        <source>Wydruki intencji mszalnych</source>
        <translation>Mass intention printouts</translation>
    </message>
</context>
<context>
    <name>IntentionsListPdf</name>
    <message>
        <source>nieznany błąd</source>
        <translation>unknown error</translation>
    </message>
    <message>
        <source>Błąd generowania PDF: %1</source>
        <translation>PDF generation error: %1</translation>
    </message>
    <message>
        <source>Podgląd %1</source>
        <translation>Preview %1</translation>
    </message>
</context>
<context>
    <name>KiodoInfoDialog</name>
    <message>
        <source>Administrator danych</source>
        <translation>Data Controller</translation>
    </message>
    <message>
        <source>Bezpieczne przechowywanie sekretów w magazynach systemowych (Keychain/Keystore) tam, gdzie jest to dostępne.</source>
        <translation>Secure secret storage in system vaults (Keychain / Keystore) where available.</translation>
    </message>
    <message>
        <source>Cele i zakres przetwarzania</source>
        <translation>Purposes and Scope of Processing</translation>
    </message>
    <message>
        <source>Drukuj deklarację (PDF)</source>
        <translation>Print declaration (PDF)</translation>
    </message>
    <message>
        <source>Generowanie dokumentów i zestawień (np. wydruki, eksporty).</source>
        <translation>Generating official documents, certificates, and reports (printouts, exports).</translation>
    </message>
    <message>
        <source>Informacje o Ochronie Danych (KIODO / RODO)</source>
        <translation>Data Protection Information (KIODO / GDPR)</translation>
    </message>
    <message>
        <source>Jeżeli potrzebujesz pełnej informacji lub realizacji praw osoby, której dane dotyczą, skontaktuj się z administratorem danych (parafią).</source>
        <translation>If you need full information or wish to exercise data subject rights, please contact the data controller (the parish).</translation>
    </message>
    <message>
        <source>Kontakt: %1</source>
        <translation>Contact: %1</translation>
    </message>
    <message>
        <source>Kontrola dostępu po stronie serwera (polityki uprawnień i izolacja danych).</source>
        <translation>Server-side access control (permission policies and strict parish data isolation).</translation>
    </message>
    <message>
        <source>Kopiuj informacje</source>
        <translation>Copy information</translation>
    </message>
    <message>
        <source>Mechanizmy uwierzytelniania, w tym możliwość 2FA (TOTP) i biometrii zależnie od platformy.</source>
        <translation>Authentication mechanisms, including 2FA (TOTP) and platform biometrics.</translation>
    </message>
    <message>
        <source>Najważniejsze zabezpieczenia</source>
        <translation>Key Security Measures</translation>
    </message>
    <message>
        <source>Obsługa kancelarii parafialnej i prowadzenie ewidencji zgodnie z zadaniami parafii.</source>
        <translation>Parish office administration and keeping parish registry books according to canon law.</translation>
    </message>
    <message>
        <source>Parafia (brak nazwy w konfiguracji)</source>
        <translation>Parish (name not configured)</translation>
    </message>
    <message>
        <source>Podmiot przetwarzający / dostawca systemu</source>
        <translation>Data Processor / System Provider</translation>
    </message>
    <message>
        <source>Poniżej znajduje się skrócona informacja o przetwarzaniu danych i zabezpieczeniach w aplikacji Sarvel.</source>
        <translation>Below is a summary of data processing and security measures in the Sarvel application.</translation>
    </message>
    <message>
        <source>Rejestrowanie zdarzeń administracyjnych i operacji na danych (audit log) dla rozliczalności.</source>
        <translation>Audit logging of administrative events and data modifications for full accountability.</translation>
    </message>
    <message>
        <source>Sanityzacja logów aplikacji w celu ograniczania ujawniania danych wrażliwych.</source>
        <translation>Application log sanitization to protect sensitive information.</translation>
    </message>
    <message>
        <source>Sarvel (dostawca systemu)</source>
        <translation>Sarvel (system provider)</translation>
    </message>
    <message>
        <source>Skopiowano informacje o KIODO do schowka</source>
        <translation>Data protection information copied to clipboard</translation>
    </message>
    <message>
        <source>Szyfrowane połączenia z usługami zewnętrznymi (TLS).</source>
        <translation>Encrypted connections to external cloud services (TLS).</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Zarządzanie użytkownikami i uprawnieniami dostępu do danych.</source>
        <translation>Managing users and data access permissions.</translation>
    </message>
</context>
<context>
    <name>LiquidParishSelector</name>
    <message>
        <source>Parafia</source>
        <translation>Parish</translation>
    </message>
</context>
<context>
    <name>ListStates</name>
    <message>
        <source>Prosimy o chwilę cierpliwości, wczytujemy teraz Twoje dane...</source>
        <translation>Please wait a moment, loading your data...</translation>
    </message>
    <message>
        <source>Synchronizacja z bazą</source>
        <translation>Database synchronization</translation>
    </message>
    <message>
        <source>Wczytywanie...</source>
        <translation>Loading...</translation>
    </message>
</context>
<context>
    <name>LocalAssistantEngine</name>
    <message>
        <source>

**Podsumowanie finansowe i status:**
</source>
        <translation>

**Financial summary and status:**
</translation>
    </message>
    <message>
        <source>

*Czy terminy i godzina 18:00 odpowiadają? Proszę podać treści intencji, np. „1. Za śp. Jana Kowalskiego, 2. O zdrowie dla rodziny, 3. Dziękczynna”, albo wybrać jedną z propozycji poniżej.*</source>
        <translation>

*Do the dates and the time 18:00 suit you? Please give the texts of the intentions, e.g. “1. For the late Jan Kowalski, 2. For the family&apos;s health, 3. In thanksgiving”, or choose one of the proposals below.*</translation>
    </message>
    <message>
        <source>### ☁️ Niezawodny Tryb Offline i Synchronizacja Sarvel

- Sarvel działa w trybie offline-first: cała baza parafii jest na tym urządzeniu.
- Brak internetu niczego nie blokuje: wpisy, wydruki i wyszukiwanie działają dalej.
- Zmiany synchronizują się w tle, gdy połączenie wróci.
- Żadne dane nie giną.</source>
        <translation>### ☁️ Reliable offline mode and Sarvel sync

- Sarvel works offline-first: the whole parish database is on this device.
- Without the internet nothing is blocked: entries, printouts and search go on working.
- Changes synchronise in the background when the connection returns.
- No data is lost.</translation>
    </message>
    <message>
        <source>### ⚖️ Pogrzeb kościelny (kan. 1176 § 3, 1183–1185 KPK)

- Kremacja jest dozwolona, o ile nie wybrano jej z pobudek sprzecznych z wiarą.
- Prawo do pogrzebu kościelnego mają wierni zmarli, a także katechumeni i dzieci, których rodzice chcieli je ochrzcić.
- Pozbawia się go jawnych apostatów, heretyków i schizmatyków, tych, którzy wybrali kremację z pobudek przeciwnych wierze, i jawnych grzeszników, gdy pogrzeb wywołałby zgorszenie.</source>
        <translation>### ⚖️ Church funeral (can. 1176 § 3, 1183–1185 CIC)

- Cremation is allowed unless it was chosen for reasons contrary to the faith.
- The deceased faithful have the right to a church funeral, and so do catechumens and children whose parents intended to have them baptised.
- It is denied to notorious apostates, heretics and schismatics, to those who chose cremation for reasons contrary to the faith, and to manifest sinners when a funeral would cause scandal.</translation>
    </message>
    <message>
        <source>### ⚖️ Przeszkody zrywające małżeństwo (kan. 1083–1094 KPK)

1. Wiek (16 lat mężczyzna, 14 kobieta; w Polsce 18 lat).
2. Niemoc płciowa.
3. Węzeł małżeński.
4. Różność religii.
5. Święcenia.
6. Wieczysty ślub czystości.
7. Uprowadzenie.
8. Występek.
9. Pokrewieństwo (w linii prostej zawsze, w bocznej do czwartego stopnia).
10. Powinowactwo w linii prostej.
11. Przyzwoitość publiczna i pokrewieństwo prawne.</source>
        <translation>### ⚖️ Diriment impediments to marriage (can. 1083–1094 CIC)

1. Age (16 for a man, 14 for a woman; 18 in Poland).
2. Impotence.
3. A prior bond.
4. Disparity of cult.
5. Holy orders.
6. A perpetual vow of chastity.
7. Abduction.
8. Crime.
9. Consanguinity (in the direct line always, in the collateral line to the fourth degree).
10. Affinity in the direct line.
11. Public propriety and legal relationship.</translation>
    </message>
    <message>
        <source>### ⚖️ Wymogi dla rodziców chrzestnych (kan. 874 § 1 i § 2 KPK)

- wyznaczony przez rodziców (lub proboszcza) i gotowy pełnić to zadanie,
- ukończone 16 lat, chyba że biskup lub proboszcz postanowi inaczej,
- katolik bierzmowany, po Pierwszej Komunii, prowadzący życie zgodne z wiarą,
- wolny od kar kanonicznych,
- nie jest ojcem ani matką chrzczonego,
- ochrzczony niekatolik może być tylko świadkiem chrztu obok chrzestnego katolika.</source>
        <translation>### ⚖️ Requirements for godparents (can. 874 § 1 and § 2 CIC)

- designated by the parents (or the pastor) and willing to take on the role,
- has completed 16 years, unless the bishop or the pastor decides otherwise,
- a confirmed Catholic who has received the Eucharist and lives a life of faith,
- free of any canonical penalty,
- not the father or mother of the one baptised,
- a baptised non-Catholic may only be a witness beside a Catholic godparent.</translation>
    </message>
    <message>
        <source>### ✅ Weryfikator Spójności i Jakości Bazy Parafialnej

- brakujące daty, dane rodziców i numery aktów,
- zdublowane osoby i rodziny,
- wiek chrzestnych i świadków bierzmowania (kan. 874),
- mieszkańcy bez rodziny lub bez ulicy.</source>
        <translation>### ✅ Consistency and quality check of the parish database

- missing dates, parents&apos; details and record numbers,
- duplicate people and families,
- the age of godparents and confirmation sponsors (can. 874),
- residents without a family or a street.</translation>
    </message>
    <message numerus="yes">
        <source>### ✍️ Rejestracja Intencji Mszalnych (%n mszy św. · %1 %2 / intencja)

</source>
        <translation>
            <numerusform>### ✍️ Registering mass intentions (%n mass · %1 %2 / intention)

</numerusform>
            <numerusform>### ✍️ Registering mass intentions (%n masses · %1 %2 / intention)

</numerusform>
        </translation>
    </message>
    <message>
        <source>### 🏠 Ogłoszenie: Wizyta Duszpasterska (Kolęda)

Rozpoczynamy coroczną wizytę duszpasterską. Prosimy przygotować biały obrus, krzyż, zapalone świece, wodę święconą z kropidłem, Pismo Święte oraz zeszyty do katechezy dzieci.

Plan kolędy publikujemy w gablocie, na stronie parafii i w ogłoszeniach niedzielnych.</source>
        <translation>### 🏠 Announcement: the pastoral visit

We are beginning the yearly pastoral visit. Please prepare a white tablecloth, a cross, lit candles, holy water with a sprinkler, the Holy Bible and the children&apos;s catechism notebooks.

The visit plan is posted on the notice board, on the parish website and in the Sunday announcements.</translation>
    </message>
    <message>
        <source>### 👪 Kartoteka Rodzin i Mieszkańców Parafii

- rodziny według ulic, miejscowości i numerów domów,
- role domowników z historią sakramentów,
- historia kolęd z notatkami, datami i ofiarami,
- wydruk karty parafialnej.</source>
        <translation>### 👪 Files of the parish families and residents

- families by street, village and house number,
- household roles with their sacrament history,
- pastoral visits with notes, dates and offerings,
- the parish card printout.</translation>
    </message>
    <message>
        <source>### 💍 Dokumenty Wymagane do Protokołu Przedślubnego

Narzeczeni zgłaszają się co najmniej 3 miesiące przed ślubem i przynoszą:
- świadectwa chrztu z adnotacją o bierzmowaniu i stanie wolnym (ważne 6 miesięcy),
- świadectwa bierzmowania, gdy brak adnotacji,
- dowody osobiste,
- zaświadczenie z USC w 3 egzemplarzach do ślubu konkordatowego (ważne 6 miesięcy),
- zaświadczenie o katechezie przedmałżeńskiej i poradnictwie,
- dane świadków.</source>
        <translation>### 💍 Documents required for the pre-marriage protocol

The couple come at least 3 months before the wedding and bring:
- baptism certificates annotated with confirmation and free status (valid 6 months),
- confirmation certificates where that annotation is missing,
- identity documents,
- the civil registry certificate in 3 copies for a concordat marriage (valid 6 months),
- the certificate of pre-marriage catechesis and counselling,
- the witnesses&apos; details.</translation>
    </message>
    <message>
        <source>### 📖 Rejestracja Nowego Sakramentu i Aktu Metrykalnego

1. Wybierz księgę w menu bocznym albo wpisz *Nowy chrzest* po naciśnięciu ⌘+K.
2. Naciśnij „Nowy akt” / „Dodaj wpis” w prawym górnym rogu.
3. Wypełnij formularz: system sprawdza wiek rodziców chrzestnych zgodnie z kan. 874.
4. Wpis zostaje powiązany z kartoteką rodziny.
5. Zaraz po zapisie wydrukujesz świadectwo A4 w PDF.</source>
        <translation>### 📖 Registering a new sacrament record

1. Choose the register in the side menu, or type *New baptism* after pressing ⌘+K.
2. Press “New record” / “Add entry” at the top right.
3. Fill in the form: the system checks the godparents&apos; age under canon 874.
4. The entry is linked with the family file.
5. Right after saving you can print the A4 certificate as a PDF.</translation>
    </message>
    <message>
        <source>### 📜 Przewodnik po łacinie w księgach metrykalnych

</source>
        <translation>### 📜 A guide to the Latin of parish registers

</translation>
    </message>
    <message numerus="yes">
        <source>### 📝 Przygotowano do zapisu %n intencji mszalnych w systemie Sarvel

</source>
        <translation>
            <numerusform>### 📝 Ready to save: %n mass intention in Sarvel

</numerusform>
            <numerusform>### 📝 Ready to save: %n mass intentions in Sarvel

</numerusform>
        </translation>
    </message>
    <message>
        <source>### 📢 Zapowiedzi przedślubne (kan. 1067 KPK)

- Głosi się je w parafiach obojga narzeczonych w co najmniej 2 niedziele lub święta nakazane.
- Ich celem jest ujawnienie ewentualnych przeszkód.
- Możliwa dyspensa całkowita lub do jednej niedzieli.
- Po zapowiedziach wydaje się świadectwo ogłoszenia zapowiedzi.</source>
        <translation>### 📢 Marriage banns (can. 1067 CIC)

- They are announced in the parishes of both partners on at least 2 Sundays or holy days of obligation.
- Their purpose is to bring any impediment to light.
- A dispensation is possible, in full or down to one Sunday.
- After the banns a certificate of their publication is issued.</translation>
    </message>
    <message>
        <source>### 📣 Propozycja Ogłoszeń Duszpasterskich na Niedzielę

1. **Liturgia:** w dni powszednie Msze św. o 7:00 i 18:00.
2. **Nabożeństwa:** w środę nowenna po wieczornej Mszy św., w piątek adoracja od 17:00 z okazją do spowiedzi.
3. **Kancelaria:** wtorek i czwartek 16:00–17:30, sobota 9:00–10:30.
4. **Podziękowania:** dziękujemy za ofiary i pomoc przy kościele. Życzymy błogosławionej niedzieli!</source>
        <translation>### 📣 Proposed Sunday parish announcements

1. **Liturgy:** on weekdays Holy Mass at 7:00 and 18:00.
2. **Devotions:** on Wednesday the novena after the evening Mass, on Friday adoration from 17:00 with the opportunity for confession.
3. **Parish office:** Tuesday and Thursday 16:00–17:30, Saturday 9:00–10:30.
4. **Thanks:** thank you for your offerings and your help in the church. We wish you a blessed Sunday!</translation>
    </message>
    <message>
        <source>### 📷 Cyfryzacja i OCR: Wczytywanie danych ze zdjęć starych ksiąg

1. Sfotografuj stronę księgi.
2. System automatycznie odczyta imiona, nazwiska i daty.
3. Sprawdź odczyt obok formularza.
4. Naciśnij „Zatwierdź”.</source>
        <translation>### 📷 Digitisation and OCR: reading data from photos of old registers

1. Photograph a page of the register.
2. The system reads the names, surnames and dates.
3. Check the reading beside the form.
4. Press “Approve”.</translation>
    </message>
    <message>
        <source>### 🔎 Globalna Wyszukiwarka Spotlight (⌘+K / Ctrl+K)

- Otwierasz ją z każdego miejsca: **⌘+K** na macOS, **Ctrl+K** na Windows i Linux.
- Wpisz nazwisko, a zobaczysz wyniki ze wszystkich ksiąg naraz: chrzty, śluby, zgony, bierzmowania, rodziny, mieszkańcy i intencje.
- Polecenia: „Nowy chrzest”, „Nowy ślub”, „Wystaw zaświadczenie”, „Kopia zapasowa”, „Wydruki A4”, „Skanuj jakość bazy”.
- Strzałkami wybierasz wynik, **Enter** go otwiera.
- Szuka w lokalnej bazie, więc działa także bez internetu.</source>
        <translation>### 🔎 Global Spotlight Search (⌘+K / Ctrl+K)

- Open it from anywhere: **⌘+K** on macOS, **Ctrl+K** on Windows and Linux.
- Type a surname to see results from every register at once: baptisms, marriages, deaths, confirmations, families, residents and intentions.
- Commands: “New baptism”, “New marriage”, “Issue a certificate”, “Backup”, “A4 printouts”, “Check the data quality”.
- Choose a result with the arrow keys; **Enter** opens it.
- It searches the local database, so it works without the internet too.</translation>
    </message>
    <message>
        <source>### 🔐 Zasady Wydawania Świadectw Metrykalnych (Dekret KEP o Ochronie Danych / RODO)

- Świadectwo otrzymuje tylko osoba, której dotyczy (pełnoletnia), rodzice lub opiekunowie małoletniego, a inni wyłącznie z pisemnym pełnomocnictwem.
- Wydaje się je w kancelarii po okazaniu dokumentu tożsamości ze zdjęciem.
- Skanów z danymi wrażliwymi nie wysyła się niezabezpieczoną prywatną pocztą.
- Notyfikacje do innych parafii idą oficjalnie, z pieczęcią parafii.</source>
        <translation>### 🔐 Rules for issuing register certificates (Episcopal Conference data protection decree / GDPR)

- A certificate goes only to the person concerned (when of age), to the parents or guardians of a minor, and to others only with a written power of attorney.
- It is handed out at the office on showing an identity document with a photograph.
- Scans with sensitive data are never sent by unsecured private e-mail.
- Notices to other parishes go officially, with the parish seal.</translation>
    </message>
    <message>
        <source>### 🖨️ Moduł Oficjalnych Wydruków i Świadectw A4

Dokumenty odpowiadają wzorom Konferencji Episkopatu Polski: świadectwa sakramentów, dokumenty przedślubne (protokół, zapowiedzi, licencja), notyfikacje do parafii chrztu i grafik intencji.

1. Otwórz **Wydruki A4**.
2. Wybierz dokument i osobę.
3. Naciśnij „Drukuj PDF”.</source>
        <translation>### 🖨️ Official A4 printouts and certificates

The documents follow the models of the Polish Episcopal Conference: sacrament certificates, pre-marriage documents (protocol, banns, licence), notices to the parish of baptism and the intentions schedule.

1. Open **A4 Printouts**.
2. Choose the document and the person.
3. Press “Print PDF”.</translation>
    </message>
    <message>
        <source>### 🙏 Apel Duszpasterski: Zbiórka na Cel Inwestycyjny / Ogrzewanie

Drodzy Parafianie, zwracamy się z prośbą o wsparcie ogrzewania i utrzymania naszego kościoła. „Każdy niech przeznaczy tyle, ile postanowił w sercu” (2 Kor 9,7).

W każdą pierwszą niedzielę miesiąca odprawiamy Mszę św. w intencji wszystkich ofiarodawców. Bóg zapłać!</source>
        <translation>### 🙏 Pastoral appeal: collection for the church&apos;s heating and upkeep

Dear parishioners, we ask for your support for the heating and upkeep of our church. “Each one must give as he has decided in his heart” (2 Cor 9:7).

On every first Sunday of the month we celebrate Holy Mass for all our benefactors. May God reward you!</translation>
    </message>
    <message>
        <source>### 🛡️ Kopia Zapasowa i Bezpieczeństwo Danych Parafii

- Plik kopii to pełny zapis ksiąg, kartotek, intencji i konfiguracji.
- Kopia jest szyfrowana, jak wymaga ochrona danych w Kościele.
- Eksport: **Ustawienia / Kopia zapasowa**, na dysk lub pendrive.
- Przywrócenie jednym kliknięciem.</source>
        <translation>### 🛡️ Backup and security of the parish data

- The backup file is a full copy of the registers, files, intentions and settings.
- The backup is encrypted, as data protection in the Church requires.
- Export: **Settings / Backup**, to a disk or a USB stick.
- Restore in one click.</translation>
    </message>
    <message numerus="yes">
        <source>%n intencji za zmarłych z rodziny</source>
        <translation>
            <numerusform>%n intention for the family&apos;s deceased</numerusform>
            <numerusform>%n intentions for the family&apos;s deceased</numerusform>
        </translation>
    </message>
    <message>
        <source>).

Chętnie pomogę w każdym zadaniu związanym z parafią:
- 📅 rejestracja i grafik intencji mszalnych,
- ⚖️ prawo kanoniczne (KPK),
- 📜 łacina ksiąg metrykalnych,
- 🗂️ dokumenty kancelarii i kartoteka rodzin,
- 🖨️ wydruki i świadectwa A4.

W czym mogę dzisiaj pomóc w kancelarii parafialnej?</source>
        <translation>).

I will gladly help with any work of the parish:
- 📅 registering mass intentions and their schedule,
- ⚖️ canon law (CIC),
- 📜 the Latin of the parish registers,
- 🗂️ office documents and the family files,
- 🖨️ A4 printouts and certificates.

How can I help in the parish office today?</translation>
    </message>
    <message>
        <source>**Chrzty:**</source>
        <translation>**Baptisms:**</translation>
    </message>
    <message>
        <source>**Zgony:**</source>
        <translation>**Deaths:**</translation>
    </message>
    <message>
        <source>**Śluby:**</source>
        <translation>**Marriages:**</translation>
    </message>
    <message>
        <source>- **Msza %1**: %2 (%3) o godz. **%4**</source>
        <translation>- **Mass %1**: %2 (%3) at **%4**</translation>
    </message>
    <message>
        <source>- Nic nie zostało jeszcze zapisane: rekordy są przygotowane do zapisu w lokalnej bazie danych.
</source>
        <translation>- Nothing has been saved yet: the records are ready to be saved in the local database.
</translation>
    </message>
    <message>
        <source>- Po zapisie grafik mszy będzie gotowy do wydruku w biuletynie parafialnym lub wygenerowania potwierdzenia A4 dla parafianina.
</source>
        <translation>- Once saved, the mass schedule is ready to be printed in the parish bulletin or as an A4 confirmation for the parishioner.
</translation>
    </message>
    <message>
        <source>- Łączna suma ofiar: **%1** (do zapisu jako opłacone)
</source>
        <translation>- Total of the offerings: **%1** (to be saved as paid)
</translation>
    </message>
    <message>
        <source>1. Za śp. Jana Kowalskiego, 2. O zdrowie i Boże błogosławieństwo dla rodziny, 3. Dziękczynna za odebrane łaski. Zamawia Rodzina Kowalskich, terminy pasują.</source>
        <translation>1. For the late Jan Kowalski, 2. For health and God&apos;s blessing for the family, 3. In thanksgiving for graces received. Ordered by the Kowalski family, the dates suit.</translation>
    </message>
    <message>
        <source>1. Za śp. Jana, 2. O zdrowie, 3. Dziękczynna</source>
        <translation>1. For the late Jan, 2. For health, 3. Thanksgiving</translation>
    </message>
    <message>
        <source>1. 📝 **Treść poszczególnych intencji** (za kogo lub w jakiej intencji)
</source>
        <translation>1. 📝 **The text of each intention** (for whom or for what intention)
</translation>
    </message>
    <message>
        <source>2. 👤 **Zamawiający** (kto zamawia i składa ofiarę)
</source>
        <translation>2. 👤 **Ordered by** (who orders and gives the offering)
</translation>
    </message>
    <message>
        <source>3. 📅 **Proponowane najbliższe wolne terminy w grafiku**:
</source>
        <translation>3. 📅 **Proposed nearest free dates in the schedule**:
</translation>
    </message>
    <message>
        <source>Aby poprawnie i kompletnie zarejestrować je w **Księdze Intencji Sarvel**, uprzejmie proszę o doprecyzowanie:

</source>
        <translation>To register them correctly and completely in the **Sarvel Book of Intentions**, please specify:

</translation>
    </message>
    <message>
        <source>Dodaj intencje mszalne</source>
        <translation>Add mass intentions</translation>
    </message>
    <message>
        <source>Dodaj mi 3 intencje mszalne każda po 100 zł w najbliższym terminie.</source>
        <translation>Add 3 mass intentions at 100 PLN each at the nearest dates.</translation>
    </message>
    <message>
        <source>Drukuj Intencje</source>
        <translation>Print intentions</translation>
    </message>
    <message>
        <source>Drukuj Potwierdzenie A4</source>
        <translation>Print A4 confirmation</translation>
    </message>
    <message>
        <source>Drukuj Zapowiedzi A4</source>
        <translation>Print the banns (A4)</translation>
    </message>
    <message>
        <source>Dziękczynna za odebrane łaski (%1/%2)</source>
        <translation>In thanksgiving for graces received (%1/%2)</translation>
    </message>
    <message>
        <source>Jak działa globalne wyszukiwanie Spotlight (Cmd+K / Ctrl+K)?</source>
        <translation>How does global Spotlight search (Cmd+K / Ctrl+K) work?</translation>
    </message>
    <message>
        <source>Jak działa tryb offline i synchronizacja danych w Sarvel?</source>
        <translation>How does offline mode and data synchronization work in Sarvel?</translation>
    </message>
    <message>
        <source>Jak zarejestrować nowy chrzest lub ślub w aplikacji Sarvel?</source>
        <translation>How to register a new baptism or marriage in Sarvel?</translation>
    </message>
    <message>
        <source>Jakie są wymogi prawa kanonicznego dla rodziców chrzestnych?</source>
        <translation>What does canon law require of godparents?</translation>
    </message>
    <message>
        <source>Jestem **Inteligentnym Asystentem Kancelarii Sarvel**. Służę pomocą w bieżącej obsłudze aplikacji, procedurach kancelaryjnych oraz pracy duszpasterskiej.

Możesz mnie zapytać o:
- 💻 obsługę programu,
- ⚡ szybkie akcje i nawigację,
- 📚 księgi i kartoteki,
- ✍️ teksty duszpasterskie,
- ⚖️ prawo kanoniczne,
- 📜 łacinę metrykalną.

*Wybierz jedno z poniższych poleceń lub wpisz swoje zapytanie:*</source>
        <translation>I am the **Sarvel Office Assistant**. I help with the everyday use of the application, office procedures and pastoral work.

You can ask me about:
- 💻 using the program,
- ⚡ quick actions and navigation,
- 📚 registers and files,
- ✍️ pastoral texts,
- ⚖️ canon law,
- 📜 register Latin.

*Choose one of the suggestions below or type your question:*</translation>
    </message>
    <message>
        <source>Jutro</source>
        <translation>Tomorrow</translation>
    </message>
    <message>
        <source>Kartoteka Rodzin</source>
        <translation>Family Files</translation>
    </message>
    <message>
        <source>Kopiuj Raport</source>
        <translation>Copy the report</translation>
    </message>
    <message>
        <source>Kopiuj apel</source>
        <translation>Copy the appeal</translation>
    </message>
    <message>
        <source>Kopiuj instrukcję</source>
        <translation>Copy the instructions</translation>
    </message>
    <message>
        <source>Kopiuj kanon KPK</source>
        <translation>Copy the canon</translation>
    </message>
    <message>
        <source>Kopiuj objaśnienie</source>
        <translation>Copy the explanation</translation>
    </message>
    <message>
        <source>Kopiuj przeszkody KPK</source>
        <translation>Copy the impediments</translation>
    </message>
    <message>
        <source>Kopiuj treść ogłoszeń</source>
        <translation>Copy the announcements</translation>
    </message>
    <message>
        <source>Kopiuj zapowiedź kolędy</source>
        <translation>Copy the visit announcement</translation>
    </message>
    <message>
        <source>Kopiuj zestawienie</source>
        <translation>Copy the list</translation>
    </message>
    <message>
        <source>Księga</source>
        <translation>Register</translation>
    </message>
    <message>
        <source>Księga Chrztów</source>
        <translation>Baptism Register</translation>
    </message>
    <message>
        <source>Księga Intencji</source>
        <translation>Book of Intentions</translation>
    </message>
    <message>
        <source>Księga Pogrzebów</source>
        <translation>Funeral Register</translation>
    </message>
    <message>
        <source>Księga Zmarłych</source>
        <translation>Register of the Deceased</translation>
    </message>
    <message>
        <source>Księga Ślubów</source>
        <translation>Marriage Register</translation>
    </message>
    <message>
        <source>Księgi Sakramentalne</source>
        <translation>Sacrament Registers</translation>
    </message>
    <message>
        <source>Liczba %1 w tym miesiącu (%2)</source>
        <translation>%1 this month (%2)</translation>
    </message>
    <message>
        <source>Liczba %1 w tym roku (%2)</source>
        <translation>%1 this year (%2)</translation>
    </message>
    <message>
        <source>Liczba %1 w zeszłym roku (%2)</source>
        <translation>%1 last year (%2)</translation>
    </message>
    <message>
        <source>Liczba %1 zapisanych w księdze parafii</source>
        <translation>%1 recorded in the parish register</translation>
    </message>
    <message>
        <source>MM.yyyy</source>
        <translation>MM/yyyy</translation>
    </message>
    <message>
        <source>Najbliższe:</source>
        <translation>The next ones:</translation>
    </message>
    <message>
        <source>O zdrowie i Boże błogosławieństwo dla rodziny</source>
        <translation>For health and God&apos;s blessing for the family</translation>
    </message>
    <message>
        <source>Obsługa aplikacji Sarvel</source>
        <translation>Using Sarvel</translation>
    </message>
    <message>
        <source>Otwieram **Kartotekę Rodzin**. Są tu rodziny, adresy, historia sakramentów domowników i notatki duszpasterskie.</source>
        <translation>Opening the **Family Files**. Here are the families, their addresses, the sacrament history of each household member and pastoral notes.</translation>
    </message>
    <message>
        <source>Otwieram **Księgę Intencji Mszalnych**. Możesz tu przeglądać grafik mszy, przyjmować nowe zamówienia i drukować intencje na wybrany okres.</source>
        <translation>Opening the **Book of Mass Intentions**. Here you can browse the mass schedule, take new requests and print the intentions for a chosen period.</translation>
    </message>
    <message>
        <source>Otwieram **Moduł Wydruków Oficjalnych A4**. Są tu generatory świadectw, intencji, zapowiedzi i notyfikacji.</source>
        <translation>Opening the **Official A4 Printouts**. Here are the generators of certificates, intentions, banns and notices.</translation>
    </message>
    <message>
        <source>Otwórz Kartotekę Rodzin</source>
        <translation>Open the Family Files</translation>
    </message>
    <message>
        <source>Otwórz Księgę Bierzmowania</source>
        <translation>Open the Confirmation Register</translation>
    </message>
    <message>
        <source>Otwórz Księgę Chrztów</source>
        <translation>Open the Baptism Register</translation>
    </message>
    <message>
        <source>Otwórz Księgę Intencji</source>
        <translation>Open the Book of Intentions</translation>
    </message>
    <message>
        <source>Otwórz Księgę Pogrzebów</source>
        <translation>Open the Funeral Register</translation>
    </message>
    <message>
        <source>Otwórz Księgę Ślubów</source>
        <translation>Open the Marriage Register</translation>
    </message>
    <message>
        <source>Otwórz Newslettery</source>
        <translation>Open Newsletters</translation>
    </message>
    <message>
        <source>Otwórz Wydruki A4</source>
        <translation>Open A4 Printouts</translation>
    </message>
    <message>
        <source>Otwórz księgę</source>
        <translation>Open the register</translation>
    </message>
    <message>
        <source>Pierwszych Komunii</source>
        <translation>First Communions</translation>
    </message>
    <message>
        <source>Pojutrze</source>
        <translation>The day after tomorrow</translation>
    </message>
    <message>
        <source>Praca offline i sync</source>
        <translation>Offline work and sync</translation>
    </message>
    <message>
        <source>Przechodzę do **Księgi Bierzmowanych**. Prowadzisz tu roczniki, świadków bierzmowania i notyfikacje do parafii chrztu.</source>
        <translation>Going to the **Confirmation Register**. Here you keep the year groups, the sponsors and the notices to the parish of baptism.</translation>
    </message>
    <message>
        <source>Przechodzę do **Księgi Chrztów Świętych**. Dodasz tu nowy akt, dane rodziców chrzestnych i wystawisz świadectwo.</source>
        <translation>Going to the **Register of Holy Baptisms**. Here you add a new record and the godparents&apos; details, and issue a certificate.</translation>
    </message>
    <message>
        <source>Przechodzę do **Księgi Małżeństw (Ślubów)**. Znajdziesz tu protokół przedślubny, zapowiedzi i świadectwa.</source>
        <translation>Going to the **Marriage Register**. Here you find the pre-marriage protocol, the banns and the certificates.</translation>
    </message>
    <message>
        <source>Przechodzę do **Księgi Zmarłych (Pogrzebów)**. Zapiszesz tu akt zgonu, przyjęte sakramenty i miejsce pochówku.</source>
        <translation>Going to the **Funeral Register**. Here you record the death, the sacraments received and the place of burial.</translation>
    </message>
    <message>
        <source>Przejdź do Chrztów</source>
        <translation>Go to Baptisms</translation>
    </message>
    <message>
        <source>Przejdź do Druków A4</source>
        <translation>Go to A4 Printouts</translation>
    </message>
    <message>
        <source>Przejdź do Wydruków</source>
        <translation>Go to Printouts</translation>
    </message>
    <message>
        <source>Przykład</source>
        <translation>Example</translation>
    </message>
    <message>
        <source>Rodzina parafian</source>
        <translation>Parish family</translation>
    </message>
    <message>
        <source>Sprawdź terminy i treści. Intencje trafią do **Księgi Intencji Mszalnych** dopiero po naciśnięciu **Zapisz** pod tą wiadomością:

</source>
        <translation>Check the dates and texts. The intentions go into the **Book of Mass Intentions** only after you press **Save** under this message:

</translation>
    </message>
    <message>
        <source>Szczęść Boże! Jako **Doradca Wsparcia i Asystent Kancelarii Sarvel** specjalizuję się wyłącznie w sprawach kancelarii parafialnej, prawie kanonicznym (KPK) oraz obsłudze systemu **Sarvel** (</source>
        <translation>God bless! As the **Sarvel Support Adviser and Office Assistant** I deal only with the parish office, canon law (CIC) and the use of the **Sarvel** system (</translation>
    </message>
    <message numerus="yes">
        <source>Szczęść Boże! Z przyjemnością przygotuję rejestrację **%n intencji mszalnych** o stypendium **%1 %2** każda w najbliższym dostępnym grafiku mszy.

</source>
        <translation>
            <numerusform>God bless! I will gladly prepare the registration of **%n mass intention** with a stipend of **%1 %2** each at the nearest available masses.

</numerusform>
            <numerusform>God bless! I will gladly prepare the registration of **%n mass intentions** with a stipend of **%1 %2** each at the nearest available masses.

</numerusform>
        </translation>
    </message>
    <message>
        <source>W intencji Bogu wiadomej</source>
        <translation>For an intention known to God</translation>
    </message>
    <message>
        <source>W najbliższych 7 dniach nie ma wolnych godzin Mszy w grafiku parafii.</source>
        <translation>The parish schedule has no free Mass times in the next 7 days.</translation>
    </message>
    <message>
        <source>Wolne godziny Mszy w najbliższych 7 dniach:</source>
        <translation>Free Mass times in the next 7 days:</translation>
    </message>
    <message numerus="yes">
        <source>Wszystkie %n intencji: Za zmarłych z rodziny Kowalskich i Nowaków. Zamawia Rodzina Kowalskich. Terminy pasują.</source>
        <translation>
            <numerusform>All intentions (%n): For the deceased of the Kowalski and Nowak families. Ordered by the Kowalski family. The dates suit.</numerusform>
            <numerusform>All %n intentions: For the deceased of the Kowalski and Nowak families. Ordered by the Kowalski family. The dates suit.</numerusform>
        </translation>
    </message>
    <message>
        <source>Wydruki A4</source>
        <translation>A4 Printouts</translation>
    </message>
    <message>
        <source>Wydruki Protokołów</source>
        <translation>Protocol printouts</translation>
    </message>
    <message>
        <source>Wymogi dla chrzestnych</source>
        <translation>Requirements for godparents</translation>
    </message>
    <message>
        <source>Wyszukiwarka Spotlight ⌘+K</source>
        <translation>Spotlight Search ⌘+K</translation>
    </message>
    <message>
        <source>Za %1 dni</source>
        <translation>In %1 days</translation>
    </message>
    <message>
        <source>Za zmarłych z rodziny (%1/%2)</source>
        <translation>For the deceased of the family (%1/%2)</translation>
    </message>
    <message numerus="yes">
        <source>Zapisz %n intencji w księdze</source>
        <translation>
            <numerusform>Save %n intention to the book</numerusform>
            <numerusform>Save %n intentions to the book</numerusform>
        </translation>
    </message>
    <message>
        <source>Zaplanowane intencje od dziś: **%1**.</source>
        <translation>Intentions planned from today: **%1**.</translation>
    </message>
    <message>
        <source>Znaczenie</source>
        <translation>Meaning</translation>
    </message>
    <message>
        <source>Zobacz grafik mszy</source>
        <translation>See the mass schedule</translation>
    </message>
    <message>
        <source>Związane</source>
        <translation>Related</translation>
    </message>
    <message>
        <source>bierzmowań</source>
        <translation>Confirmations</translation>
    </message>
    <message>
        <source>chrztów</source>
        <translation>Baptisms</translation>
    </message>
    <message>
        <source>intencji</source>
        <translation>Intentions</translation>
    </message>
    <message>
        <source>pogrzebów</source>
        <translation>Funerals</translation>
    </message>
    <message>
        <source>poniedziałek|wtorek|środa|czwartek|piątek|sobota|niedziela</source>
        <translation>Monday|Tuesday|Wednesday|Thursday|Friday|Saturday|Sunday</translation>
    </message>
    <message>
        <source>rodzin</source>
        <translation>Families</translation>
    </message>
    <message>
        <source>zł</source>
        <translation>PLN</translation>
    </message>
    <message>
        <source>| Lp. | Termin Mszy św. | Treść intencji | Ofiara | Zamawiający | Status |
</source>
        <translation>| No. | Mass date | Intention | Offering | Ordered by | Status |
</translation>
    </message>
    <message>
        <source>ślubów</source>
        <translation>Marriages</translation>
    </message>
    <message>
        <source>„%1”</source>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>„Ochrzczony / Został ochrzczony”</source>
        <translation>“Baptised / He was baptised”</translation>
    </message>
    <message>
        <source>„Rodzice chrzestni / Trzymający do chrztu”</source>
        <translation>“Godparents / Those who held the child at baptism”</translation>
    </message>
    <message>
        <source>„Syn prawowity / Córka prawowita”</source>
        <translation>“Legitimate son / Legitimate daughter”</translation>
    </message>
    <message>
        <source>„Zaopatrzony / zaopatrzona świętymi sakramentami”</source>
        <translation>“Fortified with the holy sacraments”</translation>
    </message>
    <message>
        <source>„Zmarły / Zmarła”</source>
        <translation>“The deceased (man / woman)”</translation>
    </message>
    <message>
        <source>„Zostali złączeni / połączeni węzłem małżeńskim”</source>
        <translation>“They were joined in marriage”</translation>
    </message>
    <message>
        <source>⏳ Do zapisu</source>
        <translation>⏳ To be saved</translation>
    </message>
    <message>
        <source>Dzień %1 już minął: intencji nie można na nim zapisać.</source>
        <translation>The day %1 has passed: no intention can be booked on it.</translation>
    </message>
    <message>
        <source>W grafiku parafii nie ma wolnej Mszy w dniu %1 o godz. %2.</source>
        <translation>The parish schedule has no free Mass on %1 at %2.</translation>
    </message>
    <message>
        <source>W grafiku parafii nie ma wolnej godziny Mszy w dniu %1.</source>
        <translation>The parish schedule has no free Mass time on %1.</translation>
    </message>
    <message>
        <source>W grafiku parafii nie ma wolnej godziny Mszy w najbliższych dniach.</source>
        <translation>The parish schedule has no free Mass time in the coming days.</translation>
    </message>
    <message>
        <source>Wolne godziny Mszy w dniu %1: %2</source>
        <translation>Free Mass times on %1: %2</translation>
    </message>
</context>
<context>
    <name>LogoNotifier</name>
    <message>
        <source>Logo jest zbyt duże (%1×%2). Maksymalnie 800×800 px.</source>
        <translation>The logo is too large (%1×%2). At most 800×800 px.</translation>
    </message>
    <message>
        <source>Nie udało się usunąć logo: %1</source>
        <translation>Could not remove the logo: %1</translation>
    </message>
    <message>
        <source>Nie udało się usunąć podpisu: %1</source>
        <translation>Could not remove the signature: %1</translation>
    </message>
    <message>
        <source>Nie udało się zapisać logo: %1</source>
        <translation>Could not save the logo: %1</translation>
    </message>
    <message>
        <source>Nie udało się zapisać podpisu: %1</source>
        <translation>Could not save the signature: %1</translation>
    </message>
    <message>
        <source>Nie udało się zweryfikować logo: %1</source>
        <translation>Could not check the logo: %1</translation>
    </message>
    <message>
        <source>Nie udało się zweryfikować logo: nie można odczytać obrazu.</source>
        <translation>Could not check the logo: the image cannot be read.</translation>
    </message>
    <message>
        <source>Nieobsługiwany format logo: %1. Dozwolone: PNG/JPEG/WebP/SVG.</source>
        <translation>Unsupported logo format: %1. Allowed: PNG/JPEG/WebP/SVG.</translation>
    </message>
    <message>
        <source>Plik logo przekracza 2MB. Zmniejsz rozmiar i spróbuj ponownie.</source>
        <translation>The logo file exceeds 2MB. Reduce its size and try again.</translation>
    </message>
    <message>
        <source>nie można odczytać pliku.</source>
        <translation>the file cannot be read.</translation>
    </message>
</context>
<context>
    <name>ManualAccountCreationDialog</name>
    <message>
        <source>Adres e-mail</source>
        <translation>E-mail address</translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Brak przypisania (ogólne)</source>
        <translation>Not assigned (general)</translation>
    </message>
    <message>
        <source>Diecezja</source>
        <translation>Diocese</translation>
    </message>
    <message>
        <source>Hasło (min. 8 znaków)</source>
        <translation>Password (at least 8 characters)</translation>
    </message>
    <message>
        <source>Hasło musi mieć co najmniej 8 znaków innych niż spacje</source>
        <translation>The password must have at least 8 characters other than spaces</translation>
    </message>
    <message>
        <source>Imię i nazwisko</source>
        <translation>Full name</translation>
    </message>
    <message>
        <source>Imię i nazwisko biskupa / kanclerza</source>
        <translation>Full name of the bishop / chancellor</translation>
    </message>
    <message>
        <source>Imię i nazwisko proboszcza</source>
        <translation>Parish priest&apos;s full name</translation>
    </message>
    <message>
        <source>Nazwa kurii (np. Kuria Metropolitalna)</source>
        <translation>Curia name (e.g. Metropolitan Curia)</translation>
    </message>
    <message>
        <source>Nazwa parafii (np. Parafia św. Jana)</source>
        <translation>Parish name (e.g. St John&apos;s Parish)</translation>
    </message>
    <message>
        <source>Nowe konto</source>
        <translation>New account</translation>
    </message>
    <message>
        <source>Podaj poprawny email</source>
        <translation>Enter a valid e-mail</translation>
    </message>
    <message>
        <source>Pole Imię i nazwisko jest wymagane</source>
        <translation>The full name is required</translation>
    </message>
    <message>
        <source>Pole Nazwa jednostki jest wymagane</source>
        <translation>The institution name is required</translation>
    </message>
    <message>
        <source>Przypisana parafia:</source>
        <translation>Assigned parish:</translation>
    </message>
    <message>
        <source>Rola</source>
        <translation>Role</translation>
    </message>
    <message>
        <source>Ręczne utworzenie konta użytkownika w systemie</source>
        <translation>Create a user account by hand</translation>
    </message>
    <message>
        <source>Telefon (opcjonalnie)</source>
        <translation>Phone (optional)</translation>
    </message>
    <message>
        <source>Tworzenie...</source>
        <translation>Creating...</translation>
    </message>
    <message>
        <source>Typ konta:</source>
        <translation>Account type:</translation>
    </message>
    <message>
        <source>Utwórz konto</source>
        <translation>Create account</translation>
    </message>
    <message>
        <source>Wybierz diecezję</source>
        <translation>Choose a diocese</translation>
    </message>
    <message>
        <source>Wybierz diecezję...</source>
        <translation>Choose a diocese...</translation>
    </message>
    <message>
        <source>Wybierz parafię...</source>
        <translation>Choose a parish...</translation>
    </message>
</context>
<context>
    <name>MarketingAiChatPanel</name>
    <message>
        <source>+ Cytat z Pisma Św.</source>
        <translation>+ Scripture Quote</translation>
    </message>
    <message>
        <source>Biuletyn niedzielny</source>
        <translation>Sunday Bulletin</translation>
    </message>
    <message>
        <source>Dodaj ciepłe słowa podziękowania za dotychczasowe ofiary i zaangażowanie parafian.</source>
        <translation>Add warm words of gratitude for previous donations and commitment.</translation>
    </message>
    <message>
        <source>Dodaj do treści pasujący krótki cytat z Ewangelii lub Pisma Świętego.</source>
        <translation>Add a fitting short Gospel or Holy Scripture quote to the text.</translation>
    </message>
    <message>
        <source>Fotowoltaika</source>
        <translation>Solar Panels</translation>
    </message>
    <message>
        <source>Inteligentny Asystent Biuletynu</source>
        <translation>Intelligent Bulletin Assistant</translation>
    </message>
    <message>
        <source>Kancelaria</source>
        <translation>Chancery</translation>
    </message>
    <message>
        <source>Napisz serdeczne zaproszenie dla parafian na nadchodzące rekolekcje parafialne.</source>
        <translation>Write a warm invitation to parishioners for the upcoming parish retreat.</translation>
    </message>
    <message>
        <source>Ogrzewanie kościoła</source>
        <translation>Church Heating</translation>
    </message>
    <message>
        <source>Paczka Caritas</source>
        <translation>Caritas Aid</translation>
    </message>
    <message>
        <source>Podziękowania dla ofiarodawców</source>
        <translation>Donor Thanks</translation>
    </message>
    <message>
        <source>Potrzebuję biuletynu na tę niedzielę ze słowem proboszcza i ogłoszeniami duszpasterskimi.</source>
        <translation>Need a bulletin for this Sunday with pastor word and parish announcements.</translation>
    </message>
    <message>
        <source>Przepisz treść, aby miała bardziej uroczysty, głęboki i duszpasterski charakter.</source>
        <translation>Rewrite the text in a more solemn, deep and pastoral tone.</translation>
    </message>
    <message>
        <source>Przygotuj plan i zapowiedź wizyty duszpasterskiej (kolędy) w domach parafian.</source>
        <translation>Prepare schedule and announcement of home pastoral visits to parish families.</translation>
    </message>
    <message>
        <source>Przygotuj zbiórkę celową na pilny remont dachu i renowację świątyni.</source>
        <translation>Prepare a targeted fundraiser for urgent roof repairs and temple renovation.</translation>
    </message>
    <message>
        <source>Przygotuj zbiórkę na instalację paneli fotowoltaicznych na kościele.</source>
        <translation>Prepare a fundraiser for installing photovoltaic solar panels on church buildings.</translation>
    </message>
    <message>
        <source>Rekolekcje parafialne</source>
        <translation>Parish Retreat</translation>
    </message>
    <message>
        <source>Remont dachu</source>
        <translation>Roof Renovation</translation>
    </message>
    <message>
        <source>Skróć do punktów</source>
        <translation>Bullet Points</translation>
    </message>
    <message>
        <source>Skróć treść do 3-4 zwięzłych, przejrzystych punktów z najważniejszymi informacjami.</source>
        <translation>Shorten the content to 3-4 concise, clear bullet points.</translation>
    </message>
    <message>
        <source>Stwórz apel o wsparcie świątecznej paczki Caritas dla potrzebujących rodzin.</source>
        <translation>Create an appeal for holiday food hampers and support for needy families.</translation>
    </message>
    <message>
        <source>Trwa redagowanie treści komunikatu...</source>
        <translation>Drafting the message...</translation>
    </message>
    <message>
        <source>Uroczysty ton</source>
        <translation>Solemn Tone</translation>
    </message>
    <message>
        <source>Wizyta duszpasterska</source>
        <translation>Pastoral Visit</translation>
    </message>
    <message>
        <source>Wpisz instrukcję lub treść (np. dodaj cel 10 000 zł i cytat)...</source>
        <translation>Type instructions or content (e.g. add a $2,500 goal and quote)...</translation>
    </message>
    <message>
        <source>Wpisz własną intencję lub skorzystaj z szybkich tematów</source>
        <translation>Type your intention or select from quick topics</translation>
    </message>
    <message>
        <source>Zbieram na ogrzewanie kościoła na zimę, przygotuj apel duszpasterski, cel zbiórki i newsletter.</source>
        <translation>Raising funds for winter church heating, prepare a pastoral appeal, goal and newsletter.</translation>
    </message>
</context>
<context>
    <name>MarketingCampaignsTab</name>
    <message>
        <source>Aktywne Cele Finansowe i Zbiórki Online</source>
        <translation>Active Financial Goals &amp; Online Fundraisers</translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Brak aktywnych zbiórek celowych.</source>
        <translation>No active target fundraisers.</translation>
    </message>
    <message>
        <source>Brak wysłanych kampanii</source>
        <translation>No sent campaigns</translation>
    </message>
    <message>
        <source>Bramka BLIK Aktywna</source>
        <translation>Online Gateway Active</translation>
    </message>
    <message>
        <source>Czy na pewno chcesz usunąć %1 z historii wysyłek? Statystyki tej kampanii zostaną usunięte z widoku.</source>
        <translation>Are you sure you want to delete %1 from delivery history? Statistics for this campaign will be removed.</translation>
    </message>
    <message>
        <source>Historia Wysłanych Kampanii i Statystyki Otwieralności</source>
        <translation>Sent Campaigns History &amp; Open Rate Analytics</translation>
    </message>
    <message>
        <source>Kliknięcia</source>
        <translation>Click Rate</translation>
    </message>
    <message>
        <source>Kliknięcia (Click Rate):</source>
        <translation>Click Rate:</translation>
    </message>
    <message>
        <source>Kopiuj kod</source>
        <translation>Copy code</translation>
    </message>
    <message>
        <source>Kopiuj kod zbiórki na stronę internetową parafii</source>
        <translation>Copy fundraiser widget code for parish website</translation>
    </message>
    <message>
        <source>Odśwież</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>Odśwież statystyki z serwera mailingowego Sarvel</source>
        <translation>Refresh analytics from Sarvel mail system</translation>
    </message>
    <message>
        <source>Otwarcia</source>
        <translation>Open Rate</translation>
    </message>
    <message>
        <source>Podgląd treści:</source>
        <translation>Content preview:</translation>
    </message>
    <message>
        <source>Skopiowano kod zbiórki na stronę parafii!</source>
        <translation>Fundraiser embed code copied to clipboard!</translation>
    </message>
    <message numerus="yes">
        <source>Temat: &quot;%1&quot; • Do %n odbiorców</source>
        <translation>
            <numerusform>Subject: &quot;%1&quot; • To %n recipient</numerusform>
            <numerusform>Subject: &quot;%1&quot; • To %n recipients</numerusform>
        </translation>
    </message>
    <message>
        <source>Temat: %1</source>
        <translation>Subject: %1</translation>
    </message>
    <message>
        <source>Uruchom cel lub zbiórkę celową w generatorze biuletynów.</source>
        <translation>Launch a financial goal or fundraiser in the bulletin generator.</translation>
    </message>
    <message>
        <source>Usunięto kampanię %1.</source>
        <translation>Deleted campaign %1.</translation>
    </message>
    <message>
        <source>Usunąć kampanię z historii?</source>
        <translation>Delete campaign from history?</translation>
    </message>
    <message>
        <source>Usuń kampanię</source>
        <translation>Delete campaign</translation>
    </message>
    <message>
        <source>Usuń kampanię z historii</source>
        <translation>Delete campaign from history</translation>
    </message>
    <message>
        <source>Wczytaj do Generatora</source>
        <translation>Load into Generator</translation>
    </message>
    <message>
        <source>Wczytaj do edytora generatora</source>
        <translation>Load into bulletin editor</translation>
    </message>
    <message>
        <source>Wczytano treść kampanii do edytora generatora.</source>
        <translation>Campaign loaded into bulletin editor.</translation>
    </message>
    <message>
        <source>Wczytano treść kampanii do edytora generatora.</source>
        <comment>Campaign loaded into bulletin generator.</comment>
        <translation>Campaign loaded into bulletin generator.</translation>
    </message>
    <message>
        <source>Wskaźnik otwarć (Open Rate):</source>
        <translation>Open Rate:</translation>
    </message>
    <message>
        <source>Wspólny cel parafialny • Płatności online BLIK/Karta</source>
        <translation>Parish community goal • Online Card &amp; Instant Pay</translation>
    </message>
    <message>
        <source>Wysłane biuletyny parafialne i apele duszpasterskie pojawią się w tym miejscu wraz ze statystykami otwarć i kliknięć.</source>
        <translation>Sent parish bulletins and pastoral appeals will appear here alongside open and click rates.</translation>
    </message>
    <message>
        <source>Wysłano do:</source>
        <translation>Sent to:</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Zsynchronizowano statystyki z systemu mailingowego Sarvel.</source>
        <translation>Analytics synchronized from Sarvel mail system.</translation>
    </message>
    <message>
        <source>ofiarodawców</source>
        <translation>donors</translation>
    </message>
    <message>
        <source>parafian</source>
        <translation>parishioners</translation>
    </message>
</context>
<context>
    <name>MarketingCanvaPreview</name>
    <message>
        <source>Anuluj</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Biuletyn nie został wysłany: żaden kanał pocztowy go nie przyjął (symulacja lokalna).</source>
        <translation>The newsletter was not sent: no mail channel accepted it (local simulation).</translation>
    </message>
    <message>
        <source>Biuletyn został pomyślnie wysłany do %1 parafian!</source>
        <translation>The newsletter was sent to %1 parishioners!</translation>
    </message>
    <message>
        <source>Brak odbiorców na liście wysyłkowej. Dodaj odbiorców lub zaimportuj ich z kartoteki parafialnej.</source>
        <translation>No recipients on the mailing list. Add recipients or import them from the parish files.</translation>
    </message>
    <message>
        <source>Czy na pewno chcesz wysłać tę wiadomość do %1 aktywnych odbiorców parafii?</source>
        <translation>Are you sure you want to send this message to %1 active parish recipients?</translation>
    </message>
    <message>
        <source>Druk A4</source>
        <translation>Print A4</translation>
    </message>
    <message>
        <source>Druk na tablicę ogłoszeń</source>
        <translation>Print for the notice board</translation>
    </message>
    <message>
        <source>Drukuj na tablicę ogłoszeń (A4)</source>
        <translation>Print for the notice board (A4)</translation>
    </message>
    <message>
        <source>Format A4 do gabloty lub kruchty kościoła</source>
        <translation>A4 format for the notice case or church porch</translation>
    </message>
    <message>
        <source>Klasyczny granat parafialny</source>
        <translation>Classic parish navy</translation>
    </message>
    <message>
        <source>Kod WWW</source>
        <translation>Web code</translation>
    </message>
    <message>
        <source>Kod modułu na stronę www</source>
        <translation>Module code for the website</translation>
    </message>
    <message>
        <source>Kod widgetu na stronę WWW</source>
        <translation>Widget code for the website</translation>
    </message>
    <message>
        <source>Kopiuj kod</source>
        <translation>Copy code</translation>
    </message>
    <message>
        <source>Kopiuj ogłoszenia na ambonę</source>
        <translation>Copy the announcements for the pulpit</translation>
    </message>
    <message>
        <source>Kwota ofiary (PLN)</source>
        <translation>Offering amount (PLN)</translation>
    </message>
    <message>
        <source>Maryjny (uroczystości Matki Bożej)</source>
        <translation>Marian (feasts of Our Lady)</translation>
    </message>
    <message>
        <source>Na ambonę</source>
        <translation>For the pulpit</translation>
    </message>
    <message>
        <source>Okres zwykły</source>
        <translation>Ordinary Time</translation>
    </message>
    <message>
        <source>Parafia: %1</source>
        <translation>Parish: %1</translation>
    </message>
    <message>
        <source>Pobierz PDF (A4)</source>
        <translation>Download PDF (A4)</translation>
    </message>
    <message>
        <source>Pobierz plik PDF</source>
        <translation>Download the PDF file</translation>
    </message>
    <message>
        <source>Podgląd aktywnego linku rezygnacji (unsubscribe).</source>
        <translation>Preview of the active unsubscribe link.</translation>
    </message>
    <message>
        <source>Podgląd formularza wpłaty dla parafianina</source>
        <translation>Preview of the parishioner&apos;s donation form</translation>
    </message>
    <message>
        <source>Podgląd i wysyłka</source>
        <translation>Preview and sending</translation>
    </message>
    <message>
        <source>Potwierdzenie wysyłki</source>
        <translation>Confirm sending</translation>
    </message>
    <message>
        <source>Przygotowano wydruk PDF biuletynu A4 do pobrania!</source>
        <translation>The A4 newsletter PDF is ready to download!</translation>
    </message>
    <message>
        <source>Skopiowano kod widgetu do schowka!</source>
        <translation>Widget code copied to the clipboard!</translation>
    </message>
    <message>
        <source>Skopiowano treść ogłoszeń do schowka!</source>
        <translation>Announcements copied to the clipboard!</translation>
    </message>
    <message>
        <source>Skopiuj kod widgetu do schowka</source>
        <translation>Copy the widget code to the clipboard</translation>
    </message>
    <message>
        <source>Symulacja płatności</source>
        <translation>Payment simulation</translation>
    </message>
    <message>
        <source>Symulacja wpłaty %1 zł zakończona pomyślnie!</source>
        <translation>Simulated payment of %1 zł completed!</translation>
    </message>
    <message>
        <source>Symuluj wpłatę BLIK</source>
        <translation>Simulate a BLIK payment</translation>
    </message>
    <message>
        <source>Szata i kolor liturgiczny</source>
        <translation>Liturgical vestment and colour</translation>
    </message>
    <message>
        <source>Tak wygląda formularz wpłaty dla parafianina po kliknięciu w link w biuletynie:</source>
        <translation>This is the donation form a parishioner sees after clicking the link in the newsletter:</translation>
    </message>
    <message>
        <source>Temat wiadomości e-mail</source>
        <translation>E-mail subject</translation>
    </message>
    <message>
        <source>Treść wiadomości</source>
        <translation>Message body</translation>
    </message>
    <message>
        <source>Tytuł: %1</source>
        <translation>Title: %1</translation>
    </message>
    <message>
        <source>Wielki Post i Adwent</source>
        <translation>Lent and Advent</translation>
    </message>
    <message>
        <source>Wklej ten kod na stronę parafii, aby automatycznie zbierać zgłoszenia parafian</source>
        <translation>Paste this code into the parish website to collect parishioners&apos; sign-ups automatically</translation>
    </message>
    <message>
        <source>Wsparcie online / BLIK</source>
        <translation>Online support / BLIK</translation>
    </message>
    <message>
        <source>Wysyłka biuletynu do bazy parafian</source>
        <translation>Sending the newsletter to the parishioners</translation>
    </message>
    <message>
        <source>Wyślij biuletyn do parafian</source>
        <translation>Send the newsletter to parishioners</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Zatwierdź i wyślij</source>
        <translation>Approve and send</translation>
    </message>
    <message>
        <source>Zesłanie Ducha Świętego i męczennicy</source>
        <translation>Pentecost and martyrs</translation>
    </message>
    <message>
        <source>Żaden odbiorca na liście nie ma zapisanej zgody RODO. Uzupełnij zgody w zakładce odbiorców.</source>
        <translation>No recipient on the list has a recorded GDPR consent. Record consents in the recipients tab.</translation>
    </message>
    <message>
        <source>• Automatyczne podziękowanie i potwierdzenie</source>
        <translation>• Automatic thanks and confirmation</translation>
    </message>
    <message>
        <source>• Bezpośrednio na rachunek parafii</source>
        <translation>• Straight to the parish account</translation>
    </message>
    <message>
        <source>• Płatność: BLIK / Szybki Przelew</source>
        <translation>• Payment: BLIK / instant transfer</translation>
    </message>
    <message>
        <source>• Szata graficzna: %1</source>
        <translation>• Design: %1</translation>
    </message>
    <message>
        <source>• Temat: &quot;</source>
        <translation>• Subject: &quot;</translation>
    </message>
    <message>
        <source>• Zgodność z RODO i stopka Sarvel: Tak (100%)</source>
        <translation>• GDPR compliance and Sarvel footer: Yes (100%)</translation>
    </message>
    <message>
        <source>✎ Edytuj ręcznie</source>
        <translation>✎ Edit by hand</translation>
    </message>
    <message>
        <source>✓ Zapisz zmiany</source>
        <translation>✓ Save changes</translation>
    </message>
    <message>
        <source>Wyślij (%1)</source>
        <translation>Send (%1)</translation>
    </message>
</context>
<context>
    <name>MarketingHubPage</name>
    <message>
        <source>Baza newsletterów</source>
        <translation>Newsletter templates</translation>
    </message>
    <message>
        <source>Biuletyn &amp; Generator</source>
        <translation>Bulletin &amp; Generator</translation>
    </message>
    <message>
        <source>Historia &amp; Zbiórki (%1)</source>
        <translation>History &amp; Fundraisers (%1)</translation>
    </message>
    <message>
        <source>Newslettery</source>
        <translation>Newsletters</translation>
    </message>
    <message>
        <source>Nowy pomysł</source>
        <translation>New idea</translation>
    </message>
    <message>
        <source>Odbiorcy (%1)</source>
        <translation>Recipients (%1)</translation>
    </message>
    <message>
        <source>Otwórz bazę gotowych newsletterów parafialnych</source>
        <translation>Open parish newsletter templates</translation>
    </message>
    <message>
        <source>Studio Newslettera Sarvel</source>
        <translation>Sarvel Newsletter Studio</translation>
    </message>
    <message>
        <source>Twórz biuletyny, zbiórki celowe i wysyłaj wiadomości do parafian</source>
        <translation>Create bulletins, target fundraisers and send messages to parishioners</translation>
    </message>
    <message>
        <source>Wróć do ekranu głównego newslettera</source>
        <translation>Back to newsletter home screen</translation>
    </message>
</context>
<context>
    <name>MarketingHubProvider</name>
    <message>
        <source>Aktualizacja lokalna</source>
        <translation>Local update</translation>
    </message>
    <message>
        <source>Asystent Sarvel</source>
        <translation>Sarvel assistant</translation>
    </message>
    <message>
        <source>Gotowy</source>
        <translation>Ready</translation>
    </message>
    <message>
        <source>Symulacja</source>
        <translation>Simulation</translation>
    </message>
    <message>
        <source>Szczęść Boże! Wpisz polecenie (np. *„Biuletyn na niedzielę”* lub *„Zbiórka na ogrzewanie”*), aby przygotować treść wiadomości z gotowym wzorcem Sarvel.</source>
        <translation>God bless! Type a request (e.g. *&quot;Sunday newsletter&quot;* or *&quot;Heating fundraiser&quot;*) to prepare the message from a ready-made Sarvel template.</translation>
    </message>
    <message>
        <source>Wysłano</source>
        <translation>Sent</translation>
    </message>
    <message>
        <source>Wzorzec załadowany</source>
        <translation>Template loaded</translation>
    </message>
    <message>
        <source>Zaktualizowano projekt biuletynu parafialnego na podstawie podanych wytycznych.</source>
        <translation>The parish newsletter draft was updated from your instructions.</translation>
    </message>
    <message>
        <source>Zastosowano wzorzec **„%1”**. Zaktualizowano treść wiadomości, temat i moduł wpłat w podglądzie. Możesz teraz dostosować tekst lub przejść do wysyłki.</source>
        <translation>Template **&quot;%1&quot;** applied. The message body, subject and donation block were updated in the preview. You can now adjust the text or go on to sending.</translation>
    </message>
    <message>
        <source>⚠️ **Biuletyn nie został wysłany.** Żaden kanał pocztowy nie przyjął wiadomości – była to tylko symulacja lokalna (0 z %1 odbiorców). Sprawdź konfigurację serwera mailingowego Sarvel.</source>
        <translation>⚠️ **The newsletter was not sent.** No mail channel accepted the message – it was only a local simulation (0 of %1 recipients). Check the Sarvel mailing server settings.</translation>
    </message>
    <message>
        <source>🎉 **Biuletyn został pomyślnie wysłany do %1 odbiorców!**

Wiadomość trafiła do skrzynek parafian zgodnie ze standardem `%2` i linkami RODO. Statystyki otwarć i doręczeń są monitorowane w zakładce *Historia i Zbiórki*.</source>
        <translation>🎉 **The newsletter was sent to %1 recipients!**

The message reached the parishioners&apos; mailboxes following the `%2` standard with GDPR links. Open and delivery statistics are tracked in the *History &amp; Fundraisers* tab.</translation>
    </message>
</context>
<context>
    <name>MarketingSubscribersTab</name>
    <message>
        <source>Adres e-mail</source>
        <translation>Email address</translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Baza newslettera jest pusta. Dodaj pierwszego odbiorcę lub zaimportuj parafian bezpośrednio z kartoteki.</source>
        <translation>Newsletter list is empty. Add your first recipient or import parishioners directly from the parish registry.</translation>
    </message>
    <message>
        <source>Brak odbiorców biuletynu</source>
        <translation>No bulletin recipients</translation>
    </message>
    <message>
        <source>Brak odbiorców do wyeksportowania.</source>
        <translation>No recipients to export.</translation>
    </message>
    <message>
        <source>Brak rodzin w kartotece parafialnej do zaimportowania.</source>
        <translation>No families found in parish registry to import.</translation>
    </message>
    <message>
        <source>Brak wyników wyszukiwania</source>
        <translation>No search results</translation>
    </message>
    <message>
        <source>Brak zgody RODO</source>
        <translation>No GDPR consent</translation>
    </message>
    <message>
        <source>Błąd wysyłki wiadomości testowej.</source>
        <translation>Failed to send test email.</translation>
    </message>
    <message>
        <source>Czy na pewno chcesz usunąć %1</source>
        <translation>Are you sure you want to remove %1</translation>
    </message>
    <message>
        <source>Darczyńcy</source>
        <translation>Donors</translation>
    </message>
    <message>
        <source>Dodaj Odbiorcę do Biuletynu</source>
        <translation>Add Recipient to Bulletin</translation>
    </message>
    <message>
        <source>Dodaj nowego odbiorcę biuletynu</source>
        <translation>Add new bulletin recipient</translation>
    </message>
    <message>
        <source>Dodaj odbiorcę</source>
        <translation>Add recipient</translation>
    </message>
    <message>
        <source>Dodaj odbiorcę</source>
        <comment>Add recipient</comment>
        <translation>Add recipient</translation>
    </message>
    <message>
        <source>Dodano odbiorcę do bazy biuletynu!</source>
        <translation>Recipient added to newsletter list!</translation>
    </message>
    <message>
        <source>Dodano w kancelarii</source>
        <translation>Added in the parish office</translation>
    </message>
    <message>
        <source>Dzisiaj</source>
        <translation>Today</translation>
    </message>
    <message>
        <source>Edytuj Dane Odbiorcy</source>
        <translation>Edit Recipient Details</translation>
    </message>
    <message>
        <source>Edytuj dane odbiorcy</source>
        <translation>Edit recipient details</translation>
    </message>
    <message>
        <source>Eksport</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Eksportuj listę odbiorców do CSV</source>
        <translation>Export recipients list to CSV</translation>
    </message>
    <message>
        <source>Grupa parafialna</source>
        <translation>Parish group</translation>
    </message>
    <message>
        <source>Grupy modlitewne</source>
        <translation>Prayer Groups</translation>
    </message>
    <message>
        <source>Imię i nazwisko</source>
        <translation>Full name</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Import z Kartoteki</source>
        <translation>Census Import</translation>
    </message>
    <message>
        <source>Importuj parafian z kartoteki</source>
        <translation>Import parishioners from registry</translation>
    </message>
    <message>
        <source>Importuj z Kartoteki</source>
        <translation>Import from Registry</translation>
    </message>
    <message>
        <source>Kartoteka Parafialna</source>
        <translation>Parish register</translation>
    </message>
    <message>
        <source>Nie znaleziono odbiorców odpowiadających podanym kryteriom.</source>
        <translation>No recipients match the specified search criteria.</translation>
    </message>
    <message>
        <source>Parafianie</source>
        <translation>Parishioners</translation>
    </message>
    <message>
        <source>Pomyślnie zaimportowano %1 nowych adresów e-mail z kartoteki parafialnej!</source>
        <translation>Successfully imported %1 new email addresses from parish registry!</translation>
    </message>
    <message>
        <source>Rada Parafialna</source>
        <translation>Parish Council</translation>
    </message>
    <message>
        <source>Skopiowano listę subskrybentów CSV do schowka!</source>
        <translation>CSV subscriber list copied to clipboard!</translation>
    </message>
    <message>
        <source>Szukaj odbiorcy po nazwisku, e-mailu lub grupie...</source>
        <translation>Search recipient by name, email or group...</translation>
    </message>
    <message>
        <source>Usunięto %1 z listy odbiorców.</source>
        <translation>Removed %1 from recipients list.</translation>
    </message>
    <message>
        <source>Usunąć odbiorcę?</source>
        <translation>Remove recipient?</translation>
    </message>
    <message>
        <source>Usuń odbiorcę</source>
        <translation>Remove recipient</translation>
    </message>
    <message>
        <source>Usuń odbiorcę</source>
        <comment>Remove recipient</comment>
        <translation>Remove recipient</translation>
    </message>
    <message>
        <source>Wprowadź dane odbiorcy biuletynu</source>
        <translation>Enter the newsletter recipient&apos;s details</translation>
    </message>
    <message>
        <source>Wspólnoty i Grupy</source>
        <translation>Communities &amp; Groups</translation>
    </message>
    <message>
        <source>Wszyscy odbiorcy</source>
        <translation>All recipients</translation>
    </message>
    <message>
        <source>Wszyscy parafianie z podanymi adresami e-mail znajdują się już w bazie biuletynu.</source>
        <translation>All parishioners with email addresses are already in the newsletter list.</translation>
    </message>
    <message>
        <source>Wszystkie</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Wysłano wiadomość testową na adres: %1</source>
        <translation>Test email sent to: %1</translation>
    </message>
    <message>
        <source>Wyślij testowy biuletyn do tego odbiorcy</source>
        <translation>Send test bulletin to this recipient</translation>
    </message>
    <message>
        <source>Zaktualizowano dane odbiorcy!</source>
        <translation>Recipient details updated!</translation>
    </message>
    <message>
        <source>Zapisz</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Zarządzanie kancelarii</source>
        <translation>Parish office management</translation>
    </message>
    <message>
        <source>Zgoda RODO potwierdzona przez odbiorcę</source>
        <translation>GDPR consent confirmed by the recipient</translation>
    </message>
    <message>
        <source>Zgody RODO</source>
        <translation>GDPR Consents</translation>
    </message>
    <message>
        <source>z bazy newslettera?</source>
        <translation>from the newsletter list?</translation>
    </message>
    <message>
        <source>Źródło</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>✓ RODO OK</source>
        <translation>✓ GDPR OK</translation>
    </message>
    <message>
        <source>Brak zgody RODO – biuletyn nie zostanie wysłany</source>
        <translation>No GDPR consent – the bulletin will not be sent</translation>
    </message>
    <message>
        <source>Biuletyn trafia tylko do odbiorców z potwierdzoną zgodą RODO.</source>
        <translation>The bulletin goes only to recipients with confirmed GDPR consent.</translation>
    </message>
</context>
<context>
    <name>MarriageCertificateTestWidget</name>
    <message>
        <source>Test numeru świadectwa małżeństwa</source>
        <translation>Marriage certificate number test</translation>
    </message>
    <message>
        <source>Wprowadź testowe dane i sprawdź czy numer świadectwa jest poprawnie zapisywany w bazie danych.</source>
        <translation>Enter test data and check that the certificate number is saved correctly in the database.</translation>
    </message>
    <message>
        <source>Numer świadectwa</source>
        <translation>Certificate number</translation>
    </message>
    <message>
        <source>Wprowadź numer świadectwa do testu</source>
        <translation>Enter a certificate number to test</translation>
    </message>
    <message>
        <source>Testowanie...</source>
        <translation>Testing...</translation>
    </message>
    <message>
        <source>Uruchom test</source>
        <translation>Run test</translation>
    </message>
    <message>
        <source>Test zapisze w księdze małżeństw prawdziwy wpis testowy (Test Husband i Test Wife), który pozostanie w rejestrze do ręcznego usunięcia.</source>
        <translation>The test saves a real test entry (Test Husband and Test Wife) in the marriage register, which stays there until deleted by hand.</translation>
    </message>
    <message>
        <source>Zapis testowego małżeństwa</source>
        <translation>Saving a test marriage</translation>
    </message>
    <message>
        <source>Zapis odrzucony: %1</source>
        <translation>Save refused: %1</translation>
    </message>
    <message>
        <source>✅ Małżeństwo zapisane pomyślnie!
ID: %1
Numer świadectwa: %2</source>
        <translation>✅ Marriage saved successfully!
ID: %1
Certificate number: %2</translation>
    </message>
    <message>
        <source>Nieoczekiwany błąd: %1</source>
        <translation>Unexpected error: %1</translation>
    </message>
    <message>
        <source>Błąd weryfikacji: %1</source>
        <translation>Verification error: %1</translation>
    </message>
    <message>
        <source>🔍 WERYFIKACJA ZAKOŃCZONA: ✅ WSZYSTKO SIĘ ZGADZA
Numer świadectwa: ✅ %1</source>
        <translation>🔍 VERIFICATION COMPLETE: ✅ EVERYTHING MATCHES
Certificate number: ✅ %1</translation>
    </message>
    <message>
        <source>🔍 WERYFIKACJA ZAKOŃCZONA: ❌ NIEZGODNOŚCI
Numer świadectwa: ❌ %1</source>
        <translation>🔍 VERIFICATION COMPLETE: ❌ MISMATCHES
Certificate number: ❌ %1</translation>
    </message>
    <message>
        <source>Błąd podczas weryfikacji: %1</source>
        <translation>Error during verification: %1</translation>
    </message>
</context>
<context>
    <name>MarriageEditDialog</name>
    <message>
        <source>Bieżąca parafia</source>
        <translation>Current parish</translation>
    </message>
    <message>
        <source>Brak ID parafii! Ukończ konfigurację parafii.</source>
        <translation>No parish ID! Finish the parish setup.</translation>
    </message>
    <message>
        <source>Dodaj wpis ślubu</source>
        <translation>Add marriage entry</translation>
    </message>
    <message>
        <source>Edytuj wpis ślubu</source>
        <translation>Edit marriage entry</translation>
    </message>
    <message>
        <source>Inne</source>
        <translation>Other</translation>
    </message>
    <message>
        <source>Inny</source>
        <translation>Other</translation>
    </message>
    <message>
        <source>Kapłan (parafia)</source>
        <translation>Priest (parish)</translation>
    </message>
    <message>
        <source>Kapłan udzielający</source>
        <translation>Officiating priest</translation>
    </message>
    <message>
        <source>Miejsce ślubu</source>
        <translation>Place of the wedding</translation>
    </message>
    <message>
        <source>Pan Młody (Imię i nazwisko)</source>
        <translation>Groom (full name)</translation>
    </message>
    <message>
        <source>Panna Młoda (Imię i nazwisko)</source>
        <translation>Bride (full name)</translation>
    </message>
    <message>
        <source>nazwa, adres</source>
        <translation>name, address</translation>
    </message>
</context>
<context>
    <name>MarriagePreviewDialog</name>
    <message>
        <source>%1 i %2</source>
        <translation>%1 and %2</translation>
    </message>
    <message>
        <source>Adnotacje metrykalne, dyspensy i licencje</source>
        <translation>Register annotations, dispensations and licences</translation>
    </message>
    <message>
        <source>Akt Małżeństwa</source>
        <translation>Marriage record</translation>
    </message>
    <message>
        <source>Akt małżeństwa nr %1 • Data ślubu: %2</source>
        <translation>Marriage record no. %1 • Wedding date: %2</translation>
    </message>
    <message>
        <source>Akt małżeństwa został zsynchronizowany z bazą w chmurze.</source>
        <translation>The marriage record was synchronised with the cloud database.</translation>
    </message>
    <message>
        <source>Akt małżeństwa zsynchronizowany z bazą w chmurze</source>
        <translation>Marriage record synchronised with the cloud database</translation>
    </message>
    <message>
        <source>Akt nr: %1</source>
        <translation>Record no.: %1</translation>
    </message>
    <message>
        <source>Brak odnotowanych dat zapowiedzi</source>
        <translation>No banns dates recorded</translation>
    </message>
    <message>
        <source>Dane sakramentu małżeństwa</source>
        <translation>The sacrament of marriage</translation>
    </message>
    <message>
        <source>Data urodzenia</source>
        <translation>Date of birth</translation>
    </message>
    <message>
        <source>Data ślubu</source>
        <translation>Wedding date</translation>
    </message>
    <message>
        <source>Daty ogłoszenia zapowiedzi przedślubnych</source>
        <translation>Dates the banns were published</translation>
    </message>
    <message>
        <source>Edytuj małżeństwo</source>
        <translation>Edit the marriage</translation>
    </message>
    <message>
        <source>Imię i nazwisko</source>
        <translation>Full name</translation>
    </message>
    <message>
        <source>Kliknij, aby natychmiast zsynchronizować ten akt z bazą w chmurze</source>
        <translation>Click to synchronise this record with the cloud database now</translation>
    </message>
    <message>
        <source>Miejsce urodzenia</source>
        <translation>Place of birth</translation>
    </message>
    <message>
        <source>Miejsce zawarcia małżeństwa</source>
        <translation>Place of the marriage</translation>
    </message>
    <message>
        <source>Nie udało się zsynchronizować aktu małżeństwa. Sprawdź połączenie z siecią.</source>
        <translation>The marriage record could not be synchronised. Check the network connection.</translation>
    </message>
    <message>
        <source>Numer aktu małżeństwa</source>
        <translation>Marriage record number</translation>
    </message>
    <message>
        <source>Oblubienica (Żona)</source>
        <translation>Bride (wife)</translation>
    </message>
    <message>
        <source>Oblubieniec (Mąż)</source>
        <translation>Groom (husband)</translation>
    </message>
    <message>
        <source>Szafarz sakramentu (Kapłan)</source>
        <translation>Minister of the sacrament (priest)</translation>
    </message>
    <message>
        <source>Wystąpił błąd podczas synchronizacji aktu małżeństwa.</source>
        <translation>An error occurred while synchronising the marriage record.</translation>
    </message>
    <message>
        <source>Wyznanie</source>
        <translation>Religion</translation>
    </message>
    <message>
        <source>Zapowiedzi przedślubne i adnotacje kanoniczne</source>
        <translation>Banns and canonical annotations</translation>
    </message>
    <message>
        <source>Ślub: %1</source>
        <translation>Marriage: %1</translation>
    </message>
    <message>
        <source>Świadek męża</source>
        <translation>Husband&apos;s witness</translation>
    </message>
    <message>
        <source>Świadek żony</source>
        <translation>Wife&apos;s witness</translation>
    </message>
    <message>
        <source>Świadkowie ślubu</source>
        <translation>Wedding witnesses</translation>
    </message>
</context>
<context>
    <name>MarriageProviders</name>
    <message>
        <source>Brak skonfigurowanej parafii – nie można wczytać małżeństw.</source>
        <translation>No parish configured – the marriages cannot be loaded.</translation>
    </message>
    <message numerus="yes">
        <source>Cofnij import małżeństw (%n rekordów)</source>
        <translation>
            <numerusform>Undo marriage import (%n record)</numerusform>
            <numerusform>Undo marriage import (%n records)</numerusform>
        </translation>
    </message>
    <message>
        <source>Nie udało się cofnąć importu małżeństw.</source>
        <translation>Could not undo the marriage import.</translation>
    </message>
    <message>
        <source>Nie udało się przywrócić usuniętych wpisów małżeństw.</source>
        <translation>Could not restore the deleted marriage records.</translation>
    </message>
    <message>
        <source>Usunięto małżeństwo</source>
        <translation>Marriage deleted</translation>
    </message>
</context>
<context>
    <name>MarriagesListPage</name>
    <message>
        <source>Brak małżeństw do wydruku.</source>
        <translation>No marriages to print.</translation>
    </message>
    <message>
        <source>Brak małżeństw do wyeksportowania.</source>
        <translation>No marriages to export.</translation>
    </message>
    <message>
        <source>Błąd generowania: %1</source>
        <translation>Error generating: %1</translation>
    </message>
    <message>
        <source>Dane małżeństw nie są jeszcze załadowane.</source>
        <translation>The marriages are not loaded yet.</translation>
    </message>
    <message>
        <source>Data ślubu: %1</source>
        <translation>Wedding date: %1</translation>
    </message>
    <message>
        <source>Kapłan: %1</source>
        <translation>Priest: %1</translation>
    </message>
    <message>
        <source>Lista małżeństw (PDF)</source>
        <translation>List of marriages (PDF)</translation>
    </message>
    <message>
        <source>Miejsce: %1</source>
        <translation>Place: %1</translation>
    </message>
    <message>
        <source>Mąż: %1</source>
        <translation>Husband: %1</translation>
    </message>
    <message>
        <source>Numer aktu małżeństwa: %1</source>
        <translation>Marriage act number: %1</translation>
    </message>
    <message numerus="yes">
        <source>Pomyślnie dodano %n aktów małżeństwa do księgi.</source>
        <translation>
            <numerusform>Added %n marriage record to the register.</numerusform>
            <numerusform>Added %n marriage records to the register.</numerusform>
        </translation>
    </message>
    <message>
        <source>Wybierz dokument do wygenerowania dla wybranej kartoteki małżeństw.</source>
        <translation>Choose the document to generate for the chosen marriage record.</translation>
    </message>
    <message>
        <source>Wybierz wydruk małżeństwa</source>
        <translation>Choose a marriage printout</translation>
    </message>
    <message>
        <source>Wydruki małżeństw</source>
        <translation>Marriage printouts</translation>
    </message>
    <message>
        <source>Zestawienie całej kartoteki (A4)</source>
        <translation>List of the whole file (A4)</translation>
    </message>
    <message>
        <source>Żona: %1</source>
        <translation>Wife: %1</translation>
    </message>
</context>
<context>
    <name>MarriagesPrintScope</name>
    <message>
        <source>Anuluj</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Cała księga</source>
        <translation>Whole register</translation>
    </message>
    <message>
        <source>Drukuj listę małżeństw</source>
        <translation>Print the marriages list</translation>
    </message>
    <message>
        <source>Przefiltrowana lista</source>
        <translation>Filtered list</translation>
    </message>
    <message numerus="yes">
        <source>Tylko aktualnie widoczne pozycje (%n rekordów)</source>
        <translation>
            <numerusform>Only the entries now shown (%n record)</numerusform>
            <numerusform>Only the entries now shown (%n records)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Wszystkie akty małżeństwa (%n rekordów)</source>
        <translation>
            <numerusform>All marriage records (%n record)</numerusform>
            <numerusform>All marriage records (%n records)</numerusform>
        </translation>
    </message>
    <message>
        <source>Wybór zakresu danych do zestawienia PDF</source>
        <translation>What the PDF list covers</translation>
    </message>
    <message>
        <source>Wykryto aktywne filtry wyszukiwania. Wybierz zakres danych do wydruku:</source>
        <translation>Search filters are active. Choose what to print:</translation>
    </message>
</context>
<context>
    <name>MassFormDialog</name>
    <message>
        <source>Aktywna</source>
        <translation>Active</translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Brak wybranej parafii</source>
        <translation>No parish chosen</translation>
    </message>
    <message>
        <source>Błąd zapisu: %1</source>
        <translation>Saving failed: %1</translation>
    </message>
    <message>
        <source>Czw</source>
        <translation>Thu</translation>
    </message>
    <message>
        <source>Data do (opcjonalnie)</source>
        <translation>Date to (optional)</translation>
    </message>
    <message>
        <source>Data od</source>
        <translation>Date from</translation>
    </message>
    <message>
        <source>Dni tygodnia *</source>
        <translation>Days of the week *</translation>
    </message>
    <message>
        <source>Dodaj mszę świętą</source>
        <translation>Add a Holy Mass</translation>
    </message>
    <message>
        <source>Edytuj mszę świętą</source>
        <translation>Edit the Holy Mass</translation>
    </message>
    <message>
        <source>Godzina jest wymagana</source>
        <translation>The time is required</translation>
    </message>
    <message>
        <source>Harmonogram stałych i okresowych nabożeństw</source>
        <translation>Schedule of regular and seasonal services</translation>
    </message>
    <message>
        <source>Nazwa / opis (np. Msza dla dzieci)</source>
        <translation>Name / description (e.g. Mass for children)</translation>
    </message>
    <message>
        <source>Nd</source>
        <translation>Sun</translation>
    </message>
    <message>
        <source>Pon</source>
        <translation>Mon</translation>
    </message>
    <message>
        <source>Pt</source>
        <translation>Fri</translation>
    </message>
    <message>
        <source>Sob</source>
        <translation>Sat</translation>
    </message>
    <message>
        <source>Wt</source>
        <translation>Tue</translation>
    </message>
    <message>
        <source>Wybierz co najmniej jeden dzień tygodnia</source>
        <translation>Choose at least one day of the week</translation>
    </message>
    <message>
        <source>Wybierz godzinę *</source>
        <translation>Choose the time *</translation>
    </message>
    <message>
        <source>Zapisano. Dodaj kolejną.</source>
        <translation>Saved. Add the next one.</translation>
    </message>
    <message>
        <source>Zapisz i dodaj kolejną</source>
        <translation>Save and add another</translation>
    </message>
    <message>
        <source>Zapisz mszę</source>
        <translation>Save the Mass</translation>
    </message>
    <message>
        <source>nieznany błąd</source>
        <translation>unknown error</translation>
    </message>
    <message>
        <source>Śr</source>
        <translation>Wed</translation>
    </message>
</context>
<context>
    <name>MassFormPage</name>
    <message>
        <source>Aktywna</source>
        <translation>Active</translation>
    </message>
    <message>
        <source>Brak wybranej parafii</source>
        <translation>No parish chosen</translation>
    </message>
    <message>
        <source>Błąd zapisu: %1</source>
        <translation>Saving failed: %1</translation>
    </message>
    <message>
        <source>Data do (opcjonalnie)</source>
        <translation>Date to (optional)</translation>
    </message>
    <message>
        <source>Data od</source>
        <translation>Date from</translation>
    </message>
    <message>
        <source>Dni tygodnia *</source>
        <translation>Days of the week *</translation>
    </message>
    <message>
        <source>Dodaj godzinę Mszy</source>
        <translation>Add a Mass time</translation>
    </message>
    <message>
        <source>Edytuj godzinę Mszy</source>
        <translation>Edit the Mass time</translation>
    </message>
    <message>
        <source>Godzina jest wymagana</source>
        <translation>The time is required</translation>
    </message>
    <message>
        <source>Godzina mszy *</source>
        <translation>Mass time *</translation>
    </message>
    <message>
        <source>Okres obowiązywania</source>
        <translation>Valid period</translation>
    </message>
    <message>
        <source>Wybierz</source>
        <translation>Choose</translation>
    </message>
    <message>
        <source>Wybierz co najmniej jeden dzień tygodnia</source>
        <translation>Choose at least one day of the week</translation>
    </message>
    <message>
        <source>Wybierz godzinę</source>
        <translation>Choose the time</translation>
    </message>
    <message>
        <source>Zapisz</source>
        <translation>Save</translation>
    </message>
</context>
<context>
    <name>MassScheduleStore</name>
    <message>
        <source>Codziennie</source>
        <translation>Daily</translation>
    </message>
    <message>
        <source>Dni powszednie (Pon–Sob)</source>
        <translation>Weekdays (Mon–Sat)</translation>
    </message>
    <message>
        <source>Niedziele i uroczystości</source>
        <translation>Sundays and solemnities</translation>
    </message>
</context>
<context>
    <name>MassTimePicker</name>
    <message>
        <source>Anuluj</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Podaj godzinę jako GG:MM</source>
        <translation>Enter the time as HH:MM</translation>
    </message>
    <message>
        <source>Wybierz godzinę</source>
        <translation>Choose the time</translation>
    </message>
</context>
<context>
    <name>MassesListPage</name>
    <message>
        <source>Brak mszy w grafiku</source>
        <translation>No Masses in schedule</translation>
    </message>
    <message>
        <source>Dodaj mszę</source>
        <translation>Add Mass</translation>
    </message>
    <message>
        <source>Dodaj nową godzinę mszy świętej</source>
        <translation>Add a new Mass time</translation>
    </message>
    <message>
        <source>Edytuj</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Godziny i grafik Mszy Świętych</source>
        <translation>Mass times and schedule</translation>
    </message>
    <message>
        <source>Godziny mszy świętych</source>
        <translation>Mass schedule</translation>
    </message>
    <message>
        <source>Oczekiwanie na parafię</source>
        <translation>Waiting for parish</translation>
    </message>
    <message>
        <source>Od</source>
        <translation>From</translation>
    </message>
    <message>
        <source>Pomyślnie zapisano godzinę mszy świętej.</source>
        <translation>Mass time successfully saved.</translation>
    </message>
    <message>
        <source>Prosimy o chwilę cierpliwości, wczytujemy teraz Twoje dane...</source>
        <translation>Please wait a moment, loading your data...</translation>
    </message>
    <message>
        <source>Trwa ładowanie danych Twojej parafii...</source>
        <translation>Loading your parish data...</translation>
    </message>
    <message>
        <source>Ustawienia zostały pomyślnie zapisane</source>
        <translation>Settings saved successfully</translation>
    </message>
    <message>
        <source>Usuń</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Wczytywanie godzin mszy...</source>
        <translation>Loading Mass schedule...</translation>
    </message>
    <message>
        <source>Wyłącz</source>
        <translation>Disable</translation>
    </message>
    <message>
        <source>Zarządzaj grafikiem</source>
        <translation>Manage schedule</translation>
    </message>
    <message>
        <source>Zdefiniuj stały grafik nabożeństw i mszy świętych.</source>
        <translation>Define regular schedule of services and holy Masses.</translation>
    </message>
    <message>
        <source>do</source>
        <translation>to</translation>
    </message>
</context>
<context>
    <name>MassesManagementDialog</name>
    <message>
        <source>Brak Mszy spełniających wybrane kryterium filtra.</source>
        <translation>No Mass matches the chosen filter.</translation>
    </message>
    <message>
        <source>Brak godzin Mszy Świętych</source>
        <translation>No Mass times</translation>
    </message>
    <message>
        <source>Czy na pewno chcesz usunąć Mszę Świętą o godz. %1?
Ta operacja usunie ją z harmonogramu parafii.</source>
        <translation>Do you really want to delete the Holy Mass at %1?
This removes it from the parish schedule.</translation>
    </message>
    <message>
        <source>Dni powszednie</source>
        <translation>Weekdays</translation>
    </message>
    <message>
        <source>Do %1</source>
        <translation>Until %1</translation>
    </message>
    <message>
        <source>Dodaj pierwszą Mszę</source>
        <translation>Add the first Mass</translation>
    </message>
    <message>
        <source>Edytuj parametry Mszy</source>
        <translation>Edit the Mass&apos;s details</translation>
    </message>
    <message>
        <source>Godzina Mszy została usunięta</source>
        <translation>The Mass time was deleted</translation>
    </message>
    <message>
        <source>Godziny i grafik Mszy Świętych</source>
        <translation>Mass times and schedule</translation>
    </message>
    <message>
        <source>Harmonogram stałych nabożeństw parafialnych dla kancelarii i wiernych</source>
        <translation>The parish&apos;s regular services for the office and the faithful</translation>
    </message>
    <message>
        <source>Kliknij, aby aktywować</source>
        <translation>Click to activate</translation>
    </message>
    <message>
        <source>Kliknij, aby zawiesić tę Mszę</source>
        <translation>Click to suspend this Mass</translation>
    </message>
    <message>
        <source>Msza niedzielna</source>
        <translation>Sunday Mass</translation>
    </message>
    <message>
        <source>Msza św. powszednia</source>
        <translation>Weekday Mass</translation>
    </message>
    <message>
        <source>Niedziela</source>
        <translation>Sunday</translation>
    </message>
    <message>
        <source>Niedziele</source>
        <translation>Sundays</translation>
    </message>
    <message>
        <source>Nowa Msza</source>
        <translation>New Mass</translation>
    </message>
    <message>
        <source>Pobieranie harmonogramu parafialnego</source>
        <translation>Fetching the parish schedule</translation>
    </message>
    <message>
        <source>Pomyślnie dodano godzinę Mszy Świętej</source>
        <translation>The Mass time was added</translation>
    </message>
    <message>
        <source>Usunięcie godziny Mszy</source>
        <translation>Delete a Mass time</translation>
    </message>
    <message>
        <source>Usuń</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Usuń z grafiku</source>
        <translation>Remove from the schedule</translation>
    </message>
    <message>
        <source>W parafii nie skonfigurowano jeszcze stałego grafiku nabożeństw.</source>
        <translation>The parish has no regular schedule of services yet.</translation>
    </message>
    <message>
        <source>Wczytywanie godzin Mszy...</source>
        <translation>Loading Mass times...</translation>
    </message>
    <message>
        <source>Wszystkie</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Wybierz lub skonfiguruj parafię, aby zarządzać Mszami.</source>
        <translation>Choose or set up a parish to manage its Masses.</translation>
    </message>
    <message>
        <source>Zaktualizowano harmonogram Mszy Świętej</source>
        <translation>The Mass schedule was updated</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>MassesStep</name>
    <message>
        <source>Brak wybranej parafii</source>
        <translation>No parish chosen</translation>
    </message>
    <message>
        <source>Dodaj mszę</source>
        <translation>Add mass</translation>
    </message>
    <message>
        <source>Dodaj nową stałą godzinę mszy św.</source>
        <translation>Add a new regular mass time</translation>
    </message>
    <message>
        <source>Edytuj</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Godziny Mszy Świętych</source>
        <translation>Mass times</translation>
    </message>
    <message>
        <source>Od %1</source>
        <translation>From %1</translation>
    </message>
    <message>
        <source>Skonfiguruj stały porządek nabożeństw i mszy św. w parafii. Godziny posłużą jako baza do rezerwacji intencji mszalnych.</source>
        <translation>Set up the parish&apos;s regular order of masses. The times are the basis for booking mass intentions.</translation>
    </message>
    <message>
        <source>Usuń</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Wyłącz</source>
        <translation>Turn off</translation>
    </message>
    <message>
        <source>Włącz</source>
        <translation>Turn on</translation>
    </message>
    <message>
        <source>Zapisano godzinę mszy</source>
        <translation>Mass time saved</translation>
    </message>
    <message>
        <source>Zapisano zmiany</source>
        <translation>Changes saved</translation>
    </message>
    <message>
        <source>do %1</source>
        <translation>to %1</translation>
    </message>
    <message>
        <source>pl</source>
        <translation>en</translation>
    </message>
</context>
<context>
    <name>MinisterChoice</name>
    <message>
        <source>(proboszcz)</source>
        <translation>(parish priest)</translation>
    </message>
</context>
<context>
    <name>ModalRoute</name>
    <message>
        <source>Zamknij</source>
        <translation>Dismiss</translation>
    </message>
</context>
<context>
    <name>NewsletterEditorPage</name>
    <message>
        <source>
Kliknij &quot;Dodaj subskrybenta&quot; powyżej, aby wprowadzić odbiorców biuletynu.</source>
        <translation>
Click &quot;Add recipient&quot; above to enter the newsletter&apos;s recipients.</translation>
    </message>
    <message>
        <source>
Po zatwierdzeniu i wysłaniu biuletynu w zakładce &quot;Edytor&quot; jego statystyki pojawią się w tym miejscu.</source>
        <translation>
Once a newsletter is approved and sent from the &quot;Editor&quot; tab, its statistics appear here.</translation>
    </message>
    <message>
        <source>1. Liturgia</source>
        <translation>1. Liturgy</translation>
    </message>
    <message>
        <source>2. Duszpasterstwo</source>
        <translation>2. Pastoral care</translation>
    </message>
    <message>
        <source>3. Kancelaria &amp; Inwestycje</source>
        <translation>3. Office &amp; Investments</translation>
    </message>
    <message>
        <source>4. Podziękowania</source>
        <translation>4. Thanks</translation>
    </message>
    <message>
        <source>Adres e-mail</source>
        <translation>E-mail address</translation>
    </message>
    <message>
        <source>Akapit Tekstu</source>
        <translation>Text Paragraph</translation>
    </message>
    <message>
        <source>Aktywni Subskrybenci (</source>
        <translation>Active Recipients (</translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Biuletyn</source>
        <translation>Newsletter</translation>
    </message>
    <message>
        <source>Brak subskrybentów na liście</source>
        <translation>No recipients on the list</translation>
    </message>
    <message>
        <source>Brak wysłanych biuletynów w historii</source>
        <translation>No newsletter dispatches in history</translation>
    </message>
    <message>
        <source>Czy na pewno chcesz wysłać newsletter do %1 aktywnych subskrybentów?</source>
        <translation>Are you sure you want to send the newsletter to %1 active recipients?</translation>
    </message>
    <message>
        <source>Data: %1 • Status: %2</source>
        <translation>Date: %1 • Status: %2</translation>
    </message>
    <message>
        <source>Dodaj odbiorcę</source>
        <translation>Add recipient</translation>
    </message>
    <message>
        <source>Dodaj pierwszy blok z przybornika po prawej stronie</source>
        <translation>Add your first block from the toolbox on the right</translation>
    </message>
    <message>
        <source>Dodaj przynajmniej jeden blok treści przed wysyłką.</source>
        <translation>Add at least one content block before sending.</translation>
    </message>
    <message>
        <source>Dodawanie odbiorcy do biuletynu parafialnego</source>
        <translation>Adding a recipient to the parish newsletter</translation>
    </message>
    <message>
        <source>Edytor</source>
        <translation>Editor</translation>
    </message>
    <message>
        <source>Formatowanie notatek według standardu KEP</source>
        <translation>Notes formatted to the Polish Bishops&apos; Conference standard</translation>
    </message>
    <message>
        <source>Generator Ogłoszeń</source>
        <translation>Announcements Generator</translation>
    </message>
    <message>
        <source>Generuj i wstaw</source>
        <translation>Generate and insert</translation>
    </message>
    <message>
        <source>Grupa parafialna</source>
        <translation>Parish group</translation>
    </message>
    <message>
        <source>Historia</source>
        <translation>History</translation>
    </message>
    <message>
        <source>Imię i nazwisko</source>
        <translation>Full name</translation>
    </message>
    <message>
        <source>Lektorzy</source>
        <translation>Readers</translation>
    </message>
    <message>
        <source>Nagłówek / Tytuł</source>
        <translation>Heading / Title</translation>
    </message>
    <message>
        <source>Nazwa robocza biuletynu</source>
        <translation>Draft newsletter title</translation>
    </message>
    <message>
        <source>Newsletter dodano do kolejki – nie został jeszcze wysłany do odbiorców.</source>
        <translation>The newsletter was queued – it has not been sent to the recipients yet.</translation>
    </message>
    <message>
        <source>Nowy subskrybent</source>
        <translation>New recipient</translation>
    </message>
    <message>
        <source>Odbiorcy</source>
        <translation>Recipients</translation>
    </message>
    <message>
        <source>Odbiorcy: %1</source>
        <translation>Recipients: %1</translation>
    </message>
    <message>
        <source>Ogłoszenia KEP</source>
        <translation>Announcements</translation>
    </message>
    <message>
        <source>Otwartość: %1 | Kliknięcia: %2</source>
        <translation>Open rate: %1 | Clicks: %2</translation>
    </message>
    <message>
        <source>Parafianie</source>
        <translation>Parishioners</translation>
    </message>
    <message>
        <source>Podgląd biuletynu</source>
        <translation>Newsletter preview</translation>
    </message>
    <message>
        <source>Podgląd wiadomości</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>Przybornik Bloków</source>
        <translation>Content Blocks Toolbox</translation>
    </message>
    <message>
        <source>Przycisk Akcji / Link</source>
        <translation>Action Button / Link</translation>
    </message>
    <message>
        <source>Przycisk akcji: %1</source>
        <translation>Action button: %1</translation>
    </message>
    <message>
        <source>Rada Parafialna</source>
        <translation>Parish Council</translation>
    </message>
    <message>
        <source>Schola</source>
        <translation>Schola</translation>
    </message>
    <message>
        <source>Stopka RODO: %1</source>
        <translation>GDPR footer: %1</translation>
    </message>
    <message>
        <source>Szukaj subskrybenta po nazwisku, e-mailu lub grupie...</source>
        <translation>Search recipient by name, email or group...</translation>
    </message>
    <message>
        <source>Temat e-maila dla parafian</source>
        <translation>Email subject for parishioners</translation>
    </message>
    <message>
        <source>Temat: %1</source>
        <translation>Subject: %1</translation>
    </message>
    <message>
        <source>Wpisz notatki (np. środa Popielec msze 8, 10, 18; piątek Droga Krzyżowa 17:15; zbiórka ministrantów w sobotę o 10; taca na dach w niedzielę; podziękowanie za sprzątanie kościoła)...</source>
        <translation>Type notes (e.g. Ash Wednesday Masses 8, 10, 18; Friday Stations of the Cross 17:15; altar servers&apos; meeting Saturday at 10; collection for the roof on Sunday; thanks for cleaning the church)...</translation>
    </message>
    <message>
        <source>Wpisz treść wiadomości duszpasterskiej...</source>
        <translation>Enter pastoral message content...</translation>
    </message>
    <message>
        <source>Wprowadź luźne notatki lub punkty z życia parafii. Asystent Sarvel sformatuje je w 4 kanoniczne sekcje Konferencji Episkopatu Polski:</source>
        <translation>Enter loose notes or points from parish life. The Sarvel assistant formats them into the 4 standard sections of the Polish Bishops&apos; Conference:</translation>
    </message>
    <message>
        <source>Wstępny widok przygotowanej wiadomości e-mail</source>
        <translation>A first look at the prepared e-mail</translation>
    </message>
    <message>
        <source>Wygenerowano ogłoszenia w 4 kanonicznych sekcjach KEP!</source>
        <translation>Announcements generated in the 4 standard sections!</translation>
    </message>
    <message>
        <source>Wysyłka biuletynu</source>
        <translation>Sending the newsletter</translation>
    </message>
    <message>
        <source>Wyślij biuletyn</source>
        <translation>Send newsletter</translation>
    </message>
    <message>
        <source>Wyślij biuletyn</source>
        <comment>Send Newsletter</comment>
        <translation>Send Newsletter</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Zdjęcie / Grafika</source>
        <translation>Image / Graphic</translation>
    </message>
    <message>
        <source>Zdjęcie w biuletynie (dopasowane do ekranu)</source>
        <translation>Newsletter image (adapted to screen)</translation>
    </message>
    <message>
        <source>Zrealizowane Kampanie i Statystyki</source>
        <translation>Completed Campaigns &amp; Analytics</translation>
    </message>
    <message>
        <source>Żywy Różaniec</source>
        <translation>Living Rosary</translation>
    </message>
    <message>
        <source>📋 Wklej przykładowe punkty</source>
        <translation>📋 Paste sample points</translation>
    </message>
    <message>
        <source>Biuletyn Niedzielny</source>
        <translation>Sunday newsletter</translation>
    </message>
    <message>
        <source>Słowo Proboszcza i Ogłoszenia Duszpasterskie</source>
        <translation>A word from the parish priest and parish announcements</translation>
    </message>
    <message>
        <source>👆 Przycisk z linkiem: %1</source>
        <translation>👆 Button with a link: %1</translation>
    </message>
</context>
<context>
    <name>NewsletterHeroInputView</name>
    <message>
        <source>Baza gotowych newsletterów parafialnych</source>
        <translation>Parish newsletter templates library</translation>
    </message>
    <message>
        <source>Baza wzorców</source>
        <translation>Template base</translation>
    </message>
    <message>
        <source>Biuletyn niedzielny</source>
        <translation>Sunday Bulletin</translation>
    </message>
    <message>
        <source>Cyfrowy Asystent Biuletynu Parafialnego</source>
        <translation>Digital Parish Bulletin Assistant</translation>
    </message>
    <message>
        <source>Cyfrowy Asystent redaguje treść biuletynu...</source>
        <translation>Digital Assistant is drafting the bulletin...</translation>
    </message>
    <message>
        <source>Generuj biuletyn</source>
        <translation>Generate bulletin</translation>
    </message>
    <message>
        <source>Ogrzewanie kościoła</source>
        <translation>Church Heating</translation>
    </message>
    <message>
        <source>Paczka Caritas</source>
        <translation>Caritas Aid</translation>
    </message>
    <message>
        <source>Potrzebuję biuletynu na tę niedzielę ze słowem proboszcza i ogłoszeniami duszpasterskimi.</source>
        <translation>Need a bulletin for this Sunday with pastor word and parish announcements.</translation>
    </message>
    <message>
        <source>Przygotuj plan i zapowiedź wizyty duszpasterskiej (kolędy) w domach parafian.</source>
        <translation>Prepare schedule and announcement of home pastoral visits to parish families.</translation>
    </message>
    <message>
        <source>Przygotuj zbiórkę celową na pilny remont dachu i renowację świątyni.</source>
        <translation>Prepare a targeted fundraiser for urgent roof repairs and temple renovation.</translation>
    </message>
    <message>
        <source>Remont dachu</source>
        <translation>Roof Renovation</translation>
    </message>
    <message>
        <source>Stwórz apel o wsparcie świątecznej paczki Caritas dla potrzebujących rodzin.</source>
        <translation>Create an appeal for holiday food hampers and support for needy families.</translation>
    </message>
    <message>
        <source>Tutaj wpisz własny pomysł na newsletter parafialny lub wybierz go z bazy gotowych newsletterów</source>
        <translation>Type your own parish bulletin idea here or select one from the template library</translation>
    </message>
    <message>
        <source>Wizyta duszpasterska</source>
        <translation>Pastoral Visit</translation>
    </message>
    <message>
        <source>Zbieram na ogrzewanie kościoła na zimę, przygotuj apel duszpasterski, cel zbiórki i newsletter.</source>
        <translation>Raising funds for winter church heating, prepare a pastoral appeal, goal and newsletter.</translation>
    </message>
    <message>
        <source>np. Apel o wsparcie zbiórki na ogrzewanie kościoła na zimowe miesiące...</source>
        <translation>e.g. An appeal to support the collection for heating the church in winter...</translation>
    </message>
    <message>
        <source>np. Informacje organizacyjne dla rodziców dzieci I Komunii Świętej i bierzmowania...</source>
        <translation>e.g. Practical information for parents of First Communion and Confirmation children...</translation>
    </message>
    <message>
        <source>np. Montaż paneli fotowoltaicznych – budujemy samowystarczalną eko-parafię...</source>
        <translation>e.g. Installing solar panels – building a self-sufficient eco-parish...</translation>
    </message>
    <message>
        <source>np. Niedzielny biuletyn ze słowem proboszcza i ogłoszeniami duszpasterskimi...</source>
        <translation>e.g. A Sunday newsletter with the parish priest&apos;s word and parish announcements...</translation>
    </message>
    <message>
        <source>np. Podziękowanie parafianom za ofiary na renowację organów piszczałkowych...</source>
        <translation>e.g. Thanking parishioners for their gifts towards restoring the pipe organ...</translation>
    </message>
    <message>
        <source>np. Zapowiedź wizyty duszpasterskiej (kolędy) i plan spotkań z rodzinami...</source>
        <translation>e.g. Announcing the pastoral visit to homes and the plan of meetings with families...</translation>
    </message>
    <message>
        <source>np. Zaproszenie młodzieży i rodziców na rekolekcje parafialne...</source>
        <translation>e.g. Inviting young people and parents to the parish retreat...</translation>
    </message>
    <message>
        <source>np. Zaproszenie na odpust parafialny i festyn integracyjny przy plebanii...</source>
        <translation>e.g. An invitation to the parish feast and the fair by the presbytery...</translation>
    </message>
    <message>
        <source>np. Zbiórka celowa na pilny remont zabytkowego dachu i wieży kościoła...</source>
        <translation>e.g. A fundraiser for urgent repairs to the historic church roof and tower...</translation>
    </message>
    <message>
        <source>np. Świąteczna paczka Caritas i pomoc dla potrzebujących rodzin...</source>
        <translation>e.g. A Caritas Christmas parcel and help for families in need...</translation>
    </message>
</context>
<context>
    <name>NewsletterTemplatesDialog</name>
    <message>
        <source>%1 gotowych wzorów</source>
        <translation>%1 ready-made templates</translation>
    </message>
    <message>
        <source>Baza Gotowych Newsletterów</source>
        <translation>Ready-made Newsletters</translation>
    </message>
    <message>
        <source>Biuletyny</source>
        <translation>Newsletters</translation>
    </message>
    <message>
        <source>Caritas i Pomoc</source>
        <translation>Caritas and aid</translation>
    </message>
    <message>
        <source>Duszpasterstwo</source>
        <translation>Pastoral care</translation>
    </message>
    <message>
        <source>Inwestycje</source>
        <translation>Investments</translation>
    </message>
    <message>
        <source>Nie znaleziono wzorców dla podanych kryteriów</source>
        <translation>No templates match these criteria</translation>
    </message>
    <message>
        <source>Stałe Wsparcie</source>
        <translation>Regular support</translation>
    </message>
    <message>
        <source>Szukaj wzorca (np. ogrzewanie, dach, kolęda)...</source>
        <translation>Search templates (e.g. heating, roof, pastoral visit)...</translation>
    </message>
    <message>
        <source>Wszystkie</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Wybierz sprawdzony wzorzec duszpasterski, zbiórkę celową lub biuletyn</source>
        <translation>Choose a proven pastoral template, a fundraiser or a newsletter</translation>
    </message>
    <message>
        <source>Wybierz szablon</source>
        <translation>Choose template</translation>
    </message>
    <message>
        <source>Zbiórki Celowe</source>
        <translation>Fundraisers</translation>
    </message>
    <message>
        <source>Cel: %1 zł</source>
        <translation>Goal: %1 PLN</translation>
    </message>
</context>
<context>
    <name>NotificationSettingsDialog</name>
    <message>
        <source>Aplikacje urządzenia</source>
        <translation>Device applications</translation>
    </message>
    <message>
        <source>Bramka SMS API</source>
        <translation>SMS gateway API</translation>
    </message>
    <message>
        <source>Chmura Sarvel</source>
        <translation>Sarvel Cloud</translation>
    </message>
    <message>
        <source>Dla administratorów IT parafii: podłącz własną skrzynkę pocztową parafii oraz własną bramkę SMS.</source>
        <translation>For parish IT administrators: connect your own parish mailbox and SMS gateway.</translation>
    </message>
    <message>
        <source>Dołącza w stopce elegancką informację o wygenerowaniu wiadomości przez Sarvel na zlecenie parafii.</source>
        <translation>Includes an elegant footer noting the message was generated by Sarvel on behalf of the parish.</translation>
    </message>
    <message>
        <source>Hasło / hasło aplikacji</source>
        <translation>Password / app password</translation>
    </message>
    <message>
        <source>Kanał powiadomień</source>
        <translation>Notification channel</translation>
    </message>
    <message>
        <source>Konfiguracja SMTP</source>
        <translation>SMTP configuration</translation>
    </message>
    <message>
        <source>Nie udało się zapisać haseł w pęku kluczy systemu: %1</source>
        <translation>The passwords could not be stored in the system keychain: %1</translation>
    </message>
    <message>
        <source>Otwiera domyślny program pocztowy lub systemową aplikację wiadomości na telefonie z przygotowaną treścią.</source>
        <translation>Opens default email client or system messaging app on device with prepared content.</translation>
    </message>
    <message>
        <source>Pole nadawcy</source>
        <translation>Sender field</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Połączenie z serwerem mailingowym Sarvel aktywne i w 100 % sprawne ✓</source>
        <translation>Connection to Sarvel mailing server active and 100 % operational ✓</translation>
    </message>
    <message>
        <source>Prestiżowa stopka duszpasterska Sarvel</source>
        <translation>Sarvel pastoral footer</translation>
    </message>
    <message>
        <source>Serwer SMTP (host)</source>
        <translation>SMTP server (host)</translation>
    </message>
    <message>
        <source>Testuj połączenie</source>
        <translation>Test connection</translation>
    </message>
    <message>
        <source>Token / klucz API SMS</source>
        <translation>SMS API token / key</translation>
    </message>
    <message>
        <source>Ustawienia kanału powiadomień zostały pomyślnie zapisane.</source>
        <translation>Notification channel settings have been successfully saved.</translation>
    </message>
    <message>
        <source>Użytkownik / e-mail</source>
        <translation>Username / email</translation>
    </message>
    <message>
        <source>Wewnętrzny silnik powiadomień Sarvel nie odpowiada bezpośrednio – aktywny automatyczny tryb awaryjny.</source>
        <translation>Internal Sarvel notification engine not responding directly – automatic failover mode active.</translation>
    </message>
    <message>
        <source>Wybierz sposób doręczania wiadomości e-mail i SMS do zamawiających intencje parafian.</source>
        <translation>Choose how emails and SMS are delivered to parishioners requesting Mass intentions.</translation>
    </message>
    <message>
        <source>Wysyłka natychmiastowa w tle bezpośrednio z certyfikowanych serwerów Sarvel. Gwarancja 100 % dostarczalności (SPF/DKIM/DMARC) bez lądowania w spamie. Zero konfiguracji technicznej – działa od razu.</source>
        <translation>Instant background delivery directly from certified Sarvel servers. 100 % deliverability guarantee (SPF/DKIM/DMARC) without spam landing. Zero technical setup – works immediately.</translation>
    </message>
    <message>
        <source>Własny serwer SMTP i SMS</source>
        <translation>Custom SMTP and SMS server</translation>
    </message>
    <message>
        <source>ZALECANE DLA PARAFII</source>
        <translation>RECOMMENDED FOR PARISH</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Zapisz</source>
        <translation>Save</translation>
    </message>
</context>
<context>
    <name>NotificationSettingsProviders</name>
    <message>
        <source>Brak dostępu do pęku kluczy systemu.</source>
        <translation>The system keychain is not available.</translation>
    </message>
</context>
<context>
    <name>OcrRecognitionService</name>
    <message>
        <source>Błąd przetwarzania: %1</source>
        <translation>Processing error: %1</translation>
    </message>
</context>
<context>
    <name>OcrRemoteDatasource</name>
    <message>
        <source>Nie ustawiono serwera OCR ani klucza modelu wizyjnego. %1</source>
        <translation>No OCR server and no vision model key is set. %1</translation>
    </message>
    <message>
        <source>Podaj adres serwera OCR w Ustawieniach (OCR) albo ustaw klucz GEMINI_API_KEY lub OPENROUTER_API_KEY w zmiennych środowiskowych lub w pęku kluczy systemu.</source>
        <translation>Enter the OCR server&apos;s address in Settings (OCR), or set GEMINI_API_KEY or OPENROUTER_API_KEY in the environment or the system keychain.</translation>
    </message>
    <message>
        <source>Serwer OCR nie odpowiada, a nie ustawiono klucza modelu wizyjnego. %1</source>
        <translation>The OCR server does not answer and no vision model key is set. %1</translation>
    </message>
</context>
<context>
    <name>OcrTestPage</name>
    <message>
        <source>Konfiguracja</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <source>Odczyt: serwer OCR %1</source>
        <translation>Reading: OCR server %1</translation>
    </message>
    <message>
        <source>Odczyt: wbudowany silnik wizyjny (Gemini / OpenRouter)</source>
        <translation>Reading: built-in vision engine (Gemini / OpenRouter)</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Online</translation>
    </message>
    <message>
        <source>Sprawdzanie...</source>
        <translation>Checking...</translation>
    </message>
    <message>
        <source>Sprawdź odczytywanie zdjęć</source>
        <translation>Test photo reading</translation>
    </message>
    <message>
        <source>Status serwisu</source>
        <translation>Service status</translation>
    </message>
    <message>
        <source>Wybierz zdjęcie do odczytania</source>
        <translation>Choose a photo to read</translation>
    </message>
</context>
<context>
    <name>OcrUploadSheet</name>
    <message>
        <source>Akt %1</source>
        <translation>Entry %1</translation>
    </message>
    <message>
        <source>Akt %1 (%2)</source>
        <translation>Entry %1 (%2)</translation>
    </message>
    <message>
        <source>Akt %1/%2: %3</source>
        <translation>Entry %1/%2: %3</translation>
    </message>
    <message>
        <source>Automatyczne odczytywanie danych ze skanu lub zdjęcia metryki</source>
        <translation>Reads the data from a scan or photo of a register entry automatically</translation>
    </message>
    <message>
        <source>Bierzmowanie</source>
        <translation>Confirmation</translation>
    </message>
    <message>
        <source>Brak wykrytych aktów na stronie.</source>
        <translation>No entries found on the page.</translation>
    </message>
    <message>
        <source>Chrzest</source>
        <translation>Baptism</translation>
    </message>
    <message>
        <source>Chrzestni</source>
        <translation>Godparents</translation>
    </message>
    <message>
        <source>Cyfryzacja ze skanu</source>
        <translation>Digitising from a scan</translation>
    </message>
    <message>
        <source>Data sakramentu</source>
        <translation>Date of the sacrament</translation>
    </message>
    <message>
        <source>Data urodzenia</source>
        <translation>Date of birth</translation>
    </message>
    <message>
        <source>I Komunia</source>
        <translation>First Communion</translation>
    </message>
    <message>
        <source>Intencje</source>
        <translation>Intentions</translation>
    </message>
    <message>
        <source>Korekta</source>
        <translation>Correction</translation>
    </message>
    <message>
        <source>Matka</source>
        <translation>Mother</translation>
    </message>
    <message>
        <source>Miejscowość / Parafia</source>
        <translation>Place / Parish</translation>
    </message>
    <message>
        <source>Nieznany</source>
        <translation>Unknown</translation>
    </message>
    <message>
        <source>Odczytany tekst:</source>
        <translation>Text read:</translation>
    </message>
    <message>
        <source>Odczytywanie danych...</source>
        <translation>Reading the data...</translation>
    </message>
    <message>
        <source>Ofiary</source>
        <translation>Offerings</translation>
    </message>
    <message>
        <source>Ojciec</source>
        <translation>Father</translation>
    </message>
    <message>
        <source>Pewność %1</source>
        <translation>Confidence %1</translation>
    </message>
    <message>
        <source>Pokaż surowy tekst odczytany z księgi</source>
        <translation>Show the raw text read from the register</translation>
    </message>
    <message>
        <source>Pokaż tekst</source>
        <translation>Show text</translation>
    </message>
    <message>
        <source>Rodzina</source>
        <translation>Family</translation>
    </message>
    <message>
        <source>Skanuj</source>
        <translation>Scan</translation>
    </message>
    <message>
        <source>Sprawdź odczytywanie zdjęć</source>
        <translation>Test photo reading</translation>
    </message>
    <message>
        <source>Ukryj surowy tekst odczytany z księgi</source>
        <translation>Hide the raw text read from the register</translation>
    </message>
    <message>
        <source>Ukryj tekst</source>
        <translation>Hide text</translation>
    </message>
    <message>
        <source>Uwagi</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Weryfikacja</source>
        <translation>Check</translation>
    </message>
    <message>
        <source>Wstaw akt %1</source>
        <translation>Insert entry %1</translation>
    </message>
    <message>
        <source>Wstaw do chrztów</source>
        <translation>Insert into baptisms</translation>
    </message>
    <message>
        <source>Wstaw odczytany akt do formularza księgi chrztów</source>
        <translation>Insert the entry read into the baptism form</translation>
    </message>
    <message>
        <source>Wstaw wszystkie (%1)</source>
        <translation>Insert all (%1)</translation>
    </message>
    <message>
        <source>Wstaw wszystkie wykryte akty do księgi parafialnej</source>
        <translation>Insert all the entries found into the parish register</translation>
    </message>
    <message>
        <source>Wybierz z Galerii</source>
        <translation>Choose from gallery</translation>
    </message>
    <message>
        <source>Wysoka</source>
        <translation>High</translation>
    </message>
    <message>
        <source>Zgon</source>
        <translation>Death</translation>
    </message>
    <message>
        <source>Ślub</source>
        <translation>Marriage</translation>
    </message>
    <message>
        <source>Świadkowie</source>
        <translation>Witnesses</translation>
    </message>
    <message>
        <source>⚠ Genealogiczne ostrzeżenia / anomalie:
</source>
        <translation>⚠ Genealogical warnings / anomalies:
</translation>
    </message>
</context>
<context>
    <name>OfferingCsvDatasource</name>
    <message>
        <source>Nieczytelna data: %1</source>
        <translation>Unreadable date: %1</translation>
    </message>
    <message>
        <source>Nieczytelna kwota: %1</source>
        <translation>Unreadable amount: %1</translation>
    </message>
</context>
<context>
    <name>OfferingFormDialog</name>
    <message>
        <source>Anuluj</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Błąd: %1</source>
        <translation>Error: %1</translation>
    </message>
    <message>
        <source>Data ofiary</source>
        <translation>Offering date</translation>
    </message>
    <message>
        <source>Data ofiary musi być między %1 a %2</source>
        <translation>The offering date must be between %1 and %2</translation>
    </message>
    <message>
        <source>Dodaj</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Edytuj ofiarę</source>
        <translation>Edit offering</translation>
    </message>
    <message>
        <source>Kategoria</source>
        <translation>Category</translation>
    </message>
    <message>
        <source>Kwota (PLN)</source>
        <translation>Amount (PLN)</translation>
    </message>
    <message>
        <source>Kwota musi być &gt; 0</source>
        <translation>The amount must be &gt; 0</translation>
    </message>
    <message>
        <source>Metoda płatności</source>
        <translation>Payment method</translation>
    </message>
    <message>
        <source>Nowa ofiara</source>
        <translation>New offering</translation>
    </message>
    <message>
        <source>Ofiarodawca (opcjonalnie)</source>
        <translation>Donor (optional)</translation>
    </message>
    <message>
        <source>Opis (opcjonalnie)</source>
        <translation>Description (optional)</translation>
    </message>
    <message>
        <source>Podaj kwotę</source>
        <translation>Enter the amount</translation>
    </message>
    <message>
        <source>Wybierz kategorię</source>
        <translation>Choose a category</translation>
    </message>
    <message>
        <source>Zapisz</source>
        <translation>Save</translation>
    </message>
</context>
<context>
    <name>OfferingProviders</name>
    <message>
        <source>Dodano ofiarę</source>
        <translation>Offering added</translation>
    </message>
    <message>
        <source>Zaktualizowano ofiarę</source>
        <translation>Offering updated</translation>
    </message>
</context>
<context>
    <name>OfferingsPage</name>
    <message>
        <source>%1 — %2 (%3% całego wolumenu)</source>
        <translation>%1 — %2 (%3% of the whole)</translation>
    </message>
    <message>
        <source>Bez kategorii</source>
        <translation>No category</translation>
    </message>
    <message>
        <source>Bieżące wpływy</source>
        <translation>Current income</translation>
    </message>
    <message>
        <source>Bieżące wpływy, ofiary ze strony WWW oraz z intencji</source>
        <translation>Current income, offerings from the website and from intentions</translation>
    </message>
    <message>
        <source>Brak przypisanych celów w wybranym okresie.</source>
        <translation>No purposes given in the chosen period.</translation>
    </message>
    <message>
        <source>Brak transakcji w wybranym okresie.</source>
        <translation>No transactions in the chosen period.</translation>
    </message>
    <message>
        <source>Brak wyników wyszukiwania</source>
        <translation>No search results</translation>
    </message>
    <message>
        <source>Błąd eksportu ofiar: %1</source>
        <translation>Error exporting the offerings: %1</translation>
    </message>
    <message>
        <source>Błąd eksportu szablonu ofiar: %1</source>
        <translation>Error exporting the offerings template: %1</translation>
    </message>
    <message numerus="yes">
        <source>Cofnij import ofiar (%n rekordów)</source>
        <translation>
            <numerusform>Undo offering import (%n record)</numerusform>
            <numerusform>Undo offering import (%n records)</numerusform>
        </translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Dodaj ofiarę</source>
        <translation>Add offering</translation>
    </message>
    <message>
        <source>Dyktuj ofiarę</source>
        <translation>Dictate an offering</translation>
    </message>
    <message>
        <source>Dziś</source>
        <translation>Today</translation>
    </message>
    <message>
        <source>Gotówka (kancelaria)</source>
        <translation>Cash (office)</translation>
    </message>
    <message>
        <source>Gotówka (wpłata bezpośrednia w kancelarii)</source>
        <translation>Cash (paid in at the office)</translation>
    </message>
    <message>
        <source>Inna forma wpłaty</source>
        <translation>Other form of payment</translation>
    </message>
    <message>
        <source>Intencja</source>
        <translation>Intention</translation>
    </message>
    <message>
        <source>Intencja mszalna</source>
        <translation>Mass intention</translation>
    </message>
    <message>
        <source>Kanał wpłaty</source>
        <translation>Channel</translation>
    </message>
    <message>
        <source>Kanały i metody wpłat</source>
        <translation>Channels and methods of payment</translation>
    </message>
    <message>
        <source>Karty płatnicze (Stripe)</source>
        <translation>Payment cards (Stripe)</translation>
    </message>
    <message>
        <source>Księga ofiar</source>
        <translation>Book of offerings</translation>
    </message>
    <message>
        <source>Księga ofiar jest pusta</source>
        <translation>The book of offerings is empty</translation>
    </message>
    <message>
        <source>Kwota</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>Nie udało się cofnąć importu ofiar.</source>
        <translation>Could not undo the offering import.</translation>
    </message>
    <message>
        <source>Nie udało się przywrócić importu ofiar.</source>
        <translation>Could not restore the offering import.</translation>
    </message>
    <message>
        <source>Odczyt ofiar: dodano %1, błędy %2</source>
        <translation>Offerings read: %1 added, %2 errors</translation>
    </message>
    <message>
        <source>Ofiara anonimowa</source>
        <translation>Anonymous offering</translation>
    </message>
    <message>
        <source>Ofiarodawca</source>
        <translation>Donor</translation>
    </message>
    <message>
        <source>Ofiary i wpływy</source>
        <translation>Offerings and income</translation>
    </message>
    <message>
        <source>Ogólna</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Podsumowanie i wpływy</source>
        <translation>Summary and income</translation>
    </message>
    <message>
        <source>Podyktuj głosowo treść nowej ofiary</source>
        <translation>Dictate a new offering by voice</translation>
    </message>
    <message>
        <source>Pomyślnie wyeksportowano ofiar do: %1</source>
        <translation>Offerings exported to: %1</translation>
    </message>
    <message>
        <source>Pomyślnie wyeksportowano szablonu ofiar do: %1</source>
        <translation>Offerings template exported to: %1</translation>
    </message>
    <message>
        <source>Przelew bankowy</source>
        <translation>Bank transfer</translation>
    </message>
    <message>
        <source>Przeznaczenie</source>
        <translation>Purpose</translation>
    </message>
    <message>
        <source>Przeznaczenie i cele ofiar</source>
        <translation>Purposes of the offerings</translation>
    </message>
    <message>
        <source>Płatność BLIK</source>
        <translation>BLIK payment</translation>
    </message>
    <message>
        <source>Szukaj ofiarodawcy, opisu, kwoty, numeru operacji...</source>
        <translation>Search donor, description, amount, transaction number...</translation>
    </message>
    <message>
        <source>Tytuł i opis</source>
        <translation>Title and description</translation>
    </message>
    <message>
        <source>W tym miesiącu</source>
        <translation>This month</translation>
    </message>
    <message>
        <source>W tym roku</source>
        <translation>This year</translation>
    </message>
    <message>
        <source>W tym tygodniu</source>
        <translation>This week</translation>
    </message>
    <message>
        <source>WWW (Karty / Stripe)</source>
        <translation>Web (cards / Stripe)</translation>
    </message>
    <message>
        <source>Wczytaj ze zdjęcia lub pliku</source>
        <translation>Read from a photo or file</translation>
    </message>
    <message>
        <source>Widok kart (Apple Card)</source>
        <translation>Card view</translation>
    </message>
    <message>
        <source>Widok tabelaryczny</source>
        <translation>Table view</translation>
    </message>
    <message>
        <source>Wpisy: %1 · Razem: %2</source>
        <translation>Entries: %1 · Total: %2</translation>
    </message>
    <message>
        <source>Wszystkie</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Wszystkie cele</source>
        <translation>All purposes</translation>
    </message>
    <message>
        <source>Wybierz parafię przed importem ofiar.</source>
        <translation>Choose a parish before importing offerings.</translation>
    </message>
    <message>
        <source>Wyczyść filtry</source>
        <translation>Clear filters</translation>
    </message>
    <message>
        <source>Zapis lokalny</source>
        <translation>Saved locally</translation>
    </message>
    <message>
        <source>Zarejestruj nową ofiarę lub wpływ</source>
        <translation>Record a new offering or income</translation>
    </message>
    <message>
        <source>Zsynchronizowano</source>
        <translation>Synchronised</translation>
    </message>
    <message>
        <source>🌐 Ze strony WWW</source>
        <translation>🌐 From the website</translation>
    </message>
    <message>
        <source>💵 Gotówka</source>
        <translation>💵 Cash</translation>
    </message>
    <message>
        <source>🔄 Zsynchronizowane</source>
        <translation>🔄 Synchronised</translation>
    </message>
    <message>
        <source>🕯️ Z intencji</source>
        <translation>🕯️ From intentions</translation>
    </message>
</context>
<context>
    <name>OfficeTexts</name>
    <message>
        <source>Kancelaria</source>
        <translation>Chancery</translation>
    </message>
    <message>
        <source>Rejestr</source>
        <translation>Register</translation>
    </message>
</context>
<context>
    <name>ParishDataTransferDialog</name>
    <message>
        <source>Anuluj</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Błąd eksportu: %1</source>
        <translation>Export failed: %1</translation>
    </message>
    <message>
        <source>Błąd importu: %1</source>
        <translation>Import failed: %1</translation>
    </message>
    <message>
        <source>Eksport</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Eksport danych</source>
        <translation>Data export</translation>
    </message>
    <message>
        <source>Eksport danych / Import danych</source>
        <translation>Data export / import</translation>
    </message>
    <message>
        <source>Eksportuj</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Generowanie zrzutu bazy danych parafii...</source>
        <translation>Generating the parish database dump...</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Import danych</source>
        <translation>Data import</translation>
    </message>
    <message>
        <source>Import zakończony sukcesem! %1 (zaimportowano rekordów: %2</source>
        <translation>The import succeeded. %1 (records imported: %2</translation>
    </message>
    <message>
        <source>Importuj</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Kopiuj JSON</source>
        <translation>Copy JSON</translation>
    </message>
    <message>
        <source>Niepoprawny format JSON: %1</source>
        <translation>Invalid JSON: %1</translation>
    </message>
    <message>
        <source>Parafia zrzutu: %1</source>
        <translation>Parish of the dump: %1</translation>
    </message>
    <message>
        <source>Pomyślnie wygenerowano pakiet danych!
Tabel: %1, Data: %2</source>
        <translation>The data package was generated.
Tables: %1, date: %2</translation>
    </message>
    <message>
        <source>Weryfikacja schematu i importowanie rekordów...</source>
        <translation>Checking the schema and importing the records...</translation>
    </message>
    <message>
        <source>Wklej lub załaduj zrzut JSON danych parafii.</source>
        <translation>Paste or load a JSON dump of the parish data.</translation>
    </message>
    <message>
        <source>Wklej zrzut danych JSON:</source>
        <translation>Paste the JSON data dump:</translation>
    </message>
    <message>
        <source>Wpisz nazwę parafii...</source>
        <translation>Type the parish name...</translation>
    </message>
    <message>
        <source>Wpisz pełną nazwę parafii docelowej, aby potwierdzić import zrzutu innej parafii.</source>
        <translation>Type the target parish&apos;s full name to confirm importing another parish&apos;s dump.</translation>
    </message>
    <message>
        <source>Zakres tabel:</source>
        <translation>Tables:</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Zestawienie wyeksportowanych rekordów:</source>
        <translation>Exported records:</translation>
    </message>
    <message>
        <source>Zrzut bazy danych JSON został pomyślnie skopiowany do schowka!</source>
        <translation>The JSON database dump was copied to the clipboard.</translation>
    </message>
    <message>
        <source>Zrzut pochodzi z innej parafii. Aby zapisać go w parafii „%1”, wpisz jej pełną nazwę:</source>
        <translation>The dump comes from another parish. To save it into the parish “%1”, type its full name:</translation>
    </message>
    <message>
        <source>inna niż docelowa (</source>
        <translation>not the target (</translation>
    </message>
    <message>
        <source>⚠️ Uwaga: Import nadpisze lub scali rekordy zgodnie z identyfikatorami UUID w bazie.</source>
        <translation>⚠️ Note: the import overwrites or merges records by their UUIDs in the database.</translation>
    </message>
</context>
<context>
    <name>ParishDetailsStep</name>
    <message>
        <source>%1   Wybierz</source>
        <translation>%1   Choose</translation>
    </message>
    <message>
        <source>Adres i lokalizacja</source>
        <translation>Address and location</translation>
    </message>
    <message>
        <source>Błąd: %1</source>
        <translation>Error: %1</translation>
    </message>
    <message>
        <source>Dane podstawowe</source>
        <translation>Basic details</translation>
    </message>
    <message>
        <source>Jeśli jesteś prawowitym administratorem lub proboszczem parafii:</source>
        <translation>If you are the parish&apos;s rightful administrator or parish priest:</translation>
    </message>
    <message>
        <source>Kompletność danych:</source>
        <translation>Completeness:</translation>
    </message>
    <message>
        <source>Konto dla tej parafii zostało już utworzone przez innego administratora.</source>
        <translation>Another administrator has already created the account of this parish.</translation>
    </message>
    <message>
        <source>Nie udało się otworzyć programu pocztowego, więc zgłoszenie nie zostało wysłane. Napisz na adres %1, podając nazwę parafii, miejscowość i adres konta.</source>
        <translation>The mail program could not be opened, so the report was not sent. Write to %1 with the parish&apos;s name, its town and the account&apos;s address.</translation>
    </message>
    <message>
        <source>Parafia jest już zarejestrowana w Sarvel</source>
        <translation>The parish is already registered in Sarvel</translation>
    </message>
    <message>
        <source>Podpowiedzi z bazy (%1):</source>
        <translation>Suggestions from the directory (%1):</translation>
    </message>
    <message>
        <source>Skontaktuj się z administratorem w celu weryfikacji tożsamości</source>
        <translation>Contact the administrator to verify your identity</translation>
    </message>
    <message>
        <source>Superadministrator Sarvel po weryfikacji dekretu biskupa / tożsamości odblokuje rejestrację konta parafii na Twój adres e-mail.</source>
        <translation>Once the bishop&apos;s decree or your identity is verified, the Sarvel superadministrator unlocks the parish account&apos;s registration for your e-mail address.</translation>
    </message>
    <message>
        <source>Uzupełniono dane: %1</source>
        <translation>Details filled in: %1</translation>
    </message>
    <message>
        <source>Weryfikacja parafii</source>
        <translation>Parish verification</translation>
    </message>
    <message>
        <source>Wyślij zgłoszenie</source>
        <translation>Send the report</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Zgłoszenie do Superadministratora Sarvel</source>
        <translation>Report to the Sarvel superadministrator</translation>
    </message>
    <message>
        <source>Zgłoszenie weryfikacji zostało przekazane do Superadmina.</source>
        <translation>The verification request was passed to the superadmin.</translation>
    </message>
    <message>
        <source>Zgłoś do Superadmina</source>
        <translation>Report to the superadmin</translation>
    </message>
    <message>
        <source>Zmień dane</source>
        <translation>Change the details</translation>
    </message>
    <message>
        <source>☎ Kontakt i finanse</source>
        <translation>☎ Contact and finances</translation>
    </message>
</context>
<context>
    <name>ParishImagePreview</name>
    <message>
        <source>Brak możliwości wczytania podpisu.</source>
        <translation>The signature cannot be read.</translation>
    </message>
    <message>
        <source>Nie udało się pobrać logo z podanego adresu sieciowego.</source>
        <translation>Could not download the logo from the address given.</translation>
    </message>
    <message>
        <source>Nie udało się wczytać logo (format Base64).</source>
        <translation>Could not read the logo (Base64).</translation>
    </message>
    <message>
        <source>Nie udało się wczytać pliku logo z dysku.</source>
        <translation>Could not read the logo file from the disk.</translation>
    </message>
    <message>
        <source>Nie udało się wczytać podpisu (format Base64).</source>
        <translation>Could not read the signature (Base64).</translation>
    </message>
    <message>
        <source>Nie udało się wyświetlić podpisu.</source>
        <translation>Could not show the signature.</translation>
    </message>
</context>
<context>
    <name>ParishImageSteps</name>
    <message>
        <source>Anuluj</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Brak przypisanego logo</source>
        <translation>No logo yet</translation>
    </message>
    <message>
        <source>Brak przypisanego podpisu</source>
        <translation>No signature yet</translation>
    </message>
    <message>
        <source>Czy na pewno chcesz usunąć aktualne logo parafii? Operacji nie można cofnąć.</source>
        <translation>Remove the parish&apos;s logo? This cannot be undone.</translation>
    </message>
    <message>
        <source>Czy na pewno chcesz usunąć obecny podpis proboszcza? Operacji nie można cofnąć.</source>
        <translation>Remove the parish priest&apos;s signature? This cannot be undone.</translation>
    </message>
    <message>
        <source>Dodaj cyfrowy podpis lub faksymile proboszcza w formacie PNG z przezroczystością, aby automatycznie umieszczać go na generowanych metrykach i zaświadczeniach sakramentalnych.</source>
        <translation>Add the parish priest&apos;s signature or facsimile as a transparent PNG to place it on the generated certificates.</translation>
    </message>
    <message>
        <source>Dodaj oficjalny herb lub logo parafii, aby automatycznie personalizować wydruki metryk, kancelarię i dokumenty.</source>
        <translation>Add the parish&apos;s coat of arms or logo to mark its certificates, office and documents.</translation>
    </message>
    <message>
        <source>Dodaj podpis</source>
        <translation>Add signature</translation>
    </message>
    <message>
        <source>Logo Parafialne</source>
        <translation>Parish logo</translation>
    </message>
    <message>
        <source>Podgląd aktywnego logo</source>
        <translation>The logo in use</translation>
    </message>
    <message>
        <source>Podgląd aktywnego podpisu</source>
        <translation>The signature in use</translation>
    </message>
    <message>
        <source>Podpis Proboszcza</source>
        <translation>Parish priest&apos;s signature</translation>
    </message>
    <message>
        <source>Usunięcie logo</source>
        <translation>Remove the logo</translation>
    </message>
    <message>
        <source>Usunięcie podpisu</source>
        <translation>Remove the signature</translation>
    </message>
    <message>
        <source>Usuń aktualne logo</source>
        <translation>Remove the logo in use</translation>
    </message>
    <message>
        <source>Usuń aktualny podpis proboszcza</source>
        <translation>Remove the parish priest&apos;s signature</translation>
    </message>
    <message>
        <source>Usuń logo</source>
        <translation>Remove logo</translation>
    </message>
    <message>
        <source>Usuń podpis</source>
        <translation>Remove signature</translation>
    </message>
    <message>
        <source>Wgraj nowy plik podpisu</source>
        <translation>Upload a new signature file</translation>
    </message>
    <message>
        <source>Wgraj plik graficzny z dysku</source>
        <translation>Upload an image file from the disk</translation>
    </message>
    <message>
        <source>Wgraj plik z podpisem</source>
        <translation>Upload the signature file</translation>
    </message>
    <message>
        <source>Wgraj podpis lub faksymile w formacie PNG (najlepiej z przezroczystością), aby automatycznie sygnować wydawane dokumenty.</source>
        <translation>Upload the signature or facsimile as a PNG (best with transparency) to sign the issued documents.</translation>
    </message>
    <message>
        <source>Wybierz logo</source>
        <translation>Choose logo</translation>
    </message>
    <message>
        <source>Wybierz nowy plik graficzny</source>
        <translation>Choose a new image file</translation>
    </message>
    <message>
        <source>Zalecany format: PNG z przezroczystością, maks. 800×800 px. Plik zostanie zapisany lokalnie na urządzeniu i zsynchronizowany po zapisaniu konfiguracji.</source>
        <translation>Recommended: PNG with transparency, at most 800×800 px. The file is kept on this device and synchronised once the set-up is saved.</translation>
    </message>
    <message>
        <source>Zmień logo</source>
        <translation>Change logo</translation>
    </message>
    <message>
        <source>Zmień podpis</source>
        <translation>Change signature</translation>
    </message>
</context>
<context>
    <name>ParishImageStore</name>
    <message>
        <source>Obrazy (*.png *.jpg *.jpeg *.webp *.svg)</source>
        <translation>Images (*.png *.jpg *.jpeg *.webp *.svg)</translation>
    </message>
    <message>
        <source>Wybierz logo</source>
        <translation>Choose logo</translation>
    </message>
    <message>
        <source>Wybierz podpis</source>
        <translation>Choose signature</translation>
    </message>
</context>
<context>
    <name>ParishLogoManagementTile</name>
    <message>
        <source>Aktywne logo parafii</source>
        <translation>Active parish logo</translation>
    </message>
    <message>
        <source>Aktywny podpis cyfrowy</source>
        <translation>Active digital signature</translation>
    </message>
    <message>
        <source>Błąd dekodowania obrazu</source>
        <translation>Could not decode the image</translation>
    </message>
    <message>
        <source>Błąd ładowania podpisu</source>
        <translation>Could not load the signature</translation>
    </message>
    <message>
        <source>Gotowe</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>Herb lub logo parafii</source>
        <translation>Parish coat of arms or logo</translation>
    </message>
    <message>
        <source>Kliknij tutaj, aby wybrać plik podpisu lub pieczęci</source>
        <translation>Click here to choose a signature or seal file</translation>
    </message>
    <message>
        <source>Logo Parafii</source>
        <translation>Parish Logo</translation>
    </message>
    <message>
        <source>PNG, JPG, WebP • przezroczyste tło zalecane • max 2MB</source>
        <translation>PNG, JPG, WebP • transparent background recommended • max 2MB</translation>
    </message>
    <message>
        <source>PNG, JPG, WebP, SVG • max 2MB • do 800×800 px</source>
        <translation>PNG, JPG, WebP, SVG • max 2MB • up to 800×800 px</translation>
    </message>
    <message>
        <source>Podpis Cyfrowy</source>
        <translation>Digital Signature</translation>
    </message>
    <message>
        <source>Ponów</source>
        <translation>Retry</translation>
    </message>
    <message>
        <source>Przetwarzanie pliku...</source>
        <translation>Processing file...</translation>
    </message>
    <message>
        <source>Spróbuj ponownie</source>
        <translation>Try again</translation>
    </message>
    <message>
        <source>Ukryj błąd</source>
        <translation>Hide error</translation>
    </message>
    <message>
        <source>Usuń</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Wgraj logo</source>
        <translation>Upload logo</translation>
    </message>
    <message>
        <source>Wgraj podpis cyfrowy</source>
        <translation>Upload digital signature</translation>
    </message>
    <message>
        <source>Wybierz oficjalny plik graficzny z dysku</source>
        <translation>Choose the official image file from disk</translation>
    </message>
    <message>
        <source>Wyświetlane w nagłówkach generowanych dokumentów</source>
        <translation>Shown in the headers of generated documents</translation>
    </message>
    <message>
        <source>Wyświetlany na dole generowanych zaświadczeń i dokumentów</source>
        <translation>Shown at the bottom of generated certificates and documents</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Zmień logo</source>
        <translation>Change logo</translation>
    </message>
    <message>
        <source>Zmień podpis</source>
        <translation>Change signature</translation>
    </message>
</context>
<context>
    <name>ParishPlaceholder</name>
    <message>
        <source>Oczekiwanie na parafię</source>
        <translation>Waiting for the parish</translation>
    </message>
    <message>
        <source>Trwa ładowanie danych Twojej parafii...</source>
        <translation>Loading your parish&apos;s data...</translation>
    </message>
</context>
<context>
    <name>ParishRecordProcessNotifier</name>
    <message>
        <source>Błąd przetwarzania: %1</source>
        <translation>Processing error: %1</translation>
    </message>
    <message>
        <source>Błąd przetwarzania: nieznany błąd</source>
        <translation>Processing error: unknown error</translation>
    </message>
    <message>
        <source>Etap 1/2: Cyfrowy odczyt i analiza pisma...</source>
        <translation>Step 1/2: Reading and analysing the handwriting...</translation>
    </message>
    <message>
        <source>Etap 2/2: Podwójna weryfikacja i strukturyzacja pól...</source>
        <translation>Step 2/2: Double check and structuring of the fields...</translation>
    </message>
    <message>
        <source>Ukończono</source>
        <translation>Done</translation>
    </message>
</context>
<context>
    <name>ParishSetupProvider</name>
    <message>
        <source>Brak danych konfiguracji do zapisu</source>
        <translation>No set-up data to save</translation>
    </message>
    <message>
        <source>Nazwa parafii jest wymagana</source>
        <translation>The parish name is required</translation>
    </message>
    <message>
        <source>Użytkownik nie jest zalogowany</source>
        <translation>No user is signed in</translation>
    </message>
</context>
<context>
    <name>ParishSetupStepperPage</name>
    <message>
        <source>Błąd: %1</source>
        <translation>Error: %1</translation>
    </message>
    <message>
        <source>Dane parafii</source>
        <translation>Parish details</translation>
    </message>
    <message>
        <source>Godziny mszy</source>
        <translation>Mass times</translation>
    </message>
    <message>
        <source>Księża</source>
        <translation>Priests</translation>
    </message>
    <message>
        <source>Ustawienia parafii</source>
        <translation>Parish settings</translation>
    </message>
    <message>
        <source>Zapisano ustawienia parafii</source>
        <translation>Parish settings saved</translation>
    </message>
    <message>
        <source>Zapisywanie...</source>
        <translation>Saving...</translation>
    </message>
    <message>
        <source>Zapisz zmiany</source>
        <translation>Save changes</translation>
    </message>
</context>
<context>
    <name>ParishSetupWizardDialog</name>
    <message>
        <source>Dalej</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Konfiguracja</source>
        <translation>Set-up</translation>
    </message>
    <message>
        <source>Konfiguracja parafii</source>
        <translation>Parish set-up</translation>
    </message>
    <message>
        <source>Krok %1 z %2</source>
        <translation>Step %1 of %2</translation>
    </message>
    <message>
        <source>Przejdź do następnego kroku</source>
        <translation>Go to the next step</translation>
    </message>
    <message>
        <source>Przerwanie konfiguracji</source>
        <translation>Stop the set-up</translation>
    </message>
    <message>
        <source>Przerwij i zamknij</source>
        <translation>Stop and close</translation>
    </message>
    <message>
        <source>System Kancelarii Parafialnej Sarvel</source>
        <translation>Sarvel parish office system</translation>
    </message>
    <message>
        <source>Wróć do konfiguratora</source>
        <translation>Back to the set-up</translation>
    </message>
    <message>
        <source>Wróć do poprzedniego kroku</source>
        <translation>Go back to the previous step</translation>
    </message>
    <message>
        <source>Wstecz</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Zamknij konfigurator</source>
        <translation>Close the set-up</translation>
    </message>
    <message>
        <source>Zamykając konfigurator nie będziesz mógł korzystać z aplikacji, dopóki podstawowa konfiguracja parafii nie zostanie ukończona.</source>
        <translation>If you close the set-up, you cannot use the application until the basic parish set-up is complete.</translation>
    </message>
    <message>
        <source>Zapisz</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Zapisz dane parafii bez przechodzenia dalej</source>
        <translation>Save the parish data without going on</translation>
    </message>
    <message>
        <source>Zapisz i zakończ</source>
        <translation>Save and finish</translation>
    </message>
    <message>
        <source>Zapisz konfigurację parafii i rozpocznij pracę</source>
        <translation>Save the parish set-up and start working</translation>
    </message>
</context>
<context>
    <name>ParishSwitchDialog</name>
    <message>
        <source>ADRES I KONTAKT</source>
        <translation>ADDRESS AND CONTACT</translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Brak skonfigurowanej parafii</source>
        <translation>No parish set up</translation>
    </message>
    <message>
        <source>Błąd podczas tworzenia parafii: %1</source>
        <translation>Error while creating the parish: %1</translation>
    </message>
    <message>
        <source>Błąd ładowania listy parafii: %1</source>
        <translation>Error loading the list of parishes: %1</translation>
    </message>
    <message>
        <source>DANE GŁÓWNE</source>
        <translation>MAIN DETAILS</translation>
    </message>
    <message>
        <source>Dodaj nową parafię lub kościół</source>
        <translation>Add a new parish or church</translation>
    </message>
    <message>
        <source>Dodaj nową parafię lub kościół filialny do konta</source>
        <translation>Add a new parish or a filial church to the account</translation>
    </message>
    <message>
        <source>GŁÓWNA PARAFIA</source>
        <translation>MAIN PARISH</translation>
    </message>
    <message>
        <source>Nowa parafia</source>
        <translation>New parish</translation>
    </message>
    <message>
        <source>Podaj nazwę parafii</source>
        <translation>Enter the parish name</translation>
    </message>
    <message>
        <source>Pomyślnie dodano parafię „%1”.</source>
        <translation>Parish “%1” added.</translation>
    </message>
    <message>
        <source>Powstanie osobna jednostka duszpasterska z własnymi księgami.</source>
        <translation>A separate pastoral unit with its own books will be created.</translation>
    </message>
    <message>
        <source>Przełączono parafię na: %1</source>
        <translation>Parish switched to: %1</translation>
    </message>
    <message>
        <source>Szukaj parafii lub miejscowości...</source>
        <translation>Search for a parish or town...</translation>
    </message>
    <message>
        <source>Ta parafia wczytuje się automatycznie przy każdym uruchomieniu aplikacji. Aby zarządzać drugą parafią lub kościołem filialnym, kliknij „Nowa parafia”.</source>
        <translation>This parish loads on every start of the application. To manage a second parish or a filial church, click “New parish”.</translation>
    </message>
    <message>
        <source>Utwórz parafię</source>
        <translation>Create parish</translation>
    </message>
    <message>
        <source>Wybierz aktywną parafię lub dodaj nową jednostkę duszpasterską</source>
        <translation>Choose the active parish or add a new pastoral unit</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Zarządzanie parafiami i filiami</source>
        <translation>Parish &amp; Branch Management</translation>
    </message>
</context>
<context>
    <name>ParishWebsiteSyncCard</name>
    <message numerus="yes">
        <source>%n transakcji</source>
        <translation>
            <numerusform>%n transaction</numerusform>
            <numerusform>%n transactions</numerusform>
        </translation>
    </message>
    <message>
        <source>1. Gotowy kod na stronę parafii:</source>
        <translation>1. Ready code for the parish website:</translation>
    </message>
    <message>
        <source>2. Uniwersalny kod na stronę:</source>
        <translation>2. Universal code for a website:</translation>
    </message>
    <message>
        <source>Bezpieczne ofiary od parafian bez ręcznego sprawdzania wyciągów. Środki trafiają bezpośrednio na rachunek parafii, a wpisy w Sarvel tworzą się samoczynnie.</source>
        <translation>Safe offerings from parishioners without checking statements by hand. The money goes straight to the parish&apos;s account and Sarvel makes the entries by itself.</translation>
    </message>
    <message>
        <source>Bezpieczny moduł ofiar online dla witryny parafialnej</source>
        <translation>A safe online offerings module for the parish website</translation>
    </message>
    <message>
        <source>Brak odpowiedzi</source>
        <translation>No answer</translation>
    </message>
    <message>
        <source>Instrukcja oraz kody instalacji na stronie parafii</source>
        <translation>Instructions and codes to install on the parish website</translation>
    </message>
    <message>
        <source>Integracja ze stroną parafii</source>
        <translation>Integration with the parish website</translation>
    </message>
    <message>
        <source>Kopiuj</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Ofiary online w tym miesiącu:</source>
        <translation>Online offerings this month:</translation>
    </message>
    <message>
        <source>Ostatni test: %1</source>
        <translation>Last check: %1</translation>
    </message>
    <message>
        <source>Połączono</source>
        <translation>Connected</translation>
    </message>
    <message>
        <source>Skopiowano kod na stronę</source>
        <translation>The website code was copied</translation>
    </message>
    <message>
        <source>Skopiowano kod na stronę parafii</source>
        <translation>The code for the parish website was copied</translation>
    </message>
    <message>
        <source>Sprawdź odpowiedź witryny</source>
        <translation>Check the website&apos;s answer</translation>
    </message>
    <message>
        <source>Sprawdź stan</source>
        <translation>Check status</translation>
    </message>
    <message>
        <source>Strona parafii</source>
        <translation>Parish website</translation>
    </message>
    <message>
        <source>Synchronizacja ze stroną parafialną</source>
        <translation>Synchronisation with the parish website</translation>
    </message>
    <message>
        <source>Witryna docelowa: %1 · Zgodność z bankowym standardem szyfrowania SSL</source>
        <translation>Target website: %1 · Meets the banks&apos; SSL encryption standard</translation>
    </message>
    <message>
        <source>Witryna: %1 · Kanały: BLIK, szybkie przelewy, karty płatnicze</source>
        <translation>Website: %1 · Channels: BLIK, instant transfers, payment cards</translation>
    </message>
    <message>
        <source>Wpływy internetowe:</source>
        <translation>Online income:</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>ParishWizardLogic</name>
    <message>
        <source>Nazwa parafii jest wymagana</source>
        <translation>The parish name is required</translation>
    </message>
    <message>
        <source>Pn,Wt,Śr,Cz,Pt,So,Nd</source>
        <translation>Mon,Tue,Wed,Thu,Fri,Sat,Sun</translation>
    </message>
    <message>
        <source>Ta parafia jest już zarejestrowana w Sarvel.</source>
        <translation>This parish is already registered in Sarvel.</translation>
    </message>
    <message>
        <source>Wprowadź poprawny adres e-mail</source>
        <translation>Enter a valid e-mail address</translation>
    </message>
    <message>
        <source>Zbyt krótki numer konta</source>
        <translation>The account number is too short</translation>
    </message>
</context>
<context>
    <name>ParishionerDashboardPage</name>
    <message>
        <source>%1 do %2</source>
        <translation>%1 to %2</translation>
    </message>
    <message numerus="yes">
        <source>%n osób modli się</source>
        <translation>
            <numerusform>%n person praying</numerusform>
            <numerusform>%n people praying</numerusform>
        </translation>
    </message>
    <message>
        <source>30 minut przed Mszą</source>
        <translation>30 minutes before Mass</translation>
    </message>
    <message>
        <source>Anonimowo</source>
        <translation>Anonymous</translation>
    </message>
    <message>
        <source>Dołącz do intencji</source>
        <translation>Join in prayer</translation>
    </message>
    <message>
        <source>Dzisiaj nie ma już Mszy</source>
        <translation>No more Masses today</translation>
    </message>
    <message>
        <source>Dzisiaj o %1</source>
        <translation>Today at %1</translation>
    </message>
    <message>
        <source>Godziny Mszy poda kancelaria parafii</source>
        <translation>Ask the parish office for Mass times</translation>
    </message>
    <message>
        <source>Jutro o %1</source>
        <translation>Tomorrow at %1</translation>
    </message>
    <message>
        <source>Moje sakramenty</source>
        <translation>My sacraments</translation>
    </message>
    <message>
        <source>Msza święta</source>
        <translation>Holy Mass</translation>
    </message>
    <message>
        <source>Najbliższa Msza</source>
        <translation>Next Mass</translation>
    </message>
    <message>
        <source>Najbliższa Msza Święta i Spowiedź</source>
        <translation>Next Holy Mass &amp; Confession</translation>
    </message>
    <message>
        <source>Ofiarę na rzecz parafii złożysz w kancelarii parafialnej lub przelewem na konto parafii.</source>
        <translation>You can give at the parish office or by transfer to the parish&apos;s account.</translation>
    </message>
    <message>
        <source>Parafia odwiedzana</source>
        <translation>Visited parish</translation>
    </message>
    <message>
        <source>Pozostało około %1 godz.</source>
        <translation>About %1 hours remaining</translation>
    </message>
    <message>
        <source>Pozostało około %1 min</source>
        <translation>About %1 min remaining</translation>
    </message>
    <message>
        <source>Prośba o intencję trafiła do kancelarii parafialnej.</source>
        <translation>Your request was sent to the parish office.</translation>
    </message>
    <message>
        <source>Spowiedź Święta</source>
        <translation>Holy Confession</translation>
    </message>
    <message>
        <source>Szaty: %1</source>
        <translation>Vestments: %1</translation>
    </message>
    <message>
        <source>Szybkie sprawy parafialne</source>
        <translation>Quick Parish Affairs</translation>
    </message>
    <message>
        <source>Słowo Boże na dziś</source>
        <translation>Word of God for Today</translation>
    </message>
    <message>
        <source>Wczytywanie godzin Mszy…</source>
        <translation>Loading Mass times…</translation>
    </message>
    <message>
        <source>Wirtualna taca</source>
        <translation>Online offering</translation>
    </message>
    <message>
        <source>Wsparcie parafii</source>
        <translation>Parish support</translation>
    </message>
    <message>
        <source>Wszystkie czytania</source>
        <translation>All readings</translation>
    </message>
    <message>
        <source>Wszystkie intencje</source>
        <translation>All intentions</translation>
    </message>
    <message>
        <source>Zamów intencję</source>
        <translation>Order Mass Intention</translation>
    </message>
    <message>
        <source>Zaświadczenia</source>
        <translation>Certificates</translation>
    </message>
    <message>
        <source>Ściana modlitwy</source>
        <translation>Prayer Wall</translation>
    </message>
    <message>
        <source>Ściana modlitwy wspólnoty</source>
        <translation>Community Prayer Wall</translation>
    </message>
</context>
<context>
    <name>ParishionerIntentionsAndSacramentsPage</name>
    <message>
        <source>Anuluj</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Brak zamówionych intencji w tej parafii</source>
        <translation>No intentions requested in this parish</translation>
    </message>
    <message>
        <source>Brak złożonych wniosków</source>
        <translation>No requests submitted</translation>
    </message>
    <message>
        <source>Dla: %1 • Złożono: %2</source>
        <translation>For: %1 • Submitted: %2</translation>
    </message>
    <message>
        <source>Elektroniczne zgłoszenie do kancelarii parafialnej</source>
        <translation>An electronic request to the parish office</translation>
    </message>
    <message>
        <source>Historia Twoich intencji mszalnych</source>
        <translation>Your Mass intentions history</translation>
    </message>
    <message>
        <source>Imię i nazwisko osoby przyjmującej sakrament</source>
        <translation>Full name of the person receiving the sacrament</translation>
    </message>
    <message>
        <source>Moje Intencje i Sakramenty</source>
        <translation>My Intentions and Sacraments</translation>
    </message>
    <message>
        <source>Na przykład: Jan Kowalski</source>
        <translation>For example: John Smith</translation>
    </message>
    <message>
        <source>Nie udało się złożyć wniosku: %1</source>
        <translation>Could not submit the request: %1</translation>
    </message>
    <message>
        <source>Oczekuje na przygotowanie w kancelarii</source>
        <translation>Waiting to be prepared by the office</translation>
    </message>
    <message>
        <source>Oczekuje na weryfikację w kancelarii</source>
        <translation>Waiting to be checked by the office</translation>
    </message>
    <message>
        <source>Odpis aktu chrztu świętego</source>
        <translation>Copy of the baptism entry</translation>
    </message>
    <message>
        <source>Potwierdzona</source>
        <translation>Confirmed</translation>
    </message>
    <message>
        <source>Rodzaj zaświadczenia</source>
        <translation>Type of certificate</translation>
    </message>
    <message>
        <source>Status: %1</source>
        <translation>Status: %1</translation>
    </message>
    <message>
        <source>Twoje zamówione i opłacone intencje mszalne pojawią się tutaj wraz ze statusem ich zatwierdzenia przez kancelarię.</source>
        <translation>Your requested and paid Mass intentions appear here with the status of their approval by the office.</translation>
    </message>
    <message>
        <source>Weryfikacja</source>
        <translation>Being checked</translation>
    </message>
    <message>
        <source>Wniosek o zaświadczenie</source>
        <translation>Certificate request</translation>
    </message>
    <message>
        <source>Wniosek został złożony pomyślnie. Kancelaria parafialna przygotuje dokument.</source>
        <translation>The request was submitted. The parish office will prepare the document.</translation>
    </message>
    <message>
        <source>Wnioski o zaświadczenia sakramentalne</source>
        <translation>Requests for sacramental certificates</translation>
    </message>
    <message>
        <source>Zamów Mszę</source>
        <translation>Request a Mass</translation>
    </message>
    <message>
        <source>Zamów intencję mszalną w tej parafii</source>
        <translation>Request a Mass intention in this parish</translation>
    </message>
    <message>
        <source>Zamów intencję w parafii</source>
        <translation>Request an intention in the parish</translation>
    </message>
    <message>
        <source>Zamówione intencje</source>
        <translation>Requested intentions</translation>
    </message>
    <message>
        <source>Zaświadczenia kancelaryjne</source>
        <translation>Office certificates</translation>
    </message>
    <message>
        <source>Zaświadczenie dla chrzestnego</source>
        <translation>Certificate for a godparent</translation>
    </message>
    <message>
        <source>Zaświadczenie dla świadka bierzmowania</source>
        <translation>Certificate for a confirmation sponsor</translation>
    </message>
    <message>
        <source>Złożone przez Ciebie wnioski o odpisy aktów i zaświadczenia do chrztu/bierzmowania pojawią się na tej liście.</source>
        <translation>Your requests for copies of entries and baptism/confirmation certificates appear in this list.</translation>
    </message>
    <message>
        <source>Złożone wnioski (%1)</source>
        <translation>Submitted requests (%1)</translation>
    </message>
    <message>
        <source>Złóż nowy wniosek</source>
        <translation>New request</translation>
    </message>
    <message>
        <source>Złóż wniosek</source>
        <translation>Submit request</translation>
    </message>
    <message>
        <source>Złóż wniosek o zaświadczenie do chrztu lub bierzmowania bez stania w kolejce w kancelarii. Dokument zostanie przygotowany przez kancelarię.</source>
        <translation>Request a baptism or confirmation certificate without queueing at the office. The office will prepare the document.</translation>
    </message>
    <message>
        <source>Złóż wniosek o zaświadczenie sakramentalne</source>
        <translation>Request a sacramental certificate</translation>
    </message>
</context>
<context>
    <name>ParishionerRequestService</name>
    <message>
        <source>Oczekuje</source>
        <translation>Pending</translation>
    </message>
    <message>
        <source>Odrzucony</source>
        <translation>Rejected</translation>
    </message>
    <message>
        <source>Przyjęty</source>
        <translation>Accepted</translation>
    </message>
    <message>
        <source>Zrealizowany</source>
        <translation>Done</translation>
    </message>
</context>
<context>
    <name>ParishionerRequestsOfficePage</name>
    <message>
        <source>Dla: %1</source>
        <translation>For: %1</translation>
    </message>
    <message>
        <source>Intencja mszalna</source>
        <translation>Mass intention</translation>
    </message>
    <message>
        <source>Intencje mszalne i zaświadczenia, o które parafianie poprosili przez portal parafii.</source>
        <translation>Mass intentions and certificates the parishioners requested through the parish portal.</translation>
    </message>
    <message>
        <source>Nie udało się wczytać wniosków: %1</source>
        <translation>Could not load the requests: %1</translation>
    </message>
    <message>
        <source>Nie udało się zmienić wniosku: %1</source>
        <translation>Could not change the request: %1</translation>
    </message>
    <message>
        <source>Nie wybrano parafii.</source>
        <translation>No parish chosen.</translation>
    </message>
    <message>
        <source>Odrzuć</source>
        <translation>Reject</translation>
    </message>
    <message>
        <source>Odśwież</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>Parafianie nie złożyli jeszcze żadnego wniosku.</source>
        <translation>The parishioners have not submitted any request yet.</translation>
    </message>
    <message>
        <source>Przyjmij</source>
        <translation>Accept</translation>
    </message>
    <message>
        <source>Termin: %1</source>
        <translation>Date: %1</translation>
    </message>
    <message>
        <source>Wczytaj wnioski ponownie</source>
        <translation>Reload the requests</translation>
    </message>
    <message>
        <source>Wczytywanie…</source>
        <translation>Loading…</translation>
    </message>
    <message>
        <source>Wniosek: %1</source>
        <translation>Request: %1</translation>
    </message>
    <message>
        <source>Wnioski parafian</source>
        <translation>Parishioners&apos; requests</translation>
    </message>
    <message>
        <source>Zrealizowano</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>Złożone wnioski (%1)</source>
        <translation>Submitted requests (%1)</translation>
    </message>
    <message>
        <source>Złożono: %1</source>
        <translation>Submitted: %1</translation>
    </message>
</context>
<context>
    <name>PasskeyService</name>
    <message>
        <source>Autoryzacja biometryczna anulowana przez użytkownika</source>
        <translation>The biometric authorisation was cancelled by the user</translation>
    </message>
    <message>
        <source>Autoryzuj dodanie nowego klucza Passkey do Kancelarii Sarvel</source>
        <translation>Authorise adding a new passkey to the Sarvel parish office</translation>
    </message>
</context>
<context>
    <name>PasswordChangeRequiredPage</name>
    <message>
        <source>Hasło jest zbyt słabe: %1</source>
        <translation>The password is too weak: %1</translation>
    </message>
    <message>
        <source>Hasło zostało zmienione. Zaloguj się nowym hasłem.</source>
        <translation>The password has been changed. Sign in with the new password.</translation>
    </message>
    <message>
        <source>Konto zostało założone przez administratora z hasłem tymczasowym. Zanim zaczniesz pracę, ustaw własne hasło, znane tylko Tobie.</source>
        <translation>The account was set up by the administrator with a temporary password. Before you start, set your own password, known only to you.</translation>
    </message>
    <message>
        <source>Minimum 8 znaków, wielka i mała litera oraz cyfra</source>
        <translation>At least 8 characters, a capital and a small letter and a digit</translation>
    </message>
    <message>
        <source>Nie udało się zmienić hasła: %1</source>
        <translation>The password could not be changed: %1</translation>
    </message>
    <message>
        <source>Nowe hasło musi się różnić od hasła otrzymanego od administratora.</source>
        <translation>The new password must differ from the one the administrator gave you.</translation>
    </message>
    <message>
        <source>Ustaw własne hasło</source>
        <translation>Set your own password</translation>
    </message>
    <message>
        <source>Wróć do logowania</source>
        <translation>Back to sign-in</translation>
    </message>
    <message>
        <source>Zapisz hasło i wejdź</source>
        <translation>Save the password and enter</translation>
    </message>
</context>
<context>
    <name>PastoralVisitsPage</name>
    <message>
        <source>, Odmowy: %1</source>
        <translation>, declined: %1</translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Brak rodzin na wybranej trasie kolędowej.</source>
        <translation>No families on the chosen route.</translation>
    </message>
    <message>
        <source>Brak zdefiniowanych ulic</source>
        <translation>No streets defined</translation>
    </message>
    <message>
        <source>Czas/rodzina:</source>
        <translation>Time per family:</translation>
    </message>
    <message>
        <source>Duszpasterz</source>
        <translation>Priest</translation>
    </message>
    <message>
        <source>Eksport CSV</source>
        <translation>Export CSV</translation>
    </message>
    <message>
        <source>Eksportuj trasę do arkusza CSV</source>
        <translation>Export the route to a CSV sheet</translation>
    </message>
    <message>
        <source>Godzina rozpoczęcia kolędy</source>
        <translation>Start time of the visits</translation>
    </message>
    <message>
        <source>Gotowe Ogłoszenie Duszpasterskie na Ambonę / Biuletyn</source>
        <translation>Announcement ready for the pulpit / bulletin</translation>
    </message>
    <message>
        <source>Kartoteka</source>
        <translation>Family file</translation>
    </message>
    <message>
        <source>Konfiguracja Dnia i Trasy Kolędowej</source>
        <translation>The day and the route of the visits</translation>
    </message>
    <message>
        <source>Kopiuj ogłoszenie</source>
        <translation>Copy announcement</translation>
    </message>
    <message>
        <source>Liczba Rodzin</source>
        <translation>Families</translation>
    </message>
    <message>
        <source>Malejąco (50, 49, 48...)</source>
        <translation>Descending (50, 49, 48...)</translation>
    </message>
    <message>
        <source>Na zaplanowanej trasie</source>
        <translation>On the planned route</translation>
    </message>
    <message>
        <source>Nieobecni</source>
        <translation>Not at home</translation>
    </message>
    <message>
        <source>Nieobecni (</source>
        <translation>Absent (</translation>
    </message>
    <message>
        <source>Nieobecni / Odmowy</source>
        <translation>Absent / Declined</translation>
    </message>
    <message>
        <source>Nieobecni: %1</source>
        <translation>Absent: %1</translation>
    </message>
    <message>
        <source>Nieparzyste -&gt; Parzyste</source>
        <translation>Odd -&gt; Even</translation>
    </message>
    <message>
        <source>Notatka duszpasterska</source>
        <translation>Pastoral note</translation>
    </message>
    <message>
        <source>Notatka: %1</source>
        <translation>Note: %1</translation>
    </message>
    <message>
        <source>Oczekuje</source>
        <translation>Waiting</translation>
    </message>
    <message>
        <source>Oczekuje (</source>
        <translation>Waiting (</translation>
    </message>
    <message>
        <source>Od %1</source>
        <translation>From %1</translation>
    </message>
    <message>
        <source>Odmowa</source>
        <translation>Declined</translation>
    </message>
    <message>
        <source>Odmowa (</source>
        <translation>Declined (</translation>
    </message>
    <message>
        <source>Otwórz kartotekę rodziny</source>
        <translation>Open the family card</translation>
    </message>
    <message>
        <source>Przełożona</source>
        <translation>Postponed</translation>
    </message>
    <message>
        <source>Przyjęto (</source>
        <translation>Received (</translation>
    </message>
    <message>
        <source>Przyjęto Kolędę</source>
        <translation>Visits received</translation>
    </message>
    <message>
        <source>Przyjęto kolędę</source>
        <translation>Visit received</translation>
    </message>
    <message>
        <source>Rosnąco (1, 2, 3...)</source>
        <translation>Ascending (1, 2, 3...)</translation>
    </message>
    <message>
        <source>Skopiowano plan kolędy do schowka.</source>
        <translation>The visits plan was copied to the clipboard.</translation>
    </message>
    <message>
        <source>Skopiuj treść ogłoszenia do schowka</source>
        <translation>Copy the announcement to the clipboard</translation>
    </message>
    <message>
        <source>Strategia numeracji</source>
        <translation>Order of house numbers</translation>
    </message>
    <message>
        <source>Szacowany Czas</source>
        <translation>Estimated time</translation>
    </message>
    <message>
        <source>Szukaj po nazwisku, numerze domu lub notatce...</source>
        <translation>Search by surname, house number or note...</translation>
    </message>
    <message>
        <source>Trasa według kolejności wizyt (</source>
        <translation>Route in the order of the visits (</translation>
    </message>
    <message>
        <source>Trasy Kolędowe i Wizyty Duszpasterskie</source>
        <translation>Pastoral visit routes and visits</translation>
    </message>
    <message>
        <source>Treść ogłoszenia na ambonę skopiowana do schowka!</source>
        <translation>The pulpit announcement was copied to the clipboard!</translation>
    </message>
    <message>
        <source>Ulica kolędowa</source>
        <translation>Street of the visits</translation>
    </message>
    <message>
        <source>Wizyt zrealizowanych</source>
        <translation>Visits made</translation>
    </message>
    <message>
        <source>Wpisz ustalenia z wizyty kolędowej, prośby o modlitwę, uwagi duszpasterskie...</source>
        <translation>Enter what was agreed at the visit, prayer requests, pastoral remarks...</translation>
    </message>
    <message>
        <source>Wróć do kartoteki rodzin</source>
        <translation>Back to the family file</translation>
    </message>
    <message>
        <source>Wszystkie</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Wybierz datę kolędy</source>
        <translation>Choose the date of the visits</translation>
    </message>
    <message>
        <source>Wybierz inną ulicę lub dodaj adresy w Kartotece Rodzin.</source>
        <translation>Choose another street or add addresses in the family file.</translation>
    </message>
    <message>
        <source>Wyeksportowano plan trasy do: %1</source>
        <translation>Route plan exported to: %1</translation>
    </message>
    <message>
        <source>Zapisz</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Zapisz notatkę duszpasterską</source>
        <translation>Save the pastoral note</translation>
    </message>
    <message>
        <source>nr %1</source>
        <translation>no. %1</translation>
    </message>
    <message>
        <source>✎ Notatka</source>
        <translation>✎ Note</translation>
    </message>
    <message>
        <source>＋ Notatka</source>
        <translation>＋ Note</translation>
    </message>
</context>
<context>
    <name>PaymentMethods</name>
    <message>
        <source>BLIK</source>
        <translation>BLIK</translation>
    </message>
    <message>
        <source>Gotówka</source>
        <translation>Cash</translation>
    </message>
    <message>
        <source>Inna</source>
        <translation>Other</translation>
    </message>
    <message>
        <source>Przelew</source>
        <translation>Bank transfer</translation>
    </message>
    <message>
        <source>Stripe</source>
        <translation>Card (Stripe)</translation>
    </message>
</context>
<context>
    <name>PdfGeneratorNotifier</name>
    <message>
        <source>Nieoczekiwany błąd podczas generowania PDF: %1</source>
        <translation>Unexpected error while generating the PDF: %1</translation>
    </message>
    <message>
        <source>Błąd zmiany języka dokumentu: %1</source>
        <translation>Error changing the document language: %1</translation>
    </message>
    <message>
        <source>Błąd zmiany stylu dokumentu: %1</source>
        <translation>Error changing the document style: %1</translation>
    </message>
    <message>
        <source>Błąd zapisu pliku: %1</source>
        <translation>Error writing the file: %1</translation>
    </message>
    <message>
        <source>Nie można zapisać pliku PDF: %1</source>
        <translation>The PDF file cannot be saved: %1</translation>
    </message>
</context>
<context>
    <name>PdfPreviewDialog</name>
    <message>
        <source>Klasyczny</source>
        <translation>Classic</translation>
    </message>
    <message>
        <source>Tradycyjny styl z ozdobnymi elementami</source>
        <translation>Traditional style with decorative elements</translation>
    </message>
    <message>
        <source>Nowoczesny</source>
        <translation>Modern</translation>
    </message>
    <message>
        <source>Czysty i elegancki design</source>
        <translation>Clean and elegant design</translation>
    </message>
    <message>
        <source>Minimalistyczny</source>
        <translation>Minimalist</translation>
    </message>
    <message>
        <source>Maksymalna prostota i czytelność</source>
        <translation>Maximum simplicity and legibility</translation>
    </message>
    <message>
        <source>WYDRUK SYSTEMOWY • %1</source>
        <translation>SYSTEM PRINTOUT • %1</translation>
    </message>
    <message>
        <source>Drukuj</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Drukuj dokument</source>
        <translation>Print the document</translation>
    </message>
    <message>
        <source>Styl</source>
        <translation>Style</translation>
    </message>
    <message>
        <source>Zmień styl PDF</source>
        <translation>Change the PDF style</translation>
    </message>
    <message>
        <source>Pobierz</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>Pobierz PDF</source>
        <translation>Download PDF</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Zamknij podgląd</source>
        <translation>Close preview</translation>
    </message>
    <message>
        <source>Błąd podglądu</source>
        <translation>Preview error</translation>
    </message>
    <message>
        <source>Wystąpił problem z wygenerowanym dokumentem</source>
        <translation>There was a problem with the generated document</translation>
    </message>
    <message>
        <source>Brak danych PDF do podglądu</source>
        <translation>No PDF data to preview</translation>
    </message>
    <message>
        <source>Generowanie gotowego dokumentu...</source>
        <translation>Generating document...</translation>
    </message>
    <message>
        <source>Renderowanie podglądu...</source>
        <translation>Rendering preview...</translation>
    </message>
    <message>
        <source>Błąd wyświetlania PDF</source>
        <translation>PDF display error</translation>
    </message>
    <message>
        <source>Świadectwo / Dokument PDF</source>
        <translation>Certificate / PDF Document</translation>
    </message>
    <message>
        <source>Błąd drukowania: %1</source>
        <translation>Print error: %1</translation>
    </message>
    <message>
        <source>Nie udało się zapisać pliku PDF</source>
        <translation>The PDF file could not be saved</translation>
    </message>
    <message>
        <source>PDF pobrany: %1</source>
        <translation>PDF downloaded: %1</translation>
    </message>
    <message>
        <source>Wybierz styl i przeładuj podgląd:</source>
        <translation>Choose a style and reload the preview:</translation>
    </message>
    <message>
        <source>Styl dokumentu PDF</source>
        <translation>PDF document style</translation>
    </message>
    <message>
        <source>Wybór szablonu wizualnego świadectw i wydruków</source>
        <translation>Choice of the visual template of certificates and printouts</translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Karta rodziny</source>
        <translation>Family card</translation>
    </message>
    <message>
        <source>Karta Mszy Gregoriańskich</source>
        <translation>Gregorian Masses card</translation>
    </message>
    <message>
        <source>Potwierdzenie Przyjęcia Intencji Mszalnej</source>
        <translation>Mass intention receipt</translation>
    </message>
    <message>
        <source>Potwierdzenie Mszy Gregoriańskich</source>
        <translation>Gregorian Masses receipt</translation>
    </message>
    <message>
        <source>Potwierdzenie Mszy Suplikacyjnych</source>
        <translation>Supplication Masses receipt</translation>
    </message>
    <message>
        <source>Potwierdzenie Intencji Zbiorczej</source>
        <translation>Collective intention receipt</translation>
    </message>
    <message>
        <source>Księga ochrzczonych</source>
        <translation>Register of the baptised</translation>
    </message>
    <message>
        <source>Księga małżeństw</source>
        <translation>Marriage register</translation>
    </message>
    <message>
        <source>Księga zmarłych</source>
        <translation>Register of the deceased</translation>
    </message>
    <message>
        <source>Księga bierzmowanych</source>
        <translation>Register of the confirmed</translation>
    </message>
    <message>
        <source>Księga I Komunii Świętej</source>
        <translation>First Holy Communion register</translation>
    </message>
    <message>
        <source>Księga wypominkowa</source>
        <translation>Book of remembrance</translation>
    </message>
    <message>
        <source>Zapowiedzi przedślubne</source>
        <translation>Marriage banns</translation>
    </message>
    <message>
        <source>Sprawozdanie kurialne</source>
        <translation>Curia report</translation>
    </message>
    <message>
        <source>Księga Chrztów</source>
        <translation>Baptism register</translation>
    </message>
    <message>
        <source>Lista bierzmowań</source>
        <translation>List of confirmations</translation>
    </message>
    <message>
        <source>Księga Bierzmowań</source>
        <translation>Confirmation register</translation>
    </message>
    <message>
        <source>Księga pogrzebów</source>
        <translation>Funeral register</translation>
    </message>
    <message>
        <source>Lista małżeństw</source>
        <translation>List of marriages</translation>
    </message>
    <message>
        <source>Księga Małżeństw</source>
        <translation>Marriage register</translation>
    </message>
</context>
<context>
    <name>PdfPreviewPage</name>
    <message>
        <source>Brak wygenerowanego dokumentu PDF</source>
        <translation>No generated PDF document</translation>
    </message>
    <message>
        <source>Błąd drukowania: %1</source>
        <translation>Print error: %1</translation>
    </message>
    <message>
        <source>Błąd udostępniania: %1</source>
        <translation>Share error: %1</translation>
    </message>
    <message>
        <source>Dokument</source>
        <translation>Document</translation>
    </message>
    <message>
        <source>Dokument PDF z systemu Sarvel</source>
        <translation>PDF Document from Sarvel system</translation>
    </message>
    <message>
        <source>Drukuj</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Generowanie gotowego dokumentu...</source>
        <translation>Generating document...</translation>
    </message>
    <message>
        <source>Nie udało się zapisać pliku: %1</source>
        <translation>Failed to save file: %1</translation>
    </message>
    <message>
        <source>Pobierz</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>Udostępnij</source>
        <translation>Share</translation>
    </message>
    <message>
        <source>Udostępnij dokument</source>
        <translation>Share document</translation>
    </message>
    <message>
        <source>WYDRUK SYSTEMOWY</source>
        <translation>SYSTEM PRINTOUT</translation>
    </message>
    <message>
        <source>Wróć</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Zamknij podgląd (Esc)</source>
        <translation>Close preview (Esc)</translation>
    </message>
    <message>
        <source>Zapisano: %1</source>
        <translation>Saved: %1</translation>
    </message>
    <message>
        <source>Załączam wygenerowany dokument PDF (</source>
        <translation>Attached is the generated PDF document (</translation>
    </message>
    <message>
        <source>Świadectwo / Dokument PDF</source>
        <translation>Certificate / PDF Document</translation>
    </message>
    <message>
        <source>Zmień styl PDF</source>
        <translation>Change the PDF style</translation>
    </message>
    <message>
        <source>Nie można wyświetlić dokumentu.</source>
        <translation>The document cannot be displayed.</translation>
    </message>
    <message>
        <source>Tradycyjny styl z ozdobnymi elementami</source>
        <translation>Traditional style with decorative elements</translation>
    </message>
    <message>
        <source>Czysty i elegancki design</source>
        <translation>Clean and elegant design</translation>
    </message>
    <message>
        <source>Maksymalna prostota i czytelność</source>
        <translation>Maximum simplicity and legibility</translation>
    </message>
</context>
<context>
    <name>PlaceholderPage</name>
    <message>
        <source>Administracja</source>
        <translation>Administration</translation>
    </message>
    <message>
        <source>Analityka</source>
        <translation>Analytics</translation>
    </message>
    <message>
        <source>Analityka rodzin</source>
        <translation>Family analytics</translation>
    </message>
    <message>
        <source>Bierzmowania</source>
        <translation>Confirmations</translation>
    </message>
    <message>
        <source>Chrzty</source>
        <translation>Baptisms</translation>
    </message>
    <message>
        <source>Czytania dnia</source>
        <translation>Daily readings</translation>
    </message>
    <message>
        <source>Dziennik zmian</source>
        <translation>Audit log</translation>
    </message>
    <message>
        <source>Edytor newslettera</source>
        <translation>Newsletter editor</translation>
    </message>
    <message>
        <source>I Komunie</source>
        <translation>First Communions</translation>
    </message>
    <message>
        <source>Intencje</source>
        <translation>Intentions</translation>
    </message>
    <message>
        <source>Intencje i sakramenty</source>
        <translation>Intentions and sacraments</translation>
    </message>
    <message>
        <source>Karta rodziny</source>
        <translation>Family card</translation>
    </message>
    <message>
        <source>Kolęda</source>
        <translation>Pastoral visits</translation>
    </message>
    <message>
        <source>Konfiguracja parafii</source>
        <translation>Parish setup</translation>
    </message>
    <message>
        <source>Msza święta</source>
        <translation>Mass</translation>
    </message>
    <message>
        <source>Msze święte</source>
        <translation>Masses</translation>
    </message>
    <message>
        <source>Narzędzia deweloperskie</source>
        <translation>Developer tools</translation>
    </message>
    <message>
        <source>Newslettery</source>
        <translation>Newsletters</translation>
    </message>
    <message>
        <source>Odkryj parafie</source>
        <translation>Explore parishes</translation>
    </message>
    <message>
        <source>Ofiary</source>
        <translation>Offerings</translation>
    </message>
    <message>
        <source>Parafia</source>
        <translation>Parish</translation>
    </message>
    <message>
        <source>Pełna synchronizacja</source>
        <translation>Full synchronisation</translation>
    </message>
    <message>
        <source>Podgląd PDF</source>
        <translation>PDF preview</translation>
    </message>
    <message>
        <source>Pogrzeby</source>
        <translation>Funerals</translation>
    </message>
    <message>
        <source>Pomoc</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Pulpit</source>
        <translation>Dashboard</translation>
    </message>
    <message>
        <source>Rodziny</source>
        <translation>Families</translation>
    </message>
    <message>
        <source>Ta część aplikacji nie jest jeszcze dostępna w tej wersji.</source>
        <translation>This part of the application is not available yet in this version.</translation>
    </message>
    <message>
        <source>Ta strona</source>
        <translation>This page</translation>
    </message>
    <message>
        <source>Test OCR</source>
        <translation>OCR test</translation>
    </message>
    <message>
        <source>Test platformy</source>
        <translation>Platform test</translation>
    </message>
    <message>
        <source>Ustawienia</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Wydruki</source>
        <translation>Printouts</translation>
    </message>
    <message>
        <source>Zarejestrowani wierni</source>
        <translation>Registered parishioners</translation>
    </message>
    <message>
        <source>Zbiórki i inwestycje</source>
        <translation>Fundraising &amp; Campaigns</translation>
    </message>
    <message>
        <source>Ściana modlitwy</source>
        <translation>Prayer wall</translation>
    </message>
    <message>
        <source>Śluby</source>
        <translation>Marriages</translation>
    </message>
</context>
<context>
    <name>PriestsManagementDialog</name>
    <message>
        <source>Anuluj</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Brak wprowadzonych kapłanów w parafii</source>
        <translation>No priests registered in parish</translation>
    </message>
    <message>
        <source>Czy chcesz ustanowić %1 głównym proboszczem i zarządcą parafii?

Otrzyma on pełne uprawnienia autoryzacji metryk i zostanie wyznaczony jako domyślny podpisujący.</source>
        <translation>Do you want to make %1 the parish priest and administrator of the parish?

He will get full rights to authorise register entries and become the default signatory.</translation>
    </message>
    <message>
        <source>Czy na pewno chcesz usunąć księdza %1?

Ta operacja przeniesie wpis do kosza.</source>
        <translation>Are you sure you want to remove priest %1?

This will move the entry to trash.</translation>
    </message>
    <message>
        <source>Dodaj duszpasterza</source>
        <translation>Add priest</translation>
    </message>
    <message>
        <source>Dodaj nowego kapłana</source>
        <translation>Add new priest</translation>
    </message>
    <message>
        <source>Dodaj pierwszego kapłana w formularzu powyżej</source>
        <translation>Add the first priest using the form above</translation>
    </message>
    <message>
        <source>Edycja danych kapłana</source>
        <translation>Edit priest details</translation>
    </message>
    <message>
        <source>Edytuj</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Główny zarządca kancelarii i domyślny podpisujący świadectwa sakramentalne</source>
        <translation>Head of the parish office and default signatory of sacramental certificates</translation>
    </message>
    <message>
        <source>Imię *</source>
        <translation>First Name *</translation>
    </message>
    <message>
        <source>Kapłani i Duszpasterze Parafii</source>
        <translation>Priests &amp; Pastoral Team</translation>
    </message>
    <message>
        <source>Lista kapłanów (</source>
        <translation>Priest list (</translation>
    </message>
    <message>
        <source>Mianuj proboszczem</source>
        <translation>Appoint as parish priest</translation>
    </message>
    <message>
        <source>Nazwisko *</source>
        <translation>Last Name *</translation>
    </message>
    <message>
        <source>Proboszcz (Zarządca)</source>
        <translation>Parish priest (administrator)</translation>
    </message>
    <message>
        <source>Przeciągnij, aby zmienić kolejność</source>
        <translation>Drag to reorder</translation>
    </message>
    <message>
        <source>Ten ksiądz jest obecnie oznaczony jako proboszcz parafii.</source>
        <translation>This priest is currently designated as parish pastor.</translation>
    </message>
    <message>
        <source>Tytuł</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>Tytuł:</source>
        <translation>Title:</translation>
    </message>
    <message>
        <source>Uprawniony do prowadzenia ksiąg metrykalnych i intencji mszalnych</source>
        <translation>Authorised to keep the parish registers and Mass intentions</translation>
    </message>
    <message>
        <source>Ustanowienie Proboszcza</source>
        <translation>Appointing the Parish Priest</translation>
    </message>
    <message>
        <source>Ustanów proboszczem</source>
        <translation>Make parish priest</translation>
    </message>
    <message>
        <source>Usuń</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Wikariusz / Duszpasterz</source>
        <translation>Vicar / Pastoral priest</translation>
    </message>
    <message>
        <source>Wikariusz / Kapłan</source>
        <translation>Vicar / Priest</translation>
    </message>
    <message>
        <source>Wymagane</source>
        <translation>Required</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Zapisz</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Zarządzanie księżmi, proboszczem i personelem duszpasterskim</source>
        <translation>Managing the priests, the parish priest and the pastoral staff</translation>
    </message>
    <message>
        <source>★ Proboszcz parafii (Zarządca)</source>
        <translation>★ Parish priest (administrator)</translation>
    </message>
    <message>
        <source>⚠ Błąd: %1</source>
        <translation>⚠ Error: %1</translation>
    </message>
</context>
<context>
    <name>PriestsStep</name>
    <message>
        <source>Anuluj</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Brak dodanych pozostałych księży.</source>
        <translation>No other priests yet.</translation>
    </message>
    <message>
        <source>Błąd podczas zapisywania: %1</source>
        <translation>Error while saving: %1</translation>
    </message>
    <message>
        <source>Błąd: %1</source>
        <translation>Error: %1</translation>
    </message>
    <message>
        <source>Czy na pewno chcesz usunąć księdza %1?

Ta operacja przeniesie wpis do kosza.</source>
        <translation>Delete the priest %1?

The entry goes to the bin.</translation>
    </message>
    <message>
        <source>Dodaj księdza</source>
        <translation>Add priest</translation>
    </message>
    <message>
        <source>Dodaj wikariusza lub rezydenta</source>
        <translation>Add a curate or a resident</translation>
    </message>
    <message>
        <source>Edytuj</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Edytuj dane księdza</source>
        <translation>Edit the priest</translation>
    </message>
    <message>
        <source>Ewidencja duszpasterzy posługujących w parafii</source>
        <translation>The clergy serving in the parish</translation>
    </message>
    <message>
        <source>Główny Proboszcz</source>
        <translation>Parish priest</translation>
    </message>
    <message>
        <source>Imię</source>
        <translation>First name</translation>
    </message>
    <message>
        <source>Imię*</source>
        <translation>First name*</translation>
    </message>
    <message>
        <source>Kapłan</source>
        <translation>Priest</translation>
    </message>
    <message>
        <source>Nazwisko</source>
        <translation>Last name</translation>
    </message>
    <message>
        <source>Nazwisko*</source>
        <translation>Last name*</translation>
    </message>
    <message>
        <source>Pozostali księża i wikariusze</source>
        <translation>Other priests and curates</translation>
    </message>
    <message>
        <source>Proboszcz</source>
        <translation>Parish priest</translation>
    </message>
    <message>
        <source>Proboszcz parafii</source>
        <translation>Parish priest</translation>
    </message>
    <message>
        <source>Proboszcz zapisany</source>
        <translation>Parish priest saved</translation>
    </message>
    <message>
        <source>Proszę poprawić błędy w formularzu.</source>
        <translation>Please correct the errors in the form.</translation>
    </message>
    <message>
        <source>Tytuł (np. Ks., O.)</source>
        <translation>Title (e.g. Fr.)</translation>
    </message>
    <message>
        <source>Usuń</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Usuń kapłana</source>
        <translation>Delete the priest</translation>
    </message>
    <message>
        <source>Uzupełnij wszystkie dane proboszcza!</source>
        <translation>Fill in all the parish priest&apos;s details!</translation>
    </message>
    <message>
        <source>Zapisz</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Zapisz dane proboszcza</source>
        <translation>Save the parish priest&apos;s details</translation>
    </message>
    <message>
        <source>Zapisz konfigurację parafii, aby móc zapisać proboszcza.</source>
        <translation>Save the parish set-up before saving the parish priest.</translation>
    </message>
    <message>
        <source>Zapisz proboszcza</source>
        <translation>Save parish priest</translation>
    </message>
    <message>
        <source>Zdefiniuj dane księdza proboszcza oraz pozostałych wikariuszy i rezydentów. Dane te są wykorzystywane przy wystawianiu dokumentów kancelaryjnych.</source>
        <translation>Enter the parish priest, the curates and the residents. These details are used on the office&apos;s documents.</translation>
    </message>
    <message>
        <source>Zespół Duszpasterski</source>
        <translation>Clergy</translation>
    </message>
</context>
<context>
    <name>PrintIntentionReceiptDialog</name>
    <message>
        <source>Anuluj</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Brak skonfigurowanej parafii.</source>
        <translation>No parish is set up.</translation>
    </message>
    <message>
        <source>Błąd generowania PDF: %1</source>
        <translation>PDF generation error: %1</translation>
    </message>
    <message>
        <source>Co tydzień</source>
        <translation>Weekly</translation>
    </message>
    <message>
        <source>Codziennie</source>
        <translation>Daily</translation>
    </message>
    <message>
        <source>Częstotliwość odprawiania Mszy świętych:</source>
        <translation>How often the Masses are celebrated:</translation>
    </message>
    <message>
        <source>Data rozpoczęcia</source>
        <translation>Start date</translation>
    </message>
    <message>
        <source>Dni powszednie (bez niedziel)</source>
        <translation>Weekdays (no Sundays)</translation>
    </message>
    <message>
        <source>Druk potwierdzenia intencji</source>
        <translation>Print of the intention confirmation</translation>
    </message>
    <message>
        <source>Generowanie...</source>
        <translation>Generating...</translation>
    </message>
    <message>
        <source>Generuj Druk PDF</source>
        <translation>Generate the PDF</translation>
    </message>
    <message>
        <source>Godzina Mszy św.</source>
        <translation>Time of the Mass</translation>
    </message>
    <message>
        <source>Gregoriańskie (30)</source>
        <translation>Gregorian (30)</translation>
    </message>
    <message>
        <source>Rodzaj intencji mszalnej:</source>
        <translation>Kind of Mass intention:</translation>
    </message>
    <message>
        <source>Suplikacyjne (7)</source>
        <translation>Supplicatory (7)</translation>
    </message>
    <message>
        <source>Treść intencji mszalnej</source>
        <translation>Text of the Mass intention</translation>
    </message>
    <message>
        <source>Wpisz treść intencji</source>
        <translation>Enter the text of the intention</translation>
    </message>
    <message>
        <source>Wpisz zamawiającego</source>
        <translation>Enter who requested it</translation>
    </message>
    <message>
        <source>Wygeneruj pokwitowanie z harmonogramem i pouczeniem KKK</source>
        <translation>Generate a receipt with the schedule and the Catechism note</translation>
    </message>
    <message>
        <source>Zamawiający (Ofiarodawca)</source>
        <translation>Requested by (donor)</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Zbiorcze</source>
        <translation>Collective</translation>
    </message>
    <message>
        <source>Złożona ofiara / stypendium (PLN) - opcjonalnie</source>
        <translation>Offering / stipend given (PLN) - optional</translation>
    </message>
    <message>
        <source>nieznany błąd</source>
        <translation>unknown error</translation>
    </message>
    <message>
        <source>np. 2000</source>
        <translation>e.g. 2000</translation>
    </message>
    <message>
        <source>np. Janina Kowalska z rodziną</source>
        <translation>e.g. Janina Kowalska and family</translation>
    </message>
    <message>
        <source>np. O pokój wieczny i dar nieba dla śp. Wincentego Kowalskiego</source>
        <translation>e.g. For the eternal rest of the late Wincenty Kowalski</translation>
    </message>
</context>
<context>
    <name>PrintIntentionsDialog</name>
    <message>
        <source>nieznany błąd</source>
        <translation>unknown error</translation>
    </message>
    <message>
        <source>Drukuj intencje mszalne</source>
        <translation>Print Mass intentions</translation>
    </message>
    <message>
        <source>Wybierz okres do wygenerowania zestawienia intencji (PDF / Wydruk)</source>
        <translation>Choose the period for the list of intentions (PDF / printout)</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Zakres czasowy intencji</source>
        <translation>Period of the intentions</translation>
    </message>
    <message>
        <source>Zmień daty</source>
        <translation>Change dates</translation>
    </message>
    <message>
        <source>Bieżący tydzień</source>
        <translation>This week</translation>
    </message>
    <message>
        <source>Przyszły tydzień</source>
        <translation>Next week</translation>
    </message>
    <message>
        <source>Bieżący miesiąc</source>
        <translation>This month</translation>
    </message>
    <message>
        <source>Zakres niestandardowy</source>
        <translation>Custom range</translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Wybrany okres: %1 – %2</source>
        <translation>Chosen period: %1 – %2</translation>
    </message>
    <message>
        <source>Generowanie...</source>
        <translation>Generating...</translation>
    </message>
    <message>
        <source>Generuj zestawienie PDF</source>
        <translation>Generate the PDF list</translation>
    </message>
    <message>
        <source>Błąd pobierania intencji: %1</source>
        <translation>Error fetching the intentions: %1</translation>
    </message>
    <message>
        <source>Brak intencji w wybranym okresie</source>
        <translation>No intentions in the chosen period</translation>
    </message>
    <message>
        <source>Błąd generowania: %1</source>
        <translation>Generation error: %1</translation>
    </message>
</context>
<context>
    <name>PrintoutsPage</name>
    <message>
        <source>A4 Poziom</source>
        <translation>A4 Landscape</translation>
    </message>
    <message>
        <source>Aby korzystać z generatora dokumentów, najpierw uzupełnij dane swojej parafii w ustawieniach.</source>
        <translation>To use the document generator, first complete your parish information in settings.</translation>
    </message>
    <message>
        <source>Ad sacra</source>
        <translation>Ad sacra extract</translation>
    </message>
    <message>
        <source>Bierzmowania</source>
        <translation>Confirmations</translation>
    </message>
    <message>
        <source>Chrzty</source>
        <translation>Baptisms</translation>
    </message>
    <message>
        <source>Cykle 30 kolejnych Mszy świętych</source>
        <translation>Cycles of 30 consecutive Masses</translation>
    </message>
    <message>
        <source>Dokument dla rodziców chrzestnych (2x A5)</source>
        <translation>Document for godparents (2x A5)</translation>
    </message>
    <message>
        <source>Dokumenty dla rodziców i chrzestnych (4x A5)</source>
        <translation>Documents for parents and godparents (4x A5)</translation>
    </message>
    <message>
        <source>Kancelaryjna karta chrztu świętego</source>
        <translation>Baptism office card</translation>
    </message>
    <message>
        <source>Księga I Komunii Świętej</source>
        <translation>Book of First Communions</translation>
    </message>
    <message>
        <source>Księga Małżeństw</source>
        <translation>Book of Marriages</translation>
    </message>
    <message>
        <source>Księga Ochrzczonych</source>
        <translation>Book of Baptisms</translation>
    </message>
    <message>
        <source>Księga Zmarłych</source>
        <translation>Book of Deaths</translation>
    </message>
    <message>
        <source>Księga bierzmowanych</source>
        <translation>Confirmation register</translation>
    </message>
    <message>
        <source>Księga wypominków</source>
        <translation>Book of memorials</translation>
    </message>
    <message>
        <source>Księga zapowiedzi przedślubnych</source>
        <translation>Banns of marriage booklet</translation>
    </message>
    <message>
        <source>Księgi Kancelaryjne</source>
        <translation>Parish registers</translation>
    </message>
    <message>
        <source>Kurialny A4</source>
        <translation>Curia A4</translation>
    </message>
    <message>
        <source>Małżeństwa</source>
        <translation>Marriages</translation>
    </message>
    <message>
        <source>Msze gregoriańskie</source>
        <translation>Gregorian Masses</translation>
    </message>
    <message>
        <source>Oficjalna synteza duszpasterska, ruch naturalny i wskaźniki ISKK/KEP (podgląd i kopiowanie)</source>
        <translation>Official pastoral synthesis, vital statistics and ISKK/KEP indicators (preview and copy)</translation>
    </message>
    <message>
        <source>Oficjalna zgoda proboszcza na chrzest w innej parafii</source>
        <translation>Official pastor consent for baptism in another parish</translation>
    </message>
    <message>
        <source>Oficjalne zaświadczenie o przyjęciu sakramentu (A4)</source>
        <translation>Official sacrament certificate (A4)</translation>
    </message>
    <message>
        <source>Oficjalny akt ślubu kościelnego (A4)</source>
        <translation>Official church wedding certificate (A4)</translation>
    </message>
    <message>
        <source>Oficjalny dokument z pieczęcią parafii (A4)</source>
        <translation>Official document with parish seal (A4)</translation>
    </message>
    <message>
        <source>Pamiątkowy dokument przystąpienia do sakramentu (A4)</source>
        <translation>Commemorative sacrament certificate (A4)</translation>
    </message>
    <message>
        <source>Pełna księga z protokołem wizytacji biskupiej</source>
        <translation>Complete book with episcopal visitation protocol</translation>
    </message>
    <message>
        <source>Pierwsza Komunia</source>
        <translation>First Communion</translation>
    </message>
    <message>
        <source>Pogrzeby</source>
        <translation>Funerals</translation>
    </message>
    <message>
        <source>Powiadomienie do parafii chrztu małżonków (A4)</source>
        <translation>Notification to spouses&apos; baptism parishes (A4)</translation>
    </message>
    <message>
        <source>Prosty formularz kancelaryjny (A5)</source>
        <translation>Simple chancery form (A5)</translation>
    </message>
    <message>
        <source>Przygotowanie do chrztu świętego</source>
        <translation>Baptism preparation</translation>
    </message>
    <message>
        <source>Publikacja zapowiedzi w gablocie i ogłoszeniach</source>
        <translation>Publication of banns in church notices</translation>
    </message>
    <message>
        <source>Resetuj</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Resetuj filtry i wyszukiwanie</source>
        <translation>Reset the filters and the search</translation>
    </message>
    <message>
        <source>Sprawozdanie roczne do kurii</source>
        <translation>Annual diocesan report</translation>
    </message>
    <message>
        <source>Statystyki sakramentów, wiernych i duszpasterstwa</source>
        <translation>Statistics of sacraments, parishioners and pastoral care</translation>
    </message>
    <message>
        <source>Synteza duszpasterska do Kurii</source>
        <translation>Pastoral synthesis for the Curia</translation>
    </message>
    <message>
        <source>Szukaj dokumentu lub księgi...</source>
        <translation>Search for a document or book...</translation>
    </message>
    <message>
        <source>Tekst / ISKK</source>
        <translation>Text / ISKK</translation>
    </message>
    <message>
        <source>Wszystkie</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Wyciąg z aktu chrztu (A4)</source>
        <translation>Extract from baptism register (A4)</translation>
    </message>
    <message>
        <source>Wydruki</source>
        <translation>Printouts</translation>
    </message>
    <message>
        <source>Wydruki niedostępne</source>
        <translation>Printouts unavailable</translation>
    </message>
    <message>
        <source>Wypominki roczne i oktawalne za zmarłych</source>
        <translation>Annual and octaval memorials for the deceased</translation>
    </message>
    <message>
        <source>Zawiadomienie o zawarciu małżeństwa</source>
        <translation>Notification of marriage</translation>
    </message>
    <message>
        <source>Zaświadczenie dla świadka (2x A5)</source>
        <translation>Witness certificate (2x A5)</translation>
    </message>
    <message>
        <source>Zaświadczenie o katolickim pochówku (A4)</source>
        <translation>Certificate of Catholic burial (A4)</translation>
    </message>
    <message>
        <source>Zaświadczenie o pogrzebie</source>
        <translation>Funeral certificate</translation>
    </message>
    <message>
        <source>Zezwolenie na przystąpienie do sakramentu w innej parafii</source>
        <translation>Permission to receive sacrament in another parish</translation>
    </message>
    <message>
        <source>Zgoda na I Komunię poza parafią</source>
        <translation>Consent for First Communion outside resident parish</translation>
    </message>
    <message>
        <source>Zgoda na chrzest poza parafią zamieszkania</source>
        <translation>Consent for baptism outside resident parish</translation>
    </message>
    <message>
        <source>Zgoda na pochówek na innym cmentarzu lub w innej parafii</source>
        <translation>Permission for burial in another parish or cemetery</translation>
    </message>
    <message>
        <source>Zgoda na pogrzeb poza parafią</source>
        <translation>Consent for funeral outside resident parish</translation>
    </message>
    <message>
        <source>Świadectwo I Komunii Świętej</source>
        <translation>First Communion certificate</translation>
    </message>
    <message>
        <source>Świadectwo bierzmowania</source>
        <translation>Confirmation certificate</translation>
    </message>
    <message>
        <source>Świadectwo chrztu</source>
        <translation>Baptism certificate</translation>
    </message>
    <message>
        <source>Świadectwo rodzica chrzestnego</source>
        <translation>Godparent certificate</translation>
    </message>
    <message>
        <source>Świadectwo ślubu</source>
        <translation>Marriage certificate</translation>
    </message>
    <message>
        <source>Świadectwo świadka bierzmowania</source>
        <translation>Confirmation witness certificate</translation>
    </message>
    <message>
        <source>Brak szablonów spełniających kryteria</source>
        <translation>No templates match the criteria</translation>
    </message>
    <message>
        <source>Spróbuj zmienić wyszukiwaną frazę lub kategorię.</source>
        <translation>Try changing the search phrase or the category.</translation>
    </message>
</context>
<context>
    <name>PrintoutsPageHandlers</name>
    <message>
        <source>Błąd: %1</source>
        <translation>Error: %1</translation>
    </message>
    <message>
        <source>Format kancelaryjny (Landscape)</source>
        <translation>Office format (landscape)</translation>
    </message>
    <message>
        <source>Wypominki roczne i oktawalne</source>
        <translation>Yearly and octave remembrances</translation>
    </message>
    <message>
        <source>Rok %1 · Formularz KEP</source>
        <translation>Year %1 · Bishops&apos; Conference form</translation>
    </message>
    <message>
        <source>Błąd generowania sprawozdania: %1</source>
        <translation>Error generating the report: %1</translation>
    </message>
    <message>
        <source>Błąd przygotowania syntezy: %1</source>
        <translation>Error preparing the synthesis: %1</translation>
    </message>
    <message>
        <source>Brak rekordów do wygenerowania księgi</source>
        <translation>No records to generate the register from</translation>
    </message>
</context>
<context>
    <name>QuickAssetTestWidget</name>
    <message>
        <source>Brak</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Dodaj testowe logo</source>
        <translation>Add a test logo</translation>
    </message>
    <message>
        <source>Dodaj testowy podpis</source>
        <translation>Add a test signature</translation>
    </message>
    <message>
        <source>Logo: %1</source>
        <translation>Logo: %1</translation>
    </message>
    <message>
        <source>Po dodaniu assetów, wygeneruj dokument aby zobaczyć czy logo i podpis się pojawiają.</source>
        <translation>After adding the images, generate a document to see whether the logo and signature appear.</translation>
    </message>
    <message>
        <source>Podpis: %1</source>
        <translation>Signature: %1</translation>
    </message>
    <message>
        <source>Przywrócono poprzednie logo i podpis.</source>
        <translation>The previous logo and signature were restored.</translation>
    </message>
    <message>
        <source>Przywróć poprzednie</source>
        <translation>Restore previous</translation>
    </message>
    <message>
        <source>Status konfiguracji: %1</source>
        <translation>Configuration status: %1</translation>
    </message>
    <message>
        <source>Testowe logo</source>
        <translation>Test logo</translation>
    </message>
    <message>
        <source>Testowy podpis</source>
        <translation>Test signature</translation>
    </message>
    <message>
        <source>Zapisz test</source>
        <translation>Save test</translation>
    </message>
    <message>
        <source>✅ Testowe logo dodane!</source>
        <translation>✅ Test logo added!</translation>
    </message>
    <message>
        <source>✅ Testowy podpis dodany!</source>
        <translation>✅ Test signature added!</translation>
    </message>
    <message>
        <source>❌ Błąd: %1</source>
        <translation>❌ Error: %1</translation>
    </message>
    <message>
        <source>🧪 Szybkie testowanie assetów</source>
        <translation>🧪 Quick image test</translation>
    </message>
    <message>
        <source>Testowe logo zastąpi logo parafii na wszystkich dokumentach. Poprzednie logo będzie można przywrócić przyciskiem „Przywróć poprzednie”.</source>
        <translation>The test logo will replace the parish logo on all documents. The previous logo can be restored with the “Restore previous” button.</translation>
    </message>
    <message>
        <source>Testowy podpis zastąpi podpis proboszcza na wszystkich dokumentach. Poprzedni podpis będzie można przywrócić przyciskiem „Przywróć poprzednie”.</source>
        <translation>The test signature will replace the parish priest&apos;s signature on all documents. The previous signature can be restored with the “Restore previous” button.</translation>
    </message>
</context>
<context>
    <name>RealtimeSyncTestWidget</name>
    <message>
        <source>%1 temu • %2</source>
        <translation>%1 ago • %2</translation>
    </message>
    <message>
        <source>BRAK POŁĄCZENIA</source>
        <translation>NOT CONNECTED</translation>
    </message>
    <message>
        <source>Brak zdarzeń</source>
        <translation>No events</translation>
    </message>
    <message>
        <source>Błąd aktualizacji: %1</source>
        <translation>Update error: %1</translation>
    </message>
    <message>
        <source>Błąd czyszczenia danych: %1</source>
        <translation>Error clearing data: %1</translation>
    </message>
    <message>
        <source>Błąd połączenia: %1</source>
        <translation>Connection error: %1</translation>
    </message>
    <message>
        <source>Błąd synchronizacji dokumentów: %1</source>
        <translation>Document sync error: %1</translation>
    </message>
    <message>
        <source>Błąd synchronizacji modułów: %1</source>
        <translation>Module sync error: %1</translation>
    </message>
    <message>
        <source>Błąd synchronizacji: %1</source>
        <translation>Sync error: %1</translation>
    </message>
    <message>
        <source>Dane Zdarzenia</source>
        <translation>Event data</translation>
    </message>
    <message>
        <source>Diagnostyka</source>
        <translation>Diagnostics</translation>
    </message>
    <message>
        <source>Dokumenty</source>
        <translation>Documents</translation>
    </message>
    <message>
        <source>Integracja</source>
        <translation>Integration</translation>
    </message>
    <message>
        <source>Odebrano aktualizację konfiguracji</source>
        <translation>Configuration update received</translation>
    </message>
    <message>
        <source>Odebrano aktualizację modułów</source>
        <translation>Module update received</translation>
    </message>
    <message>
        <source>POŁĄCZONO</source>
        <translation>CONNECTED</translation>
    </message>
    <message>
        <source>Połączono z bazą danych</source>
        <translation>Connected to the database</translation>
    </message>
    <message>
        <source>Rozpoczynam test aktualizacji konfiguracji...</source>
        <translation>Starting the configuration update test...</translation>
    </message>
    <message>
        <source>Rozpoczynam test synchronizacji dokumentów...</source>
        <translation>Starting the document sync test...</translation>
    </message>
    <message>
        <source>Rozpoczynam test synchronizacji modułów...</source>
        <translation>Starting the module sync test...</translation>
    </message>
    <message>
        <source>Synchronizacja</source>
        <translation>Synchronisation</translation>
    </message>
    <message>
        <source>Synchronizacja Realtime</source>
        <translation>Real-time sync</translation>
    </message>
    <message>
        <source>Szczegóły payloadu synchronizacji w czasie rzeczywistym</source>
        <translation>Details of the real-time sync payload</translation>
    </message>
    <message>
        <source>Test Dokumentów</source>
        <translation>Document test</translation>
    </message>
    <message>
        <source>Test Konfiguracji</source>
        <translation>Configuration test</translation>
    </message>
    <message>
        <source>Test Modułów</source>
        <translation>Module test</translation>
    </message>
    <message>
        <source>Urządzenie: %1</source>
        <translation>Device: %1</translation>
    </message>
    <message>
        <source>Wyczyszczono dane testowe</source>
        <translation>Test data cleared</translation>
    </message>
    <message>
        <source>Wyczyść</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Wysłano aktualizację konfiguracji</source>
        <translation>Configuration update sent</translation>
    </message>
    <message>
        <source>Wysłano aktualizację modułów</source>
        <translation>Module update sent</translation>
    </message>
    <message>
        <source>Wysłano ustawienia dokumentów</source>
        <translation>Document settings sent</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Zasoby</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>Zdarzenia Synchronizacji:</source>
        <translation>Sync events:</translation>
    </message>
</context>
<context>
    <name>RecentSacramentListView</name>
    <message>
        <source>Brak danych.</source>
        <translation>No entries</translation>
    </message>
    <message>
        <source>Błąd podczas ładowania danych</source>
        <translation>Error loading data</translation>
    </message>
</context>
<context>
    <name>RecordHistoryDialog</name>
    <message>
        <source>Anuluj</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Bieżąca</source>
        <translation>Current</translation>
    </message>
    <message>
        <source>Brak szczegółowych danych pól dla tego wpisu.</source>
        <translation>No field details for this entry.</translation>
    </message>
    <message>
        <source>Brak zarejestrowanych wcześniejszych wersji dla tego rekordu.</source>
        <translation>No earlier versions are recorded for this record.</translation>
    </message>
    <message>
        <source>Błąd cofania wersji: %1</source>
        <translation>Restoring the version failed: %1</translation>
    </message>
    <message>
        <source>Błąd pobierania historii: %1</source>
        <translation>Loading the history failed: %1</translation>
    </message>
    <message>
        <source>Czy na pewno chcesz przywrócić stan rekordu z dnia %1?

Obecny stan zostanie zarchiwizowany i nadpisany danymi z wybranej wersji.</source>
        <translation>Do you really want to restore the record as it was on %1?

The current state is archived and replaced by the data of the chosen version.</translation>
    </message>
    <message>
        <source>Historia edycji rekordu (do 10 wersji wstecz)</source>
        <translation>Edit history of the record (up to 10 versions back)</translation>
    </message>
    <message>
        <source>Pomyślnie przywrócono wybraną wersję rekordu!</source>
        <translation>The chosen version of the record was restored.</translation>
    </message>
    <message>
        <source>Potwierdzenie przywrócenia wersji</source>
        <translation>Confirm the version restore</translation>
    </message>
    <message>
        <source>Przywróć tę wersję</source>
        <translation>Restore this version</translation>
    </message>
    <message>
        <source>Przywróć wersję</source>
        <translation>Restore version</translation>
    </message>
    <message>
        <source>Szczegóły wybranej wersji</source>
        <translation>Details of the chosen version</translation>
    </message>
    <message>
        <source>Wczytywanie historii...</source>
        <translation>Loading the history...</translation>
    </message>
    <message>
        <source>Wersja #%1</source>
        <translation>Version #%1</translation>
    </message>
    <message>
        <source>Zapisany stan pól w tej wersji:</source>
        <translation>The fields as saved in this version:</translation>
    </message>
    <message>
        <source>Zmodyfikowano przez: %1</source>
        <translation>Modified by: %1</translation>
    </message>
</context>
<context>
    <name>RecordKinds</name>
    <message>
        <source>Bierzmowanie</source>
        <translation>Confirmation</translation>
    </message>
    <message>
        <source>Biskup udzielający</source>
        <translation>Officiating bishop</translation>
    </message>
    <message>
        <source>Celebrans (Kapłan)</source>
        <translation>Celebrant (priest)</translation>
    </message>
    <message>
        <source>Cmentarz i miejsce pochówku</source>
        <translation>Cemetery and burial place</translation>
    </message>
    <message>
        <source>Dane osoby zmarłej</source>
        <translation>The deceased</translation>
    </message>
    <message>
        <source>Dane w księdze</source>
        <translation>Register book</translation>
    </message>
    <message>
        <source>Data I Komunii Świętej</source>
        <translation>Date of First Communion</translation>
    </message>
    <message>
        <source>Data bierzmowania</source>
        <translation>Date of confirmation</translation>
    </message>
    <message>
        <source>Data chrztu</source>
        <translation>Date of baptism</translation>
    </message>
    <message>
        <source>Data i godzina pogrzebu</source>
        <translation>Funeral date and time</translation>
    </message>
    <message>
        <source>Data pogrzebu</source>
        <translation>Funeral date</translation>
    </message>
    <message>
        <source>Data urodzenia</source>
        <translation>Date of birth</translation>
    </message>
    <message>
        <source>Data urodzenia Pana Młodego</source>
        <translation>Groom&apos;s date of birth</translation>
    </message>
    <message>
        <source>Data urodzenia Panny Młodej</source>
        <translation>Bride&apos;s date of birth</translation>
    </message>
    <message>
        <source>Data zgonu</source>
        <translation>Date of death</translation>
    </message>
    <message>
        <source>Data ślubu</source>
        <translation>Wedding date</translation>
    </message>
    <message>
        <source>Diecezja / Parafia</source>
        <translation>Diocese / parish</translation>
    </message>
    <message>
        <source>Dziecko</source>
        <translation>Child</translation>
    </message>
    <message>
        <source>I Komunia Święta</source>
        <translation>First Holy Communion</translation>
    </message>
    <message>
        <source>Imię</source>
        <translation>First name</translation>
    </message>
    <message>
        <source>Imię dziecka</source>
        <translation>Child&apos;s first name</translation>
    </message>
    <message>
        <source>Imię i nazwisko ojca</source>
        <translation>Father&apos;s full name</translation>
    </message>
    <message>
        <source>Imię i nazwisko świadka</source>
        <translation>Sponsor&apos;s full name</translation>
    </message>
    <message>
        <source>Imię matki</source>
        <translation>Mother&apos;s first name</translation>
    </message>
    <message>
        <source>Imię z bierzmowania (Patron)</source>
        <translation>Confirmation name (patron)</translation>
    </message>
    <message>
        <source>Imię zmarłego</source>
        <translation>First name of the deceased</translation>
    </message>
    <message>
        <source>Kandydat</source>
        <translation>Candidate</translation>
    </message>
    <message>
        <source>Kapłan</source>
        <translation>Priest</translation>
    </message>
    <message>
        <source>Kapłan / Celebrans (z tytułem)</source>
        <translation>Priest / celebrant (with title)</translation>
    </message>
    <message>
        <source>Kapłan odprawiający</source>
        <translation>Officiating priest</translation>
    </message>
    <message>
        <source>Klasa</source>
        <translation>Class</translation>
    </message>
    <message>
        <source>Kondolencje i intencje online</source>
        <translation>Condolences and intentions online</translation>
    </message>
    <message>
        <source>Kwatera / Rząd / Grób</source>
        <translation>Section / row / grave</translation>
    </message>
    <message>
        <source>Liturgia pogrzebowa</source>
        <translation>Funeral liturgy</translation>
    </message>
    <message>
        <source>Miejsce pochówku</source>
        <translation>Place of burial</translation>
    </message>
    <message>
        <source>Miejsce pochówku (Cmentarz)</source>
        <translation>Place of burial (cemetery)</translation>
    </message>
    <message>
        <source>Miejsce pochówku (ogólne)</source>
        <translation>Burial place (general)</translation>
    </message>
    <message>
        <source>Miejsce uroczystości</source>
        <translation>Place of the ceremony</translation>
    </message>
    <message>
        <source>Miejsce urodzenia</source>
        <translation>Place of birth</translation>
    </message>
    <message>
        <source>Miejsce urodzenia Pana Młodego</source>
        <translation>Groom&apos;s place of birth</translation>
    </message>
    <message>
        <source>Miejsce urodzenia Panny Młodej</source>
        <translation>Bride&apos;s place of birth</translation>
    </message>
    <message>
        <source>Miejsce zgonu</source>
        <translation>Place of death</translation>
    </message>
    <message>
        <source>Modlitwa różańcowa</source>
        <translation>Rosary prayer</translation>
    </message>
    <message>
        <source>Modlitwa różańcowa (data/godzina)</source>
        <translation>Rosary (date/time)</translation>
    </message>
    <message>
        <source>Msza św. w kościele</source>
        <translation>Holy Mass in church</translation>
    </message>
    <message>
        <source>Msza św. w kościele (data/godzina)</source>
        <translation>Holy Mass in church (date/time)</translation>
    </message>
    <message>
        <source>Nazwa cmentarza</source>
        <translation>Cemetery name</translation>
    </message>
    <message>
        <source>Nazwisko</source>
        <translation>Last name</translation>
    </message>
    <message>
        <source>Nazwisko dziecka</source>
        <translation>Child&apos;s last name</translation>
    </message>
    <message>
        <source>Nazwisko panieńskie matki</source>
        <translation>Mother&apos;s maiden name</translation>
    </message>
    <message>
        <source>Nazwisko zmarłego</source>
        <translation>Last name of the deceased</translation>
    </message>
    <message>
        <source>Notatki</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Nr aktu chrztu</source>
        <translation>Baptism record no.</translation>
    </message>
    <message>
        <source>Nr aktu zgonu</source>
        <translation>Death act no.</translation>
    </message>
    <message>
        <source>Numer aktu</source>
        <translation>Record number</translation>
    </message>
    <message>
        <source>Numer aktu zgonu</source>
        <translation>Death record number</translation>
    </message>
    <message>
        <source>Numer księgi</source>
        <translation>Book number</translation>
    </message>
    <message>
        <source>Numer strony</source>
        <translation>Page number</translation>
    </message>
    <message>
        <source>Numer wpisu w księdze</source>
        <translation>Entry number in the book</translation>
    </message>
    <message>
        <source>Pan Młody</source>
        <translation>Groom</translation>
    </message>
    <message>
        <source>Panna Młoda</source>
        <translation>Bride</translation>
    </message>
    <message>
        <source>Parafia chrztu</source>
        <translation>Parish of baptism</translation>
    </message>
    <message>
        <source>Parafia pochodzenia świadka</source>
        <translation>Sponsor&apos;s home parish</translation>
    </message>
    <message>
        <source>Przyczyna zgonu</source>
        <translation>Cause of death</translation>
    </message>
    <message>
        <source>Przyczyna zgonu (opcjonalnie)</source>
        <translation>Cause of death (optional)</translation>
    </message>
    <message>
        <source>Publikacja na stronie WWW</source>
        <translation>Published on the website</translation>
    </message>
    <message>
        <source>Rodzice</source>
        <translation>Parents</translation>
    </message>
    <message>
        <source>Szafarz / Celebrans</source>
        <translation>Minister / Celebrant</translation>
    </message>
    <message>
        <source>Szkoła podstawowa</source>
        <translation>Primary school</translation>
    </message>
    <message>
        <source>Tytuł kapłana</source>
        <translation>Priest&apos;s title</translation>
    </message>
    <message>
        <source>Uwagi</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Uwagi / adnotacje kanoniczne</source>
        <translation>Notes / canonical annotations</translation>
    </message>
    <message>
        <source>Uwagi i adnotacje</source>
        <translation>Notes and annotations</translation>
    </message>
    <message>
        <source>Uwagi i informacje dodatkowe</source>
        <translation>Notes and further information</translation>
    </message>
    <message>
        <source>Weryfikacja Chrztu Świętego</source>
        <translation>Baptism verification</translation>
    </message>
    <message>
        <source>Wyznanie Pana Młodego</source>
        <translation>Groom&apos;s religion</translation>
    </message>
    <message>
        <source>Wyznanie Panny Młodej</source>
        <translation>Bride&apos;s religion</translation>
    </message>
    <message>
        <source>aktu zgonu</source>
        <translation>death act</translation>
    </message>
    <message>
        <source>np. 1</source>
        <translation>e.g. 1</translation>
    </message>
    <message>
        <source>np. 123</source>
        <translation>e.g. 123</translation>
    </message>
    <message>
        <source>np. 15</source>
        <translation>e.g. 15</translation>
    </message>
    <message>
        <source>np. 18.05.2024 17:30</source>
        <translation>e.g. 18.05.2024 17:30</translation>
    </message>
    <message>
        <source>np. 19.05.2024 11:00</source>
        <translation>e.g. 19.05.2024 11:00</translation>
    </message>
    <message>
        <source>np. 34</source>
        <translation>e.g. 34</translation>
    </message>
    <message>
        <source>np. 3A</source>
        <translation>e.g. 3A</translation>
    </message>
    <message>
        <source>np. 45</source>
        <translation>e.g. 45</translation>
    </message>
    <message>
        <source>np. 45/2017</source>
        <translation>e.g. 45/2017</translation>
    </message>
    <message>
        <source>np. Cmentarz Komunalny</source>
        <translation>e.g. Municipal cemetery</translation>
    </message>
    <message>
        <source>np. Cmentarz parafialny w Pucku</source>
        <translation>e.g. Parish cemetery in Puck</translation>
    </message>
    <message>
        <source>np. Kościół parafialny</source>
        <translation>e.g. Parish church</translation>
    </message>
    <message>
        <source>np. Kwatera B, rząd 2, grób 15</source>
        <translation>e.g. Section B, row 2, grave 15</translation>
    </message>
    <message>
        <source>np. Parafia Św. Marii</source>
        <translation>e.g. St Mary&apos;s Parish</translation>
    </message>
    <message>
        <source>np. Parafia św. Jana Chrzciciela w Krakowie</source>
        <translation>e.g. St John the Baptist Parish, Kraków</translation>
    </message>
    <message>
        <source>np. SP nr 3 w Warszawie</source>
        <translation>e.g. Primary School No. 3, Warsaw</translation>
    </message>
    <message>
        <source>np. Szpital Miejski, Gdańsk</source>
        <translation>e.g. City Hospital, Gdańsk</translation>
    </message>
    <message>
        <source>np. Warszawa</source>
        <translation>e.g. Warsaw</translation>
    </message>
    <message>
        <source>np. Wiek, sakramenty, pozostawiona rodzina</source>
        <translation>e.g. age, sacraments, family left behind</translation>
    </message>
    <message>
        <source>np. Zakopane</source>
        <translation>e.g. Zakopane</translation>
    </message>
    <message>
        <source>np. ks. Jan Kowalski, Proboszcz</source>
        <translation>e.g. Fr. Jan Kowalski, Parish priest</translation>
    </message>
    <message>
        <source>np. ks. Proboszcz Jan Kowalski</source>
        <translation>e.g. Fr. Jan Kowalski, Parish priest</translation>
    </message>
    <message>
        <source>np. ze starości, niewydolność krążenia</source>
        <translation>e.g. old age, heart failure</translation>
    </message>
    <message>
        <source>zaświadczenia</source>
        <translation>certificate</translation>
    </message>
    <message>
        <source>Ślub</source>
        <translation>Wedding</translation>
    </message>
    <message>
        <source>Świadek</source>
        <translation>Sponsor</translation>
    </message>
    <message>
        <source>Świadek I</source>
        <translation>First witness</translation>
    </message>
    <message>
        <source>Świadek II</source>
        <translation>Second witness</translation>
    </message>
    <message>
        <source>Świadkowie</source>
        <translation>Witnesses</translation>
    </message>
    <message>
        <source>świadectwa</source>
        <translation>certificate</translation>
    </message>
</context>
<context>
    <name>RecordPicker</name>
    <message>
        <source>Błąd ładowania danych: %1</source>
        <translation>Error loading data: %1</translation>
    </message>
</context>
<context>
    <name>RecordPreviewModal</name>
    <message>
        <source>Drukuj</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Historia zmian</source>
        <translation>Change history</translation>
    </message>
    <message>
        <source>Podgląd wpisu</source>
        <translation>Record preview</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>RecordPreviewSection</name>
    <message>
        <source>Brak dodatkowych uwag w rejestrze.</source>
        <translation>No further notes in the register.</translation>
    </message>
    <message>
        <source>Skopiowano: %1</source>
        <translation>Copied: %1</translation>
    </message>
</context>
<context>
    <name>RecordPrintFlow</name>
    <message>
        <source>Czy chcesz dołączyć dodatkowe uwagi (notatki) zapisane w bazie danych do generowanego wydruku?</source>
        <translation>Do you want to include database marginal notes and comments in the generated certificate?</translation>
    </message>
    <message>
        <source>Czy dołączyć uwagi?</source>
        <translation>Include Notes / Annotations?</translation>
    </message>
    <message>
        <source>Dołącz uwagi</source>
        <translation>Include notes</translation>
    </message>
    <message>
        <source>Nie dołączaj</source>
        <translation>Do not include</translation>
    </message>
    <message>
        <source>Brak konfiguracji parafii. Uzupełnij dane w ustawieniach.</source>
        <translation>No parish configuration. Complete the details in the settings.</translation>
    </message>
    <message>
        <source>Błąd generowania: %1</source>
        <translation>Generation error: %1</translation>
    </message>
</context>
<context>
    <name>RecordRollbackService</name>
    <message>
        <source>Brak identyfikatora rekordu.</source>
        <translation>The record has no identifier.</translation>
    </message>
    <message>
        <source>Brak uprawnień do zmiany rekordów tej parafii.</source>
        <translation>You may not change this parish&apos;s records.</translation>
    </message>
    <message>
        <source>Brak zachowanych danych historycznych dla tej wersji.</source>
        <translation>No historical data is kept for this version.</translation>
    </message>
    <message>
        <source>Błąd przywracania wersji: %1</source>
        <translation>Restoring the version failed: %1</translation>
    </message>
    <message>
        <source>Błąd przywracania wersji: nieznany błąd</source>
        <translation>Restoring the version failed: unknown error</translation>
    </message>
    <message>
        <source>Nie przywrócono tej wersji: rekord nie może przyjąć jej wartości w polach: %1. Rekord pozostał bez zmian.</source>
        <translation>This version was not restored: the record cannot take its values in the fields: %1. The record was left unchanged.</translation>
    </message>
    <message>
        <source>Nie wybrano bieżącej parafii.</source>
        <translation>No current parish is chosen.</translation>
    </message>
    <message>
        <source>Numer aktu %1 jest już używany przez inny wpis tej parafii.</source>
        <translation>The act number %1 is already used by another entry of this parish.</translation>
    </message>
    <message>
        <source>Przywracanie wersji dla tabeli &quot;%1&quot; nie jest wspierane.</source>
        <translation>Restoring versions of the table &quot;%1&quot; is not supported.</translation>
    </message>
    <message>
        <source>Rekord należy do innej parafii niż bieżąca.</source>
        <translation>The record belongs to another parish than the current one.</translation>
    </message>
    <message>
        <source>Rekord nie istnieje w lokalnej bazie danych.</source>
        <translation>The record does not exist in the local database.</translation>
    </message>
</context>
<context>
    <name>RecordScanService</name>
    <message>
        <source>. Dozwolone formaty: PDF, JPG, PNG, WEBP, HEIC.</source>
        <translation>. Allowed formats: PDF, JPG, PNG, WEBP, HEIC.</translation>
    </message>
    <message>
        <source>Możesz dodać maksymalnie 50 plików w jednej partii.</source>
        <translation>You can add at most 50 files in one batch.</translation>
    </message>
    <message>
        <source>Na zdjęciu nie odczytano tekstu. Sprawdź, czy skan jest ostry, prosty i dobrze oświetlony.</source>
        <translation>No text was read from the photo. Check that the scan is sharp, straight and well lit.</translation>
    </message>
    <message>
        <source>Nie rozpoznano żadnych pozycji na wgranych skanach. Upewnij się, że strony są doświetlone i czytelne.</source>
        <translation>No entries were recognised on the uploaded scans. Make sure the pages are well lit and legible.</translation>
    </message>
    <message>
        <source>Nie udało się odczytać zdjęcia: %1</source>
        <translation>Could not read photo: %1</translation>
    </message>
    <message>
        <source>Nie udało się przetworzyć pliku: %1</source>
        <translation>Failed to process file: %1</translation>
    </message>
    <message>
        <source>Nie wybrano żadnych plików do przetworzenia.</source>
        <translation>No files were chosen for processing.</translation>
    </message>
    <message>
        <source>Niedozwolone rozszerzenie pliku %1</source>
        <translation>File extension not allowed: %1</translation>
    </message>
    <message>
        <source>Odczytano tekst zdjęcia, ale nie rozpoznano w nim pól aktu. Wpisz dane ręcznie albo zeskanuj sam akt.</source>
        <translation>The photo&apos;s text was read, but no fields of an act were found in it. Type the data in, or scan the act alone.</translation>
    </message>
    <message>
        <source>Plik %1 jest uszkodzony lub pusty (mniej niż 32 bajty).</source>
        <translation>The file %1 is damaged or empty (less than 32 bytes).</translation>
    </message>
    <message>
        <source>Plik %1 ma nieprawidłową sygnaturę binarną lub niezgodny format wewnętrzny.</source>
        <translation>The file %1 has an invalid binary signature or a mismatched internal format.</translation>
    </message>
    <message>
        <source>Plik %1 przekracza dopuszczalny limit 25 MB.</source>
        <translation>The file %1 exceeds the 25 MB limit.</translation>
    </message>
    <message>
        <source>Przetwarzanie księgi parafialnej</source>
        <translation>Processing the parish register</translation>
    </message>
    <message>
        <source>Przetwarzanie: %1</source>
        <translation>Processing: %1</translation>
    </message>
    <message>
        <source>Strona: %1 / %2 (%3%)</source>
        <translation>Page: %1 / %2 (%3%)</translation>
    </message>
    <message>
        <source>Wczytywanie danych ze zdjęcia</source>
        <translation>Reading the data from the photo</translation>
    </message>
    <message>
        <source>Wczytywanie ze zdjęcia...</source>
        <translation>Reading photo...</translation>
    </message>
    <message numerus="yes">
        <source>Wykryto: %n aktów</source>
        <translation>
            <numerusform>Found: %n entry</numerusform>
            <numerusform>Found: %n entries</numerusform>
        </translation>
    </message>
    <message>
        <source>Zakończ partię i przejdź do weryfikacji</source>
        <translation>End the batch and go on to checking</translation>
    </message>
    <message>
        <source>Zatrzymaj i zobacz dotychczasowe</source>
        <translation>Stop and see what was read</translation>
    </message>
    <message>
        <source>usługa rozpoznawania skanów nie jest skonfigurowana</source>
        <translation>the scan recognition service is not configured</translation>
    </message>
    <message>
        <source>Łączny rozmiar załączników przekracza bezpieczny limit 150 MB.</source>
        <translation>The attachments together exceed the safe limit of 150 MB.</translation>
    </message>
</context>
<context>
    <name>RecordSyncBadge</name>
    <message>
        <source>Lokalny</source>
        <translation>Local</translation>
    </message>
    <message>
        <source>Zsynchronizowano</source>
        <translation>Synchronised</translation>
    </message>
</context>
<context>
    <name>RecordsDataMenuButton</name>
    <message>
        <source>Drukuj listę (PDF)</source>
        <translation>Print list (PDF)</translation>
    </message>
    <message>
        <source>Eksportuj do CSV</source>
        <translation>Export to CSV</translation>
    </message>
    <message>
        <source>Importuj z CSV</source>
        <translation>Import from CSV</translation>
    </message>
    <message>
        <source>Księga</source>
        <translation>Book</translation>
    </message>
    <message>
        <source>Pobierz szablon CSV</source>
        <translation>Download CSV template</translation>
    </message>
    <message>
        <source>Wczytaj ze zdjęcia lub skanu</source>
        <translation>Import from photo or scan</translation>
    </message>
</context>
<context>
    <name>RecordsRowActions</name>
    <message>
        <source>Drukuj</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Edytuj</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Eksport</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Podgląd</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>Usuń</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Więcej</source>
        <translation>More</translation>
    </message>
</context>
<context>
    <name>RecordsSelection</name>
    <message>
        <source>Drukuj zaznaczone rekordy (</source>
        <translation>Print selected records (</translation>
    </message>
    <message>
        <source>Eksportuj zaznaczone rekordy (</source>
        <translation>Export selected records (</translation>
    </message>
    <message>
        <source>Odznacz wpis</source>
        <translation>Deselect entry</translation>
    </message>
    <message>
        <source>Odznacz wszystkie</source>
        <translation>Deselect all</translation>
    </message>
    <message>
        <source>Usuń zaznaczone rekordy (</source>
        <translation>Delete selected records (</translation>
    </message>
    <message>
        <source>Zaznacz wpis</source>
        <translation>Select entry</translation>
    </message>
    <message>
        <source>Zaznacz wszystkie</source>
        <translation>Select all</translation>
    </message>
</context>
<context>
    <name>RecordsSelectionWidgets</name>
    <message>
        <source>Zaznacz wszystkie</source>
        <translation>Select all</translation>
    </message>
</context>
<context>
    <name>RegisterActNumberClashes</name>
    <message>
        <source>, ten numer aktu ma też inny wpis: nadaj temu wpisowi nowy numer</source>
        <translation>, another record has this act number too: give this record a new number</translation>
    </message>
    <message>
        <source>numer powtórzony</source>
        <translation>duplicate number</translation>
    </message>
</context>
<context>
    <name>RegisterBookPreviews</name>
    <message>
        <source>Brak danych bierzmowań w bazie danych</source>
        <translation>No confirmations in the database</translation>
    </message>
    <message>
        <source>Brak danych chrztów w bazie danych</source>
        <translation>No baptisms in the database</translation>
    </message>
    <message>
        <source>Brak danych małżeństw w bazie danych</source>
        <translation>No marriages in the database</translation>
    </message>
    <message>
        <source>Brak danych pogrzebów w bazie danych</source>
        <translation>No funerals in the database</translation>
    </message>
    <message>
        <source>Brak konfiguracji parafii. Skonfiguruj parafię w ustawieniach.</source>
        <translation>No parish configuration. Set up the parish in the settings.</translation>
    </message>
    <message>
        <source>Błąd generowania PDF: %1</source>
        <translation>Error generating the PDF: %1</translation>
    </message>
    <message>
        <source>Błąd generowania księgi bierzmowania: %1</source>
        <translation>Error generating the book of confirmations: %1</translation>
    </message>
    <message>
        <source>Błąd generowania księgi małżeństw: %1</source>
        <translation>Error generating the book of marriages: %1</translation>
    </message>
    <message>
        <source>Błąd generowania księgi pogrzebów: %1</source>
        <translation>Error generating the book of funerals: %1</translation>
    </message>
    <message>
        <source>Błąd pobierania danych bierzmowań: %1</source>
        <translation>Error reading the confirmations: %1</translation>
    </message>
    <message>
        <source>Błąd pobierania danych chrztów: %1</source>
        <translation>Error reading the baptisms: %1</translation>
    </message>
    <message>
        <source>Błąd pobierania danych małżeństw: %1</source>
        <translation>Error reading the marriages: %1</translation>
    </message>
    <message>
        <source>Błąd pobierania danych pogrzebów: %1</source>
        <translation>Error reading the funerals: %1</translation>
    </message>
    <message>
        <source>Generowanie PDF...</source>
        <translation>Generating the PDF...</translation>
    </message>
    <message>
        <source>Inicjalizacja...</source>
        <translation>Starting...</translation>
    </message>
    <message>
        <source>Księga Bierzmowania</source>
        <translation>Book of Confirmations</translation>
    </message>
    <message>
        <source>Księga Małżeństw</source>
        <translation>Book of Marriages</translation>
    </message>
    <message>
        <source>Księga Pogrzebów</source>
        <translation>Book of Funerals</translation>
    </message>
    <message numerus="yes">
        <source>Lista %n bierzmowanych</source>
        <translation>
            <numerusform>List of %n confirmand</numerusform>
            <numerusform>List of %n confirmands</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Lista %n chrztów</source>
        <translation>
            <numerusform>List of %n baptism</numerusform>
            <numerusform>List of %n baptisms</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Lista %n małżeństw</source>
        <translation>
            <numerusform>List of %n marriage</numerusform>
            <numerusform>List of %n marriages</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Lista %n pogrzebów</source>
        <translation>
            <numerusform>List of %n funeral</numerusform>
            <numerusform>List of %n funerals</numerusform>
        </translation>
    </message>
    <message>
        <source>Lista Chrztów</source>
        <translation>List of Baptisms</translation>
    </message>
    <message>
        <source>Pobieranie danych chrztów...</source>
        <translation>Reading the baptisms...</translation>
    </message>
    <message>
        <source>Pobieranie danych z bazy...</source>
        <translation>Reading the data from the database...</translation>
    </message>
    <message>
        <source>Pobieranie danych...</source>
        <translation>Reading the data...</translation>
    </message>
    <message>
        <source>Podgląd Księgi Bierzmowania</source>
        <translation>Preview of the Book of Confirmations</translation>
    </message>
    <message>
        <source>Podgląd Księgi Małżeństw</source>
        <translation>Preview of the Book of Marriages</translation>
    </message>
    <message>
        <source>Podgląd Księgi Pogrzebów</source>
        <translation>Preview of the Book of Funerals</translation>
    </message>
    <message>
        <source>Podgląd Wszystkie rekordy</source>
        <translation>Preview: all records</translation>
    </message>
    <message>
        <source>Przetwarzanie danych...</source>
        <translation>Processing the data...</translation>
    </message>
</context>
<context>
    <name>RegisterCsvFile</name>
    <message>
        <source>Brak wymaganej wartości w kolumnie &quot;%1&quot;.</source>
        <translation>The required column &quot;%1&quot; is empty.</translation>
    </message>
    <message>
        <source>Nieprawidłowa wartość w kolumnie &quot;%1&quot;: &quot;%2&quot; (%3).</source>
        <translation>Invalid value in the column &quot;%1&quot;: &quot;%2&quot; (%3).</translation>
    </message>
</context>
<context>
    <name>RegisterFilterDialog</name>
    <message>
        <source>Data do</source>
        <translation>Date to</translation>
    </message>
    <message>
        <source>Data od</source>
        <translation>Date from</translation>
    </message>
    <message>
        <source>Do: %1</source>
        <translation>To: %1</translation>
    </message>
    <message>
        <source>Filtruj</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Od: %1</source>
        <translation>From: %1</translation>
    </message>
    <message>
        <source>Resetuj wszystkie kryteria filtrów</source>
        <translation>Reset all filter criteria</translation>
    </message>
    <message>
        <source>Wyczyść</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Wyczyść datę końcową</source>
        <translation>Clear the end date</translation>
    </message>
    <message>
        <source>Wyczyść datę początkową</source>
        <translation>Clear the start date</translation>
    </message>
    <message>
        <source>Zastosuj wybrane filtry</source>
        <translation>Apply the chosen filters</translation>
    </message>
</context>
<context>
    <name>RegisterFormDialog</name>
    <message>
        <source>Anuluj</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Dodaj</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Odrzucić zmiany?</source>
        <translation>Discard changes?</translation>
    </message>
    <message>
        <source>Odrzuć zmiany</source>
        <translation>Discard changes</translation>
    </message>
    <message>
        <source>Wczytaj dane z dokumentu lub skanu papierowego</source>
        <translation>Read the data from a document or a scanned paper record</translation>
    </message>
    <message>
        <source>Wczytaj ze skanu</source>
        <translation>Read from a scan</translation>
    </message>
    <message>
        <source>Wprowadzone dane nie zostały zapisane. Zamknięcie formularza usunie je.</source>
        <translation>What you entered has not been saved. Closing the form discards it.</translation>
    </message>
    <message>
        <source>Wróć do formularza</source>
        <translation>Keep editing</translation>
    </message>
    <message>
        <source>Zapisywanie...</source>
        <translation>Saving...</translation>
    </message>
    <message>
        <source>Zapisz</source>
        <translation>Save</translation>
    </message>
</context>
<context>
    <name>RegisterFormFields</name>
    <message>
        <source>%1 jest wymagane</source>
        <translation>%1 is required</translation>
    </message>
    <message>
        <source>%1 ma nieprawidłowy format (dd.MM.rrrr)</source>
        <translation>%1 has an invalid format (dd.MM.yyyy)</translation>
    </message>
</context>
<context>
    <name>RegisterListCore</name>
    <message>
        <source>Błąd bazy danych: %1</source>
        <translation>Database error: %1</translation>
    </message>
    <message>
        <source>Błąd pamięci podręcznej: %1</source>
        <translation>Cache error: %1</translation>
    </message>
    <message>
        <source>Błąd serwera: %1</source>
        <translation>Server error: %1</translation>
    </message>
    <message>
        <source>Nieoczekiwany błąd</source>
        <translation>Unexpected error</translation>
    </message>
</context>
<context>
    <name>RegisterListPage</name>
    <message>
        <source>Brak rekordów do wyeksportowania.</source>
        <translation>No records to export.</translation>
    </message>
    <message>
        <source>Brak wpisów</source>
        <translation>No records</translation>
    </message>
    <message>
        <source>Błąd eksportu szablonu %1</source>
        <translation>Could not export the template of %1</translation>
    </message>
    <message numerus="yes">
        <source>Czy na pewno chcesz usunąć %n rekordów?</source>
        <translation>
            <numerusform>Do you really want to delete %n record?</numerusform>
            <numerusform>Do you really want to delete %n records?</numerusform>
        </translation>
    </message>
    <message>
        <source>Czy na pewno chcesz usunąć ten wpis?</source>
        <translation>Are you sure you want to delete this record?</translation>
    </message>
    <message>
        <source>Czy na pewno chcesz usunąć wpis nr „%1”?</source>
        <translation>Are you sure you want to delete record no. “%1”?</translation>
    </message>
    <message>
        <source>Dane nie są jeszcze załadowane.</source>
        <translation>Data is not yet loaded.</translation>
    </message>
    <message>
        <source>Potwierdź usunięcie</source>
        <translation>Confirm deletion</translation>
    </message>
    <message>
        <source>Spróbuj ponownie</source>
        <translation>Try again</translation>
    </message>
    <message numerus="yes">
        <source>Usunięto %n rekordów.</source>
        <translation>
            <numerusform>Deleted %n record.</numerusform>
            <numerusform>Deleted %n records.</numerusform>
        </translation>
    </message>
    <message>
        <source>Wpis został usunięty.</source>
        <translation>Record has been deleted.</translation>
    </message>
    <message>
        <source>Wyeksportowano szablon %1 do: %2</source>
        <translation>Exported the template of %1 to: %2</translation>
    </message>
    <message>
        <source>Błąd generowania: %1</source>
        <translation>Generation error: %1</translation>
    </message>
    <message>
        <source>PDF został wygenerowany pomyślnie</source>
        <translation>The PDF was generated successfully</translation>
    </message>
</context>
<context>
    <name>RegisterListPrint</name>
    <message>
        <source>Brak rekordów do wydruku.</source>
        <translation>No records to print.</translation>
    </message>
</context>
<context>
    <name>RegisterPageTexts</name>
    <message>
        <source>%1 i %2</source>
        <translation>%1 and %2</translation>
    </message>
    <message>
        <source>Akt: %1</source>
        <translation>Act: %1</translation>
    </message>
    <message>
        <source>Brak biskupa</source>
        <translation>No bishop</translation>
    </message>
    <message>
        <source>Brak konfiguracji parafii. Uzupełnij dane w ustawieniach.</source>
        <translation>No parish configuration. Complete the details in the settings.</translation>
    </message>
    <message>
        <source>Brak miejsca</source>
        <translation>No place</translation>
    </message>
    <message>
        <source>Brak wyników dla wybranego filtra</source>
        <translation>No results for the selected filter</translation>
    </message>
    <message>
        <source>Brak wyników odpowiadających zapytaniu &quot;%1&quot;.</source>
        <translation>No results match the query &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Oczekiwanie na parafię</source>
        <translation>Waiting for the parish</translation>
    </message>
    <message>
        <source>Trwa ładowanie danych Twojej parafii...</source>
        <translation>Loading your parish data...</translation>
    </message>
    <message>
        <source>Wczytywanie kartoteki I Komunii...</source>
        <translation>Loading the First Communion register...</translation>
    </message>
    <message>
        <source>Wczytywanie kartoteki bierzmowań...</source>
        <translation>Loading the confirmation register...</translation>
    </message>
    <message>
        <source>Wczytywanie kartoteki chrztów...</source>
        <translation>Loading the baptism register...</translation>
    </message>
    <message>
        <source>Wczytywanie kartoteki pogrzebów...</source>
        <translation>Loading the funeral register...</translation>
    </message>
    <message>
        <source>Wczytywanie kartoteki rodzin...</source>
        <translation>Loading the family register...</translation>
    </message>
    <message>
        <source>Wczytywanie kartoteki ślubów...</source>
        <translation>Loading the marriage register...</translation>
    </message>
    <message>
        <source>Wybierz lub skonfiguruj parafię przed dodaniem wpisu.</source>
        <translation>Select or set up a parish before adding a record.</translation>
    </message>
    <message>
        <source>Wystąpił błąd pobierania danych</source>
        <translation>An error occurred while loading the data</translation>
    </message>
    <message>
        <source>Zmień aktywny filtr widoku, aby zobaczyć pozostałe wpisy.</source>
        <translation>Change the active view filter to see the other records.</translation>
    </message>
</context>
<context>
    <name>RegisterTexts</name>
    <message>
        <source>Błąd aktualizacji bierzmowania</source>
        <translation>Error updating the confirmation</translation>
    </message>
    <message>
        <source>Błąd aktualizacji chrztu</source>
        <translation>Error updating the baptism</translation>
    </message>
    <message>
        <source>Błąd aktualizacji członka rodziny</source>
        <translation>Error updating the family member</translation>
    </message>
    <message>
        <source>Błąd aktualizacji intencji</source>
        <translation>Error updating the intention</translation>
    </message>
    <message>
        <source>Błąd aktualizacji małżeństwa</source>
        <translation>Error updating the marriage</translation>
    </message>
    <message>
        <source>Błąd aktualizacji ofiary</source>
        <translation>Error updating the offering</translation>
    </message>
    <message>
        <source>Błąd aktualizacji pogrzebu</source>
        <translation>Error updating the funeral</translation>
    </message>
    <message>
        <source>Błąd aktualizacji rodziny</source>
        <translation>Error updating the family</translation>
    </message>
    <message>
        <source>Błąd aktualizacji wpisu I Komunii</source>
        <translation>Error updating the First Communion entry</translation>
    </message>
    <message>
        <source>Błąd dodawania bierzmowania</source>
        <translation>Error adding the confirmation</translation>
    </message>
    <message>
        <source>Błąd dodawania chrztu</source>
        <translation>Error adding the baptism</translation>
    </message>
    <message>
        <source>Błąd dodawania członka rodziny</source>
        <translation>Error adding the family member</translation>
    </message>
    <message>
        <source>Błąd dodawania intencji</source>
        <translation>Error adding the intention</translation>
    </message>
    <message>
        <source>Błąd dodawania małżeństwa</source>
        <translation>Error adding the marriage</translation>
    </message>
    <message>
        <source>Błąd dodawania ofiary</source>
        <translation>Error adding the offering</translation>
    </message>
    <message>
        <source>Błąd dodawania pogrzebu</source>
        <translation>Error adding the funeral</translation>
    </message>
    <message>
        <source>Błąd dodawania rodziny</source>
        <translation>Error adding the family</translation>
    </message>
    <message>
        <source>Błąd dodawania wielu bierzmowań</source>
        <translation>Error adding several confirmations</translation>
    </message>
    <message>
        <source>Błąd dodawania wielu chrztów</source>
        <translation>Error adding several baptisms</translation>
    </message>
    <message>
        <source>Błąd dodawania wielu małżeństw</source>
        <translation>Error adding several marriages</translation>
    </message>
    <message>
        <source>Błąd dodawania wielu ofiar</source>
        <translation>Error adding several offerings</translation>
    </message>
    <message>
        <source>Błąd dodawania wielu pogrzebów</source>
        <translation>Error adding several funerals</translation>
    </message>
    <message>
        <source>Błąd dodawania wielu wpisów I Komunii</source>
        <translation>Error adding several First Communion entries</translation>
    </message>
    <message>
        <source>Błąd dodawania wpisu I Komunii</source>
        <translation>Error adding the First Communion entry</translation>
    </message>
    <message>
        <source>Błąd importu rodzin</source>
        <translation>Error importing families</translation>
    </message>
    <message>
        <source>Błąd liczenia sum według formy płatności</source>
        <translation>Error totalling by payment method</translation>
    </message>
    <message>
        <source>Błąd liczenia sum według kategorii</source>
        <translation>Error totalling by category</translation>
    </message>
    <message>
        <source>Błąd liczenia sumy ofiar</source>
        <translation>Error totalling the offerings</translation>
    </message>
    <message>
        <source>Błąd masowego usuwania bierzmowań</source>
        <translation>Error deleting the selected confirmations</translation>
    </message>
    <message>
        <source>Błąd masowego usuwania chrztów</source>
        <translation>Error deleting the selected baptisms</translation>
    </message>
    <message>
        <source>Błąd masowego usuwania małżeństw</source>
        <translation>Error deleting the selected marriages</translation>
    </message>
    <message>
        <source>Błąd masowego usuwania pogrzebów</source>
        <translation>Error deleting the selected funerals</translation>
    </message>
    <message>
        <source>Błąd masowego usuwania rodzin</source>
        <translation>Error deleting the selected families</translation>
    </message>
    <message>
        <source>Błąd masowego usuwania wpisów I Komunii</source>
        <translation>Error deleting the selected First Communion entries</translation>
    </message>
    <message>
        <source>Błąd pobierania bierzmowania</source>
        <translation>Error reading the confirmation</translation>
    </message>
    <message>
        <source>Błąd pobierania chrztu</source>
        <translation>Error reading the baptism</translation>
    </message>
    <message>
        <source>Błąd pobierania członków</source>
        <translation>Error reading the members</translation>
    </message>
    <message>
        <source>Błąd pobierania intencji</source>
        <translation>Error reading the intention</translation>
    </message>
    <message>
        <source>Błąd pobierania intencji dnia</source>
        <translation>Error reading the day’s intentions</translation>
    </message>
    <message>
        <source>Błąd pobierania intencji z okresu</source>
        <translation>Error reading the intentions of the period</translation>
    </message>
    <message>
        <source>Błąd pobierania kategorii ofiar</source>
        <translation>Error reading the offering categories</translation>
    </message>
    <message>
        <source>Błąd pobierania małżeństwa</source>
        <translation>Error reading the marriage</translation>
    </message>
    <message>
        <source>Błąd pobierania najbliższych intencji</source>
        <translation>Error reading the coming intentions</translation>
    </message>
    <message>
        <source>Błąd pobierania ofiary</source>
        <translation>Error reading the offering</translation>
    </message>
    <message>
        <source>Błąd pobierania pogrzebu</source>
        <translation>Error reading the funeral</translation>
    </message>
    <message>
        <source>Błąd pobierania rodziny</source>
        <translation>Error reading the family</translation>
    </message>
    <message>
        <source>Błąd pobierania wpisu I Komunii</source>
        <translation>Error reading the First Communion entry</translation>
    </message>
    <message>
        <source>Błąd pobierania wszystkich intencji</source>
        <translation>Error reading all intentions</translation>
    </message>
    <message>
        <source>Błąd tworzenia serii intencji: %1</source>
        <translation>Error creating the series of intentions: %1</translation>
    </message>
    <message>
        <source>Błąd usuwania bierzmowania</source>
        <translation>Error deleting the confirmation</translation>
    </message>
    <message>
        <source>Błąd usuwania chrztu</source>
        <translation>Error deleting the baptism</translation>
    </message>
    <message>
        <source>Błąd usuwania członka</source>
        <translation>Error deleting the member</translation>
    </message>
    <message>
        <source>Błąd usuwania intencji</source>
        <translation>Error deleting the intention</translation>
    </message>
    <message>
        <source>Błąd usuwania małżeństwa</source>
        <translation>Error deleting the marriage</translation>
    </message>
    <message>
        <source>Błąd usuwania ofiary</source>
        <translation>Error deleting the offering</translation>
    </message>
    <message>
        <source>Błąd usuwania rodziny</source>
        <translation>Error deleting the family</translation>
    </message>
    <message>
        <source>Błąd usuwania wpisu I Komunii</source>
        <translation>Error deleting the First Communion entry</translation>
    </message>
    <message>
        <source>Błąd zakładania kategorii systemowych</source>
        <translation>Error creating the system categories</translation>
    </message>
    <message>
        <source>Numer aktu chrztu &quot;%1&quot; już istnieje w tej kartotece parafialnej. Każdy numer aktu w parafii musi być unikalny.</source>
        <translation>Baptism act number &quot;%1&quot; already exists in this parish register. Every act number in the parish must be unique.</translation>
    </message>
    <message>
        <source>Numer aktu małżeństwa &quot;%1&quot; już istnieje w tej kartotece parafialnej. Każdy numer aktu w parafii musi być unikalny.</source>
        <translation>Marriage act number &quot;%1&quot; already exists in this parish register. Every act number in the parish must be unique.</translation>
    </message>
    <message>
        <source>Numer aktu zgonu / pogrzebu &quot;%1&quot; już istnieje w tej kartotece parafialnej. Każdy numer aktu w parafii musi być unikalny.</source>
        <translation>Death / funeral act number &quot;%1&quot; already exists in this parish register. Every act number in the parish must be unique.</translation>
    </message>
    <message>
        <source>Numer zaświadczenia / aktu I Komunii &quot;%1&quot; już istnieje w tej kartotece parafialnej. Każdy numer aktu w parafii musi być unikalny.</source>
        <translation>First Communion certificate / act number &quot;%1&quot; already exists in this parish register. Every act number in the parish must be unique.</translation>
    </message>
    <message>
        <source>Numer świadectwa bierzmowania &quot;%1&quot; już istnieje w tej kartotece parafialnej. Każdy numer aktu w parafii musi być unikalny.</source>
        <translation>Confirmation certificate number &quot;%1&quot; already exists in this parish register. Every act number in the parish must be unique.</translation>
    </message>
</context>
<context>
    <name>RegisteredParishionersPage</name>
    <message>
        <source>Adres: %1</source>
        <translation>Address: %1</translation>
    </message>
    <message>
        <source>Aktywne intencje: 0 • Karta: %1</source>
        <translation>Active intentions: 0 • Card: %1</translation>
    </message>
    <message>
        <source>Brak adresu e-mail</source>
        <translation>No e-mail address</translation>
    </message>
    <message>
        <source>Brak podanego adresu</source>
        <translation>No address given</translation>
    </message>
    <message>
        <source>Brak telefonu</source>
        <translation>No telephone</translation>
    </message>
    <message>
        <source>Brak zarejestrowanych rodzin w kartotece parafialnej.
Wszystkie dane pochodzą bezpośrednio z lokalnej i chmurowej bazy danych kancelarii.</source>
        <translation>No registered families in the parish file.
All data come straight from the office&apos;s local and cloud database.</translation>
    </message>
    <message>
        <source>Domownicy (%1): %2</source>
        <translation>Household members (%1): %2</translation>
    </message>
    <message>
        <source>Eksport CSV</source>
        <translation>Export CSV</translation>
    </message>
    <message>
        <source>Eksportuj listę wiernych do CSV</source>
        <translation>Export the list of the faithful to CSV</translation>
    </message>
    <message>
        <source>Karta</source>
        <translation>Card</translation>
    </message>
    <message>
        <source>Konta zarejestrowane w parafii</source>
        <translation>Accounts registered in the parish</translation>
    </message>
    <message>
        <source>Lista Parafian (</source>
        <translation>Parishioners (</translation>
    </message>
    <message>
        <source>Nie znaleziono parafian spełniających kryteria.
Zmień frazę wyszukiwania lub filtry.</source>
        <translation>No parishioners match the criteria.
Change the search words or the filters.</translation>
    </message>
    <message>
        <source>Nowe konta do potwierdzenia</source>
        <translation>New accounts to confirm</translation>
    </message>
    <message>
        <source>Oczekuje na potwierdzenie</source>
        <translation>Waiting for confirmation</translation>
    </message>
    <message>
        <source>Oczekujący</source>
        <translation>Waiting</translation>
    </message>
    <message>
        <source>Oczekujący (%1)</source>
        <translation>Waiting (%1)</translation>
    </message>
    <message>
        <source>Otwórz Kartotekę Rodzin</source>
        <translation>Open the family file</translation>
    </message>
    <message>
        <source>Otwórz kartotekę rodzin</source>
        <translation>Open the family file</translation>
    </message>
    <message>
        <source>Parafianin / Rodzina #</source>
        <translation>Parishioner / family #</translation>
    </message>
    <message>
        <source>Połączeni z kartoteką kancelarii</source>
        <translation>Linked to the office&apos;s file</translation>
    </message>
    <message>
        <source>Rodzina %1</source>
        <translation>Family %1</translation>
    </message>
    <message>
        <source>Status rekordu zweryfikowany w kartotece parafialnej.</source>
        <translation>The record&apos;s status was verified in the parish file.</translation>
    </message>
    <message>
        <source>Szukaj parafianina po nazwisku, emailu, telefonie lub ulicy...</source>
        <translation>Search a parishioner by surname, e-mail, phone or street...</translation>
    </message>
    <message>
        <source>Wszyscy</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Wszyscy Parafianie</source>
        <translation>All parishioners</translation>
    </message>
    <message>
        <source>Wyeksportowano %1 rekordów do CSV i skopiowano do schowka.</source>
        <translation>%1 records exported to CSV and copied to the clipboard.</translation>
    </message>
    <message>
        <source>Zarejestrowani Parafianie</source>
        <translation>Registered parishioners</translation>
    </message>
    <message>
        <source>Zarejestrowany: %1</source>
        <translation>Registered: %1</translation>
    </message>
    <message>
        <source>Zweryfikowani</source>
        <translation>Verified</translation>
    </message>
    <message>
        <source>Zweryfikowani (%1)</source>
        <translation>Verified (%1)</translation>
    </message>
    <message>
        <source>Zweryfikowany</source>
        <translation>Verified</translation>
    </message>
    <message>
        <source>Zweryfikuj</source>
        <translation>Verify</translation>
    </message>
</context>
<context>
    <name>ReportYearDialogs</name>
    <message>
        <source>Analiza kanoniczno-statystyczna za rok %1 · Parafia %2</source>
        <translation>Canonical and statistical analysis for %1 · Parish %2</translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Bilans chrztów do pogrzebów</source>
        <translation>Baptisms to funerals balance</translation>
    </message>
    <message>
        <source>Chrzty niemowląt</source>
        <translation>Infant baptisms</translation>
    </message>
    <message>
        <source>Drukuj PDF</source>
        <translation>Print PDF</translation>
    </message>
    <message>
        <source>Kopiuj tekst</source>
        <translation>Copy text</translation>
    </message>
    <message>
        <source>Rok %1   ›</source>
        <translation>Year %1   ›</translation>
    </message>
    <message>
        <source>Rok sprawozdawczy</source>
        <translation>Reporting year</translation>
    </message>
    <message>
        <source>Synteza duszpasterska do Kurii</source>
        <translation>Pastoral summary for the Curia</translation>
    </message>
    <message>
        <source>Synteza duszpasterska została skopiowana do schowka</source>
        <translation>The pastoral summary has been copied to the clipboard</translation>
    </message>
    <message>
        <source>Wybierz rok kalendarzowy do kalkulacji statystyk diecezjalnych</source>
        <translation>Choose the calendar year for the diocesan statistics</translation>
    </message>
    <message>
        <source>Wybierz rok kalendarzowy do sporządzenia syntezy duszpasterskiej</source>
        <translation>Choose the calendar year for the pastoral summary</translation>
    </message>
    <message>
        <source>Wybór roku sprawozdawczego</source>
        <translation>Choice of the reporting year</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Zmarli zaopatrzeni sakramentami</source>
        <translation>Deceased who received the sacraments</translation>
    </message>
</context>
<context>
    <name>SacramentDataTable</name>
    <message>
        <source>Odznacz wszystkie</source>
        <translation>Deselect all</translation>
    </message>
    <message>
        <source>Zaznacz wszystkie</source>
        <translation>Select all</translation>
    </message>
</context>
<context>
    <name>SacramentLinkDialog</name>
    <message>
        <source>Akt bierzmowania nr: %1</source>
        <translation>Confirmation record no.: %1</translation>
    </message>
    <message>
        <source>Akt chrztu nr: %1</source>
        <translation>Baptism record no.: %1</translation>
    </message>
    <message>
        <source>Akt małżeństwa nr: %1</source>
        <translation>Marriage record no.: %1</translation>
    </message>
    <message>
        <source>Akt zgonu / pogrzebu nr: %1</source>
        <translation>Death / funeral record no.: %1</translation>
    </message>
    <message>
        <source>Bierzmowania</source>
        <translation>Confirmations</translation>
    </message>
    <message>
        <source>Bierzmowanie</source>
        <translation>Confirmation</translation>
    </message>
    <message>
        <source>Brak aktu bierzmowania w księdze parafialnej</source>
        <translation>No confirmation record in the parish book</translation>
    </message>
    <message>
        <source>Brak aktu chrztu w księdze parafialnej</source>
        <translation>No baptism record in the parish book</translation>
    </message>
    <message>
        <source>Brak aktu zgonu w księdze zmarłych parafii.</source>
        <translation>No death record in the parish&apos;s book of the dead.</translation>
    </message>
    <message>
        <source>Brak aktu ślubu w księdze małżeństw</source>
        <translation>No marriage record in the book of marriages</translation>
    </message>
    <message>
        <source>Brak wpisu I Komunii Świętej w księdze parafialnej</source>
        <translation>No First Holy Communion entry in the parish book</translation>
    </message>
    <message>
        <source>Chrzest</source>
        <translation>Baptism</translation>
    </message>
    <message>
        <source>Chrzty</source>
        <translation>Baptisms</translation>
    </message>
    <message>
        <source>Cmentarz / Miejsce spoczynku: %1</source>
        <translation>Cemetery / resting place: %1</translation>
    </message>
    <message>
        <source>Data chrztu: %1</source>
        <translation>Baptism date: %1</translation>
    </message>
    <message>
        <source>Data pogrzebu: %1</source>
        <translation>Funeral date: %1</translation>
    </message>
    <message>
        <source>Data zgonu w kartotece: %1</source>
        <translation>Date of death on the card: %1</translation>
    </message>
    <message>
        <source>Data ślubu: %1</source>
        <translation>Wedding date: %1</translation>
    </message>
    <message>
        <source>Data: %1</source>
        <translation>Date: %1</translation>
    </message>
    <message>
        <source>I Komunia</source>
        <translation>First Communion</translation>
    </message>
    <message>
        <source>I Komunia Święta</source>
        <translation>First Holy Communion</translation>
    </message>
    <message>
        <source>Imię z bierzmowania: %1</source>
        <translation>Confirmation name: %1</translation>
    </message>
    <message>
        <source>Małżeństwa</source>
        <translation>Marriages</translation>
    </message>
    <message>
        <source>Miejsce urodzenia: %1</source>
        <translation>Place of birth: %1</translation>
    </message>
    <message>
        <source>Miejsce zgonu: %1</source>
        <translation>Place of death: %1</translation>
    </message>
    <message>
        <source>Miejsce ślubu: %1</source>
        <translation>Place of the wedding: %1</translation>
    </message>
    <message>
        <source>Miejsce: %1</source>
        <translation>Place: %1</translation>
    </message>
    <message>
        <source>Osoba mogła przystąpić do I Komunii w innej parafii lub wpis nie został jeszcze wprowadzony do księgi.</source>
        <translation>The person may have received First Communion in another parish, or the entry is not in the book yet.</translation>
    </message>
    <message>
        <source>Osoba może być ochrzczona w innej parafii lub akt nie został jeszcze wprowadzony do księgi.</source>
        <translation>The person may have been baptised in another parish, or the record is not in the book yet.</translation>
    </message>
    <message>
        <source>Osoba oznaczona jako zmarła (brak wpisu w księdze)</source>
        <translation>Person marked as deceased (no entry in the book)</translation>
    </message>
    <message>
        <source>Osoba żyjąca</source>
        <translation>Living person</translation>
    </message>
    <message>
        <source>Oznacz jako zmarłą / podaj datę zgonu</source>
        <translation>Mark as deceased / give the date of death</translation>
    </message>
    <message>
        <source>Pogrzeby</source>
        <translation>Funerals</translation>
    </message>
    <message>
        <source>Przyczyna zgonu: %1</source>
        <translation>Cause of death: %1</translation>
    </message>
    <message>
        <source>Sakrament mógł zostać przyjęty w innej parafii lub oczekuje na wpis.</source>
        <translation>The sacrament may have been received in another parish, or it waits to be entered.</translation>
    </message>
    <message>
        <source>Sakramenty: %1</source>
        <translation>Sacraments: %1</translation>
    </message>
    <message>
        <source>Szafarz: %1</source>
        <translation>Minister: %1</translation>
    </message>
    <message>
        <source>Uwagi: %1</source>
        <translation>Notes: %1</translation>
    </message>
    <message>
        <source>Wczytywanie...</source>
        <translation>Loading...</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Zaświadczenie nr: %1</source>
        <translation>Certificate no.: %1</translation>
    </message>
    <message>
        <source>Zgon / Pogrzeb</source>
        <translation>Death / Funeral</translation>
    </message>
    <message>
        <source>Zmień datę zgonu</source>
        <translation>Change the date of death</translation>
    </message>
    <message>
        <source>Ślub</source>
        <translation>Marriage</translation>
    </message>
    <message>
        <source>Ślub kościelny mógł zostać zawarty w innej parafii lub osoba jest stanu wolnego.</source>
        <translation>The church wedding may have taken place in another parish, or the person is single.</translation>
    </message>
    <message>
        <source>Świadek: %1</source>
        <translation>Sponsor: %1</translation>
    </message>
    <message>
        <source>• Data urodzenia: %1</source>
        <translation>• Date of birth: %1</translation>
    </message>
    <message>
        <source>• Data zgonu: %1</source>
        <translation>• Date of death: %1</translation>
    </message>
    <message>
        <source>• Małżonkowie: %1</source>
        <translation>• Spouses: %1</translation>
    </message>
    <message>
        <source>• Rodzice: %1</source>
        <translation>• Parents: %1</translation>
    </message>
</context>
<context>
    <name>SacramentPrintActions</name>
    <message>
        <source>Akt zgonu (Świadectwo pogrzebu)</source>
        <translation>Death record (funeral certificate)</translation>
    </message>
    <message>
        <source>Dokument dla rodziców chrzestnych (2x A5)</source>
        <translation>Document for the godparents (2x A5)</translation>
    </message>
    <message>
        <source>Dokument zgody na pogrzeb w innej parafii (A4)</source>
        <translation>Consent to a funeral in another parish (A4)</translation>
    </message>
    <message>
        <source>Dokument zgody na przyjęcie chrztu poza parafią (A4)</source>
        <translation>Consent to receive baptism in another parish (A4)</translation>
    </message>
    <message>
        <source>Dokumenty dla rodziców i rodziców chrzestnych (4x A5)</source>
        <translation>Documents for the parents and godparents (4x A5)</translation>
    </message>
    <message>
        <source>Elegancka pamiątka I Komunii Świętej (A4)</source>
        <translation>An elegant First Communion keepsake (A4)</translation>
    </message>
    <message>
        <source>Kancelaryjna karta chrztu świętego</source>
        <translation>Baptism office card</translation>
    </message>
    <message>
        <source>Oficjalny dokument z pieczęcią parafii (A4)</source>
        <translation>Official document with the parish seal (A4)</translation>
    </message>
    <message>
        <source>Pamiątka I Komunii Świętej</source>
        <translation>First Holy Communion keepsake</translation>
    </message>
    <message>
        <source>Prosty formularz kancelaryjny (A5)</source>
        <translation>Simple office form (A5)</translation>
    </message>
    <message>
        <source>Przygotowanie do chrztu świętego</source>
        <translation>Preparation for holy baptism</translation>
    </message>
    <message>
        <source>Wyciąg z aktu chrztu (A4)</source>
        <translation>Extract of the baptism record (A4)</translation>
    </message>
    <message>
        <source>Zawiadomienie dla parafii chrztu małżonków (A4)</source>
        <translation>Notice to the spouses&apos; parishes of baptism (A4)</translation>
    </message>
    <message>
        <source>Zawiadomienie o zawarciu małżeństwa</source>
        <translation>Notice of marriage</translation>
    </message>
    <message>
        <source>Zaświadczenie dla świadka bierzmowania</source>
        <translation>Confirmation sponsor certificate</translation>
    </message>
    <message>
        <source>Zaświadczenie dla świadka bierzmowania (2x A5)</source>
        <translation>Certificate for the confirmation sponsor (2x A5)</translation>
    </message>
    <message>
        <source>Zgoda na I Komunię poza parafią</source>
        <translation>Consent to First Communion outside the parish</translation>
    </message>
    <message>
        <source>Zgoda na chrzest poza parafią zamieszkania</source>
        <translation>Consent to baptism outside the home parish</translation>
    </message>
    <message>
        <source>Zgoda na pogrzeb poza parafią zamieszkania</source>
        <translation>Consent to a funeral outside the home parish</translation>
    </message>
    <message>
        <source>Zgoda proboszcza na przystąpienie do I Komunii poza parafią (A4)</source>
        <translation>The parish priest&apos;s consent to First Communion in another parish (A4)</translation>
    </message>
    <message>
        <source>Świadectwo bierzmowania</source>
        <translation>Confirmation certificate</translation>
    </message>
    <message>
        <source>Świadectwo chrztu</source>
        <translation>Baptism certificate</translation>
    </message>
    <message>
        <source>Świadectwo rodzica chrzestnego</source>
        <translation>Godparent certificate</translation>
    </message>
    <message>
        <source>Świadectwo ślubu</source>
        <translation>Marriage certificate</translation>
    </message>
    <message>
        <source>Chrzest: %1</source>
        <translation>Baptism: %1</translation>
    </message>
    <message>
        <source>Świadectwo Chrztu</source>
        <translation>Baptism Certificate</translation>
    </message>
    <message>
        <source>Kancelaryjna Karta Chrztu Świętego</source>
        <translation>Office Card of Holy Baptism</translation>
    </message>
    <message>
        <source>Karta chrztu</source>
        <translation>Baptism card</translation>
    </message>
    <message>
        <source>AD SACRA Wyciąg z aktu chrztu</source>
        <translation>AD SACRA Extract from the baptism record</translation>
    </message>
    <message>
        <source>Ad Sacra</source>
        <translation>Ad Sacra</translation>
    </message>
    <message>
        <source>Świadectwo Rodzica Chrzestnego</source>
        <translation>Godparent Certificate</translation>
    </message>
    <message>
        <source>Świadectwo chrzestnego</source>
        <translation>Godparent certificate</translation>
    </message>
    <message>
        <source>Przygotowanie do Chrztu Świętego</source>
        <translation>Preparation for Holy Baptism</translation>
    </message>
    <message>
        <source>Przygotowanie chrztu</source>
        <translation>Baptism preparation</translation>
    </message>
    <message>
        <source>Zgoda na przyjęcie Sakramentu Chrztu poza parafią zamieszkania</source>
        <translation>Consent to receive the Sacrament of Baptism outside the parish of residence</translation>
    </message>
    <message>
        <source>Zgoda na chrzest</source>
        <translation>Baptism consent</translation>
    </message>
    <message>
        <source>Świadectwo Bierzmowania</source>
        <translation>Confirmation Certificate</translation>
    </message>
    <message>
        <source>Świadectwo Świadka Kandydata do Bierzmowania</source>
        <translation>Certificate for a Confirmation Candidate&apos;s Sponsor</translation>
    </message>
    <message>
        <source>Świadek bierzmowania</source>
        <translation>Confirmation sponsor</translation>
    </message>
    <message>
        <source>Świadek: %1</source>
        <translation>Sponsor: %1</translation>
    </message>
    <message>
        <source>Brak danych</source>
        <translation>No data</translation>
    </message>
    <message>
        <source>%1 i %2</source>
        <translation>%1 and %2</translation>
    </message>
    <message>
        <source>Świadectwo Ślubu</source>
        <translation>Marriage Certificate</translation>
    </message>
    <message>
        <source>Świadectwo Pogrzebu</source>
        <translation>Funeral Certificate</translation>
    </message>
    <message>
        <source>Świadectwo pogrzebu</source>
        <translation>Funeral certificate</translation>
    </message>
    <message>
        <source>Zgoda na pogrzeb poza parafią mieszkania</source>
        <translation>Consent to a funeral outside the parish of residence</translation>
    </message>
    <message>
        <source>Zgoda pogrzebowa</source>
        <translation>Funeral consent</translation>
    </message>
    <message>
        <source>Dziecko: %1</source>
        <translation>Child: %1</translation>
    </message>
    <message>
        <source>Zgoda: %1</source>
        <translation>Consent: %1</translation>
    </message>
</context>
<context>
    <name>SacramentPrintActionsSelect</name>
    <message>
        <source>Anuluj</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Wybierz</source>
        <translation>Choose</translation>
    </message>
</context>
<context>
    <name>SacramentVisuals</name>
    <message>
        <source>I Komunia Święta (IHS)</source>
        <translation>First Holy Communion (IHS)</translation>
    </message>
</context>
<context>
    <name>SarvelToast</name>
    <message>
        <source>Cofnij</source>
        <translation>Undo</translation>
    </message>
</context>
<context>
    <name>SavedViewPreset</name>
    <message>
        <source>Bez miejsca chrztu</source>
        <translation>No place of baptism</translation>
    </message>
    <message>
        <source>Bez notatek</source>
        <translation>Without notes</translation>
    </message>
    <message>
        <source>Bieżący rok</source>
        <translation>Current year</translation>
    </message>
    <message>
        <source>Brak cmentarza</source>
        <translation>No cemetery</translation>
    </message>
    <message>
        <source>Brak nr aktu</source>
        <translation>Missing act no.</translation>
    </message>
    <message>
        <source>Wszystkie</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Z imieniem patrona</source>
        <translation>With patron name</translation>
    </message>
    <message>
        <source>Z notatkami</source>
        <translation>With notes</translation>
    </message>
    <message>
        <source>Ze szkołą</source>
        <translation>With school</translation>
    </message>
    <message>
        <source>Ze świadkiem</source>
        <translation>With witness</translation>
    </message>
</context>
<context>
    <name>SavedViewsFilterBar</name>
    <message>
        <source>Wybierz widok</source>
        <translation>Choose the view</translation>
    </message>
</context>
<context>
    <name>ScaffoldWithNavigation</name>
    <message>
        <source>Intencje</source>
        <translation>Intentions</translation>
    </message>
    <message>
        <source>Pulpit</source>
        <translation>Dashboard</translation>
    </message>
    <message>
        <source>Rodziny</source>
        <translation>Families</translation>
    </message>
    <message>
        <source>Ustawienia</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Wydruki</source>
        <translation>Printouts</translation>
    </message>
</context>
<context>
    <name>ScanCard</name>
    <message>
        <source>%1 • Zaszyfrowano AES-256</source>
        <translation>%1 • Encrypted AES-256</translation>
    </message>
    <message>
        <source>&lt;span style=&apos;color:#c62828;font-size:28px&apos;&gt;PDF&lt;/span&gt;&lt;br&gt;Dokument PDF</source>
        <translation>&lt;span style=&apos;color:#c62828;font-size:28px&apos;&gt;PDF&lt;/span&gt;&lt;br&gt;PDF document</translation>
    </message>
    <message>
        <source>&lt;span style=&apos;font-size:28px&apos;&gt;🖼&lt;/span&gt;&lt;br&gt;Podgląd skanu</source>
        <translation>&lt;span style=&apos;font-size:28px&apos;&gt;🖼&lt;/span&gt;&lt;br&gt;Scan preview</translation>
    </message>
    <message>
        <source>Bezpieczny kontener: %1</source>
        <translation>Secure container: %1</translation>
    </message>
    <message>
        <source>Błąd wyświetlania obrazu</source>
        <translation>Could not display the image</translation>
    </message>
    <message>
        <source>Masowe (%1)</source>
        <translation>Bulk (%1)</translation>
    </message>
    <message numerus="yes">
        <source>Odczytano %n pozycji z tego skanu.</source>
        <translation>
            <numerusform>Read %n entry from this scan.</numerusform>
            <numerusform>Read %n entries from this scan.</numerusform>
        </translation>
    </message>
    <message>
        <source>Plik typu %1</source>
        <translation>File of type %1</translation>
    </message>
    <message>
        <source>Pobierz kopię</source>
        <translation>Download a copy</translation>
    </message>
    <message>
        <source>Pobierz oryginał</source>
        <translation>Download the original</translation>
    </message>
    <message>
        <source>Podgląd</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>Pojedynczy</source>
        <translation>Single</translation>
    </message>
    <message>
        <source>Usuń z archiwum</source>
        <translation>Remove from the archive</translation>
    </message>
    <message>
        <source>Wczytywanie...</source>
        <translation>Loading...</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>⬇ Pobierz plik na dysk</source>
        <translation>⬇ Download the file to disk</translation>
    </message>
    <message>
        <source>🔍 Powiększ</source>
        <translation>🔍 Enlarge</translation>
    </message>
</context>
<context>
    <name>ScanDownloadAuthDialog</name>
    <message>
        <source>). Wprowadź hasło konta, aby potwierdzić tożsamość.</source>
        <translation>). Enter your account password to confirm your identity.</translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Autoryzacja biometryczna nie powiodła się.</source>
        <translation>Biometric authorisation failed.</translation>
    </message>
    <message>
        <source>Autoryzacja eksportu wrażliwego skanu księgi parafialnej</source>
        <translation>Authorising the export of a sensitive parish register scan</translation>
    </message>
    <message>
        <source>Błąd biometrii: %1</source>
        <translation>Biometrics error: %1</translation>
    </message>
    <message>
        <source>Błąd uwierzytelnienia: %1</source>
        <translation>Authentication error: %1</translation>
    </message>
    <message>
        <source>Duszpasterz (zalogowany)</source>
        <translation>Priest (signed in)</translation>
    </message>
    <message>
        <source>Hasło konta</source>
        <translation>Account password</translation>
    </message>
    <message>
        <source>Niepoprawne hasło konta. Dostęp zablokowany.</source>
        <translation>Wrong account password. Access blocked.</translation>
    </message>
    <message>
        <source>Niepoprawne hasło. Podaj prawidłowe hasło, aby pobrać skan.</source>
        <translation>Wrong password. Enter the correct password to download the scan.</translation>
    </message>
    <message>
        <source>Ochrona danych osobowych ksiąg parafialnych</source>
        <translation>Protecting the personal data of the parish registers</translation>
    </message>
    <message>
        <source>Pobierasz niezaszyfrowaną kopię pliku skanu: „</source>
        <translation>You are downloading an unencrypted copy of the scan file “</translation>
    </message>
    <message>
        <source>Pokaż hasło</source>
        <translation>Show password</translation>
    </message>
    <message>
        <source>Potwierdź i pobierz</source>
        <translation>Confirm and download</translation>
    </message>
    <message>
        <source>Ukryj hasło</source>
        <translation>Hide password</translation>
    </message>
    <message>
        <source>Użyj biometrii (Touch ID / PIN)</source>
        <translation>Use biometrics (Touch ID / PIN)</translation>
    </message>
    <message>
        <source>Weryfikacja...</source>
        <translation>Checking...</translation>
    </message>
    <message>
        <source>Wprowadź hasło swojego konta.</source>
        <translation>Enter your account password.</translation>
    </message>
    <message>
        <source>Wprowadź hasło...</source>
        <translation>Enter the password...</translation>
    </message>
    <message>
        <source>Wymagana autoryzacja</source>
        <translation>Authorisation required</translation>
    </message>
    <message>
        <source>Wystąpił błąd podczas sprawdzania hasła: %1</source>
        <translation>An error occurred while checking the password: %1</translation>
    </message>
    <message>
        <source>Zbyt wiele nieudanych prób. Spróbuj ponownie za %1</source>
        <translation>Too many failed attempts. Try again in %1</translation>
    </message>
    <message>
        <source>” (</source>
        <translation>” (</translation>
    </message>
</context>
<context>
    <name>SecurityPageFrame</name>
    <message>
        <source>Wstecz</source>
        <translation>Back</translation>
    </message>
</context>
<context>
    <name>SecuritySettingsPage</name>
    <message>
        <source>&quot;? Nie będzie można użyć go do logowania.</source>
        <translation>&quot;? It can no longer be used to sign in.</translation>
    </message>
    <message>
        <source>10 minut</source>
        <translation>10 minutes</translation>
    </message>
    <message>
        <source>2 minuty</source>
        <translation>2 minutes</translation>
    </message>
    <message>
        <source>5 minut (Domyślnie)</source>
        <translation>5 minutes (default)</translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Automatyczne wylogowanie</source>
        <translation>Automatic sign-out</translation>
    </message>
    <message>
        <source>Automatyczne wylogowanie po bezczynności</source>
        <translation>Automatic sign-out when idle</translation>
    </message>
    <message>
        <source>Automatyczne wylogowanie ustawione na: %1 min</source>
        <translation>Automatic sign-out set to: %1 min</translation>
    </message>
    <message>
        <source>Automatyczne wylogowanie wyłączone</source>
        <translation>Automatic sign-out turned off</translation>
    </message>
    <message>
        <source>Autoryzuj i dodaj</source>
        <translation>Authorise and add</translation>
    </message>
    <message>
        <source>Bezpieczeństwo i logowanie</source>
        <translation>Security and sign-in</translation>
    </message>
    <message>
        <source>Biometria</source>
        <translation>Biometrics</translation>
    </message>
    <message>
        <source>Biometria niedostępna na tym urządzeniu</source>
        <translation>Biometrics are not available on this device</translation>
    </message>
    <message>
        <source>Brak zarejestrowanych kluczy Passkey. Kliknij „Nowy klucz”, aby dodać to urządzenie.</source>
        <translation>No passkeys registered. Click “New key” to add this device.</translation>
    </message>
    <message>
        <source>Błąd odczytu kluczy: %1</source>
        <translation>Could not read the keys: %1</translation>
    </message>
    <message>
        <source>Błąd podczas weryfikacji: %1</source>
        <translation>Verification error: %1</translation>
    </message>
    <message>
        <source>Czy na pewno chcesz usunąć klucz &quot;</source>
        <translation>Do you really want to remove the key &quot;</translation>
    </message>
    <message>
        <source>Czy na pewno chcesz wyłączyć dwuskładnikową autoryzację? Logowanie będzie chronione wyłącznie hasłem głównym.</source>
        <translation>Do you really want to turn off two-factor authentication? Sign-in will be protected by the main password only.</translation>
    </message>
    <message>
        <source>Dodaj sprzętowy klucz uwierzytelniający (FIDO2 / WebAuthn) powiązany z biometrią urządzenia lub fizycznym tokenem.</source>
        <translation>Add a hardware authentication key (FIDO2 / WebAuthn) tied to the device&apos;s biometrics or a physical token.</translation>
    </message>
    <message>
        <source>Dodano: %1</source>
        <translation>Added: %1</translation>
    </message>
    <message>
        <source>Dziennik aktywności i audyt</source>
        <translation>Activity log and audit</translation>
    </message>
    <message>
        <source>Generuj nowe</source>
        <translation>Generate new</translation>
    </message>
    <message>
        <source>Klucz Passkey został pomyślnie zarejestrowany ✓</source>
        <translation>The passkey has been registered ✓</translation>
    </message>
    <message>
        <source>Klucz Passkey został usunięty</source>
        <translation>The passkey has been removed</translation>
    </message>
    <message>
        <source>Klucz Sarvel</source>
        <translation>Sarvel key</translation>
    </message>
    <message>
        <source>Klucz USB</source>
        <translation>USB key</translation>
    </message>
    <message>
        <source>Klucze fizyczne i logowanie bezhasłowe</source>
        <translation>Physical keys and password-free sign-in</translation>
    </message>
    <message>
        <source>Klucze zabezpieczeń i Passkey (FIDO2 / WebAuthn)</source>
        <translation>Security keys and passkeys (FIDO2 / WebAuthn)</translation>
    </message>
    <message>
        <source>Kontrola sesji</source>
        <translation>Session control</translation>
    </message>
    <message>
        <source>Logowanie biometryczne</source>
        <translation>Biometric sign-in</translation>
    </message>
    <message>
        <source>Loguj się błyskawicznie kluczem Touch ID, Face ID, Windows Hello lub tokenem USB (YubiKey)</source>
        <translation>Sign in instantly with Touch ID, Face ID, Windows Hello or a USB token (YubiKey)</translation>
    </message>
    <message>
        <source>Nazwa klucza / urządzenia</source>
        <translation>Key / device name</translation>
    </message>
    <message>
        <source>Nie udało się zarejestrować klucza: %1</source>
        <translation>Could not register the key: %1</translation>
    </message>
    <message>
        <source>Niepoprawny kod 2FA. Spróbuj ponownie.</source>
        <translation>Wrong 2FA code. Try again.</translation>
    </message>
    <message>
        <source>Nigdy (Nie zalecane)</source>
        <translation>Never (not recommended)</translation>
    </message>
    <message>
        <source>Nowe kody zapasowe</source>
        <translation>New backup codes</translation>
    </message>
    <message>
        <source>Nowy klucz</source>
        <translation>New key</translation>
    </message>
    <message>
        <source>Ostatnio: %1</source>
        <translation>Last used: %1</translation>
    </message>
    <message>
        <source>Potwierdź</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>Potwierdź aktualnym kodem</source>
        <translation>Confirm with the current code</translation>
    </message>
    <message>
        <source>Przeglądaj dziennik zdarzeń</source>
        <translation>Browse the event log</translation>
    </message>
    <message>
        <source>Rejestr logowań i operacji na danych parafii</source>
        <translation>Record of sign-ins and operations on parish data</translation>
    </message>
    <message>
        <source>Sprawdzanie dostępności biometrii…</source>
        <translation>Checking for biometrics…</translation>
    </message>
    <message>
        <source>Szybkie logowanie odciskiem palca lub skanem twarzy</source>
        <translation>Quick sign-in with a fingerprint or face scan</translation>
    </message>
    <message>
        <source>Usunąć klucz Passkey?</source>
        <translation>Remove the passkey?</translation>
    </message>
    <message>
        <source>Usuń klucz</source>
        <translation>Remove key</translation>
    </message>
    <message>
        <source>Usuń klucz Passkey</source>
        <translation>Remove the passkey</translation>
    </message>
    <message>
        <source>Weryfikacja dwuetapowa (2FA)</source>
        <translation>Two-step verification (2FA)</translation>
    </message>
    <message>
        <source>Weryfikacja dwuetapowa została wyłączona</source>
        <translation>Two-step verification has been turned off</translation>
    </message>
    <message>
        <source>Wpisz aktualny kod z aplikacji uwierzytelniającej lub jeden z kodów zapasowych.</source>
        <translation>Enter the current code from the authenticator app or one of the backup codes.</translation>
    </message>
    <message>
        <source>Wszystkie wcześniej wygenerowane kody zapasowe przestaną działać natychmiast po utworzeniu nowych.</source>
        <translation>All backup codes generated before stop working as soon as the new ones are created.</translation>
    </message>
    <message>
        <source>Wybierz czas bezczynności, po którym nastąpi wylogowanie z systemu:</source>
        <translation>Choose the idle time after which you are signed out:</translation>
    </message>
    <message>
        <source>Wygenerować nowe kody zapasowe?</source>
        <translation>Generate new backup codes?</translation>
    </message>
    <message>
        <source>Wygeneruj nowe kody zapasowe</source>
        <translation>Generate new backup codes</translation>
    </message>
    <message>
        <source>Wymagaj kodu jednorazowego przy każdym logowaniu</source>
        <translation>Ask for a one-time code at every sign-in</translation>
    </message>
    <message>
        <source>Wyłącz 2FA</source>
        <translation>Turn off 2FA</translation>
    </message>
    <message>
        <source>Wyłączyć weryfikację 2FA?</source>
        <translation>Turn off 2FA?</translation>
    </message>
    <message>
        <source>Włącz %1</source>
        <translation>Turn on %1</translation>
    </message>
    <message>
        <source>Zabezpiecz aplikację w razie odejścia od stanowiska</source>
        <translation>Protects the application when you leave your desk</translation>
    </message>
    <message>
        <source>Zaloguj się, aby zarejestrować klucz Passkey</source>
        <translation>Sign in to register a passkey</translation>
    </message>
    <message>
        <source>Zapisałem kody</source>
        <translation>I have saved the codes</translation>
    </message>
    <message>
        <source>Zapisz</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Zapisz te kody w bezpiecznym miejscu. Każdy kod może być użyty tylko raz:</source>
        <translation>Keep these codes in a safe place. Each code can be used only once:</translation>
    </message>
    <message>
        <source>Zarejestruj klucz Passkey</source>
        <translation>Register a passkey</translation>
    </message>
    <message>
        <source>Zastąp dotychczasowe kody odzyskiwania dostępu</source>
        <translation>Replaces the current recovery codes</translation>
    </message>
    <message>
        <source>Zbyt wiele nieudanych prób. Spróbuj ponownie za %1 s.</source>
        <translation>Too many failed attempts. Try again in %1 s.</translation>
    </message>
    <message>
        <source>np. MacBook Pro Touch ID, YubiKey 5 NFC</source>
        <translation>e.g. MacBook Pro Touch ID, YubiKey 5 NFC</translation>
    </message>
</context>
<context>
    <name>SelectRecordDialogs</name>
    <message>
        <source>%1 i %2</source>
        <translation>%1 and %2</translation>
    </message>
    <message>
        <source>Akt nr %1</source>
        <translation>Act no. %1</translation>
    </message>
    <message>
        <source>Brak aktów chrztu w księdze</source>
        <translation>No baptism records in registry</translation>
    </message>
    <message>
        <source>Brak aktów małżeństwa w księdze</source>
        <translation>No marriage records in registry</translation>
    </message>
    <message>
        <source>Brak aktów zgonu w księdze</source>
        <translation>No death records in registry</translation>
    </message>
    <message>
        <source>Brak bierzmowań w księdze</source>
        <translation>No confirmation records in registry</translation>
    </message>
    <message>
        <source>Cmentarz: %1</source>
        <translation>Cemetery: %1</translation>
    </message>
    <message>
        <source>Data chrztu: %1 • Rodzice: %2 i %3</source>
        <translation>Baptism date: %1 • Parents: %2 and %3</translation>
    </message>
    <message>
        <source>Data ślubu: %1</source>
        <translation>Marriage date: %1</translation>
    </message>
    <message>
        <source>Data: %1</source>
        <translation>Date: %1</translation>
    </message>
    <message>
        <source>Miejsce: %1</source>
        <translation>Place: %1</translation>
    </message>
    <message>
        <source>Nie znaleziono pasujących aktów chrztu</source>
        <translation>No matching baptism records found</translation>
    </message>
    <message>
        <source>Nie znaleziono pasujących aktów małżeństwa</source>
        <translation>No matching marriage records found</translation>
    </message>
    <message>
        <source>Nie znaleziono pasujących aktów zgonu</source>
        <translation>No matching death records found</translation>
    </message>
    <message>
        <source>Nie znaleziono pasujących bierzmowań</source>
        <translation>No matching confirmation records found</translation>
    </message>
    <message>
        <source>Parafia bierzmowania</source>
        <translation>Parish of confirmation</translation>
    </message>
    <message>
        <source>Pogrzeb: %1</source>
        <translation>Funeral: %1</translation>
    </message>
    <message>
        <source>Spróbuj zmienić zapytanie wyszukiwania</source>
        <translation>Try changing your search query</translation>
    </message>
    <message>
        <source>Szafarz: %1</source>
        <translation>Minister: %1</translation>
    </message>
    <message>
        <source>Szukaj po imieniu, nazwisku lub numerze aktu...</source>
        <translation>Search by first name, last name or record number...</translation>
    </message>
    <message>
        <source>Szukaj po nazwisku męża, żony lub numerze aktu...</source>
        <translation>Search by groom, bride or certificate number...</translation>
    </message>
    <message>
        <source>Szukaj po nazwisku zmarłego lub numerze aktu...</source>
        <translation>Search by deceased name or record number...</translation>
    </message>
    <message>
        <source>Wprowadź nowy akt bierzmowania w module Bierzmowań</source>
        <translation>Enter a new confirmation record in Confirmation module</translation>
    </message>
    <message>
        <source>Wprowadź nowy akt chrztu w module Chrztów</source>
        <translation>Enter a new baptism record in Baptisms module</translation>
    </message>
    <message>
        <source>Wprowadź nowy akt pogrzebu w module Pogrzebów</source>
        <translation>Enter a new funeral record in Funerals module</translation>
    </message>
    <message>
        <source>Wprowadź nowy akt ślubu w module Ślubów</source>
        <translation>Enter a new marriage record in Marriages module</translation>
    </message>
    <message>
        <source>Wybierz akt bierzmowania do wygenerowania zaświadczenia lub świadectwa</source>
        <translation>Select confirmation record to generate certificate</translation>
    </message>
    <message>
        <source>Wybierz akt chrztu z księgi parafialnej do wygenerowania dokumentu</source>
        <translation>Select baptism record from parish registry to generate document</translation>
    </message>
    <message>
        <source>Wybierz akt małżeństwa z księgi parafialnej do wygenerowania dokumentu</source>
        <translation>Select marriage record from parish registry to generate document</translation>
    </message>
    <message>
        <source>Wybierz akt zgonu/pogrzebu z księgi parafialnej do wygenerowania dokumentu</source>
        <translation>Select death/funeral record from parish registry to generate document</translation>
    </message>
    <message>
        <source>Wybierz bierzmowanie</source>
        <translation>Select Confirmation</translation>
    </message>
    <message>
        <source>Wybierz chrzest</source>
        <translation>Select Baptism</translation>
    </message>
    <message>
        <source>Wybierz małżeństwo</source>
        <translation>Select Marriage</translation>
    </message>
    <message>
        <source>Wybierz pogrzeb</source>
        <translation>Select Funeral</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Zgon: %1</source>
        <translation>Death: %1</translation>
    </message>
    <message>
        <source>imię: %1</source>
        <translation>name: %1</translation>
    </message>
</context>
<context>
    <name>SessionIdleMonitor</name>
    <message numerus="yes">
        <source>Od %n min nie było żadnej aktywności. Otwarte okno może zawierać niezapisane dane: wylogowanie je zamknie.</source>
        <translation>
            <numerusform>No activity for %n min. An open window may hold unsaved data: signing out will close it.</numerusform>
            <numerusform>No activity for %n min. An open window may hold unsaved data: signing out will close it.</numerusform>
        </translation>
    </message>
    <message>
        <source>Wyloguj</source>
        <translation>Log out</translation>
    </message>
    <message>
        <source>Pozostań zalogowany</source>
        <translation>Stay signed in</translation>
    </message>
    <message>
        <source>Automatyczne wylogowanie</source>
        <translation>Automatic sign-out</translation>
    </message>
</context>
<context>
    <name>SettingsPage</name>
    <message>
        <source>Administrator danych i standardy bezpieczeństwa.</source>
        <translation>Data administrator and security standards.</translation>
    </message>
    <message>
        <source>Aktywna: Aplikacje na urządzeniu (Program pocztowy / SMS / WhatsApp)</source>
        <translation>Active: Device Native Apps (Mail client / SMS / WhatsApp)</translation>
    </message>
    <message>
        <source>Aktywna: Chmura Sarvel (Zalecane – wysyłka w tle bez konfiguracji)</source>
        <translation>Active: Sarvel Cloud (Recommended – background delivery without setup)</translation>
    </message>
    <message>
        <source>Aktywna: Własny serwer SMTP i bramka SMS API</source>
        <translation>Active: Custom SMTP Server and SMS API Gateway</translation>
    </message>
    <message>
        <source>Archiwum i podgląd skanów przetworzonych w kartotekach</source>
        <translation>Archive and preview of scans processed in registry cards</translation>
    </message>
    <message>
        <source>Baza danych</source>
        <translation>Database</translation>
    </message>
    <message>
        <source>Bezpieczeństwo i logowanie</source>
        <translation>Security &amp; Login</translation>
    </message>
    <message>
        <source>Ciemny</source>
        <translation>Dark</translation>
    </message>
    <message>
        <source>Dane parafii</source>
        <translation>Parish Data</translation>
    </message>
    <message>
        <source>Drukuj ściągawkę skrótów</source>
        <translation>Print shortcuts sheet</translation>
    </message>
    <message>
        <source>Duszpasterze</source>
        <translation>Clergy &amp; Priests</translation>
    </message>
    <message>
        <source>Dziennik zdarzeń</source>
        <translation>Audit Log</translation>
    </message>
    <message>
        <source>E‑mail, hasło i wylogowanie.</source>
        <translation>Email, password, and sign out.</translation>
    </message>
    <message>
        <source>Godziny Mszy</source>
        <translation>Mass schedule</translation>
    </message>
    <message>
        <source>Historia operacji, edycji i usunięć, podgląd zmian oraz przywracanie wersji.</source>
        <translation>Operation history, edits, deletions, change preview, and version restore.</translation>
    </message>
    <message>
        <source>Jasny</source>
        <translation>Light</translation>
    </message>
    <message>
        <source>Język</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>KIODO i prywatność</source>
        <translation>Data Protection &amp; Privacy</translation>
    </message>
    <message>
        <source>Konfiguracja stałego grafiku mszy świętych w parafii.</source>
        <translation>Configuration of regular Mass schedule in the parish.</translation>
    </message>
    <message>
        <source>Konto i bezpieczeństwo</source>
        <translation>Account &amp; Security</translation>
    </message>
    <message>
        <source>Kopie zapasowe</source>
        <translation>Backups</translation>
    </message>
    <message>
        <source>Lista księży i dane kontaktowe.</source>
        <translation>List of priests and contact information.</translation>
    </message>
    <message>
        <source>Logo parafii</source>
        <translation>Parish Logo</translation>
    </message>
    <message>
        <source>Logo wyświetlane na górze dokumentów.</source>
        <translation>Logo displayed at the top of documents.</translation>
    </message>
    <message>
        <source>Moduły, dane parafii i ustawienia dokumentów.</source>
        <translation>Modules, parish details, and document settings.</translation>
    </message>
    <message>
        <source>Motyw</source>
        <translation>Theme</translation>
    </message>
    <message>
        <source>Narzędzia Dev</source>
        <translation>Developer tools</translation>
    </message>
    <message>
        <source>Narzędzia deweloperskie są dostępne tylko w trybie debug.</source>
        <translation>Developer tools are available only in debug mode.</translation>
    </message>
    <message>
        <source>Niedostępne na tym komputerze: powiadomienia push działają w aplikacji na telefonie.</source>
        <translation>Not available on this computer: push notifications work in the phone app.</translation>
    </message>
    <message>
        <source>Otrzymuj informacje o nowych ofiarach i intencjach.</source>
        <translation>Receive updates on new offerings and intentions.</translation>
    </message>
    <message>
        <source>Paleta komend</source>
        <translation>Command Palette</translation>
    </message>
    <message>
        <source>Pamięć podręczna</source>
        <translation>Cache Memory</translation>
    </message>
    <message>
        <source>Parafia</source>
        <translation>Parish</translation>
    </message>
    <message>
        <source>Pełna lista skrótów klawiszowych</source>
        <translation>Full Keyboard Shortcuts List</translation>
    </message>
    <message>
        <source>Podgląd wydruków, formularze, poruszanie się po programie i wczytywanie ze zdjęć.</source>
        <translation>Print preview (Ctrl/⌘+P, S), forms, navigation, and book digitization.</translation>
    </message>
    <message>
        <source>Podpis cyfrowy</source>
        <translation>Digital Signature</translation>
    </message>
    <message>
        <source>Podpis używany w generowanych dokumentach.</source>
        <translation>Signature used in generated documents.</translation>
    </message>
    <message>
        <source>Powiadomienia</source>
        <translation>Notifications</translation>
    </message>
    <message>
        <source>Powiadomienia push</source>
        <translation>Push Notifications</translation>
    </message>
    <message>
        <source>Skróty klawiszowe</source>
        <translation>Keyboard Shortcuts</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Szybka wyszukiwarka akcji, formularzy i nawigacja klawiaturą.</source>
        <translation>Quick action search, forms, and keyboard navigation.</translation>
    </message>
    <message>
        <source>Szybkie lokalne kopie bazy danych.</source>
        <translation>Fast local database backups.</translation>
    </message>
    <message>
        <source>Ta część ustawień nie jest jeszcze dostępna w tej wersji.</source>
        <translation>This part of the settings is not available in this version yet.</translation>
    </message>
    <message>
        <source>Ustawienia</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Ustawienia konta</source>
        <translation>Account Settings</translation>
    </message>
    <message>
        <source>Usuń tymczasowe pliki i skany robocze z dysku.</source>
        <translation>Delete temporary files and working scans from disk.</translation>
    </message>
    <message>
        <source>Weryfikacja dwuetapowa (2FA), logowanie biometryczne i kontrola sesji.</source>
        <translation>Two-factor authentication (2FA), biometric login, and session control.</translation>
    </message>
    <message>
        <source>Wgrane skany ksiąg</source>
        <translation>Uploaded Registry Scans</translation>
    </message>
    <message>
        <source>Wyczyszczono %1 tymczasowych plików skanów.</source>
        <translation>Cleared %1 temporary scan files.</translation>
    </message>
    <message>
        <source>Wygeneruj dokument A4 ze skrótami klawiszowymi do powieszenia w kancelarii.</source>
        <translation>Generate an A4 document with shortcuts to hang in the parish office.</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>Setup2faPage</name>
    <message>
        <source>2FA zostało włączone pomyślnie!</source>
        <translation>Two-factor authentication is now on!</translation>
    </message>
    <message>
        <source>Błąd podczas weryfikacji: %1</source>
        <translation>Verification error: %1</translation>
    </message>
    <message>
        <source>Dwuskładnikowa autoryzacja</source>
        <translation>Two-factor authentication</translation>
    </message>
    <message>
        <source>Kod 6-cyfrowy</source>
        <translation>6-digit code</translation>
    </message>
    <message>
        <source>Kody zapasowe skopiowane do schowka</source>
        <translation>Backup codes copied to the clipboard</translation>
    </message>
    <message>
        <source>Konfiguracja 2FA</source>
        <translation>2FA setup</translation>
    </message>
    <message>
        <source>Kopiuj kody</source>
        <translation>Copy codes</translation>
    </message>
    <message>
        <source>Nie udało się przygotować 2FA na serwerze: %1</source>
        <translation>Could not prepare 2FA on the server: %1</translation>
    </message>
    <message>
        <source>Nieprawidłowy kod. Spróbuj ponownie.</source>
        <translation>Invalid code. Try again.</translation>
    </message>
    <message>
        <source>Użyj aplikacji Google Authenticator lub podobnej</source>
        <translation>Use Google Authenticator or a similar app</translation>
    </message>
    <message>
        <source>Weryfikuj i włącz 2FA</source>
        <translation>Verify and turn on 2FA</translation>
    </message>
    <message>
        <source>Wprowadź 6-cyfrowy kod</source>
        <translation>Enter the 6-digit code</translation>
    </message>
    <message>
        <source>Wprowadź kod weryfikacyjny</source>
        <translation>Enter the verification code</translation>
    </message>
    <message>
        <source>Zapisz kody zapasowe</source>
        <translation>Save the backup codes</translation>
    </message>
    <message>
        <source>Zapisz te kody w bezpiecznym miejscu. Użyjesz ich gdy stracisz dostęp do aplikacji 2FA.</source>
        <translation>Keep these codes in a safe place. You will use them if you lose access to the 2FA app.</translation>
    </message>
    <message>
        <source>Zeskanuj kod QR</source>
        <translation>Scan the QR code</translation>
    </message>
    <message>
        <source>Zwiększ bezpieczeństwo swojego konta dodając drugi czynnik autoryzacji</source>
        <translation>Make your account safer by adding a second authentication factor</translation>
    </message>
</context>
<context>
    <name>ShellHooks</name>
    <message>
        <source>Asystent</source>
        <translation>Assistant</translation>
    </message>
    <message>
        <source>Intencja</source>
        <translation>Intention</translation>
    </message>
    <message>
        <source>Szukaj</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>ShortcutsInfoDialog</name>
    <message>
        <source>Cofnij ostatnią zmianę w formularzu (Undo)</source>
        <translation>Undo last form change (Undo)</translation>
    </message>
    <message>
        <source>Cyfryzacja ksiąg</source>
        <translation>Digitization &amp; Registry</translation>
    </message>
    <message>
        <source>Dostosowane do systemu Linux</source>
        <translation>Tailored for Linux</translation>
    </message>
    <message>
        <source>Dostosowane do systemu Windows</source>
        <translation>Tailored for Windows</translation>
    </message>
    <message>
        <source>Dostosowane do systemu macOS / iPadOS</source>
        <translation>Tailored for macOS / iPadOS</translation>
    </message>
    <message>
        <source>Drukuj dokument bezpośrednio z podglądu</source>
        <translation>Print document directly from preview</translation>
    </message>
    <message>
        <source>Drukuj ściągawkę (PDF)</source>
        <translation>Print cheat sheet (PDF)</translation>
    </message>
    <message>
        <source>Ekran zakrystii</source>
        <translation>Sacristy Display</translation>
    </message>
    <message>
        <source>Eksportuj aktywną księgę do pliku Excel / CSV</source>
        <translation>Export active registry to Excel / CSV file</translation>
    </message>
    <message>
        <source>Formularze</source>
        <translation>Forms</translation>
    </message>
    <message>
        <source>Harmonogram 30 mszy gregoriańskich</source>
        <translation>Schedule 30 Gregorian Masses</translation>
    </message>
    <message>
        <source>Natywny arkusz udostępniania (WhatsApp, Gmail, AirDrop, Dysk)</source>
        <translation>Native sharing sheet (WhatsApp, Mail, AirDrop, Drive)</translation>
    </message>
    <message>
        <source>Nawigacja</source>
        <translation>Navigation</translation>
    </message>
    <message>
        <source>Nawigacja po wynikach wyszukiwania i listach</source>
        <translation>Navigate search results and lists</translation>
    </message>
    <message>
        <source>Nowa intencja mszalna (przez Paletę Komend)</source>
        <translation>New Mass intention (via Command Palette)</translation>
    </message>
    <message>
        <source>Otwórz Paletę Komend z dowolnego miejsca w aplikacji</source>
        <translation>Open Command Palette from anywhere in the app</translation>
    </message>
    <message>
        <source>Otwórz skaner ksiąg metrykalnych</source>
        <translation>Open parish registry scanner</translation>
    </message>
    <message>
        <source>Pobierz i zapisz plik PDF na dysku</source>
        <translation>Download and save PDF file to disk</translation>
    </message>
    <message>
        <source>Podgląd wydruku</source>
        <translation>Print Preview</translation>
    </message>
    <message>
        <source>Ponów cofniętą zmianę (Redo)</source>
        <translation>Redo undone change (Redo)</translation>
    </message>
    <message>
        <source>Przejdź do następnego pola formularza</source>
        <translation>Move to next form field</translation>
    </message>
    <message>
        <source>Skróty Klawiszowe Sarvel</source>
        <translation>Sarvel Keyboard Shortcuts</translation>
    </message>
    <message>
        <source>Szybkie oznaczenie stypendium jako opłacone / nieopłacone</source>
        <translation>Quickly mark stipend as paid / unpaid</translation>
    </message>
    <message>
        <source>Szybkie usuwanie intencji z natychmiastowym cofaniem (Undo)</source>
        <translation>Quick delete intention with instant Undo</translation>
    </message>
    <message>
        <source>Udostępnij</source>
        <translation>Share</translation>
    </message>
    <message>
        <source>Wróć do poprzedniego pola formularza</source>
        <translation>Move to previous form field</translation>
    </message>
    <message>
        <source>Wybierz podświetloną opcję lub akcję</source>
        <translation>Select highlighted option or action</translation>
    </message>
    <message>
        <source>Wyszukaj w aktywnej księdze lub kartotece</source>
        <translation>Search in active registry or parishioner file</translation>
    </message>
    <message>
        <source>Włącz Ekran Zakrystii (Tryb Kiosku pełnoekranowy)</source>
        <translation>Open Sacristy Display (Full-screen kiosk mode)</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Zamknij aktywne okno dialogowe lub paletę komend</source>
        <translation>Close active dialog or command palette</translation>
    </message>
    <message>
        <source>Zamknij podgląd i wróć do listy dokumentów</source>
        <translation>Close preview and return to document list</translation>
    </message>
    <message>
        <source>Zapisz aktywny formularz / akt w księdze</source>
        <translation>Save active form / registry entry</translation>
    </message>
</context>
<context>
    <name>SideMenu</name>
    <message>
        <source>Aktywna</source>
        <translation>Active</translation>
    </message>
    <message>
        <source>Bierzmowania</source>
        <translation>Confirmations</translation>
    </message>
    <message>
        <source>Chrzty</source>
        <translation>Baptisms</translation>
    </message>
    <message>
        <source>Finanse i ofiary</source>
        <translation>Finances &amp; Offerings</translation>
    </message>
    <message>
        <source>I Komunie</source>
        <translation>First Communions</translation>
    </message>
    <message>
        <source>Intencje</source>
        <translation>Intentions</translation>
    </message>
    <message>
        <source>Kancelaria</source>
        <translation>Chancery</translation>
    </message>
    <message>
        <source>Kartoteki</source>
        <translation>Registries</translation>
    </message>
    <message>
        <source>Komunikacja</source>
        <translation>Communication</translation>
    </message>
    <message>
        <source>Księga intencji</source>
        <translation>Book of Intentions</translation>
    </message>
    <message>
        <source>Newslettery</source>
        <translation>Newsletters</translation>
    </message>
    <message>
        <source>Ofiary</source>
        <translation>Offerings</translation>
    </message>
    <message>
        <source>PARAFIA</source>
        <translation>PARISH</translation>
    </message>
    <message>
        <source>Parafia</source>
        <translation>Parish</translation>
    </message>
    <message>
        <source>Pogrzeby</source>
        <translation>Funerals</translation>
    </message>
    <message>
        <source>Połączono</source>
        <translation>Connected</translation>
    </message>
    <message>
        <source>Pulpit</source>
        <translation>Dashboard</translation>
    </message>
    <message>
        <source>Pulpit wiernego</source>
        <translation>Parishioner Dashboard</translation>
    </message>
    <message>
        <source>Rodziny</source>
        <translation>Families</translation>
    </message>
    <message>
        <source>Statystyki</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>Superadmin</source>
        <translation>Superadmin</translation>
    </message>
    <message>
        <source>Wierny</source>
        <translation>Parishioner</translation>
    </message>
    <message>
        <source>Wydruki</source>
        <translation>Printouts</translation>
    </message>
    <message>
        <source>Zamów intencję</source>
        <translation>Order Mass Intention</translation>
    </message>
    <message>
        <source>Zbiórki i inwestycje</source>
        <translation>Fundraising &amp; Campaigns</translation>
    </message>
    <message>
        <source>Śluby</source>
        <translation>Marriages</translation>
    </message>
</context>
<context>
    <name>SignInPage</name>
    <message>
        <source>Biometria</source>
        <translation>Biometrics</translation>
    </message>
    <message>
        <source>Email lub numer telefonu</source>
        <translation>E-mail or phone number</translation>
    </message>
    <message>
        <source>Hasło</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Hasło musi mieć co najmniej 6 znaków</source>
        <translation>The password must have at least 6 characters</translation>
    </message>
    <message>
        <source>LUB ZALOGUJ SIĘ PRZEZ</source>
        <translation>OR SIGN IN WITH</translation>
    </message>
    <message>
        <source>Nie masz konta parafii? Zarejestruj się</source>
        <translation>No parish account? Sign up</translation>
    </message>
    <message>
        <source>Nie pamiętasz hasła?</source>
        <translation>Forgot your password?</translation>
    </message>
    <message>
        <source>Nieprawidłowy format numeru telefonu</source>
        <translation>Invalid phone number format</translation>
    </message>
    <message>
        <source>Podaj email lub numer telefonu</source>
        <translation>Enter an e-mail or phone number</translation>
    </message>
    <message>
        <source>Proszę wprowadzić hasło</source>
        <translation>Please enter your password</translation>
    </message>
    <message>
        <source>Witaj ponownie!</source>
        <translation>Welcome back!</translation>
    </message>
    <message>
        <source>Zaloguj się</source>
        <translation>Sign in</translation>
    </message>
    <message>
        <source>Zaloguj się do swojego konta</source>
        <translation>Sign in to your account</translation>
    </message>
</context>
<context>
    <name>SignUpPage</name>
    <message>
        <source>10 cyfr</source>
        <translation>10 digits</translation>
    </message>
    <message>
        <source>9 lub 14 cyfr</source>
        <translation>9 or 14 digits</translation>
    </message>
    <message>
        <source>Adresy email muszą być identyczne.</source>
        <translation>The e-mail addresses must match.</translation>
    </message>
    <message>
        <source>Adresy email nie są identyczne</source>
        <translation>The e-mail addresses do not match</translation>
    </message>
    <message>
        <source>Akceptuję &lt;a href=&quot;/regulamin&quot; style=&quot;color:%1&quot;&gt;Regulamin Sarvel&lt;/a&gt; oraz politykę ochrony danych (&lt;a href=&quot;/polityka-prywatnosci&quot; style=&quot;color:%1&quot;&gt;RODO i KIOD&lt;/a&gt;)</source>
        <translation>I accept the &lt;a href=&quot;/regulamin&quot; style=&quot;color:%1&quot;&gt;Sarvel Terms&lt;/a&gt; and the data protection policy (&lt;a href=&quot;/polityka-prywatnosci&quot; style=&quot;color:%1&quot;&gt;GDPR and KIOD&lt;/a&gt;)</translation>
    </message>
    <message>
        <source>Błąd rejestracji
</source>
        <translation>Sign-up error
</translation>
    </message>
    <message>
        <source>Dane kancelaryjne uzupełnione przez Inteligentnego Asystenta.</source>
        <translation>Office details filled in by the Smart Assistant.</translation>
    </message>
    <message>
        <source>Dekanat</source>
        <translation>Deanery</translation>
    </message>
    <message>
        <source>Diecezja</source>
        <translation>Diocese</translation>
    </message>
    <message>
        <source>Diecezja / Archidiecezja</source>
        <translation>Diocese / Archdiocese</translation>
    </message>
    <message>
        <source>Dostępna</source>
        <translation>Available</translation>
    </message>
    <message>
        <source>Email: %1</source>
        <translation>E-mail: %1</translation>
    </message>
    <message>
        <source>G  Zaloguj przez Google</source>
        <translation>G  Sign in with Google</translation>
    </message>
    <message>
        <source>Hasła muszą być identyczne.</source>
        <translation>The passwords must match.</translation>
    </message>
    <message>
        <source>Hasła nie pasują do siebie</source>
        <translation>The passwords do not match</translation>
    </message>
    <message>
        <source>Hasło</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Hasło dostępu do konta</source>
        <translation>Password for the account</translation>
    </message>
    <message>
        <source>Inteligentna wyszukiwarka parafii (ponad 10 240 parafii)</source>
        <translation>Smart parish finder (10,240+ parishes)</translation>
    </message>
    <message>
        <source>Kod pocztowy</source>
        <translation>Postal code</translation>
    </message>
    <message>
        <source>LUB</source>
        <translation>OR</translation>
    </message>
    <message>
        <source>Masz już konto? Zaloguj się</source>
        <translation>Have an account? Sign in</translation>
    </message>
    <message>
        <source>Miejscowość</source>
        <translation>Town</translation>
    </message>
    <message>
        <source>Minimum 8 znaków</source>
        <translation>At least 8 characters</translation>
    </message>
    <message>
        <source>Musisz zaakceptować regulamin oraz zgodę RODO.</source>
        <translation>You must accept the terms and the GDPR consent.</translation>
    </message>
    <message>
        <source>NIP parafii (opcjonalnie)</source>
        <translation>Parish NIP (optional)</translation>
    </message>
    <message>
        <source>Nazwa parafii</source>
        <translation>Parish name</translation>
    </message>
    <message>
        <source>Nazwa skrócona</source>
        <translation>Short name</translation>
    </message>
    <message>
        <source>Numer konta bankowego parafii (NRB 26 cyfr)</source>
        <translation>Parish bank account number (NRB, 26 digits)</translation>
    </message>
    <message>
        <source>Numer telefonu (do weryfikacji)</source>
        <translation>Phone number (for verification)</translation>
    </message>
    <message>
        <source>Oficjalny email kancelarii</source>
        <translation>Official parish office e-mail</translation>
    </message>
    <message>
        <source>Pełna oficjalna nazwa parafii</source>
        <translation>Full official parish name</translation>
    </message>
    <message>
        <source>Potwierdź hasło</source>
        <translation>Confirm password</translation>
    </message>
    <message>
        <source>Powtórz email</source>
        <translation>Repeat e-mail</translation>
    </message>
    <message>
        <source>Powtórz hasło</source>
        <translation>Repeat the password</translation>
    </message>
    <message>
        <source>Proszę potwierdzić hasło</source>
        <translation>Please confirm the password</translation>
    </message>
    <message>
        <source>Proszę powtórzyć adres email</source>
        <translation>Please repeat the e-mail address</translation>
    </message>
    <message>
        <source>Przynajmniej 1 cyfra (0-9)</source>
        <translation>At least 1 digit (0-9)</translation>
    </message>
    <message>
        <source>REGON parafii (opcjonalnie)</source>
        <translation>Parish REGON (optional)</translation>
    </message>
    <message>
        <source>Rejestracja parafii</source>
        <translation>Parish registration</translation>
    </message>
    <message>
        <source>Skrócona nazwa</source>
        <translation>Short name</translation>
    </message>
    <message>
        <source>Tel: %1</source>
        <translation>Phone: %1</translation>
    </message>
    <message>
        <source>Ulica i numer</source>
        <translation>Street and number</translation>
    </message>
    <message>
        <source>W Sarvel</source>
        <translation>In Sarvel</translation>
    </message>
    <message>
        <source>Wielka i mała litera (A-Z, a-z)</source>
        <translation>Capital and lower-case letter (A-Z, a-z)</translation>
    </message>
    <message>
        <source>Wpisz nazwę, miasto lub adres, aby automatycznie uzupełnić wszystkie dane kancelaryjne:</source>
        <translation>Type a name, town or address to fill in all the office details automatically:</translation>
    </message>
    <message>
        <source>Wpisz ponownie adres email</source>
        <translation>Type the e-mail address again</translation>
    </message>
    <message>
        <source>Wymogi bezpieczeństwa hasła:</source>
        <translation>Password requirements:</translation>
    </message>
    <message>
        <source>Zarejestruj parafię i utwórz konto kancelarii Sarvel</source>
        <translation>Register the parish and create the Sarvel office account</translation>
    </message>
    <message>
        <source>Zarejestruj się</source>
        <translation>Sign up</translation>
    </message>
    <message>
        <source>np. +48 600 123 456</source>
        <translation>e.g. +48 600 123 456</translation>
    </message>
    <message>
        <source>np. 12 1020 1026 0000 1234 5678 9012</source>
        <translation>e.g. 12 1020 1026 0000 1234 5678 9012</translation>
    </message>
    <message>
        <source>np. Archidiecezja Warszawska</source>
        <translation>e.g. Archdiocese of Warsaw</translation>
    </message>
    <message>
        <source>np. Dekanat Śródmiejski</source>
        <translation>e.g. Śródmieście Deanery</translation>
    </message>
    <message>
        <source>np. Parafia św. Krzyża</source>
        <translation>e.g. Holy Cross Parish</translation>
    </message>
    <message>
        <source>np. Rzymskokatolicka Parafia pw. Świętego Krzyża</source>
        <translation>e.g. Roman Catholic Parish of the Holy Cross</translation>
    </message>
    <message>
        <source>np. Warszawa</source>
        <translation>e.g. Warsaw</translation>
    </message>
    <message>
        <source>np. Warszawa Zbawiciela, Kraków Mariacki, Bytom św. Anny...</source>
        <translation>e.g. Warszawa Zbawiciela, Kraków Mariacki, Bytom św. Anny...</translation>
    </message>
    <message>
        <source>np. kancelaria@parafia.pl lub parafia.krzyz@diecezja.pl</source>
        <translation>e.g. kancelaria@parafia.pl or parafia.krzyz@diecezja.pl</translation>
    </message>
    <message>
        <source>np. ul. Krakowskie Przedmieście 3</source>
        <translation>e.g. ul. Krakowskie Przedmieście 3</translation>
    </message>
    <message>
        <source>✅ Rejestracja parafii pomyślna!
Sprawdź skrzynkę email i potwierdź adres kancelarii.</source>
        <translation>✅ The parish has been registered!
Check your inbox and confirm the office address.</translation>
    </message>
</context>
<context>
    <name>SplashPage</name>
    <message>
        <source>System Kancelaryjny Sarvel</source>
        <translation>Sarvel Parish Office System</translation>
    </message>
</context>
<context>
    <name>SpotlightDialog</name>
    <message>
        <source>Akcje</source>
        <translation>Actions</translation>
    </message>
    <message>
        <source>Bierzmowania</source>
        <translation>Confirmations</translation>
    </message>
    <message>
        <source>Brak wyników wyszukiwania</source>
        <translation>No search results</translation>
    </message>
    <message>
        <source>Chrzty</source>
        <translation>Baptisms</translation>
    </message>
    <message>
        <source>I Komunie</source>
        <translation>First Communions</translation>
    </message>
    <message>
        <source>Intencje</source>
        <translation>Intentions</translation>
    </message>
    <message>
        <source>Kategoria</source>
        <translation>Category</translation>
    </message>
    <message>
        <source>Mieszkańcy</source>
        <translation>Residents</translation>
    </message>
    <message>
        <source>Nawigacja</source>
        <translation>Navigation</translation>
    </message>
    <message>
        <source>Otwórz</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Rodziny</source>
        <translation>Families</translation>
    </message>
    <message>
        <source>Spróbuj wpisać inne nazwisko, numer aktu, ulicę lub nazwę akcji.</source>
        <translation>Try another surname, act number, street or action name.</translation>
    </message>
    <message>
        <source>Szukaj w parafii lub wpisz akcję (np. Kowalski, Chrzest, Jakość bazy)...</source>
        <translation>Search the parish or type an action (e.g. Kowalski, Baptism, Data quality)...</translation>
    </message>
    <message>
        <source>Wszystko</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Wyczyść</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Wystąpił błąd wyszukiwania: %1</source>
        <translation>A search error occurred: %1</translation>
    </message>
    <message>
        <source>Wyszukiwanie...</source>
        <translation>Searching...</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Zgony</source>
        <translation>Deaths</translation>
    </message>
    <message>
        <source>Śluby</source>
        <translation>Marriages</translation>
    </message>
</context>
<context>
    <name>SpotlightSearchService</name>
    <message>
        <source>%1 Data chrztu: %2</source>
        <translation>%1 Baptism date: %2</translation>
    </message>
    <message>
        <source>(Św. %1)</source>
        <translation>(St. %1)</translation>
    </message>
    <message>
        <source>Adres: %1</source>
        <translation>Address: %1</translation>
    </message>
    <message>
        <source>Akt: %1</source>
        <translation>Act: %1</translation>
    </message>
    <message>
        <source>Bierzmowanie</source>
        <translation>Confirmation</translation>
    </message>
    <message>
        <source>Brak adresu</source>
        <translation>No address</translation>
    </message>
    <message>
        <source>Chrzest</source>
        <translation>Baptism</translation>
    </message>
    <message>
        <source>Cmentarz: %1</source>
        <translation>Cemetery: %1</translation>
    </message>
    <message>
        <source>Data I Komunii: %1</source>
        <translation>First Communion date: %1</translation>
    </message>
    <message>
        <source>Data zgonu: %1</source>
        <translation>Date of death: %1</translation>
    </message>
    <message>
        <source>Data ślubu: %1</source>
        <translation>Wedding date: %1</translation>
    </message>
    <message>
        <source>Data: %1</source>
        <translation>Date: %1</translation>
    </message>
    <message>
        <source>Dodaj nowy wpis do Księgi Ochrzczonych</source>
        <translation>Add a new entry to the Book of Baptisms</translation>
    </message>
    <message>
        <source>Dodaj wpis do Księgi Bierzmowanych</source>
        <translation>Add an entry to the Book of Confirmations</translation>
    </message>
    <message>
        <source>Dodaj wpis do Księgi Małżeństw</source>
        <translation>Add an entry to the Book of Marriages</translation>
    </message>
    <message>
        <source>Dodaj wpis do Księgi Pierwszych Komunii</source>
        <translation>Add an entry to the Book of First Communions</translation>
    </message>
    <message>
        <source>Dodaj wpis do Księgi Zmarłych</source>
        <translation>Add an entry to the Book of the Dead</translation>
    </message>
    <message>
        <source>Formularz</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>I Komunia</source>
        <translation>First Communion</translation>
    </message>
    <message>
        <source>Imienny spis wszystkich mieszkańców parafii</source>
        <translation>Everyone living in the parish, by name</translation>
    </message>
    <message>
        <source>Intencja</source>
        <translation>Intention</translation>
    </message>
    <message>
        <source>Intencje Mszalne i Kalendarz</source>
        <translation>Mass intentions and calendar</translation>
    </message>
    <message>
        <source>Jakość i Spójność Bazy Danych</source>
        <translation>Quality and consistency of the database</translation>
    </message>
    <message>
        <source>Kartoteka Mieszkańców i Parafian</source>
        <translation>Residents and parishioners</translation>
    </message>
    <message>
        <source>Kartoteka Rodzin</source>
        <translation>Family file</translation>
    </message>
    <message>
        <source>Konfiguracja, dane parafii i zabezpieczenia</source>
        <translation>Configuration, parish data and security</translation>
    </message>
    <message>
        <source>Księga Bierzmowanych</source>
        <translation>Book of Confirmations</translation>
    </message>
    <message>
        <source>Księga I Komunii Świętej</source>
        <translation>Book of First Holy Communion</translation>
    </message>
    <message>
        <source>Księga Małżeństw</source>
        <translation>Book of Marriages</translation>
    </message>
    <message>
        <source>Księga Ochrzczonych</source>
        <translation>Book of Baptisms</translation>
    </message>
    <message>
        <source>Księga Zmarłych</source>
        <translation>Book of the Dead</translation>
    </message>
    <message>
        <source>Księgi i Zaświadczenia (Wydruki PDF)</source>
        <translation>Books and certificates (PDF printouts)</translation>
    </message>
    <message>
        <source>Mieszkaniec • Data ur.: %1</source>
        <translation>Resident • Born: %1</translation>
    </message>
    <message>
        <source>Msza</source>
        <translation>Mass</translation>
    </message>
    <message>
        <source>Msza Święta o godz. %1</source>
        <translation>Holy Mass at %1</translation>
    </message>
    <message>
        <source>Narzędzie</source>
        <translation>Tool</translation>
    </message>
    <message>
        <source>Nawigacja</source>
        <translation>Navigation</translation>
    </message>
    <message>
        <source>Nowa I komunia</source>
        <translation>New First Communion</translation>
    </message>
    <message>
        <source>Nowa Intencja Mszalna</source>
        <translation>New Mass intention</translation>
    </message>
    <message>
        <source>Nowa rodzina</source>
        <translation>New family</translation>
    </message>
    <message>
        <source>Nowe bierzmowanie</source>
        <translation>New confirmation</translation>
    </message>
    <message>
        <source>Nowy chrzest</source>
        <translation>New baptism</translation>
    </message>
    <message>
        <source>Nowy pogrzeb / zgon</source>
        <translation>New funeral / death</translation>
    </message>
    <message>
        <source>Nowy ślub</source>
        <translation>New marriage</translation>
    </message>
    <message>
        <source>Pamiątki sakramentów, księgi metrykalne i zaświadczenia parafialne</source>
        <translation>Sacrament keepsakes, register books and parish certificates</translation>
    </message>
    <message>
        <source>Parafianin</source>
        <translation>Parishioner</translation>
    </message>
    <message>
        <source>Podsumowanie parafii, finanse i kalendarz</source>
        <translation>The parish at a glance, finances and calendar</translation>
    </message>
    <message>
        <source>Pogrzeb</source>
        <translation>Funeral</translation>
    </message>
    <message>
        <source>Przejdź do ewidencji pogrzebów i zmarłych</source>
        <translation>Go to the register of funerals and the dead</translation>
    </message>
    <message>
        <source>Przejdź do ewidencji ślubów</source>
        <translation>Go to the marriage register</translation>
    </message>
    <message>
        <source>Przejdź do kartoteki bierzmowań</source>
        <translation>Go to the confirmation register</translation>
    </message>
    <message>
        <source>Przejdź do kartoteki pierwszych komunii</source>
        <translation>Go to the first communion register</translation>
    </message>
    <message>
        <source>Przejdź do pełnej kartoteki chrztów</source>
        <translation>Go to the whole baptism register</translation>
    </message>
    <message>
        <source>Przejdź do spisu rodzin i adresów</source>
        <translation>Go to the list of families and addresses</translation>
    </message>
    <message>
        <source>Pulpit Główny</source>
        <translation>Dashboard</translation>
    </message>
    <message>
        <source>Rodzice: %1</source>
        <translation>Parents: %1</translation>
    </message>
    <message>
        <source>Rodzina</source>
        <translation>Family</translation>
    </message>
    <message>
        <source>Rodzina %1</source>
        <translation>Family %1</translation>
    </message>
    <message>
        <source>Skanuj bazy parafialne w poszukiwaniu anomalii i napraw błędy</source>
        <translation>Scan the parish records for anomalies and repair the faults</translation>
    </message>
    <message>
        <source>Statystyki Rodzin</source>
        <translation>Family statistics</translation>
    </message>
    <message>
        <source>Statystyki i Analizy Parafii</source>
        <translation>Parish statistics and analyses</translation>
    </message>
    <message>
        <source>Struktura rodzin, wielkość gospodarstw i kolęda</source>
        <translation>Families&apos; make-up, household sizes and pastoral visits</translation>
    </message>
    <message>
        <source>Szafarz: %1</source>
        <translation>Minister: %1</translation>
    </message>
    <message>
        <source>Szkoła: %1</source>
        <translation>School: %1</translation>
    </message>
    <message>
        <source>Tel/Kontakt: %1</source>
        <translation>Phone/contact: %1</translation>
    </message>
    <message>
        <source>Terminarz intencji i grafiki celebracji</source>
        <translation>The intentions&apos; diary and the celebrations&apos; schedule</translation>
    </message>
    <message>
        <source>Ustawienia Parafii i Kopia Zapasowa</source>
        <translation>Parish settings and backup</translation>
    </message>
    <message>
        <source>Utwórz nową kartotekę rodzinną</source>
        <translation>Create a new family card</translation>
    </message>
    <message>
        <source>Wydruki</source>
        <translation>Printouts</translation>
    </message>
    <message>
        <source>Wykresy sakramentów, intencji, ofiar i rodzin</source>
        <translation>Charts of sacraments, intentions, offerings and families</translation>
    </message>
    <message>
        <source>Zamawia: %1</source>
        <translation>Ordered by: %1</translation>
    </message>
    <message>
        <source>Zapisz nową intencję mszalną w kalendarzu</source>
        <translation>Write a new Mass intention into the calendar</translation>
    </message>
    <message>
        <source>m. %1</source>
        <translation>flat %1</translation>
    </message>
    <message>
        <source>o godz. %1</source>
        <translation>at %1</translation>
    </message>
    <message>
        <source>Ślub</source>
        <translation>Marriage</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Brak konfiguracji</source>
        <translation>Configuration missing</translation>
    </message>
    <message>
        <source>Błąd konfiguracji Supabase</source>
        <translation>Supabase configuration error</translation>
    </message>
    <message>
        <source>Błąd zabezpieczeń</source>
        <translation>Security error</translation>
    </message>
    <message>
        <source>Nie udało się połączyć z bazą danych.
</source>
        <translation>Could not connect to the database.
</translation>
    </message>
    <message>
        <source>Nie udało się zainicjować modułu szyfrowania.
</source>
        <translation>Could not start the encryption module.
</translation>
    </message>
    <message>
        <source>Nie znaleziono zmiennych środowiskowych SUPABASE_URL lub SUPABASE_ANON_KEY.
Utwórz plik .env lub skonfiguruj zmienne systemowe.</source>
        <translation>The environment variables SUPABASE_URL or SUPABASE_ANON_KEY were not found.
Create a .env file or set the system variables.</translation>
    </message>
    <message>
        <source>Pęk kluczy systemu jest niedostępny. Zalogowanie obowiązuje do zamknięcia aplikacji.</source>
        <translation>The system keychain is unavailable. Your sign-in lasts until the application closes.</translation>
    </message>
</context>
<context>
    <name>SummaryStep</name>
    <message>
        <source>Adres:</source>
        <translation>Address:</translation>
    </message>
    <message>
        <source>Brak danych konfiguracji do wyświetlenia.</source>
        <translation>No set-up data to show.</translation>
    </message>
    <message>
        <source>Brak danych parafii</source>
        <translation>No parish details</translation>
    </message>
    <message>
        <source>Brak dodanych księży.</source>
        <translation>No priests added.</translation>
    </message>
    <message>
        <source>Brak skonfigurowanych godzin mszy</source>
        <translation>No mass times set up</translation>
    </message>
    <message>
        <source>Brak zaplanowanych mszy</source>
        <translation>No masses planned</translation>
    </message>
    <message>
        <source>Błąd: %1</source>
        <translation>Error: %1</translation>
    </message>
    <message>
        <source>Dane parafii</source>
        <translation>Parish details</translation>
    </message>
    <message>
        <source>Dekanat:</source>
        <translation>Deanery:</translation>
    </message>
    <message>
        <source>Diecezja:</source>
        <translation>Diocese:</translation>
    </message>
    <message>
        <source>Dodaj pierwszą stałą godzinę mszy, aby móc rezerwować intencje w kalendarzu.</source>
        <translation>Add the first regular mass time to book intentions in the calendar.</translation>
    </message>
    <message>
        <source>Harmonogram mszy</source>
        <translation>Mass schedule</translation>
    </message>
    <message>
        <source>Herb / Logo</source>
        <translation>Coat of arms / logo</translation>
    </message>
    <message>
        <source>Konto:</source>
        <translation>Account:</translation>
    </message>
    <message>
        <source>Musisz wybrać preferowany styl PDF.</source>
        <translation>Choose the preferred PDF style.</translation>
    </message>
    <message>
        <source>Nazwa parafii jest wymagana.</source>
        <translation>The parish name is required.</translation>
    </message>
    <message>
        <source>Nazwa:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Po kliknięciu „Zapisz i zakończ”, konfiguracja zostanie natychmiast zsynchronizowana i uzyskasz pełny dostęp do kancelarii.</source>
        <translation>After “Save and finish” the set-up is synchronised at once and the whole office is open to you.</translation>
    </message>
    <message>
        <source>Podano</source>
        <translation>Given</translation>
    </message>
    <message>
        <source>Podpis / Pieczęć</source>
        <translation>Signature / seal</translation>
    </message>
    <message>
        <source>Telefon:</source>
        <translation>Telephone:</translation>
    </message>
    <message>
        <source>Tożsamość i pieczęć</source>
        <translation>Identity and seal</translation>
    </message>
    <message>
        <source>Trwa zapisywanie i synchronizacja...</source>
        <translation>Saving and synchronising...</translation>
    </message>
    <message>
        <source>Więcej informacji o wdrożeniach i ofercie na %1</source>
        <translation>More about set-ups and the offer at %1</translation>
    </message>
    <message>
        <source>Zespół duszpasterski</source>
        <translation>Clergy</translation>
    </message>
    <message>
        <source>✦ Podsumowanie i Gotowość do Startu</source>
        <translation>✦ Summary, ready to start</translation>
    </message>
</context>
<context>
    <name>SuperadminDashboardPage</name>
    <message>
        <source>%1 parafii</source>
        <translation>%1 parishes</translation>
    </message>
    <message>
        <source>%1 parafii w Sarvel (%2 aktywnych, %3 wdrożenie) • Sakramenty: %4 • Rodziny: %5</source>
        <translation>%1 parishes in Sarvel (%2 active, %3 rolling out) • Sacraments: %4 • Families: %5</translation>
    </message>
    <message>
        <source>%1 rekordów • Kopie: %2/7 dni</source>
        <translation>%1 records • Backups: %1/7 days</translation>
    </message>
    <message>
        <source>%1 wdrożenia • %2 aktywnych</source>
        <translation>%1 rolling out • %2 active</translation>
    </message>
    <message>
        <source>%1 z %2 z aktywnym 2FA</source>
        <translation>%1 of %2 with 2FA on</translation>
    </message>
    <message>
        <source>(dekanat %1)</source>
        <translation>(deanery %1)</translation>
    </message>
    <message>
        <source>, Dekanat %1</source>
        <translation>, deanery %1</translation>
    </message>
    <message>
        <source>, ul. %1</source>
        <translation>, %1</translation>
    </message>
    <message>
        <source>2FA włączone</source>
        <translation>2FA on</translation>
    </message>
    <message>
        <source>Administracja Sarvel</source>
        <translation>Sarvel administration</translation>
    </message>
    <message>
        <source>Adres</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>Aktywna</source>
        <translation>Active</translation>
    </message>
    <message>
        <source>Aktywne (%1)</source>
        <translation>Active (%1)</translation>
    </message>
    <message>
        <source>Aktywne kartoteki parafialne</source>
        <translation>Active parish records</translation>
    </message>
    <message>
        <source>Aktywne subkonta wypłat bankowych</source>
        <translation>Active payout sub-accounts</translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Baza danych podłączona • Aktywne bazy parafii: %1</source>
        <translation>Database connected • Active parish databases: %1</translation>
    </message>
    <message>
        <source>Brak</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Brak 2FA</source>
        <translation>No 2FA</translation>
    </message>
    <message>
        <source>Brak diecezji</source>
        <translation>No diocese</translation>
    </message>
    <message>
        <source>Brak przypisanego proboszcza</source>
        <translation>No parish priest assigned</translation>
    </message>
    <message>
        <source>Brak telefonu</source>
        <translation>No phone</translation>
    </message>
    <message>
        <source>Błąd incydentów: %1</source>
        <translation>Loading incidents failed: %1</translation>
    </message>
    <message>
        <source>Błąd podczas czyszczenia: %1</source>
        <translation>The purge failed: %1</translation>
    </message>
    <message>
        <source>Błąd podczas porządkowania: %1</source>
        <translation>The clean-up failed: %1</translation>
    </message>
    <message>
        <source>Błąd podczas tworzenia kopii: %1</source>
        <translation>Making the backup failed: %1</translation>
    </message>
    <message>
        <source>Błąd ładowania danych administratora: %1</source>
        <translation>Loading the administration data failed: %1</translation>
    </message>
    <message>
        <source>Błąd ładowania danych finansowych: %1</source>
        <translation>Loading the financial data failed: %1</translation>
    </message>
    <message>
        <source>Błąd ładowania kont: %1</source>
        <translation>Loading the accounts failed: %1</translation>
    </message>
    <message>
        <source>Błąd: %1</source>
        <translation>Error: %1</translation>
    </message>
    <message>
        <source>Czy na pewno chcesz uporządkować instancje parafii?

Wszystkie puste, nieaktywne lub porzucone instancje testowe, które nie posiadają żadnych wpisów metrykalnych, zostaną bezpiecznie zarchiwizowane (soft-delete).</source>
        <translation>Do you really want to clean up the parish instances?

Every empty, inactive or abandoned test instance without any register entries will be archived safely (soft delete).</translation>
    </message>
    <message>
        <source>Czy na pewno chcesz wykonać natychmiastowy snapshot baz wszystkich aktywnych parafii do 7-dniowego rejestru przywracania?</source>
        <translation>Do you really want to snapshot the databases of all active parishes into the 7-day restore log now?</translation>
    </message>
    <message>
        <source>Dostępne punkty przywracania 7D: %1/7 dni • Ostatni snapshot: %2</source>
        <translation>7-day restore points: %1/7 days • Last snapshot: %2</translation>
    </message>
    <message>
        <source>Eksport / Import danych</source>
        <translation>Data export / import</translation>
    </message>
    <message>
        <source>Eksport / import danych</source>
        <translation>Data export / import</translation>
    </message>
    <message>
        <source>Eksport raportu</source>
        <translation>Export report</translation>
    </message>
    <message>
        <source>Eksportuj lub importuj dane</source>
        <translation>Export or import data</translation>
    </message>
    <message>
        <source>Eksportuj rzeczywisty raport diecezjalny do CSV</source>
        <translation>Export the diocesan report to CSV</translation>
    </message>
    <message>
        <source>Incydent został oznaczony jako rozwiązany.</source>
        <translation>The incident was marked as resolved.</translation>
    </message>
    <message>
        <source>Incydenty</source>
        <translation>Incidents</translation>
    </message>
    <message>
        <source>Jurysdykcja</source>
        <translation>Jurisdiction</translation>
    </message>
    <message>
        <source>Kartoteki rodzin: %1 • Rezerwacje intencji: %2
</source>
        <translation>Family records: %1 • Intention bookings: %2
</translation>
    </message>
    <message>
        <source>Klastry platformy Sarvel aktywne (%1 zarejestrowanych parafii w chmurze)</source>
        <translation>Sarvel platform clusters active (%1 parishes registered in the cloud)</translation>
    </message>
    <message>
        <source>Konto administratora</source>
        <translation>Administrator account</translation>
    </message>
    <message>
        <source>Konto bankowe</source>
        <translation>Bank account</translation>
    </message>
    <message>
        <source>Kopia zapasowa</source>
        <translation>Backup</translation>
    </message>
    <message>
        <source>Kopie 7D</source>
        <translation>7-day backups</translation>
    </message>
    <message>
        <source>Kopie 7D: %1% parafii zabezpieczonych</source>
        <translation>7-day backups: %1% of parishes covered</translation>
    </message>
    <message>
        <source>Kopie zapasowe 7D</source>
        <translation>7-day backups</translation>
    </message>
    <message>
        <source>Kopie zapasowe i przywracanie</source>
        <translation>Backups and restore</translation>
    </message>
    <message>
        <source>Księgi, rodziny, intencje</source>
        <translation>Registers, families, intentions</translation>
    </message>
    <message>
        <source>Księgi: Chrzty (%1), Bierzmowania (%2), Śluby (%3), Zgony (%4)
</source>
        <translation>Registers: baptisms (%1), confirmations (%2), marriages (%3), deaths (%4)
</translation>
    </message>
    <message>
        <source>Kuria: %1</source>
        <translation>Curia: %1</translation>
    </message>
    <message>
        <source>Kurie, proboszczowie, wikariusze</source>
        <translation>Curias, parish priests, curates</translation>
    </message>
    <message>
        <source>Miejscowość</source>
        <translation>Town</translation>
    </message>
    <message>
        <source>Model uprawnień kancelaryjnych Sarvel</source>
        <translation>Sarvel office permission model</translation>
    </message>
    <message>
        <source>Nie skonfigurowano</source>
        <translation>Not set up</translation>
    </message>
    <message>
        <source>Nie udało się wczytać katalogu kont</source>
        <translation>The account directory could not be loaded</translation>
    </message>
    <message>
        <source>Nie znaleziono diecezji spełniających kryteria.</source>
        <translation>No diocese matches.</translation>
    </message>
    <message>
        <source>Nie znaleziono kont spełniających kryteria wyszukiwania.</source>
        <translation>No account matches the search.</translation>
    </message>
    <message>
        <source>Nie znaleziono zarejestrowanych parafii spełniających podane kryteria.</source>
        <translation>No registered parish matches.</translation>
    </message>
    <message>
        <source>Nieoczekiwana liczba zarchiwizowanych parafii</source>
        <translation>Unexpected number of archived parishes</translation>
    </message>
    <message>
        <source>Nowe konto</source>
        <translation>New account</translation>
    </message>
    <message>
        <source>Nowe konto dla Kurii</source>
        <translation>New curia account</translation>
    </message>
    <message>
        <source>Oczyszczanie</source>
        <translation>Purge</translation>
    </message>
    <message>
        <source>Oczyszczanie wygasłych kopii</source>
        <translation>Purge expired copies</translation>
    </message>
    <message>
        <source>Oczyść wygasłe zrzuty starsze niż 7 dni</source>
        <translation>Purge snapshots older than 7 days</translation>
    </message>
    <message>
        <source>Ofiary na intencje mszalne i tace online</source>
        <translation>Mass intention offerings and online collections</translation>
    </message>
    <message>
        <source>Opóźnienie bazy danych: %1ms • Status klastra: %2 • Pula połączeń PostgreSQL: Optymalna</source>
        <translation>Database latency: %1 ms • Cluster status: %2 • PostgreSQL connection pool: optimal</translation>
    </message>
    <message>
        <source>Ostatnie zdarzenia</source>
        <translation>Recent events</translation>
    </message>
    <message>
        <source>Oznacz jako rozwiązany</source>
        <translation>Mark as resolved</translation>
    </message>
    <message>
        <source>Parafie</source>
        <translation>Parishes</translation>
    </message>
    <message>
        <source>Parafie ze świeżą migawką (&lt;24h)</source>
        <translation>Parishes with a fresh snapshot (&lt;24h)</translation>
    </message>
    <message>
        <source>Personel kancelarii</source>
        <translation>Office staff</translation>
    </message>
    <message>
        <source>Pokaż parafie z tej diecezji</source>
        <translation>Show this diocese&apos;s parishes</translation>
    </message>
    <message>
        <source>Pomyślnie uporządkowano parafie: zarchiwizowano %1 pustych instancji.</source>
        <translation>Parishes cleaned up: %1 empty instances archived.</translation>
    </message>
    <message>
        <source>Pomyślnie usunięto %1 przedawnionych punktów przywracania (&gt;7 dni).</source>
        <translation>%1 expired restore points were removed (&gt;7 days).</translation>
    </message>
    <message>
        <source>Pomyślnie utworzono nowe konto w systemie.</source>
        <translation>The new account was created.</translation>
    </message>
    <message>
        <source>Porządki</source>
        <translation>Clean-up</translation>
    </message>
    <message>
        <source>Porządki na parafiach</source>
        <translation>Parish clean-up</translation>
    </message>
    <message>
        <source>Porządki na parafiach (usuń puste instancje)</source>
        <translation>Parish clean-up (remove empty instances)</translation>
    </message>
    <message>
        <source>Postęp wdrożenia systemu: %1% • Zgodność KPK Kan. 535: %2%
</source>
        <translation>Roll-out progress: %1% • Canon 535 compliance: %2%
</translation>
    </message>
    <message>
        <source>Powrót do Sarvel</source>
        <translation>Back to Sarvel</translation>
    </message>
    <message>
        <source>Proboszcz</source>
        <translation>Parish priest</translation>
    </message>
    <message>
        <source>Przypisywanie parafii do diecezji</source>
        <translation>Assign parishes to the diocese</translation>
    </message>
    <message>
        <source>Przypisz</source>
        <translation>Assign</translation>
    </message>
    <message>
        <source>Płatności kartą, BLIK, Apple Pay</source>
        <translation>Card, BLIK and Apple Pay payments</translation>
    </message>
    <message>
        <source>Rejestr anomalii, operacji restore i bezpieczeństwa</source>
        <translation>Log of anomalies, restores and security</translation>
    </message>
    <message>
        <source>Rejestr diecezji w Polsce (41)</source>
        <translation>Dioceses in Poland (41)</translation>
    </message>
    <message>
        <source>Rozliczenia i bezpieczeństwo płatności</source>
        <translation>Settlements and payment security</translation>
    </message>
    <message>
        <source>Rozwiązany</source>
        <translation>Resolved</translation>
    </message>
    <message>
        <source>Rozwiąż</source>
        <translation>Resolve</translation>
    </message>
    <message>
        <source>Rzeczywista agregacja wdrożeń, kont kurialnych i statystyk sakramentalnych KPK.</source>
        <translation>Live totals of roll-outs, curia accounts and sacramental statistics.</translation>
    </message>
    <message>
        <source>Rzeczywisty raport diecezjalny wygenerowany w formacie CSV i skopiowany do schowka.</source>
        <translation>The diocesan report was generated as CSV and copied to the clipboard.</translation>
    </message>
    <message>
        <source>Stan optymalny</source>
        <translation>Optimal</translation>
    </message>
    <message>
        <source>Status: Aktualne</source>
        <translation>Status: up to date</translation>
    </message>
    <message>
        <source>Status: Bufor / Cron</source>
        <translation>Status: buffer / cron</translation>
    </message>
    <message>
        <source>Strefa Centralna Superadministratora</source>
        <translation>Superadministrator area</translation>
    </message>
    <message>
        <source>Struktura ról w Sarvel została dostosowana do Kodeksu Prawa Kanonicznego (KPK) i wytycznych KEP w zakresie ochrony danych w Kościele (Dekret KEP o ochronie danych osób fizycznych):</source>
        <translation>Sarvel&apos;s roles follow the Code of Canon Law and the Polish Bishops&apos; Conference guidelines on data protection in the Church (its decree on the protection of personal data):</translation>
    </message>
    <message>
        <source>Superadministrator</source>
        <translation>Superadministrator</translation>
    </message>
    <message>
        <source>Szczegóły</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Szczegóły parafii</source>
        <translation>Parish details</translation>
    </message>
    <message>
        <source>Szukaj diecezji po nazwie...</source>
        <translation>Search dioceses by name...</translation>
    </message>
    <message>
        <source>Szukaj konta po nazwisku, e-mailu lub parafii...</source>
        <translation>Search accounts by name, e-mail or parish...</translation>
    </message>
    <message>
        <source>Szukaj parafii po nazwie, proboszczu, mieście, ulicy, telefonie lub e-mailu...</source>
        <translation>Search parishes by name, priest, town, street, phone or e-mail...</translation>
    </message>
    <message>
        <source>Telefon</source>
        <translation>Phone</translation>
    </message>
    <message>
        <source>Ten moduł analityczno-zarządczy jest zarezerwowany wyłącznie dla zweryfikowanych administratorów centralnych platformy Sarvel.</source>
        <translation>This management module is reserved for verified central administrators of the Sarvel platform.</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>Transfer</translation>
    </message>
    <message>
        <source>Tylko diecezje z parafiami w Sarvel</source>
        <translation>Only dioceses with parishes in Sarvel</translation>
    </message>
    <message>
        <source>Uporządkuj</source>
        <translation>Clean up</translation>
    </message>
    <message>
        <source>Utwórz konto w systemie</source>
        <translation>Create an account</translation>
    </message>
    <message>
        <source>Utwórz nowe konto</source>
        <translation>Create a new account</translation>
    </message>
    <message>
        <source>Utwórz nowe konto kancelaryjne</source>
        <translation>Create a new office account</translation>
    </message>
    <message>
        <source>Uwierzytelnienie 2FA</source>
        <translation>2FA authentication</translation>
    </message>
    <message>
        <source>Wdrażanie</source>
        <translation>Rolling out</translation>
    </message>
    <message>
        <source>Wdrażanie (%1)</source>
        <translation>Rolling out (%1)</translation>
    </message>
    <message>
        <source>Wdrożenie: %1%</source>
        <translation>Roll-out: %1%</translation>
    </message>
    <message>
        <source>Weryfikacja telemetrii klastra PostgreSQL... • Bazy parafii: %1</source>
        <translation>Checking the PostgreSQL cluster telemetry... • Parish databases: %1</translation>
    </message>
    <message>
        <source>Wolumen Stripe</source>
        <translation>Stripe volume</translation>
    </message>
    <message>
        <source>Wróć do aplikacji</source>
        <translation>Back to the application</translation>
    </message>
    <message>
        <source>Wszystkie (%1)</source>
        <translation>All (%1)</translation>
    </message>
    <message>
        <source>Wszystkie bazy są w idealnym porządku — brak pustych instancji do usunięcia.</source>
        <translation>All databases are in order — no empty instances to remove.</translation>
    </message>
    <message>
        <source>Wszystkie diecezje (41)</source>
        <translation>All dioceses (41)</translation>
    </message>
    <message>
        <source>Wszystkie ofiary wiernych trafiają bezpośrednio na subkonta Stripe Connect poszczególnych parafii z zachowaniem zgodności z prawem kanonicznym i polskim prawem skarbowym. Platforma nie przetrzymuje środków ofiarodawców.</source>
        <translation>All offerings go straight to each parish&apos;s Stripe Connect sub-account, in line with canon law and Polish tax law. The platform never holds donors&apos; funds.</translation>
    </message>
    <message>
        <source>Wyczyść filtry</source>
        <translation>Clear filters</translation>
    </message>
    <message>
        <source>Wygenerowano zrzuty dla %1 parafii. Oczyszczono starszych niż 7d: %2.</source>
        <translation>Snapshots made for %1 parishes. Purged older than 7 days: %2.</translation>
    </message>
    <message>
        <source>Wykonaj kopię zapasową</source>
        <translation>Make a backup</translation>
    </message>
    <message>
        <source>Wykonaj snapshot</source>
        <translation>Take snapshot</translation>
    </message>
    <message>
        <source>Wykonaj zrzuty dla wszystkich instancji</source>
        <translation>Snapshot every instance</translation>
    </message>
    <message>
        <source>Wymaga uwagi</source>
        <translation>Needs attention</translation>
    </message>
    <message>
        <source>Wymuszono odświeżenie danych i zresetowano pamięć podręczną statystyk.</source>
        <translation>The data was refreshed and the statistics cache reset.</translation>
    </message>
    <message>
        <source>Wymuś natychmiastowe przeliczenie statystyk z bazy</source>
        <translation>Recount the statistics from the database now</translation>
    </message>
    <message>
        <source>Wymuś odświeżenie</source>
        <translation>Force refresh</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Zarejestrowane parafie</source>
        <translation>Registered parishes</translation>
    </message>
    <message>
        <source>Zarejestrowane parafie: %1 z %2</source>
        <translation>Registered parishes: %1 of %2</translation>
    </message>
    <message>
        <source>Zarejestrowane rodziny</source>
        <translation>Registered families</translation>
    </message>
    <message>
        <source>Zarządzaj kopiami zapasowymi</source>
        <translation>Manage backups</translation>
    </message>
    <message>
        <source>Zarządzanie Parafiami, Diecezjami &amp; Wdrożenia</source>
        <translation>Parishes, dioceses &amp; roll-outs</translation>
    </message>
    <message>
        <source>Zarządzanie kontami (%1)</source>
        <translation>Account management (%1)</translation>
    </message>
    <message>
        <source>Ładowanie danych...</source>
        <translation>Loading data...</translation>
    </message>
    <message>
        <source>Ładowanie diecezji...</source>
        <translation>Loading dioceses...</translation>
    </message>
    <message>
        <source>Ładowanie kont...</source>
        <translation>Loading accounts...</translation>
    </message>
    <message>
        <source>Łącznie rekordów w bazie: %1</source>
        <translation>Records in the database: %1</translation>
    </message>
    <message>
        <source>Łączny wolumen</source>
        <translation>Total volume</translation>
    </message>
    <message>
        <source>Średnia ofiara</source>
        <translation>Average offering</translation>
    </message>
    <message>
        <source>✔ Wszystkie systemy działają stabilnie. Brak zarejestrowanych incydentów.</source>
        <translation>✔ All systems are stable. No incidents recorded.</translation>
    </message>
</context>
<context>
    <name>SuperadminParishDetailPage</name>
    <message>
        <source>%1 dni temu</source>
        <translation>%1 days ago</translation>
    </message>
    <message>
        <source>Administrator: %1</source>
        <translation>Administrator: %1</translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Baza parafii %1 została pomyślnie przywrócona ze snapshotu z dnia %2! Utworzono kopię ratunkową pre_restore.</source>
        <translation>The database of %1 was restored from the snapshot of %2. A pre_restore rescue copy was made.</translation>
    </message>
    <message>
        <source>Blokada rejestracji została zdjęta.</source>
        <translation>The registration lock was released.</translation>
    </message>
    <message>
        <source>Brak dostępnych kopii dla tej parafii</source>
        <translation>No backups for this parish</translation>
    </message>
    <message>
        <source>Brak wpisów w dzienniku audytowym dla tej parafii.</source>
        <translation>No audit log entries for this parish.</translation>
    </message>
    <message>
        <source>Brak zarejestrowanych incydentów dla tej parafii</source>
        <translation>No incidents recorded for this parish</translation>
    </message>
    <message>
        <source>Błąd dziennika: %1</source>
        <translation>Loading the log failed: %1</translation>
    </message>
    <message>
        <source>Błąd incydentów: %1</source>
        <translation>Loading incidents failed: %1</translation>
    </message>
    <message>
        <source>Błąd pobierania punktów przywracania: %1</source>
        <translation>Loading the restore points failed: %1</translation>
    </message>
    <message>
        <source>Błąd podczas odblokowywania: %1</source>
        <translation>Releasing failed: %1</translation>
    </message>
    <message>
        <source>Błąd podczas przepisania konta: %1</source>
        <translation>Transferring the account failed: %1</translation>
    </message>
    <message>
        <source>Błąd podczas tworzenia kopii: %1</source>
        <translation>Making the backup failed: %1</translation>
    </message>
    <message>
        <source>Błąd: %1</source>
        <translation>Error: %1</translation>
    </message>
    <message>
        <source>Czy chcesz zdjąć blokadę pojedynczej rejestracji dla parafii &quot;%1&quot; w ogólnopolskim katalogu?</source>
        <translation>Do you want to release the single-registration lock of the parish &quot;%1&quot; in the national directory?</translation>
    </message>
    <message>
        <source>Czy na pewno chcesz przenieść zarządzanie parafią &quot;%1&quot; na adres %2?

Dotychczasowy zarządca (%3) utraci bezpośredni dostęp administratora.</source>
        <translation>Do you really want to transfer the management of the parish &quot;%1&quot; to %2?

The current administrator (%3) will lose direct administrator access.</translation>
    </message>
    <message>
        <source>Dane parafii zostały pomyślnie zaktualizowane.</source>
        <translation>The parish details were updated.</translation>
    </message>
    <message>
        <source>Diecezja n/d</source>
        <translation>Diocese n/a</translation>
    </message>
    <message>
        <source>Dostęp zabroniony. Wymagane uprawnienia superusera.</source>
        <translation>Access denied. Superuser rights are required.</translation>
    </message>
    <message>
        <source>Dziennik</source>
        <translation>Log</translation>
    </message>
    <message>
        <source>Dziś</source>
        <translation>Today</translation>
    </message>
    <message>
        <source>Edytuj dane</source>
        <translation>Edit details</translation>
    </message>
    <message>
        <source>Edytuj dane parafii</source>
        <translation>Edit the parish details</translation>
    </message>
    <message>
        <source>Godzina zrzutu: %1 • Utworzył: %2</source>
        <translation>Snapshot time: %1 • Made by: %2</translation>
    </message>
    <message>
        <source>ID Parafii: %1 • Kod: %2</source>
        <translation>Parish ID: %1 • Code: %2</translation>
    </message>
    <message>
        <source>Incydent został pomyślnie oznaczony jako rozwiązany.</source>
        <translation>The incident was marked as resolved.</translation>
    </message>
    <message>
        <source>Incydenty (%1)</source>
        <translation>Incidents (%1)</translation>
    </message>
    <message>
        <source>Jeśli rejestracja została przerwana, anulowana lub parafia została zresetowana, możesz zwolnić roszczenie (claim) w katalogu 10 000+ parafii, aby umożliwić ponowną konfigurację.</source>
        <translation>If the registration was interrupted or cancelled, or the parish was reset, you can release its claim in the directory of 10,000+ parishes so that it can be set up again.</translation>
    </message>
    <message>
        <source>Konto i Własność</source>
        <translation>Account and ownership</translation>
    </message>
    <message>
        <source>Kopia ratunkowa</source>
        <translation>Rescue copy</translation>
    </message>
    <message>
        <source>Kopia zapasowa</source>
        <translation>Backup</translation>
    </message>
    <message>
        <source>Kopie 7D (%1)</source>
        <translation>7-day backups (%1)</translation>
    </message>
    <message>
        <source>Kopie bazy danych dla tej parafii są utrzymywane przez 7 dni od momentu utworzenia. Każda operacja Restore jest bezpieczna i tworzy natychmiastowy snapshot ratunkowy pre_restore (retencja 14 dni).</source>
        <translation>This parish&apos;s database copies are kept for 7 days after they are made. Every restore is safe and first makes a pre_restore rescue snapshot (kept 14 days).</translation>
    </message>
    <message>
        <source>Kopie dzienne są tworzone automatycznie co noc lub po kliknięciu &quot;Kopia zapasowa&quot;.</source>
        <translation>Daily backups are made every night or when you click &quot;Backup&quot;.</translation>
    </message>
    <message>
        <source>Nowy adres e-mail proboszcza / administratora</source>
        <translation>New e-mail of the parish priest / administrator</translation>
    </message>
    <message>
        <source>Odblokowanie w katalogu ogólnopolskim (Reset Claim)</source>
        <translation>Release in the national directory (reset claim)</translation>
    </message>
    <message>
        <source>Odblokuj</source>
        <translation>Release</translation>
    </message>
    <message>
        <source>Odblokuj parafię</source>
        <translation>Release the parish</translation>
    </message>
    <message>
        <source>Odśwież</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>Odśwież dane parafii</source>
        <translation>Refresh the parish data</translation>
    </message>
    <message>
        <source>Okno odtwarzania 7-dniowego</source>
        <translation>7-day restore window</translation>
    </message>
    <message>
        <source>Oznacz incydent jako rozwiązany</source>
        <translation>Mark the incident as resolved</translation>
    </message>
    <message>
        <source>Parafia (</source>
        <translation>Parish (</translation>
    </message>
    <message>
        <source>Pomyślnie przepisano własność parafii.</source>
        <translation>The parish&apos;s ownership was transferred.</translation>
    </message>
    <message>
        <source>Pomyślnie utworzono natychmiastowy snapshot dla: %1</source>
        <translation>A snapshot was made for: %1</translation>
    </message>
    <message>
        <source>Potwierdzenie przepisania parafii</source>
        <translation>Confirm the parish transfer</translation>
    </message>
    <message>
        <source>Powrót do administracji</source>
        <translation>Back to administration</translation>
    </message>
    <message>
        <source>Przepisanie własności parafii (Zmiana zarządcy)</source>
        <translation>Transfer the parish&apos;s ownership (change of administrator)</translation>
    </message>
    <message>
        <source>Przepisz konto</source>
        <translation>Transfer account</translation>
    </message>
    <message>
        <source>Przepisz prawa administratora do tej bazy</source>
        <translation>Transfer the administrator rights of this database</translation>
    </message>
    <message>
        <source>Przywróć</source>
        <translation>Restore</translation>
    </message>
    <message>
        <source>Przywróć tę kopię zapasową</source>
        <translation>Restore this backup</translation>
    </message>
    <message>
        <source>Rozwiązany</source>
        <translation>Resolved</translation>
    </message>
    <message>
        <source>Rozwiąż</source>
        <translation>Resolve</translation>
    </message>
    <message>
        <source>Utwórz natychmiastową kopię</source>
        <translation>Make a backup now</translation>
    </message>
    <message>
        <source>Użyj tej opcji, gdy nastąpiła zmiana proboszcza, administratora kancelarii lub parafia zmieniła oficjalny adres e-mail logowania.</source>
        <translation>Use this when the parish priest or office administrator changed, or the parish changed its official sign-in e-mail.</translation>
    </message>
    <message>
        <source>Wczoraj</source>
        <translation>Yesterday</translation>
    </message>
    <message>
        <source>Wprowadź poprawny adres e-mail nowego właściciela parafii.</source>
        <translation>Enter a valid e-mail of the parish&apos;s new owner.</translation>
    </message>
    <message>
        <source>Wszystkie operacje, integralność i synchronizacja przebiegają prawidłowo.</source>
        <translation>All operations, integrity and synchronisation are fine.</translation>
    </message>
    <message>
        <source>Właściciel bazy: %1</source>
        <translation>Database owner: %1</translation>
    </message>
    <message>
        <source>Zarejestrowana</source>
        <translation>Registered</translation>
    </message>
    <message>
        <source>Zdejmuje flagę is_claimed z rekordu tej parafii w ogólnopolskiej bazie danych.</source>
        <translation>Clears the is_claimed flag of this parish in the national database.</translation>
    </message>
    <message>
        <source>Zdjęcie blokady katalogu</source>
        <translation>Release the directory lock</translation>
    </message>
    <message>
        <source>Zgodnie z zasadami bezpieczeństwa i RODO każda parafia w systemie Sarvel posiada unikalnego właściciela w katalogu ogólnopolskim. Zmiana zarządcy wymaga autoryzacji Superadmina.</source>
        <translation>Under the security rules and the GDPR every parish in Sarvel has one owner in the national directory. Changing the administrator needs a superadmin&apos;s authorisation.</translation>
    </message>
    <message>
        <source>Zwolnij blokadę pojedynczej rejestracji</source>
        <translation>Release the single-registration lock</translation>
    </message>
    <message>
        <source>Zwolnij blokadę roszczenia w katalogu</source>
        <translation>Release the claim lock in the directory</translation>
    </message>
    <message>
        <source>np. nowy.proboszcz@parafia.pl</source>
        <translation>e.g. new.priest@parish.org</translation>
    </message>
    <message>
        <source>przez %1</source>
        <translation>by %1</translation>
    </message>
    <message>
        <source>Ładowanie...</source>
        <translation>Loading...</translation>
    </message>
</context>
<context>
    <name>SuperadminService</name>
    <message>
        <source>Brak uprawnień Superadministratora. Ta operacja jest zarezerwowana wyłącznie dla Konta Centralnego Superadministratora.</source>
        <translation>You have no superadministrator rights. This operation is reserved for the central superadministrator account.</translation>
    </message>
    <message>
        <source>Dane z %1 • Oczekuje na harmonogram cron lub wymuszenie</source>
        <translation>Data from %1 • Waiting for the cron schedule or a forced refresh</translation>
    </message>
    <message>
        <source>Dane zaktualizowane: %1 • Status: Aktualne (pamięć podręczna)</source>
        <translation>Data updated: %1 • Status: up to date (cache)</translation>
    </message>
    <message>
        <source>Nie udało się pobrać danych finansowych</source>
        <translation>The financial data could not be loaded</translation>
    </message>
    <message>
        <source>Nieoczekiwana odpowiedź procedury czyszczenia kopii</source>
        <translation>Unexpected answer from the backup purge</translation>
    </message>
    <message>
        <source>Oczekuje na synchronizację wg harmonogramu (cron)</source>
        <translation>Waiting for the scheduled synchronisation (cron)</translation>
    </message>
</context>
<context>
    <name>SupportContactDialog</name>
    <message>
        <source>Anuluj</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Bezpośredni kontakt z inżynierami i dyżurnym administratorem systemu</source>
        <translation>Direct contact with the engineers and the system administrator on duty</translation>
    </message>
    <message>
        <source>Błąd wysyłania: %1</source>
        <translation>Sending failed: %1</translation>
    </message>
    <message>
        <source>Do wiadomości zostanie dołączony stan techniczny aplikacji (wersja, status bazy lokalnej, nazwa parafii), co pozwala inżynierom błyskawicznie rozwiązać problem.</source>
        <translation>The application&apos;s technical state (version, state of the local database, parish name) is attached to the message, so that the engineers can solve the problem quickly.</translation>
    </message>
    <message>
        <source>Dołącz bezpieczny zrzut diagnostyczny konfiguracji</source>
        <translation>Attach a safe diagnostic snapshot of the configuration</translation>
    </message>
    <message>
        <source>Imię i nazwisko osoby zgłaszającej</source>
        <translation>Full name of the person reporting</translation>
    </message>
    <message>
        <source>Infolinia Techniczna</source>
        <translation>Technical helpline</translation>
    </message>
    <message>
        <source>Kategoria zgłoszenia</source>
        <translation>Ticket category</translation>
    </message>
    <message>
        <source>Krótki opis, np. Pytanie o eksport do Kurii</source>
        <translation>A short description, e.g. a question about the export for the curia</translation>
    </message>
    <message>
        <source>LUB WYŚLIJ ZGŁOSZENIE Z APLIKACJI</source>
        <translation>OR SEND A TICKET FROM THE APPLICATION</translation>
    </message>
    <message>
        <source>Oficjalny E-mail</source>
        <translation>Official e-mail</translation>
    </message>
    <message>
        <source>Opisz szczegółowo sytuację lub pytanie...</source>
        <translation>Describe the situation or question in detail...</translation>
    </message>
    <message>
        <source>Temat zgłoszenia</source>
        <translation>Ticket subject</translation>
    </message>
    <message>
        <source>To pole jest wymagane</source>
        <translation>This field is required</translation>
    </message>
    <message>
        <source>Treść wiadomości / opis problemu</source>
        <translation>Message / description of the problem</translation>
    </message>
    <message>
        <source>Wsparcie Techniczne Sarvel</source>
        <translation>Sarvel technical support</translation>
    </message>
    <message>
        <source>Wysyłanie...</source>
        <translation>Sending...</translation>
    </message>
    <message>
        <source>Wyślij zgłoszenie</source>
        <translation>Send ticket</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Zgłoszenie trafi bezpośrednio do dyżurnego zespołu Sarvel (%1).</source>
        <translation>The ticket goes straight to the Sarvel team on duty (%1).</translation>
    </message>
    <message>
        <source>Zgłoszenie zostało pomyślnie wysłane do zespołu technicznego Sarvel! Dziękujemy.</source>
        <translation>The ticket was sent to the Sarvel technical team. Thank you!</translation>
    </message>
    <message>
        <source>np. ks. Jan Kowalski</source>
        <translation>e.g. Fr. Jan Kowalski</translation>
    </message>
</context>
<context>
    <name>SupportLinks</name>
    <message>
        <source>Inne</source>
        <translation>Other</translation>
    </message>
    <message>
        <source>Inne zapytanie</source>
        <translation>Other question</translation>
    </message>
    <message>
        <source>Nowa funkcja</source>
        <translation>New feature</translation>
    </message>
    <message>
        <source>Problem z synchronizacją</source>
        <translation>Synchronisation problem</translation>
    </message>
    <message>
        <source>Rozliczenia</source>
        <translation>Billing</translation>
    </message>
    <message>
        <source>Rozliczenia i Licencja</source>
        <translation>Billing and licence</translation>
    </message>
    <message>
        <source>Zgłoś błąd</source>
        <translation>Report a bug</translation>
    </message>
</context>
<context>
    <name>SupportProviders</name>
    <message>
        <source>Brak zalogowanego użytkownika</source>
        <translation>No user is signed in</translation>
    </message>
    <message>
        <source>Użytkownik nie jest zalogowany.</source>
        <translation>The user is not signed in.</translation>
    </message>
    <message>
        <source>Zgłoszenie zostało zapisane. Powiadomienie zespołu technicznego Sarvel czeka jeszcze na wysłanie.</source>
        <translation>The ticket has been saved. The notice to the Sarvel technical team is still waiting to be sent.</translation>
    </message>
    <message>
        <source>Zgłoszenie zostało zapisane, ale powiadomienia do zespołu technicznego Sarvel nie udało się wysłać.</source>
        <translation>The ticket has been saved, but the notice to the Sarvel technical team could not be sent.</translation>
    </message>
</context>
<context>
    <name>SupportTicketRemoteDatasource</name>
    <message>
        <source>Brak połączenia z serwerem.</source>
        <translation>No connection to the server.</translation>
    </message>
    <message>
        <source>Zgłoszenie nie zostało zapisane.</source>
        <translation>The ticket was not saved.</translation>
    </message>
</context>
<context>
    <name>SupportTicketRepositoryImpl</name>
    <message>
        <source>Nieznany błąd</source>
        <translation>Unknown error</translation>
    </message>
</context>
<context>
    <name>SyncStatusIndicator</name>
    <message>
        <source>Błąd synchronizacji</source>
        <translation>Synchronisation error</translation>
    </message>
    <message>
        <source>Nie wysłano zmian: %1</source>
        <translation>Changes not sent: %1</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>Synchronizacja…</source>
        <translation>Synchronising…</translation>
    </message>
    <message>
        <source>Zmiany do wysłania: %1</source>
        <translation>Changes waiting to be sent: %1</translation>
    </message>
    <message>
        <source>do wysłania: %1</source>
        <translation>to send: %1</translation>
    </message>
    <message>
        <source>zmiany zapisywane lokalnie</source>
        <translation>changes are saved locally</translation>
    </message>
</context>
<context>
    <name>TypedDate</name>
    <message>
        <source>Data nie może być z przyszłości</source>
        <translation>The date cannot be in the future</translation>
    </message>
    <message>
        <source>Nieprawidłowa data: wpisz dzień, miesiąc i rok (dd.mm.rrrr)</source>
        <translation>Invalid date: type the day, month and year (dd.mm.yyyy)</translation>
    </message>
    <message>
        <source>Podaj pełną datę: dzień, miesiąc i rok</source>
        <translation>Give the full date: day, month and year</translation>
    </message>
    <message>
        <source>Taka data nie istnieje</source>
        <translation>There is no such date</translation>
    </message>
</context>
<context>
    <name>UndoRedoBar</name>
    <message>
        <source>Brak akcji do cofnięcia</source>
        <translation>Nothing to undo</translation>
    </message>
    <message>
        <source>Brak akcji do ponowienia</source>
        <translation>Nothing to redo</translation>
    </message>
    <message>
        <source>Cofa ostatnią wykonaną akcję</source>
        <translation>Undoes the last action</translation>
    </message>
    <message>
        <source>Cofnij (Ctrl+Z)
</source>
        <translation>Undo (Ctrl+Z)
</translation>
    </message>
    <message>
        <source>Ponawia cofniętą akcję</source>
        <translation>Redoes the undone action</translation>
    </message>
    <message>
        <source>Ponów (Ctrl+Shift+Z)
</source>
        <translation>Redo (Ctrl+Shift+Z)
</translation>
    </message>
</context>
<context>
    <name>UniversalImportHandler</name>
    <message>
        <source>Brak aktywnej parafii. Zaloguj się lub uzupełnij konfigurację parafii.</source>
        <translation>No active parish. Please sign in or complete parish configuration.</translation>
    </message>
    <message>
        <source>Rozpoczynanie importu...</source>
        <translation>Starting import...</translation>
    </message>
    <message>
        <source>Synchronizacja w tle...</source>
        <translation>Synchronizing in background...</translation>
    </message>
</context>
<context>
    <name>UploadedScansArchiveDialog</name>
    <message>
        <source>. Każdy plik zostanie zaszyfrowany dedykowanym kluczem Twojej parafii przed zapisem na dysk.</source>
        <translation>. Each file is encrypted with your parish&apos;s own key before it is written to disk.</translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Bezpiecznie wyeksportowano plik: %1</source>
        <translation>File exported safely: %1</translation>
    </message>
    <message>
        <source>Brak wgranych skanów spełniających wybrane kryteria</source>
        <translation>No uploaded scans match the chosen criteria</translation>
    </message>
    <message>
        <source>Błąd podczas zapisywania skanów: %1</source>
        <translation>Error while saving the scans: %1</translation>
    </message>
    <message>
        <source>Błąd zapisu pliku: %1</source>
        <translation>Error writing the file: %1</translation>
    </message>
    <message>
        <source>Cyfrowe archiwum skanów i zdjęć przetworzonych w kartotekach kancelaryjnych parafii.</source>
        <translation>A digital archive of the scans and photos processed in the parish office&apos;s registers.</translation>
    </message>
    <message>
        <source>Czy na pewno chcesz usunąć plik „</source>
        <translation>Are you sure you want to delete the file “</translation>
    </message>
    <message>
        <source>Kartoteka docelowa</source>
        <translation>Target register</translation>
    </message>
    <message>
        <source>Liczba aktów (malejąco)</source>
        <translation>Number of entries (descending)</translation>
    </message>
    <message>
        <source>Masowe (księgi 3–8)</source>
        <translation>Bulk (register spreads 3–8)</translation>
    </message>
    <message>
        <source>Najnowsze wgrane</source>
        <translation>Newest uploads</translation>
    </message>
    <message>
        <source>Najstarsze wgrane</source>
        <translation>Oldest uploads</translation>
    </message>
    <message>
        <source>Nie udało się odszyfrować pliku do pobrania.</source>
        <translation>Could not decrypt the file for download.</translation>
    </message>
    <message>
        <source>Odśwież</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>Odśwież archiwum</source>
        <translation>Refresh archive</translation>
    </message>
    <message>
        <source>Parafia</source>
        <translation>Parish</translation>
    </message>
    <message>
        <source>Pojedyncze (formularz)</source>
        <translation>Single (form)</translation>
    </message>
    <message>
        <source>Pomyślnie zaszyfrowano i zapisano %1 skanów w archiwum parafii.</source>
        <translation>Encrypted and saved %1 scans in the parish archive.</translation>
    </message>
    <message>
        <source>Razem: %1 skanów</source>
        <translation>Total: %1 scans</translation>
    </message>
    <message>
        <source>Skan został usunięty z archiwum.</source>
        <translation>The scan was removed from the archive.</translation>
    </message>
    <message>
        <source>Skany i zdjęcia wgrane w kartotekach podczas wprowadzania aktów lub importu rozkładówek ksiąg pojawią się w tym miejscu automatycznie.</source>
        <translation>Scans and photos uploaded in the registers while entering records or importing register spreads appear here automatically.</translation>
    </message>
    <message>
        <source>Szukaj po nazwie pliku, nazwisku, dacie...</source>
        <translation>Search by file name, surname, date...</translation>
    </message>
    <message>
        <source>Szyfrowanie AES-256 z izolacją parafii</source>
        <translation>AES-256 encryption with parish isolation</translation>
    </message>
    <message>
        <source>Ta operacja usunie wszystkie miniatury i historię wgranych skanów ksiąg tej parafii. Zapisane dane w kartotekach parafialnych NIE zostaną zmienione.</source>
        <translation>This removes all thumbnails and the history of uploaded register scans of this parish. The data saved in the parish registers will NOT change.</translation>
    </message>
    <message>
        <source>Tryb archiwizacji</source>
        <translation>Archiving mode</translation>
    </message>
    <message>
        <source>Tryb wgrania:</source>
        <translation>Upload mode:</translation>
    </message>
    <message>
        <source>Usunąć skan z archiwum?</source>
        <translation>Delete the scan from the archive?</translation>
    </message>
    <message>
        <source>Usuń skan</source>
        <translation>Delete scan</translation>
    </message>
    <message>
        <source>Wczytywanie archiwum...</source>
        <translation>Loading archive...</translation>
    </message>
    <message>
        <source>Wgraj skany</source>
        <translation>Upload scans</translation>
    </message>
    <message>
        <source>Wgrane skany ksiąg</source>
        <translation>Uploaded register scans</translation>
    </message>
    <message>
        <source>Wszystkie kartoteki</source>
        <translation>All registers</translation>
    </message>
    <message>
        <source>Wszystkie tryby</source>
        <translation>All modes</translation>
    </message>
    <message>
        <source>Wybierz lub skonfiguruj parafię przed wgraniem skanów.</source>
        <translation>Choose or set up a parish before uploading scans.</translation>
    </message>
    <message>
        <source>Wyczyszczono archiwum skanów parafii.</source>
        <translation>The parish scan archive was cleared.</translation>
    </message>
    <message>
        <source>Wyczyścić całe archiwum skanów?</source>
        <translation>Clear the whole scan archive?</translation>
    </message>
    <message>
        <source>Wyczyść archiwum</source>
        <translation>Clear archive</translation>
    </message>
    <message>
        <source>Wyczyść wszystko</source>
        <translation>Clear everything</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Zapisz kopię skanu księgi</source>
        <translation>Save a copy of the register scan</translation>
    </message>
    <message>
        <source>Zapisz skany w archiwum</source>
        <translation>Save scans in the archive</translation>
    </message>
    <message>
        <source>Zaszyfruj i zapisz</source>
        <translation>Encrypt and save</translation>
    </message>
    <message>
        <source>Zresetuj filtry</source>
        <translation>Reset filters</translation>
    </message>
    <message>
        <source>” z historii skanów parafii? Wpisy już wprowadzone do księgi pozostaną nienaruszone.</source>
        <translation>” from the parish scan history? Entries already in the register stay untouched.</translation>
    </message>
    <message>
        <source>👤 Pojedynczy akt</source>
        <translation>👤 Single entry</translation>
    </message>
    <message>
        <source>📖 Rozkładówka (3-8)</source>
        <translation>📖 Spread (3-8)</translation>
    </message>
    <message>
        <source>🔒 Wybrano plików do wgrania: %1</source>
        <translation>🔒 Files chosen for upload: %1</translation>
    </message>
    <message>
        <source>🔒 Zaszyfrowano AES-256 (Klucz parafii)</source>
        <translation>🔒 Encrypted AES-256 (parish key)</translation>
    </message>
</context>
<context>
    <name>UploadedScansHistoryService</name>
    <message>
        <source>Bierzmowania</source>
        <translation>Confirmations</translation>
    </message>
    <message>
        <source>Chrzty</source>
        <translation>Baptisms</translation>
    </message>
    <message>
        <source>I Komunia</source>
        <translation>First Communion</translation>
    </message>
    <message>
        <source>Inne</source>
        <translation>Other</translation>
    </message>
    <message>
        <source>Intencje</source>
        <translation>Intentions</translation>
    </message>
    <message>
        <source>Masowe</source>
        <translation>Bulk</translation>
    </message>
    <message>
        <source>Ofiary</source>
        <translation>Offerings</translation>
    </message>
    <message>
        <source>Pojedyncze</source>
        <translation>Single</translation>
    </message>
    <message>
        <source>Rodziny</source>
        <translation>Families</translation>
    </message>
    <message>
        <source>Zgony</source>
        <translation>Deaths</translation>
    </message>
    <message>
        <source>Śluby</source>
        <translation>Marriages</translation>
    </message>
</context>
<context>
    <name>ValidatedDateField</name>
    <message>
        <source>Anuluj</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Wybierz datę</source>
        <translation>Select date</translation>
    </message>
    <message>
        <source>dd.mm.rrrr</source>
        <translation>dd.mm.yyyy</translation>
    </message>
</context>
<context>
    <name>ValidatedReligionSelectField</name>
    <message>
        <source>%1 (inne)</source>
        <translation>%1 (other)</translation>
    </message>
    <message>
        <source>Grekokatolickie</source>
        <translation>Greek Catholic</translation>
    </message>
    <message>
        <source>Inne</source>
        <translation>Other</translation>
    </message>
    <message>
        <source>Prawosławne</source>
        <translation>Orthodox</translation>
    </message>
    <message>
        <source>Rzymskokatolickie</source>
        <translation>Roman Catholic</translation>
    </message>
</context>
<context>
    <name>ValidatedTextField</name>
    <message>
        <source>Numer %1</source>
        <translation>%1 number</translation>
    </message>
</context>
<context>
    <name>Validators</name>
    <message>
        <source>Format kodu pocztowego musi mieć postać 00-000</source>
        <translation>The postal code must have the form 00-000</translation>
    </message>
    <message>
        <source>Kod pocztowy jest wymagany</source>
        <translation>The postal code is required</translation>
    </message>
    <message>
        <source>Niepoprawny numer konta bankowego (błędna suma kontrolna)</source>
        <translation>Invalid bank account number (wrong check digits)</translation>
    </message>
    <message>
        <source>Numer konta może zawierać tylko cyfry</source>
        <translation>The account number may contain digits only</translation>
    </message>
    <message>
        <source>Numer konta musi zawierać dokładnie 26 cyfr</source>
        <translation>The account number must have exactly 26 digits</translation>
    </message>
    <message>
        <source>Pole %1 jest wymagane</source>
        <translation>The field %1 is required</translation>
    </message>
</context>
<context>
    <name>Verify2faPage</name>
    <message>
        <source>Błąd podczas weryfikacji: %1</source>
        <translation>Verification error: %1</translation>
    </message>
    <message>
        <source>Kod TOTP musi mieć 6 cyfr</source>
        <translation>The TOTP code must have 6 digits</translation>
    </message>
    <message>
        <source>Kod zapasowy przyjęty. Weryfikacja dwuetapowa została wyłączona – włącz ją ponownie w ustawieniach bezpieczeństwa.</source>
        <translation>Backup code accepted. Two-step verification has been turned off – turn it on again in the security settings.</translation>
    </message>
    <message>
        <source>Nie masz dostępu do telefonu? Użyj kodu zapasowego</source>
        <translation>No access to your phone? Use a backup code</translation>
    </message>
    <message>
        <source>Niepoprawny kod 2FA. Spróbuj ponownie.</source>
        <translation>Wrong 2FA code. Try again.</translation>
    </message>
    <message>
        <source>Niepoprawny lub zużyty kod zapasowy</source>
        <translation>Wrong or already used backup code</translation>
    </message>
    <message>
        <source>Potwierdź i wejdź</source>
        <translation>Confirm and enter</translation>
    </message>
    <message>
        <source>Użyj kodu z aplikacji TOTP</source>
        <translation>Use a code from the TOTP app</translation>
    </message>
    <message>
        <source>Weryfikacja dwuskładnikowa</source>
        <translation>Two-factor verification</translation>
    </message>
    <message>
        <source>Wprowadź 6-cyfrowy kod z aplikacji uwierzytelniającej (Google Authenticator, Authy)</source>
        <translation>Enter the 6-digit code from your authenticator app (Google Authenticator, Authy)</translation>
    </message>
    <message>
        <source>Wprowadź 8-znakowy kod zapasowy</source>
        <translation>Enter the 8-character backup code</translation>
    </message>
    <message>
        <source>Wprowadź kod uwierzytelniający</source>
        <translation>Enter the authentication code</translation>
    </message>
    <message>
        <source>Wróć do logowania</source>
        <translation>Back to sign-in</translation>
    </message>
    <message>
        <source>Zbyt wiele nieudanych prób. Spróbuj ponownie za %1 s.</source>
        <translation>Too many failed attempts. Try again in %1 s.</translation>
    </message>
</context>
<context>
    <name>WelcomeStep</name>
    <message>
        <source>Błyskawiczne odnalezienie parafii</source>
        <translation>Find your parish at once</translation>
    </message>
    <message>
        <source>Kliknij „Dalej”, aby rozpocząć prostą konfigurację. Zajmie to mniej niż 2 minuty.</source>
        <translation>Click “Next” to start a simple set-up. It takes less than 2 minutes.</translation>
    </message>
    <message>
        <source>Nowoczesny, bezpieczny i intuicyjny system wspierający codzienną posługę i zarządzanie parafią.</source>
        <translation>A modern, safe and intuitive system for the daily ministry and running of the parish.</translation>
    </message>
    <message>
        <source>Pieczęć, podpis i duszpasterze</source>
        <translation>Seal, signature and clergy</translation>
    </message>
    <message>
        <source>Skonfiguruj podpis proboszcza oraz zespół duszpasterski, aby automatycznie drukować gotowe metryki, zaświadczenia i pamiątki sakramentów.</source>
        <translation>Set up the parish priest&apos;s signature and the clergy to print ready certificates and sacrament keepsakes.</translation>
    </message>
    <message>
        <source>Witaj w Systemie Kancelarii Sarvel</source>
        <translation>Welcome to the Sarvel office system</translation>
    </message>
    <message>
        <source>Wpisz nazwę lub miejscowość – system automatycznie uzupełni dane adresowe, diecezję, dekanat, e-mail, telefon i stronę WWW z bazy 10 239 parafii w Polsce.</source>
        <translation>Type the name or the town: the address, diocese, deanery, e-mail, telephone and website are filled in from the directory of 10,239 parishes in Poland.</translation>
    </message>
</context>
<context>
    <name>ZizovoruzI18n</name>
    <message>
        <source>Adres</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>Akcje</source>
        <translation>Actions</translation>
    </message>
    <message>
        <source>Akt / Małżonkowie</source>
        <translation>Act / Spouses</translation>
    </message>
    <message>
        <source>Akt / Osoba</source>
        <translation>Act / Person</translation>
    </message>
    <message>
        <source>Akt / Zmarły</source>
        <translation>Act / Deceased</translation>
    </message>
    <message>
        <source>Bierzmowania</source>
        <translation>Confirmations</translation>
    </message>
    <message>
        <source>Bierzmowany</source>
        <translation>Candidate</translation>
    </message>
    <message>
        <source>Brak rodzin w kartotece</source>
        <translation>No families in parish records</translation>
    </message>
    <message>
        <source>Brak wpisów w kartotece</source>
        <translation>No records in the register</translation>
    </message>
    <message>
        <source>Chrzty</source>
        <translation>Baptisms</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Data I Komunii</source>
        <translation>Communion Date</translation>
    </message>
    <message>
        <source>Data bierzmowania</source>
        <translation>Confirmation Date</translation>
    </message>
    <message>
        <source>Data chrztu</source>
        <translation>Date of Baptism</translation>
    </message>
    <message>
        <source>Data pogrzebu</source>
        <translation>Funeral Date</translation>
    </message>
    <message>
        <source>Data Ślubu</source>
        <translation>Wedding Date</translation>
    </message>
    <message>
        <source>Dodaj I Komunię</source>
        <translation>Add 1st Communion</translation>
    </message>
    <message>
        <source>Dodaj bierzmowanie</source>
        <translation>Add confirmation</translation>
    </message>
    <message>
        <source>Dodaj chrzest</source>
        <translation>Add baptism</translation>
    </message>
    <message>
        <source>Dodaj pogrzeb</source>
        <translation>Add funeral</translation>
    </message>
    <message>
        <source>Dodaj rodzinę</source>
        <translation>Add family</translation>
    </message>
    <message>
        <source>Dodaj ślub</source>
        <translation>Add marriage</translation>
    </message>
    <message>
        <source>Drukuj</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Dyktuj akt</source>
        <translation>Dictate act</translation>
    </message>
    <message>
        <source>Dziecko</source>
        <translation>Child</translation>
    </message>
    <message>
        <source>Filtruj</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>I Komunie</source>
        <translation>First Communions</translation>
    </message>
    <message>
        <source>Kapłan</source>
        <translation>Priest</translation>
    </message>
    <message>
        <source>Kartoteka parafian i rodzin</source>
        <translation>Parishioners and Family Directory</translation>
    </message>
    <message>
        <source>Księga Bierzmowanych • Ewidencja bierzmowań</source>
        <translation>Book of Confirmations • Registry of the Confirmed</translation>
    </message>
    <message>
        <source>Księga I Komunii Świętej • Ewidencja komunikantów</source>
        <translation>Book of First Communions • Registry of Communicants</translation>
    </message>
    <message>
        <source>Księga Małżeństw • Ewidencja ślubów</source>
        <translation>Book of Marriages • Registry of Marriages</translation>
    </message>
    <message>
        <source>Księga Ochrzczonych • Ewidencja chrztów</source>
        <translation>Book of Baptisms • Registry of the Baptized</translation>
    </message>
    <message>
        <source>Księga Zmarłych • Ewidencja odprawionych pogrzebów</source>
        <translation>Book of Deaths • Registry of Funerals</translation>
    </message>
    <message>
        <source>Miejsce</source>
        <translation>Place</translation>
    </message>
    <message>
        <source>Miejsce chrztu</source>
        <translation>Place of Baptism</translation>
    </message>
    <message>
        <source>Miejsce pogrzebu</source>
        <translation>Place of Funeral</translation>
    </message>
    <message>
        <source>Mąż</source>
        <translation>Groom</translation>
    </message>
    <message>
        <source>Nazwisko</source>
        <translation>Family Name</translation>
    </message>
    <message>
        <source>Nie znaleziono pasujących wpisów</source>
        <translation>No matching records found</translation>
    </message>
    <message>
        <source>Numer Aktu</source>
        <translation>Act Number</translation>
    </message>
    <message>
        <source>Ochrzczony</source>
        <translation>Baptized</translation>
    </message>
    <message>
        <source>Podyktuj głosowo treść nowego aktu</source>
        <translation>Dictate the contents of a new record</translation>
    </message>
    <message>
        <source>Pogrzeby</source>
        <translation>Funerals</translation>
    </message>
    <message>
        <source>Pokaż wszystkie</source>
        <translation>Show all</translation>
    </message>
    <message>
        <source>Rodzice</source>
        <translation>Parents</translation>
    </message>
    <message>
        <source>Rodziny</source>
        <translation>Parish Families</translation>
    </message>
    <message>
        <source>Sortowanie</source>
        <translation>Sort records</translation>
    </message>
    <message>
        <source>Sortuj</source>
        <translation>Sort</translation>
    </message>
    <message>
        <source>Spróbuj zmienić kryteria wyszukiwania.</source>
        <translation>Try modifying your search criteria or filters.</translation>
    </message>
    <message>
        <source>Szafarz</source>
        <translation>Minister</translation>
    </message>
    <message>
        <source>Szkoła / Klasa</source>
        <translation>School / Class</translation>
    </message>
    <message>
        <source>Szukaj wpisu...</source>
        <translation>Search records...</translation>
    </message>
    <message>
        <source>Uwagi</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Zmarły</source>
        <translation>Deceased</translation>
    </message>
    <message>
        <source>Zmień kartotekę lub dodaj nowy wpis.</source>
        <translation>Switch the filter view or add a new record.</translation>
    </message>
    <message>
        <source>Śluby</source>
        <translation>Marriages</translation>
    </message>
    <message>
        <source>Święty Patron</source>
        <translation>Patron Saint</translation>
    </message>
    <message>
        <source>Żona</source>
        <translation>Bride</translation>
    </message>
</context>
</TS>
