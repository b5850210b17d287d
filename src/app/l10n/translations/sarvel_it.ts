<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="pl">
<context>
    <name>AccountSettingsContent</name>
    <message>
        <source>Adres e‑mail</source>
        <translation>Indirizzo e-mail</translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Błąd: %1</source>
        <translation>Errore: %1</translation>
    </message>
    <message>
        <source>Hasła muszą być identyczne i niepuste.</source>
        <translation>Le password devono corrispondere e non essere vuote.</translation>
    </message>
    <message>
        <source>Hasło zostało zmienione.</source>
        <translation>La password è stata modificata.</translation>
    </message>
    <message>
        <source>Kod z wiadomości</source>
        <translation>Codice del messaggio</translation>
    </message>
    <message>
        <source>Nowe hasło</source>
        <translation>Nuova password</translation>
    </message>
    <message>
        <source>Potwierdź zmianę hasła</source>
        <translation>Conferma la modifica della password</translation>
    </message>
    <message>
        <source>Powtórz hasło</source>
        <translation>Ripeti password</translation>
    </message>
    <message>
        <source>Sprawdź nowy e‑mail i potwierdź zmianę.</source>
        <translation>Controlla la nuova email e conferma la modifica.</translation>
    </message>
    <message>
        <source>Ustaw nowe hasło do konta</source>
        <translation>Imposta una nuova password per l&apos;account</translation>
    </message>
    <message>
        <source>Wylogowano pomyślnie</source>
        <translation>Disconnessione riuscita</translation>
    </message>
    <message>
        <source>Wyloguj</source>
        <translation>Disconnetti</translation>
    </message>
    <message>
        <source>Wysłaliśmy kod na adres e-mail konta. Wpisz go, aby zmienić hasło.</source>
        <translation>Abbiamo inviato un codice all&apos;indirizzo e-mail dell&apos;account. Inseriscilo per cambiare la password.</translation>
    </message>
    <message>
        <source>Wyślemy link potwierdzający na nowy adres</source>
        <translation>Invieremo un link di conferma al nuovo indirizzo</translation>
    </message>
    <message>
        <source>Zakończ bieżącą sesję i przejdź do ekranu logowania</source>
        <translation>Termina la sessione corrente e vai alla schermata di accesso</translation>
    </message>
    <message>
        <source>Zapisz</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Zmień adres e‑mail</source>
        <translation>Modifica indirizzo e-mail</translation>
    </message>
    <message>
        <source>Zmień hasło</source>
        <translation>Modifica password</translation>
    </message>
</context>
<context>
    <name>AgentActionsFeature</name>
    <message>
        <source>Asystent: dodano %1 intencji</source>
        <translation>Assistente: %1 intenzioni aggiunte</translation>
    </message>
    <message>
        <source>Asystent: dodano %1 ofiar</source>
        <translation>Assistente: %1 offerte aggiunte</translation>
    </message>
    <message>
        <source>księga intencji jest niedostępna.</source>
        <translation>il registro delle intenzioni non è disponibile.</translation>
    </message>
    <message>
        <source>księga ofiar jest niedostępna.</source>
        <translation>il registro delle offerte non è disponibile.</translation>
    </message>
    <message>
        <source>na %1 o godz. %2 nie ma Mszy w porządku nabożeństw (wolne godziny: %3).</source>
        <translation>non c&apos;è Messa il %1 alle %2 nell&apos;orario (orari liberi: %3).</translation>
    </message>
    <message>
        <source>na %1, godz. %2 jest już intencja (%3).</source>
        <translation>c&apos;è già un&apos;intenzione il %1 alle %2 (%3).</translation>
    </message>
</context>
<context>
    <name>AgentMarkupView</name>
    <message>
        <source>Kopiuj</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Zaznacz wszystko</source>
        <translation>Seleziona tutto</translation>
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
        <translation>Bollettino: %1 · oggetto: %2</translation>
    </message>
    <message>
        <source>Kopiuj</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Lista rekordów</source>
        <translation>Elenco degli atti</translation>
    </message>
    <message>
        <source>Odrzucono</source>
        <translation>Scartato</translation>
    </message>
    <message>
        <source>Odrzuć</source>
        <translation>Scarta</translation>
    </message>
    <message>
        <source>Podsumowanie</source>
        <translation>Riepilogo</translation>
    </message>
    <message>
        <source>Przygotowano do zapisu</source>
        <translation>Pronto per il salvataggio</translation>
    </message>
    <message>
        <source>Skopiowano treść do schowka</source>
        <translation>Testo copiato negli appunti</translation>
    </message>
    <message>
        <source>Skopiowano treść wiadomości</source>
        <translation>Messaggio copiato</translation>
    </message>
    <message>
        <source>Statystyki</source>
        <translation>Statistiche</translation>
    </message>
    <message>
        <source>Wyszukiwanie</source>
        <translation>Ricerca</translation>
    </message>
    <message>
        <source>Zapisz</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>nieopłacona</source>
        <translation>non pagata</translation>
    </message>
    <message>
        <source>opłacona</source>
        <translation>pagata</translation>
    </message>
    <message>
        <source>✓ Zapisano</source>
        <translation>✓ Salvato</translation>
    </message>
    <message>
        <source>📖 Podstawa kanoniczna i analiza ▴</source>
        <translation>📖 Fondamento canonico e analisi ▴</translation>
    </message>
    <message>
        <source>📖 Podstawa kanoniczna i analiza ▾</source>
        <translation>📖 Fondamento canonico e analisi ▾</translation>
    </message>
</context>
<context>
    <name>AgentModels</name>
    <message>
        <source>Akcja</source>
        <translation>Azione</translation>
    </message>
    <message>
        <source>Duszpasterstwo</source>
        <translation>Pastorale</translation>
    </message>
    <message>
        <source>Jak dodać nowy akt chrztu lub ślubu?</source>
        <translation>Come aggiungere un atto di battesimo o matrimonio?</translation>
    </message>
    <message>
        <source>Jak działa szukajka Spotlight (⌘+K / Ctrl+K)?</source>
        <translation>Come funziona la ricerca Spotlight (⌘+K / Ctrl+K)?</translation>
    </message>
    <message>
        <source>Jak działa tryb 100% offline i synchronizacja?</source>
        <translation>Come funziona la modalità 100% offline e il sync?</translation>
    </message>
    <message>
        <source>Jak wygenerować i wydrukować zaświadczenie A4?</source>
        <translation>Come generare e stampare un certificato A4?</translation>
    </message>
    <message>
        <source>Jak wykonać kopię zapasową bazy danych?</source>
        <translation>Come eseguire il backup del database?</translation>
    </message>
    <message>
        <source>Kartoteki i księgi</source>
        <translation>Registri e Libri</translation>
    </message>
    <message>
        <source>Obsługa aplikacji</source>
        <translation>Guida App</translation>
    </message>
    <message>
        <source>Ogłoszenia duszpasterskie na niedzielę</source>
        <translation>Avvisi pastorali per la domenica</translation>
    </message>
    <message>
        <source>Prawo kanoniczne (KPK)</source>
        <translation>Diritto Canonico</translation>
    </message>
    <message>
        <source>Szybkie akcje</source>
        <translation>Azioni Rapide</translation>
    </message>
    <message>
        <source>Słownik łaciny</source>
        <translation>Glossario Latino</translation>
    </message>
    <message>
        <source>Tłumacz wpisów metrykalnych z łaciny</source>
        <translation>Traduci atti parrocchiali dal latino</translation>
    </message>
    <message>
        <source>Wszystkie</source>
        <translation>Tutto</translation>
    </message>
    <message>
        <source>Wymogi dla chrzestnych (kan. 874)</source>
        <translation>Requisiti canonici per i padrini (can. 874)</translation>
    </message>
</context>
<context>
    <name>AgentProposals</name>
    <message>
        <source>%1 ma więcej niż %2 znaków.</source>
        <translation>%1 supera i %2 caratteri.</translation>
    </message>
    <message>
        <source>Brak biuletynu do utworzenia.</source>
        <translation>Nessun bollettino da creare.</translation>
    </message>
    <message>
        <source>Brak intencji do zapisu.</source>
        <translation>Nessuna intenzione da salvare.</translation>
    </message>
    <message>
        <source>Brak ofiar do zapisu.</source>
        <translation>Nessuna offerta da salvare.</translation>
    </message>
    <message>
        <source>Brak zadań do dodania.</source>
        <translation>Nessuna attività da aggiungere.</translation>
    </message>
    <message>
        <source>Data %1 wykracza poza zakres od dziś do dwóch lat naprzód.</source>
        <translation>La data %1 è fuori dall&apos;intervallo da oggi a due anni.</translation>
    </message>
    <message>
        <source>Godzina „%1” nie ma postaci GG:MM.</source>
        <translation>L&apos;ora «%1» non ha la forma HH:MM.</translation>
    </message>
    <message>
        <source>Jedna propozycja może zawierać najwyżej %1 intencji.</source>
        <translation>Una proposta può contenere al massimo %1 intenzioni.</translation>
    </message>
    <message>
        <source>Jedna propozycja może zawierać najwyżej %1 ofiar.</source>
        <translation>Una proposta può contenere al massimo %1 offerte.</translation>
    </message>
    <message>
        <source>Jedna propozycja może zawierać najwyżej %1 zadań.</source>
        <translation>Una proposta può contenere al massimo %1 attività.</translation>
    </message>
    <message>
        <source>Kwota musi być liczbą.</source>
        <translation>L&apos;importo deve essere un numero.</translation>
    </message>
    <message>
        <source>Kwota musi mieścić się w przedziale od 0 do %1 zł.</source>
        <translation>L&apos;importo deve essere compreso tra 0 e %1 PLN.</translation>
    </message>
    <message>
        <source>Ofiarodawca</source>
        <translation>Il donatore</translation>
    </message>
    <message>
        <source>Opis ofiary</source>
        <translation>La descrizione dell&apos;offerta</translation>
    </message>
    <message>
        <source>Opis zadania</source>
        <translation>La descrizione dell&apos;attività</translation>
    </message>
    <message>
        <source>Pole %1 musi mieć wartość tak/nie.</source>
        <translation>Il campo %1 deve essere sì o no.</translation>
    </message>
    <message>
        <source>Propozycja zawiera dwie intencje na %1, %2.</source>
        <translation>La proposta contiene due intenzioni per il %1, %2.</translation>
    </message>
    <message>
        <source>Temat</source>
        <translation>L&apos;oggetto</translation>
    </message>
    <message>
        <source>Treść biuletynu ma więcej niż %1 znaków.</source>
        <translation>Il testo del bollettino supera i %1 caratteri.</translation>
    </message>
    <message>
        <source>Treść intencji</source>
        <translation>Il testo dell&apos;intenzione</translation>
    </message>
    <message>
        <source>Tytuł</source>
        <translation>Il titolo</translation>
    </message>
    <message>
        <source>Tytuł zadania</source>
        <translation>Il titolo dell&apos;attività</translation>
    </message>
    <message>
        <source>Zadanie ma nieprawidłową postać.</source>
        <translation>Un&apos;attività ha una forma non valida.</translation>
    </message>
    <message>
        <source>Zamawiający</source>
        <translation>Il nome del richiedente</translation>
    </message>
</context>
<context>
    <name>AgentProvider</name>
    <message>
        <source>Dodaj %1 do listy zadań</source>
        <translation>Aggiungi %1 all&apos;elenco delle attività</translation>
    </message>
    <message>
        <source>Drukuj Potwierdzenie A4</source>
        <translation>Stampa la conferma A4</translation>
    </message>
    <message>
        <source>Nie udało się połączyć z asystentem</source>
        <translation>Impossibile connettersi all&apos;assistente</translation>
    </message>
    <message>
        <source>Nie udało się uruchomić sesji agenta</source>
        <translation>Impossibile avviare la sessione dell&apos;assistente</translation>
    </message>
    <message>
        <source>Nieoczekiwany błąd. Spróbuj ponownie.</source>
        <translation>Errore imprevisto. Riprova.</translation>
    </message>
    <message>
        <source>Otwórz Centrum Komunikacji</source>
        <translation>Apri il centro di comunicazione</translation>
    </message>
    <message>
        <source>Otwórz Księgę Intencji</source>
        <translation>Apri il registro delle intenzioni</translation>
    </message>
    <message>
        <source>Otwórz Księgę Ofiar</source>
        <translation>Apri il registro delle offerte</translation>
    </message>
    <message>
        <source>Otwórz Zadania</source>
        <translation>Apri le attività</translation>
    </message>
    <message>
        <source>Zadania duszpasterskie (%1)</source>
        <translation>Attività pastorali (%1)</translation>
    </message>
    <message>
        <source>centrum komunikacji jest niedostępne.</source>
        <translation>il centro di comunicazione non è disponibile.</translation>
    </message>
    <message>
        <source>zapis intencji jest niedostępny.</source>
        <translation>il salvataggio delle intenzioni non è disponibile.</translation>
    </message>
    <message>
        <source>zapis ofiar jest niedostępny.</source>
        <translation>il salvataggio delle offerte non è disponibile.</translation>
    </message>
    <message>
        <source>⚠️ Nie dodano zadań: %1</source>
        <translation>⚠️ Nessuna attività aggiunta: %1</translation>
    </message>
    <message>
        <source>⚠️ Nie zapisano: %1</source>
        <translation>⚠️ Non salvato: %1</translation>
    </message>
    <message>
        <source>⚠️ Nie zapisano: nie wybrano parafii. Wybierz parafię i spróbuj ponownie.</source>
        <translation>⚠️ Non salvato: nessuna parrocchia scelta. Scegli una parrocchia e riprova.</translation>
    </message>
    <message>
        <source>✅ Utworzono wersję roboczą biuletynu w Centrum Komunikacji Sarvel.</source>
        <translation>✅ Creata una bozza di notiziario nel Centro di comunicazione Sarvel.</translation>
    </message>
    <message>
        <source>✅ Zapisano i skategoryzowano pomyślnie %1 zadań duszpasterskich.</source>
        <translation>✅ %1 attività pastorali salvate e classificate.</translation>
    </message>
    <message>
        <source>✅ Zapisano pomyślnie %1 intencji mszalnych w bazie danych systemu Sarvel.</source>
        <translation>✅ Salvate %1 intenzioni di Messa nel database di Sarvel.</translation>
    </message>
    <message>
        <source>✅ Zapisano pomyślnie %1 ofiar / darowizn w systemie Sarvel.</source>
        <translation>✅ Salvate %1 offerte / donazioni in Sarvel.</translation>
    </message>
</context>
<context>
    <name>AgentService</name>
    <message>
        <source>Asystent nie odpowiedział w oczekiwanym czasie. Spróbuj ponownie.</source>
        <translation>L&apos;assistente non ha risposto in tempo. Riprova.</translation>
    </message>
    <message>
        <source>Brak połączenia z serwerem. Sprawdź internet.</source>
        <translation>Nessuna connessione al server. Controlla la connessione a Internet.</translation>
    </message>
    <message>
        <source>Brak uprawnień do korzystania z asystenta kancelarii.</source>
        <translation>Non hai i permessi per usare l&apos;assistente della segreteria.</translation>
    </message>
    <message>
        <source>Nie udało się wykonać akcji. Sprawdź uprawnienia.</source>
        <translation>Impossibile eseguire l&apos;azione. Controlla i permessi.</translation>
    </message>
    <message>
        <source>Nie znaleziono rekordu, który agent chce zmodyfikować.</source>
        <translation>Il record che l&apos;assistente vuole modificare non è stato trovato.</translation>
    </message>
    <message>
        <source>Nieprawidłowy token potwierdzenia.</source>
        <translation>Token di conferma non valido.</translation>
    </message>
    <message>
        <source>Sesja asystenta wygasła. Otwórz ponownie czat.</source>
        <translation>La sessione dell&apos;assistente è scaduta. Riapri la chat.</translation>
    </message>
    <message>
        <source>Sesja wygasła. Zaloguj się ponownie.</source>
        <translation>La sessione è scaduta. Accedi di nuovo.</translation>
    </message>
    <message>
        <source>Ta sesja wykorzystała limit. Otwórz nową rozmowę lub poczekaj chwilę.</source>
        <translation>Questa sessione ha esaurito il limite. Apri una nuova conversazione o attendi un momento.</translation>
    </message>
    <message>
        <source>Token potwierdzenia wygasł. Spróbuj ponownie.</source>
        <translation>Il token di conferma è scaduto. Riprova.</translation>
    </message>
    <message>
        <source>Zbyt wiele zapytań. Spróbuj ponownie za %1s.</source>
        <translation>Troppe richieste. Riprova tra %1 s.</translation>
    </message>
    <message>
        <source>Zbyt wiele zapytań. Spróbuj za chwilę.</source>
        <translation>Troppe richieste. Riprova tra poco.</translation>
    </message>
</context>
<context>
    <name>AgentSheet</name>
    <message numerus="yes">
        <source>%n wiadomości w bieżącej rozmowie</source>
        <translation>
            <numerusform>%n messaggio nella conversazione attuale</numerusform>
            <numerusform>%n messaggi nella conversazione attuale</numerusform>
        </translation>
    </message>
    <message>
        <source>Aktywny tryb asysty lokalnej</source>
        <translation>Modalità assistenza locale attiva</translation>
    </message>
    <message>
        <source>Asystent Kancelarii</source>
        <translation>Assistente di Cancelleria</translation>
    </message>
    <message>
        <source>Asystent Kancelarii odpowiada</source>
        <translation>L&apos;Assistente di Cancelleria sta rispondendo</translation>
    </message>
    <message>
        <source>Dyktuj polecenie głosowo</source>
        <translation>Dettatura vocale del comando</translation>
    </message>
    <message>
        <source>Gotowy do pomocy · Prawo kanoniczne i kartoteki</source>
        <translation>Pronto ad assistere · Diritto canonico e registri</translation>
    </message>
    <message>
        <source>Inicjalizacja modułu asystenta…</source>
        <translation>Inizializzazione modulo assistente…</translation>
    </message>
    <message>
        <source>KPK i Kancelaria</source>
        <translation>Diritto Canonico &amp; Ufficio</translation>
    </message>
    <message>
        <source>Przetwarzanie zapytania…</source>
        <translation>Elaborazione della richiesta…</translation>
    </message>
    <message>
        <source>Szybkie szablony i zapytania:</source>
        <translation>Modelli rapidi e richieste:</translation>
    </message>
    <message>
        <source>Słucham… Mów polecenie lub pytanie…</source>
        <translation>In ascolto… Pronuncia il comando o la domanda…</translation>
    </message>
    <message>
        <source>W czym mogę pomóc w kancelarii?</source>
        <translation>Come posso aiutarti in cancelleria?</translation>
    </message>
    <message>
        <source>Wpisz pytanie do asystenta lub podyktuj…</source>
        <translation>Scrivi una domanda per l&apos;assistente o detta…</translation>
    </message>
    <message>
        <source>Wpisz treść wiadomości</source>
        <translation>Scrivi un messaggio</translation>
    </message>
    <message>
        <source>Wybierz temat lub wpisz zapytanie poniżej</source>
        <translation>Seleziona un argomento o scrivi la richiesta sotto</translation>
    </message>
    <message>
        <source>Wyczyść rozmowę</source>
        <translation>Cancella conversazione</translation>
    </message>
    <message>
        <source>Wyślij wiadomość (Enter)</source>
        <translation>Invia messaggio (Invio)</translation>
    </message>
    <message>
        <source>Zamknij czat</source>
        <translation>Chiudi chat</translation>
    </message>
    <message>
        <source>Zatrzymaj dyktowanie</source>
        <translation>Interrompi dettatura</translation>
    </message>
    <message>
        <source>Zamknij asystenta</source>
        <translation>Chiudi l&apos;assistente</translation>
    </message>
</context>
<context>
    <name>AgentTaskDialog</name>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; Do zrobienia</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; Da fare</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; Pilne (P1)</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; Urgenti (P1)</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; Zakończone</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; Completate</translation>
    </message>
    <message>
        <source>&lt;b&gt;Zadania Kancelaryjne i Duszpasterskie&lt;/b&gt;</source>
        <translation>&lt;b&gt;Attività di segreteria e pastorali&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;span style=&quot;color:%1&quot;&gt;📅 Termin: %2&lt;/span&gt;</source>
        <translation>&lt;span style=&quot;color:%1&quot;&gt;📅 Scadenza: %2&lt;/span&gt;</translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Mów wyraźnie po polsku (np. &quot;W poniedziałek o 16:00 spotkanie z radą, pilnie zadzwonić do organisty, przygotować chrzest dla Kowalskiego&quot;)...</source>
        <translation>Parla chiaramente in polacco (ad es. «W poniedziałek o 16:00 spotkanie z radą, pilnie zadzwonić do organisty»)...</translation>
    </message>
    <message>
        <source>Otwórz moduł</source>
        <translation>Apri il modulo</translation>
    </message>
    <message>
        <source>Słucham...</source>
        <translation>In ascolto...</translation>
    </message>
    <message>
        <source>Tylko zakończone</source>
        <translation>Solo completate</translation>
    </message>
    <message>
        <source>Utworzono i skategoryzowano %1 zadań duszpasterskich.</source>
        <translation>Create e classificate %1 attività pastorali.</translation>
    </message>
    <message>
        <source>Wpisz lub podyktuj zadania, rozdzielając je przecinkami lub słowem &quot;oraz&quot;...</source>
        <translation>Scrivi o detta le attività, separate da virgole o dalla parola «e»...</translation>
    </message>
    <message>
        <source>Wszystkie</source>
        <translation>Tutte</translation>
    </message>
    <message>
        <source>Zadania Kancelaryjne i Duszpasterskie</source>
        <translation>Attività di segreteria e pastorali</translation>
    </message>
    <message>
        <source>⏹ Zatrzymaj</source>
        <translation>⏹ Ferma</translation>
    </message>
    <message>
        <source>✓ Dodaj i skategoryzuj</source>
        <translation>✓ Aggiungi e classifica</translation>
    </message>
    <message>
        <source>✔
Brak bieżących zadań. Podyktuj nowe zadania Asystentowi!</source>
        <translation>✔
Nessuna attività in corso. Detta nuove attività all&apos;assistente!</translation>
    </message>
    <message>
        <source>✔
Brak zakończonych zadań w wybranej kategorii.</source>
        <translation>✔
Nessuna attività completata nella categoria scelta.</translation>
    </message>
    <message>
        <source>✕ Zamknij</source>
        <translation>✕ Chiudi</translation>
    </message>
    <message>
        <source>🎤 Dyktuj zadania</source>
        <translation>🎤 Detta le attività</translation>
    </message>
    <message>
        <source>📝 Wpisz ręcznie</source>
        <translation>📝 Scrivi a mano</translation>
    </message>
    <message>
        <source>🧹 Usuń zrobione</source>
        <translation>🧹 Rimuovi completate</translation>
    </message>
</context>
<context>
    <name>AgentTaskModel</name>
    <message>
        <source>Duszpasterstwo i Grupy</source>
        <translation>Pastorale e gruppi</translation>
    </message>
    <message>
        <source>Gospodarcze i Remonty</source>
        <translation>Gestione e lavori</translation>
    </message>
    <message>
        <source>Kancelaria i Metryki</source>
        <translation>Segreteria e registri</translation>
    </message>
    <message>
        <source>Liturgia i Sakramenty</source>
        <translation>Liturgia e sacramenti</translation>
    </message>
    <message>
        <source>Ogólne</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>P1 - Pilne</source>
        <translation>P1 - Urgente</translation>
    </message>
    <message>
        <source>P2 - Ważne z terminem</source>
        <translation>P2 - Importante, con scadenza</translation>
    </message>
    <message>
        <source>P3 - Standardowe</source>
        <translation>P3 - Standard</translation>
    </message>
    <message>
        <source>P4 - Notatka / Pomysł</source>
        <translation>P4 - Nota / Idea</translation>
    </message>
</context>
<context>
    <name>AgentTaskParser</name>
    <message>
        <source>Otwórz Druk Kancelaryjny</source>
        <translation>Apri le stampe della segreteria</translation>
    </message>
    <message>
        <source>Otwórz Kartoteki Rodzin</source>
        <translation>Apri lo schedario delle famiglie</translation>
    </message>
    <message>
        <source>Otwórz Księgę Bierzmowanych</source>
        <translation>Apri il registro delle cresime</translation>
    </message>
    <message>
        <source>Otwórz Księgę Chrztów</source>
        <translation>Apri il registro dei battesimi</translation>
    </message>
    <message>
        <source>Otwórz Księgę I Komunii</source>
        <translation>Apri il registro delle prime comunioni</translation>
    </message>
    <message>
        <source>Otwórz Księgę Intencji</source>
        <translation>Apri il registro delle intenzioni</translation>
    </message>
    <message>
        <source>Otwórz Księgę Zmarłych</source>
        <translation>Apri il registro dei defunti</translation>
    </message>
    <message>
        <source>Otwórz Księgę Ślubów</source>
        <translation>Apri il registro dei matrimoni</translation>
    </message>
</context>
<context>
    <name>AgentTemplates</name>
    <message>
        <source>Apel o ogrzewanie kościoła</source>
        <translation>Appello per il riscaldamento della chiesa</translation>
    </message>
    <message>
        <source>Co mówi prawo kanoniczne o pogrzebie kościelnym i kremacji ciał?</source>
        <translation>Quali sono i requisiti canonici per i padrini (can. 874)?</translation>
    </message>
    <message>
        <source>Co oznacza &quot;Sacramentis munitus obiit&quot; w księdze zmarłych?</source>
        <translation>Che cosa significa &quot;Sacramentis munitus obiit&quot; nel registro dei defunti?</translation>
    </message>
    <message>
        <source>Co oznacza w łacinie metrykalnej &quot;Filius legitimus&quot; i &quot;Patrini&quot;?</source>
        <translation>Che cosa significano &quot;Filius legitimus&quot; e &quot;Patrini&quot; nel latino dei registri?</translation>
    </message>
    <message>
        <source>Co oznacza łaciński wpis: &quot;Copulati sunt&quot; w księdze ślubów?</source>
        <translation>Traduci atto dal latino: &quot;Copulati sunt&quot; e spiega la struttura del registro</translation>
    </message>
    <message>
        <source>Drukuj oficjalne formularze</source>
        <translation>Stampa i moduli ufficiali</translation>
    </message>
    <message>
        <source>Główne łacińskie terminy metrykalne</source>
        <translation>Principali termini latini dei registri</translation>
    </message>
    <message>
        <source>Jak dodać nowy chrzest / ślub?</source>
        <translation>Come registrare battesimo / matrimonio?</translation>
    </message>
    <message>
        <source>Jak działa globalne wyszukiwanie Spotlight (Cmd+K / Ctrl+K)?</source>
        <translation>Come funziona la ricerca globale Spotlight (Cmd+K / Ctrl+K)?</translation>
    </message>
    <message>
        <source>Jak działa tryb offline i synchronizacja danych w Sarvel?</source>
        <translation>Come funziona la modalità offline e la sincronizzazione in Sarvel?</translation>
    </message>
    <message>
        <source>Jak poprawnie sporządzić akt chrztu?</source>
        <translation>Come redigere correttamente un atto di battesimo?</translation>
    </message>
    <message>
        <source>Jak utworzyć i przywrócić kopię zapasową bazy parafii?</source>
        <translation>Come creare e ripristinare un backup del database parrocchiale?</translation>
    </message>
    <message>
        <source>Jak wczytać dane ze zdjęcia lub skanu księgi?</source>
        <translation>Come importare i dati del registro da una foto o scansione?</translation>
    </message>
    <message>
        <source>Jak wygenerować i wydrukować oficjalne świadectwo chrztu lub ślubu?</source>
        <translation>Come generare e stampare un certificato ufficiale di battesimo o matrimonio?</translation>
    </message>
    <message>
        <source>Jak zarejestrować nowy chrzest lub ślub w aplikacji Sarvel?</source>
        <translation>Come registrare un nuovo battesimo o matrimonio in Sarvel?</translation>
    </message>
    <message>
        <source>Jakie dane są wymagane do sporządzenia aktu chrztu w księdze metrykalnej?</source>
        <translation>Quali dati servono per redigere un atto di battesimo nel registro?</translation>
    </message>
    <message>
        <source>Jakie dokumenty narzeczeni muszą dostarczyć do spisania protokołu przedślubnego?</source>
        <translation>Quali documenti devono portare i fidanzati per il processetto matrimoniale?</translation>
    </message>
    <message>
        <source>Jakie są główne przeszkody zrywające małżeństwo według KPK?</source>
        <translation>Quali sono i principali impedimenti dirimenti del matrimonio nel diritto canonico?</translation>
    </message>
    <message>
        <source>Jakie są wymogi prawa kanonicznego (KPK) dla rodziców chrzestnych?</source>
        <translation>Quali sono i requisiti canonici per i padrini (can. 874)?</translation>
    </message>
    <message>
        <source>Jakie są zasady głoszenia zapowiedzi przedślubnych i dyspensy?</source>
        <translation>Quali sono le regole delle pubblicazioni matrimoniali e della dispensa?</translation>
    </message>
    <message>
        <source>Komu i na jakich zasadach można wydać odpis lub świadectwo chrztu (RODO/KIODO)?</source>
        <translation>Come generare e stampare un certificato ufficiale di battesimo o matrimonio?</translation>
    </message>
    <message>
        <source>Kopia zapasowa i bezpieczeństwo</source>
        <translation>Backup e sicurezza</translation>
    </message>
    <message>
        <source>Napisz serdeczny apel duszpasterski o ofiary na ogrzewanie kościoła na zimę.</source>
        <translation>Scrivi un caloroso appello pastorale per le offerte per riscaldare la chiesa d&apos;inverno.</translation>
    </message>
    <message>
        <source>Napisz zaproszenie do włączenia się w zbiórkę darów i paczek dla ubogich rodzin.</source>
        <translation>Scrivi un invito a partecipare alla raccolta di doni e pacchi per le famiglie povere.</translation>
    </message>
    <message>
        <source>Ogłoszenia na najbliższą niedzielę</source>
        <translation>Avvisi parrocchiali domenicali</translation>
    </message>
    <message>
        <source>Otwórz Księgę Intencji</source>
        <translation>Apri Intenzioni della Messa</translation>
    </message>
    <message>
        <source>Otwórz intencje mszalne</source>
        <translation>Apri il registro delle intenzioni della Messa</translation>
    </message>
    <message>
        <source>Otwórz moduł wydruków A4</source>
        <translation>Apri le stampe A4</translation>
    </message>
    <message>
        <source>Paczka świąteczna Caritas</source>
        <translation>Pacco natalizio Caritas</translation>
    </message>
    <message>
        <source>Pogrzeb kościelny a kremacja</source>
        <translation>Esequie ecclesiastiche e cremazione</translation>
    </message>
    <message>
        <source>Pokaż kartotekę rodzin</source>
        <translation>Mostra lo schedario delle famiglie</translation>
    </message>
    <message>
        <source>Pokaż księgę chrztów</source>
        <translation>Mostra registro battesimi</translation>
    </message>
    <message>
        <source>Praca offline i synchronizacja</source>
        <translation>Modalità offline e sincronizzazione</translation>
    </message>
    <message>
        <source>Protokół przedślubny - dokumenty</source>
        <translation>Processetto matrimoniale - documenti</translation>
    </message>
    <message>
        <source>Przejdź do Chrztów</source>
        <translation>Vai ai Battesimi</translation>
    </message>
    <message>
        <source>Przejdź do Rodzin</source>
        <translation>Vai alle famiglie</translation>
    </message>
    <message>
        <source>Przeszkody małżeńskie</source>
        <translation>Impedimenti matrimoniali</translation>
    </message>
    <message>
        <source>Przygotuj wzór ogłoszeń duszpasterskich na najbliższą niedzielę z podziękowaniami.</source>
        <translation>Prepara un modello di avvisi pastorali per la prossima domenica, con i ringraziamenti.</translation>
    </message>
    <message>
        <source>Przygotuj zapowiedź i harmonogram wizyty duszpasterskiej (kolędy).</source>
        <translation>Prepara l&apos;avviso e il calendario della visita pastorale.</translation>
    </message>
    <message>
        <source>Tłumacz: Copulati sunt</source>
        <translation>Traduci registri dal latino</translation>
    </message>
    <message>
        <source>Tłumacz: Filius legitimus</source>
        <translation>Traduci registri dal latino</translation>
    </message>
    <message>
        <source>Tłumacz: Sacramentis munitus</source>
        <translation>Traduci registri dal latino</translation>
    </message>
    <message>
        <source>Wczytaj ze zdjęcia</source>
        <translation>Acquisisci da foto / scansione</translation>
    </message>
    <message>
        <source>Wizyta duszpasterska (Kolęda)</source>
        <translation>Visita pastorale</translation>
    </message>
    <message>
        <source>Wydawanie świadectwa chrztu (RODO)</source>
        <translation>Stampe e certificati A4</translation>
    </message>
    <message>
        <source>Wydruki i świadectwa A4</source>
        <translation>Stampe e certificati A4</translation>
    </message>
    <message>
        <source>Wymogi dla rodziców chrzestnych</source>
        <translation>Requisiti canonici dei padrini (can. 874)</translation>
    </message>
    <message>
        <source>Wypisz najważniejsze łacińskie skróty i słowa w księgach parafialnych.</source>
        <translation>Traduci atto dal latino: &quot;Copulati sunt&quot; e spiega la struttura del registro</translation>
    </message>
    <message>
        <source>Wyszukiwarka Spotlight ⌘+K</source>
        <translation>Ricerca Spotlight ⌘+K</translation>
    </message>
    <message>
        <source>Zapowiedzi przedślubne</source>
        <translation>Pubblicazioni matrimoniali</translation>
    </message>
</context>
<context>
    <name>AiInsightsEngine</name>
    <message>
        <source>%1 ślubów/mies.</source>
        <translation>%1 matrimoni/mese</translation>
    </message>
    <message>
        <source>%1% otwarć</source>
        <translation>%1% di aperture</translation>
    </message>
    <message numerus="yes">
        <source>%n osób</source>
        <translation>
            <numerusform>%n persona</numerusform>
            <numerusform>%n persone</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>+%n osób</source>
        <translation>
            <numerusform>+%n persona</numerusform>
            <numerusform>+%n persone</numerusform>
        </translation>
    </message>
    <message>
        <source>Aż %1 na %2 zmarłych zostało zaopatrzonych świętymi sakramentami przed przejściem do wieczności.</source>
        <translation>Ben %1 defunti su %2 hanno ricevuto i santi sacramenti prima del passaggio all&apos;eternità.</translation>
    </message>
    <message>
        <source>Bardzo dobry wynik duszpasterski świadczący o wrażliwości duchowej rodzin i szafarzy.</source>
        <translation>Un ottimo risultato pastorale, segno della sensibilità spirituale di famiglie e ministri.</translation>
    </message>
    <message>
        <source>Demografia</source>
        <translation>Demografia</translation>
    </message>
    <message>
        <source>Demografia i sakramenty</source>
        <translation>Demografia e sacramenti</translation>
    </message>
    <message>
        <source>Dodatni przyrost naturalny w parafii (+%1)</source>
        <translation>Saldo naturale positivo in parrocchia (+%1)</translation>
    </message>
    <message>
        <source>Finanse i ofiary</source>
        <translation>Finanze e offerte</translation>
    </message>
    <message>
        <source>Intencje mszalne</source>
        <translation>Intenzioni di messa</translation>
    </message>
    <message>
        <source>Komunikacja</source>
        <translation>Comunicazione</translation>
    </message>
    <message>
        <source>Największe natężenie zawierania sakramentu małżeństwa koncentruje się w miesiącach (%1).</source>
        <translation>La maggior parte dei matrimoni si celebra nei mesi (%1).</translation>
    </message>
    <message>
        <source>Niski odsetek namaszczenia chorych (%1%)</source>
        <translation>Bassa quota di unzione degli infermi (%1%)</translation>
    </message>
    <message>
        <source>Ofiary wpłacane elektronicznie stanowią obecnie %1% sumy wpływów. Dostępność płatności bezgotówkowych (terminal, ofiaromat, BLIK) ułatwia wsparcie parafii młodszym wiernym.</source>
        <translation>Le offerte elettroniche sono oggi il %1% delle entrate. I pagamenti elettronici (terminale, totem per offerte, BLIK) aiutano i fedeli più giovani a sostenere la parrocchia.</translation>
    </message>
    <message>
        <source>Potencjał ofiar bezgotówkowych (%1%)</source>
        <translation>Potenziale delle offerte elettroniche (%1%)</translation>
    </message>
    <message>
        <source>Prawie %1% osób zmarło bez udokumentowanego przyjęcia wiatyku i namaszczenia chorych.</source>
        <translation>Quasi il %1% delle persone è morto senza viatico e unzione degli infermi documentati.</translation>
    </message>
    <message>
        <source>Przewaga intencji za zmarłych (%1%)</source>
        <translation>Prevalenza delle intenzioni per i defunti (%1%)</translation>
    </message>
    <message>
        <source>Sakramenty</source>
        <translation>Sacramenti</translation>
    </message>
    <message>
        <source>Szczyt zawarcia małżeństw w miesiącach: %1</source>
        <translation>Picco dei matrimoni nei mesi: %1</translation>
    </message>
    <message>
        <source>Ujemny bilans demograficzny (%1)</source>
        <translation>Saldo demografico negativo (%1)</translation>
    </message>
    <message>
        <source>W wybranym okresie roku %1 liczba chrztów (%2) przewyższyła liczbę pogrzebów (%3). Stanowi to pozytywny impuls demograficzny dla wspólnoty parafialnej.</source>
        <translation>Nel periodo scelto del %1 i battesimi (%2) hanno superato i funerali (%3). È un impulso demografico positivo per la comunità parrocchiale.</translation>
    </message>
    <message>
        <source>W wybranym okresie roku %1 odnotowano o %2 więcej pogrzebów niż chrztów. Odzwierciedla to ogólnopolską tendencję zmian demograficznych.</source>
        <translation>Nel periodo scelto del %1 si sono avuti %2 funerali più dei battesimi. Riflette la tendenza demografica nazionale.</translation>
    </message>
    <message>
        <source>Warto przedstawić parafianom krótkie podziękowanie za dotychczasowe ofiary wraz z informacją o końcowym etapie prac.</source>
        <translation>È bene ringraziare brevemente i parrocchiani per le offerte finora, informandoli sulla fase finale dei lavori.</translation>
    </message>
    <message>
        <source>Warto przypominać parafianom o modlitwie dziękczynnej z okazji rocznic ślubu, urodzin, chrztu czy pomyślności w pracy i nauce.</source>
        <translation>È bene ricordare ai parrocchiani la preghiera di ringraziamento per anniversari di matrimonio, compleanni, battesimi o successi nel lavoro e nello studio.</translation>
    </message>
    <message>
        <source>Warto rozwijać duszpasterstwo rodzin oraz przygotować propozycje grup formacyjnych dla młodych rodziców.</source>
        <translation>Vale la pena sviluppare la pastorale familiare e proporre gruppi di formazione per i giovani genitori.</translation>
    </message>
    <message>
        <source>Warto udostępnić kod QR do szybkich ofiar w gablotce ogłoszeń, biuletynie parafialnym i na stronie internetowej parafii.</source>
        <translation>Valuta di mettere un codice QR per offerte rapide nella bacheca, nel notiziario e sul sito della parrocchia.</translation>
    </message>
    <message>
        <source>Warto w ogłoszeniach niedzielnych przypominać wiernym, że sakrament namaszczenia chorych jest sakramentem umocnienia i uzdrowienia, do którego należy wzywać kapłana odpowiednio wcześnie.</source>
        <translation>È bene ricordare ai fedeli negli avvisi domenicali che l&apos;unzione degli infermi è un sacramento di conforto e guarigione, per cui occorre chiamare il sacerdote per tempo.</translation>
    </message>
    <message>
        <source>Warto zaplanować katechezy przedmałżeńskie i spotkania w poradni rodzinnej z odpowiednim wyprzedzeniem (np. wczesną wiosną).</source>
        <translation>Conviene programmare per tempo i corsi prematrimoniali e gli incontri nel consultorio familiare (ad es. all&apos;inizio della primavera).</translation>
    </message>
    <message>
        <source>Większość zamówionych Mszy świętych stanowią intencje za zmarłych. Stosunkowo rzadziej zamawiane są intencje dziękczynne i jubileuszowe.</source>
        <translation>La maggior parte delle messe richieste è per i defunti. Le intenzioni di ringraziamento e giubilari sono più rare.</translation>
    </message>
    <message>
        <source>Wskazane jest wzmocnienie troski duszpasterskiej o seniorów i chorych (odwiedziny w pierwsze piątki, parafialny Caritas) oraz inicjatywy integrujące nowe rodziny sprowadzające się do parafii.</source>
        <translation>Si consiglia di rafforzare la cura pastorale di anziani e malati (visite dei primi venerdì, Caritas parrocchiale) e le iniziative di accoglienza delle nuove famiglie che arrivano in parrocchia.</translation>
    </message>
    <message>
        <source>Wskaźnik otwarć wiadomości wynosi %1%. Parafianie bardzo chętnie czytają oficjalne ogłoszenia i wiadomości duszpasterskie.</source>
        <translation>Il tasso di apertura dei messaggi è del %1%. I parrocchiani leggono volentieri gli avvisi ufficiali e i messaggi pastorali.</translation>
    </message>
    <message>
        <source>Wysoka czytelność ogłoszeń parafialnych (%1%)</source>
        <translation>Gli avvisi parrocchiali sono molto letti (%1%)</translation>
    </message>
    <message>
        <source>Wysoka troska o sakramenty chorych (%1%)</source>
        <translation>Grande cura dei sacramenti degli infermi (%1%)</translation>
    </message>
    <message>
        <source>Zaleca się utrzymanie stałego rytmu wysyłki (np. w piątkowy wieczór) oraz dołączanie krótkiego słowa duszpasterskiego.</source>
        <translation>Mantieni un ritmo di invio regolare (ad es. il venerdì sera) e aggiungi una breve parola pastorale.</translation>
    </message>
    <message>
        <source>Zbiórki celowe na ukończeniu (%1%)</source>
        <translation>Raccolte quasi completate (%1%)</translation>
    </message>
    <message>
        <source>Zebrano łącznie %1 zł z założonych %2 zł. Do celu brakuje %3 zł.</source>
        <translation>Sono stati raccolti %1 zł sui %2 zł previsti. Mancano ancora %3 zł.</translation>
    </message>
</context>
<context>
    <name>AnalyticsCharts</name>
    <message>
        <source>%1 (Rok %2</source>
        <translation>%1 (Anno %2</translation>
    </message>
    <message>
        <source>%1 aktów</source>
        <translation>%1 atti</translation>
    </message>
    <message>
        <source>Bierzmowania</source>
        <translation>Cresime</translation>
    </message>
    <message>
        <source>Brak danych do porównania</source>
        <translation>Nessun dato da confrontare</translation>
    </message>
    <message>
        <source>Brak danych w wybranym okresie</source>
        <translation>Nessun dato nel periodo scelto</translation>
    </message>
    <message>
        <source>Chrzty</source>
        <translation>Battesimi</translation>
    </message>
    <message>
        <source>Pogrzeby</source>
        <translation>Funerali</translation>
    </message>
    <message>
        <source>Rok %1</source>
        <translation>Anno %1</translation>
    </message>
    <message>
        <source>Śluby</source>
        <translation>Matrimoni</translation>
    </message>
</context>
<context>
    <name>AnalyticsComponents</name>
    <message>
        <source>% odprawionych</source>
        <translation>% celebrate</translation>
    </message>
    <message>
        <source>% z sakramentami</source>
        <translation>% con i sacramenti</translation>
    </message>
    <message>
        <source>%1 lat</source>
        <translation>%1 anni</translation>
    </message>
    <message>
        <source>%1 wysyłek)</source>
        <translation>%1 invii)</translation>
    </message>
    <message>
        <source>%1 zł</source>
        <translation>%1 zł</translation>
    </message>
    <message numerus="yes">
        <source>%n chłopców</source>
        <translation>
            <numerusform>%n maschio</numerusform>
            <numerusform>%n maschi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n dziewczynek</source>
        <translation>
            <numerusform>%n femmina</numerusform>
            <numerusform>%n femmine</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n konkordatowych</source>
        <translation>
            <numerusform>%n concordatario</numerusform>
            <numerusform>%n concordatari</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n mieszkańców</source>
        <translation>
            <numerusform>%n residente</numerusform>
            <numerusform>%n residenti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n wpłat</source>
        <translation>
            <numerusform>%n versamento</numerusform>
            <numerusform>%n versamenti</numerusform>
        </translation>
    </message>
    <message>
        <source>Bierzmowania</source>
        <translation>Cresime</translation>
    </message>
    <message>
        <source>Bilans naturalny</source>
        <translation>Saldo naturale</translation>
    </message>
    <message>
        <source>Brak intencji</source>
        <translation>Nessuna intenzione</translation>
    </message>
    <message>
        <source>Brak w tym roku</source>
        <translation>Nessuna quest&apos;anno</translation>
    </message>
    <message>
        <source>Brak wysyłek</source>
        <translation>Nessun invio</translation>
    </message>
    <message>
        <source>Brak zgonów</source>
        <translation>Nessun decesso</translation>
    </message>
    <message>
        <source>Chrzty święte</source>
        <translation>Battesimi</translation>
    </message>
    <message>
        <source>Duszpasterstwo, finanse i wspólnota parafialna</source>
        <translation>Pastorale, finanze e comunità parrocchiale</translation>
    </message>
    <message>
        <source>Intencje mszalne</source>
        <translation>Intenzioni di messa</translation>
    </message>
    <message>
        <source>Ofiary i darowizny</source>
        <translation>Offerte e donazioni</translation>
    </message>
    <message>
        <source>Pogrzeby</source>
        <translation>Funerali</translation>
    </message>
    <message>
        <source>Przyrost</source>
        <translation>Crescita</translation>
    </message>
    <message>
        <source>Rodziny i parafianie</source>
        <translation>Famiglie e parrocchiani</translation>
    </message>
    <message>
        <source>Ruch sakramentalny i bilans naturalny</source>
        <translation>Attività sacramentale e saldo naturale</translation>
    </message>
    <message>
        <source>Szafarz: Biskup</source>
        <translation>Ministro: vescovo</translation>
    </message>
    <message>
        <source>Ubytek</source>
        <translation>Calo</translation>
    </message>
    <message>
        <source>Wiadomości i biuletyn</source>
        <translation>Messaggi e notiziario</translation>
    </message>
    <message>
        <source>Wskaźnik otwarć (</source>
        <translation>Tasso di apertura (</translation>
    </message>
    <message>
        <source>Wykres kołowy</source>
        <translation>Grafico a torta</translation>
    </message>
    <message>
        <source>Wykres liniowy</source>
        <translation>Grafico a linee</translation>
    </message>
    <message>
        <source>Wykres słupkowy</source>
        <translation>Grafico a barre</translation>
    </message>
    <message>
        <source>Śluby</source>
        <translation>Matrimoni</translation>
    </message>
    <message>
        <source>Średnia %1</source>
        <translation>Media %1</translation>
    </message>
</context>
<context>
    <name>AnalyticsDashboardPage</name>
    <message>
        <source>%1 • Rok %2 • Zestawienie posług duszpasterskich i kartotek</source>
        <translation>%1 • Anno %2 • Riepilogo dei servizi pastorali e degli archivi</translation>
    </message>
    <message>
        <source>Bieżący</source>
        <translation>Corrente</translation>
    </message>
    <message>
        <source>Cały rok</source>
        <translation>Tutto l&apos;anno</translation>
    </message>
    <message>
        <source>Eksport</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>Generuj raport PDF</source>
        <translation>Genera rapporto PDF</translation>
    </message>
    <message>
        <source>I kwartał (sty–mar)</source>
        <translation>I trimestre (gen–mar)</translation>
    </message>
    <message>
        <source>II kwartał (kwi–cze)</source>
        <translation>II trimestre (apr–giu)</translation>
    </message>
    <message>
        <source>III kwartał (lip–wrz)</source>
        <translation>III trimestre (lug–set)</translation>
    </message>
    <message>
        <source>IV kwartał (paź–gru)</source>
        <translation>IV trimestre (ott–dic)</translation>
    </message>
    <message>
        <source>Intencje</source>
        <translation>Intenzioni</translation>
    </message>
    <message>
        <source>Kancelaria  /  Statystyki</source>
        <translation>Ufficio parrocchiale  /  Statistiche</translation>
    </message>
    <message>
        <source>Komunikacja</source>
        <translation>Comunicazione</translation>
    </message>
    <message>
        <source>Kopiuj podsumowanie</source>
        <translation>Copia il riepilogo</translation>
    </message>
    <message>
        <source>Odśwież dane</source>
        <translation>Aggiorna i dati</translation>
    </message>
    <message>
        <source>Ofiary</source>
        <translation>Offerte</translation>
    </message>
    <message>
        <source>Ostatnie 3 lata</source>
        <translation>Ultimi 3 anni</translation>
    </message>
    <message>
        <source>Parafia</source>
        <translation>Parrocchia</translation>
    </message>
    <message>
        <source>Porównaj</source>
        <translation>Confronta</translation>
    </message>
    <message>
        <source>Porównaj (</source>
        <translation>Confronta (</translation>
    </message>
    <message>
        <source>Problem z wczytaniem danych analitycznych</source>
        <translation>Impossibile caricare le statistiche</translation>
    </message>
    <message>
        <source>Przegląd</source>
        <translation>Panoramica</translation>
    </message>
    <message>
        <source>Raport PDF</source>
        <translation>Rapporto PDF</translation>
    </message>
    <message>
        <source>Roczniki do zestawienia</source>
        <translation>Anni da confrontare</translation>
    </message>
    <message>
        <source>Rodziny</source>
        <translation>Famiglie</translation>
    </message>
    <message>
        <source>Rok %1</source>
        <translation>Anno %1</translation>
    </message>
    <message>
        <source>Sakramenty</source>
        <translation>Sacramenti</translation>
    </message>
    <message>
        <source>Skopiowano podsumowanie duszpasterskie do schowka</source>
        <translation>Il riepilogo pastorale è stato copiato negli appunti</translation>
    </message>
    <message>
        <source>Spróbuj ponownie</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>Statystyki</source>
        <translation>Statistiche</translation>
    </message>
    <message>
        <source>Wieloletnie</source>
        <translation>Pluriennale</translation>
    </message>
    <message>
        <source>Więcej opcji</source>
        <translation>Altre opzioni</translation>
    </message>
    <message>
        <source>Wybierz lata porównawcze na wykresach</source>
        <translation>Scegli gli anni da confrontare nei grafici</translation>
    </message>
    <message>
        <source>Zastosuj wybrane roczniki</source>
        <translation>Applica gli anni scelti</translation>
    </message>
    <message>
        <source>Zaznacz lata, które mają być zestawione na wykresach i w tabeli porównawczej:</source>
        <translation>Seleziona gli anni da confrontare nei grafici e nella tabella comparativa:</translation>
    </message>
    <message>
        <source>✔ Zastosuj</source>
        <translation>✔ Applica</translation>
    </message>
    <message>
        <source>✦ Wskazówki</source>
        <translation>✦ Suggerimenti</translation>
    </message>
</context>
<context>
    <name>AnalyticsExportDialog</name>
    <message>
        <source>Arkusz CSV (Microsoft Excel / kalkulator)</source>
        <translation>Foglio CSV (Microsoft Excel / calc)</translation>
    </message>
    <message>
        <source>Błąd eksportu: %1</source>
        <translation>Esportazione non riuscita: %1</translation>
    </message>
    <message>
        <source>Błąd generowania PDF: %1</source>
        <translation>Generazione del PDF non riuscita: %1</translation>
    </message>
    <message>
        <source>Błąd ładowania danych: %1</source>
        <translation>Caricamento dei dati non riuscito: %1</translation>
    </message>
    <message>
        <source>Eksport CSV ukończony.</source>
        <translation>Esportazione CSV completata.</translation>
    </message>
    <message>
        <source>Eksport i druk raportu analitycznego</source>
        <translation>Esportazione e stampa del rapporto statistico</translation>
    </message>
    <message>
        <source>Generowanie dokumentu PDF...</source>
        <translation>Generazione del documento PDF...</translation>
    </message>
    <message>
        <source>Generowanie pliku CSV...</source>
        <translation>Generazione del file CSV...</translation>
    </message>
    <message>
        <source>Gotowe, czytelne sprawozdanie statystyczno-duszpasterskie dla kurii diecezjalnej, rady parafialnej i do archiwum.</source>
        <translation>Un resoconto statistico-pastorale pronto e leggibile per la curia diocesana, il consiglio parrocchiale e l&apos;archivio.</translation>
    </message>
    <message>
        <source>Kopiuj podsumowanie duszpasterskie (tekst)</source>
        <translation>Copia il riepilogo pastorale (testo)</translation>
    </message>
    <message>
        <source>Oficjalny raport PDF (format A4)</source>
        <translation>Rapporto PDF ufficiale (A4)</translation>
    </message>
    <message>
        <source>Parafia</source>
        <translation>Parrocchia</translation>
    </message>
    <message>
        <source>Pomyślnie wyeksportowano do: %1</source>
        <translation>Esportato in: %1</translation>
    </message>
    <message>
        <source>Raport PDF został wygenerowany pomyślnie.</source>
        <translation>Il rapporto PDF è stato generato.</translation>
    </message>
    <message>
        <source>Skopiowano podsumowanie do schowka.</source>
        <translation>Il riepilogo è stato copiato negli appunti.</translation>
    </message>
    <message>
        <source>Tabela</source>
        <translation>Tabella</translation>
    </message>
    <message>
        <source>Wybierz format eksportu sprawozdania dla roku %1</source>
        <translation>Scegli il formato di esportazione del resoconto per l&apos;anno %1</translation>
    </message>
    <message>
        <source>Wygenerowano raport PDF: %1</source>
        <translation>Rapporto PDF generato: %1</translation>
    </message>
    <message>
        <source>Zalecany</source>
        <translation>Consigliato</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Zawiera tabele danych: chrzty, śluby, zgony, intencje, ofiary, rozkład miesięczny i porównanie wieloletnie.</source>
        <translation>Contiene le tabelle dei dati: battesimi, matrimoni, decessi, intenzioni, offerte, andamento mensile e confronto pluriennale.</translation>
    </message>
    <message>
        <source>Zestawienia A4 dla kurii diecezjalnej, arkusze kalkulacyjne oraz podsumowanie</source>
        <translation>Riepiloghi A4 per la curia diocesana, fogli di calcolo e sintesi</translation>
    </message>
    <message>
        <source>Zwięzłe podsumowanie tekstowe ze wszystkimi kluczowymi wnioskami i wskaźnikami, gotowe do wklejenia do ogłoszeń lub e-maila.</source>
        <translation>Un breve riepilogo testuale con tutte le conclusioni e gli indicatori principali, pronto da incollare negli avvisi o in un&apos;e-mail.</translation>
    </message>
    <message>
        <source>nieznany błąd</source>
        <translation>errore sconosciuto</translation>
    </message>
</context>
<context>
    <name>AnalyticsModels</name>
    <message>
        <source>Cze</source>
        <translation>Giu</translation>
    </message>
    <message>
        <source>Gru</source>
        <translation>Dic</translation>
    </message>
    <message>
        <source>Kwi</source>
        <translation>Apr</translation>
    </message>
    <message>
        <source>Lip</source>
        <translation>Lug</translation>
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
        <translation>Mag</translation>
    </message>
    <message>
        <source>Mar</source>
        <translation>Mar</translation>
    </message>
    <message>
        <source>Paź</source>
        <translation>Ott</translation>
    </message>
    <message>
        <source>Sie</source>
        <translation>Ago</translation>
    </message>
    <message>
        <source>Sty</source>
        <translation>Gen</translation>
    </message>
    <message>
        <source>Wrz</source>
        <translation>Set</translation>
    </message>
</context>
<context>
    <name>AnalyticsTabs</name>
    <message>
        <source>
  Wskazówka: %1</source>
        <translation>
  Suggerimento: %1</translation>
    </message>
    <message>
        <source>%1 zł</source>
        <translation>%1 zł</translation>
    </message>
    <message>
        <source>1 osoba</source>
        <translation>1 persona</translation>
    </message>
    <message>
        <source>2 osoby</source>
        <translation>2 persone</translation>
    </message>
    <message>
        <source>3–4 osoby</source>
        <translation>3–4 persone</translation>
    </message>
    <message>
        <source>5 i więcej osób</source>
        <translation>5 o più persone</translation>
    </message>
    <message>
        <source>Aktywne roczniki w zestawieniu:</source>
        <translation>Anni nel confronto:</translation>
    </message>
    <message>
        <source>Alfabetycznie</source>
        <translation>Alfabetico</translation>
    </message>
    <message>
        <source>Bez sakramentów</source>
        <translation>Senza sacramenti</translation>
    </message>
    <message>
        <source>Bierzmowania</source>
        <translation>Cresime</translation>
    </message>
    <message>
        <source>Bilans posług sakramentalnych</source>
        <translation>Bilancio dei servizi sacramentali</translation>
    </message>
    <message>
        <source>Biuletyn i ogłoszenia</source>
        <translation>Notiziario e avvisi</translation>
    </message>
    <message>
        <source>Brak danych o celebransach</source>
        <translation>Nessun dato sui celebranti</translation>
    </message>
    <message>
        <source>Brak danych porównawczych</source>
        <translation>Nessun dato di confronto</translation>
    </message>
    <message>
        <source>Centrum wiadomości i biuletynu</source>
        <translation>Centro messaggi e notiziario</translation>
    </message>
    <message>
        <source>Chrzty</source>
        <translation>Battesimi</translation>
    </message>
    <message>
        <source>Chrzty według wieku</source>
        <translation>Battesimi per età</translation>
    </message>
    <message>
        <source>Chrzty święte — rozkład miesięczny</source>
        <translation>Battesimi — andamento mensile</translation>
    </message>
    <message>
        <source>Domyślna kolejność</source>
        <translation>Ordine predefinito</translation>
    </message>
    <message>
        <source>Dorośli (18–65 lat)</source>
        <translation>Adulti (18–65 anni)</translation>
    </message>
    <message>
        <source>Dorośli (powyżej 7 lat)</source>
        <translation>Adulti (oltre 7 anni)</translation>
    </message>
    <message>
        <source>Dynamika wpływów i ofiar</source>
        <translation>Andamento di entrate e offerte</translation>
    </message>
    <message>
        <source>Dzieci (1–7 lat)</source>
        <translation>Bambini (1–7 anni)</translation>
    </message>
    <message>
        <source>Dzieci (do 18 lat)</source>
        <translation>Bambini (sotto i 18 anni)</translation>
    </message>
    <message>
        <source>Dziecko</source>
        <translation>Figlio</translation>
    </message>
    <message>
        <source>Dziękczynno-błagalna</source>
        <translation>Ringraziamento e supplica</translation>
    </message>
    <message>
        <source>Formy prawne małżeństwa</source>
        <translation>Forme giuridiche del matrimonio</translation>
    </message>
    <message>
        <source>Fundusz remontowy</source>
        <translation>Fondo per i restauri</translation>
    </message>
    <message>
        <source>Gotówka</source>
        <translation>Contanti</translation>
    </message>
    <message>
        <source>Gotówka i płatności elektroniczne</source>
        <translation>Contanti e pagamenti elettronici</translation>
    </message>
    <message>
        <source>Gregoriańska</source>
        <translation>Gregoriana</translation>
    </message>
    <message>
        <source>Głowa rodziny / mąż</source>
        <translation>Capofamiglia / marito</translation>
    </message>
    <message>
        <source>Główne źródła wpływów</source>
        <translation>Principali fonti di entrata</translation>
    </message>
    <message>
        <source>Główne źródła wpływów parafialnych</source>
        <translation>Principali fonti di entrata della parrocchia</translation>
    </message>
    <message>
        <source>Inna forma wpłaty</source>
        <translation>Altra forma di pagamento</translation>
    </message>
    <message>
        <source>Inne</source>
        <translation>Altre</translation>
    </message>
    <message>
        <source>Inne ofiary</source>
        <translation>Altre offerte</translation>
    </message>
    <message>
        <source>Inny domownik</source>
        <translation>Altro convivente</translation>
    </message>
    <message>
        <source>Intencje</source>
        <translation>Intenzioni</translation>
    </message>
    <message>
        <source>Intencje mszalne</source>
        <translation>Intenzioni di messa</translation>
    </message>
    <message>
        <source>Jubileuszowa</source>
        <translation>Giubilare</translation>
    </message>
    <message>
        <source>Kartoteka parafian:</source>
        <translation>Archivio dei parrocchiani:</translation>
    </message>
    <message>
        <source>Kartoteka rodzin</source>
        <translation>Schedario delle famiglie</translation>
    </message>
    <message>
        <source>Kolęda duszpasterska</source>
        <translation>Visita pastorale</translation>
    </message>
    <message>
        <source>Komunikacja parafialna:</source>
        <translation>Comunicazione parrocchiale:</translation>
    </message>
    <message>
        <source>Konkordatowe</source>
        <translation>Concordatari</translation>
    </message>
    <message>
        <source>Konkordatowe, kanoniczne oraz z dyspensą</source>
        <translation>Concordatari, canonici e con dispensa</translation>
    </message>
    <message>
        <source>Kopiuj wnioski do schowka</source>
        <translation>Copia le conclusioni negli appunti</translation>
    </message>
    <message>
        <source>Księga bierzmowanych</source>
        <translation>Registro delle cresime</translation>
    </message>
    <message>
        <source>Księga chrztów</source>
        <translation>Registro dei battesimi</translation>
    </message>
    <message>
        <source>Księga finansów:</source>
        <translation>Libro delle finanze:</translation>
    </message>
    <message>
        <source>Księga intencji mszalnych</source>
        <translation>Libro delle intenzioni di messa</translation>
    </message>
    <message>
        <source>Księga intencji:</source>
        <translation>Libro delle intenzioni:</translation>
    </message>
    <message>
        <source>Księga małżeństw</source>
        <translation>Registro dei matrimoni</translation>
    </message>
    <message>
        <source>Księga ofiar i darowizn</source>
        <translation>Libro delle offerte e donazioni</translation>
    </message>
    <message>
        <source>Księga zmarłych</source>
        <translation>Registro dei defunti</translation>
    </message>
    <message>
        <source>Księgi i kartoteki:</source>
        <translation>Registri e archivi:</translation>
    </message>
    <message>
        <source>Księgi sakramentów:</source>
        <translation>Registri dei sacramenti:</translation>
    </message>
    <message>
        <source>Liczba intencji w ciągu roku</source>
        <translation>Intenzioni nel corso dell&apos;anno</translation>
    </message>
    <message>
        <source>Liczba posług duszpasterskich w %1 roku</source>
        <translation>Servizi pastorali nel %1</translation>
    </message>
    <message>
        <source>Liczba posług w %1 roku</source>
        <translation>Servizi nel %1</translation>
    </message>
    <message>
        <source>Metody płatności</source>
        <translation>Metodi di pagamento</translation>
    </message>
    <message>
        <source>Metody płatności (gotówka i płatności elektroniczne)</source>
        <translation>Metodi di pagamento (contanti ed elettronici)</translation>
    </message>
    <message>
        <source>Najliczniejsze ulice w parafii</source>
        <translation>Le vie più popolose della parrocchia</translation>
    </message>
    <message>
        <source>Niemowlęta (do 1. roku)</source>
        <translation>Neonati (sotto 1 anno)</translation>
    </message>
    <message>
        <source>Niemowlęta, dzieci oraz dorośli</source>
        <translation>Neonati, bambini e adulti</translation>
    </message>
    <message>
        <source>Obłożenie liturgiczne w poszczególne dni tygodnia</source>
        <translation>Occupazione liturgica nei singoli giorni della settimana</translation>
    </message>
    <message>
        <source>Obłożenie w poszczególne dni</source>
        <translation>Occupazione per giorno</translation>
    </message>
    <message>
        <source>Obłożenie według duszpasterzy</source>
        <translation>Ripartizione per sacerdote</translation>
    </message>
    <message>
        <source>Ofiary</source>
        <translation>Offerte</translation>
    </message>
    <message>
        <source>Ostatnie 3 lata</source>
        <translation>Ultimi 3 anni</translation>
    </message>
    <message>
        <source>Parafian</source>
        <translation>Parrocchiani</translation>
    </message>
    <message>
        <source>Podział intencji według kapłanów odprawiających</source>
        <translation>Intenzioni per sacerdote celebrante</translation>
    </message>
    <message>
        <source>Podział według celów i kategorii</source>
        <translation>Per scopo e categoria</translation>
    </message>
    <message>
        <source>Podział według funkcji</source>
        <translation>Per ruolo</translation>
    </message>
    <message>
        <source>Podział według funkcji w kartach rodzinnych</source>
        <translation>Per ruolo nelle schede di famiglia</translation>
    </message>
    <message>
        <source>Podział według kapłanów</source>
        <translation>Per sacerdote</translation>
    </message>
    <message>
        <source>Podziękowania i raporty</source>
        <translation>Ringraziamenti e rapporti</translation>
    </message>
    <message>
        <source>Pogrzeby</source>
        <translation>Funerali</translation>
    </message>
    <message>
        <source>Pogrzeby według wieku zmarłych</source>
        <translation>Funerali per età dei defunti</translation>
    </message>
    <message>
        <source>Porównanie lat: %1</source>
        <translation>Anni confrontati: %1</translation>
    </message>
    <message>
        <source>Porównanie wolumenu w latach: %1</source>
        <translation>Volume confrontato negli anni: %1</translation>
    </message>
    <message>
        <source>Posługi</source>
        <translation>Servizi</translation>
    </message>
    <message>
        <source>Przelew bankowy</source>
        <translation>Bonifico bancario</translation>
    </message>
    <message>
        <source>Rejony z największą liczbą mieszkańców</source>
        <translation>Zone con più residenti</translation>
    </message>
    <message>
        <source>Rodzin</source>
        <translation>Famiglie</translation>
    </message>
    <message>
        <source>Rodziny</source>
        <translation>Famiglie</translation>
    </message>
    <message>
        <source>Rok %1</source>
        <translation>Anno %1</translation>
    </message>
    <message>
        <source>Rok %1 (baza)</source>
        <translation>Anno %1 (base)</translation>
    </message>
    <message>
        <source>Rozkład intencji według dni tygodnia</source>
        <translation>Intenzioni per giorno della settimana</translation>
    </message>
    <message>
        <source>Rozkład wpływów parafialnych według kategorii (</source>
        <translation>Entrate parrocchiali per categoria (</translation>
    </message>
    <message>
        <source>Rozkład wpływów według kategorii (</source>
        <translation>Entrate per categoria (</translation>
    </message>
    <message>
        <source>Sakrament małżeństwa — sezonowość ślubna</source>
        <translation>Matrimonio — stagionalità delle nozze</translation>
    </message>
    <message>
        <source>Sakramenty</source>
        <translation>Sacramenti</translation>
    </message>
    <message>
        <source>Seniorzy (powyżej 65 lat)</source>
        <translation>Anziani (oltre 65 anni)</translation>
    </message>
    <message>
        <source>Skopiowano wnioski do schowka</source>
        <translation>Le conclusioni sono state copiate negli appunti</translation>
    </message>
    <message>
        <source>Struktura finansowa ofiar</source>
        <translation>Struttura finanziaria delle offerte</translation>
    </message>
    <message>
        <source>Struktura ról w rodzinie</source>
        <translation>Ruoli nella famiglia</translation>
    </message>
    <message>
        <source>Struktura tematyczna wiadomości</source>
        <translation>Messaggi per tema</translation>
    </message>
    <message>
        <source>Struktura typów intencji</source>
        <translation>Intenzioni per tipo</translation>
    </message>
    <message>
        <source>Struktura wiekowa parafian</source>
        <translation>Parrocchiani per età</translation>
    </message>
    <message>
        <source>Suma</source>
        <translation>Totale</translation>
    </message>
    <message>
        <source>Suma stypendiów: %1 PLN</source>
        <translation>Totale offerte: %1 PLN</translation>
    </message>
    <message numerus="yes">
        <source>Suma: %n chrztów w %1 roku</source>
        <translation>
            <numerusform>Totale: %n battesimo nel %1</numerusform>
            <numerusform>Totale: %n battesimi nel %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Suma: %n chrztów w %1 roku (%2, %3)</source>
        <translation>
            <numerusform>Totale: %n battesimo nel %1 (%2, %3)</numerusform>
            <numerusform>Totale: %n battesimi nel %1 (%2, %3)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Suma: %n intencji (Średnia: %1 zł)</source>
        <translation>
            <numerusform>Totale: %n intenzione (media: %1 zł)</numerusform>
            <numerusform>Totale: %n intenzioni (media: %1 zł)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Suma: %n intencji (Średnie stypendium: %1 zł)</source>
        <translation>
            <numerusform>Totale: %n intenzione (offerta media: %1 zł)</numerusform>
            <numerusform>Totale: %n intenzioni (offerta media: %1 zł)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Suma: %n ślubów</source>
        <translation>
            <numerusform>Totale: %n matrimonio</numerusform>
            <numerusform>Totale: %n matrimoni</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Suma: %n ślubów (Średnia wieku: %1 / %2 lat)</source>
        <translation>
            <numerusform>Totale: %n matrimonio (età media: %1 / %2 anni)</numerusform>
            <numerusform>Totale: %n matrimoni (età media: %1 / %2 anni)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Suma: %n ślubów w %1 roku</source>
        <translation>
            <numerusform>Totale: %n matrimonio nel %1</numerusform>
            <numerusform>Totale: %n matrimoni nel %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Szansa rozwoju</source>
        <translation>Opportunità di crescita</translation>
    </message>
    <message>
        <source>Tabela porównawcza wskaźników (wartości i dynamika %)</source>
        <translation>Tabella comparativa degli indicatori (valori e variazione %)</translation>
    </message>
    <message>
        <source>Taca niedzielna</source>
        <translation>Colletta domenicale</translation>
    </message>
    <message>
        <source>Terminal / BLIK</source>
        <translation>Terminale / BLIK</translation>
    </message>
    <message>
        <source>Trend wzrostowy</source>
        <translation>Tendenza in crescita</translation>
    </message>
    <message>
        <source>Tylko kanoniczne</source>
        <translation>Solo canonici</translation>
    </message>
    <message>
        <source>Udział płatności bezgotówkowych i tradycyjnych</source>
        <translation>Quota di pagamenti elettronici e in contanti</translation>
    </message>
    <message>
        <source>Uwaga demograficzna</source>
        <translation>Nota demografica</translation>
    </message>
    <message>
        <source>Warta uwagi zmiana</source>
        <translation>Cambiamento degno di nota</translation>
    </message>
    <message>
        <source>Według dynamiki wzrostu</source>
        <translation>Per crescita</translation>
    </message>
    <message>
        <source>Wielkość gospodarstw domowych</source>
        <translation>Dimensione dei nuclei familiari</translation>
    </message>
    <message>
        <source>Wieloletnie zestawienie posług sakramentalnych</source>
        <translation>Servizi sacramentali negli anni</translation>
    </message>
    <message>
        <source>Wnioski i spostrzeżenia duszpasterskie</source>
        <translation>Conclusioni e osservazioni pastorali</translation>
    </message>
    <message>
        <source>Wpłat</source>
        <translation>Versamenti</translation>
    </message>
    <message>
        <source>Wpływy w kolejnych miesiącach</source>
        <translation>Entrate per mese</translation>
    </message>
    <message>
        <source>Wpływy w kolejnych miesiącach roku</source>
        <translation>Entrate mese per mese</translation>
    </message>
    <message>
        <source>Wskazówka duszpasterska</source>
        <translation>Suggerimento pastorale</translation>
    </message>
    <message>
        <source>Wskaźnik / metryka</source>
        <translation>Indicatore / metrica</translation>
    </message>
    <message>
        <source>Wskaźnik kliknięć (CTR)</source>
        <translation>Tasso di clic (CTR)</translation>
    </message>
    <message>
        <source>Wskaźnik otwarć (OR)</source>
        <translation>Tasso di apertura (OR)</translation>
    </message>
    <message>
        <source>Wskaźnik zaopatrzenia: %1</source>
        <translation>Quota con sacramenti: %1</translation>
    </message>
    <message>
        <source>Wskaźniki zaangażowania odbiorców</source>
        <translation>Coinvolgimento dei destinatari</translation>
    </message>
    <message>
        <source>Wsparcie stałe</source>
        <translation>Sostegno regolare</translation>
    </message>
    <message>
        <source>Wszystkie</source>
        <translation>Tutte</translation>
    </message>
    <message>
        <source>Wszystkie (</source>
        <translation>Tutte (</translation>
    </message>
    <message>
        <source>Wydarzenia duszpasterskie</source>
        <translation>Eventi pastorali</translation>
    </message>
    <message>
        <source>Wysyłek</source>
        <translation>Invii</translation>
    </message>
    <message>
        <source>Z dyspensą</source>
        <translation>Con dispensa</translation>
    </message>
    <message>
        <source>Z sakramentami</source>
        <translation>Con i sacramenti</translation>
    </message>
    <message>
        <source>Za zmarłych</source>
        <translation>Per i defunti</translation>
    </message>
    <message>
        <source>Zaopatrzenie sakramentami chorych przed śmiercią</source>
        <translation>Sacramenti degli infermi prima della morte</translation>
    </message>
    <message>
        <source>Zbiórki celowe</source>
        <translation>Raccolte mirate</translation>
    </message>
    <message>
        <source>Zestawienie miesięczne</source>
        <translation>Riepilogo mensile</translation>
    </message>
    <message>
        <source>Zgony</source>
        <translation>Decessi</translation>
    </message>
    <message>
        <source>Zmiany procentowe obliczane względem roku bazowego (</source>
        <translation>Variazioni percentuali rispetto all&apos;anno base (</translation>
    </message>
    <message>
        <source>Zwiń ▲</source>
        <translation>Comprimi ▲</translation>
    </message>
    <message>
        <source>chrztów</source>
        <translation>battesimi</translation>
    </message>
    <message>
        <source>osób</source>
        <translation>persone</translation>
    </message>
    <message>
        <source>posług</source>
        <translation>servizi</translation>
    </message>
    <message>
        <source>zł</source>
        <translation>zł</translation>
    </message>
    <message>
        <source>Łączna suma stypendiów w roku: %1 PLN</source>
        <translation>Totale delle offerte nell&apos;anno: %1 PLN</translation>
    </message>
    <message>
        <source>Łączna suma: %1 PLN</source>
        <translation>Totale: %1 PLN</translation>
    </message>
    <message>
        <source>Łączna suma: %1 PLN (Średnia: %2 zł na wpłatę)</source>
        <translation>Totale: %1 PLN (media: %2 zł per versamento)</translation>
    </message>
    <message>
        <source>Łącznie %1 przygotowanych wysyłek</source>
        <translation>In totale %1 invii preparati</translation>
    </message>
    <message>
        <source>Łącznie %1 przygotowanych wysyłek i ogłoszeń</source>
        <translation>In totale %1 invii e avvisi preparati</translation>
    </message>
    <message>
        <source>Łącznie dostarczonych wiadomości: %1</source>
        <translation>Messaggi consegnati in totale: %1</translation>
    </message>
    <message>
        <source>Łącznie: %1 parafian</source>
        <translation>In totale: %1 parrocchiani</translation>
    </message>
    <message>
        <source>Łącznie: %1 parafian w kartotece</source>
        <translation>In totale: %1 parrocchiani in archivio</translation>
    </message>
    <message>
        <source>Łącznie: %1 pogrzebów</source>
        <translation>In totale: %1 funerali</translation>
    </message>
    <message>
        <source>Łącznie: %1 pogrzebów chrześcijańskich</source>
        <translation>In totale: %1 funerali cristiani</translation>
    </message>
    <message>
        <source>Śluby</source>
        <translation>Matrimoni</translation>
    </message>
    <message>
        <source>Średnia kliknięć: 8%</source>
        <translation>Media dei clic: 8%</translation>
    </message>
    <message>
        <source>Średnia parafialna: 28%</source>
        <translation>Media parrocchiale: 28%</translation>
    </message>
    <message>
        <source>Średnia: %1 os./rodzinę</source>
        <translation>Media: %1 pers./famiglia</translation>
    </message>
    <message>
        <source>Średnia: %1 osoby na rodzinę</source>
        <translation>Media: %1 persone per famiglia</translation>
    </message>
    <message>
        <source>Średnie wskaźniki otwarć i reakcji parafian na wiadomości</source>
        <translation>Tassi medi di apertura e risposta dei parrocchiani</translation>
    </message>
    <message>
        <source>ślubów</source>
        <translation>matrimoni</translation>
    </message>
    <message>
        <source>Żona / matka</source>
        <translation>Moglie / madre</translation>
    </message>
</context>
<context>
    <name>AppDialog</name>
    <message>
        <source>Anuluj</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Potwierdź</source>
        <translation>Conferma</translation>
    </message>
    <message>
        <source>Usuń</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>AppHealth</name>
    <message>
        <source>Aplikacja w tle aktualizuje dane z serwerem.</source>
        <translation>L&apos;applicazione aggiorna i dati con il server in background.</translation>
    </message>
    <message>
        <source>Brak połączenia z internetem. Aplikacja pracuje offline.</source>
        <translation>Nessuna connessione a Internet. L&apos;applicazione funziona offline.</translation>
    </message>
    <message>
        <source>Brak połączenia z siecią. Zmiany są bezpiecznie zapisywane lokalnie w urządzeniu.</source>
        <translation>Nessuna connessione di rete. Le modifiche sono salvate in sicurezza sul dispositivo.</translation>
    </message>
    <message numerus="yes">
        <source>Błąd synchronizacji! %n wpisów nie mogło zostać wysłanych.</source>
        <translation>
            <numerusform>Errore di sincronizzazione! %n voce non è stata inviata.</numerusform>
            <numerusform>Errore di sincronizzazione! %n voci non sono state inviate.</numerusform>
        </translation>
    </message>
    <message>
        <source>Niektóre dane nie mogły zostać przesłane do chmury. Przekaż poniższy raport deweloperowi.</source>
        <translation>Alcuni dati non sono stati inviati al cloud. Inoltra il rapporto qui sotto allo sviluppatore.</translation>
    </message>
    <message>
        <source>Oczekujące zmiany (</source>
        <translation>Modifiche in attesa (</translation>
    </message>
    <message>
        <source>Połączono z bazą danych Supabase. Stan prawidłowy.</source>
        <translation>Connesso al database Supabase. Stato regolare.</translation>
    </message>
    <message>
        <source>Synchronizowanie zmian...</source>
        <translation>Sincronizzazione delle modifiche...</translation>
    </message>
    <message>
        <source>Trwa przygotowywanie wpisów do wysłania do chmury.</source>
        <translation>Le voci sono in preparazione per l&apos;invio al cloud.</translation>
    </message>
    <message>
        <source>Trwa synchronizacja danych...</source>
        <translation>Sincronizzazione dei dati...</translation>
    </message>
    <message>
        <source>Trwa wymiana danych z serwerem Supabase...</source>
        <translation>Scambio di dati con il server Supabase...</translation>
    </message>
    <message>
        <source>Tryb pracy offline</source>
        <translation>Modalità offline</translation>
    </message>
    <message>
        <source>Wszystkie dane zsynchronizowane.</source>
        <translation>Tutti i dati sono sincronizzati.</translation>
    </message>
    <message>
        <source>Wszystkie kartoteki i części aplikacji są zsynchronizowane i działają prawidłowo.</source>
        <translation>Tutti gli schedari e le parti dell&apos;applicazione sono sincronizzati e funzionano correttamente.</translation>
    </message>
    <message>
        <source>Wszystko w porządku</source>
        <translation>Tutto a posto</translation>
    </message>
    <message>
        <source>Wykryto %1 błędów wysyłu w kolejce synchronizacji.</source>
        <translation>%1 errori di invio nella coda di sincronizzazione.</translation>
    </message>
    <message>
        <source>Wykryto błąd synchronizacji!</source>
        <translation>È stato rilevato un errore di sincronizzazione!</translation>
    </message>
    <message>
        <source>Zaktualizowano (pobrano: %1, wysłano: %2).</source>
        <translation>Aggiornato (%1 ricevuti, %2 inviati).</translation>
    </message>
    <message>
        <source>Zapisane lokalnie (oczekuje na połączenie z siecią).</source>
        <translation>Salvato in locale (in attesa della rete).</translation>
    </message>
</context>
<context>
    <name>AppHealthStatusDialog</name>
    <message>
        <source>Aplikacja jest aktualna. Ciche aktualizacje są aktywne.</source>
        <translation>L&apos;applicazione è aggiornata. Gli aggiornamenti silenziosi sono attivi.</translation>
    </message>
    <message>
        <source>Audyt danych</source>
        <translation>Verifica dei dati</translation>
    </message>
    <message>
        <source>Baza lokalna działa natychmiastowo w trybie offline-first.</source>
        <translation>Il database locale opera istantaneamente in modalità offline-first.</translation>
    </message>
    <message>
        <source>Błąd!</source>
        <translation>Errore!</translation>
    </message>
    <message>
        <source>Diagnostyka bazy lokalnej SQLite, kolejki outbox i replikacji z chmurą</source>
        <translation>Diagnostica del database SQLite locale, coda outbox e replica cloud</translation>
    </message>
    <message>
        <source>Nowa wersja v%1 pobrana w tle – gotowa do zaaplikowania.</source>
        <translation>Nuova versione v%1 scaricata in background – pronta da applicare.</translation>
    </message>
    <message>
        <source>Odrzucone zmiany zostaną usunięte z kolejki i nie trafią do bazy chmurowej.</source>
        <translation>Le modifiche rifiutate saranno rimosse dalla coda e non arriveranno al database cloud.</translation>
    </message>
    <message>
        <source>Poniższe rekordy napotkały błąd walidacji lub klucza obcego podczas wysyłki do bazy chmurowej.</source>
        <translation>I record seguenti hanno incontrato un errore di validazione o di chiave esterna durante l&apos;invio al database cloud.</translation>
    </message>
    <message>
        <source>Ponów próbę</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>Przywróć do kolejki i wyślij ponownie</source>
        <translation>Rimetti in coda e invia di nuovo</translation>
    </message>
    <message>
        <source>Próby: %1/10</source>
        <translation>Tentativi: %1/10</translation>
    </message>
    <message>
        <source>Sprawdzanie dostępności aktualizacji w tle...</source>
        <translation>Ricerca di aggiornamenti in background...</translation>
    </message>
    <message>
        <source>Sprawdzanie dostępności nowej wersji...</source>
        <translation>Ricerca di una nuova versione...</translation>
    </message>
    <message>
        <source>Sprawdź</source>
        <translation>Verifica</translation>
    </message>
    <message>
        <source>Stan systemu</source>
        <translation>Stato del sistema</translation>
    </message>
    <message>
        <source>Status poszczególnych kartotek</source>
        <translation>Stato dei singoli registri</translation>
    </message>
    <message>
        <source>Synchronizuj teraz</source>
        <translation>Sincronizza ora</translation>
    </message>
    <message>
        <source>Trwa ciche pobieranie nowej wersji (%1) w tle...</source>
        <translation>Download silenzioso della nuova versione (%1) in corso...</translation>
    </message>
    <message>
        <source>Uruchamianie audytu spójności danych...</source>
        <translation>Avvio della verifica di coerenza dei dati...</translation>
    </message>
    <message>
        <source>Uruchamianie wymuszonej synchronizacji z serwerem...</source>
        <translation>Avvio della sincronizzazione forzata con il server...</translation>
    </message>
    <message>
        <source>Uruchom samoleczący audyt spójności</source>
        <translation>Avvia la verifica di coerenza con riparazione automatica</translation>
    </message>
    <message>
        <source>Usunąć odrzucone wpisy?</source>
        <translation>Eliminare le voci rifiutate?</translation>
    </message>
    <message>
        <source>Usuń uszkodzone wpisy z kolejki</source>
        <translation>Rimuovi le voci difettose dalla coda</translation>
    </message>
    <message>
        <source>W kolejce</source>
        <translation>In coda</translation>
    </message>
    <message>
        <source>Wczytywanie...</source>
        <translation>Caricamento in corso...</translation>
    </message>
    <message>
        <source>Wyczyszczono odrzucone rekordy z kolejki.</source>
        <translation>I record rifiutati sono stati rimossi dalla coda.</translation>
    </message>
    <message>
        <source>Wyczyść błędy</source>
        <translation>Cancella gli errori</translation>
    </message>
    <message>
        <source>Wykryto przesunięcie zegara tego komputera o %1s względem serwera. Sarvel automatycznie wyrównuje timestampy zapisów, gwarantując niezawodną kolejność zmian (LWW) w kancelarii.</source>
        <translation>L&apos;orologio di questo computer è spostato di %1 s rispetto al server. Sarvel allinea gli orari dei salvataggi per garantire un ordine affidabile delle modifiche (LWW).</translation>
    </message>
    <message>
        <source>Wymuś sprawdzenie nowej wersji</source>
        <translation>Verifica subito una nuova versione</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Zresetowano próby. Ponawianie wysyłki...</source>
        <translation>Tentativi azzerati. Nuovo invio...</translation>
    </message>
    <message>
        <source>Zsynchronizowano</source>
        <translation>Sincronizzato</translation>
    </message>
    <message>
        <source>⚠ Kolejka oczekująca na interwencję (</source>
        <translation>⚠ Coda in attesa di intervento (</translation>
    </message>
</context>
<context>
    <name>AppLocalizations</name>
    <message>
        <source>Administracja</source>
        <translation>Amministrazione</translation>
    </message>
    <message>
        <source>Diecezje</source>
        <translation>Diocesi</translation>
    </message>
    <message>
        <source>Dodaj</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Finanse i ofiary</source>
        <translation>Finanze ed offerte</translation>
    </message>
    <message>
        <source>Kopie zapasowe</source>
        <translation>Copie di backup</translation>
    </message>
    <message>
        <source>Parafie</source>
        <translation>Parrocchie</translation>
    </message>
    <message>
        <source>Pomoc</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>Pulpit</source>
        <translation>Cruscotto</translation>
    </message>
    <message>
        <source>Ustawienia</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Wyloguj</source>
        <translation>Disconnetti</translation>
    </message>
    <message>
        <source>Zarządzanie kontami</source>
        <translation>Gestione account</translation>
    </message>
</context>
<context>
    <name>AssetDiagnosticWidget</name>
    <message>
        <source>, Podpis: %1</source>
        <translation>, Firma: %1</translation>
    </message>
    <message>
        <source>BRAK</source>
        <translation>ASSENTE</translation>
    </message>
    <message>
        <source>Brak konfiguracji parafii</source>
        <translation>Nessuna configurazione della parrocchia</translation>
    </message>
    <message>
        <source>Diagnostyka</source>
        <translation>Diagnostica</translation>
    </message>
    <message>
        <source>Logo: %1</source>
        <translation>Logo: %1</translation>
    </message>
    <message>
        <source>Ścieżka logo: %1</source>
        <translation>Percorso del logo: %1</translation>
    </message>
    <message>
        <source>Ścieżka podpisu: %1</source>
        <translation>Percorso della firma: %1</translation>
    </message>
    <message>
        <source>❌ Brak konfiguracji parafii</source>
        <translation>❌ Nessuna configurazione della parrocchia</translation>
    </message>
    <message>
        <source>❌ Błąd: %1</source>
        <translation>❌ Errore: %1</translation>
    </message>
    <message>
        <source>🔍 Diagnostyka Assetów</source>
        <translation>🔍 Diagnostica delle immagini</translation>
    </message>
</context>
<context>
    <name>AssignParishesToDioceseDialog</name>
    <message>
        <source>Aktualna diecezja</source>
        <translation>Diocesi attuale</translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Brak parafii spełniających kryteria wyszukiwania.</source>
        <translation>Nessuna parrocchia corrisponde alla ricerca.</translation>
    </message>
    <message>
        <source>Błąd zapisu przyporządkowania: %1</source>
        <translation>Salvataggio dell&apos;assegnazione non riuscito: %1</translation>
    </message>
    <message>
        <source>Dekanat: %1</source>
        <translation>Decanato: %1</translation>
    </message>
    <message>
        <source>Odznacz widoczne</source>
        <translation>Deseleziona visibili</translation>
    </message>
    <message>
        <source>Pomyślnie przyporządkowano %1 parafii do %2.</source>
        <translation>%1 parrocchie sono state assegnate a %2.</translation>
    </message>
    <message>
        <source>Przypisano: %1 z %2</source>
        <translation>Assegnate: %1 su %2</translation>
    </message>
    <message>
        <source>Przypisywanie parafii</source>
        <translation>Assegnazione delle parrocchie</translation>
    </message>
    <message>
        <source>Zapisz (%1)</source>
        <translation>Salva (%1)</translation>
    </message>
    <message>
        <source>Zaznacz parafie podlegające jurysdykcji tej diecezji. Konto Kurii będzie miało wgląd wyłącznie w zaznaczone jednostki.</source>
        <translation>Seleziona le parrocchie sotto la giurisdizione di questa diocesi. L&apos;account della curia vedrà solo quelle selezionate.</translation>
    </message>
    <message>
        <source>Zaznacz widoczne</source>
        <translation>Seleziona visibili</translation>
    </message>
</context>
<context>
    <name>AssistantLlmService</name>
    <message>
        <source>Drukuj Formularze A4</source>
        <translation>Stampa i moduli A4</translation>
    </message>
    <message>
        <source>Kartoteka Rodzin</source>
        <translation>Schedario delle famiglie</translation>
    </message>
    <message>
        <source>Kopiuj odpowiedź</source>
        <translation>Copia la risposta</translation>
    </message>
    <message>
        <source>Księga Bierzmowania</source>
        <translation>Registro delle cresime</translation>
    </message>
    <message>
        <source>Księga Chrztów</source>
        <translation>Registro dei battesimi</translation>
    </message>
    <message>
        <source>Księga Intencji</source>
        <translation>Registro delle intenzioni</translation>
    </message>
    <message>
        <source>Księga Zmarłych</source>
        <translation>Registro dei defunti</translation>
    </message>
    <message>
        <source>Księga Ślubów</source>
        <translation>Registro dei matrimoni</translation>
    </message>
    <message>
        <source>Zapisz %1 intencji w księdze</source>
        <translation>Salva %1 intenzioni nel registro</translation>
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
        <translation>Sì</translation>
    </message>
</context>
<context>
    <name>AuditLogsPage</name>
    <message>
        <source>

Nowe wartości: %1</source>
        <translation>

Nuovi valori: %1</translation>
    </message>
    <message>
        <source>Akcja</source>
        <translation>Azione</translation>
    </message>
    <message>
        <source>Brak wpisów w dzienniku zdarzeń dla wybranych filtrów.</source>
        <translation>Nessuna voce del registro per i filtri scelti.</translation>
    </message>
    <message>
        <source>Brak zarejestrowanych szczegółów wartości dla tego wpisu.</source>
        <translation>Nessun dettaglio dei valori registrato per questa voce.</translation>
    </message>
    <message>
        <source>Błąd ładowania dziennika: %1</source>
        <translation>Caricamento del registro non riuscito: %1</translation>
    </message>
    <message>
        <source>Data i godzina</source>
        <translation>Data e ora</translation>
    </message>
    <message>
        <source>Do</source>
        <translation>Al</translation>
    </message>
    <message>
        <source>Duszpasterze</source>
        <translation>Sacerdoti</translation>
    </message>
    <message>
        <source>Dziennik zdarzeń</source>
        <translation>Registro degli eventi</translation>
    </message>
    <message>
        <source>Edycja</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Edycja / Zmiana</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Eksport dziennika nie powiódł się: %1</source>
        <translation>Esportazione del registro non riuscita: %1</translation>
    </message>
    <message>
        <source>Eksportuj do CSV</source>
        <translation>Esporta in CSV</translation>
    </message>
    <message>
        <source>Eksportuj dziennik do CSV</source>
        <translation>Esporta il registro in CSV</translation>
    </message>
    <message>
        <source>Historia wpisu i przywracanie zmian</source>
        <translation>Cronologia della voce e ripristino</translation>
    </message>
    <message>
        <source>ID Rekordu</source>
        <translation>ID del record</translation>
    </message>
    <message>
        <source>Import danych</source>
        <translation>Importazione dei dati</translation>
    </message>
    <message>
        <source>Kartoteka</source>
        <translation>Archivio</translation>
    </message>
    <message>
        <source>Kartoteka / Zasób</source>
        <translation>Archivio / risorsa</translation>
    </message>
    <message>
        <source>Kartoteka Rodzin</source>
        <translation>Schedario delle famiglie</translation>
    </message>
    <message>
        <source>Księga Bierzmowanych</source>
        <translation>Registro delle cresime</translation>
    </message>
    <message>
        <source>Księga Chrztów</source>
        <translation>Registro dei battesimi</translation>
    </message>
    <message>
        <source>Księga Intencji</source>
        <translation>Libro delle intenzioni</translation>
    </message>
    <message>
        <source>Księga Zmarłych</source>
        <translation>Registro dei defunti</translation>
    </message>
    <message>
        <source>Księga Ślubów</source>
        <translation>Registro dei matrimoni</translation>
    </message>
    <message>
        <source>Masowe usunięcie</source>
        <translation>Eliminazione multipla</translation>
    </message>
    <message>
        <source>Następna strona ›</source>
        <translation>Pagina successiva ›</translation>
    </message>
    <message>
        <source>Od</source>
        <translation>Dal</translation>
    </message>
    <message>
        <source>Odśwież</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Odśwież wpisy</source>
        <translation>Aggiorna le voci</translation>
    </message>
    <message>
        <source>Ofiary i Finanse</source>
        <translation>Offerte e finanze</translation>
    </message>
    <message>
        <source>Podgląd zmian (Diff)</source>
        <translation>Vedi le modifiche (diff)</translation>
    </message>
    <message>
        <source>Porównanie zmian (Diff)</source>
        <translation>Confronto delle modifiche (diff)</translation>
    </message>
    <message>
        <source>Przywrócenie wersji (Rollback)</source>
        <translation>Ripristino di una versione (rollback)</translation>
    </message>
    <message>
        <source>Przywrócenie z kosza</source>
        <translation>Ripristino dal cestino</translation>
    </message>
    <message>
        <source>Przywrócono</source>
        <translation>Ripristinato</translation>
    </message>
    <message>
        <source>Resetuj filtry</source>
        <translation>Azzera i filtri</translation>
    </message>
    <message>
        <source>Stare wartości: %1</source>
        <translation>Valori precedenti: %1</translation>
    </message>
    <message>
        <source>Synchronizacja aktualizacji</source>
        <translation>Sincronizzazione: aggiornamento</translation>
    </message>
    <message>
        <source>Synchronizacja pobrania</source>
        <translation>Sincronizzazione: scaricamento</translation>
    </message>
    <message>
        <source>Szczegóły / Wersje</source>
        <translation>Dettagli / versioni</translation>
    </message>
    <message>
        <source>Szukaj w logach...</source>
        <translation>Cerca nel registro...</translation>
    </message>
    <message>
        <source>Typ akcji</source>
        <translation>Tipo di azione</translation>
    </message>
    <message>
        <source>Ustawienia Parafii</source>
        <translation>Impostazioni della parrocchia</translation>
    </message>
    <message>
        <source>Usunięcie</source>
        <translation>Eliminazione</translation>
    </message>
    <message>
        <source>Usunięto</source>
        <translation>Eliminato</translation>
    </message>
    <message>
        <source>Utworzenie</source>
        <translation>Creazione</translation>
    </message>
    <message>
        <source>Utworzono</source>
        <translation>Creato</translation>
    </message>
    <message>
        <source>Użytkownik</source>
        <translation>Utente</translation>
    </message>
    <message>
        <source>Wszystkie kartoteki</source>
        <translation>Tutti gli archivi</translation>
    </message>
    <message>
        <source>Wszystkie operacje</source>
        <translation>Tutte le operazioni</translation>
    </message>
    <message>
        <source>Wyeksportowano dziennik zdarzeń: %1</source>
        <translation>Registro degli eventi esportato: %1</translation>
    </message>
    <message>
        <source>Wyświetlanie wpisów %1 - %2</source>
        <translation>Voci mostrate %1 - %2</translation>
    </message>
    <message>
        <source>Zakres dat</source>
        <translation>Intervallo di date</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Ładowanie liczby wpisów...</source>
        <translation>Conteggio delle voci...</translation>
    </message>
    <message>
        <source>Ładowanie...</source>
        <translation>Caricamento...</translation>
    </message>
    <message>
        <source>Łącznie znaleziono: %1 zdarzeń</source>
        <translation>Trovati in totale: %1 eventi</translation>
    </message>
    <message>
        <source>‹ Poprzednia strona</source>
        <translation>‹ Pagina precedente</translation>
    </message>
</context>
<context>
    <name>AuthNotifier</name>
    <message>
        <source>Sesja została zakończona (wygasła lub zakończono ją na innym urządzeniu). Zaloguj się ponownie.</source>
        <translation>La sessione è terminata (è scaduta o è stata chiusa su un altro dispositivo). Accedi di nuovo.</translation>
    </message>
    <message numerus="yes">
        <source>Wylogowano automatycznie po %n min bezczynności. Zaloguj się ponownie, aby kontynuować.</source>
        <translation>
            <numerusform>Disconnessione automatica dopo %n min di inattività. Accedi di nuovo per continuare.</numerusform>
            <numerusform>Disconnessione automatica dopo %n min di inattività. Accedi di nuovo per continuare.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AuthProviders</name>
    <message>
        <source>Brak zapisanych danych biometrycznych. Wpisz e-mail i hasło i zaloguj się raz, aby uaktywnić biometrię.</source>
        <translation>Nessun dato biometrico salvato. Inserisci e-mail e password e accedi una volta per attivare la biometria.</translation>
    </message>
    <message>
        <source>Błąd logowania biometrią: %1</source>
        <translation>Accesso biometrico non riuscito: %1</translation>
    </message>
    <message>
        <source>Zaloguj się do aplikacji Sarvel przy użyciu %1</source>
        <translation>Accedi a Sarvel con %1</translation>
    </message>
</context>
<context>
    <name>AuthRepositoryImpl</name>
    <message>
        <source>Brak połączenia z serwerem. Sprawdź połączenie z Internetem i spróbuj ponownie.</source>
        <translation>Nessuna connessione al server. Controlla la connessione a Internet e riprova.</translation>
    </message>
    <message>
        <source>Hasło musi mieć co najmniej 6 znaków.</source>
        <translation>La password deve avere almeno 6 caratteri.</translation>
    </message>
    <message>
        <source>Konto nie zostało jeszcze aktywowane. Sprawdź swoją skrzynkę e-mail i kliknij link aktywacyjny.</source>
        <translation>L&apos;account non è ancora stato attivato. Controlla la tua casella e-mail e fai clic sul link di attivazione.</translation>
    </message>
    <message>
        <source>Konto o podanych danych nie istnieje. Sprawdź dane lub zarejestruj nowe konto.</source>
        <translation>Non esiste alcun account con questi dati. Controlla i dati o registra un nuovo account.</translation>
    </message>
    <message>
        <source>Nie udało się przekierować do logowania Google</source>
        <translation>Impossibile aprire l&apos;accesso con Google</translation>
    </message>
    <message>
        <source>Nie udało się zalogować przez Google. Spróbuj ponownie.</source>
        <translation>Accesso con Google non riuscito. Riprova.</translation>
    </message>
    <message>
        <source>Nie udało się zalogować. Sprawdź wprowadzone dane i połączenie z siecią.</source>
        <translation>Accesso non riuscito. Controlla i dati inseriti e la connessione di rete.</translation>
    </message>
    <message>
        <source>Nieprawidłowy e-mail/telefon lub hasło. Sprawdź wprowadzone dane.</source>
        <translation>E-mail/telefono o password errati. Controlla i dati inseriti.</translation>
    </message>
    <message>
        <source>Operacja logowania została anulowana.</source>
        <translation>L&apos;accesso è stato annullato.</translation>
    </message>
    <message>
        <source>Podano nieprawidłowy format adresu e-mail.</source>
        <translation>Il formato dell&apos;indirizzo e-mail non è valido.</translation>
    </message>
    <message>
        <source>Rejestracja nie powiodła się - brak użytkownika w odpowiedzi</source>
        <translation>Registrazione non riuscita - la risposta non contiene alcun utente</translation>
    </message>
    <message>
        <source>Ten adres e-mail jest już zarejestrowany w systemie. Użyj opcji logowania.</source>
        <translation>Questo indirizzo e-mail è già registrato. Usa l&apos;accesso.</translation>
    </message>
    <message>
        <source>Twoje konto zostało zablokowane. Skontaktuj się z administratorem parafii.</source>
        <translation>Il tuo account è stato bloccato. Contatta l&apos;amministratore della parrocchia.</translation>
    </message>
    <message>
        <source>Wystąpił nieoczekiwany błąd. Spróbuj ponownie.</source>
        <translation>Si è verificato un errore imprevisto. Riprova.</translation>
    </message>
    <message>
        <source>Zbyt wiele nieudanych prób logowania. Ze względów bezpieczeństwa odczekaj chwilę i spróbuj ponownie.</source>
        <translation>Troppi tentativi di accesso non riusciti. Per sicurezza, attendi un momento e riprova.</translation>
    </message>
</context>
<context>
    <name>BackupManagementSection</name>
    <message>
        <source>Anuluj</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Brak utworzonych kopii zapasowych</source>
        <translation>Nessun backup creato</translation>
    </message>
    <message>
        <source>Błąd odszyfrowania kopii: %1</source>
        <translation>Errore durante la decrittazione: %1</translation>
    </message>
    <message>
        <source>Błąd przywracania z pliku: %1</source>
        <translation>Errore durante il ripristino dal file: %1</translation>
    </message>
    <message>
        <source>Chmura niedostępna: kopia jest tylko na tym urządzeniu do końca sesji.</source>
        <translation>Cloud non disponibile: il backup resta su questo dispositivo solo per questa sessione.</translation>
    </message>
    <message>
        <source>Czyste przywrócenie. Usuwa obecne dane parafii i zastępuje je dokładnie zawartością kopii.</source>
        <translation>Ripristino pulito. Rimuove i dati attuali e li sostituisce con il contenuto del backup.</translation>
    </message>
    <message>
        <source>Dopisuje brakujące rekordy i aktualizuje istniejące. Żadne inne dane nie zostaną skasowane.</source>
        <translation>Aggiunge i record mancanti e aggiorna gli esistenti. Nessun dato verrà cancellato.</translation>
    </message>
    <message>
        <source>Hasła nie są zgodne</source>
        <translation>Le password non coincidono</translation>
    </message>
    <message>
        <source>Hasło odszyfrowania</source>
        <translation>Password di decrittazione</translation>
    </message>
    <message>
        <source>Hasło szyfrowania (opcjonalne)</source>
        <translation>Password di crittografia (opzionale)</translation>
    </message>
    <message>
        <source>Kopia &quot;%1&quot; jest zabezpieczona szyfrowaniem AES-256. Wprowadź hasło:</source>
        <translation>Il backup &quot;%1&quot; è protetto con crittografia AES-256. Inserisci la password:</translation>
    </message>
    <message>
        <source>Kopia &quot;%1&quot; zostanie trwale usunięta z serwera.</source>
        <translation>Il backup &quot;%1&quot; verrà eliminato definitivamente dal server.</translation>
    </message>
    <message>
        <source>Kopia usunięta</source>
        <translation>Backup eliminato</translation>
    </message>
    <message>
        <source>Kopia zapasowa utworzona pomyślnie ✓</source>
        <translation>Backup creato con successo ✓</translation>
    </message>
    <message>
        <source>Kopia zastąpi %1 innych rekordów, które mają te same numery aktów:
%2
Czy zastąpić te rekordy?</source>
        <translation>Il backup sostituirebbe %1 altri record con gli stessi numeri di atto:
%2
Sostituire questi record?</translation>
    </message>
    <message>
        <source>Kopie zapasowe</source>
        <translation>Copie di backup</translation>
    </message>
    <message>
        <source>Możesz zabezpieczyć kopię silnym hasłem szyfrowania (AES-256). Pozostaw puste, aby utworzyć standardowy plik ZIP.</source>
        <translation>Puoi proteggere la copia con crittografia forte AES-256. Lascia vuoto per creare un file ZIP standard.</translation>
    </message>
    <message>
        <source>Nie udało się pobrać: %1</source>
        <translation>Impossibile scaricare: %1</translation>
    </message>
    <message>
        <source>Nie udało się przywrócić kopii: %1</source>
        <translation>Impossibile ripristinare il backup: %1</translation>
    </message>
    <message>
        <source>Nie udało się usunąć kopii: %1</source>
        <translation>Impossibile eliminare il backup: %1</translation>
    </message>
    <message>
        <source>Nie udało się utworzyć kopii: %1</source>
        <translation>Impossibile creare il backup: %1</translation>
    </message>
    <message>
        <source>Nie udało się załadować kopii: %1</source>
        <translation>Impossibile caricare i backup: %1</translation>
    </message>
    <message>
        <source>Odszyfrowano i przywrócono kopię ✓ (Wysłano e-mail bezpieczeństwa)</source>
        <translation>Decifrato e ripristinato il backup ✓ (Email di sicurezza inviata)</translation>
    </message>
    <message>
        <source>Odszyfruj</source>
        <translation>Decifra</translation>
    </message>
    <message>
        <source>Plik &quot;%1&quot; jest zabezpieczony szyfrowaniem AES-256. Wprowadź hasło, aby go odszyfrować:</source>
        <translation>Il file &quot;%1&quot; è protetto da crittografia AES-256. Inserisci la password per decifrarlo:</translation>
    </message>
    <message>
        <source>Pobierz</source>
        <translation>Scarica</translation>
    </message>
    <message>
        <source>Pobierz plik</source>
        <translation>Scarica file</translation>
    </message>
    <message>
        <source>Pobrana kopia zapasowa jest zabezpieczona szyfrowaniem AES-256. Wprowadź hasło:</source>
        <translation>Il backup scaricato è protetto da crittografia AES-256. Inserisci la password:</translation>
    </message>
    <message>
        <source>Pobrano kopię ✓</source>
        <translation>Backup scaricato ✓</translation>
    </message>
    <message>
        <source>Powtórz hasło</source>
        <translation>Ripeti la password</translation>
    </message>
    <message>
        <source>Przywracanie kopii</source>
        <translation>Ripristina Backup</translation>
    </message>
    <message>
        <source>Przywracanie kopii: zapisano %1 z %2 rekordów…</source>
        <translation>Ripristino del backup: scritti %1 di %2 record…</translation>
    </message>
    <message>
        <source>Przywracanie z pliku ZIP</source>
        <translation>Ripristino da file ZIP</translation>
    </message>
    <message>
        <source>Przywrócono kopię z pliku pomyślnie ✓ (Wysłano e-mail bezpieczeństwa)</source>
        <translation>Backup ripristinato dal file con successo ✓ (Email di sicurezza inviata)</translation>
    </message>
    <message>
        <source>Przywrócono kopię ✓ (Wysłano e-mail bezpieczeństwa)</source>
        <translation>Backup ripristinato ✓ (Email di sicurezza inviata)</translation>
    </message>
    <message>
        <source>Przywróć</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Przywróć kopię</source>
        <translation>Ripristina backup</translation>
    </message>
    <message>
        <source>Rekordy o tych samych numerach aktów</source>
        <translation>Record con gli stessi numeri di atto</translation>
    </message>
    <message>
        <source>Scal z bazą (Zalecane)</source>
        <translation>Unisci con il database (Consigliato)</translation>
    </message>
    <message>
        <source>Serwer i pozostałe urządzenia parafii przyjmą zawartość kopii przy najbliższej synchronizacji; rekordy dodane po jej utworzeniu zostaną usunięte wszędzie.</source>
        <translation>Il server e gli altri dispositivi della parrocchia riceveranno il contenuto del backup alla prossima sincronizzazione; i record aggiunti dopo la sua creazione verranno eliminati ovunque.</translation>
    </message>
    <message>
        <source>Tworzenie i zabezpieczanie kopii zapasowej…</source>
        <translation>Creazione e protezione del backup in corso...</translation>
    </message>
    <message>
        <source>Tworzenie kopii zapasowej</source>
        <translation>Crea Copia di Backup</translation>
    </message>
    <message>
        <source>Usunąć kopię zapasową?</source>
        <translation>Eliminare il backup?</translation>
    </message>
    <message>
        <source>Usuń</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Usuń kopię</source>
        <translation>Elimina backup</translation>
    </message>
    <message>
        <source>Utwórz kopię</source>
        <translation>Crea backup</translation>
    </message>
    <message>
        <source>Wczytaj z pliku</source>
        <translation>Carica da file</translation>
    </message>
    <message>
        <source>Wczytaj z pliku (.zip)</source>
        <translation>Carica da file (.zip)</translation>
    </message>
    <message>
        <source>Wpisz hasło lub pozostaw puste</source>
        <translation>Inserisci password o lascia vuoto</translation>
    </message>
    <message>
        <source>Wybierz sposób przywracania danych z kopii &quot;%1&quot;.</source>
        <translation>Seleziona la modalità di ripristino per &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Wybierz tryb przywracania z pliku &quot;%1&quot;.</source>
        <translation>Seleziona la modalità di ripristino per &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Wymagane hasło</source>
        <translation>Password Richiesta</translation>
    </message>
    <message>
        <source>Zapisano w chmurze.</source>
        <translation>Salvato nel cloud.</translation>
    </message>
    <message>
        <source>Zastąp</source>
        <translation>Sostituisci</translation>
    </message>
    <message>
        <source>Zastąp wszystko</source>
        <translation>Sostituisci tutto</translation>
    </message>
    <message>
        <source>Zaszyfrowana kopia (AES-256) utworzona pomyślnie ✓</source>
        <translation>Backup crittografato (AES-256) creato con successo ✓</translation>
    </message>
    <message>
        <source>Zaszyfrowana kopia zapasowa</source>
        <translation>Backup Crittografato</translation>
    </message>
</context>
<context>
    <name>BaptismFormDialog</name>
    <message>
        <source>Adnotacje i uwagi</source>
        <translation>Annotazioni e note</translation>
    </message>
    <message>
        <source>Adres matki jest taki sam jak ojca</source>
        <translation>L&apos;indirizzo della madre è quello del padre</translation>
    </message>
    <message>
        <source>Bez ślubu</source>
        <translation>Senza matrimonio</translation>
    </message>
    <message>
        <source>Bieżąca parafia</source>
        <translation>Parrocchia attuale</translation>
    </message>
    <message>
        <source>Brak kapłanów w parafii. Dodaj w Ustawieniach Parafii lub wybierz „Inny”.</source>
        <translation>Nessun sacerdote nella parrocchia. Aggiungili nelle impostazioni della parrocchia o scegli «Altro».</translation>
    </message>
    <message>
        <source>Chrzest został pomyślnie dodany</source>
        <translation>Il battesimo è stato aggiunto</translation>
    </message>
    <message>
        <source>Chrzest został pomyślnie zaktualizowany</source>
        <translation>Il battesimo è stato aggiornato</translation>
    </message>
    <message>
        <source>Chrzestni</source>
        <translation>Padrini</translation>
    </message>
    <message>
        <source>Dane ochrzczonego</source>
        <translation>Il battezzato</translation>
    </message>
    <message>
        <source>Data Chrztu</source>
        <translation>Data del battesimo</translation>
    </message>
    <message>
        <source>Data Urodzenia (opcjonalnie)</source>
        <translation>Data di nascita (facoltativa)</translation>
    </message>
    <message>
        <source>Data chrztu jest wymagana</source>
        <translation>La data del battesimo è obbligatoria</translation>
    </message>
    <message>
        <source>Data chrztu nie może być wcześniejsza niż data urodzenia dziecka.</source>
        <translation>La data del battesimo non può precedere la data di nascita del bambino.</translation>
    </message>
    <message>
        <source>Edycja chrztu</source>
        <translation>Modifica battesimo</translation>
    </message>
    <message>
        <source>Imię Ochrzczonego</source>
        <translation>Nome del battezzato</translation>
    </message>
    <message>
        <source>Inne</source>
        <translation>Altro</translation>
    </message>
    <message>
        <source>Inny</source>
        <translation>Altro</translation>
    </message>
    <message>
        <source>Inny typ związku (opisz)</source>
        <translation>Altro tipo di unione (descrivere)</translation>
    </message>
    <message>
        <source>Kapłan (parafia)</source>
        <translation>Sacerdote (parrocchia)</translation>
    </message>
    <message>
        <source>Kapłan udzielający</source>
        <translation>Sacerdote celebrante</translation>
    </message>
    <message>
        <source>Małżeństwo</source>
        <translation>Matrimonio</translation>
    </message>
    <message>
        <source>Małżeństwo katolickie</source>
        <translation>Matrimonio cattolico</translation>
    </message>
    <message>
        <source>Małżeństwo rodziców</source>
        <translation>Unione dei genitori</translation>
    </message>
    <message>
        <source>Miejsce chrztu</source>
        <translation>Luogo del battesimo</translation>
    </message>
    <message>
        <source>Nazwisko Ochrzczonego</source>
        <translation>Cognome del battezzato</translation>
    </message>
    <message>
        <source>Nazwisko Panieńskie Matki</source>
        <translation>Cognome da nubile della madre</translation>
    </message>
    <message>
        <source>Nowy chrzest</source>
        <translation>Nuovo battesimo</translation>
    </message>
    <message>
        <source>Numer aktu urodzenia</source>
        <translation>Numero dell&apos;atto di nascita</translation>
    </message>
    <message>
        <source>Odczyt ze zdjęcia: Wprowadzono dane aktu chrztu do formularza.</source>
        <translation>Lettura della foto: i dati dell&apos;atto di battesimo sono nel modulo.</translation>
    </message>
    <message>
        <source>Podaj opis dla pola Inne</source>
        <translation>Descrivi l&apos;altro tipo di unione</translation>
    </message>
    <message>
        <source>Rodzice dziecka</source>
        <translation>Genitori</translation>
    </message>
    <message>
        <source>Szafarz i miejsce chrztu</source>
        <translation>Ministro e luogo del battesimo</translation>
    </message>
    <message>
        <source>UWAGI</source>
        <translation>NOTE</translation>
    </message>
    <message>
        <source>Wpisy (Bierzmowanie, małżeństwa, święceń wyższych, profesje zakonne)</source>
        <translation>Annotazioni (cresima, matrimonio, ordinazione, professione religiosa)</translation>
    </message>
    <message>
        <source>Wybierz typ połączenia</source>
        <translation>Scegli il tipo di unione</translation>
    </message>
    <message>
        <source>Związek niesakramentalny</source>
        <translation>Unione non sacramentale</translation>
    </message>
    <message>
        <source>chrztu</source>
        <translation>del battesimo</translation>
    </message>
    <message>
        <source>nazwa, adres</source>
        <translation>nome, indirizzo</translation>
    </message>
</context>
<context>
    <name>BaptismFormNotifier</name>
    <message>
        <source>Nie wybrano parafii, więc chrztu nie zapisano. Wybierz parafię i spróbuj ponownie.</source>
        <translation>Nessuna parrocchia scelta: il battesimo non è stato salvato. Scegli una parrocchia e riprova.</translation>
    </message>
</context>
<context>
    <name>BaptismPreviewDialog</name>
    <message numerus="yes">
        <source>%n lat</source>
        <translation>
            <numerusform>%n anno</numerusform>
            <numerusform>%n anni</numerusform>
        </translation>
    </message>
    <message>
        <source>(z d. %1)</source>
        <translation>(nata %1)</translation>
    </message>
    <message>
        <source>Akt Chrztu</source>
        <translation>Atto di battesimo</translation>
    </message>
    <message>
        <source>Akt chrztu nr %1 • Data: %2</source>
        <translation>Atto di battesimo n. %1 • Data: %2</translation>
    </message>
    <message>
        <source>Akt chrztu został zsynchronizowany z bazą w chmurze.</source>
        <translation>L&apos;atto di battesimo è stato sincronizzato con il database online.</translation>
    </message>
    <message>
        <source>Akt chrztu zsynchronizowany z bazą w chmurze</source>
        <translation>Atto di battesimo sincronizzato con il database online</translation>
    </message>
    <message>
        <source>Akt nr: %1</source>
        <translation>Atto n.: %1</translation>
    </message>
    <message>
        <source>Akt urodzenia (USC)</source>
        <translation>Atto di nascita (stato civile)</translation>
    </message>
    <message>
        <source>Chrzest: %1</source>
        <translation>Battesimo: %1</translation>
    </message>
    <message>
        <source>Dane osoby ochrzczonej</source>
        <translation>La persona battezzata</translation>
    </message>
    <message>
        <source>Data chrztu</source>
        <translation>Data del battesimo</translation>
    </message>
    <message>
        <source>Data urodzenia</source>
        <translation>Data di nascita</translation>
    </message>
    <message>
        <source>Dodatkowe uwagi kancelaryjne</source>
        <translation>Altre note di segreteria</translation>
    </message>
    <message>
        <source>Edytuj chrzest</source>
        <translation>Modifica il battesimo</translation>
    </message>
    <message>
        <source>Imię i nazwisko</source>
        <translation>Nome e cognome</translation>
    </message>
    <message>
        <source>Inny rodzaj związku</source>
        <translation>Altro tipo di unione</translation>
    </message>
    <message>
        <source>Inny: %1</source>
        <translation>Altro: %1</translation>
    </message>
    <message>
        <source>Kliknij, aby natychmiast zsynchronizować ten akt chrztu z bazą w chmurze</source>
        <translation>Fai clic per sincronizzare subito questo atto di battesimo con il database online</translation>
    </message>
    <message>
        <source>Matka chrzestna</source>
        <translation>Madrina</translation>
    </message>
    <message>
        <source>Matka chrzestna — Parafia / Adres</source>
        <translation>Madrina — parrocchia / indirizzo</translation>
    </message>
    <message>
        <source>Matka — Adres zamieszkania</source>
        <translation>Madre — indirizzo</translation>
    </message>
    <message>
        <source>Matka — Imię i nazwisko</source>
        <translation>Madre — nome e cognome</translation>
    </message>
    <message>
        <source>Matka — Wiek / Wyznanie</source>
        <translation>Madre — età / religione</translation>
    </message>
    <message>
        <source>Małżeństwo cywilne</source>
        <translation>Matrimonio civile</translation>
    </message>
    <message>
        <source>Małżeństwo kościelne (katolickie)</source>
        <translation>Matrimonio religioso (cattolico)</translation>
    </message>
    <message>
        <source>Małżeństwo niekatolickie</source>
        <translation>Matrimonio non cattolico</translation>
    </message>
    <message>
        <source>Miejsce chrztu</source>
        <translation>Luogo del battesimo</translation>
    </message>
    <message>
        <source>Nie udało się zsynchronizować aktu chrztu. Sprawdź połączenie z siecią.</source>
        <translation>Impossibile sincronizzare l&apos;atto di battesimo. Controlla la connessione.</translation>
    </message>
    <message>
        <source>Numer aktu chrztu</source>
        <translation>Numero dell&apos;atto di battesimo</translation>
    </message>
    <message>
        <source>Ojciec chrzestny</source>
        <translation>Padrino</translation>
    </message>
    <message>
        <source>Ojciec chrzestny — Parafia / Adres</source>
        <translation>Padrino — parrocchia / indirizzo</translation>
    </message>
    <message>
        <source>Ojciec — Adres zamieszkania</source>
        <translation>Padre — indirizzo</translation>
    </message>
    <message>
        <source>Ojciec — Imię i nazwisko</source>
        <translation>Padre — nome e cognome</translation>
    </message>
    <message>
        <source>Ojciec — Wiek / Wyznanie</source>
        <translation>Padre — età / religione</translation>
    </message>
    <message>
        <source>Rodzice chrzestni</source>
        <translation>Padrini</translation>
    </message>
    <message>
        <source>Rodzice dziecka</source>
        <translation>Genitori del bambino</translation>
    </message>
    <message>
        <source>Szafarz sakramentu</source>
        <translation>Ministro del sacramento</translation>
    </message>
    <message>
        <source>Taki sam jak ojca</source>
        <translation>Uguale a quello del padre</translation>
    </message>
    <message>
        <source>Urodzenie: %1</source>
        <translation>Nascita: %1</translation>
    </message>
    <message>
        <source>Wpisy proboszcza / Adnotacje kanoniczne (bierzmowanie, ślub)</source>
        <translation>Annotazioni del parroco / canoniche (cresima, matrimonio)</translation>
    </message>
    <message>
        <source>Wpisy proboszcza i uwagi kancelaryjne</source>
        <translation>Annotazioni del parroco e note di segreteria</translation>
    </message>
    <message>
        <source>Wystąpił błąd podczas synchronizacji aktu chrztu.</source>
        <translation>Errore durante la sincronizzazione dell&apos;atto di battesimo.</translation>
    </message>
    <message>
        <source>Związek niesakramentalny / brak ślubu</source>
        <translation>Unione non sacramentale / non sposati</translation>
    </message>
    <message>
        <source>Związek rodziców</source>
        <translation>Unione dei genitori</translation>
    </message>
</context>
<context>
    <name>BaptismProviders</name>
    <message>
        <source>Brak ID parafii do pobrania chrztów.</source>
        <translation>Nessun ID parrocchia per caricare i battesimi.</translation>
    </message>
    <message numerus="yes">
        <source>Cofnij import chrztów (%n rekordów)</source>
        <translation>
            <numerusform>Annulla importazione battesimi (%n record)</numerusform>
            <numerusform>Annulla importazione battesimi (%n record)</numerusform>
        </translation>
    </message>
    <message>
        <source>Nie udało się cofnąć importu chrztów.</source>
        <translation>Impossibile annullare l&apos;importazione dei battesimi.</translation>
    </message>
    <message>
        <source>Nie udało się przywrócić usuniętych wpisów chrztu.</source>
        <translation>Impossibile ripristinare gli atti di battesimo eliminati.</translation>
    </message>
    <message>
        <source>Usunięto chrzest</source>
        <translation>Battesimo eliminato</translation>
    </message>
</context>
<context>
    <name>BaptismsListPage</name>
    <message>
        <source>Brak chrztów w kartotece</source>
        <translation>Nessun battesimo nel registro</translation>
    </message>
    <message>
        <source>Data chrztu: %1</source>
        <translation>Data del battesimo: %1</translation>
    </message>
    <message>
        <source>Imię i nazwisko ochrzczonego: %1</source>
        <translation>Nome del battezzato: %1</translation>
    </message>
    <message>
        <source>Miejsce chrztu: %1</source>
        <translation>Luogo del battesimo: %1</translation>
    </message>
    <message>
        <source>Nie znaleziono pasujących chrztów</source>
        <translation>Nessun battesimo corrispondente trovato</translation>
    </message>
    <message>
        <source>Numer aktu chrztu: %1</source>
        <translation>Numero dell’atto di battesimo: %1</translation>
    </message>
    <message numerus="yes">
        <source>Pomyślnie dodano %n aktów chrztu do księgi.</source>
        <translation>
            <numerusform>Aggiunto %n atto di battesimo al registro.</numerusform>
            <numerusform>Aggiunti %n atti di battesimo al registro.</numerusform>
        </translation>
    </message>
    <message>
        <source>Szafarz: %1</source>
        <translation>Ministro: %1</translation>
    </message>
    <message>
        <source>Wydruki chrztów</source>
        <translation>Stampe dei battesimi</translation>
    </message>
    <message>
        <source>Wybierz dokument do wygenerowania dla wybranej kartoteki chrztów.</source>
        <translation>Scegli il documento da generare per la scheda di battesimo scelta.</translation>
    </message>
    <message>
        <source>Wybierz wydruk chrztu</source>
        <translation>Scegli una stampa del battesimo</translation>
    </message>
</context>
<context>
    <name>BatchOcrReviewDialog</name>
    <message>
        <source>&lt;b&gt;Sprawdź dane przed zapisaniem&lt;/b&gt;&lt;br&gt;Sprawdź i zatwierdź każdy wpis. Nic nie zapisze się w księdze bez Twojej zgody.</source>
        <translation>&lt;b&gt;Controlla i dati prima del salvataggio&lt;/b&gt;&lt;br&gt;Controlla e approva ogni atto. Nulla viene scritto nel registro senza il tuo consenso.</translation>
    </message>
    <message>
        <source>Adnotacje: %1</source>
        <translation>Annotazioni: %1</translation>
    </message>
    <message>
        <source>Akcje</source>
        <translation>Azioni</translation>
    </message>
    <message>
        <source>Akt nr %1</source>
        <translation>Atto n. %1</translation>
    </message>
    <message>
        <source>Brak danych osoby</source>
        <translation>Nessun dato della persona</translation>
    </message>
    <message>
        <source>Brak nr</source>
        <translation>Senza numero</translation>
    </message>
    <message>
        <source>Brak pozycji do wyświetlenia. Dodaj skan księgi.</source>
        <translation>Nessun atto da mostrare. Aggiungi una scansione del registro.</translation>
    </message>
    <message>
        <source>Błąd zapisu do księgi: %1</source>
        <translation>Errore di salvataggio nel registro: %1</translation>
    </message>
    <message>
        <source>Data sakramentu</source>
        <translation>Data del sacramento</translation>
    </message>
    <message>
        <source>Data sakramentu: %1</source>
        <translation>Data del sacramento: %1</translation>
    </message>
    <message>
        <source>Do weryfikacji (</source>
        <translation>Da verificare (</translation>
    </message>
    <message>
        <source>Dodaj kolejną stronę A4 do tej samej partii</source>
        <translation>Aggiungi un&apos;altra pagina A4 allo stesso lotto</translation>
    </message>
    <message>
        <source>Edytuj wpis</source>
        <translation>Modifica l&apos;atto</translation>
    </message>
    <message>
        <source>Eksportuj zweryfikowaną listę do pliku CSV</source>
        <translation>Esporta l&apos;elenco verificato in un file CSV</translation>
    </message>
    <message>
        <source>Hurtowe formuły</source>
        <translation>Formule in blocco</translation>
    </message>
    <message>
        <source>Imię i nazwisko / Podmiot</source>
        <translation>Nome / Soggetto</translation>
    </message>
    <message>
        <source>Kartoteka Rodzin (Kolędowa)</source>
        <translation>Schedario delle famiglie (benedizioni)</translation>
    </message>
    <message>
        <source>Karty</source>
        <translation>Schede</translation>
    </message>
    <message>
        <source>Kolejny skan</source>
        <translation>Scansione successiva</translation>
    </message>
    <message>
        <source>Kopiuj tekst</source>
        <translation>Copia il testo</translation>
    </message>
    <message>
        <source>Księga Bierzmowanych</source>
        <translation>Registro delle cresime</translation>
    </message>
    <message>
        <source>Księga Chrztów (Liber Baptisatorum)</source>
        <translation>Registro dei battesimi (Liber Baptisatorum)</translation>
    </message>
    <message>
        <source>Księga I Komunii Świętej (Liber Primocommunicantium)</source>
        <translation>Registro delle prime comunioni (Liber Primocommunicantium)</translation>
    </message>
    <message>
        <source>Księga Intencji Mszalnych</source>
        <translation>Registro delle intenzioni di Messa</translation>
    </message>
    <message>
        <source>Księga Małżeństw (Liber Matrimoniorum)</source>
        <translation>Registro dei matrimoni (Liber Matrimoniorum)</translation>
    </message>
    <message>
        <source>Księga Ofiar i Wpływów</source>
        <translation>Registro delle offerte e delle entrate</translation>
    </message>
    <message>
        <source>Księga Parafialna</source>
        <translation>Registro parrocchiale</translation>
    </message>
    <message>
        <source>Księga Zmarłych (Liber Defunctorum)</source>
        <translation>Registro dei defunti (Liber Defunctorum)</translation>
    </message>
    <message>
        <source>Księga: %1</source>
        <translation>Registro: %1</translation>
    </message>
    <message>
        <source>M: %1</source>
        <translation>M: %1</translation>
    </message>
    <message>
        <source>Matka: %1</source>
        <translation>Madre: %1</translation>
    </message>
    <message>
        <source>Miejsce: %1</source>
        <translation>Luogo: %1</translation>
    </message>
    <message>
        <source>Nie udało się zapisać pliku CSV: %1</source>
        <translation>Impossibile salvare il file CSV: %1</translation>
    </message>
    <message>
        <source>Nieczytelna data sakramentu – uzupełnij ją przed zapisem.</source>
        <translation>Data del sacramento illeggibile – completala prima del salvataggio.</translation>
    </message>
    <message>
        <source>Nieczytelna kwota – uzupełnij ją przed zapisem.</source>
        <translation>Importo illeggibile – completalo prima del salvataggio.</translation>
    </message>
    <message>
        <source>Nr aktu</source>
        <translation>N. atto</translation>
    </message>
    <message>
        <source>O: %1</source>
        <translation>P: %1</translation>
    </message>
    <message numerus="yes">
        <source>Odczytane pozycje (%n) nie zostaną zapisane w księdze.</source>
        <translation>
            <numerusform>La voce letta (%n) non sarà salvata nel registro.</numerusform>
            <numerusform>Le voci lette (%n) non saranno salvate nel registro.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Odczytano %n osób ze zdjęcia. Sprawdź dane przed zapisaniem do księgi.</source>
        <translation>
            <numerusform>Letta %n persona dalla foto. Controlla i dati prima di salvarli nel registro.</numerusform>
            <numerusform>Lette %n persone dalla foto. Controlla i dati prima di salvarli nel registro.</numerusform>
        </translation>
    </message>
    <message>
        <source>Odrzuć</source>
        <translation>Scarta</translation>
    </message>
    <message>
        <source>Odrzuć z listy</source>
        <translation>Togli dall&apos;elenco</translation>
    </message>
    <message>
        <source>Ojciec: %1</source>
        <translation>Padre: %1</translation>
    </message>
    <message>
        <source>Osoby powiązane</source>
        <translation>Persone collegate</translation>
    </message>
    <message>
        <source>Patron (bierzm.): %1</source>
        <translation>Patrono (cresima): %1</translation>
    </message>
    <message>
        <source>Pewność</source>
        <translation>Affidabilità</translation>
    </message>
    <message>
        <source>Pewność %1</source>
        <translation>Affidabilità %1</translation>
    </message>
    <message>
        <source>Pewność: %1</source>
        <translation>Affidabilità: %1</translation>
    </message>
    <message>
        <source>Pobierz CSV</source>
        <translation>Scarica CSV</translation>
    </message>
    <message>
        <source>Pobrano plik CSV z rozpoznanymi aktami: %1</source>
        <translation>File CSV con gli atti riconosciuti salvato: %1</translation>
    </message>
    <message>
        <source>Podgląd surowego tekstu ze skanu (Ground Truth)</source>
        <translation>Anteprima del testo grezzo della scansione (ground truth)</translation>
    </message>
    <message>
        <source>Pozycja %1</source>
        <translation>Atto %1</translation>
    </message>
    <message>
        <source>Skopiowano tekst źródłowy do schowka.</source>
        <translation>Testo sorgente copiato negli appunti.</translation>
    </message>
    <message>
        <source>Skopiuj cały surowy tekst do schowka systemowego</source>
        <translation>Copia tutto il testo grezzo negli appunti di sistema</translation>
    </message>
    <message>
        <source>Surowy odczyt tekstu ze stron przed podziałem na pozycje księgi</source>
        <translation>Il testo grezzo letto dalle pagine prima della suddivisione in atti del registro</translation>
    </message>
    <message>
        <source>Szafarz: %1</source>
        <translation>Ministro: %1</translation>
    </message>
    <message>
        <source>Szkoła/klasa: %1</source>
        <translation>Scuola/classe: %1</translation>
    </message>
    <message>
        <source>Szukaj w wynikach...</source>
        <translation>Cerca nei risultati...</translation>
    </message>
    <message>
        <source>Tabela</source>
        <translation>Tabella</translation>
    </message>
    <message>
        <source>Tekst źródłowy</source>
        <translation>Testo sorgente</translation>
    </message>
    <message>
        <source>Tekst źródłowy ze skanu (Ground Truth)</source>
        <translation>Testo sorgente della scansione (ground truth)</translation>
    </message>
    <message>
        <source>Urodzenie / Zgon</source>
        <translation>Nascita / Morte</translation>
    </message>
    <message>
        <source>Urodzenie: %1</source>
        <translation>Nascita: %1</translation>
    </message>
    <message>
        <source>Uzupełnij datę sakramentu przed zapisem (pozycje: %1</source>
        <translation>Completa la data del sacramento prima del salvataggio (atti: %1</translation>
    </message>
    <message>
        <source>Wczytaj ze zdjęcia lub skanu</source>
        <translation>Carica da foto o scansione</translation>
    </message>
    <message>
        <source>Wróć do przeglądu</source>
        <translation>Torna alla verifica</translation>
    </message>
    <message>
        <source>Wszystkie</source>
        <translation>Tutti</translation>
    </message>
    <message>
        <source>Wszystkie (</source>
        <translation>Tutti (</translation>
    </message>
    <message>
        <source>Wybór</source>
        <translation>Scelta</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Zamknij bez zapisu</source>
        <translation>Chiudi senza salvare</translation>
    </message>
    <message>
        <source>Zamknij podgląd tekstu</source>
        <translation>Chiudi l&apos;anteprima del testo</translation>
    </message>
    <message>
        <source>Zamknąć bez zapisu?</source>
        <translation>Chiudere senza salvare?</translation>
    </message>
    <message>
        <source>Zapisywanie...</source>
        <translation>Salvataggio...</translation>
    </message>
    <message>
        <source>Zapisz (</source>
        <translation>Salva (</translation>
    </message>
    <message>
        <source>Zapisz (0)</source>
        <translation>Salva (0)</translation>
    </message>
    <message>
        <source>Zapisz zaznaczone pozycje bezpośrednio w księdze parafialnej</source>
        <translation>Salva gli atti selezionati direttamente nel registro parrocchiale</translation>
    </message>
    <message>
        <source>Zastosowano hurtowe formuły dla %1 pozycji.</source>
        <translation>Formule in blocco applicate a %1 atti.</translation>
    </message>
    <message>
        <source>Zastosuj wspólnego szafarza, parafię, rok lub formułę do zaznaczonych pozycji</source>
        <translation>Applica un ministro, una parrocchia, un anno o una formula comuni agli atti selezionati</translation>
    </message>
    <message>
        <source>Zatwierdź pewne</source>
        <translation>Approva quelli sicuri</translation>
    </message>
    <message>
        <source>Zaznacz co najmniej jedną pozycję do eksportu.</source>
        <translation>Seleziona almeno un atto da esportare.</translation>
    </message>
    <message>
        <source>Zaznacz co najmniej jedną pozycję do zapisania.</source>
        <translation>Seleziona almeno un atto da salvare.</translation>
    </message>
    <message>
        <source>Zaznacz tylko pozycje z wysoką pewnością (≥85%) bez uwag</source>
        <translation>Seleziona solo gli atti con affidabilità alta (≥85%) senza avvisi</translation>
    </message>
    <message>
        <source>Zaznaczono %1 pozycji zweryfikowanych z wysoką pewnością (≥85%).</source>
        <translation>Selezionati %1 atti verificati con affidabilità alta (≥85%).</translation>
    </message>
    <message>
        <source>Zaznaczono %1 z %2</source>
        <translation>Selezionati %1 di %2</translation>
    </message>
    <message>
        <source>Zgon: %1</source>
        <translation>Morte: %1</translation>
    </message>
    <message>
        <source>Św/Chrz: %1</source>
        <translation>Test./Padr.: %1</translation>
    </message>
    <message>
        <source>Świadkowie/Chrzestni: %1</source>
        <translation>Testimoni/Padrini: %1</translation>
    </message>
    <message>
        <source>✓ Pewne (</source>
        <translation>✓ Sicuri (</translation>
    </message>
    <message>
        <source>nieznany błąd</source>
        <translation>errore sconosciuto</translation>
    </message>
</context>
<context>
    <name>BiometricAccountSetupDialog</name>
    <message>
        <source>%1 została pomyślnie aktywowana dla konta %2!</source>
        <translation>%1 è stata abilitata con successo per l&apos;account %2!</translation>
    </message>
    <message>
        <source>Aktywowanie...</source>
        <translation>Attivazione...</translation>
    </message>
    <message>
        <source>Aktywujesz szybkie logowanie biometryczne (Face ID / Touch ID / Odcisk Palca) dla konta:</source>
        <translation>Stai attivando l&apos;accesso biometrico rapido (Face ID / Touch ID / Impronta digitale) per l&apos;account:</translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Hasło do konta</source>
        <translation>Password dell&apos;account</translation>
    </message>
    <message>
        <source>Konfiguracja biometrii</source>
        <translation>Configurazione biometria</translation>
    </message>
    <message>
        <source>Nie odnaleziono adresu e-mail zalogowanego użytkownika.</source>
        <translation>Indirizzo email dell&apos;utente connesso non trovato.</translation>
    </message>
    <message>
        <source>Potwierdź hasło do swojego konta, aby zapisać je w bezpiecznym magazynie urządzenia:</source>
        <translation>Conferma la password del tuo account per salvarla nell&apos;archivio sicuro del dispositivo:</translation>
    </message>
    <message>
        <source>Potwierdź tożsamość biometrią (%1), aby aktywować szybkie logowanie</source>
        <translation>Conferma l&apos;identità con la biometria (%1) per abilitare l&apos;accesso rapido</translation>
    </message>
    <message>
        <source>Weryfikacja biometryczna została anulowana lub nie powiodła się.</source>
        <translation>La verifica biometrica è stata annullata o non è riuscita.</translation>
    </message>
    <message>
        <source>Wpisz hasło do konta</source>
        <translation>Inserisci la password dell&apos;account</translation>
    </message>
    <message>
        <source>Włącz biometrię</source>
        <translation>Abilita biometria</translation>
    </message>
</context>
<context>
    <name>BulkFormulaDialog</name>
    <message>
        <source>Anuluj</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Formuła kanoniczna / Adnotacja</source>
        <translation>Formula canonica / Annotazione</translation>
    </message>
    <message>
        <source>Hurtowe formuły księgi</source>
        <translation>Formule in blocco del registro</translation>
    </message>
    <message>
        <source>Parafia / Miejscowość</source>
        <translation>Parrocchia / Località</translation>
    </message>
    <message>
        <source>Rok sakramentu</source>
        <translation>Anno del sacramento</translation>
    </message>
    <message>
        <source>Szafarz / Celebrans</source>
        <translation>Ministro / Celebrante</translation>
    </message>
    <message>
        <source>Szybkie szablony formuł dla tej księgi:</source>
        <translation>Modelli rapidi di formule per questo registro:</translation>
    </message>
    <message>
        <source>Wpisz lub wybierz z gotowych szablonów poniżej</source>
        <translation>Scrivi o scegli uno dei modelli pronti qui sotto</translation>
    </message>
    <message>
        <source>Wprowadź wartości, które mają zostać przypisane do zaznaczonych aktów. Pozostaw puste pola, jeśli nie chcesz ich zmieniać.</source>
        <translation>Inserisci i valori da assegnare agli atti selezionati. Lascia vuoto un campo da non modificare.</translation>
    </message>
    <message>
        <source>Zastosuj</source>
        <translation>Applica</translation>
    </message>
    <message numerus="yes">
        <source>Zastosuj do %n zaznaczonych pozycji</source>
        <translation>
            <numerusform>Applica a %n atto selezionato</numerusform>
            <numerusform>Applica a %n atti selezionati</numerusform>
        </translation>
    </message>
    <message>
        <source>Zastosuj te formuły do zaznaczonych pozycji</source>
        <translation>Applica queste formule agli atti selezionati</translation>
    </message>
    <message>
        <source>np. 1985</source>
        <translation>ad es. 1985</translation>
    </message>
    <message>
        <source>np. Parafia pw. św. Wojciecha</source>
        <translation>ad es. Parrocchia di Sant&apos;Adalberto</translation>
    </message>
    <message>
        <source>np. ks. prob. Jan Kowalski</source>
        <translation>ad es. don Jan Kowalski, parroco</translation>
    </message>
</context>
<context>
    <name>CommunityPrayerWallPage</name>
    <message>
        <source>Aktualne intencje parafian (%1)</source>
        <translation>Intenzioni attuali dei parrocchiani (%1)</translation>
    </message>
    <message>
        <source>Anonimowo</source>
        <translation>Anonimo</translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Dodaj intencję</source>
        <translation>Aggiungi l&apos;intenzione</translation>
    </message>
    <message>
        <source>Intencja modlitewna</source>
        <translation>Intenzione di preghiera</translation>
    </message>
    <message>
        <source>Intencja została dodana do modlitwy wspólnoty.</source>
        <translation>L&apos;intenzione è stata aggiunta alla preghiera della comunità.</translation>
    </message>
    <message>
        <source>Na przykład: Anna, Tomasz</source>
        <translation>Ad esempio: Anna, Tommaso</translation>
    </message>
    <message>
        <source>Treść intencji modlitewnej</source>
        <translation>Intenzione di preghiera</translation>
    </message>
    <message>
        <source>Twoja intencja pojawi się na ścianie modlitwy i inni parafianie będą mogli wspierać Cię swoją modlitwą.</source>
        <translation>La tua intenzione comparirà sul muro di preghiera e gli altri parrocchiani potranno sostenerti con la loro preghiera.</translation>
    </message>
    <message>
        <source>Twoje imię</source>
        <translation>Il tuo nome</translation>
    </message>
    <message>
        <source>Wpisz treść prośby lub dziękczynienia...</source>
        <translation>Scrivi la tua richiesta o il tuo ringraziamento...</translation>
    </message>
    <message>
        <source>Wspólna modlitwa parafian na ścianie próśb</source>
        <translation>Preghiera comune dei parrocchiani sul muro delle richieste</translation>
    </message>
    <message>
        <source>Wspólnota modlitewna: %1</source>
        <translation>Comunità di preghiera: %1</translation>
    </message>
    <message>
        <source>Zgłoś intencję anonimowo</source>
        <translation>Pubblica l&apos;intenzione in forma anonima</translation>
    </message>
    <message>
        <source>Ściana Modlitwy Wspólnoty</source>
        <translation>Muro di preghiera della comunità</translation>
    </message>
    <message>
        <source>„Gdzie dwóch lub trzech gromadzi się w Moje imię, tam jestem pośród nich” (Mt 18, 20). Zgłaszaj własne intencje i wspieraj modlitwą innych parafian.</source>
        <translation>«Dove sono due o tre riuniti nel mio nome, lì sono io in mezzo a loro» (Mt 18,20). Condividi le tue intenzioni e sostieni con la preghiera gli altri parrocchiani.</translation>
    </message>
    <message>
        <source>♡ Pomódl się  %1</source>
        <translation>♡ Prega  %1</translation>
    </message>
    <message>
        <source>♥ Modlę się  %1</source>
        <translation>♥ Prego  %1</translation>
    </message>
</context>
<context>
    <name>ConfirmRestoreTenantDialog</name>
    <message>
        <source>Aby potwierdzić, wpisz pełną nazwę parafii:</source>
        <translation>Per confermare, scrivi il nome completo della parrocchia:</translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Data punktu przywracania: %1</source>
        <translation>Data del punto di ripristino: %1</translation>
    </message>
    <message>
        <source>Gwarancja bezpieczeństwa (pre-restore snapshot)</source>
        <translation>Garanzia di sicurezza (istantanea prima del ripristino)</translation>
    </message>
    <message>
        <source>Liczba rekordów w kopii: %1 rekordów (%2)</source>
        <translation>Record nella copia: %1 record (%2)</translation>
    </message>
    <message>
        <source>Parafia: %1</source>
        <translation>Parrocchia: %1</translation>
    </message>
    <message>
        <source>Przed rozpoczęciem odtwarzania system automatycznie utworzy kopię ratunkową obecnego stanu z 14-dniowym okresem retencji i odnotuje zdarzenie w rejestrze incydentów.</source>
        <translation>Prima del ripristino il sistema crea una copia di emergenza dello stato attuale, conservata 14 giorni, e registra l&apos;evento nel registro degli incidenti.</translation>
    </message>
    <message>
        <source>Przywracanie bazy</source>
        <translation>Ripristino del database</translation>
    </message>
    <message>
        <source>Przywróć</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Wpisz nazwę parafii...</source>
        <translation>Scrivi il nome della parrocchia...</translation>
    </message>
</context>
<context>
    <name>ConfirmationFormDialog</name>
    <message>
        <source>Bieżąca parafia</source>
        <translation>Parrocchia attuale</translation>
    </message>
    <message>
        <source>Brak ID parafii</source>
        <translation>Nessun ID parrocchia</translation>
    </message>
    <message>
        <source>Brak przypisanej parafii. Ukończ konfigurację parafii.</source>
        <translation>Nessuna parrocchia assegnata. Completa la configurazione della parrocchia.</translation>
    </message>
    <message>
        <source>Dodaj bierzmowanie</source>
        <translation>Aggiungi cresima</translation>
    </message>
    <message>
        <source>Edycja bierzmowania</source>
        <translation>Modifica cresima</translation>
    </message>
    <message>
        <source>Inne</source>
        <translation>Altro</translation>
    </message>
    <message>
        <source>Miejsce bierzmowania</source>
        <translation>Luogo della cresima</translation>
    </message>
    <message>
        <source>Wybierz datę bierzmowania</source>
        <translation>Scegli la data della cresima</translation>
    </message>
    <message>
        <source>Wystąpił błąd zapisu</source>
        <translation>Salvataggio non riuscito</translation>
    </message>
    <message>
        <source>np. Katedra Wawelska</source>
        <translation>es. Cattedrale del Wawel</translation>
    </message>
</context>
<context>
    <name>ConfirmationListProviders</name>
    <message>
        <source>Brak ID parafii do pobrania bierzmowań.</source>
        <translation>Nessun ID parrocchia per caricare le cresime.</translation>
    </message>
    <message numerus="yes">
        <source>Cofnij import bierzmowań (%n rekordów)</source>
        <translation>
            <numerusform>Annulla importazione cresime (%n record)</numerusform>
            <numerusform>Annulla importazione cresime (%n record)</numerusform>
        </translation>
    </message>
    <message>
        <source>Nie udało się cofnąć zmiany w kartotece bierzmowań.</source>
        <translation>Impossibile annullare la modifica nel registro delle cresime.</translation>
    </message>
    <message>
        <source>Usunięto bierzmowanie</source>
        <translation>Cresima eliminata</translation>
    </message>
</context>
<context>
    <name>ConfirmationPreviewDialog</name>
    <message>
        <source>Adnotacje metrykalne i uwagi</source>
        <translation>Annotazioni del registro e note</translation>
    </message>
    <message>
        <source>Akt Bierzmowania</source>
        <translation>Atto di cresima</translation>
    </message>
    <message>
        <source>Akt bierzmowania został zsynchronizowany z bazą w chmurze.</source>
        <translation>L&apos;atto di cresima è stato sincronizzato con il database online.</translation>
    </message>
    <message>
        <source>Akt bierzmowania zsynchronizowany z bazą w chmurze</source>
        <translation>Atto di cresima sincronizzato con il database online</translation>
    </message>
    <message>
        <source>Akt nr: %1</source>
        <translation>Atto n.: %1</translation>
    </message>
    <message>
        <source>Bierzmowanie: %1</source>
        <translation>Cresima: %1</translation>
    </message>
    <message>
        <source>Biskup udzielający</source>
        <translation>Vescovo celebrante</translation>
    </message>
    <message>
        <source>Dane osoby bierzmowanej</source>
        <translation>La persona cresimata</translation>
    </message>
    <message>
        <source>Data bierzmowania</source>
        <translation>Data della cresima</translation>
    </message>
    <message>
        <source>Data urodzenia</source>
        <translation>Data di nascita</translation>
    </message>
    <message>
        <source>Edytuj bierzmowanie</source>
        <translation>Modifica la cresima</translation>
    </message>
    <message>
        <source>Imię i nazwisko</source>
        <translation>Nome e cognome</translation>
    </message>
    <message>
        <source>Kliknij, aby natychmiast zsynchronizować ten akt bierzmowania z bazą w chmurze</source>
        <translation>Fai clic per sincronizzare subito questo atto di cresima con il database online</translation>
    </message>
    <message>
        <source>Miejsce bierzmowania</source>
        <translation>Luogo della cresima</translation>
    </message>
    <message>
        <source>Miejsce urodzenia</source>
        <translation>Luogo di nascita</translation>
    </message>
    <message>
        <source>Nie udało się zsynchronizować aktu bierzmowania. Sprawdź połączenie z siecią.</source>
        <translation>Impossibile sincronizzare l&apos;atto di cresima. Controlla la connessione.</translation>
    </message>
    <message>
        <source>Numer aktu / świadectwa</source>
        <translation>Numero dell&apos;atto / del certificato</translation>
    </message>
    <message>
        <source>Numer księgi</source>
        <translation>Numero del registro</translation>
    </message>
    <message>
        <source>Parafia pochodzenia świadka</source>
        <translation>Parrocchia di provenienza del padrino</translation>
    </message>
    <message>
        <source>Patron: %1</source>
        <translation>Patrono: %1</translation>
    </message>
    <message>
        <source>Pozycja / Nr wpisu w księdze</source>
        <translation>Posizione / numero nel registro</translation>
    </message>
    <message>
        <source>Rejestracja w księdze metrykalnej</source>
        <translation>Registrazione nel registro parrocchiale</translation>
    </message>
    <message>
        <source>Strona w księdze</source>
        <translation>Pagina del registro</translation>
    </message>
    <message>
        <source>Uwagi i adnotacje kancelaryjne</source>
        <translation>Note e annotazioni di segreteria</translation>
    </message>
    <message>
        <source>Wybrane imię (Patron)</source>
        <translation>Nome scelto (patrono)</translation>
    </message>
    <message>
        <source>Wystąpił błąd podczas synchronizacji aktu bierzmowania.</source>
        <translation>Errore durante la sincronizzazione dell&apos;atto di cresima.</translation>
    </message>
    <message>
        <source>Świadectwo bierzmowania nr %1 • Data: %2</source>
        <translation>Certificato di cresima n. %1 • Data: %2</translation>
    </message>
    <message>
        <source>Świadek bierzmowania</source>
        <translation>Padrino della cresima</translation>
    </message>
    <message>
        <source>Świadek i Biskup udzielający</source>
        <translation>Padrino e vescovo celebrante</translation>
    </message>
</context>
<context>
    <name>ConfirmationsListPage</name>
    <message>
        <source>Biskup udzielający: %1</source>
        <translation>Vescovo celebrante: %1</translation>
    </message>
    <message>
        <source>Brak bierzmowań do wydruku.</source>
        <translation>Nessuna cresima da stampare.</translation>
    </message>
    <message>
        <source>Brak bierzmowań do wyeksportowania.</source>
        <translation>Nessuna cresima da esportare.</translation>
    </message>
    <message>
        <source>Brak bierzmowań w kartotece</source>
        <translation>Nessuna cresima nel registro</translation>
    </message>
    <message>
        <source>Błąd generowania: %1</source>
        <translation>Errore di generazione: %1</translation>
    </message>
    <message>
        <source>Data: %1</source>
        <translation>Data: %1</translation>
    </message>
    <message>
        <source>Lista bierzmowań (PDF)</source>
        <translation>Elenco delle cresime (PDF)</translation>
    </message>
    <message>
        <source>Nie znaleziono pasujących bierzmowań</source>
        <translation>Nessuna cresima corrispondente trovata</translation>
    </message>
    <message>
        <source>Numer aktu bierzmowania: %1</source>
        <translation>Numero dell’atto di cresima: %1</translation>
    </message>
    <message numerus="yes">
        <source>Pomyślnie dodano %n aktów bierzmowania do księgi.</source>
        <translation>
            <numerusform>Aggiunto %n atto di cresima al registro.</numerusform>
            <numerusform>Aggiunti %n atti di cresima al registro.</numerusform>
        </translation>
    </message>
    <message>
        <source>Wybierz dokument do wygenerowania dla wybranej kartoteki bierzmowań.</source>
        <translation>Scegli il documento da generare per la scheda di cresima scelta.</translation>
    </message>
    <message>
        <source>Wybierz wydruk bierzmowania</source>
        <translation>Scegli una stampa della cresima</translation>
    </message>
    <message>
        <source>Wybrane imię: %1</source>
        <translation>Nome scelto: %1</translation>
    </message>
    <message>
        <source>Wydruki bierzmowań</source>
        <translation>Stampe delle cresime</translation>
    </message>
    <message>
        <source>Zestawienie całej kartoteki (A4)</source>
        <translation>Elenco di tutto lo schedario (A4)</translation>
    </message>
</context>
<context>
    <name>CrossDeviceSyncBroadcastService</name>
    <message>
        <source>Dane</source>
        <translation>Dati</translation>
    </message>
    <message>
        <source>Inna stacja</source>
        <translation>Un&apos;altra postazione</translation>
    </message>
    <message>
        <source>Zaktualizowano wpis (stacja: %1)</source>
        <translation>Una voce è stata aggiornata (postazione: %1)</translation>
    </message>
    <message>
        <source>Zsynchronizowano %1 nowych wpisów (stacja: %2)</source>
        <translation>%1 nuove voci sincronizzate (postazione: %2)</translation>
    </message>
</context>
<context>
    <name>CrossPlatformTestPage</name>
    <message>
        <source>- Dokumenty: STANDARYZOWANE</source>
        <translation>- Documenti: STANDARDIZZATI</translation>
    </message>
    <message>
        <source>- Konfiguracja parafii: OK</source>
        <translation>- Configurazione della parrocchia: OK</translation>
    </message>
    <message>
        <source>- Logo: ZAŁADOWANE</source>
        <translation>- Logo: CARICATO</translation>
    </message>
    <message>
        <source>- Monitorować synchronizację w czasie rzeczywistym</source>
        <translation>- Monitorare la sincronizzazione in tempo reale</translation>
    </message>
    <message>
        <source>- Podpis: ZAŁADOWANY</source>
        <translation>- Firma: CARICATA</translation>
    </message>
    <message>
        <source>- Regularnie testować generowanie dokumentów</source>
        <translation>- Testare regolarmente la generazione dei documenti</translation>
    </message>
    <message>
        <source>- Synchronizacja realtime: AKTYWNA</source>
        <translation>- Sincronizzazione in tempo reale: ATTIVA</translation>
    </message>
    <message>
        <source>- Testy dokumentów: W TRAKCIE</source>
        <translation>- Test dei documenti: IN CORSO</translation>
    </message>
    <message>
        <source>- Testy integracji: ZDANE</source>
        <translation>- Test di integrazione: SUPERATI</translation>
    </message>
    <message>
        <source>- Testy synchronizacji: ZDANE</source>
        <translation>- Test di sincronizzazione: SUPERATI</translation>
    </message>
    <message>
        <source>- Weryfikować spójność danych między urządzeniami</source>
        <translation>- Verificare la coerenza dei dati tra dispositivi</translation>
    </message>
    <message>
        <source>Aktywne</source>
        <translation>Attiva</translation>
    </message>
    <message>
        <source>Certyfikat pogrzebowy</source>
        <translation>Certificato di funerale</translation>
    </message>
    <message>
        <source>Certyfikat wygenerowany - sprawdź konsolę</source>
        <translation>Certificato generato - vedi la console</translation>
    </message>
    <message>
        <source>Czas odpowiedzi</source>
        <translation>Tempo di risposta</translation>
    </message>
    <message>
        <source>Data buildu</source>
        <translation>Data della build</translation>
    </message>
    <message>
        <source>Data: %1</source>
        <translation>Data: %1</translation>
    </message>
    <message>
        <source>Diagnostyka Systemu</source>
        <translation>Diagnostica del sistema</translation>
    </message>
    <message>
        <source>Dokument wygenerowany - sprawdź konsolę</source>
        <translation>Documento generato - vedi la console</translation>
    </message>
    <message>
        <source>Dokumenty</source>
        <translation>Documenti</translation>
    </message>
    <message>
        <source>Dostępne</source>
        <translation>Disponibile</translation>
    </message>
    <message>
        <source>Dostępny</source>
        <translation>Disponibile</translation>
    </message>
    <message>
        <source>Generowanie certyfikatu pogrzebowego...</source>
        <translation>Generazione del certificato di funerale...</translation>
    </message>
    <message>
        <source>Generowanie dokumentu zgody na pogrzeb...</source>
        <translation>Generazione del consenso al funerale...</translation>
    </message>
    <message>
        <source>Generuj i testuj dokumenty pogrzebowe. Sprawdź czy logo i podpis są poprawnie wyświetlane.</source>
        <translation>Genera e prova i documenti del funerale. Controlla che logo e firma siano visualizzati correttamente.</translation>
    </message>
    <message>
        <source>Informacje o Systemie</source>
        <translation>Informazioni sul sistema</translation>
    </message>
    <message>
        <source>Kompleksowe testy integracji danych, konfiguracji parafii oraz wyświetlania logo i podpisu.</source>
        <translation>Test completi dell’integrazione dei dati, della configurazione della parrocchia e della visualizzazione di logo e firma.</translation>
    </message>
    <message>
        <source>Konfiguracja Parafii</source>
        <translation>Configurazione della parrocchia</translation>
    </message>
    <message>
        <source>Konfiguracja odświeżona</source>
        <translation>Configurazione aggiornata</translation>
    </message>
    <message>
        <source>Kopiuj raport</source>
        <translation>Copia il rapporto</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>Logo</translation>
    </message>
    <message>
        <source>Odśwież konfigurację</source>
        <translation>Aggiorna la configurazione</translation>
    </message>
    <message>
        <source>Odświeżanie konfiguracji...</source>
        <translation>Aggiornamento della configurazione...</translation>
    </message>
    <message>
        <source>Ostatnia synchronizacja</source>
        <translation>Ultima sincronizzazione</translation>
    </message>
    <message>
        <source>PODSUMOWANIE TESTÓW:</source>
        <translation>RIEPILOGO DEI TEST:</translation>
    </message>
    <message>
        <source>Platforma</source>
        <translation>Piattaforma</translation>
    </message>
    <message>
        <source>Platforma: Web</source>
        <translation>Piattaforma: Web</translation>
    </message>
    <message>
        <source>Pobierz najnowsze dane z serwera (symulacja)</source>
        <translation>Scarica i dati più recenti dal server (simulazione)</translation>
    </message>
    <message>
        <source>Podpis</source>
        <translation>Firma</translation>
    </message>
    <message>
        <source>Podsumowanie testów integracji i synchronizacji</source>
        <translation>Riepilogo dei test di integrazione e sincronizzazione</translation>
    </message>
    <message>
        <source>Porównaj layout różnych dokumentów</source>
        <translation>Confronta l’impaginazione di più documenti</translation>
    </message>
    <message>
        <source>Porównanie dokumentów</source>
        <translation>Confronto dei documenti</translation>
    </message>
    <message>
        <source>Porównywanie dokumentów...</source>
        <translation>Confronto dei documenti...</translation>
    </message>
    <message>
        <source>Połączenie z Supabase</source>
        <translation>Connessione a Supabase</translation>
    </message>
    <message>
        <source>Produkcja</source>
        <translation>Produzione</translation>
    </message>
    <message>
        <source>Przed chwilą</source>
        <translation>Poco fa</translation>
    </message>
    <message>
        <source>RAPORT DIAGNOSTYCZNY - APLIKACJA PARAFIALNA</source>
        <translation>RAPPORTO DIAGNOSTICO - APPLICAZIONE PARROCCHIALE</translation>
    </message>
    <message>
        <source>Raport błędów</source>
        <translation>Rapporto degli errori</translation>
    </message>
    <message>
        <source>Raport diagnostyczny</source>
        <translation>Rapporto diagnostico</translation>
    </message>
    <message>
        <source>Raport skopiowany do schowka</source>
        <translation>Rapporto copiato negli appunti</translation>
    </message>
    <message>
        <source>STATUS KOMPONENTÓW:</source>
        <translation>STATO DEI COMPONENTI:</translation>
    </message>
    <message>
        <source>Standaryzowane</source>
        <translation>Standardizzati</translation>
    </message>
    <message>
        <source>Status Konfiguracji</source>
        <translation>Stato della configurazione</translation>
    </message>
    <message>
        <source>Status Sieci</source>
        <translation>Stato della rete</translation>
    </message>
    <message>
        <source>Synchronizacja Realtime</source>
        <translation>Sincronizzazione in tempo reale</translation>
    </message>
    <message>
        <source>Synchronizacja ukończona</source>
        <translation>Sincronizzazione completata</translation>
    </message>
    <message>
        <source>Szczegółowe informacje o systemie, konfiguracji i potencjalnych problemach.</source>
        <translation>Informazioni dettagliate sul sistema, sulla configurazione e sui possibili problemi.</translation>
    </message>
    <message>
        <source>Testowanie Dokumentów</source>
        <translation>Test dei documenti</translation>
    </message>
    <message>
        <source>Testowanie Zasobów</source>
        <translation>Test delle immagini</translation>
    </message>
    <message>
        <source>Testuj ładowanie logo i podpisu. Sprawdź czy zasoby są poprawnie wczytywane na różnych platformach.</source>
        <translation>Prova il caricamento di logo e firma. Controlla che le immagini si carichino correttamente su ogni piattaforma.</translation>
    </message>
    <message>
        <source>Testy Integracji Wieloplatformowej</source>
        <translation>Test di integrazione multipiattaforma</translation>
    </message>
    <message>
        <source>Testy wieloplatformowe</source>
        <translation>Test multipiattaforma</translation>
    </message>
    <message>
        <source>Tryb</source>
        <translation>Modalità</translation>
    </message>
    <message>
        <source>URL: %1</source>
        <translation>URL: %1</translation>
    </message>
    <message>
        <source>Ustawienia Modułów</source>
        <translation>Impostazioni dei moduli</translation>
    </message>
    <message>
        <source>Wartości poniżej są stałe (nie są mierzone).</source>
        <translation>I valori qui sotto sono fissi (non misurati).</translation>
    </message>
    <message>
        <source>Web</source>
        <translation>Web</translation>
    </message>
    <message>
        <source>Wersja Qt</source>
        <translation>Versione di Qt</translation>
    </message>
    <message>
        <source>Wersja: 1.0.0</source>
        <translation>Versione: 1.0.0</translation>
    </message>
    <message>
        <source>Weryfikacja spójności szablonów PDF</source>
        <translation>Verifica della coerenza dei modelli PDF</translation>
    </message>
    <message>
        <source>Wszystkie dokumenty są teraz spójne!</source>
        <translation>Tutti i documenti ora sono coerenti!</translation>
    </message>
    <message>
        <source>Wygeneruj certyfikat pogrzebowy (symulacja)</source>
        <translation>Genera un certificato di funerale (simulazione)</translation>
    </message>
    <message>
        <source>Wygeneruj dokument &quot;%1&quot; (symulacja)</source>
        <translation>Genera il documento «%1» (simulazione)</translation>
    </message>
    <message>
        <source>Wygeneruj raport diagnostyczny</source>
        <translation>Genera un rapporto diagnostico</translation>
    </message>
    <message>
        <source>Wymuszanie synchronizacji...</source>
        <translation>Sincronizzazione forzata...</translation>
    </message>
    <message>
        <source>Wymuś synchronizację</source>
        <translation>Forza la sincronizzazione</translation>
    </message>
    <message>
        <source>Włączona</source>
        <translation>Attiva</translation>
    </message>
    <message>
        <source>ZALECENIA:</source>
        <translation>RACCOMANDAZIONI:</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Załadowana</source>
        <translation>Caricata</translation>
    </message>
    <message>
        <source>Załaduj ponownie ustawienia parafii (symulacja)</source>
        <translation>Ricarica le impostazioni della parrocchia (simulazione)</translation>
    </message>
    <message>
        <source>Zgoda na pogrzeb</source>
        <translation>Consenso al funerale</translation>
    </message>
    <message>
        <source>Zsynchronizowane</source>
        <translation>Sincronizzate</translation>
    </message>
    <message>
        <source>Testuj synchronizację danych między urządzeniami w czasie rzeczywistym. Otwórz aplikację na kilku urządzeniach i obserwuj jak zmiany są synchronizowane.</source>
        <translation>Prova la sincronizzazione dei dati tra dispositivi in tempo reale. Apri l&apos;applicazione su più dispositivi e osserva come vengono sincronizzate le modifiche.</translation>
    </message>
</context>
<context>
    <name>CsvCodec</name>
    <message>
        <source>Nie wczytano żadnego wiersza: cudzysłów otwarty w wierszu %1 nie został zamknięty do końca pliku.</source>
        <translation>Nessuna riga è stata letta: la virgoletta aperta nella riga %1 non è chiusa prima della fine del file.</translation>
    </message>
    <message>
        <source>Wiersz %1: %2</source>
        <translation>Riga %1: %2</translation>
    </message>
    <message>
        <source>nie wczytano: cudzysłów otwarty w wierszu %1 nie został zamknięty do końca pliku</source>
        <translation>non letta: la virgoletta aperta nella riga %1 non è chiusa prima della fine del file</translation>
    </message>
</context>
<context>
    <name>DailyReadingsPage</name>
    <message>
        <source>Czytania mszalne na dziś</source>
        <translation>Letture della Messa di oggi</translation>
    </message>
    <message>
        <source>Drugie czytanie</source>
        <translation>Seconda lettura</translation>
    </message>
    <message>
        <source>Ewangelia</source>
        <translation>Vangelo</translation>
    </message>
    <message>
        <source>Kolor szat liturgicznych: %1</source>
        <translation>Colore liturgico: %1</translation>
    </message>
    <message>
        <source>Liturgia i Modlitwa</source>
        <translation>Liturgia e preghiera</translation>
    </message>
    <message>
        <source>Pierwsze czytanie</source>
        <translation>Prima lettura</translation>
    </message>
    <message>
        <source>Psalm responsoryjny</source>
        <translation>Salmo responsoriale</translation>
    </message>
    <message>
        <source>Refren: %1</source>
        <translation>Ritornello: %1</translation>
    </message>
    <message>
        <source>Tradycyjny modlitewnik</source>
        <translation>Libro di preghiere tradizionale</translation>
    </message>
    <message>
        <source>Zalecana intencja: %1</source>
        <translation>Intenzione suggerita: %1</translation>
    </message>
    <message>
        <source>Święty patron dnia</source>
        <translation>Santo del giorno</translation>
    </message>
</context>
<context>
    <name>DailyRemindersBatchDialog</name>
    <message>
        <source>Dziś</source>
        <translation>Oggi</translation>
    </message>
    <message>
        <source>Jutro</source>
        <translation>Domani</translation>
    </message>
    <message>
        <source>Inna data</source>
        <translation>Altra data</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Zamknij okno przypomnień</source>
        <translation>Chiudi la finestra dei promemoria</translation>
    </message>
    <message>
        <source>Przypomnienia</source>
        <translation>Promemoria</translation>
    </message>
    <message>
        <source>Powiadomienia SMS i status intencji mszalnych</source>
        <translation>Notifiche SMS e stato delle intenzioni di Messa</translation>
    </message>
    <message>
        <source>Brak intencji mszalnych na wybrany dzień.</source>
        <translation>Nessuna intenzione di Messa nel giorno scelto.</translation>
    </message>
    <message>
        <source>Zamawiający: %1</source>
        <translation>Richiesta da: %1</translation>
    </message>
    <message>
        <source>Kopiuj</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Skopiowano SMS dla: %1</source>
        <translation>SMS copiato per: %1</translation>
    </message>
    <message>
        <source>Kopiuj treść SMS</source>
        <translation>Copia il testo dell&apos;SMS</translation>
    </message>
    <message>
        <source>Wyślij</source>
        <translation>Invia</translation>
    </message>
    <message>
        <source>Skopiowano treść SMS do schowka.</source>
        <translation>Il testo dell&apos;SMS è stato copiato negli appunti.</translation>
    </message>
    <message>
        <source>Wyślij przypomnienie SMS</source>
        <translation>Invia un promemoria via SMS</translation>
    </message>
</context>
<context>
    <name>DashboardHomePage</name>
    <message>
        <source>4 księgi</source>
        <translation>4 registri</translation>
    </message>
    <message>
        <source>Archiwum i podgląd skanów ksiąg parafialnych</source>
        <translation>Archivio e anteprima delle scansioni dei registri parrocchiali</translation>
    </message>
    <message>
        <source>Bierzmowania</source>
        <translation>Cresime</translation>
    </message>
    <message>
        <source>Błąd ładowania pulpitu: %1</source>
        <translation>Errore durante il caricamento del cruscotto: %1</translation>
    </message>
    <message>
        <source>Chrzest, ślub, zgon, bierzmowanie</source>
        <translation>Battesimo, matrimonio, funerale, cresima</translation>
    </message>
    <message>
        <source>Chrzty</source>
        <translation>Battesimi</translation>
    </message>
    <message>
        <source>Diagnostyka</source>
        <translation>Diagnostica</translation>
    </message>
    <message>
        <source>Ewidencja parafian i domów</source>
        <translation>Anagrafe dei parrocchiani e famiglie</translation>
    </message>
    <message>
        <source>Intencje</source>
        <translation>Intenzioni</translation>
    </message>
    <message>
        <source>Kartoteki</source>
        <translation>Registri</translation>
    </message>
    <message>
        <source>Konfiguracja i preferencje</source>
        <translation>Configurazione e preferenze</translation>
    </message>
    <message>
        <source>Nowa intencja</source>
        <translation>Nuova intenzione</translation>
    </message>
    <message>
        <source>Nowy akt</source>
        <translation>Nuovo atto</translation>
    </message>
    <message>
        <source>Ofiary</source>
        <translation>Offerte</translation>
    </message>
    <message>
        <source>Pogrzeby</source>
        <translation>Funerali</translation>
    </message>
    <message>
        <source>Przygotowujemy statystyki i intencje parafialne</source>
        <translation>Preparazione delle statistiche e delle intenzioni parrocchiali</translation>
    </message>
    <message>
        <source>Rodziny</source>
        <translation>Famiglie</translation>
    </message>
    <message>
        <source>Skany ksiąg</source>
        <translation>Scansioni dei registri</translation>
    </message>
    <message>
        <source>Spróbuj ponownie</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>Stan bazy i spójność danych</source>
        <translation>Stato del database e coerenza dati</translation>
    </message>
    <message>
        <source>Statystyki sakramentów (</source>
        <translation>Statistiche dei sacramenti (</translation>
    </message>
    <message>
        <source>Szczęść Boże!</source>
        <translation>Sia lodato Gesù Cristo!</translation>
    </message>
    <message>
        <source>Szczęść Boże, Administratorze!</source>
        <translation>Sia lodato Gesù Cristo, Amministratore!</translation>
    </message>
    <message>
        <source>Szczęść Boże, Księże Proboszczu!</source>
        <translation>Sia lodato Gesù Cristo, Don Parroco!</translation>
    </message>
    <message>
        <source>Szukaj w parafii...</source>
        <translation>Cerca nella parrocchia...</translation>
    </message>
    <message>
        <source>Szukaj...</source>
        <translation>Cerca...</translation>
    </message>
    <message>
        <source>Szybkie akcje</source>
        <translation>Azioni rapide</translation>
    </message>
    <message>
        <source>Ustawienia</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Wczytywanie pulpitu...</source>
        <translation>Caricamento cruscotto...</translation>
    </message>
    <message>
        <source>Wgrane skany ksiąg</source>
        <translation>Scansioni registri</translation>
    </message>
    <message>
        <source>Wpisz intencję mszalną</source>
        <translation>Inserisci un&apos;intenzione di Messa</translation>
    </message>
    <message>
        <source>Wpłaty, intencje i finanse</source>
        <translation>Donazioni, intenzioni e finanze</translation>
    </message>
    <message>
        <source>Wydruki</source>
        <translation>Stampe</translation>
    </message>
    <message>
        <source>Zaświadczenia i formularze</source>
        <translation>Certificati e moduli</translation>
    </message>
    <message>
        <source>Śluby</source>
        <translation>Matrimoni</translation>
    </message>
</context>
<context>
    <name>DashboardSections</name>
    <message>
        <source>
Dotknij, aby skopiować</source>
        <translation>
Fai clic per copiare</translation>
    </message>
    <message>
        <source>%1 do uzupełnienia</source>
        <translation>%1 da completare</translation>
    </message>
    <message>
        <source>%1% spójności</source>
        <translation>%1% integrità</translation>
    </message>
    <message numerus="yes">
        <source>%n wpisów</source>
        <translation>
            <numerusform>%n atto</numerusform>
            <numerusform>%n atti</numerusform>
        </translation>
    </message>
    <message>
        <source>3 ostatnie pozycje</source>
        <translation>3 elementi recenti</translation>
    </message>
    <message>
        <source>Adnotacje kanoniczne</source>
        <translation>Annotazioni canoniche</translation>
    </message>
    <message>
        <source>Baza danych parafii jest w doskonałym stanie. Brak wykrytych literówek w nazwach miast, błędów formatowania kodów pocztowych ani braków w numerach aktów.</source>
        <translation>Il database parrocchiale è in ottime condizioni. Nessun errore di battitura nei nomi delle città, formattazione CAP o numeri di registro mancanti.</translation>
    </message>
    <message>
        <source>Baza spójna i zoptymalizowana</source>
        <translation>Database coerente e ottimizzato</translation>
    </message>
    <message>
        <source>Bierzmowania</source>
        <translation>Cresime</translation>
    </message>
    <message>
        <source>Bieżące intencje mszalne</source>
        <translation>Intenzioni delle Sante Messe in corso</translation>
    </message>
    <message>
        <source>Brak intencji mszalnych do wydruku.</source>
        <translation>Nessuna intenzione da stampare.</translation>
    </message>
    <message>
        <source>Brak nadchodzących intencji.</source>
        <translation>Nessuna intenzione imminente</translation>
    </message>
    <message>
        <source>Błąd pobierania: %1</source>
        <translation>Errore di caricamento: %1</translation>
    </message>
    <message>
        <source>Błąd podczas generowania grafiku: %1</source>
        <translation>Errore nella generazione dell&apos;orario: %1</translation>
    </message>
    <message>
        <source>Chronologia aktów</source>
        <translation>Cronologia degli atti</translation>
    </message>
    <message>
        <source>Chrzty</source>
        <translation>Battesimi</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Dodaj intencję</source>
        <translation>Aggiungi intenzione</translation>
    </message>
    <message>
        <source>Drukuj</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>Drukuj grafik (PDF)</source>
        <translation>Stampa orario (PDF)</translation>
    </message>
    <message>
        <source>Edytuj</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Format PESEL / USC</source>
        <translation>Formato PESEL / stato civile</translation>
    </message>
    <message>
        <source>I Komunie</source>
        <translation>Prime Comunioni</translation>
    </message>
    <message>
        <source>I Komunie</source>
        <comment>First Communions</comment>
        <translation>Prime Comunioni</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>ID parafii: %1</source>
        <translation>ID parrocchia: %1</translation>
    </message>
    <message>
        <source>Jakość bazy</source>
        <translation>Qualità del database</translation>
    </message>
    <message>
        <source>Kartoteka Parafianina</source>
        <translation>Schedario dei parrocchiani</translation>
    </message>
    <message>
        <source>Kartoteka Rodziny</source>
        <translation>Schedario delle famiglie</translation>
    </message>
    <message>
        <source>Kasa i Ofiary</source>
        <translation>Cassa e offerte</translation>
    </message>
    <message>
        <source>Księga Bierzmowanych</source>
        <translation>Registro dei Cresimati</translation>
    </message>
    <message>
        <source>Księga Bierzmowanych</source>
        <comment>Book of Confirmations</comment>
        <translation>Registro dei Cresimati</translation>
    </message>
    <message>
        <source>Księga Chrztów</source>
        <translation>Registro dei Battezzati</translation>
    </message>
    <message>
        <source>Księga Chrztów</source>
        <comment>Book of Baptisms</comment>
        <translation>Registro dei Battezzati</translation>
    </message>
    <message>
        <source>Księga I Komunii Świętej</source>
        <translation>Registro delle Prime Comunioni</translation>
    </message>
    <message>
        <source>Księga Intencji Mszalnych</source>
        <translation>Registro delle intenzioni delle Messe</translation>
    </message>
    <message>
        <source>Księga Małżeństw</source>
        <translation>Registro dei Matrimoni</translation>
    </message>
    <message>
        <source>Księga Małżeństw</source>
        <comment>Book of Marriages</comment>
        <translation>Registro dei Matrimoni</translation>
    </message>
    <message>
        <source>Księga Zmarłych</source>
        <translation>Registro dei Defunti</translation>
    </message>
    <message>
        <source>Księga Zmarłych</source>
        <comment>Book of Deaths</comment>
        <translation>Registro dei Defunti</translation>
    </message>
    <message>
        <source>Nie udało się pobrać raportu jakości bazy.</source>
        <translation>Impossibile caricare il rapporto sull&apos;integrità del database.</translation>
    </message>
    <message>
        <source>Nie udało się załadować intencji.</source>
        <translation>Impossibile caricare le intenzioni.</translation>
    </message>
    <message>
        <source>Nowy wpis w księgach parafialnych</source>
        <translation>Nuova registrazione nei registri parrocchiali</translation>
    </message>
    <message>
        <source>Odśwież</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Ogółem: %1</source>
        <translation>Totale: %1</translation>
    </message>
    <message>
        <source>Ostatnie pozycje do poprawy</source>
        <translation>Ultimi elementi da correggere</translation>
    </message>
    <message>
        <source>Ostatnie wpisy</source>
        <translation>Ultime registrazioni</translation>
    </message>
    <message>
        <source>Pełne ID: %1</source>
        <translation>ID completo: %1</translation>
    </message>
    <message>
        <source>Podgląd</source>
        <translation>Anteprima</translation>
    </message>
    <message>
        <source>Pogrzeby</source>
        <translation>Funerali</translation>
    </message>
    <message>
        <source>Protokół przedślubny i akt ślubu</source>
        <translation>Verbale prematrimoniale e atto di matrimonio</translation>
    </message>
    <message>
        <source>Przeanalizowano %1 wpisów • %2 do optymalizacji</source>
        <translation>Analizzati %1 record • %2 da ottimizzare</translation>
    </message>
    <message>
        <source>Przeskanuj bazę ponownie</source>
        <translation>Riesegui scansione database</translation>
    </message>
    <message>
        <source>Rejestracja pogrzebu i aktu zgonu</source>
        <translation>Registrazione del funerale e atto di morte</translation>
    </message>
    <message>
        <source>Rok %1</source>
        <translation>Anno %1</translation>
    </message>
    <message>
        <source>Skanowanie spójności wpisów metrykalnych...</source>
        <translation>Scansione della coerenza dei registri...</translation>
    </message>
    <message>
        <source>Skanuj bazę</source>
        <translation>Scansiona database</translation>
    </message>
    <message>
        <source>Standaryzacja miast</source>
        <translation>Nomi delle città uniformati</translation>
    </message>
    <message>
        <source>Statystyki sakramentów</source>
        <translation>Statistiche dei sacramenti</translation>
    </message>
    <message>
        <source>Statystyki sakramentów (</source>
        <translation>Statistiche dei sacramenti (</translation>
    </message>
    <message>
        <source>Szczegóły bazy</source>
        <translation>Dettagli del database</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Uporządkuj wpisy (</source>
        <translation>Organizza record (</translation>
    </message>
    <message>
        <source>Wpis do księgi sakramentu bierzmowania</source>
        <translation>Registrazione nel registro della cresima</translation>
    </message>
    <message>
        <source>Wpis nowego aktu chrztu świętego</source>
        <translation>Nuova registrazione del battesimo</translation>
    </message>
    <message>
        <source>Wszystkie 4 księgi parafialne</source>
        <translation>Tutti i 4 registri parrocchiali</translation>
    </message>
    <message>
        <source>Wszystkie rekordy są w 100% poprawne</source>
        <translation>Tutti i record sono corretti al 100%</translation>
    </message>
    <message>
        <source>Wszystkie statystyki</source>
        <translation>Tutte le statistiche</translation>
    </message>
    <message>
        <source>Wybierz rocznik</source>
        <translation>Scegli l&apos;anno</translation>
    </message>
    <message>
        <source>Wybierz wydruk bierzmowania</source>
        <translation>Seleziona stampa cresima</translation>
    </message>
    <message>
        <source>Wybierz wydruk chrztu</source>
        <translation>Seleziona stampa battesimo</translation>
    </message>
    <message>
        <source>Wybierz wydruk małżeństwa</source>
        <translation>Seleziona stampa matrimonio</translation>
    </message>
    <message>
        <source>Wybierz wydruk pogrzebu</source>
        <translation>Seleziona stampa funerale</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Zobacz wszystkie intencje</source>
        <translation>Tutte le intenzioni</translation>
    </message>
    <message>
        <source>Zobacz wszystkie księgi</source>
        <translation>Visualizza tutti i registri</translation>
    </message>
    <message>
        <source>brak</source>
        <translation>nessuno</translation>
    </message>
    <message>
        <source>Śluby</source>
        <translation>Matrimoni</translation>
    </message>
</context>
<context>
    <name>DashboardUi</name>
    <message>
        <source>Parafia</source>
        <translation>Parrocchia</translation>
    </message>
</context>
<context>
    <name>DataQualityProviders</name>
    <message>
        <source>Raport dotyczy innej parafii; sprawdź dane ponownie.</source>
        <translation>Il rapporto riguarda un&apos;altra parrocchia; verifica di nuovo i dati.</translation>
    </message>
</context>
<context>
    <name>DataQualityRepairDialog</name>
    <message>
        <source>%1% spójności</source>
        <translation>%1% di coerenza</translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Asystent</source>
        <translation>Assistente</translation>
    </message>
    <message>
        <source>Automatycznie zastosuj proponowaną poprawkę</source>
        <translation>Applica automaticamente la correzione proposta</translation>
    </message>
    <message>
        <source>Autopoprawka</source>
        <translation>Correzione automatica</translation>
    </message>
    <message>
        <source>Baza danych w 100% uporządkowana!</source>
        <translation>Database al 100% organizzato!</translation>
    </message>
    <message>
        <source>Brak wpisów dla wybranego filtra</source>
        <translation>Nessuna voce per il filtro selezionato</translation>
    </message>
    <message>
        <source>Błąd podczas masowej naprawy: %1</source>
        <translation>Errore durante la correzione multipla: %1</translation>
    </message>
    <message>
        <source>Błąd podczas zapisu: %1</source>
        <translation>Errore durante il salvataggio: %1</translation>
    </message>
    <message>
        <source>Do naprawy zbiorczej</source>
        <translation>Includi nella correzione in blocco</translation>
    </message>
    <message>
        <source>Głęboka analiza z Inteligentnym Asystentem. Poza komputer (do modelu językowego w OpenRouter) trafia najwyżej 10 wartości do poprawy: imiona, nazwiska, miejscowości, kody pocztowe, godziny i ulice bez numerów domów. Telefony, adresy e-mail, daty, kwoty i identyfikatory rekordów zostają na komputerze.</source>
        <translation>Analisi approfondita con l&apos;assistente intelligente. Al massimo 10 valori da correggere lasciano il computer (verso un modello linguistico su OpenRouter): nomi, cognomi, località, CAP, orari e vie senza numero civico. Telefoni, indirizzi e-mail, date, importi e identificativi dei record restano sul computer.</translation>
    </message>
    <message>
        <source>Inteligentna weryfikacja, standaryzacja i szybkie poprawki</source>
        <translation>Verifica intelligente, standardizzazione e correzioni rapide</translation>
    </message>
    <message>
        <source>Napraw zaznaczone (%1)</source>
        <translation>Correggi le selezionate (%1)</translation>
    </message>
    <message>
        <source>Naprawiono!</source>
        <translation>Risolto!</translation>
    </message>
    <message>
        <source>Odśwież</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Pole: %1</source>
        <translation>Campo: %1</translation>
    </message>
    <message>
        <source>Pomyślnie uporządkowano %1 rekordów w lokalnej bazie danych!</source>
        <translation>%1 record del database locale sono stati sistemati.</translation>
    </message>
    <message>
        <source>Popraw</source>
        <translation>Correggi</translation>
    </message>
    <message>
        <source>Porównaj z wcześniejszym wpisem: %1</source>
        <translation>Confronta con la voce precedente: %1</translation>
    </message>
    <message>
        <source>Proszę podać wartość lub anulować</source>
        <translation>Inserisci un valore o annulla</translation>
    </message>
    <message>
        <source>Przeanalizowano %1 wpisów w kartotekach, księgach metrykalnych, intencjach i ofiarach. Wszystkie dane są w pełni ustandaryzowane i spójne.</source>
        <translation>Sono state analizzate %1 voci di archivi, registri, intenzioni e offerte. Tutti i dati sono pienamente standardizzati e coerenti.</translation>
    </message>
    <message>
        <source>Przeanalizowano %1 wpisów • Widoczne sugestie: %2 (z %3)</source>
        <translation>%1 voci analizzate • Suggerimenti visibili: %2 (su %3)</translation>
    </message>
    <message>
        <source>Przeskanuj bazę lokalnie</source>
        <translation>Analizza il database in locale</translation>
    </message>
    <message>
        <source>Przeskanuj ponownie</source>
        <translation>Analizza di nuovo</translation>
    </message>
    <message>
        <source>Ręcznie wprowadź brakujące dane</source>
        <translation>Inserisci a mano i dati mancanti</translation>
    </message>
    <message>
        <source>Skanowanie bazy danych pod kątem spójności...</source>
        <translation>Scansione del database per la coerenza...</translation>
    </message>
    <message>
        <source>Spróbuj ponownie</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>Sugerowana wartość:</source>
        <translation>Valore suggerito:</translation>
    </message>
    <message>
        <source>Szybkie autopoprawki (%1)</source>
        <translation>Correzioni automatiche rapide (%1)</translation>
    </message>
    <message>
        <source>Szybkie szablony i propozycje:</source>
        <translation>Modelli e proposte rapide:</translation>
    </message>
    <message>
        <source>Ten numer ma już inny akt w księdze. Wpisz nowy numer tego aktu.</source>
        <translation>Un altro atto del registro ha questo numero. Inserisci il nuovo numero di questo atto.</translation>
    </message>
    <message>
        <source>Trwa zapis...</source>
        <translation>Salvataggio in corso...</translation>
    </message>
    <message>
        <source>Uporządkowanie danych w bazie</source>
        <translation>Organizzazione dei dati</translation>
    </message>
    <message>
        <source>Uzupełnij</source>
        <translation>Completa</translation>
    </message>
    <message>
        <source>Uzupełnij dane w bazie</source>
        <translation>Completa i dati nel database</translation>
    </message>
    <message>
        <source>Uzupełniono: %1</source>
        <translation>Completato: %1</translation>
    </message>
    <message>
        <source>Weryfikacja ksiąg metrykalnych, intencji, ofiar i kartotek</source>
        <translation>Verifica dei registri parrocchiali, intenzioni, offerte e schede</translation>
    </message>
    <message>
        <source>Wpis nie istnieje już w bazie — nic nie zapisano.</source>
        <translation>Il record non esiste più — nulla è stato salvato.</translation>
    </message>
    <message>
        <source>Wskazówka Asystenta: %1</source>
        <translation>Suggerimento dell&apos;assistente: %1</translation>
    </message>
    <message>
        <source>Wszystkie (%1)</source>
        <translation>Tutte (%1)</translation>
    </message>
    <message>
        <source>Wszystkie bezpieczne autopoprawki zostały zastosowane.</source>
        <translation>Tutte le correzioni automatiche sicure sono state applicate.</translation>
    </message>
    <message>
        <source>Wszystkie elementy z tej kategorii zostały uporządkowane lub nie wymagają korekty.</source>
        <translation>Tutti gli elementi di questa categoria sono organizzati o non richiedono correzioni.</translation>
    </message>
    <message>
        <source>Wymaga adnotacji</source>
        <translation>Richiede un&apos;annotazione</translation>
    </message>
    <message>
        <source>Wymaga uzupełnienia</source>
        <translation>Richiede completamento</translation>
    </message>
    <message>
        <source>Wystąpił błąd podczas analizy bazy danych</source>
        <translation>Si è verificato un errore durante l&apos;analisi del database</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Zapis...</source>
        <translation>Salvataggio...</translation>
    </message>
    <message>
        <source>Zapisz</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Zaznacz widoczne (%1)</source>
        <translation>Seleziona le visibili (%1)</translation>
    </message>
    <message>
        <source>[Brak wartości w bazie]</source>
        <translation>[Nessun valore nel database]</translation>
    </message>
    <message>
        <source>aktu</source>
        <translation>dell&apos;atto</translation>
    </message>
    <message>
        <source>„Asystent” wysyła poza komputer do 10 nazw, miejscowości i ulic bez numerów domów – nigdy telefonów, e-maili, dat ani kwot.</source>
        <translation>«Assistente» invia fuori dal computer fino a 10 nomi, località e vie senza numero civico – mai telefoni, e-mail, date o importi.</translation>
    </message>
</context>
<context>
    <name>DataQualityTexts</name>
    <message>
        <source>Adnotacje kanoniczne i metrykalne</source>
        <translation>Annotazioni canoniche e di registro</translation>
    </message>
    <message>
        <source>Adresy i kody pocztowe</source>
        <translation>Indirizzi e codici postali</translation>
    </message>
    <message>
        <source>Brakujące dane w księgach</source>
        <translation>Dati mancanti nei registri</translation>
    </message>
    <message>
        <source>Format tekstu i literówki</source>
        <translation>Formato del testo e refusi</translation>
    </message>
    <message>
        <source>Kartoteka Parafianina</source>
        <translation>Scheda del parrocchiano</translation>
    </message>
    <message>
        <source>Kartoteka Rodziny</source>
        <translation>Scheda della famiglia</translation>
    </message>
    <message>
        <source>Kasa i Ofiary</source>
        <translation>Cassa e offerte</translation>
    </message>
    <message>
        <source>Księga Bierzmowanych</source>
        <translation>Registro delle cresime</translation>
    </message>
    <message>
        <source>Księga Chrztów</source>
        <translation>Registro dei battesimi</translation>
    </message>
    <message>
        <source>Księga I Komunii Świętej</source>
        <translation>Registro della Prima Comunione</translation>
    </message>
    <message>
        <source>Księga Intencji Mszalnych</source>
        <translation>Libro delle intenzioni</translation>
    </message>
    <message>
        <source>Księga Małżeństw</source>
        <translation>Registro dei matrimoni</translation>
    </message>
    <message>
        <source>Księga Zmarłych</source>
        <translation>Registro dei defunti</translation>
    </message>
    <message>
        <source>Niezgodności chronologiczne dat</source>
        <translation>Incoerenze cronologiche delle date</translation>
    </message>
    <message>
        <source>Numery kontaktowe</source>
        <translation>Numeri di contatto</translation>
    </message>
    <message>
        <source>Podejrzenia duplikatów</source>
        <translation>Sospetti duplicati</translation>
    </message>
    <message>
        <source>Stypendia i finanse</source>
        <translation>Offerte e finanze</translation>
    </message>
    <message>
        <source>Wpisz adnotację kanoniczną (bierzmowanie, ślub, święcenia, śluby zakonne)</source>
        <translation>Inserisci l&apos;annotazione canonica (cresima, matrimonio, ordinazione, voti religiosi)</translation>
    </message>
    <message>
        <source>Wpisz dane chrzestnego / chrzestnej</source>
        <translation>Inserisci i dati del padrino / della madrina</translation>
    </message>
    <message>
        <source>Wpisz nazwisko lub godność szafarza</source>
        <translation>Inserisci il nome o il titolo del ministro</translation>
    </message>
    <message>
        <source>Wpisz zaopatrzenie sakramentami świętymi</source>
        <translation>Inserisci i sacramenti ricevuti</translation>
    </message>
    <message>
        <source>Wpisz zawiadomienie do parafii chrztu lub dyspensę kurii</source>
        <translation>Inserisci l&apos;avviso alla parrocchia di battesimo o la dispensa della curia</translation>
    </message>
    <message>
        <source>Wprowadź poprawną wartość</source>
        <translation>Inserisci un valore valido</translation>
    </message>
    <message>
        <source>np. +48501234567</source>
        <translation>ad es. +48501234567</translation>
    </message>
    <message>
        <source>np. 100.00</source>
        <translation>ad es. 100.00</translation>
    </message>
    <message>
        <source>np. 142/2024 lub USC/WAR/01/2024</source>
        <translation>ad es. 142/2024 o USC/WAR/01/2024</translation>
    </message>
    <message>
        <source>np. 15/2024</source>
        <translation>ad es. 15/2024</translation>
    </message>
    <message>
        <source>np. 15/2024 (nowy unikalny numer) lub potwierdź usunięcie</source>
        <translation>ad es. 15/2024 (nuovo numero univoco) o conferma l&apos;eliminazione</translation>
    </message>
    <message>
        <source>np. 24.12.2024</source>
        <translation>ad es. 24.12.2024</translation>
    </message>
    <message>
        <source>np. Cmentarz Parafialny, sektor B, grób 12</source>
        <translation>ad es. cimitero parrocchiale, settore B, tomba 12</translation>
    </message>
</context>
<context>
    <name>DatabaseErrorHandler</name>
    <message>
        <source>Aktualizacja struktury danych</source>
        <translation>Aggiornamento della struttura dei dati</translation>
    </message>
    <message>
        <source>Brak aktywnego połączenia z serwerem synchronizacji Sarvel. Twoje dane zostały bezpiecznie zapisane na urządzeniu.</source>
        <translation>Nessuna connessione attiva al server di sincronizzazione Sarvel. I tuoi dati sono stati salvati in modo sicuro sul dispositivo.</translation>
    </message>
    <message>
        <source>Brak powiązania w kartotece</source>
        <translation>Collegamento mancante nel registro</translation>
    </message>
    <message>
        <source>Brak wymaganych danych w rekordzie</source>
        <translation>Dati obbligatori mancanti nel record</translation>
    </message>
    <message>
        <source>Importowany wpis odwołuje się do elementu (np. kategorii ofiary lub profilu kapłana), który nie istnieje w systemie.</source>
        <translation>Una voce importata fa riferimento a un elemento (ad esempio una categoria di offerta o il profilo di un sacerdote) che non esiste nel sistema.</translation>
    </message>
    <message>
        <source>Informacja o operacji</source>
        <translation>Informazioni sull’operazione</translation>
    </message>
    <message>
        <source>Jeden z importowanych wpisów nie posiada wszystkich wymaganych informacji formalnych lub identyfikatora parafii.</source>
        <translation>Una delle voci importate non contiene tutte le informazioni formali richieste o l’identificativo della parrocchia.</translation>
    </message>
    <message>
        <source>Jeśli wpisujesz nowy akt, użyj innego numeru (np. kolejnego w danym roku).</source>
        <translation>Se stai inserendo un nuovo atto, usa un altro numero (ad esempio il successivo dell’anno).</translation>
    </message>
    <message>
        <source>Możesz bezpiecznie kontynuować pracę lokalną.</source>
        <translation>Puoi continuare a lavorare in locale in tutta sicurezza.</translation>
    </message>
    <message>
        <source>Możesz pobrać oficjalny szablon Sarvel ze wzorcowymi formatami pól.</source>
        <translation>Puoi scaricare il modello ufficiale Sarvel con i formati dei campi di riferimento.</translation>
    </message>
    <message>
        <source>Nie wczytano żadnego wiersza pliku.</source>
        <translation>Non è stata letta nessuna riga del file.</translation>
    </message>
    <message>
        <source>Niejednolity format daty w pliku</source>
        <translation>Formato di data non uniforme nel file</translation>
    </message>
    <message>
        <source>Numer aktu chrztu już istnieje w tej parafii. Każdy numer aktu w kartotece parafialnej musi być unikalny.</source>
        <translation>Questo numero di atto di battesimo esiste già in questa parrocchia. Ogni numero di atto del registro parrocchiale deve essere unico.</translation>
    </message>
    <message>
        <source>Numer aktu małżeństwa już istnieje w tej parafii. Każdy numer aktu w kartotece parafialnej musi być unikalny.</source>
        <translation>Questo numero di atto di matrimonio esiste già in questa parrocchia. Ogni numero di atto del registro parrocchiale deve essere unico.</translation>
    </message>
    <message>
        <source>Numer aktu zgonu / pogrzebu już istnieje w tej parafii. Każdy numer aktu w kartotece parafialnej musi być unikalny.</source>
        <translation>Questo numero di atto di morte / funerale esiste già in questa parrocchia. Ogni numero di atto del registro parrocchiale deve essere unico.</translation>
    </message>
    <message>
        <source>Numer zaświadczenia / aktu I Komunii Świętej już istnieje w tej parafii. Każdy numer w kartotece parafialnej musi być unikalny.</source>
        <translation>Questo numero di certificato / atto di Prima Comunione esiste già in questa parrocchia. Ogni numero del registro parrocchiale deve essere unico.</translation>
    </message>
    <message>
        <source>Numer świadectwa bierzmowania już istnieje w tej parafii. Każdy numer aktu w kartotece parafialnej musi być unikalny.</source>
        <translation>Questo numero di certificato di cresima esiste già in questa parrocchia. Ogni numero di atto del registro parrocchiale deve essere unico.</translation>
    </message>
    <message>
        <source>Operacja nie mogła zostać sfinalizowana w całości. Wszystkie dotychczasowe dane w systemie Sarvel pozostają bezpieczne.</source>
        <translation>Non è stato possibile completare l’operazione. Tutti i dati già presenti in Sarvel restano al sicuro.</translation>
    </message>
    <message>
        <source>Pobierz gotowy szablon CSV przygotowany specjalnie dla tej kartoteki.</source>
        <translation>Scarica il modello CSV pronto preparato per questo registro.</translation>
    </message>
    <message>
        <source>Pobierz oficjalny wzorzec CSV systemu Sarvel (%1), aby upewnić się o zgodności kolumn.</source>
        <translation>Scarica il modello CSV ufficiale di Sarvel (%1) per assicurarti che le colonne corrispondano.</translation>
    </message>
    <message>
        <source>Popraw wskazane wiersze w arkuszu i zaimportuj plik ponownie.</source>
        <translation>Correggi le righe indicate nel foglio di calcolo e importa di nuovo il file.</translation>
    </message>
    <message>
        <source>Praca w trybie lokalnym (offline)</source>
        <translation>Lavoro in modalità locale (offline)</translation>
    </message>
    <message>
        <source>Rodzina o tym identyfikatorze została już zarejestrowana w kartotece.</source>
        <translation>Una famiglia con questo identificativo è già registrata nello schedario.</translation>
    </message>
    <message>
        <source>Sprawdź poprawność wprowadzonych danych lub pliku źródłowego.</source>
        <translation>Controlla i dati inseriti o il file di origine.</translation>
    </message>
    <message>
        <source>Sprawdź zgodność nazw powiązanych obiektów w pliku źródłowym.</source>
        <translation>Controlla che i nomi degli elementi collegati nel file di origine corrispondano.</translation>
    </message>
    <message>
        <source>Sprawdź, czy komórki w arkuszu Excel nie zawierają pustych spacji lub znaków specjalnych.</source>
        <translation>Controlla che le celle del foglio non contengano spazi superflui o caratteri speciali.</translation>
    </message>
    <message>
        <source>Sprawdź, czy w pliku lub kartotece nie ma zdublowanego numeru aktu/metryki.</source>
        <translation>Controlla se il file o il registro contiene due volte lo stesso numero di atto.</translation>
    </message>
    <message>
        <source>Struktura tabeli jest synchronizowana. Wszystkie dane lokalne na tym urządzeniu są w 100% bezpieczne.</source>
        <translation>La struttura della tabella è in fase di sincronizzazione. Tutti i dati locali su questo dispositivo sono completamente al sicuro.</translation>
    </message>
    <message>
        <source>Synchronizacja z chmurą nastąpi automatycznie.</source>
        <translation>La sincronizzazione con il cloud avverrà automaticamente.</translation>
    </message>
    <message>
        <source>System automatycznie wyśle zmiany do chmury po przywróceniu połączenia internetowego.</source>
        <translation>Il sistema invierà automaticamente le modifiche al cloud quando la connessione a Internet tornerà.</translation>
    </message>
    <message>
        <source>Ta operacja wymaga zalogowania z uprawnieniami administratora parafii lub proboszcza.</source>
        <translation>Questa operazione richiede l’accesso con i permessi di amministratore della parrocchia o di parroco.</translation>
    </message>
    <message>
        <source>Twoja baza danych pozostaje stabilna i bezpieczna.</source>
        <translation>Il tuo database resta stabile e sicuro.</translation>
    </message>
    <message>
        <source>Twoje dotychczasowe dane w parafii nie zostały zmienione.</source>
        <translation>I dati esistenti della tua parrocchia non sono stati modificati.</translation>
    </message>
    <message>
        <source>Twoje dotychczasowe dane w parafii są w 100% nienaruszone i bezpieczne.</source>
        <translation>I dati esistenti della tua parrocchia sono del tutto intatti e al sicuro.</translation>
    </message>
    <message>
        <source>Układ kolumn w przesłanym pliku różni się od standardu wymaganego przez kartotekę kancelaryjną.</source>
        <translation>La disposizione delle colonne del file è diversa da quella richiesta dal registro parrocchiale.</translation>
    </message>
    <message>
        <source>Upewnij się, że daty są zapisane w formacie DD.MM.RRRR (np. 15.05.2023) lub RRRR-MM-DD.</source>
        <translation>Assicurati che le date siano scritte nel formato GG.MM.AAAA (ad esempio 15.05.2023) o AAAA-MM-GG.</translation>
    </message>
    <message>
        <source>Upewnij się, że jesteś zalogowany na właściwe konto parafialne w Sarvel.</source>
        <translation>Assicurati di aver effettuato l’accesso all’account parrocchiale giusto in Sarvel.</translation>
    </message>
    <message>
        <source>Upewnij się, że odpowiednie kategorie lub profile zostały wcześniej skonfigurowane w systemie.</source>
        <translation>Assicurati che le categorie o i profili interessati siano stati prima configurati nel sistema.</translation>
    </message>
    <message>
        <source>Upewnij się, że w pliku CSV wypełniono wszystkie podstawowe kolumny (imiona, nazwiska, daty).</source>
        <translation>Assicurati che tutte le colonne di base del file CSV siano compilate (nomi, cognomi, date).</translation>
    </message>
    <message>
        <source>W jednym z wierszy data została zapisana w formacie, którego system nie mógł jednoznacznie zweryfikować.</source>
        <translation>In una delle righe una data è scritta in un formato che il sistema non ha potuto verificare in modo univoco.</translation>
    </message>
    <message>
        <source>W przypadku dalszych pytań, pomoc techniczna Sarvel służy wsparciem.</source>
        <translation>Per qualsiasi altra domanda, l’assistenza tecnica di Sarvel è a disposizione.</translation>
    </message>
    <message>
        <source>W razie potrzeby pobierz oficjalny wzorzec CSV (%1).</source>
        <translation>Se necessario, scarica il modello CSV ufficiale (%1).</translation>
    </message>
    <message>
        <source>W razie potrzeby skontaktuj się ze wsparciem technicznym: %1.</source>
        <translation>Se necessario, contatta l’assistenza tecnica: %1.</translation>
    </message>
    <message>
        <source>Weryfikacja uprawnień kancelarii</source>
        <translation>Verifica dei permessi dell’ufficio</translation>
    </message>
    <message>
        <source>Wklej dane do pobranego szablonu z zachowaniem nazw kolumn w pierwszym wierszu.</source>
        <translation>Incolla i dati nel modello scaricato mantenendo i nomi delle colonne nella prima riga.</translation>
    </message>
    <message>
        <source>Wpis w kartotece &quot;%1&quot; o tym samym numerze aktu już istnieje w bazie danych parafii. Każdy numer musi być unikalny.</source>
        <translation>Una voce del registro «%1» con lo stesso numero di atto esiste già nel database della parrocchia. Ogni numero deve essere unico.</translation>
    </message>
    <message>
        <source>Wprowadzony numer aktu lub identyfikator już istnieje w bazie danych tej parafii. Każdy numer musi być unikalny.</source>
        <translation>Il numero di atto o l’identificativo inserito esiste già nel database di questa parrocchia. Ogni numero deve essere unico.</translation>
    </message>
    <message>
        <source>Wszystkie dotychczasowe wpisy w kancelarii są dostępne lokalnie.</source>
        <translation>Tutte le voci dell’ufficio restano disponibili in locale.</translation>
    </message>
    <message>
        <source>Wykryto powtórzony numer wpisu</source>
        <translation>Rilevato un numero di voce ripetuto</translation>
    </message>
    <message>
        <source>Wymagane dopasowanie kolumn pliku</source>
        <translation>È necessario far corrispondere le colonne del file</translation>
    </message>
    <message>
        <source>Zapisz plik w formacie CSV (kodowanie UTF-8, rozdzielany przecinkami lub średnikami).</source>
        <translation>Salva il file in formato CSV (codifica UTF-8, separato da virgole o punti e virgola).</translation>
    </message>
    <message>
        <source>Żaden wiersz pliku nie został zaimportowany</source>
        <translation>Nessuna riga del file è stata importata</translation>
    </message>
</context>
<context>
    <name>DescribedTexts</name>
    <message>
        <source>(powiązany z wcześniejszym aktem dla:</source>
        <translation>(collegato a un atto precedente per:</translation>
    </message>
    <message>
        <source>(powiązany z wcześniejszym wpisem dla:</source>
        <translation>(collegato a un&apos;iscrizione precedente per:</translation>
    </message>
    <message>
        <source>, powiązany z aktem #</source>
        <translation>, collegato all&apos;atto n. </translation>
    </message>
    <message>
        <source>, powiązany z wpisem #</source>
        <translation>, collegato all&apos;iscrizione n. </translation>
    </message>
    <message>
        <source>Adnotacja kanoniczna chrztu</source>
        <translation>Annotazione canonica del battesimo</translation>
    </message>
    <message>
        <source>Adres Matki</source>
        <translation>Indirizzo della madre</translation>
    </message>
    <message>
        <source>Adres Matki Chrzestnej</source>
        <translation>Indirizzo della madrina</translation>
    </message>
    <message>
        <source>Adres Ojca</source>
        <translation>Indirizzo del padre</translation>
    </message>
    <message>
        <source>Adres Ojca Chrzestnego</source>
        <translation>Indirizzo del padrino</translation>
    </message>
    <message>
        <source>Adres chrzestnego</source>
        <translation>Indirizzo del padrino</translation>
    </message>
    <message>
        <source>Adres chrzestnej</source>
        <translation>Indirizzo della madrina</translation>
    </message>
    <message>
        <source>Adres e-mail</source>
        <translation>Indirizzo e-mail</translation>
    </message>
    <message>
        <source>Adres e-mail kancelarii</source>
        <translation>Indirizzo e-mail della segreteria</translation>
    </message>
    <message>
        <source>Adres e-mail parafii</source>
        <translation>Indirizzo e-mail della parrocchia</translation>
    </message>
    <message>
        <source>Adres matki</source>
        <translation>Indirizzo della madre</translation>
    </message>
    <message>
        <source>Adres ojca</source>
        <translation>Indirizzo del padre</translation>
    </message>
    <message>
        <source>Akt Bierzmowania #</source>
        <translation>Atto di cresima n. </translation>
    </message>
    <message>
        <source>Akt Chrztu #</source>
        <translation>Atto di battesimo n. </translation>
    </message>
    <message>
        <source>Akt Zgonu #</source>
        <translation>Atto di morte n. </translation>
    </message>
    <message>
        <source>Akt Ślubu #</source>
        <translation>Atto di matrimonio n. </translation>
    </message>
    <message>
        <source>Aplikacja mobilna i portal wiernego: rezerwacja intencji, ofiary online, podgląd ogłoszeń i transmisji parafii domowej.</source>
        <translation>App mobile e portale del fedele: prenotazione di intenzioni, offerte online, avvisi e dirette della propria parrocchia.</translation>
    </message>
    <message>
        <source>Asystujący kapłan</source>
        <translation>Sacerdote assistente</translation>
    </message>
    <message>
        <source>Asystujący kapłan i świadkowie</source>
        <translation>Sacerdote assistente e testimoni</translation>
    </message>
    <message>
        <source>Baza danych i Chmura</source>
        <translation>Database e cloud</translation>
    </message>
    <message>
        <source>Bierzmowania</source>
        <translation>Cresime</translation>
    </message>
    <message>
        <source>Biskup / Szafarz</source>
        <translation>Vescovo / ministro</translation>
    </message>
    <message>
        <source>Biskup udzielający</source>
        <translation>Vescovo celebrante</translation>
    </message>
    <message>
        <source>Brak wpisanego cmentarza lub miejsca pochówku w księdze zmarłych</source>
        <translation>Nessun cimitero o luogo di sepoltura nel registro dei defunti</translation>
    </message>
    <message>
        <source>Brak wpisanego imienia patrona bierzmowania</source>
        <translation>Manca il nome di cresima</translation>
    </message>
    <message>
        <source>Brak wpisanego numeru aktu urodzenia z Urzędu Stanu Cywilnego</source>
        <translation>Manca il numero dell&apos;atto di nascita dello stato civile</translation>
    </message>
    <message>
        <source>Brakująca lub zbyt krótka treść intencji mszalnej</source>
        <translation>Il testo dell&apos;intenzione di messa manca o è troppo breve</translation>
    </message>
    <message>
        <source>Brakujący numer aktu ślubu w księdze metrykalnej</source>
        <translation>Manca il numero dell&apos;atto di matrimonio nel registro</translation>
    </message>
    <message>
        <source>Błąd podczas aktualizacji danych parafii</source>
        <translation>Aggiornamento dei dati della parrocchia non riuscito</translation>
    </message>
    <message>
        <source>Błąd podczas czyszczenia pustych instancji parafialnych</source>
        <translation>Rimozione delle istanze vuote non riuscita</translation>
    </message>
    <message>
        <source>Błąd podczas procedury przywracania danych parafii</source>
        <translation>Ripristino dei dati della parrocchia non riuscito</translation>
    </message>
    <message>
        <source>Błąd podczas uruchamiania masowych kopii</source>
        <translation>Avvio dei backup di tutte le parrocchie non riuscito</translation>
    </message>
    <message>
        <source>Celebrans / Kapłan udzielający Komunii</source>
        <translation>Celebrante / Sacerdote che dà la Comunione</translation>
    </message>
    <message>
        <source>Celebrans odprawiający Mszę św.</source>
        <translation>Celebrante della Santa Messa</translation>
    </message>
    <message>
        <source>Ceremonia pogrzebowa</source>
        <translation>Rito funebre</translation>
    </message>
    <message>
        <source>Chrzty</source>
        <translation>Battesimi</translation>
    </message>
    <message>
        <source>Co tydzień</source>
        <translation>Ogni settimana</translation>
    </message>
    <message>
        <source>Codziennie</source>
        <translation>Ogni giorno</translation>
    </message>
    <message>
        <source>Czw</source>
        <translation>Gio</translation>
    </message>
    <message>
        <source>Członkowie Rodzin</source>
        <translation>Membri delle famiglie</translation>
    </message>
    <message>
        <source>Dane</source>
        <translation>Dati</translation>
    </message>
    <message>
        <source>Dane Parafii</source>
        <translation>Dati della parrocchia</translation>
    </message>
    <message>
        <source>Dane bierzmowanego</source>
        <translation>Cresimato</translation>
    </message>
    <message>
        <source>Dane dziecka</source>
        <translation>Bambino</translation>
    </message>
    <message>
        <source>Dane ochrzczonego</source>
        <translation>Battezzato</translation>
    </message>
    <message>
        <source>Dane ofiary / wpłaty</source>
        <translation>Offerta / versamento</translation>
    </message>
    <message>
        <source>Dane podmiotu aktu</source>
        <translation>Soggetto dell&apos;atto</translation>
    </message>
    <message>
        <source>Dane rodziny</source>
        <translation>Famiglia</translation>
    </message>
    <message>
        <source>Dane zmarłego</source>
        <translation>Defunto</translation>
    </message>
    <message>
        <source>Darczyńca</source>
        <translation>Donatore</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Data I Komunii</source>
        <translation>Data della Prima Comunione</translation>
    </message>
    <message>
        <source>Data I Komunii jest wcześniejsza niż data urodzenia (</source>
        <translation>La data della Prima Comunione è precedente alla data di nascita (</translation>
    </message>
    <message>
        <source>Data bierzmowania</source>
        <translation>Data della cresima</translation>
    </message>
    <message>
        <source>Data chrztu</source>
        <translation>Data del battesimo</translation>
    </message>
    <message>
        <source>Data chrztu jest wcześniejsza niż data urodzenia dziecka (</source>
        <translation>La data del battesimo è precedente alla data di nascita del bambino (</translation>
    </message>
    <message>
        <source>Data modyfikacji</source>
        <translation>Data di modifica</translation>
    </message>
    <message>
        <source>Data pogrzebu</source>
        <translation>Data del funerale</translation>
    </message>
    <message>
        <source>Data pogrzebu jest wcześniejsza niż data zgonu (</source>
        <translation>La data del funerale è precedente alla data della morte (</translation>
    </message>
    <message>
        <source>Data sakramentu / zdarzenia</source>
        <translation>Data del sacramento / dell&apos;evento</translation>
    </message>
    <message>
        <source>Data ur. męża</source>
        <translation>Data di nascita del marito</translation>
    </message>
    <message>
        <source>Data ur. żony</source>
        <translation>Data di nascita della moglie</translation>
    </message>
    <message>
        <source>Data urodzenia</source>
        <translation>Data di nascita</translation>
    </message>
    <message>
        <source>Data urodzenia męża</source>
        <translation>Data di nascita dello sposo</translation>
    </message>
    <message>
        <source>Data urodzenia żony</source>
        <translation>Data di nascita della sposa</translation>
    </message>
    <message>
        <source>Data utworzenia</source>
        <translation>Data di creazione</translation>
    </message>
    <message>
        <source>Data zawarcia małżeństwa znajduje się w przyszłości</source>
        <translation>La data del matrimonio è nel futuro</translation>
    </message>
    <message>
        <source>Data zgonu</source>
        <translation>Data del decesso</translation>
    </message>
    <message>
        <source>Data ślubu</source>
        <translation>Data del matrimonio</translation>
    </message>
    <message>
        <source>Dekanat</source>
        <translation>Decanato</translation>
    </message>
    <message>
        <source>Diecezja</source>
        <translation>Diocesi</translation>
    </message>
    <message>
        <source>Diecezje</source>
        <translation>Diocesi</translation>
    </message>
    <message>
        <source>Dni powszednie</source>
        <translation>Giorni feriali</translation>
    </message>
    <message>
        <source>Domownicy / Dzieci (oddzieleni przecinkami)</source>
        <translation>Familiari / Figli (separati da virgole)</translation>
    </message>
    <message>
        <source>Duplikat aktu I Komunii</source>
        <translation>Iscrizione di Prima Comunione duplicata</translation>
    </message>
    <message>
        <source>Duplikat aktu bierzmowania</source>
        <translation>Atto di cresima duplicato</translation>
    </message>
    <message>
        <source>Duplikat aktu chrztu</source>
        <translation>Atto di battesimo duplicato</translation>
    </message>
    <message>
        <source>Duplikat aktu zgonu</source>
        <translation>Atto di morte duplicato</translation>
    </message>
    <message>
        <source>Duplikat aktu ślubu</source>
        <translation>Atto di matrimonio duplicato</translation>
    </message>
    <message>
        <source>Duplikat kartoteki</source>
        <translation>Scheda duplicata</translation>
    </message>
    <message>
        <source>Duszpasterze</source>
        <translation>Sacerdoti</translation>
    </message>
    <message>
        <source>Elegancki Pasek Liquid Glass (Zalecany)</source>
        <translation>Barra elegante effetto vetro liquido (consigliata)</translation>
    </message>
    <message>
        <source>Filtruj wpisy Bierzmowania</source>
        <translation>Filtra gli atti di cresima</translation>
    </message>
    <message>
        <source>Filtruj wpisy Chrztu</source>
        <translation>Filtra gli atti di battesimo</translation>
    </message>
    <message>
        <source>Filtruj wpisy I Komunii</source>
        <translation>Filtra gli atti di prima comunione</translation>
    </message>
    <message>
        <source>Filtruj wpisy Małżeństw</source>
        <translation>Filtra gli atti di matrimonio</translation>
    </message>
    <message>
        <source>Filtruj wpisy Pogrzebów</source>
        <translation>Filtra gli atti di funerale</translation>
    </message>
    <message>
        <source>Finanse</source>
        <translation>Finanze</translation>
    </message>
    <message>
        <source>Folium / Strona</source>
        <translation>Foglio / Pagina</translation>
    </message>
    <message>
        <source>Godzina</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>Godzina mszy</source>
        <translation>Ora della messa</translation>
    </message>
    <message>
        <source>Grafik Mszy</source>
        <translation>Orario delle messe</translation>
    </message>
    <message>
        <source>Gregoriańska (30)</source>
        <translation>Gregoriana (30)</translation>
    </message>
    <message>
        <source>Harmonogram Mszy</source>
        <translation>Orario delle Messe</translation>
    </message>
    <message>
        <source>I Komunia Święta (</source>
        <translation>Prima Comunione (</translation>
    </message>
    <message>
        <source>I Komunii</source>
        <translation>Prime Comunioni</translation>
    </message>
    <message>
        <source>ID Parafii</source>
        <translation>ID della parrocchia</translation>
    </message>
    <message>
        <source>ID rekordu</source>
        <translation>ID del record</translation>
    </message>
    <message>
        <source>Imię</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Imię Matki</source>
        <translation>Nome della madre</translation>
    </message>
    <message>
        <source>Imię Matki Chrzestnej</source>
        <translation>Nome della madrina</translation>
    </message>
    <message>
        <source>Imię Ojca</source>
        <translation>Nome del padre</translation>
    </message>
    <message>
        <source>Imię Ojca Chrzestnego</source>
        <translation>Nome del padrino</translation>
    </message>
    <message>
        <source>Imię bierzmowanego</source>
        <translation>Nome del cresimato</translation>
    </message>
    <message>
        <source>Imię chrzestnego</source>
        <translation>Nome del padrino</translation>
    </message>
    <message>
        <source>Imię chrzestnej</source>
        <translation>Nome della madrina</translation>
    </message>
    <message>
        <source>Imię dziecka</source>
        <translation>Nome del bambino</translation>
    </message>
    <message>
        <source>Imię głowy rodziny / Małżonków</source>
        <translation>Nome del capofamiglia / dei coniugi</translation>
    </message>
    <message>
        <source>Imię matki</source>
        <translation>Nome della madre</translation>
    </message>
    <message>
        <source>Imię męża</source>
        <translation>Nome del marito</translation>
    </message>
    <message>
        <source>Imię ochrzczonego</source>
        <translation>Nome del battezzato</translation>
    </message>
    <message>
        <source>Imię ojca</source>
        <translation>Nome del padre</translation>
    </message>
    <message>
        <source>Imię parafianina</source>
        <translation>Nome del parrocchiano</translation>
    </message>
    <message>
        <source>Imię patrona (bierzmowania)</source>
        <translation>Nome di cresima</translation>
    </message>
    <message>
        <source>Imię szafarza</source>
        <translation>Nome del ministro</translation>
    </message>
    <message>
        <source>Imię z bierzmowania</source>
        <translation>Nome di cresima</translation>
    </message>
    <message>
        <source>Imię z bierzmowania (Patron)</source>
        <translation>Nome di cresima (patrono)</translation>
    </message>
    <message>
        <source>Imię zmarłego</source>
        <translation>Nome del defunto</translation>
    </message>
    <message>
        <source>Imię żony</source>
        <translation>Nome della moglie</translation>
    </message>
    <message>
        <source>Informacje finansowe</source>
        <translation>Informazioni finanziarie</translation>
    </message>
    <message>
        <source>Intencja mszalna (</source>
        <translation>Intenzione di messa (</translation>
    </message>
    <message>
        <source>Intencje</source>
        <translation>Intenzioni</translation>
    </message>
    <message>
        <source>Intencje Mszalne</source>
        <translation>Intenzioni di messa</translation>
    </message>
    <message>
        <source>Intencje mszalne</source>
        <translation>Intenzioni di messa</translation>
    </message>
    <message>
        <source>Jednorazowa</source>
        <translation>Singola</translation>
    </message>
    <message>
        <source>Kandydat</source>
        <translation>Candidato</translation>
    </message>
    <message>
        <source>Kapłan prowadzący pogrzeb</source>
        <translation>Sacerdote che celebra il funerale</translation>
    </message>
    <message>
        <source>Kapłani</source>
        <translation>Sacerdoti</translation>
    </message>
    <message>
        <source>Kartoteka Rodzin</source>
        <translation>Schedario delle famiglie</translation>
    </message>
    <message>
        <source>Kartoteka rodzin</source>
        <translation>Schedario delle famiglie</translation>
    </message>
    <message>
        <source>Kartoteka rodzin i adresy</source>
        <translation>Schedario delle famiglie e indirizzi</translation>
    </message>
    <message>
        <source>Kartoteka wiernych i parafianie</source>
        <translation>Archivio dei fedeli e parrocchiani</translation>
    </message>
    <message>
        <source>Klasa</source>
        <translation>Classe</translation>
    </message>
    <message>
        <source>Klasyczny Dostojny Miernik Kwotowy</source>
        <translation>Indicatore classico dell&apos;importo</translation>
    </message>
    <message>
        <source>Kod parafii (np. GD-OKS)</source>
        <translation>Codice della parrocchia (ad es. GD-OKS)</translation>
    </message>
    <message>
        <source>Kod pocztowy</source>
        <translation>CAP</translation>
    </message>
    <message>
        <source>Konta</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>Kopie zapasowe</source>
        <translation>Backup</translation>
    </message>
    <message>
        <source>Korekta pisowni nazwiska kapłana udzielającego chrztu</source>
        <translation>Correggi la grafia del cognome del sacerdote che ha battezzato</translation>
    </message>
    <message>
        <source>Korekta pisowni, wielkości liter lub polskich znaków w nazwie miasta</source>
        <translation>Correggi grafia, maiuscole o lettere polacche del nome della città</translation>
    </message>
    <message>
        <source>Korekta wielkości liter w imieniu</source>
        <translation>Correggi le maiuscole del nome</translation>
    </message>
    <message>
        <source>Korekta wielkości liter w imieniu dziecka</source>
        <translation>Correggi le maiuscole del nome del bambino</translation>
    </message>
    <message>
        <source>Korekta wielkości liter w nazwisku</source>
        <translation>Correggi le maiuscole del cognome</translation>
    </message>
    <message>
        <source>Korekta wielkości liter w nazwisku dziecka</source>
        <translation>Correggi le maiuscole del cognome del bambino</translation>
    </message>
    <message>
        <source>Korekta wielkości liter w nazwisku rodziny</source>
        <translation>Correggi le maiuscole del cognome della famiglia</translation>
    </message>
    <message>
        <source>Kościół / Parafia bierzmowania</source>
        <translation>Chiesa / Parrocchia della cresima</translation>
    </message>
    <message>
        <source>Kraj</source>
        <translation>Paese</translation>
    </message>
    <message>
        <source>Kryteria wyszukiwania księgi bierzmowanych</source>
        <translation>Criteri di ricerca del registro delle cresime</translation>
    </message>
    <message>
        <source>Kryteria wyszukiwania księgi ochrzczonych</source>
        <translation>Criteri di ricerca del registro dei battesimi</translation>
    </message>
    <message>
        <source>Kryteria wyszukiwania księgi pierwszokomunijnej</source>
        <translation>Criteri di ricerca del registro delle prime comunioni</translation>
    </message>
    <message>
        <source>Kryteria wyszukiwania księgi zaślubionych</source>
        <translation>Criteri di ricerca del registro dei matrimoni</translation>
    </message>
    <message>
        <source>Kryteria wyszukiwania księgi zmarłych</source>
        <translation>Criteri di ricerca del registro dei defunti</translation>
    </message>
    <message>
        <source>Księga Bierzmowanych</source>
        <translation>Registro delle cresime</translation>
    </message>
    <message>
        <source>Księga Chrztów</source>
        <translation>Registro dei battesimi</translation>
    </message>
    <message>
        <source>Księga Intencji Mszalnych</source>
        <translation>Libro delle intenzioni di messa</translation>
    </message>
    <message>
        <source>Księga Małżeństw</source>
        <translation>Registro dei matrimoni</translation>
    </message>
    <message>
        <source>Księga Zmarłych</source>
        <translation>Registro dei defunti</translation>
    </message>
    <message>
        <source>Księga intencji mszalnych</source>
        <translation>Libro delle intenzioni di messa</translation>
    </message>
    <message>
        <source>Księga ofiar</source>
        <translation>Libro delle offerte</translation>
    </message>
    <message>
        <source>Księga Ślubów</source>
        <translation>Registro dei matrimoni</translation>
    </message>
    <message>
        <source>Księgi metrykalne (chrzty, śluby, zgony)</source>
        <translation>Registri (battesimi, matrimoni, decessi)</translation>
    </message>
    <message>
        <source>Księża</source>
        <translation>Sacerdoti</translation>
    </message>
    <message>
        <source>Księża i Duszpasterze</source>
        <translation>Sacerdoti</translation>
    </message>
    <message>
        <source>Kuria</source>
        <translation>Curia</translation>
    </message>
    <message>
        <source>Kuria Diecezjalna / Biskup</source>
        <translation>Curia diocesana / vescovo</translation>
    </message>
    <message>
        <source>Kwota ofiary</source>
        <translation>Importo dell&apos;offerta</translation>
    </message>
    <message>
        <source>Kwota stypendium</source>
        <translation>Importo dell&apos;offerta</translation>
    </message>
    <message>
        <source>Liczba Bierzmowań</source>
        <translation>Cresime</translation>
    </message>
    <message>
        <source>Liczba Chrztów</source>
        <translation>Battesimi</translation>
    </message>
    <message>
        <source>Liczba Pogrzebów</source>
        <translation>Funerali</translation>
    </message>
    <message>
        <source>Liczba Ślubów</source>
        <translation>Matrimoni</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>Logo</translation>
    </message>
    <message>
        <source>Logo Parafii</source>
        <translation>Logo della parrocchia</translation>
    </message>
    <message>
        <source>Masowe usunięcie</source>
        <translation>Eliminazione multipla</translation>
    </message>
    <message>
        <source>Matka</source>
        <translation>Madre</translation>
    </message>
    <message>
        <source>Matka (imię)</source>
        <translation>Madre (nome)</translation>
    </message>
    <message>
        <source>Matka / Powiązany 2</source>
        <translation>Madre / Persona collegata 2</translation>
    </message>
    <message>
        <source>Małżeństwa</source>
        <translation>Matrimoni</translation>
    </message>
    <message>
        <source>Miejsce bierzmowania</source>
        <translation>Luogo della cresima</translation>
    </message>
    <message>
        <source>Miejsce chrztu / Parafia</source>
        <translation>Luogo del battesimo / Parrocchia</translation>
    </message>
    <message>
        <source>Miejsce pochówku</source>
        <translation>Luogo di sepoltura</translation>
    </message>
    <message>
        <source>Miejsce urodzenia</source>
        <translation>Luogo di nascita</translation>
    </message>
    <message>
        <source>Miejsce urodzenia męża</source>
        <translation>Luogo di nascita dello sposo</translation>
    </message>
    <message>
        <source>Miejsce urodzenia żony</source>
        <translation>Luogo di nascita della sposa</translation>
    </message>
    <message>
        <source>Miejsce zgonu / Cmentarz</source>
        <translation>Luogo del decesso / Cimitero</translation>
    </message>
    <message>
        <source>Miejsce ślubu</source>
        <translation>Luogo del matrimonio</translation>
    </message>
    <message>
        <source>Miejscowość</source>
        <translation>Località</translation>
    </message>
    <message>
        <source>Miejscowość / Kod</source>
        <translation>Località / CAP</translation>
    </message>
    <message>
        <source>Miejscowość / Miasto</source>
        <translation>Località / città</translation>
    </message>
    <message>
        <source>Miejscowość / Parafia</source>
        <translation>Località / Parrocchia</translation>
    </message>
    <message>
        <source>Miejscowość / Parafia chrztu</source>
        <translation>Località / Parrocchia del battesimo</translation>
    </message>
    <message>
        <source>Minimalistyczny Pasek Prosty</source>
        <translation>Barra semplice e minimale</translation>
    </message>
    <message>
        <source>Msze</source>
        <translation>Messe</translation>
    </message>
    <message>
        <source>Msze Święte</source>
        <translation>Sante messe</translation>
    </message>
    <message>
        <source>Narzeczona (Żona)</source>
        <translation>Sposa (moglie)</translation>
    </message>
    <message>
        <source>Narzeczony (Mąż)</source>
        <translation>Sposo (marito)</translation>
    </message>
    <message>
        <source>Nazwa Parafii / Kościoła*</source>
        <translation>Nome della parrocchia / chiesa*</translation>
    </message>
    <message>
        <source>Nazwa rodziny</source>
        <translation>Nome della famiglia</translation>
    </message>
    <message>
        <source>Nazwa skrócona (do nagłówków i menu)</source>
        <translation>Nome breve (intestazioni e menu)</translation>
    </message>
    <message>
        <source>Nazwa szkoły</source>
        <translation>Nome della scuola</translation>
    </message>
    <message>
        <source>Nazwisko</source>
        <translation>Cognome</translation>
    </message>
    <message>
        <source>Nazwisko Matki</source>
        <translation>Cognome della madre</translation>
    </message>
    <message>
        <source>Nazwisko Matki Chrzestnej</source>
        <translation>Cognome della madrina</translation>
    </message>
    <message>
        <source>Nazwisko Ojca</source>
        <translation>Cognome del padre</translation>
    </message>
    <message>
        <source>Nazwisko Ojca Chrzestnego</source>
        <translation>Cognome del padrino</translation>
    </message>
    <message>
        <source>Nazwisko bierzmowanego</source>
        <translation>Cognome del cresimato</translation>
    </message>
    <message>
        <source>Nazwisko chrzestnego</source>
        <translation>Cognome del padrino</translation>
    </message>
    <message>
        <source>Nazwisko chrzestnej</source>
        <translation>Cognome della madrina</translation>
    </message>
    <message>
        <source>Nazwisko dziecka</source>
        <translation>Cognome del bambino</translation>
    </message>
    <message>
        <source>Nazwisko matki (panieńskie)</source>
        <translation>Cognome da nubile della madre</translation>
    </message>
    <message>
        <source>Nazwisko małżonka</source>
        <translation>Cognome del coniuge</translation>
    </message>
    <message>
        <source>Nazwisko męża</source>
        <translation>Cognome del marito</translation>
    </message>
    <message>
        <source>Nazwisko ochrzczonego</source>
        <translation>Cognome del battezzato</translation>
    </message>
    <message>
        <source>Nazwisko ojca</source>
        <translation>Cognome del padre</translation>
    </message>
    <message>
        <source>Nazwisko panieńskie matki</source>
        <translation>Cognome da nubile della madre</translation>
    </message>
    <message>
        <source>Nazwisko parafianina</source>
        <translation>Cognome del parrocchiano</translation>
    </message>
    <message>
        <source>Nazwisko rodowe żony</source>
        <translation>Cognome da nubile della moglie</translation>
    </message>
    <message>
        <source>Nazwisko rodziny</source>
        <translation>Cognome della famiglia</translation>
    </message>
    <message>
        <source>Nazwisko szafarza</source>
        <translation>Cognome del ministro</translation>
    </message>
    <message>
        <source>Nazwisko zmarłego</source>
        <translation>Cognome del defunto</translation>
    </message>
    <message>
        <source>Nazwisko żony</source>
        <translation>Cognome della sposa</translation>
    </message>
    <message>
        <source>Nazwisko żony (panieńskie)</source>
        <translation>Cognome da nubile della sposa</translation>
    </message>
    <message>
        <source>Nie udało się utworzyć kopii zapasowej</source>
        <translation>Impossibile creare il backup</translation>
    </message>
    <message>
        <source>Nie udało się wyeksportować danych parafii</source>
        <translation>Impossibile esportare i dati della parrocchia</translation>
    </message>
    <message>
        <source>Nie udało się zaimportować danych parafii</source>
        <translation>Impossibile importare i dati della parrocchia</translation>
    </message>
    <message>
        <source>Niedz</source>
        <translation>Dom</translation>
    </message>
    <message>
        <source>Nieoczekiwana odpowiedź procedury przepisania parafii</source>
        <translation>Risposta inattesa dal trasferimento della parrocchia</translation>
    </message>
    <message>
        <source>Nieoczekiwana odpowiedź procedury zdjęcia blokady</source>
        <translation>Risposta inattesa dallo sblocco</translation>
    </message>
    <message>
        <source>Nieoczekiwana odpowiedź przy przypisywaniu parafii</source>
        <translation>Risposta inattesa durante l&apos;assegnazione delle parrocchie</translation>
    </message>
    <message>
        <source>Nieoczekiwana odpowiedź przy tworzeniu konta</source>
        <translation>Risposta inattesa durante la creazione dell&apos;account</translation>
    </message>
    <message>
        <source>Nieznany</source>
        <translation>Sconosciuto</translation>
    </message>
    <message>
        <source>Normalizacja numeru komórkowego do formatu +48XXXXXXXXX</source>
        <translation>Uniforma il numero di cellulare al formato +48XXXXXXXXX</translation>
    </message>
    <message>
        <source>Nr aktu</source>
        <translation>N. atto</translation>
    </message>
    <message>
        <source>Nr aktu chrztu</source>
        <translation>N. atto di battesimo</translation>
    </message>
    <message>
        <source>Nr aktu urodzenia (USC)</source>
        <translation>N. atto di nascita (stato civile)</translation>
    </message>
    <message>
        <source>Nr domu</source>
        <translation>N. civico</translation>
    </message>
    <message>
        <source>Nr mieszkania</source>
        <translation>N. interno</translation>
    </message>
    <message>
        <source>Numer aktu</source>
        <translation>Numero dell&apos;atto</translation>
    </message>
    <message>
        <source>Numer aktu / zaświadczenia</source>
        <translation>Numero di atto / certificato</translation>
    </message>
    <message>
        <source>Numer aktu USC</source>
        <translation>Numero di atto dello stato civile</translation>
    </message>
    <message>
        <source>Numer aktu bierzmowania</source>
        <translation>Numero di atto di cresima</translation>
    </message>
    <message>
        <source>Numer aktu ślubu</source>
        <translation>Numero di atto di matrimonio</translation>
    </message>
    <message>
        <source>Numer konta bankowego (IBAN)</source>
        <translation>Numero di conto bancario (IBAN)</translation>
    </message>
    <message>
        <source>Numer księgi (Tom)</source>
        <translation>Numero del registro (volume)</translation>
    </message>
    <message>
        <source>Numer rachunku bankowego (IBAN)</source>
        <translation>Numero di conto bancario (IBAN)</translation>
    </message>
    <message>
        <source>Numer strony (Folium)</source>
        <translation>Numero di pagina (foglio)</translation>
    </message>
    <message>
        <source>Numer telefonu</source>
        <translation>Numero di telefono</translation>
    </message>
    <message>
        <source>Numer telefonu kancelarii</source>
        <translation>Telefono della segreteria</translation>
    </message>
    <message>
        <source>Numer wpisu (Pozycja)</source>
        <translation>Numero di iscrizione (posizione)</translation>
    </message>
    <message>
        <source>Numer wpisu w księdze</source>
        <translation>Numero di iscrizione nel registro</translation>
    </message>
    <message>
        <source>Ofiara (PLN)</source>
        <translation>Offerta (PLN)</translation>
    </message>
    <message>
        <source>Ofiarodawca / Darczyńca</source>
        <translation>Offerente / Donatore</translation>
    </message>
    <message>
        <source>Ofiary</source>
        <translation>Offerte</translation>
    </message>
    <message>
        <source>Ofiary / Finanse</source>
        <translation>Offerte / finanze</translation>
    </message>
    <message>
        <source>Ofiary i Zbiórki</source>
        <translation>Offerte e raccolte</translation>
    </message>
    <message>
        <source>Ojciec</source>
        <translation>Padre</translation>
    </message>
    <message>
        <source>Ojciec (imię i nazwisko)</source>
        <translation>Padre (nome e cognome)</translation>
    </message>
    <message>
        <source>Ojciec / Powiązany 1</source>
        <translation>Padre / Persona collegata 1</translation>
    </message>
    <message>
        <source>Opłacono</source>
        <translation>Pagato</translation>
    </message>
    <message>
        <source>Osoba zamawiająca intencję</source>
        <translation>Persona che chiede l&apos;intenzione</translation>
    </message>
    <message>
        <source>Osoby powiązane</source>
        <translation>Persone collegate</translation>
    </message>
    <message>
        <source>Parafia / Kościół ślubu</source>
        <translation>Parrocchia / Chiesa del matrimonio</translation>
    </message>
    <message>
        <source>Parafia pochodzenia świadka</source>
        <translation>Parrocchia di provenienza del padrino</translation>
    </message>
    <message>
        <source>Parafia świadka</source>
        <translation>Parrocchia del padrino / della madrina</translation>
    </message>
    <message>
        <source>Parafianie</source>
        <translation>Parrocchiani</translation>
    </message>
    <message>
        <source>Parafie</source>
        <translation>Parrocchie</translation>
    </message>
    <message>
        <source>Pełna nazwa parafii *</source>
        <translation>Nome completo della parrocchia *</translation>
    </message>
    <message>
        <source>Pełna nazwa parafii pw.</source>
        <translation>Nome completo della parrocchia</translation>
    </message>
    <message>
        <source>Pierwsza Komunia</source>
        <translation>Prima Comunione</translation>
    </message>
    <message>
        <source>Pobrano (Sync)</source>
        <translation>Scaricato (sincronizzazione)</translation>
    </message>
    <message>
        <source>Podpis</source>
        <translation>Firma</translation>
    </message>
    <message>
        <source>Podpis Proboszcza</source>
        <translation>Firma del parroco</translation>
    </message>
    <message>
        <source>Podsumowanie</source>
        <translation>Riepilogo</translation>
    </message>
    <message>
        <source>Pogrzeby</source>
        <translation>Funerali</translation>
    </message>
    <message>
        <source>Pon</source>
        <translation>Lun</translation>
    </message>
    <message>
        <source>Pozycja w księdze</source>
        <translation>Posizione nel registro</translation>
    </message>
    <message>
        <source>Proboszcz</source>
        <translation>Parroco</translation>
    </message>
    <message>
        <source>Proboszcz (Administrator Parafii)</source>
        <translation>Parroco (amministratore della parrocchia)</translation>
    </message>
    <message>
        <source>Proboszcz / Administrator</source>
        <translation>Parroco / amministratore</translation>
    </message>
    <message>
        <source>Prowadzenie ksiąg metrykalnych (chrzty, śluby, pogrzeby), wprowadzanie intencji i kartoteki rodzin bez uprawnień finansowych Stripe.</source>
        <translation>Tiene i registri (battesimi, matrimoni, funerali), inserisce intenzioni e schede di famiglia, senza permessi finanziari Stripe.</translation>
    </message>
    <message>
        <source>Przegląd</source>
        <translation>Panoramica</translation>
    </message>
    <message>
        <source>Przyczyna zgonu</source>
        <translation>Causa del decesso</translation>
    </message>
    <message>
        <source>Przyrost Naturalny Parafii</source>
        <translation>Saldo naturale della parrocchia</translation>
    </message>
    <message>
        <source>Przywrócono wersję (Cofnięto)</source>
        <translation>Versione ripristinata (annullata)</translation>
    </message>
    <message>
        <source>Przywrócono z kosza</source>
        <translation>Ripristinato dal cestino</translation>
    </message>
    <message>
        <source>Pt</source>
        <translation>Ven</translation>
    </message>
    <message>
        <source>RRRR-MM-DD lub DD.MM.RRRR</source>
        <translation>AAAA-MM-GG o GG.MM.AAAA</translation>
    </message>
    <message>
        <source>Rejestr ofiar i transakcji</source>
        <translation>Offerte e transazioni</translation>
    </message>
    <message>
        <source>Rodzice chrzestni (oddzieleni przecinkami)</source>
        <translation>Padrini (separati da virgole)</translation>
    </message>
    <message>
        <source>Rodzice i szafarz</source>
        <translation>Genitori e ministro</translation>
    </message>
    <message>
        <source>Rodzina (ID:</source>
        <translation>Famiglia (ID:</translation>
    </message>
    <message>
        <source>Rodzina / Zgłaszający zgon</source>
        <translation>Famiglia / Dichiarante del decesso</translation>
    </message>
    <message>
        <source>Rodziny</source>
        <translation>Famiglie</translation>
    </message>
    <message>
        <source>Skrócona nazwa (do menu)</source>
        <translation>Nome breve (per il menu)</translation>
    </message>
    <message>
        <source>Sob</source>
        <translation>Sab</translation>
    </message>
    <message>
        <source>Standaryzacja formatu godziny do formatu GG:MM</source>
        <translation>Uniforma l&apos;ora al formato HH:MM</translation>
    </message>
    <message>
        <source>Standaryzacja formatu kodu pocztowego do formatu XX-XXX</source>
        <translation>Uniforma il CAP al formato XX-XXX</translation>
    </message>
    <message>
        <source>Standaryzacja imienia i nazwiska szafarza</source>
        <translation>Uniforma il nome del ministro</translation>
    </message>
    <message>
        <source>Standaryzacja imienia matki</source>
        <translation>Uniforma il nome della madre</translation>
    </message>
    <message>
        <source>Standaryzacja imienia ojca</source>
        <translation>Uniforma il nome del padre</translation>
    </message>
    <message>
        <source>Standaryzacja pisowni i polskich znaków w nazwie miasta</source>
        <translation>Uniforma grafia e lettere polacche del nome della città</translation>
    </message>
    <message>
        <source>Standaryzacja wielkości liter i prefiksu nazwy ulicy</source>
        <translation>Uniforma maiuscole e prefisso del nome della via</translation>
    </message>
    <message>
        <source>Standaryzacja wielkości liter w danych zamawiającego</source>
        <translation>Uniforma le maiuscole dei dati del richiedente</translation>
    </message>
    <message>
        <source>Standaryzacja wielkości liter w nazwie szkoły</source>
        <translation>Uniforma le maiuscole del nome della scuola</translation>
    </message>
    <message>
        <source>Standaryzacja wielkości liter w nazwisku darczyńcy</source>
        <translation>Uniforma le maiuscole del cognome del donatore</translation>
    </message>
    <message>
        <source>Strona WWW parafii</source>
        <translation>Sito web della parrocchia</translation>
    </message>
    <message>
        <source>Suma Ofiar i Wpływów</source>
        <translation>Totale di offerte ed entrate</translation>
    </message>
    <message>
        <source>Suplikacyjna (7)</source>
        <translation>Supplicatoria (7)</translation>
    </message>
    <message>
        <source>Szablony Mszy</source>
        <translation>Modelli di messa</translation>
    </message>
    <message>
        <source>Szafarz</source>
        <translation>Ministro</translation>
    </message>
    <message>
        <source>Szafarz (Biskup / Delegat)</source>
        <translation>Ministro (vescovo / delegato)</translation>
    </message>
    <message>
        <source>Szafarz / Celebrans</source>
        <translation>Ministro / celebrante</translation>
    </message>
    <message>
        <source>Szafarz / Kapłan</source>
        <translation>Ministro / sacerdote</translation>
    </message>
    <message>
        <source>Szafarz chrztu (kapłan)</source>
        <translation>Ministro del battesimo (sacerdote)</translation>
    </message>
    <message>
        <source>Szafarz sakramentu</source>
        <translation>Ministro del sacramento</translation>
    </message>
    <message>
        <source>Szczegóły intencji mszalnej</source>
        <translation>Dettagli dell&apos;intenzione di Messa</translation>
    </message>
    <message>
        <source>Szkoła</source>
        <translation>Scuola</translation>
    </message>
    <message>
        <source>Szkoła i katecheza</source>
        <translation>Scuola e catechesi</translation>
    </message>
    <message>
        <source>Tej pozycji nie można poprawić wpisaną wartością; popraw wpis bezpośrednio w księdze lub kartotece.</source>
        <translation>Questa voce non si può correggere con un valore digitato; correggi l&apos;iscrizione direttamente nel registro o nell&apos;archivio.</translation>
    </message>
    <message>
        <source>Telefon kancelarii</source>
        <translation>Telefono della segreteria</translation>
    </message>
    <message>
        <source>Tom / Księga</source>
        <translation>Volume / Libro</translation>
    </message>
    <message>
        <source>Treść intencji</source>
        <translation>Testo dell&apos;intenzione</translation>
    </message>
    <message>
        <source>Treść intencji mszalnej</source>
        <translation>Testo dell&apos;intenzione di Messa</translation>
    </message>
    <message>
        <source>Tytuł wpłaty / Kategoria ofiary</source>
        <translation>Causale / Categoria dell&apos;offerta</translation>
    </message>
    <message>
        <source>Ujemna wartość ofiary</source>
        <translation>Offerta negativa</translation>
    </message>
    <message>
        <source>Ujemna wartość stypendium mszalnego</source>
        <translation>Offerta per la messa negativa</translation>
    </message>
    <message>
        <source>Ulica</source>
        <translation>Via</translation>
    </message>
    <message>
        <source>Ulica i numer</source>
        <translation>Via e numero civico</translation>
    </message>
    <message>
        <source>Ulica i numer domu / lokalu</source>
        <translation>Via e numero civico / interno</translation>
    </message>
    <message>
        <source>Ustawienia Parafii</source>
        <translation>Impostazioni della parrocchia</translation>
    </message>
    <message>
        <source>Usunięcie zduplikowanego aktu</source>
        <translation>Eliminazione dell&apos;atto duplicato</translation>
    </message>
    <message>
        <source>Usunięto</source>
        <translation>Eliminato</translation>
    </message>
    <message>
        <source>Usunięty (soft-delete)</source>
        <translation>Eliminato (eliminazione logica)</translation>
    </message>
    <message>
        <source>Utworzono</source>
        <translation>Creato</translation>
    </message>
    <message>
        <source>Uwagi / Notatki</source>
        <translation>Osservazioni / note</translation>
    </message>
    <message>
        <source>Uwagi duszpasterskie</source>
        <translation>Note pastorali</translation>
    </message>
    <message>
        <source>Uzupełniono z dyktowania</source>
        <translation>Compilato dalla dettatura</translation>
    </message>
    <message>
        <source>Uzupełniono ze skanu</source>
        <translation>Compilato da una scansione</translation>
    </message>
    <message>
        <source>Weryfikacja scalenia z:</source>
        <translation>Verifica l&apos;unione con:</translation>
    </message>
    <message>
        <source>Wgląd w statystyki sakramentalne diecezji, nadzór nad wizytacjami dziekańskimi, powiadomienia kurialne.</source>
        <translation>Vede le statistiche sacramentali della diocesi, sovrintende alle visite decanali, riceve gli avvisi della curia.</translation>
    </message>
    <message>
        <source>Wiek Matki</source>
        <translation>Età della madre</translation>
    </message>
    <message>
        <source>Wiek Matki Chrzestnej</source>
        <translation>Età della madrina</translation>
    </message>
    <message>
        <source>Wiek Ojca</source>
        <translation>Età del padre</translation>
    </message>
    <message>
        <source>Wiek Ojca Chrzestnego</source>
        <translation>Età del padrino</translation>
    </message>
    <message>
        <source>Wierny / Parafianin</source>
        <translation>Fedele / parrocchiano</translation>
    </message>
    <message>
        <source>Wikariusz</source>
        <translation>Vicario</translation>
    </message>
    <message>
        <source>Wikariusz / Duszpasterz</source>
        <translation>Vicario / sacerdote</translation>
    </message>
    <message>
        <source>Witaj</source>
        <translation>Benvenuto</translation>
    </message>
    <message>
        <source>Witaj w Sarvel</source>
        <translation>Benvenuto in Sarvel</translation>
    </message>
    <message>
        <source>Wpisana data chrztu znajduje się w przyszłości</source>
        <translation>La data del battesimo è nel futuro</translation>
    </message>
    <message>
        <source>Wpisz datę w postaci DD.MM.RRRR, np. 24.12.2024.</source>
        <translation>Inserisci la data come GG.MM.AAAA, ad es. 24.12.2024.</translation>
    </message>
    <message>
        <source>Wskazana weryfikacja adnotacji marginesowej (bierzmowanie, ślub lub stan wolny dla osoby powyżej 14 lat)</source>
        <translation>Verifica l&apos;annotazione a margine (cresima, matrimonio o stato libero per una persona oltre i 14 anni)</translation>
    </message>
    <message>
        <source>Wszystkie</source>
        <translation>Tutti</translation>
    </message>
    <message>
        <source>Wt</source>
        <translation>Mar</translation>
    </message>
    <message>
        <source>Wykryto zbieżność fonetyczną nazwiska i identyczne imię w kartotece</source>
        <translation>Trovati nell&apos;archivio un cognome dal suono simile e lo stesso nome</translation>
    </message>
    <message>
        <source>Wykryto zduplikowany akt dla tej samej osoby (</source>
        <translation>Trovato un atto duplicato per la stessa persona (</translation>
    </message>
    <message>
        <source>Wykryto zduplikowany akt dla tej samej osoby bierzmowanej (</source>
        <translation>Trovato un atto duplicato per la stessa persona cresimata (</translation>
    </message>
    <message>
        <source>Wykryto zduplikowany akt dla tej samej osoby zmarłej (</source>
        <translation>Trovato un atto duplicato per lo stesso defunto (</translation>
    </message>
    <message>
        <source>Wykryto zduplikowany akt dla tych samych małżonków (</source>
        <translation>Trovato un atto duplicato per gli stessi coniugi (</translation>
    </message>
    <message>
        <source>Wykryto zduplikowany numer aktu #</source>
        <translation>Numero di atto duplicato n. </translation>
    </message>
    <message>
        <source>Wykryto zduplikowany wpis I Komunii dla tego samego dziecka (</source>
        <translation>Trovata un&apos;iscrizione di Prima Comunione duplicata per lo stesso bambino (</translation>
    </message>
    <message>
        <source>Wymaga uwagi</source>
        <translation>Richiede attenzione</translation>
    </message>
    <message>
        <source>Wyznanie Matki</source>
        <translation>Religione della madre</translation>
    </message>
    <message>
        <source>Wyznanie Matki Chrzestnej</source>
        <translation>Religione della madrina</translation>
    </message>
    <message>
        <source>Wyznanie Ojca</source>
        <translation>Religione del padre</translation>
    </message>
    <message>
        <source>Wyznanie Ojca Chrzestnego</source>
        <translation>Religione del padrino</translation>
    </message>
    <message>
        <source>Wyznanie chrzestnego</source>
        <translation>Religione del padrino</translation>
    </message>
    <message>
        <source>Wyznanie chrzestnej</source>
        <translation>Religione della madrina</translation>
    </message>
    <message>
        <source>Wyznanie matki</source>
        <translation>Religione della madre</translation>
    </message>
    <message>
        <source>Wyznanie męża</source>
        <translation>Religione dello sposo</translation>
    </message>
    <message>
        <source>Wyznanie ojca</source>
        <translation>Religione del padre</translation>
    </message>
    <message>
        <source>Wyznanie żony</source>
        <translation>Religione della sposa</translation>
    </message>
    <message>
        <source>Zaimportowano</source>
        <translation>Importato</translation>
    </message>
    <message>
        <source>Zakres dat I Komunii:</source>
        <translation>Intervallo di date della prima comunione:</translation>
    </message>
    <message>
        <source>Zakres dat bierzmowania:</source>
        <translation>Intervallo di date della cresima:</translation>
    </message>
    <message>
        <source>Zakres dat chrztu:</source>
        <translation>Intervallo di date del battesimo:</translation>
    </message>
    <message>
        <source>Zakres dat pogrzebu:</source>
        <translation>Intervallo di date del funerale:</translation>
    </message>
    <message>
        <source>Zakres dat ślubu:</source>
        <translation>Intervallo di date del matrimonio:</translation>
    </message>
    <message>
        <source>Zaktualizowano (Sync)</source>
        <translation>Aggiornato (sincronizzazione)</translation>
    </message>
    <message>
        <source>Zamawiający</source>
        <translation>Richiedente</translation>
    </message>
    <message>
        <source>Zamówione Intencje Mszalne</source>
        <translation>Intenzioni di messa richieste</translation>
    </message>
    <message>
        <source>Zaopatrzenie sakramentami</source>
        <translation>Ultimi sacramenti ricevuti</translation>
    </message>
    <message>
        <source>Zarządca dóbr i ksiąg metrykalnych, dysponent subkonta Stripe Connect, pełny eksport/import i zatwierdzanie intencji.</source>
        <translation>Amministra beni e registri, gestisce il sottoconto Stripe Connect, esportazione/importazione completa e approvazione delle intenzioni.</translation>
    </message>
    <message>
        <source>Zgony</source>
        <translation>Decessi</translation>
    </message>
    <message>
        <source>Zmodyfikowano</source>
        <translation>Modificato</translation>
    </message>
    <message>
        <source>Zsynchronizowany</source>
        <translation>Sincronizzato</translation>
    </message>
    <message>
        <source>Związek rodziców</source>
        <translation>Unione dei genitori</translation>
    </message>
    <message>
        <source>[Weryfikacja daty]</source>
        <translation>[Verifica la data]</translation>
    </message>
    <message>
        <source>[Wymaga poprawy]</source>
        <translation>[Da correggere]</translation>
    </message>
    <message>
        <source>[Wymaga uzupełnienia]</source>
        <translation>[Da completare]</translation>
    </message>
    <message>
        <source>[Wymaga weryfikacji]</source>
        <translation>[Da verificare]</translation>
    </message>
    <message>
        <source>aktów</source>
        <translation>atti</translation>
    </message>
    <message>
        <source>bierzmowania</source>
        <translation>cresima</translation>
    </message>
    <message>
        <source>bierzmowań</source>
        <translation>cresime</translation>
    </message>
    <message>
        <source>bilans</source>
        <translation>saldo</translation>
    </message>
    <message>
        <source>chrztu</source>
        <translation>battesimo</translation>
    </message>
    <message>
        <source>chrztów</source>
        <translation>battesimi</translation>
    </message>
    <message>
        <source>intencji</source>
        <translation>intenzioni</translation>
    </message>
    <message>
        <source>małżeństw</source>
        <translation>matrimoni</translation>
    </message>
    <message>
        <source>małżeństwa</source>
        <translation>matrimonio</translation>
    </message>
    <message>
        <source>np. 12/2026</source>
        <translation>ad es. 12/2026</translation>
    </message>
    <message>
        <source>np. 3</source>
        <translation>ad es. 3</translation>
    </message>
    <message>
        <source>np. 3A</source>
        <translation>ad es. 3A</translation>
    </message>
    <message>
        <source>np. 45</source>
        <translation>ad es. 45</translation>
    </message>
    <message>
        <source>np. Archidiecezja Gdańska</source>
        <translation>es. Arcidiocesi di Varsavia</translation>
    </message>
    <message>
        <source>np. Archidiecezja Poznańska</source>
        <translation>es. Archidiecezja Poznańska</translation>
    </message>
    <message>
        <source>np. Dekanat Poznań-Stare Miasto</source>
        <translation>es. Dekanat Poznań-Stare Miasto</translation>
    </message>
    <message>
        <source>np. Gdańsk</source>
        <translation>es. Varsavia</translation>
    </message>
    <message>
        <source>np. Gdańsk-Śródmieście</source>
        <translation>es. Varsavia Centro</translation>
    </message>
    <message>
        <source>np. I, II, 1980-1990</source>
        <translation>ad es. I, II, 1980-1990</translation>
    </message>
    <message>
        <source>np. Kowalski</source>
        <translation>ad es. Kowalski</translation>
    </message>
    <message>
        <source>np. Parafia Rzymskokatolicka pw. św. Wojciecha</source>
        <translation>es. Parafia Rzymskokatolicka pw. św. Wojciecha</translation>
    </message>
    <message>
        <source>np. Parafia pw. św. Barbary lub zacznij pisać...</source>
        <translation>es. Parrocchia di Santa Barbara, o inizia a scrivere...</translation>
    </message>
    <message>
        <source>np. Parafia św. Barbary</source>
        <translation>es. Santa Barbara</translation>
    </message>
    <message>
        <source>np. Parafia św. Wojciecha</source>
        <translation>es. Parafia św. Wojciecha</translation>
    </message>
    <message>
        <source>np. Poznań</source>
        <translation>es. Poznań</translation>
    </message>
    <message>
        <source>np. Szkoła Podstawowa nr 1</source>
        <translation>ad es. Scuola primaria n. 1</translation>
    </message>
    <message>
        <source>np. bp Jan Kowalski</source>
        <translation>ad es. mons. Jan Kowalski</translation>
    </message>
    <message>
        <source>np. ks. Jan Kowalski</source>
        <translation>ad es. don Jan Kowalski</translation>
    </message>
    <message>
        <source>np. ul. Długa 1</source>
        <translation>es. ul. Dluga 1</translation>
    </message>
    <message>
        <source>np. ul. Kościelna 1</source>
        <translation>es. ul. Kościelna 1</translation>
    </message>
    <message>
        <source>osób</source>
        <translation>persone</translation>
    </message>
    <message>
        <source>pogrzebu</source>
        <translation>funerale</translation>
    </message>
    <message>
        <source>pogrzebów</source>
        <translation>funerali</translation>
    </message>
    <message>
        <source>rodzin</source>
        <translation>famiglie</translation>
    </message>
    <message>
        <source>szablonu pogrzebów</source>
        <translation>modello dei funerali</translation>
    </message>
    <message>
        <source>szablonu rodzin</source>
        <translation>il modello delle famiglie</translation>
    </message>
    <message>
        <source>wpisu I Komunii</source>
        <translation>atto di Prima Comunione</translation>
    </message>
    <message>
        <source>Śr</source>
        <translation>Mer</translation>
    </message>
    <message>
        <source>Świadek</source>
        <translation>Padrino / madrina</translation>
    </message>
    <message>
        <source>Świadek bierzmowania</source>
        <translation>Padrino di cresima</translation>
    </message>
    <message>
        <source>Świadek i szafarz sakramentu</source>
        <translation>Padrino e ministro del sacramento</translation>
    </message>
    <message>
        <source>Świadek męża</source>
        <translation>Testimone dello sposo</translation>
    </message>
    <message>
        <source>Świadek żony</source>
        <translation>Testimone della sposa</translation>
    </message>
    <message>
        <source>Świadkowie / Osoby towarzyszące</source>
        <translation>Testimoni / Accompagnatori</translation>
    </message>
    <message>
        <source>Świadkowie ślubu (oddzieleni przecinkami)</source>
        <translation>Testimoni di nozze (separati da virgole)</translation>
    </message>
    <message>
        <source>⛪ Kuria / Biskup (Diecezja)</source>
        <translation>⛪ Curia / vescovo (diocesi)</translation>
    </message>
    <message>
        <source>✝️ Wikariusz / Duszpasterz</source>
        <translation>✝️ Vicario / sacerdote</translation>
    </message>
    <message>
        <source>🏛️ Parafia / Proboszcz (Administrator)</source>
        <translation>🏛️ Parrocchia / parroco (amministratore)</translation>
    </message>
    <message>
        <source>👤 Parafianin (Wierny)</source>
        <translation>👤 Parrocchiano (fedele)</translation>
    </message>
    <message>
        <source>📝 Kancelista / Sekretarz</source>
        <translation>📝 Impiegato / segretario</translation>
    </message>
    <message>
        <source>🛡️ Administrator techniczny</source>
        <translation>🛡️ Amministratore tecnico</translation>
    </message>
    <message>
        <source>wpisów pogrzebów</source>
        <translation>voci dei funerali</translation>
    </message>
</context>
<context>
    <name>DualPassOcrVerifier</name>
    <message>
        <source>Brak imienia w odczytanym akcie.</source>
        <translation>Nome mancante nel record estratto.</translation>
    </message>
    <message>
        <source>Brak nazwiska w odczytanym akcie.</source>
        <translation>Cognome mancante nel record estratto.</translation>
    </message>
    <message>
        <source>Uwaga: Data pogrzebu wyprzedza datę zgonu.</source>
        <translation>Attenzione: La data delle esequie precede la data del decesso.</translation>
    </message>
    <message>
        <source>Uwaga: Data wydarzenia wyprzedza datę urodzenia.</source>
        <translation>Attenzione: La data dell&apos;evento precede la data di nascita.</translation>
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
        <translation>Indirizzo dell&apos;ufficio e della chiesa</translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Błąd zapisu: %1</source>
        <translation>Salvataggio non riuscito: %1</translation>
    </message>
    <message>
        <source>Diecezja</source>
        <translation>Diocesi</translation>
    </message>
    <message>
        <source>Edycja danych parafii</source>
        <translation>Modifica i dati della parrocchia</translation>
    </message>
    <message>
        <source>Identyfikacja instancji</source>
        <translation>Identificazione dell&apos;istanza</translation>
    </message>
    <message>
        <source>Kontakt, zarządca i finanse</source>
        <translation>Contatti, amministratore e finanze</translation>
    </message>
    <message>
        <source>Nazwa parafii nie może być pusta.</source>
        <translation>Il nome della parrocchia non può essere vuoto.</translation>
    </message>
    <message>
        <source>Panel zarządzania danymi parafialnymi Sarvel</source>
        <translation>Gestione dei dati parrocchiali Sarvel</translation>
    </message>
    <message>
        <source>Wybierz diecezję...</source>
        <translation>Scegli una diocesi...</translation>
    </message>
    <message>
        <source>Zapisz zmiany</source>
        <translation>Salva le modifiche</translation>
    </message>
</context>
<context>
    <name>ErrorHandlers</name>
    <message>
        <source>Wystąpił krytyczny błąd aplikacji</source>
        <translation>Si è verificato un errore critico dell&apos;applicazione</translation>
    </message>
</context>
<context>
    <name>ExploreParishesPage</name>
    <message>
        <source>Baza połączona z centralnym rejestrem parafii w chmurze Sarvel.</source>
        <translation>Archivio collegato al registro centrale delle parrocchie nel cloud Sarvel.</translation>
    </message>
    <message>
        <source>Chmura Sarvel</source>
        <translation>Cloud Sarvel</translation>
    </message>
    <message>
        <source>Eksploruj Parafie w Polsce</source>
        <translation>Esplora le parrocchie in Polonia</translation>
    </message>
    <message>
        <source>Harmonogram Mszy</source>
        <translation>Orario delle Messe</translation>
    </message>
    <message>
        <source>Live Stream</source>
        <translation>Diretta streaming</translation>
    </message>
    <message>
        <source>Msze św. Niedziela: 7:00, 9:00, 10:30, 12:00, 18:00 • Dni powszednie: 7:00, 18:00</source>
        <translation>Messe la domenica: 7:00, 9:00, 10:30, 12:00, 18:00 • Feriali: 7:00, 18:00</translation>
    </message>
    <message>
        <source>Nie znaleziono parafii w wybranym kryterium.</source>
        <translation>Nessuna parrocchia corrisponde ai criteri scelti.</translation>
    </message>
    <message>
        <source>Odwiedź tę parafię</source>
        <translation>Visita questa parrocchia</translation>
    </message>
    <message>
        <source>Odśwież dane z chmury</source>
        <translation>Aggiorna i dati dal cloud</translation>
    </message>
    <message>
        <source>Ofiara online</source>
        <translation>Offerta online</translation>
    </message>
    <message>
        <source>Przekierowanie do modułu ofiar online...</source>
        <translation>Apertura delle offerte online...</translation>
    </message>
    <message>
        <source>Przełączono aktywny widok parafii na: %1</source>
        <translation>La vista della parrocchia attiva è ora: %1</translation>
    </message>
    <message>
        <source>TWOJA DOMOWA</source>
        <translation>LA TUA PARROCCHIA</translation>
    </message>
    <message>
        <source>Twoja Parafia Domowa (Aktywna)</source>
        <translation>La tua parrocchia (attiva)</translation>
    </message>
    <message>
        <source>Wpisz miasto (np. Kraków, Poznań, Wrocław), nazwę parafii lub ulicę...</source>
        <translation>Scrivi una città (es. Kraków, Poznań, Wrocław), il nome di una parrocchia o una via...</translation>
    </message>
    <message>
        <source>Wszystkie diecezje</source>
        <translation>Tutte le diocesi</translation>
    </message>
    <message>
        <source>Wyczyść filtry</source>
        <translation>Cancella i filtri</translation>
    </message>
    <message>
        <source>Wyniki (%1)</source>
        <translation>Risultati (%1)</translation>
    </message>
    <message>
        <source>Wyszukaj i Odwiedź Inne Parafie w Polsce</source>
        <translation>Cerca e visita altre parrocchie in Polonia</translation>
    </message>
    <message>
        <source>Zamów intencję</source>
        <translation>Richiedi l&apos;intenzione</translation>
    </message>
    <message>
        <source>Załaduj więcej parafii</source>
        <translation>Carica altre parrocchie</translation>
    </message>
    <message>
        <source>✓ Połączona z kancelarią</source>
        <translation>✓ Collegata all’ufficio parrocchiale</translation>
    </message>
</context>
<context>
    <name>FamiliesListBody</name>
    <message>
        <source>Bez notatek</source>
        <translation>Senza note</translation>
    </message>
    <message>
        <source>Brak adresu</source>
        <translation>Senza indirizzo</translation>
    </message>
    <message>
        <source>Miasto (A → Z)</source>
        <translation>Città (A → Z)</translation>
    </message>
    <message>
        <source>Miasto (Z → A)</source>
        <translation>Città (Z → A)</translation>
    </message>
    <message>
        <source>Nazwisko (A → Z)</source>
        <translation>Cognome (A → Z)</translation>
    </message>
    <message>
        <source>Nazwisko (Z → A)</source>
        <translation>Cognome (Z → A)</translation>
    </message>
    <message>
        <source>Ostatnio aktualizowane</source>
        <translation>Aggiornate di recente</translation>
    </message>
    <message>
        <source>Wszystkie</source>
        <translation>Tutte</translation>
    </message>
    <message>
        <source>Wymagają uwagi</source>
        <translation>Da verificare</translation>
    </message>
    <message>
        <source>Z notatkami</source>
        <translation>Con note</translation>
    </message>
</context>
<context>
    <name>FamiliesListPage</name>
    <message>
        <source>Adres</source>
        <translation>Indirizzo</translation>
    </message>
    <message>
        <source>Akcje</source>
        <translation>Azioni</translation>
    </message>
    <message>
        <source>Brak rodzin do wyeksportowania.</source>
        <translation>Nessuna famiglia da esportare.</translation>
    </message>
    <message>
        <source>Brak rodzin w kartotece</source>
        <translation>Nessuna famiglia nello schedario</translation>
    </message>
    <message>
        <source>Błąd: %1</source>
        <translation>Errore: %1</translation>
    </message>
    <message>
        <source>Czy na pewno chcesz usunąć %1 rodzin? Akcję można cofnąć z kosza.</source>
        <translation>Vuoi davvero eliminare %1 famiglie? L&apos;azione si può annullare dal cestino.</translation>
    </message>
    <message>
        <source>Czy na pewno chcesz usunąć rodzinę: %1</source>
        <translation>Vuoi davvero eliminare la famiglia: %1</translation>
    </message>
    <message>
        <source>Czy na pewno chcesz usunąć tę rodzinę?</source>
        <translation>Vuoi davvero eliminare questa famiglia?</translation>
    </message>
    <message>
        <source>Dane</source>
        <translation>Dati</translation>
    </message>
    <message>
        <source>Dodaj rodzinę</source>
        <translation>Aggiungi famiglia</translation>
    </message>
    <message>
        <source>Drukuj listę (PDF)</source>
        <translation>Stampa l&apos;elenco (PDF)</translation>
    </message>
    <message>
        <source>Dyktuj akt</source>
        <translation>Detta</translation>
    </message>
    <message>
        <source>Eksportuj do CSV</source>
        <translation>Esporta in CSV</translation>
    </message>
    <message>
        <source>Importuj z CSV</source>
        <translation>Importa da CSV</translation>
    </message>
    <message>
        <source>Kartoteka parafian i rodzin</source>
        <translation>Schedario dei parrocchiani e delle famiglie</translation>
    </message>
    <message>
        <source>Nazwisko</source>
        <translation>Cognome</translation>
    </message>
    <message numerus="yes">
        <source>Nie udało się zapisać %n rodzin ze skanu.</source>
        <translation>
            <numerusform>Non è stato possibile salvare %n famiglia dalla scansione.</numerusform>
            <numerusform>Non è stato possibile salvare %n famiglie dalla scansione.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nie znaleziono pasujących wpisów</source>
        <translation>Nessuna scheda corrispondente</translation>
    </message>
    <message>
        <source>Oczekiwanie na parafię</source>
        <translation>In attesa della parrocchia</translation>
    </message>
    <message>
        <source>Planer kolędy</source>
        <translation>Pianificatore delle visite pastorali</translation>
    </message>
    <message>
        <source>Planowanie wizyty duszpasterskiej</source>
        <translation>Pianificazione della visita pastorale</translation>
    </message>
    <message>
        <source>Pobierz szablon CSV</source>
        <translation>Scarica il modello CSV</translation>
    </message>
    <message>
        <source>Podyktuj głosowo treść nowego aktu</source>
        <translation>Detta a voce una nuova scheda</translation>
    </message>
    <message>
        <source>Pokaż wszystkie</source>
        <translation>Mostra tutte</translation>
    </message>
    <message numerus="yes">
        <source>Pomyślnie dodano %n rodzin do kartoteki.</source>
        <translation>
            <numerusform>%n famiglia aggiunta allo schedario.</numerusform>
            <numerusform>%n famiglie aggiunte allo schedario.</numerusform>
        </translation>
    </message>
    <message>
        <source>Potwierdź usunięcie</source>
        <translation>Conferma l&apos;eliminazione</translation>
    </message>
    <message>
        <source>Rodziny</source>
        <translation>Famiglie</translation>
    </message>
    <message>
        <source>Rodziny ze skanu są już w kartotece: %1.</source>
        <translation>Le famiglie della scansione sono già nello schedario: %1.</translation>
    </message>
    <message>
        <source>Sortowanie rodzin</source>
        <translation>Ordina le famiglie</translation>
    </message>
    <message>
        <source>Spróbuj zmienić kryteria wyszukiwania.</source>
        <translation>Prova a cambiare i criteri di ricerca.</translation>
    </message>
    <message>
        <source>Szukaj wpisu...</source>
        <translation>Cerca...</translation>
    </message>
    <message>
        <source>Trwa ładowanie danych Twojej parafii...</source>
        <translation>Caricamento dei dati della tua parrocchia...</translation>
    </message>
    <message>
        <source>Usunięto %1 rodzin.</source>
        <translation>Eliminate: %1 famiglie.</translation>
    </message>
    <message>
        <source>Usunięto rodzinę (</source>
        <translation>Famiglia eliminata (</translation>
    </message>
    <message>
        <source>Usuwanie wielu rodzin</source>
        <translation>Eliminazione di più famiglie</translation>
    </message>
    <message>
        <source>Uwagi</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Wczytaj ze zdjęcia lub skanu</source>
        <translation>Leggi da una foto o una scansione</translation>
    </message>
    <message>
        <source>Wybierz lub skonfiguruj parafię przed dodaniem wpisu.</source>
        <translation>Scegli o configura una parrocchia prima di aggiungere una scheda.</translation>
    </message>
    <message>
        <source>Wystąpił nieznany błąd</source>
        <translation>Si è verificato un errore sconosciuto</translation>
    </message>
    <message>
        <source>Zmień kartotekę lub dodaj nowy wpis.</source>
        <translation>Cambia vista o aggiungi una nuova scheda.</translation>
    </message>
</context>
<context>
    <name>FamilyAnalyticsPage</name>
    <message>
        <source>Analityka</source>
        <translation>Analisi</translation>
    </message>
    <message>
        <source>Brak danych</source>
        <translation>Nessun dato</translation>
    </message>
    <message>
        <source>Błąd ładowania analityki: %1</source>
        <translation>Errore nel caricamento delle analisi: %1</translation>
    </message>
    <message>
        <source>Funkcje w rodzinie</source>
        <translation>Ruoli in famiglia</translation>
    </message>
    <message>
        <source>Liczba mieszkańców</source>
        <translation>Residenti</translation>
    </message>
    <message>
        <source>Liczba rodzin</source>
        <translation>Famiglie</translation>
    </message>
    <message>
        <source>Odśwież</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Spróbuj ponownie</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>Status życia</source>
        <translation>Stato in vita</translation>
    </message>
    <message>
        <source>Struktura wiekowa</source>
        <translation>Struttura per età</translation>
    </message>
    <message>
        <source>Wymagają uwagi</source>
        <translation>Da verificare</translation>
    </message>
    <message>
        <source>Wzrost liczby rodzin (ostatnie 12 m-cy)</source>
        <translation>Crescita delle famiglie (ultimi 12 mesi)</translation>
    </message>
</context>
<context>
    <name>FamilyCardHistoryDialog</name>
    <message>
        <source>Akcja</source>
        <translation>Azione</translation>
    </message>
    <message>
        <source>Aktualna</source>
        <translation>Attuale</translation>
    </message>
    <message>
        <source>Brak wersji kartoteki</source>
        <translation>Nessuna versione della scheda</translation>
    </message>
    <message>
        <source>Brak wpisów w historii</source>
        <translation>Nessuna voce nella cronologia</translation>
    </message>
    <message>
        <source>Błąd: %1</source>
        <translation>Errore: %1</translation>
    </message>
    <message>
        <source>Data do</source>
        <translation>Data al</translation>
    </message>
    <message>
        <source>Data od</source>
        <translation>Data dal</translation>
    </message>
    <message>
        <source>Do: %1</source>
        <translation>Al: %1</translation>
    </message>
    <message>
        <source>Historia kartoteki rodzinnej</source>
        <translation>Cronologia della scheda della famiglia</translation>
    </message>
    <message>
        <source>Historia wersji</source>
        <translation>Cronologia della versione</translation>
    </message>
    <message>
        <source>Historia zmian</source>
        <translation>Cronologia delle modifiche</translation>
    </message>
    <message>
        <source>Liczba małżeństw</source>
        <translation>Coppie</translation>
    </message>
    <message>
        <source>Liczba osób</source>
        <translation>Persone</translation>
    </message>
    <message>
        <source>Notatki</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Od: %1</source>
        <translation>Dal: %1</translation>
    </message>
    <message>
        <source>Ostatnia aktualizacja</source>
        <translation>Ultimo aggiornamento</translation>
    </message>
    <message>
        <source>Podsumowanie stanu kartoteki</source>
        <translation>Riepilogo della scheda</translation>
    </message>
    <message>
        <source>Rok %1</source>
        <translation>Anno %1</translation>
    </message>
    <message>
        <source>Szczegóły wersji %1</source>
        <translation>Dettagli della versione %1</translation>
    </message>
    <message>
        <source>Typ encji</source>
        <translation>Tipo di elemento</translation>
    </message>
    <message>
        <source>Utworzono</source>
        <translation>Creata</translation>
    </message>
    <message>
        <source>Utworzono: %1</source>
        <translation>Creata: %1</translation>
    </message>
    <message>
        <source>Użytkownik: %1</source>
        <translation>Utente: %1</translation>
    </message>
    <message>
        <source>Wczytywanie...</source>
        <translation>Caricamento...</translation>
    </message>
    <message>
        <source>Wersje archiwalne i rejestr zmian</source>
        <translation>Versioni archiviate e registro delle modifiche</translation>
    </message>
    <message>
        <source>Wersje kartoteki</source>
        <translation>Versioni della scheda</translation>
    </message>
    <message>
        <source>Wizyta duszpasterska</source>
        <translation>Visita pastorale</translation>
    </message>
    <message>
        <source>Wizyta: %1</source>
        <translation>Visita: %1</translation>
    </message>
    <message>
        <source>Wszystkie</source>
        <translation>Tutte</translation>
    </message>
    <message>
        <source>Wyczyść filtry</source>
        <translation>Cancella i filtri</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>FamilyCardSheetView</name>
    <message>
        <source>ADRES ZAMIESZKANIA</source>
        <translation>INDIRIZZO DI RESIDENZA</translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Bierzm.: %1</source>
        <translation>Cres.: %1</translation>
    </message>
    <message>
        <source>Brak adresu w kartotece</source>
        <translation>Nessun indirizzo nella scheda</translation>
    </message>
    <message>
        <source>Brak innych domowników wpisanych pod tym adresem.</source>
        <translation>Nessun altro familiare a questo indirizzo.</translation>
    </message>
    <message>
        <source>Brak odnotowanych wizyt duszpasterskich w kartotece.</source>
        <translation>Nessuna visita pastorale registrata nella scheda.</translation>
    </message>
    <message>
        <source>Brak wpisanych dzieci w kartotece rodziny.</source>
        <translation>Nessun figlio nella scheda della famiglia.</translation>
    </message>
    <message>
        <source>Brak wpisu dla: %1</source>
        <translation>Nessuna scheda per: %1</translation>
    </message>
    <message>
        <source>Błąd historii kolęd: %1</source>
        <translation>Errore nella cronologia delle visite: %1</translation>
    </message>
    <message>
        <source>Błąd wczytywania danych: %1</source>
        <translation>Errore nel caricamento dei dati: %1</translation>
    </message>
    <message>
        <source>Czy na pewno chcesz usunąć członka rodziny: %1</source>
        <translation>Vuoi davvero rimuovere il familiare: %1</translation>
    </message>
    <message>
        <source>DATA I MIEJSCE URODZ.</source>
        <translation>DATA E LUOGO DI NASCITA</translation>
    </message>
    <message>
        <source>DATA URODZENIA</source>
        <translation>DATA DI NASCITA</translation>
    </message>
    <message>
        <source>DATA ŚLUBU KOŚCIELNEGO</source>
        <translation>DATA DEL MATRIMONIO RELIGIOSO</translation>
    </message>
    <message>
        <source>DZIECI</source>
        <translation>FIGLI</translation>
    </message>
    <message>
        <source>Data wizyty</source>
        <translation>Data della visita</translation>
    </message>
    <message>
        <source>Data wizyty: %1</source>
        <translation>Data della visita: %1</translation>
    </message>
    <message>
        <source>Dodaj Męża / Ojca</source>
        <translation>Aggiungi marito / padre</translation>
    </message>
    <message>
        <source>Dodaj domownika</source>
        <translation>Aggiungi un familiare</translation>
    </message>
    <message>
        <source>Dodaj dziecko</source>
        <translation>Aggiungi figlio</translation>
    </message>
    <message>
        <source>Dodaj Żonę / Matkę</source>
        <translation>Aggiungi moglie / madre</translation>
    </message>
    <message>
        <source>Drukuj</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>Drukuj kartę rodziny</source>
        <translation>Stampa la scheda della famiglia</translation>
    </message>
    <message>
        <source>Drzewo</source>
        <translation>Albero</translation>
    </message>
    <message>
        <source>Drzewo genealogiczne rodziny</source>
        <translation>Albero genealogico della famiglia</translation>
    </message>
    <message>
        <source>Edytuj</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Edytuj dane osoby</source>
        <translation>Modifica la persona</translation>
    </message>
    <message>
        <source>Edytuj domownika</source>
        <translation>Modifica il familiare</translation>
    </message>
    <message>
        <source>Edytuj dziecko</source>
        <translation>Modifica il figlio</translation>
    </message>
    <message>
        <source>Edytuj nagłówek i adres</source>
        <translation>Modifica intestazione e indirizzo</translation>
    </message>
    <message>
        <source>Edytuj nagłówek i adres rodziny</source>
        <translation>Modifica intestazione e indirizzo della famiglia</translation>
    </message>
    <message>
        <source>Historia</source>
        <translation>Cronologia</translation>
    </message>
    <message>
        <source>Historia zmian (Dziennik audytu)</source>
        <translation>Cronologia delle modifiche (registro di controllo)</translation>
    </message>
    <message>
        <source>INNI DOMOWNICY / DALSZA RODZINA</source>
        <translation>ALTRI FAMILIARI / PARENTI</translation>
    </message>
    <message>
        <source>KOLĘDA %1</source>
        <translation>VISITA %1</translation>
    </message>
    <message>
        <source>Kod pocztowy</source>
        <translation>CAP</translation>
    </message>
    <message>
        <source>M.</source>
        <translation>Ma.</translation>
    </message>
    <message>
        <source>Miejscowość / Miasto</source>
        <translation>Località / Città</translation>
    </message>
    <message>
        <source>MĄŻ / OJCIEC</source>
        <translation>MARITO / PADRE</translation>
    </message>
    <message>
        <source>NAZWISKO RODZINY</source>
        <translation>COGNOME DELLA FAMIGLIA</translation>
    </message>
    <message>
        <source>Nazwisko rodziny *</source>
        <translation>Cognome della famiglia *</translation>
    </message>
    <message>
        <source>Nie udało się zapisać zmian rodziny.</source>
        <translation>Impossibile salvare le modifiche della famiglia.</translation>
    </message>
    <message>
        <source>Nieobecni</source>
        <translation>Assenti</translation>
    </message>
    <message>
        <source>Nr domu</source>
        <translation>N. civico</translation>
    </message>
    <message>
        <source>Nr lokalu</source>
        <translation>N. interno</translation>
    </message>
    <message>
        <source>Odmowa</source>
        <translation>Rifiuto</translation>
    </message>
    <message>
        <source>Odnotuj kolędę</source>
        <translation>Registra una visita</translation>
    </message>
    <message>
        <source>Odnotuj wizytę duszpasterską</source>
        <translation>Registra una visita pastorale</translation>
    </message>
    <message>
        <source>Odnotuj wizytę duszpasterską (Kolędę)</source>
        <translation>Registra una visita pastorale</translation>
    </message>
    <message>
        <source>Oznacz flagą uwagi duszpasterskiej</source>
        <translation>Segnala per attenzione pastorale</translation>
    </message>
    <message>
        <source>Potwierdź usunięcie</source>
        <translation>Conferma l&apos;eliminazione</translation>
    </message>
    <message>
        <source>Przełożona</source>
        <translation>Rinviata</translation>
    </message>
    <message>
        <source>Przyjęto</source>
        <translation>Accolta</translation>
    </message>
    <message>
        <source>RODZICE / GŁOWA DOMU (MAŁŻONKOWIE)</source>
        <translation>GENITORI / CAPOFAMIGLIA (CONIUGI)</translation>
    </message>
    <message>
        <source>Rok kolędy</source>
        <translation>Anno della visita</translation>
    </message>
    <message>
        <source>SZKOŁA / PRACA / GRUPA</source>
        <translation>SCUOLA / LAVORO / GRUPPO</translation>
    </message>
    <message>
        <source>Status wizyty:</source>
        <translation>Stato della visita:</translation>
    </message>
    <message>
        <source>Ulica</source>
        <translation>Via</translation>
    </message>
    <message>
        <source>Ustalenia kolędowe / Uwagi</source>
        <translation>Accordi / Note</translation>
    </message>
    <message>
        <source>Usuń</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Usuń domownika</source>
        <translation>Rimuovi il familiare</translation>
    </message>
    <message>
        <source>Usuń dziecko</source>
        <translation>Rimuovi il figlio</translation>
    </message>
    <message>
        <source>Usuń osobę</source>
        <translation>Rimuovi la persona</translation>
    </message>
    <message>
        <source>Uwaga</source>
        <translation>Attenzione</translation>
    </message>
    <message>
        <source>Uwagi duszpasterskie / Inne dane</source>
        <translation>Osservazioni pastorali / Altri dati</translation>
    </message>
    <message>
        <source>Uwagi duszpasterskie: %1</source>
        <translation>Osservazioni pastorali: %1</translation>
    </message>
    <message>
        <source>WIZYTY DUSZPASTERSKIE (KOLĘDA)</source>
        <translation>VISITE PASTORALI</translation>
    </message>
    <message>
        <source>Wczytywanie...</source>
        <translation>Caricamento...</translation>
    </message>
    <message>
        <source>Wymaga uwagi duszpasterskiej</source>
        <translation>Richiede attenzione pastorale</translation>
    </message>
    <message>
        <source>Wyróżnia rodzinę na liście kartotek</source>
        <translation>Evidenzia la famiglia nell&apos;elenco delle schede</translation>
    </message>
    <message>
        <source>ZAWÓD / UWAGI</source>
        <translation>PROFESSIONE / NOTE</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Zapisz kolędę</source>
        <translation>Salva la visita</translation>
    </message>
    <message>
        <source>Zapisz zmiany</source>
        <translation>Salva le modifiche</translation>
    </message>
    <message>
        <source>np. Błogosławieństwo domu, rozmowa o bierzmowaniu, intencje</source>
        <translation>es. benedizione della casa, colloquio sulla cresima, intenzioni</translation>
    </message>
    <message>
        <source>np. wizyty chorych, sytuacja rodzinna, kontakt</source>
        <translation>es. visite ai malati, situazione familiare, contatto</translation>
    </message>
    <message>
        <source>Ż.</source>
        <translation>Mo.</translation>
    </message>
    <message>
        <source>ŻONA / MATKA (panieńskie)</source>
        <translation>MOGLIE / MADRE (da nubile)</translation>
    </message>
    <message>
        <source>† Zmarły %1</source>
        <translation>† Defunto %1</translation>
    </message>
    <message>
        <source>Uzupełnij (%1)</source>
        <translation>Completa (%1)</translation>
    </message>
</context>
<context>
    <name>FamilyCsvDatasource</name>
    <message>
        <source>Wiersz %1: Nazwisko rodziny jest wymagane.</source>
        <translation>Riga %1: Il cognome della famiglia è obbligatorio.</translation>
    </message>
</context>
<context>
    <name>FamilyDetailsPage</name>
    <message>
        <source>&lt;b&gt;Karta Rodziny: %1</source>
        <translation>&lt;b&gt;Scheda della famiglia: %1</translation>
    </message>
    <message>
        <source>Błąd eksportu: %1</source>
        <translation>Errore di esportazione: %1</translation>
    </message>
    <message>
        <source>Czy na pewno chcesz bezpowrotnie usunąć kartotekę rodziny: %1</source>
        <translation>Vuoi davvero eliminare definitivamente la scheda della famiglia: %1</translation>
    </message>
    <message>
        <source>Drukuj</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>Drukuj kartotekę (PDF)</source>
        <translation>Stampa la scheda (PDF)</translation>
    </message>
    <message>
        <source>Eksportuj do CSV</source>
        <translation>Esporta in CSV</translation>
    </message>
    <message>
        <source>Historia</source>
        <translation>Cronologia</translation>
    </message>
    <message>
        <source>Historia zmian (Dziennik audytu)</source>
        <translation>Cronologia delle modifiche (registro di controllo)</translation>
    </message>
    <message>
        <source>Nie znaleziono rodziny o podanym identyfikatorze.</source>
        <translation>Nessuna famiglia con questo identificativo.</translation>
    </message>
    <message>
        <source>Ponów próbę</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>Potwierdź usunięcie</source>
        <translation>Conferma l&apos;eliminazione</translation>
    </message>
    <message>
        <source>Powrót do listy kartotek</source>
        <translation>Torna all&apos;elenco delle schede</translation>
    </message>
    <message>
        <source>Szczegóły rodziny</source>
        <translation>Dettagli della famiglia</translation>
    </message>
    <message>
        <source>Usuń rodzinę</source>
        <translation>Elimina la famiglia</translation>
    </message>
    <message>
        <source>Wczytywanie rodziny...</source>
        <translation>Caricamento della famiglia...</translation>
    </message>
    <message>
        <source>Więcej opcji</source>
        <translation>Altre opzioni</translation>
    </message>
    <message>
        <source>Wyeksportowano do: %1</source>
        <translation>Esportato in: %1</translation>
    </message>
    <message>
        <source>⚠ Nie udało się wczytać danych rodziny: %1</source>
        <translation>⚠ Impossibile caricare i dati della famiglia: %1</translation>
    </message>
</context>
<context>
    <name>FamilyEditDialog</name>
    <message numerus="yes">
        <source>%n osób).</source>
        <translation>
            <numerusform>%n persona).</numerusform>
            <numerusform>%n persone).</numerusform>
        </translation>
    </message>
    <message>
        <source>, m. ur. %1</source>
        <translation>, nato/a a %1</translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Brak innych domowników pod tym adresem.</source>
        <translation>Nessun altro familiare a questo indirizzo.</translation>
    </message>
    <message>
        <source>Brak wpisanych dzieci w kartotece rodziny. Kliknij przycisk powyżej, aby dodać dziecko.</source>
        <translation>Nessun figlio nella scheda della famiglia. Fai clic sul pulsante qui sopra per aggiungerne uno.</translation>
    </message>
    <message>
        <source>Brak wpisu dla: %1</source>
        <translation>Nessuna scheda per: %1</translation>
    </message>
    <message>
        <source>Błąd podczas zapisywania: %1</source>
        <translation>Errore durante il salvataggio: %1</translation>
    </message>
    <message>
        <source>Czy na pewno chcesz usunąć z kartoteki: %1</source>
        <translation>Vuoi davvero rimuovere dalla scheda: %1</translation>
    </message>
    <message>
        <source>DANE KARTOTEKI I ADRES ZAMIESZKANIA</source>
        <translation>SCHEDA DELLA FAMIGLIA E INDIRIZZO</translation>
    </message>
    <message>
        <source>DZIECI (</source>
        <translation>FIGLI (</translation>
    </message>
    <message>
        <source>Data ślubu kościelnego</source>
        <translation>Data del matrimonio religioso</translation>
    </message>
    <message>
        <source>Data ślubu: %1</source>
        <translation>Data del matrimonio: %1</translation>
    </message>
    <message>
        <source>Dodaj domownika</source>
        <translation>Aggiungi un familiare</translation>
    </message>
    <message>
        <source>Dodaj dziecko</source>
        <translation>Aggiungi figlio</translation>
    </message>
    <message>
        <source>Edycja Kartoteki Rodziny</source>
        <translation>Modifica della scheda della famiglia</translation>
    </message>
    <message>
        <source>Edytuj dane</source>
        <translation>Modifica i dati</translation>
    </message>
    <message>
        <source>INNI DOMOWNICY / DALSZA RODZINA (</source>
        <translation>ALTRI FAMILIARI / PARENTI (</translation>
    </message>
    <message>
        <source>Kod pocztowy</source>
        <translation>CAP</translation>
    </message>
    <message>
        <source>M.</source>
        <translation>Ma.</translation>
    </message>
    <message>
        <source>Miejscowość</source>
        <translation>Località</translation>
    </message>
    <message>
        <source>MĄŻ / OJCIEC</source>
        <translation>MARITO / PADRE</translation>
    </message>
    <message>
        <source>Nazwisko Rodziny *</source>
        <translation>Cognome della famiglia *</translation>
    </message>
    <message>
        <source>Nazwisko rodziny jest wymagane.</source>
        <translation>Il cognome della famiglia è obbligatorio.</translation>
    </message>
    <message>
        <source>Nowa Karta Rodziny</source>
        <translation>Nuova scheda della famiglia</translation>
    </message>
    <message>
        <source>Nr domu</source>
        <translation>N. civico</translation>
    </message>
    <message>
        <source>Nr lokalu</source>
        <translation>N. interno</translation>
    </message>
    <message>
        <source>Oficjalna Karta Parafialna / Karta Kolędowa</source>
        <translation>Scheda parrocchiale ufficiale / scheda della visita pastorale</translation>
    </message>
    <message>
        <source>Pomyślnie utworzono kartotekę rodziny: %1</source>
        <translation>Scheda della famiglia creata: %1</translation>
    </message>
    <message>
        <source>Potwierdź usunięcie</source>
        <translation>Conferma l&apos;eliminazione</translation>
    </message>
    <message>
        <source>RODZICE / GŁOWA DOMU (MAŁŻONKOWIE)</source>
        <translation>GENITORI / CAPOFAMIGLIA (CONIUGI)</translation>
    </message>
    <message>
        <source>Szczególna uwaga — Wymaga troski duszpasterskiej</source>
        <translation>Attenzione particolare — richiede cura pastorale</translation>
    </message>
    <message>
        <source>Ulica</source>
        <translation>Via</translation>
    </message>
    <message>
        <source>Usuń</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Usuń osobę</source>
        <translation>Rimuovi la persona</translation>
    </message>
    <message>
        <source>Utwórz kartotekę</source>
        <translation>Crea la scheda</translation>
    </message>
    <message>
        <source>Uwagi duszpasterskie / Notatki</source>
        <translation>Osservazioni pastorali / Note</translation>
    </message>
    <message>
        <source>Uzupełnij (</source>
        <translation>Completa (</translation>
    </message>
    <message>
        <source>Uzupełniono</source>
        <translation>Compilato</translation>
    </message>
    <message>
        <source>Uzupełniono z asystenta</source>
        <translation>Compilato dall&apos;assistente</translation>
    </message>
    <message>
        <source>Zaktualizowano kartotekę rodziny: %1</source>
        <translation>Scheda della famiglia aggiornata: %1</translation>
    </message>
    <message>
        <source>Zapisz zmiany</source>
        <translation>Salva le modifiche</translation>
    </message>
    <message>
        <source>np. KOWALSCY / NOWAKOWIE</source>
        <translation>es. KOWALSKI / NOWAK</translation>
    </message>
    <message>
        <source>Ż.</source>
        <translation>Mo.</translation>
    </message>
    <message>
        <source>ŻONA / MATKA (panieńskie)</source>
        <translation>MOGLIE / MADRE (da nubile)</translation>
    </message>
    <message>
        <source>† Zm.</source>
        <translation>† Defunto/a</translation>
    </message>
</context>
<context>
    <name>FamilyFormTexts</name>
    <message>
        <source>(%1 l.)</source>
        <translation>(%1 anni)</translation>
    </message>
</context>
<context>
    <name>FamilyFunctions</name>
    <message>
        <source>Babcia / Dziadek / Lokator</source>
        <translation>Nonno / Inquilino</translation>
    </message>
    <message>
        <source>Członek</source>
        <translation>Membro</translation>
    </message>
    <message>
        <source>Domownik</source>
        <translation>Familiare</translation>
    </message>
    <message>
        <source>Dziadek/Babcia</source>
        <translation>Nonno/Nonna</translation>
    </message>
    <message>
        <source>Dziecko</source>
        <translation>Figlio</translation>
    </message>
    <message>
        <source>Matka / Żona</source>
        <translation>Madre / Moglie</translation>
    </message>
    <message>
        <source>Ojciec / Mąż</source>
        <translation>Padre / Marito</translation>
    </message>
    <message>
        <source>Rodzic</source>
        <translation>Genitore</translation>
    </message>
</context>
<context>
    <name>FamilyMemberEditDialog</name>
    <message>
        <source>Anuluj</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Data urodzenia</source>
        <translation>Data di nascita</translation>
    </message>
    <message>
        <source>Data ślubu</source>
        <translation>Data del matrimonio</translation>
    </message>
    <message>
        <source>Data śmierci</source>
        <translation>Data del decesso</translation>
    </message>
    <message>
        <source>Dziadkowie</source>
        <translation>Nonni</translation>
    </message>
    <message>
        <source>Dzieci</source>
        <translation>Figli</translation>
    </message>
    <message>
        <source>Edytuj członka rodziny</source>
        <translation>Modifica il familiare</translation>
    </message>
    <message>
        <source>Funkcja</source>
        <translation>Ruolo in famiglia</translation>
    </message>
    <message>
        <source>Grupa</source>
        <translation>Gruppo</translation>
    </message>
    <message>
        <source>Grupa: %1</source>
        <translation>Gruppo: %1</translation>
    </message>
    <message>
        <source>Imię *</source>
        <translation>Nome *</translation>
    </message>
    <message>
        <source>Inni</source>
        <translation>Altri</translation>
    </message>
    <message>
        <source>Kontakt / uwagi</source>
        <translation>Contatto / note</translation>
    </message>
    <message>
        <source>Miejsce urodzenia</source>
        <translation>Luogo di nascita</translation>
    </message>
    <message>
        <source>Nazwisko *</source>
        <translation>Cognome *</translation>
    </message>
    <message>
        <source>Osoba zmarła</source>
        <translation>Persona defunta</translation>
    </message>
    <message>
        <source>Rodzice</source>
        <translation>Genitori</translation>
    </message>
    <message>
        <source>Zakończono kartotekę osoby.</source>
        <translation>La scheda della persona è chiusa.</translation>
    </message>
    <message>
        <source>Zapisz</source>
        <translation>Salva</translation>
    </message>
</context>
<context>
    <name>FamilyPreviewDialog</name>
    <message>
        <source>%1 domowników</source>
        <translation>%1 membri del nucleo</translation>
    </message>
    <message>
        <source>0 domowników</source>
        <translation>0 membri del nucleo</translation>
    </message>
    <message>
        <source>Adnotacje materialne / ofiary</source>
        <translation>Note materiali / offerte</translation>
    </message>
    <message>
        <source>Adres: %1</source>
        <translation>Indirizzo: %1</translation>
    </message>
    <message>
        <source>Brak przypisanych członków rodziny w bazie.</source>
        <translation>Nessun membro della famiglia registrato.</translation>
    </message>
    <message>
        <source>Członek</source>
        <translation>Membro</translation>
    </message>
    <message>
        <source>Członkowie rodziny (</source>
        <translation>Membri della famiglia (</translation>
    </message>
    <message>
        <source>Dane adresowe i lokalizacyjne</source>
        <translation>Indirizzo e posizione</translation>
    </message>
    <message>
        <source>Edytuj dane rodziny</source>
        <translation>Modifica la famiglia</translation>
    </message>
    <message>
        <source>Karta Rodziny</source>
        <translation>Scheda della famiglia</translation>
    </message>
    <message>
        <source>Karta standardowa</source>
        <translation>Scheda standard</translation>
    </message>
    <message>
        <source>Kartoteka rodziny zsynchronizowana z bazą w chmurze</source>
        <translation>Scheda della famiglia sincronizzata con il database online</translation>
    </message>
    <message>
        <source>Kliknij, aby natychmiast wysłać tę rodzinę do bazy w chmurze</source>
        <translation>Fai clic per inviare subito questa famiglia al database online</translation>
    </message>
    <message>
        <source>Miejscowość i kod pocztowy</source>
        <translation>Località e CAP</translation>
    </message>
    <message>
        <source>Nazwisko rodziny</source>
        <translation>Cognome della famiglia</translation>
    </message>
    <message>
        <source>Nie udało się zsynchronizować rodziny. Sprawdź połączenie z siecią.</source>
        <translation>Impossibile sincronizzare la famiglia. Controlla la connessione.</translation>
    </message>
    <message>
        <source>Notatki kolędowe i duszpasterskie</source>
        <translation>Note della visita e note pastorali</translation>
    </message>
    <message>
        <source>Notatki kolędowe i spostrzeżenia</source>
        <translation>Note della visita e osservazioni</translation>
    </message>
    <message>
        <source>Otwórz pełną kartotekę</source>
        <translation>Apri la scheda completa</translation>
    </message>
    <message>
        <source>Pełny adres</source>
        <translation>Indirizzo completo</translation>
    </message>
    <message>
        <source>Rodzina %1</source>
        <translation>Famiglia %1</translation>
    </message>
    <message>
        <source>Rodzina została zsynchronizowana z bazą w chmurze.</source>
        <translation>La famiglia è stata sincronizzata con il database online.</translation>
    </message>
    <message>
        <source>Rodzina: %1</source>
        <translation>Famiglia: %1</translation>
    </message>
    <message>
        <source>Sakramenty osoby</source>
        <translation>Sacramenti della persona</translation>
    </message>
    <message>
        <source>Status duszpasterski</source>
        <translation>Stato pastorale</translation>
    </message>
    <message>
        <source>Tel./Kontakt: %1</source>
        <translation>Tel./contatto: %1</translation>
    </message>
    <message>
        <source>Ulica i numer</source>
        <translation>Via e numero</translation>
    </message>
    <message>
        <source>Ur.: %1</source>
        <translation>Nato/a: %1</translation>
    </message>
    <message>
        <source>Uwaga duszpasterska / powód szczególnej troski</source>
        <translation>Nota pastorale / motivo di particolare cura</translation>
    </message>
    <message>
        <source>Wymaga szczególnej uwagi duszpasterskiej</source>
        <translation>Richiede particolare attenzione pastorale</translation>
    </message>
    <message>
        <source>Wymaga uwagi</source>
        <translation>Richiede attenzione</translation>
    </message>
    <message>
        <source>Wystąpił błąd podczas synchronizacji rodziny.</source>
        <translation>Errore durante la sincronizzazione della famiglia.</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Ślub: %1</source>
        <translation>Matrimonio: %1</translation>
    </message>
</context>
<context>
    <name>FamilyProviders</name>
    <message numerus="yes">
        <source>Cofnij import rodzin (%n rekordów)</source>
        <translation>
            <numerusform>Annulla importazione famiglie (%n record)</numerusform>
            <numerusform>Annulla importazione famiglie (%n record)</numerusform>
        </translation>
    </message>
    <message>
        <source>Usunięto rodzinę</source>
        <translation>Famiglia eliminata</translation>
    </message>
</context>
<context>
    <name>FeastDays</name>
    <message>
        <source>Boże Ciało</source>
        <translation>Corpus Domini</translation>
    </message>
    <message>
        <source>Boże Narodzenie</source>
        <translation>Natale del Signore</translation>
    </message>
    <message>
        <source>Objawienie Pańskie</source>
        <translation>Epifania del Signore</translation>
    </message>
    <message>
        <source>Poniedziałek Wielkanocny</source>
        <translation>Lunedì dell&apos;Angelo</translation>
    </message>
    <message>
        <source>Wniebowzięcie NMP</source>
        <translation>Assunzione di Maria</translation>
    </message>
    <message>
        <source>Wszystkich Świętych</source>
        <translation>Tutti i Santi</translation>
    </message>
    <message>
        <source>drugi dzień Bożego Narodzenia</source>
        <translation>Santo Stefano</translation>
    </message>
    <message>
        <source>Świętej Bożej Rodzicielki</source>
        <translation>Maria Santissima Madre di Dio</translation>
    </message>
</context>
<context>
    <name>Feedback</name>
    <message>
        <source>Błąd eksportu %1</source>
        <translation>Errore di esportazione di %1</translation>
    </message>
    <message>
        <source>Pomyślnie wyeksportowano %1 do: %2</source>
        <translation>Esportati %1 in: %2</translation>
    </message>
    <message numerus="yes">
        <source>Pomyślnie wyeksportowano %n bierzmowań do: %1</source>
        <translation>
            <numerusform>Esportata %n cresima in: %1</numerusform>
            <numerusform>Esportate %n cresime in: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Pomyślnie wyeksportowano %n chrztów do: %1</source>
        <translation>
            <numerusform>Esportato %n battesimo in: %1</numerusform>
            <numerusform>Esportati %n battesimi in: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Pomyślnie wyeksportowano %n intencji do: %1</source>
        <translation>
            <numerusform>Esportata %n intenzione in: %1</numerusform>
            <numerusform>Esportate %n intenzioni in: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Pomyślnie wyeksportowano %n małżeństw do: %1</source>
        <translation>
            <numerusform>Esportato %n matrimonio in: %1</numerusform>
            <numerusform>Esportati %n matrimoni in: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Pomyślnie wyeksportowano %n pogrzebów do: %1</source>
        <translation>
            <numerusform>Esportato %n funerale in: %1</numerusform>
            <numerusform>Esportati %n funerali in: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Pomyślnie wyeksportowano %n rodzin do: %1</source>
        <translation>
            <numerusform>Esportata %n famiglia in: %1</numerusform>
            <numerusform>Esportate %n famiglie in: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Pomyślnie wyeksportowano %n wpisów I Komunii do: %1</source>
        <translation>
            <numerusform>Esportato %n atto di Prima Comunione in: %1</numerusform>
            <numerusform>Esportati %n atti di Prima Comunione in: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Zaimportowano %1: nowe %2, zaktualizowane %3, błędy %4.</source>
        <translation>Importati %1: nuovi %2, aggiornati %3, errori %4.</translation>
    </message>
</context>
<context>
    <name>FieldMergeReport</name>
    <message numerus="yes">
        <source>%n</source>
        <comment>filled fields, %1 of: Uzupełniono %1, poprawiono %2</comment>
        <translation>
            <numerusform>%n campo</numerusform>
            <numerusform>%n campi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pól</source>
        <comment>corrected fields, %2 of: Uzupełniono %1, poprawiono %2</comment>
        <translation>
            <numerusform>%n campo</numerusform>
            <numerusform>%n campi</numerusform>
        </translation>
    </message>
    <message>
        <source>Nie rozpoznano danych do uzupełnienia.</source>
        <translation>Nessun dato riconosciuto da inserire.</translation>
    </message>
    <message numerus="yes">
        <source>Nie zmieniono żadnego pola. Pozostawiono bez zmian: %n pól.</source>
        <translation>
            <numerusform>Nessun campo modificato; %n campo lasciato invariato.</numerusform>
            <numerusform>Nessun campo modificato; %n campi lasciati invariati.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Pozostawiono bez zmian: %n pól.</source>
        <translation>
            <numerusform>%n campo lasciato invariato.</numerusform>
            <numerusform>%n campi lasciati invariati.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>⚡ Poprawiono %n pól z dyktowania.</source>
        <translation>
            <numerusform>⚡ Corretti %n campo dalla dettatura.</numerusform>
            <numerusform>⚡ Corretti %n campi dalla dettatura.</numerusform>
        </translation>
    </message>
    <message>
        <source>⚡ Uzupełniono %1, poprawiono %2 z dyktowania.</source>
        <translation>⚡ Compilati %1, corretti %2 dalla dettatura.</translation>
    </message>
    <message numerus="yes">
        <source>⚡ Uzupełniono %n z dyktowania.</source>
        <translation>
            <numerusform>⚡ Compilati %n campo dalla dettatura.</numerusform>
            <numerusform>⚡ Compilati %n campi dalla dettatura.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FirstCommunionDialogs</name>
    <message>
        <source>Adres zamieszkania rodziców i dziecka</source>
        <translation>Indirizzo di residenza di genitori e bambino</translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Automatycznie uzupełni dane dziecka oraz datę chrztu</source>
        <translation>Compila automaticamente i dati del bambino e la data del battesimo</translation>
    </message>
    <message>
        <source>Błąd pobierania chrztów: %1</source>
        <translation>Errore di lettura dei battesimi: %1</translation>
    </message>
    <message>
        <source>Błąd pobierania danych: %1</source>
        <translation>Errore di lettura dei dati: %1</translation>
    </message>
    <message>
        <source>Błąd ładowania chrztów: %1</source>
        <translation>Errore di caricamento dei battesimi: %1</translation>
    </message>
    <message>
        <source>Dane kandydata i uroczystości</source>
        <translation>Dati del candidato e della cerimonia</translation>
    </message>
    <message>
        <source>Data I Komunii Świętej</source>
        <translation>Data della Prima Comunione</translation>
    </message>
    <message>
        <source>Data chrztu</source>
        <translation>Data del battesimo</translation>
    </message>
    <message>
        <source>Data chrztu (opcjonalnie)</source>
        <translation>Data del battesimo (opzionale)</translation>
    </message>
    <message>
        <source>Data urodzenia</source>
        <translation>Data di nascita</translation>
    </message>
    <message>
        <source>Generuj pamiątkę</source>
        <translation>Genera Ricordo</translation>
    </message>
    <message>
        <source>Generuj zgodę (A4)</source>
        <translation>Genera consenso (A4)</translation>
    </message>
    <message>
        <source>Imię i nazwisko dziecka *</source>
        <translation>Nome e cognome del bambino *</translation>
    </message>
    <message>
        <source>Imię matki (ew. panieńskie)</source>
        <translation>Nome della madre (incl. da nubile)</translation>
    </message>
    <message>
        <source>Imię ojca</source>
        <translation>Nome del padre</translation>
    </message>
    <message>
        <source>Miejsce chrztu (opcjonalnie)</source>
        <translation>Luogo del battesimo (opzionale)</translation>
    </message>
    <message>
        <source>Miejsce urodzenia</source>
        <translation>Luogo di nascita</translation>
    </message>
    <message>
        <source>Nazwa parafii *</source>
        <translation>Nome della parrocchia *</translation>
    </message>
    <message>
        <source>Nie określono (kliknij, aby wybrać)</source>
        <translation>Non specificato (clicca per selezionare)</translation>
    </message>
    <message>
        <source>Nr aktu chrztu</source>
        <translation>N. atto di battesimo</translation>
    </message>
    <message>
        <source>Oficjalny dokument A4 (PL / Łacina) z pieczęcią i podpisem proboszcza</source>
        <translation>Documento ufficiale A4 con timbro e firma del parroco</translation>
    </message>
    <message>
        <source>Pamiątka I Komunii Świętej</source>
        <translation>Ricordo della Prima Comunione</translation>
    </message>
    <message>
        <source>Parafia chrztu</source>
        <translation>Parrocchia del battesimo</translation>
    </message>
    <message>
        <source>Parafia docelowa I Komunii Świętej</source>
        <translation>Parrocchia di destinazione della Prima Comunione</translation>
    </message>
    <message>
        <source>Pobierz dane z kartoteki ochrzczonych</source>
        <translation>Recupera dati dal registro dei battezzati</translation>
    </message>
    <message>
        <source>Szafarz / Proboszcz</source>
        <translation>Ministro / Parroco</translation>
    </message>
    <message>
        <source>Wpis ręczny</source>
        <translation>Inserimento manuale</translation>
    </message>
    <message>
        <source>Wprowadź imię i nazwisko</source>
        <translation>Inserisci nome e cognome</translation>
    </message>
    <message>
        <source>Wprowadź imię i nazwisko dziecka</source>
        <translation>Inserisci nome e cognome del bambino</translation>
    </message>
    <message>
        <source>Wprowadź parafię</source>
        <translation>Inserisci la parrocchia</translation>
    </message>
    <message>
        <source>Wybierz datę</source>
        <translation>Seleziona data</translation>
    </message>
    <message>
        <source>Wybierz dziecko z kartoteki I Komunii</source>
        <translation>Seleziona bambino dal registro Prima Comunione</translation>
    </message>
    <message>
        <source>Wybierz dziecko z kartoteki ochrzczonych</source>
        <translation>Seleziona bambino dal registro battesimi</translation>
    </message>
    <message>
        <source>Wybierz ochrzczone dziecko</source>
        <translation>Seleziona bambino battezzato</translation>
    </message>
    <message>
        <source>Wypełnij dane dziecka i uroczystości do druku pamiątki</source>
        <translation>Compila i dati del bambino e della cerimonia per la stampa</translation>
    </message>
    <message>
        <source>Z Chrztów</source>
        <translation>Da Battesimi</translation>
    </message>
    <message>
        <source>Z I Komunii</source>
        <translation>Da Prima Comunione</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Zgoda na I Komunię poza parafią</source>
        <translation>Permesso per Prima Comunione fuori parrocchia</translation>
    </message>
    <message>
        <source>np. Parafia pw. św. Wojciecha w Gnieźnie</source>
        <translation>es. la parrocchia di Sant’Adalberto a Gniezno</translation>
    </message>
</context>
<context>
    <name>FirstCommunionFormDialog</name>
    <message>
        <source>Dodaj I Komunię Świętą</source>
        <translation>Aggiungi Prima Comunione</translation>
    </message>
    <message>
        <source>Edytuj I Komunię Świętą</source>
        <translation>Modifica Prima Comunione</translation>
    </message>
    <message>
        <source>Nie wybrano aktywnej parafii.</source>
        <translation>Nessuna parrocchia attiva selezionata.</translation>
    </message>
    <message>
        <source>Wybierz datę I Komunii Świętej</source>
        <translation>Scegli la data della Prima Comunione</translation>
    </message>
    <message>
        <source>Wystąpił błąd zapisu</source>
        <translation>Salvataggio non riuscito</translation>
    </message>
    <message>
        <source>Zaktualizowano wpis I Komunii</source>
        <translation>Atto di Prima Comunione aggiornato</translation>
    </message>
    <message>
        <source>Zapisano wpis I Komunii</source>
        <translation>Atto di Prima Comunione salvato</translation>
    </message>
</context>
<context>
    <name>FirstCommunionListProviders</name>
    <message>
        <source>Brak ID parafii do pobrania wpisów I Komunii.</source>
        <translation>Nessun ID parrocchia per caricare gli atti di Prima Comunione.</translation>
    </message>
    <message numerus="yes">
        <source>Cofnij import I Komunii (%n rekordów)</source>
        <translation>
            <numerusform>Annulla importazione prime comunioni (%n record)</numerusform>
            <numerusform>Annulla importazione prime comunioni (%n record)</numerusform>
        </translation>
    </message>
    <message>
        <source>Nie udało się cofnąć zmiany w kartotece I Komunii.</source>
        <translation>Impossibile annullare la modifica nel registro delle Prime Comunioni.</translation>
    </message>
    <message>
        <source>Usunięto wpis I Komunii</source>
        <translation>Prima Comunione eliminata</translation>
    </message>
</context>
<context>
    <name>FirstCommunionPreviewDialog</name>
    <message>
        <source>%1 (kl. %2</source>
        <translation>%1 (classe %2</translation>
    </message>
    <message>
        <source>, kl. %1</source>
        <translation>, classe %1</translation>
    </message>
    <message>
        <source>Adnotacje metrykalne i uwagi</source>
        <translation>Annotazioni del registro e note</translation>
    </message>
    <message>
        <source>Akt I Komunii Świętej</source>
        <translation>Atto di prima comunione</translation>
    </message>
    <message>
        <source>Akt I Komunii Świętej został zsynchronizowany z bazą w chmurze.</source>
        <translation>L&apos;atto di prima comunione è stato sincronizzato con il database online.</translation>
    </message>
    <message>
        <source>Akt I Komunii Świętej zsynchronizowany z bazą w chmurze</source>
        <translation>Atto di prima comunione sincronizzato con il database online</translation>
    </message>
    <message>
        <source>Dane dziecka</source>
        <translation>Il bambino</translation>
    </message>
    <message>
        <source>Data Chrztu</source>
        <translation>Data del battesimo</translation>
    </message>
    <message>
        <source>Data I Komunii Świętej</source>
        <translation>Data della prima comunione</translation>
    </message>
    <message>
        <source>Data urodzenia</source>
        <translation>Data di nascita</translation>
    </message>
    <message>
        <source>Edytuj wpis</source>
        <translation>Modifica l&apos;atto</translation>
    </message>
    <message>
        <source>I Komunia: %1</source>
        <translation>Prima comunione: %1</translation>
    </message>
    <message>
        <source>Imię i nazwisko</source>
        <translation>Nome e cognome</translation>
    </message>
    <message>
        <source>Kliknij, aby natychmiast zsynchronizować ten akt z bazą w chmurze</source>
        <translation>Fai clic per sincronizzare subito questo atto con il database online</translation>
    </message>
    <message>
        <source>Matka</source>
        <translation>Madre</translation>
    </message>
    <message>
        <source>Miejsce uroczystości</source>
        <translation>Luogo della celebrazione</translation>
    </message>
    <message>
        <source>Miejsce urodzenia</source>
        <translation>Luogo di nascita</translation>
    </message>
    <message>
        <source>Nazwisko panieńskie matki</source>
        <translation>Cognome da nubile della madre</translation>
    </message>
    <message>
        <source>Nie udało się zsynchronizować aktu I Komunii. Sprawdź połączenie z siecią.</source>
        <translation>Impossibile sincronizzare l&apos;atto di prima comunione. Controlla la connessione.</translation>
    </message>
    <message>
        <source>Numer aktu chrztu</source>
        <translation>Numero dell&apos;atto di battesimo</translation>
    </message>
    <message>
        <source>Numer księgi</source>
        <translation>Numero del registro</translation>
    </message>
    <message>
        <source>Ojciec</source>
        <translation>Padre</translation>
    </message>
    <message>
        <source>Pamiątka / Zaświadczenie</source>
        <translation>Ricordo / attestato</translation>
    </message>
    <message>
        <source>Parafia Chrztu</source>
        <translation>Parrocchia del battesimo</translation>
    </message>
    <message>
        <source>Pozycja / Nr wpisu</source>
        <translation>Posizione / numero</translation>
    </message>
    <message>
        <source>Rejestracja w księdze metrykalnej</source>
        <translation>Registrazione nel registro parrocchiale</translation>
    </message>
    <message>
        <source>Rodzice dziecka</source>
        <translation>Genitori del bambino</translation>
    </message>
    <message>
        <source>Strona w księdze</source>
        <translation>Pagina del registro</translation>
    </message>
    <message>
        <source>Szafarz / Celebrans</source>
        <translation>Ministro / celebrante</translation>
    </message>
    <message>
        <source>Szkoła i klasa</source>
        <translation>Scuola e classe</translation>
    </message>
    <message>
        <source>Uwagi i adnotacje</source>
        <translation>Note e annotazioni</translation>
    </message>
    <message>
        <source>Weryfikacja Chrztu Świętego</source>
        <translation>Verifica del battesimo</translation>
    </message>
    <message>
        <source>Wystąpił błąd podczas synchronizacji aktu I Komunii.</source>
        <translation>Errore durante la sincronizzazione dell&apos;atto di prima comunione.</translation>
    </message>
    <message>
        <source>Zaświadczenie I Komunii Świętej nr %1 • Data: %2</source>
        <translation>Attestato di prima comunione n. %1 • Data: %2</translation>
    </message>
    <message>
        <source>Zaświadczenie nr: %1</source>
        <translation>Attestato n.: %1</translation>
    </message>
</context>
<context>
    <name>FirstCommunionsListPage</name>
    <message>
        <source>Brak I Komunii w kartotece</source>
        <translation>Nessuna Prima Comunione nel registro</translation>
    </message>
    <message>
        <source>Brak wpisów I Komunii do wydruku.</source>
        <translation>Nessuna voce di Prima Comunione da stampare.</translation>
    </message>
    <message>
        <source>Brak wpisów I Komunii do wyeksportowania.</source>
        <translation>Nessun atto di Prima Comunione da esportare.</translation>
    </message>
    <message>
        <source>Data I Komunii: %1</source>
        <translation>Data della Prima Comunione: %1</translation>
    </message>
    <message>
        <source>Księga I Komunii (PDF)</source>
        <translation>Registro delle Prime Comunioni (PDF)</translation>
    </message>
    <message>
        <source>Miejsce: %1</source>
        <translation>Luogo: %1</translation>
    </message>
    <message>
        <source>Nie znaleziono pasujących I Komunii</source>
        <translation>Nessuna Prima Comunione corrispondente trovata</translation>
    </message>
    <message>
        <source>Numer aktu I Komunii: %1</source>
        <translation>Numero dell’atto di Prima Comunione: %1</translation>
    </message>
    <message numerus="yes">
        <source>Pomyślnie dodano %n osób ze zdjęcia.</source>
        <translation>
            <numerusform>Aggiunta %n persona dalla foto.</numerusform>
            <numerusform>Aggiunte %n persone dalla foto.</numerusform>
        </translation>
    </message>
    <message>
        <source>Przyjmujący I Komunię: %1</source>
        <translation>Comunicando: %1</translation>
    </message>
    <message>
        <source>Rodzice: %1</source>
        <translation>Genitori: %1</translation>
    </message>
    <message>
        <source>Szkoła: %1</source>
        <translation>Scuola: %1</translation>
    </message>
    <message>
        <source>Wybierz dokument do wygenerowania dla wybranej kartoteki I Komunii.</source>
        <translation>Scegli il documento da generare per la scheda della Prima Comunione scelta.</translation>
    </message>
    <message>
        <source>Wybierz wydruk I Komunii</source>
        <translation>Scegli una stampa della Prima Comunione</translation>
    </message>
    <message>
        <source>Wydruki I Komunii Świętej</source>
        <translation>Stampe della Prima Comunione</translation>
    </message>
    <message>
        <source>Zestawienie całej kartoteki I Komunii (A4)</source>
        <translation>Elenco di tutto lo schedario delle Prime Comunioni (A4)</translation>
    </message>
</context>
<context>
    <name>FloatingAiFab</name>
    <message>
        <source>Asystent Kancelarii</source>
        <translation>Assistente di Cancelleria</translation>
    </message>
    <message>
        <source>Dzień dobry! Służę pomocą w prawie kanonicznym, księgach i sprawach kancelarii.</source>
        <translation>A disposizione per diritto canonico, registri e cancelleria.</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>ForgotPasswordDialog</name>
    <message>
        <source>Adres e-mail</source>
        <translation>Indirizzo e-mail</translation>
    </message>
    <message>
        <source>Instrukcje resetowania hasła zostały wysłane na podany email.</source>
        <translation>Le istruzioni per reimpostare la password sono state inviate all&apos;indirizzo indicato.</translation>
    </message>
    <message>
        <source>Podaj prawidłowy email</source>
        <translation>Inserisci un indirizzo e-mail valido</translation>
    </message>
    <message>
        <source>Resetuj hasło</source>
        <translation>Reimposta la password</translation>
    </message>
    <message>
        <source>Wprowadź adres e-mail przypisany do Twojej parafii</source>
        <translation>Inserisci l&apos;indirizzo e-mail della tua parrocchia</translation>
    </message>
    <message>
        <source>Wyślij</source>
        <translation>Invia</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>FormValidators</name>
    <message>
        <source>%1 jest wymagane</source>
        <translation>%1 è obbligatorio</translation>
    </message>
    <message>
        <source>%1 może zawierać tylko litery, spacje, myślniki i kropki</source>
        <translation>%1 può contenere solo lettere, spazi, trattini e punti</translation>
    </message>
    <message>
        <source>%1 musi mieć co najmniej %2 znaków</source>
        <translation>%1 deve avere almeno %2 caratteri</translation>
    </message>
    <message>
        <source>%1 musi mieć co najmniej 2 znaki</source>
        <translation>%1 deve avere almeno 2 caratteri</translation>
    </message>
    <message>
        <source>Notatki nie mogą być dłuższe niż 1000 znaków</source>
        <translation>Le note non possono superare i 1000 caratteri</translation>
    </message>
    <message>
        <source>Numer %1 jest wymagany</source>
        <translation>Il numero %1 è obbligatorio</translation>
    </message>
    <message>
        <source>Numer %1 może zawierać tylko cyfry, litery, myślniki i ukośniki</source>
        <translation>Il numero %1 può contenere solo cifre, lettere, trattini e barre</translation>
    </message>
    <message>
        <source>Numer aktu urodzenia jest wymagany</source>
        <translation>Il numero dell&apos;atto di nascita è obbligatorio</translation>
    </message>
    <message>
        <source>Numer aktu urodzenia może zawierać tylko litery, cyfry, spacje, myślniki, kropki i ukośniki</source>
        <translation>Il numero dell&apos;atto di nascita può contenere solo lettere, cifre, spazi, trattini, punti e barre</translation>
    </message>
    <message>
        <source>Wiek musi być liczbą</source>
        <translation>L&apos;età deve essere un numero</translation>
    </message>
    <message>
        <source>Wiek musi być między 0 a 150</source>
        <translation>L&apos;età deve essere tra 0 e 150</translation>
    </message>
</context>
<context>
    <name>FullSyncPage</name>
    <message>
        <source>%1  czas: %2 ms  błędy: %3</source>
        <translation>%1  tempo: %2 ms  errori: %3</translation>
    </message>
    <message>
        <source>Brak danych metryk</source>
        <translation>Nessuna metrica</translation>
    </message>
    <message>
        <source>Czas pełnej synchronizacji: %1 ms</source>
        <translation>Durata della sincronizzazione completa: %1 ms</translation>
    </message>
    <message>
        <source>Malejąco</source>
        <translation>Decrescente</translation>
    </message>
    <message>
        <source>Ostatnia synchronizacja: upserts=</source>
        <translation>Ultima sincronizzazione: upserts=</translation>
    </message>
    <message>
        <source>Prosimy o chwilę cierpliwości, trwa ładowanie danych</source>
        <translation>Attendi un momento, caricamento dei dati in corso</translation>
    </message>
    <message>
        <source>Sortuj po czasie</source>
        <translation>Ordina per tempo</translation>
    </message>
    <message>
        <source>Sortuj po pobranych</source>
        <translation>Ordina per scaricati</translation>
    </message>
    <message>
        <source>Sortuj po upsertach</source>
        <translation>Ordina per upsert</translation>
    </message>
    <message>
        <source>Spróbuj ponownie</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>Synchronizuj ponownie</source>
        <translation>Sincronizza di nuovo</translation>
    </message>
    <message>
        <source>Tylko zmienione</source>
        <translation>Solo modificati</translation>
    </message>
    <message>
        <source>Zapisz raport CSV</source>
        <translation>Salva rapporto CSV</translation>
    </message>
</context>
<context>
    <name>FundraisingAssistantTexts</name>
    <message>
        <source>1. Informacje o celu zbiórki</source>
        <translation>1. Dettagli della raccolta</translation>
    </message>
    <message>
        <source>2. Przygotowane propozycje tekstów</source>
        <translation>2. Proposte di testo preparate</translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Cel zbiórki (np. Remont zabytkowych organów / dach)</source>
        <translation>Scopo della raccolta (es. Restauro organo storico / tetto)</translation>
    </message>
    <message>
        <source>Ciepły, duszpasterski i życzliwy</source>
        <translation>Caloroso, pastorale e benevolo</translation>
    </message>
    <message>
        <source>Drodzy Parafianie i Przyjaciele naszej parafii! Pragniemy wspólnie zrealizować ważne dzieło dla naszej świątyni: %1. Wierzymy, że połączone siły i otwartość serc pozwolą osiągnąć ten cel.</source>
        <translation>Cari parrocchiani e amici della nostra comunità! Desideriamo realizzare insieme un&apos;opera importante: %1. Crediamo che l&apos;unione dei cuori renderà possibile questo traguardo.</translation>
    </message>
    <message>
        <source>Drodzy Parafianie! Stajemy przed pilną potrzebą wykonania niezbędnych prac: %1. Wyrażam głęboką wdzięczność za dotychczasową życzliwość i bardzo proszę o wsparcie tej pilnej inicjatywy podczas dzisiejszej tacy oraz w płatnościach online na %2. Bóg zapłać!</source>
        <translation>Cari Parrocchiani! Siamo di fronte alla necessità urgente di realizzare: %1. Ringraziamo di cuore per la vostra vicinanza e chiediamo sostegno durante la questua odierna e online su %2. Dio vi benedica!</translation>
    </message>
    <message>
        <source>Drodzy Siostry i Bracia! Rozpoczynamy nową zbiórkę parafialną z przeznaczeniem na: %1. Każdy gest otwartego serca buduje naszą wspólnotę. Ofiary można składać do puszek, na tacę oraz bezpiecznie przez internet na %2. Bóg zapłać!</source>
        <translation>Cari Fratelli e Sorelle! Avviamo una nuova raccolta parrocchiale destinata a: %1. Ogni gesto di generosità edifica la nostra comunità. Donazioni disponibili in chiesa e online su %2. Dio vi benedica!</translation>
    </message>
    <message>
        <source>Drodzy Siostry i Bracia! Z całego serca dziękuję za Waszą stałą troskę o naszą świątynię i wspólnotę. Dzięki Waszemu wsparciu realizujemy cel: %1. Niech Pan Bóg wynagrodzi Waszą hojność swoim błogosławieństwem. Bóg zapłać!</source>
        <translation>Cari Fratelli e Sorelle! Vi ringraziamo di cuore per la vostra costante cura verso la nostra comunità. Grazie al vostro sostegno stiamo realizzando: %1. Il Signore ricompensi la vostra generosità. Dio vi benedica!</translation>
    </message>
    <message>
        <source>Dziękczynny, podsumowujący owoce wsparcia</source>
        <translation>Di ringraziamento, frutti del sostegno</translation>
    </message>
    <message>
        <source>Inteligentny moduł redagowania apelu, opisu i ogłoszeń</source>
        <translation>Modulo intelligente per redigere appelli, descrizioni e annunci</translation>
    </message>
    <message>
        <source>Kopiuj tekst</source>
        <translation>Copia testo</translation>
    </message>
    <message>
        <source>Kwota docelowa (PLN)</source>
        <translation>Importo obiettivo</translation>
    </message>
    <message>
        <source>Opis zbiórki na stronę internetową</source>
        <translation>Descrizione della raccolta per il sito web</translation>
    </message>
    <message>
        <source>Opisz krótko na co zbieramy fundusze...</source>
        <translation>Descrivi brevemente per cosa si raccolgono i fondi...</translation>
    </message>
    <message>
        <source>Pełny sukces zbiórki</source>
        <translation>Pieno successo della raccolta</translation>
    </message>
    <message>
        <source>Pierwsza ćwierć celu</source>
        <translation>Primo quarto dell&apos;obiettivo</translation>
    </message>
    <message>
        <source>Pilny apel o pomoc (remont / awaria)</source>
        <translation>Appello urgente di aiuto (restauro / guasto)</translation>
    </message>
    <message>
        <source>Proponowany tytuł (opcjonalnie)</source>
        <translation>Titolo proposto (opzionale)</translation>
    </message>
    <message>
        <source>Półmetek zbiórki</source>
        <translation>Metà della raccolta</translation>
    </message>
    <message>
        <source>Redagowanie...</source>
        <translation>Redazione in corso...</translation>
    </message>
    <message>
        <source>Skopiowano tekst ogłoszeń!</source>
        <translation>Testo degli annunci copiato!</translation>
    </message>
    <message>
        <source>Składamy serdeczne podziękowania wszystkim ofiarodawcom wspierającym cel: %1. Dzięki Waszej ofiarności i otwartym sercom to dzieło staje się rzeczywistością.</source>
        <translation>Esprimiamo la nostra viva gratitudine a tutti i benefattori che sostengono: %1. Grazie alla vostra generosità questo progetto diventa realtà.</translation>
    </message>
    <message>
        <source>Styl wypowiedzi duszpasterskiej</source>
        <translation>Stile della comunicazione pastorale</translation>
    </message>
    <message>
        <source>Tekst na ogłoszenia z ambony</source>
        <translation>Testo per gli annunci dal pulpito</translation>
    </message>
    <message>
        <source>Treść apelu zbiórki</source>
        <translation>Testo dell&apos;appello della raccolta</translation>
    </message>
    <message>
        <source>Uroczysta msza św. w intencji darczyńców zbiórki</source>
        <translation>Santa Messa solenne per i benefattori della raccolta</translation>
    </message>
    <message>
        <source>Uroczyste poświęcenie dzieła i spotkanie wspólnotowe</source>
        <translation>Benedizione solenne dell&apos;opera e incontro comunitario</translation>
    </message>
    <message>
        <source>Wieczór uwielbienia i adoracja dziękczynna</source>
        <translation>Serata di lode e adorazione di ringraziamento</translation>
    </message>
    <message>
        <source>Wpisz cel zbiórki, aby przygotować treść.</source>
        <translation>Inserisci lo scopo della raccolta per preparare il testo.</translation>
    </message>
    <message>
        <source>Wspólnotowy (młodzież / Caritas / festyn)</source>
        <translation>Comunitario (giovani / Caritas / festa)</translation>
    </message>
    <message>
        <source>Zastosuj treści</source>
        <translation>Applica testi</translation>
    </message>
    <message>
        <source>Zbiórka parafialna na %1</source>
        <translation>Raccolta parrocchiale per %1</translation>
    </message>
    <message>
        <source>Zredaguj apel duszpasterski</source>
        <translation>Redigi appello pastorale</translation>
    </message>
    <message>
        <source>Zwracamy się z gorącą prośbą o pomoc w realizacji pilnego celu: %1. Niezbędne prace wymagają nakładów finansowych, których parafia nie jest w stanie pokryć z bieżących środków. Zapraszamy do wspólnego podjęcia tego wyzwania za pośrednictwem bezpiecznych płatności elektronicznych.</source>
        <translation>Chiediamo con fiducia il vostro aiuto per realizzare un obiettivo urgente: %1. I lavori necessari richiedono risorse straordinarie. Vi invitiamo a contribuire con donazioni elettroniche sicure.</translation>
    </message>
</context>
<context>
    <name>FundraisingCampaignsPage</name>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; PLN z &lt;b&gt;%2&lt;/b&gt; PLN</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; PLN su &lt;b&gt;%2&lt;/b&gt; PLN</translation>
    </message>
    <message>
        <source>Aktywne zbiórki</source>
        <translation>Raccolte attive</translation>
    </message>
    <message>
        <source>Brak aktywnych zbiórek parafialnych.</source>
        <translation>Nessuna raccolta parrocchiale attiva.</translation>
    </message>
    <message>
        <source>Błąd zapisu zbiórki w bazie: %1</source>
        <translation>Salvataggio della raccolta non riuscito: %1</translation>
    </message>
    <message>
        <source>Najpierw wybierz lub skonfiguruj parafię.</source>
        <translation>Scegli o configura prima una parrocchia.</translation>
    </message>
    <message>
        <source>Nowa zbiórka</source>
        <translation>Nuova raccolta</translation>
    </message>
    <message>
        <source>Pomyślnie utworzono i opublikowano nową zbiórkę celową!</source>
        <translation>La nuova raccolta è stata creata e pubblicata.</translation>
    </message>
    <message>
        <source>Szczegóły i kod WWW</source>
        <translation>Dettagli e codice web</translation>
    </message>
    <message>
        <source>Utwórz pierwszą celową zbiórkę parafialną, aby wierni mogli składać ofiary online.</source>
        <translation>Crea la prima raccolta parrocchiale perché i fedeli possano donare online.</translation>
    </message>
    <message>
        <source>Utwórz zbiórkę</source>
        <translation>Crea raccolta</translation>
    </message>
    <message>
        <source>Wszystkie Zbiórki i Inwestycje</source>
        <translation>Tutte le raccolte e i progetti</translation>
    </message>
    <message>
        <source>Zbiórka zapisana na tym komputerze. Zostanie opublikowana po połączeniu z serwerem.</source>
        <translation>La raccolta è salvata su questo computer. Verrà pubblicata appena il server sarà raggiungibile.</translation>
    </message>
    <message>
        <source>Zbiórki parafialne</source>
        <translation>Raccolte parrocchiali</translation>
    </message>
    <message>
        <source>Łącznie zebrano (PLN)</source>
        <translation>Raccolto in totale (PLN)</translation>
    </message>
</context>
<context>
    <name>FundraisingDetailPage</name>
    <message>
        <source>% celu</source>
        <translation>% dell&apos;obiettivo</translation>
    </message>
    <message>
        <source>Anonimowy Darczyńca</source>
        <translation>Donatore anonimo</translation>
    </message>
    <message>
        <source>Brak wpłat online. Pierwsza wpłata pojawi się tutaj natychmiast po jej dokonaniu!</source>
        <translation>Nessuna offerta online finora. La prima apparirà qui appena effettuata.</translation>
    </message>
    <message>
        <source>Cel: %1</source>
        <translation>Obiettivo: %1</translation>
    </message>
    <message>
        <source>Integracja z witryną internetową parafii</source>
        <translation>Integrazione con il sito della parrocchia</translation>
    </message>
    <message>
        <source>Intencja: &quot;</source>
        <translation>Intenzione: &quot;</translation>
    </message>
    <message>
        <source>Kod krótki (WordPress / Joomla / CMS):</source>
        <translation>Shortcode (WordPress / Joomla / CMS):</translation>
    </message>
    <message>
        <source>Kod modułu HTML (dowolna strona www):</source>
        <translation>Codice HTML del modulo (qualsiasi sito):</translation>
    </message>
    <message>
        <source>Kod modułu będzie dostępny po zapisaniu zbiórki.</source>
        <translation>Il codice del modulo sarà disponibile dopo il salvataggio della raccolta.</translation>
    </message>
    <message>
        <source>Kod na stronę parafii</source>
        <translation>Codice per il sito della parrocchia</translation>
    </message>
    <message>
        <source>Kod udostępnienia zbiórki</source>
        <translation>Codice di condivisione della raccolta</translation>
    </message>
    <message>
        <source>Kopiuj kod</source>
        <translation>Copia il codice</translation>
    </message>
    <message>
        <source>Kopiuj kod krótki</source>
        <translation>Copia lo shortcode</translation>
    </message>
    <message>
        <source>Kopiuj kod modułu</source>
        <translation>Copia il codice del modulo</translation>
    </message>
    <message>
        <source>Kopiuj na ogłoszenia</source>
        <translation>Copia per gli avvisi</translation>
    </message>
    <message>
        <source>Moduł na stronę parafii</source>
        <translation>Modulo per il sito della parrocchia</translation>
    </message>
    <message>
        <source>Nie można utworzyć kodu modułu: w ustawieniach programu brak adresu panelu parafii (PRODUCT_DASHBOARD_HOST).</source>
        <translation>Impossibile creare il codice del modulo: le impostazioni del programma non indicano l&apos;indirizzo del pannello parrocchiale (PRODUCT_DASHBOARD_HOST).</translation>
    </message>
    <message>
        <source>Parafianin</source>
        <translation>Parrocchiano</translation>
    </message>
    <message>
        <source>Skopiowano kod do schowka</source>
        <translation>Il codice è stato copiato negli appunti</translation>
    </message>
    <message>
        <source>Skopiowano kod modułu do schowka</source>
        <translation>Il codice del modulo è stato copiato negli appunti</translation>
    </message>
    <message>
        <source>Skopiowano kod modułu!</source>
        <translation>Il codice del modulo è stato copiato.</translation>
    </message>
    <message>
        <source>Skopiowano kod zbiórki!</source>
        <translation>Il codice della raccolta è stato copiato.</translation>
    </message>
    <message>
        <source>Skopiowano treść apelu!</source>
        <translation>Il testo dell&apos;appello è stato copiato.</translation>
    </message>
    <message>
        <source>Styl: %1</source>
        <translation>Stile: %1</translation>
    </message>
    <message>
        <source>Udostępnianie na stronie parafii</source>
        <translation>Condivisione sul sito della parrocchia</translation>
    </message>
    <message>
        <source>Udostępnij kod na stronę</source>
        <translation>Condividi il codice per il sito</translation>
    </message>
    <message>
        <source>Wygenerowany apel na niedzielne msze</source>
        <translation>Appello generato per le messe domenicali</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Zebrano dotychczas</source>
        <translation>Raccolto finora</translation>
    </message>
    <message>
        <source>Ściana Darczyńców i Intencji (%1)</source>
        <translation>Muro dei donatori e delle intenzioni (%1)</translation>
    </message>
</context>
<context>
    <name>FundraisingWizardDialog</name>
    <message>
        <source>Aktywuj polski BLIK i karty Stripe</source>
        <translation>Attiva BLIK polacco e le carte Stripe</translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Asystent apelu</source>
        <translation>Assistente per l&apos;appello</translation>
    </message>
    <message>
        <source>Bezpośrednia wpłata na konto parafii</source>
        <translation>Versamento diretto sul conto della parrocchia</translation>
    </message>
    <message>
        <source>Cel zbiórki (Tytuł publiczny)</source>
        <translation>Scopo della raccolta (titolo pubblico)</translation>
    </message>
    <message>
        <source>Drodzy Parafianie, serdecznie dziękujemy za wszelkie ofiary złożone na renowację dachu naszej świątyni. Składamy staropolskie Bóg zapłać za Waszą troskę o wspólny dom modlitwy.</source>
        <translation>Cari parrocchiani, grazie di cuore per ogni offerta donata per il restauro del tetto della nostra chiesa. Dio vi ricompensi per la cura della nostra comune casa di preghiera.</translation>
    </message>
    <message>
        <source>Dziękujemy za wsparcie zbiórki na ogrzewanie kościoła. Dzięki Waszym ofiarom nasza świątynia będzie ciepła i otwarta dla wszystkich wiernych.</source>
        <translation>Grazie per il sostegno alla raccolta per il riscaldamento della chiesa. Grazie alle vostre offerte la nostra chiesa sarà calda e aperta a tutti i fedeli.</translation>
    </message>
    <message>
        <source>Instalacja nowoczesnych promienników ciepła pod ławkami oraz uszczelnienie zabytkowych okien witrażowych.</source>
        <translation>Installazione di moderni pannelli radianti sotto i banchi e sigillatura delle storiche vetrate.</translation>
    </message>
    <message>
        <source>Konserwacja i Renowacja Zabytkowego Dachu Świątyni</source>
        <translation>Conservazione e restauro dello storico tetto della chiesa</translation>
    </message>
    <message>
        <source>Krótkie wyjaśnienie dlaczego ta inwestycja jest ważna dla wspólnoty...</source>
        <translation>Una breve spiegazione del perché questo progetto è importante per la comunità...</translation>
    </message>
    <message>
        <source>Kwota docelowa (PLN)</source>
        <translation>Importo obiettivo (PLN)</translation>
    </message>
    <message>
        <source>Modernizacja Ogrzewania i Termomodernizacja Kościoła</source>
        <translation>Nuovo riscaldamento e isolamento della chiesa</translation>
    </message>
    <message>
        <source>Nieprawidłowa kwota</source>
        <translation>Importo non valido</translation>
    </message>
    <message>
        <source>Nowa Zbiórka Parafialna</source>
        <translation>Nuova raccolta parrocchiale</translation>
    </message>
    <message>
        <source>Np. 35000</source>
        <translation>Ad es. 35000</translation>
    </message>
    <message>
        <source>Np. Renowacja zabytkowego ołtarza głównego</source>
        <translation>Ad es. restauro dello storico altare maggiore</translation>
    </message>
    <message>
        <source>Opis celu dla parafian (widoczny na stronie)</source>
        <translation>Descrizione per i parrocchiani (visibile sul sito)</translation>
    </message>
    <message>
        <source>Podaj kwotę</source>
        <translation>Inserisci un importo</translation>
    </message>
    <message>
        <source>Prace zabezpieczające poszycie dachowe kościoła przed okresem zimowym oraz wymiana rynien miedzianych.</source>
        <translation>Lavori di protezione della copertura della chiesa prima dell&apos;inverno e sostituzione delle grondaie di rame.</translation>
    </message>
    <message>
        <source>Publikacja zbiórki na stronie WWW z płatnością Stripe, BLIK, Apple Pay i kartami.</source>
        <translation>Pubblicazione della raccolta sul sito con pagamenti Stripe, BLIK, Apple Pay e carte.</translation>
    </message>
    <message>
        <source>Styl paska postępu na stronie WWW</source>
        <translation>Stile della barra di avanzamento sul sito</translation>
    </message>
    <message>
        <source>Szybkie szablony celów parafialnych (opcjonalnie):</source>
        <translation>Modelli rapidi di obiettivi parrocchiali (facoltativo):</translation>
    </message>
    <message>
        <source>Tekst, który proboszcz może odczytać w niedzielę...</source>
        <translation>Un testo che il parroco può leggere la domenica...</translation>
    </message>
    <message>
        <source>Treść ogłoszenia duszpasterskiego / podziękowania z ambony</source>
        <translation>Avviso pastorale / ringraziamento dall&apos;ambone</translation>
    </message>
    <message>
        <source>Wpisz cel zbiórki</source>
        <translation>Inserisci lo scopo della raccolta</translation>
    </message>
    <message>
        <source>Wsparcie Parafialnego Koła Caritas i Osób Potrzebujących</source>
        <translation>Sostegno alla Caritas parrocchiale e alle persone bisognose</translation>
    </message>
    <message>
        <source>Zapisz zbiórkę</source>
        <translation>Salva raccolta</translation>
    </message>
    <message>
        <source>Zbiórka na paczki żywnościowe, zakup leków dla seniorów oraz wyprawki szkolne dla dzieci z najuboższych rodzin naszej parafii.</source>
        <translation>Una raccolta per pacchi alimentari, medicine per gli anziani e corredi scolastici per i bambini delle famiglie più povere della nostra parrocchia.</translation>
    </message>
    <message>
        <source>„Wszystko, co uczyniliście jednemu z tych braci moich najmniejszych, Mnieście uczynili”. Dziękujemy za każdy dar serca na rzecz potrzebujących z naszej wspólnoty.</source>
        <translation>«Tutto quello che avete fatto a uno solo di questi miei fratelli più piccoli, l&apos;avete fatto a me». Grazie per ogni dono del cuore a favore dei bisognosi della nostra comunità.</translation>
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
        <translation>Aggiungi funerale</translation>
    </message>
    <message>
        <source>Edycja pogrzebu</source>
        <translation>Modifica funerale</translation>
    </message>
    <message>
        <source>Nie udało się pobrać ID parafii. Spróbuj ponownie.</source>
        <translation>Impossibile leggere la parrocchia. Riprova.</translation>
    </message>
    <message>
        <source>Odczyt ze zdjęcia: Wprowadzono dane aktu zgonu do formularza.</source>
        <translation>Lettura della foto: i dati dell&apos;atto di morte sono nel modulo.</translation>
    </message>
    <message>
        <source>Wystąpił błąd podczas zapisu aktu zgonu.</source>
        <translation>Si è verificato un errore durante il salvataggio dell&apos;atto di morte.</translation>
    </message>
</context>
<context>
    <name>FuneralPreviewDialog</name>
    <message numerus="yes">
        <source>%n lat</source>
        <translation>
            <numerusform>%n anno</numerusform>
            <numerusform>%n anni</numerusform>
        </translation>
    </message>
    <message>
        <source>Akt Zgonu</source>
        <translation>Atto di morte</translation>
    </message>
    <message>
        <source>Akt nr: %1</source>
        <translation>Atto n.: %1</translation>
    </message>
    <message>
        <source>Akt zgonu jest widoczny na stronie parafii w nekrologach</source>
        <translation>L&apos;atto di morte è visibile tra i necrologi del sito della parrocchia</translation>
    </message>
    <message>
        <source>Akt zgonu nr %1 • Zmarł(a): %2 (wiek: %3</source>
        <translation>Atto di morte n. %1 • Deceduto/a: %2 (età: %3</translation>
    </message>
    <message>
        <source>Akt zgonu został zsynchronizowany z bazą w chmurze.</source>
        <translation>L&apos;atto di morte è stato sincronizzato con il database online.</translation>
    </message>
    <message>
        <source>Akt zgonu zsynchronizowany z bazą w chmurze</source>
        <translation>Atto di morte sincronizzato con il database online</translation>
    </message>
    <message>
        <source>Cmentarz i miejsce pochówku</source>
        <translation>Cimitero e luogo di sepoltura</translation>
    </message>
    <message>
        <source>Dane osoby zmarłej</source>
        <translation>La persona defunta</translation>
    </message>
    <message>
        <source>Data urodzenia (Wiek)</source>
        <translation>Data di nascita (età)</translation>
    </message>
    <message>
        <source>Edytuj pogrzeb</source>
        <translation>Modifica il funerale</translation>
    </message>
    <message>
        <source>Imię i nazwisko</source>
        <translation>Nome e cognome</translation>
    </message>
    <message>
        <source>Intencje online</source>
        <translation>Intenzioni online</translation>
    </message>
    <message>
        <source>Kliknij, aby natychmiast zsynchronizować ten akt zgonu z bazą w chmurze</source>
        <translation>Fai clic per sincronizzare subito questo atto di morte con il database online</translation>
    </message>
    <message>
        <source>Liturgia pogrzebowa</source>
        <translation>Liturgia funebre</translation>
    </message>
    <message>
        <source>Lokalny</source>
        <translation>Locale</translation>
    </message>
    <message>
        <source>Nie udało się zsynchronizować aktu zgonu. Sprawdź połączenie z siecią.</source>
        <translation>Impossibile sincronizzare l&apos;atto di morte. Controlla la connessione.</translation>
    </message>
    <message>
        <source>Nie — tylko kancelaria</source>
        <translation>No — solo segreteria</translation>
    </message>
    <message>
        <source>Notatki kancelaryjne i duszpasterskie</source>
        <translation>Note di segreteria e pastorali</translation>
    </message>
    <message>
        <source>Opublikowano na WWW</source>
        <translation>Pubblicato sul sito</translation>
    </message>
    <message>
        <source>Pogrzeb: %1</source>
        <translation>Funerale: %1</translation>
    </message>
    <message>
        <source>Publikacja internetowa i uwagi duszpasterskie</source>
        <translation>Pubblicazione online e note pastorali</translation>
    </message>
    <message>
        <source>Strona WWW parafii</source>
        <translation>Sito della parrocchia</translation>
    </message>
    <message>
        <source>Tak — opublikowano</source>
        <translation>Sì — pubblicato</translation>
    </message>
    <message>
        <source>Wystąpił błąd podczas synchronizacji aktu zgonu.</source>
        <translation>Errore durante la sincronizzazione dell&apos;atto di morte.</translation>
    </message>
    <message>
        <source>Wyłączone</source>
        <translation>Disattivato</translation>
    </message>
    <message>
        <source>Włączone (aktywne)</source>
        <translation>Attivo</translation>
    </message>
    <message>
        <source>Zgon: %1</source>
        <translation>Decesso: %1</translation>
    </message>
    <message>
        <source>Zsynchronizowano</source>
        <translation>Sincronizzato</translation>
    </message>
</context>
<context>
    <name>FuneralProviders</name>
    <message numerus="yes">
        <source>Cofnij import pogrzebów (%n rekordów)</source>
        <translation>
            <numerusform>Annulla importazione funerali (%n record)</numerusform>
            <numerusform>Annulla importazione funerali (%n record)</numerusform>
        </translation>
    </message>
    <message>
        <source>Nie udało się cofnąć importu pogrzebów.</source>
        <translation>Impossibile annullare l&apos;importazione dei funerali.</translation>
    </message>
    <message>
        <source>Nie udało się przywrócić usuniętych wpisów pogrzebów.</source>
        <translation>Impossibile ripristinare gli atti di funerale eliminati.</translation>
    </message>
    <message>
        <source>Usunięto pogrzeb</source>
        <translation>Funerale eliminato</translation>
    </message>
</context>
<context>
    <name>FuneralsListPage</name>
    <message>
        <source>Brak pogrzebów do wydruku.</source>
        <translation>Nessun funerale da stampare.</translation>
    </message>
    <message>
        <source>Brak pogrzebów do wyeksportowania.</source>
        <translation>Nessun funerale da esportare.</translation>
    </message>
    <message>
        <source>Data pogrzebu: %1</source>
        <translation>Data del funerale: %1</translation>
    </message>
    <message>
        <source>Kapłan: %1</source>
        <translation>Sacerdote: %1</translation>
    </message>
    <message>
        <source>Miejsce pogrzebu: %1</source>
        <translation>Luogo della sepoltura: %1</translation>
    </message>
    <message>
        <source>Numer Aktu: %1</source>
        <translation>Numero dell’atto: %1</translation>
    </message>
    <message numerus="yes">
        <source>Pomyślnie dodano %n aktów zgonu do księgi.</source>
        <translation>
            <numerusform>Aggiunto %n atto di morte al registro.</numerusform>
            <numerusform>Aggiunti %n atti di morte al registro.</numerusform>
        </translation>
    </message>
    <message>
        <source>Zmarły: %1</source>
        <translation>Defunto: %1</translation>
    </message>
    <message>
        <source>Wydruki pogrzebów</source>
        <translation>Stampe dei funerali</translation>
    </message>
    <message>
        <source>Wybierz dokument do wygenerowania dla wybranej kartoteki pogrzebów.</source>
        <translation>Scegli il documento da generare per la scheda del funerale scelta.</translation>
    </message>
    <message>
        <source>Wybierz wydruk pogrzebu</source>
        <translation>Scegli una stampa del funerale</translation>
    </message>
</context>
<context>
    <name>GenealogicalTreeWidget</name>
    <message>
        <source>Brak danych do wyświetlenia drzewa genealogicznego</source>
        <translation>Nessun dato per mostrare l&apos;albero genealogico</translation>
    </message>
    <message>
        <source>Pokolenie %1</source>
        <translation>Generazione %1</translation>
    </message>
</context>
<context>
    <name>GregorianSeriesWizardDialog</name>
    <message numerus="yes">
        <source>%n kolizji</source>
        <translation>
            <numerusform>%n conflitto</numerusform>
            <numerusform>%n conflitti</numerusform>
        </translation>
    </message>
    <message>
        <source>1. Dane i intencja</source>
        <translation>1. Dati e intenzione</translation>
    </message>
    <message>
        <source>2. Harmonogram 30 dni</source>
        <translation>2. Calendario di 30 giorni</translation>
    </message>
    <message>
        <source>3. Zapis i Karta PDF</source>
        <translation>3. Salvataggio e scheda PDF</translation>
    </message>
    <message>
        <source>30 intencji</source>
        <translation>30 intenzioni</translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Błąd generowania harmonogramu: %1</source>
        <translation>Errore durante la generazione del calendario: %1</translation>
    </message>
    <message>
        <source>Błąd rozwiązywania kolizji: %1</source>
        <translation>Errore durante la risoluzione dei conflitti: %1</translation>
    </message>
    <message>
        <source>Błąd sprawdzania kolizji: %1</source>
        <translation>Errore durante il controllo dei conflitti: %1</translation>
    </message>
    <message>
        <source>Błąd zapisu serii: %1</source>
        <translation>Errore durante il salvataggio della serie: %1</translation>
    </message>
    <message>
        <source>Cykl 30 kolejnych dni za zmarłego (Deklaracja Kongregacji Soboru 1967 r.)</source>
        <translation>Un ciclo di 30 giorni consecutivi per il defunto (Dichiarazione della Congregazione del Concilio, 1967)</translation>
    </message>
    <message>
        <source>Dni powszednie (pn–sb):</source>
        <translation>Giorni feriali (lun–sab):</translation>
    </message>
    <message>
        <source>Dowolny kapłan</source>
        <translation>Qualsiasi sacerdote</translation>
    </message>
    <message>
        <source>Dowolny kapłan / wg grafiku</source>
        <translation>Qualsiasi sacerdote / secondo il calendario</translation>
    </message>
    <message>
        <source>Drukuj kartę</source>
        <translation>Stampa la scheda</translation>
    </message>
    <message>
        <source>Drukuj kartę PDF</source>
        <translation>Stampa la scheda PDF</translation>
    </message>
    <message>
        <source>Dzień %1/30: Wybór celebransa</source>
        <translation>Giorno %1/30: scelta del celebrante</translation>
    </message>
    <message>
        <source>Generuj 30 dni</source>
        <translation>Genera 30 giorni</translation>
    </message>
    <message>
        <source>Godzina: %1 · %2</source>
        <translation>Ora: %1 · %2</translation>
    </message>
    <message>
        <source>Główny celebrans (Opcjonalnie)</source>
        <translation>Celebrante principale (facoltativo)</translation>
    </message>
    <message>
        <source>Harmonogram 30 dni</source>
        <translation>Calendario di 30 giorni</translation>
    </message>
    <message>
        <source>Imię i nazwisko zmarłego *</source>
        <translation>Nome e cognome del defunto *</translation>
    </message>
    <message>
        <source>Intencja: śp. %1
Zamawiający: %2
Okres: %3 – %4
Identyfikator serii: %5</source>
        <translation>Intenzione: il defunto %1
Richiesta da: %2
Periodo: %3 – %4
Identificativo della serie: %5</translation>
    </message>
    <message>
        <source>Kreator Mszy Świętych Gregoriańskich</source>
        <translation>Procedura guidata Messe Gregoriane</translation>
    </message>
    <message>
        <source>Na tę godzinę (%1) istnieje już inna intencja w parafii</source>
        <translation>A quest&apos;ora (%1) è già prevista un&apos;altra intenzione nella parrocchia</translation>
    </message>
    <message>
        <source>Niedziela</source>
        <translation>Domenica</translation>
    </message>
    <message>
        <source>Niedziele i święta:</source>
        <translation>Domeniche e festività:</translation>
    </message>
    <message>
        <source>Nowa seria</source>
        <translation>Nuova serie</translation>
    </message>
    <message>
        <source>Ofiara za całą serię została opłacona (stypendium przyjęte w całości)</source>
        <translation>L&apos;offerta per l&apos;intera serie è stata pagata (offerta ricevuta per intero)</translation>
    </message>
    <message>
        <source>Początek cyklu gregoriańskiego (Dzień 1/30):</source>
        <translation>Inizio del ciclo gregoriano (giorno 1/30):</translation>
    </message>
    <message>
        <source>Pomyślnie utworzono 30 Mszy Gregoriańskich</source>
        <translation>30 Messe Gregoriane create</translation>
    </message>
    <message>
        <source>Pomyślnie zaplanowano i zapisano cykl 30 Mszy Gregoriańskich</source>
        <translation>Il ciclo di 30 Messe Gregoriane è stato pianificato e salvato</translation>
    </message>
    <message numerus="yes">
        <source>Pozostało %n kolizji wymagających ręcznej zmiany godziny</source>
        <translation>
            <numerusform>Resta %n conflitto che richiede di cambiare l&apos;ora a mano</numerusform>
            <numerusform>Restano %n conflitti che richiedono di cambiare l&apos;ora a mano</numerusform>
        </translation>
    </message>
    <message>
        <source>Rozwiąż kolizje</source>
        <translation>Risolvi i conflitti</translation>
    </message>
    <message>
        <source>Suma ofiary za 30 mszy (PLN)</source>
        <translation>Offerta totale per 30 Messe (PLN)</translation>
    </message>
    <message>
        <source>Wprowadź imię i nazwisko zmarłego</source>
        <translation>Inserisci nome e cognome del defunto</translation>
    </message>
    <message>
        <source>Wprowadź zamawiającego</source>
        <translation>Inserisci chi ha richiesto l&apos;intenzione</translation>
    </message>
    <message>
        <source>Wstecz</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Wszystkie kolizje zostały pomyślnie rozwiązane</source>
        <translation>Tutti i conflitti sono stati risolti</translation>
    </message>
    <message>
        <source>Zakończenie (Dzień 30/30): %1</source>
        <translation>Fine (giorno 30/30): %1</translation>
    </message>
    <message>
        <source>Zamawiający intencję *</source>
        <translation>Richiesta da *</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Zapisz serię</source>
        <translation>Salva la serie</translation>
    </message>
    <message>
        <source>Zmień datę</source>
        <translation>Cambia data</translation>
    </message>
    <message>
        <source>Zmień godzinę Mszy</source>
        <translation>Cambia l&apos;ora della Messa</translation>
    </message>
    <message>
        <source>Zmień kapłana</source>
        <translation>Cambia sacerdote</translation>
    </message>
    <message>
        <source>ks.</source>
        <translation>don</translation>
    </message>
    <message>
        <source>nieznany błąd</source>
        <translation>errore sconosciuto</translation>
    </message>
    <message>
        <source>np. śp. Jan Kowalski</source>
        <translation>es. il defunto Mario Rossi</translation>
    </message>
    <message>
        <source>np. Żona z dziećmi</source>
        <translation>es. La moglie con i figli</translation>
    </message>
    <message>
        <source>Średnie stypendium: %1 PLN / Msza Św. (30 intencji)</source>
        <translation>Offerta media: %1 PLN / Santa Messa (30 intenzioni)</translation>
    </message>
    <message>
        <source>— Dowolny kapłan / wg grafiku parafii —</source>
        <translation>— Qualsiasi sacerdote / secondo il calendario parrocchiale —</translation>
    </message>
    <message>
        <source>✔ Wszystkie 30 terminów wolne</source>
        <translation>✔ Tutte le 30 date libere</translation>
    </message>
</context>
<context>
    <name>HelpAndSupportPage</name>
    <message>
        <source>
Dotknij, aby skopiować</source>
        <translation>
Fai clic per copiare</translation>
    </message>
    <message>
        <source>%1 zgł.</source>
        <translation>%1 richieste</translation>
    </message>
    <message>
        <source>Adres e-mail</source>
        <translation>Indirizzo e-mail</translation>
    </message>
    <message>
        <source>Baza Wiedzy &amp; Najczęstsze Pytania (FAQ)</source>
        <translation>Base di conoscenza &amp; domande frequenti (FAQ)</translation>
    </message>
    <message>
        <source>Brak zgłoszeń.</source>
        <translation>Nessuna richiesta.</translation>
    </message>
    <message>
        <source>Błąd wczytywania zgłoszeń: %1</source>
        <translation>Caricamento delle richieste non riuscito: %1</translation>
    </message>
    <message>
        <source>Błąd: %1</source>
        <translation>Errore: %1</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Gdzie generowane są raporty statystyczne KPK 535 dla Kurii Diecezjalnej?</source>
        <translation>Dove vengono generati i rapporti statistici del can. 535 per la Curia diocesana?</translation>
    </message>
    <message>
        <source>ID parafii: %1</source>
        <translation>ID della parrocchia: %1</translation>
    </message>
    <message>
        <source>Imię i nazwisko</source>
        <translation>Nome e cognome</translation>
    </message>
    <message>
        <source>Informacje kontaktowe</source>
        <translation>Recapiti</translation>
    </message>
    <message>
        <source>Jak wydać odpis lub świadectwo chrztu i małżeństwa?</source>
        <translation>Come rilascio un estratto o un certificato di battesimo o di matrimonio?</translation>
    </message>
    <message>
        <source>Jak wykonać i zabezpieczyć kopię zapasową bazy danych?</source>
        <translation>Come faccio e proteggo una copia di sicurezza del database?</translation>
    </message>
    <message>
        <source>Kategoria</source>
        <translation>Categoria</translation>
    </message>
    <message>
        <source>Każdy wpis zapisuje się od razu w bazie lokalnej na tym komputerze. Gdy połączenie wróci, zmiany same synchronizują się z chmurą parafii.</source>
        <translation>Ogni voce viene salvata subito nel database locale di questo computer. Quando la connessione torna, le modifiche si sincronizzano da sole con il cloud della parrocchia.</translation>
    </message>
    <message>
        <source>Masz pytania lub potrzebujesz pomocy? Wypełnij formularz, a my skontaktujemy się z Tobą najszybciej, jak to możliwe.</source>
        <translation>Hai domande o ti serve aiuto? Compila il modulo e ti ricontatteremo il prima possibile.</translation>
    </message>
    <message>
        <source>Nie można otworzyć %1</source>
        <translation>Impossibile aprire %1</translation>
    </message>
    <message>
        <source>Nowy</source>
        <translation>Nuovo</translation>
    </message>
    <message>
        <source>Otwórz księgę chrztów lub małżeństw, wyszukaj osobę i na karcie podglądu użyj przycisku drukowania lub świadectwa. Urzędowy formularz powstaje z danymi parafii i podpisem proboszcza.</source>
        <translation>Apri il registro dei battesimi o dei matrimoni, cerca la persona e usa il pulsante di stampa o di certificato nella scheda di anteprima. Il modulo ufficiale riporta i dati della parrocchia e la firma del parroco.</translation>
    </message>
    <message>
        <source>Pełne ID: %1</source>
        <translation>ID completo: %1</translation>
    </message>
    <message>
        <source>Proszę podać poprawny adres e-mail</source>
        <translation>Inserisci un indirizzo e-mail valido</translation>
    </message>
    <message>
        <source>Przeglądaj historię zgłoszeń serwisowych</source>
        <translation>Sfoglia lo storico delle richieste di assistenza</translation>
    </message>
    <message>
        <source>Przez system korespondencji w module komunikacji: wybierz szablon duszpasterski, dopasuj go z pomocą asystenta i zaplanuj wysyłkę do parafian, którzy się zapisali.</source>
        <translation>Con il sistema di corrispondenza del modulo di comunicazione: scegli un modello pastorale, adattalo con l&apos;aiuto dell&apos;assistente e programma l&apos;invio ai parrocchiani iscritti.</translation>
    </message>
    <message>
        <source>Skopiowano ID parafii do schowka</source>
        <translation>L&apos;ID della parrocchia è stato copiato negli appunti</translation>
    </message>
    <message>
        <source>Szybkie odpowiedzi na codzienne pytania dotyczące prowadzenia kancelarii</source>
        <translation>Risposte rapide alle domande quotidiane sulla gestione dell&apos;ufficio parrocchiale</translation>
    </message>
    <message>
        <source>Telefon</source>
        <translation>Telefono</translation>
    </message>
    <message>
        <source>Temat</source>
        <translation>Oggetto</translation>
    </message>
    <message>
        <source>To pole jest wymagane</source>
        <translation>Questo campo è obbligatorio</translation>
    </message>
    <message>
        <source>Twoje zgłoszenia</source>
        <translation>Le tue richieste</translation>
    </message>
    <message>
        <source>W jaki sposób działa system w przypadku braku połączenia z internetem?</source>
        <translation>Come funziona il sistema senza connessione a internet?</translation>
    </message>
    <message>
        <source>W jaki sposób wysyłać ogłoszenia i biuletyny do parafian?</source>
        <translation>Come invio avvisi e notiziari ai parrocchiani?</translation>
    </message>
    <message>
        <source>W module analiz i w zestawieniach kancelarii: tam powstaje roczne sprawozdanie duszpasterskie i z ksiąg, do wydruku lub wysłania do kurii diecezjalnej.</source>
        <translation>Nel modulo delle analisi e nei riepiloghi dell&apos;ufficio: lì si prepara il resoconto annuale pastorale e dei registri, da stampare o inviare alla curia diocesana.</translation>
    </message>
    <message>
        <source>W trakcie</source>
        <translation>In corso</translation>
    </message>
    <message>
        <source>W ustawieniach, w sekcji kopii zapasowych, w każdej chwili pobierzesz zaszyfrowany plik z pełnymi księgami i konfiguracją. Chmura przechowuje też codzienne kopie przez 7 dni.</source>
        <translation>Nelle impostazioni, alla sezione copie di sicurezza, puoi scaricare in qualsiasi momento un file cifrato con tutti i registri e la configurazione. Il cloud conserva anche copie giornaliere per 7 giorni.</translation>
    </message>
    <message>
        <source>Wczytywanie…</source>
        <translation>Caricamento…</translation>
    </message>
    <message>
        <source>Wiadomość</source>
        <translation>Messaggio</translation>
    </message>
    <message>
        <source>Wsparcie IT</source>
        <translation>Assistenza informatica</translation>
    </message>
    <message>
        <source>Wysyłanie...</source>
        <translation>Invio in corso...</translation>
    </message>
    <message>
        <source>Wyślij wiadomość</source>
        <translation>Invia messaggio</translation>
    </message>
    <message>
        <source>Wyślij zgłoszenie do zespołu wsparcia Sarvel</source>
        <translation>Invia la richiesta al team di assistenza Sarvel</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Zamknięty</source>
        <translation>Chiuso</translation>
    </message>
    <message>
        <source>Zgłoszenie zostało wysłane! Dziękujemy.</source>
        <translation>La richiesta è stata inviata. Grazie!</translation>
    </message>
</context>
<context>
    <name>IhsIcon</name>
    <message>
        <source>I Komunia Święta (IHS)</source>
        <translation>Prima Comunione (IHS)</translation>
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
        <translation>Atto %1: %2</translation>
    </message>
    <message>
        <source>Błąd podczas aktualizacji powtórzeń: %1</source>
        <translation>Errore durante l&apos;aggiornamento dei duplicati: %1</translation>
    </message>
    <message>
        <source>Błędy</source>
        <translation>Errori</translation>
    </message>
    <message>
        <source>I Komunii</source>
        <comment>register name</comment>
        <translation>Prime Comunioni</translation>
    </message>
    <message>
        <source>Importowanie %1</source>
        <translation>Importazione %1</translation>
    </message>
    <message>
        <source>Nadpisz powtórzenia</source>
        <translation>Sovrascrivi duplicati</translation>
    </message>
    <message>
        <source>Nie wszystkie wiersze pliku zostały zaimportowane: powody są wymienione powyżej.</source>
        <translation>Non tutte le righe del file sono state importate: i motivi sono elencati sopra.</translation>
    </message>
    <message>
        <source>Nowe rekordy (%1) zostały dodane. Rekordy o istniejących numerach aktów (%2) pozostawiono bez zmian.</source>
        <translation>I nuovi atti (%1) sono stati aggiunti. Gli atti con numeri già esistenti (%2) sono rimasti invariati.</translation>
    </message>
    <message>
        <source>Odczyt pliku...</source>
        <translation>Lettura file...</translation>
    </message>
    <message>
        <source>Operacja importu zakończona.</source>
        <translation>Operazione di importazione completata.</translation>
    </message>
    <message>
        <source>Podsumowanie importu</source>
        <translation>Riepilogo importazione</translation>
    </message>
    <message>
        <source>Pominięte</source>
        <translation>Saltati</translation>
    </message>
    <message>
        <source>Pominięte wiersze pliku:</source>
        <translation>Righe del file saltate:</translation>
    </message>
    <message>
        <source>Pomyślnie przetworzono wszystkie rekordy (%1%).</source>
        <translation>Tutti i record sono stati elaborati con successo (%1%).</translation>
    </message>
    <message numerus="yes">
        <source>Pomyślnie zaktualizowano %n istniejących rekordów.</source>
        <translation>
            <numerusform>Aggiornato con successo %n record esistente.</numerusform>
            <numerusform>Aggiornati con successo %n record esistenti.</numerusform>
        </translation>
    </message>
    <message>
        <source>Powtórzenia</source>
        <translation>Duplicati</translation>
    </message>
    <message>
        <source>Proszę nie zamykać aplikacji podczas importu.</source>
        <translation>Si prega di non chiudere l&apos;applicazione durante l&apos;importazione.</translation>
    </message>
    <message>
        <source>Rejestr: %1</source>
        <translation>Registro: %1</translation>
    </message>
    <message>
        <source>Trwa bezpieczne wprowadzanie i weryfikacja danych.</source>
        <translation>Inserimento e verifica sicura dei dati.</translation>
    </message>
    <message>
        <source>Trwa finalizacja i synchronizacja...</source>
        <translation>Finalizzazione e sincronizzazione...</translation>
    </message>
    <message>
        <source>Wczytywanie i analiza pliku...</source>
        <translation>Caricamento e analisi del file...</translation>
    </message>
    <message>
        <source>Wpis bez numeru aktu: %1</source>
        <translation>Un atto senza numero: %1</translation>
    </message>
    <message>
        <source>Wszystkie pozycje o unikalnych numerach aktów zostały pomyślnie zaimportowane.</source>
        <translation>Tutti gli atti con numeri univoci sono stati importati con successo.</translation>
    </message>
    <message>
        <source>Wybierz „Zostaw obecne dane”, aby zachować dotychczasowe wpisy, lub „Nadpisz powtórzenia”, aby zaktualizować je danymi z pliku.</source>
        <translation>Scegli &quot;Mantieni dati esistenti&quot; per conservare gli atti attuali, o &quot;Sovrascrivi duplicati&quot; per aggiornarli dal file.</translation>
    </message>
    <message>
        <source>Wykryto powtórzenia (%1)</source>
        <translation>Duplicati rilevati (%1)</translation>
    </message>
    <message>
        <source>Zaimportowano</source>
        <translation>Importati</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Chiudi</translation>
    </message>
    <message numerus="yes">
        <source>Zapisano %1 z %n rekordów (%2%)...</source>
        <translation>
            <numerusform>Salvati %1 di %n record (%2%)...</numerusform>
            <numerusform>Salvati %1 di %n record (%2%)...</numerusform>
        </translation>
    </message>
    <message>
        <source>Zostaw obecne dane</source>
        <translation>Mantieni dati esistenti</translation>
    </message>
    <message>
        <source>bierzmowań</source>
        <comment>register name</comment>
        <translation>Cresime</translation>
    </message>
    <message>
        <source>chrztów</source>
        <comment>register name</comment>
        <translation>Battesimi</translation>
    </message>
    <message>
        <source>małżeństw</source>
        <comment>register name</comment>
        <translation>Matrimoni</translation>
    </message>
    <message>
        <source>odpowiada usuniętemu wpisowi (ten sam identyfikator)</source>
        <translation>corrisponde a un atto eliminato (stesso identificativo)</translation>
    </message>
    <message>
        <source>odpowiada usuniętemu wpisowi (ten sam numer aktu)</source>
        <translation>corrisponde a un atto eliminato (stesso numero)</translation>
    </message>
    <message>
        <source>oznaczony w pliku jako usunięty</source>
        <translation>contrassegnato come eliminato nel file</translation>
    </message>
    <message>
        <source>pogrzebów</source>
        <comment>register name</comment>
        <translation>Funerali</translation>
    </message>
    <message>
        <source>rodzin</source>
        <comment>register name</comment>
        <translation>Famiglie</translation>
    </message>
    <message>
        <source>… i jeszcze %1</source>
        <translation>… e altre %1</translation>
    </message>
</context>
<context>
    <name>ImportErrorDialog</name>
    <message>
        <source>Asystent importu: %1</source>
        <translation>Assistente di importazione: %1</translation>
    </message>
    <message>
        <source>Dane parafii są bezpieczne</source>
        <translation>I dati della parrocchia sono al sicuro</translation>
    </message>
    <message>
        <source>Kod błędu / Wyjątek:</source>
        <translation>Codice di errore / Eccezione:</translation>
    </message>
    <message>
        <source>Kopiuj log</source>
        <translation>Copia il log</translation>
    </message>
    <message>
        <source>Pobierz szablon CSV</source>
        <translation>Scarica il modello CSV</translation>
    </message>
    <message>
        <source>Pokaż szczegóły diagnostyczne dla wsparcia IT</source>
        <translation>Mostra i dettagli diagnostici per il supporto IT</translation>
    </message>
    <message>
        <source>Skopiowano</source>
        <translation>Copiato</translation>
    </message>
    <message>
        <source>Ukryj szczegóły diagnostyczne</source>
        <translation>Nascondi i dettagli diagnostici</translation>
    </message>
    <message>
        <source>Zalecane kroki postępowania:</source>
        <translation>Passaggi consigliati:</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>ImportExportMenuButton</name>
    <message>
        <source>Import</source>
        <translation>Importa</translation>
    </message>
    <message>
        <source>Import / Eksport CSV</source>
        <translation>Importa / Esporta CSV</translation>
    </message>
</context>
<context>
    <name>ImportFeedback</name>
    <message>
        <source>Asystent importu: %1</source>
        <translation>Assistente di importazione: %1</translation>
    </message>
    <message>
        <source>Błąd eksportu %1: %2</source>
        <translation>Errore di esportazione (%1): %2</translation>
    </message>
</context>
<context>
    <name>ImprovedSyncService</name>
    <message>
        <source>Brak połączenia z internetem</source>
        <translation>Nessuna connessione a Internet</translation>
    </message>
    <message>
        <source>Synchronizacja wstrzymana z powodu awarii połączenia (Circuit Breaker OPEN). Nastąpi automatyczne wznowienie po ustabilizowaniu sieci.</source>
        <translation>Sincronizzazione sospesa per guasti di connessione (circuit breaker aperto). Riprenderà da sola quando la rete sarà stabile.</translation>
    </message>
</context>
<context>
    <name>InlineDictationButton</name>
    <message>
        <source>Anuluj (Esc)</source>
        <translation>Annulla (Esc)</translation>
    </message>
    <message>
        <source>Brak mikrofonu: wpisz treść aktu w polu poniżej.</source>
        <translation>Nessun microfono: scrivi l&apos;atto nella casella qui sotto.</translation>
    </message>
    <message>
        <source>Brak modelu mowy dla tego języka: wpisz treść aktu w polu dyktowania.</source>
        <translation>Nessun modello vocale per questa lingua: scrivi l&apos;atto nella casella di dettatura.</translation>
    </message>
    <message>
        <source>Błyskawiczne nanoszenie pól...</source>
        <translation>Compilazione istantanea dei campi...</translation>
    </message>
    <message>
        <source>Cofnij</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Cofnięto naniesienie podyktowanych danych formularza.</source>
        <translation>Annullata l&apos;applicazione dei dati dettati nel modulo.</translation>
    </message>
    <message>
        <source>Dyktuj dane członka rodziny</source>
        <translation>Detta i dati del familiare</translation>
    </message>
    <message>
        <source>Dyktuj intencję mszalną</source>
        <translation>Detta intenzione della Messa</translation>
    </message>
    <message>
        <source>Dyktuj kartotekę rodziny lub osoby</source>
        <translation>Detta scheda famiglia o parrocchiano</translation>
    </message>
    <message>
        <source>Dyktuj ofiarę lub darowiznę</source>
        <translation>Detta offerta o donazione</translation>
    </message>
    <message>
        <source>Dyktuj treść aktu</source>
        <translation>Detta contenuto dell&apos;atto</translation>
    </message>
    <message>
        <source>Dyktuj treść aktu I Komunii Świętej</source>
        <translation>Detta atto di Prima Comunione</translation>
    </message>
    <message>
        <source>Dyktuj treść aktu bierzmowania</source>
        <translation>Detta atto di cresima</translation>
    </message>
    <message>
        <source>Dyktuj treść aktu chrztu</source>
        <translation>Detta atto di battesimo</translation>
    </message>
    <message>
        <source>Dyktuj treść aktu małżeństwa</source>
        <translation>Detta atto di matrimonio</translation>
    </message>
    <message>
        <source>Dyktuj treść aktu zgonu</source>
        <translation>Detta atto di funerale</translation>
    </message>
    <message>
        <source>Inicjalizacja mikrofonu...</source>
        <translation>Inizializzazione microfono...</translation>
    </message>
    <message>
        <source>Mów swobodnie treść aktu (dane osoby, rodziców, chrzestnych, daty, uwagi)...</source>
        <translation>Pronuncia liberamente i dati dell&apos;atto (persona, genitori, padrini, date, note)...</translation>
    </message>
    <message>
        <source>Nie udało się wyodrębnić danych. Spróbuj podyktować ponownie.</source>
        <translation>Impossibile estrarre i dati. Riprova a dettare.</translation>
    </message>
    <message>
        <source>Nie zarejestrowano głosu. Spróbuj podyktować ponownie.</source>
        <translation>Nessuna voce registrata. Riprova a dettare.</translation>
    </message>
    <message>
        <source>Pozostało:</source>
        <translation>Rimanente:</translation>
    </message>
    <message>
        <source>SŁUCHAM</source>
        <translation>ASCOLTO</translation>
    </message>
    <message>
        <source>Słucham...</source>
        <translation>Ascolto...</translation>
    </message>
    <message>
        <source>Słucham... Mów wyraźnie po polsku</source>
        <translation>Ascolto... Parla chiaramente</translation>
    </message>
    <message>
        <source>Uzupełniono %1 pól z dyktowania</source>
        <translation>Compilati %1 campi dalla dettatura</translation>
    </message>
    <message>
        <source>WPISYWANIE</source>
        <translation>SCRITTURA</translation>
    </message>
    <message>
        <source>Wpisz treść aktu (dane osoby, rodziców, chrzestnych, daty, uwagi)...</source>
        <translation>Scrivi i dati dell&apos;atto (persona, genitori, padrini, date, note)...</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Zatrzymaj i uzupełnij natychmiast (Stop)</source>
        <translation>Interrompi e compila immediatamente (Stop)</translation>
    </message>
    <message>
        <source>⚡ Pola uzupełnione natychmiast. Asystent Cyfrowy weryfikuje szczegóły w tle...</source>
        <translation>⚡ Campi compilati all&apos;istante. L&apos;Assistente Digitale perfeziona i dettagli in background...</translation>
    </message>
    <message>
        <source>⚡ Uzupełniono natychmiast %1 pól. Trwa doprecyzowywanie...</source>
        <translation>⚡ Compilati istantaneamente %1 campi. Perfezionamento...</translation>
    </message>
</context>
<context>
    <name>InlineEditRecordDialog</name>
    <message>
        <source>Anuluj</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Identyfikacja w księdze parafialnej</source>
        <translation>Identificazione nel registro parrocchiale</translation>
    </message>
    <message>
        <source>Sprawdź i popraw dane</source>
        <translation>Controlla e correggi i dati</translation>
    </message>
    <message>
        <source>Upewnij się, że dane są poprawne przed zapisaniem • Pewność odczytu: %1</source>
        <translation>Assicurati che i dati siano corretti prima del salvataggio • Affidabilità della lettura: %1</translation>
    </message>
    <message>
        <source>Uwagi / adnotacje marginesowe / formuły</source>
        <translation>Note / annotazioni a margine / formule</translation>
    </message>
    <message>
        <source>Uwagi i formuły kanoniczne</source>
        <translation>Note e formule canoniche</translation>
    </message>
    <message>
        <source>Wszelkie dodatkowe informacje odczytane ze strony</source>
        <translation>Qualsiasi altra informazione letta dalla pagina</translation>
    </message>
    <message>
        <source>Zapisz skorygowany wpis i oznacz jako zweryfikowany</source>
        <translation>Salva l&apos;atto corretto e segnalo come verificato</translation>
    </message>
    <message>
        <source>Zatwierdź</source>
        <translation>Conferma</translation>
    </message>
</context>
<context>
    <name>InputValidator</name>
    <message>
        <source>Email jest wymagany</source>
        <translation>L&apos;e-mail è obbligatoria</translation>
    </message>
    <message>
        <source>Email jest za długi</source>
        <translation>L&apos;e-mail è troppo lunga</translation>
    </message>
    <message>
        <source>Hasło musi mieć co najmniej 8 znaków</source>
        <translation>La password deve avere almeno 8 caratteri</translation>
    </message>
    <message>
        <source>Hasło musi zawierać co najmniej jedną cyfrę</source>
        <translation>La password deve contenere almeno una cifra</translation>
    </message>
    <message>
        <source>Hasło musi zawierać co najmniej jedną małą literę</source>
        <translation>La password deve contenere almeno una lettera minuscola</translation>
    </message>
    <message>
        <source>Hasło musi zawierać co najmniej jedną wielką literę</source>
        <translation>La password deve contenere almeno una lettera maiuscola</translation>
    </message>
    <message>
        <source>Nieprawidłowy format email</source>
        <translation>Formato e-mail non valido</translation>
    </message>
    <message>
        <source>Nieprawidłowy format numeru telefonu</source>
        <translation>Formato del numero di telefono non valido</translation>
    </message>
    <message>
        <source>Proszę wprowadzić hasło</source>
        <translation>Inserisci la password</translation>
    </message>
    <message>
        <source>To hasło jest zbyt popularne. Użyj bezpieczniejszego hasła.</source>
        <translation>Questa password è troppo comune. Usane una più sicura.</translation>
    </message>
</context>
<context>
    <name>IntentionCalendarState</name>
    <message numerus="yes">
        <source>Cofnij import intencji (%n rekordów)</source>
        <translation>
            <numerusform>Annulla importazione intenzioni (%n record)</numerusform>
            <numerusform>Annulla importazione intenzioni (%n record)</numerusform>
        </translation>
    </message>
    <message>
        <source>Błąd ładowania danych: %1</source>
        <translation>Errore nel caricamento dei dati: %1</translation>
    </message>
    <message>
        <source>Usunięto intencję</source>
        <translation>Intenzione eliminata</translation>
    </message>
</context>
<context>
    <name>IntentionDayView</name>
    <message>
        <source>+ Dodaj intencję</source>
        <translation>+ Aggiungi intenzione</translation>
    </message>
    <message>
        <source>Brak intencji dla tej mszy.</source>
        <translation>Nessuna intenzione per questa messa.</translation>
    </message>
    <message>
        <source>Brak mszy i intencji na ten dzień.</source>
        <translation>Nessuna messa né intenzione in questo giorno.</translation>
    </message>
    <message>
        <source>Dodaj intencję</source>
        <translation>Aggiungi intenzione</translation>
    </message>
    <message>
        <source>Dodaj intencję do tej mszy</source>
        <translation>Aggiungi un&apos;intenzione a questa messa</translation>
    </message>
    <message>
        <source>Dodaj intencję na %1</source>
        <translation>Aggiungi un&apos;intenzione alle %1</translation>
    </message>
    <message>
        <source>Dostępne godziny z harmonogramu:</source>
        <translation>Orari disponibili dal calendario:</translation>
    </message>
    <message>
        <source>Edytuj</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Godziny z harmonogramu (dla wybranego dnia):</source>
        <translation>Orari dal calendario (per il giorno scelto):</translation>
    </message>
    <message>
        <source>Intencje bez mszy</source>
        <translation>Intenzioni senza messa</translation>
    </message>
    <message>
        <source>Msza o %1</source>
        <translation>Messa alle %1</translation>
    </message>
    <message>
        <source>Parafianin</source>
        <translation>Parrocchiano</translation>
    </message>
    <message>
        <source>Powiadomienia i Potwierdzenie (SMS / E-mail / Bilet)</source>
        <translation>Avvisi e conferma (SMS / e-mail / biglietto)</translation>
    </message>
    <message>
        <source>Stypendium nieopłacone (Przeciągnij w prawo, aby opłacić)</source>
        <translation>Offerta non pagata (scorri a destra per segnarla pagata)</translation>
    </message>
    <message>
        <source>Stypendium opłacone (Przeciągnij w prawo, aby zmienić)</source>
        <translation>Offerta pagata (scorri a destra per cambiare)</translation>
    </message>
    <message>
        <source>Usuń</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Usuń intencję 🗑</source>
        <translation>Elimina intenzione 🗑</translation>
    </message>
    <message>
        <source>Zamówiona przez: %1</source>
        <translation>Richiesta da: %1</translation>
    </message>
    <message>
        <source>☰ Intencje bez dopasowanej mszy</source>
        <translation>☰ Intenzioni senza una messa corrispondente</translation>
    </message>
    <message>
        <source>✔ Oznacz jako nieopłacone</source>
        <translation>✔ Segna come non pagata</translation>
    </message>
    <message>
        <source>✔ Oznacz jako opłacone</source>
        <translation>✔ Segna come pagata</translation>
    </message>
</context>
<context>
    <name>IntentionFormAssistants</name>
    <message>
        <source>Za zmarłych (Za śp. ... z prośbą o łaskę nieba)</source>
        <translation>Per i defunti (Per il defunto ... chiedendo la grazia del cielo)</translation>
    </message>
    <message>
        <source>Dziękczynno-błagalna (Podziękowanie za łaski)</source>
        <translation>Di ringraziamento e supplica (Ringraziamento per le grazie)</translation>
    </message>
    <message>
        <source>O zdrowie i opiekę Matki Bożej</source>
        <translation>Per la salute e la protezione della Madonna</translation>
    </message>
    <message>
        <source>Jubileuszowa / Małżeńska</source>
        <translation>Giubilare / Matrimoniale</translation>
    </message>
    <message>
        <source>Sformułuj intencję według tradycyjnej formuły liturgicznej i poprawnej polszczyzny:</source>
        <translation>Formula l&apos;intenzione secondo la formula liturgica tradizionale e in polacco corretto:</translation>
    </message>
    <message>
        <source>Wybierz typ sformułowania</source>
        <translation>Scegli il tipo di formulazione</translation>
    </message>
    <message>
        <source>Treść intencji</source>
        <translation>Testo dell&apos;intenzione</translation>
    </message>
    <message>
        <source>Formatuj liturgicznie</source>
        <translation>Formatta liturgicamente</translation>
    </message>
    <message>
        <source>Za śp. Jana Kowalskiego</source>
        <translation>Per il defunto Jan Kowalski</translation>
    </message>
    <message>
        <source>Za śp. Jana Kowalskiego z prośbą o łaskę nieba i życie wieczne</source>
        <translation>Per il defunto Jan Kowalski, chiedendo la grazia del cielo e la vita eterna</translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Użyj tej intencji</source>
        <translation>Usa questa intenzione</translation>
    </message>
    <message>
        <source>Asystent Formuły Liturgicznej</source>
        <translation>Assistente della formula liturgica</translation>
    </message>
    <message>
        <source>Poprawna forma według tradycji Kościoła</source>
        <translation>La forma corretta secondo la tradizione della Chiesa</translation>
    </message>
    <message>
        <source>Wpisz lub podyktuj treść intencji językiem naturalnym. System automatycznie rozpozna datę, godzinę, zamawiającego oraz kwotę ofiary.</source>
        <translation>Scrivi o detta l&apos;intenzione in linguaggio naturale. Il sistema riconosce la data, l&apos;ora, il richiedente e l&apos;importo dell&apos;offerta.</translation>
    </message>
    <message>
        <source>np. W niedzielę o 11:30 za śp. Józefa Kowalskiego od syna z rodziną, ofiara 100 zł</source>
        <translation>es. Domenica alle 11:30 per il defunto Józef Kowalski, dal figlio con la famiglia, offerta 100 PLN</translation>
    </message>
    <message>
        <source>Za śp. zmarłego</source>
        <translation>Per un defunto</translation>
    </message>
    <message>
        <source>Dziękczynna</source>
        <translation>Di ringraziamento</translation>
    </message>
    <message>
        <source>W niedzielę o 11:30 za śp. Jana Kowalskiego od rodziny, ofiara 100 zł</source>
        <translation>Domenica alle 11:30 per il defunto Jan Kowalski, dalla famiglia, offerta 100 PLN</translation>
    </message>
    <message>
        <source>W intencji dziękczynnej z okazji 25-lecia małżeństwa Anny i Piotra, ofiara 150 zł</source>
        <translation>In ringraziamento per i 25 anni di matrimonio di Anna e Piotr, offerta 150 PLN</translation>
    </message>
    <message>
        <source>Uzupełnij formularz</source>
        <translation>Compila il modulo</translation>
    </message>
    <message>
        <source>Inteligentne uzupełnienie</source>
        <translation>Compilazione intelligente</translation>
    </message>
    <message>
        <source>Automatyczne rozpoznawanie treści intencji i ofiary</source>
        <translation>Riconoscimento automatico dell&apos;intenzione e dell&apos;offerta</translation>
    </message>
</context>
<context>
    <name>IntentionFormDialog</name>
    <message>
        <source>

Święta w tej serii, w które porządek Mszy może być inny niż w grafiku: %1</source>
        <translation>

Feste di questa serie, in cui l&apos;ordine delle Messe può differire dall&apos;orario: %1</translation>
    </message>
    <message>
        <source>%1 (zajęta)</source>
        <translation>%1 (occupata)</translation>
    </message>
    <message>
        <source>%1 r.</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>+ Zapisz rodzaj</source>
        <translation>+ Salva tipo</translation>
    </message>
    <message>
        <source>, godz. %1</source>
        <translation>, ore %1</translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Autouzupełnianie</source>
        <translation>Compilazione automatica</translation>
    </message>
    <message>
        <source>Brak kapłana</source>
        <translation>Nessun sacerdote</translation>
    </message>
    <message>
        <source>Brak typu</source>
        <translation>Nessun tipo</translation>
    </message>
    <message>
        <source>Brak zdefiniowanych godzin mszy dla tego dnia. Dodaj harmonogram w Ustawieniach.</source>
        <translation>Nessun orario delle Messe per questo giorno. Aggiungi un orario nelle impostazioni.</translation>
    </message>
    <message>
        <source>Błąd ładowania godzin mszy: %1</source>
        <translation>Errore di caricamento degli orari delle Messe: %1</translation>
    </message>
    <message>
        <source>Błąd ładowania typów: %1</source>
        <translation>Errore di caricamento dei tipi: %1</translation>
    </message>
    <message>
        <source>Czy na pewno chcesz utworzyć cykl %1 intencji mszalnych w kalendarzu od %2 do %3?</source>
        <translation>Vuoi creare una serie di %1 intenzioni di Messa nel calendario dal %2 al %3?</translation>
    </message>
    <message>
        <source>Częstotliwość w kalendarzu:</source>
        <translation>Frequenza nel calendario:</translation>
    </message>
    <message>
        <source>Dodaj</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Dodaj intencję mszalną</source>
        <translation>Aggiungi intenzione di Messa</translation>
    </message>
    <message>
        <source>Edytuj intencję</source>
        <translation>Modifica intenzione</translation>
    </message>
    <message>
        <source>Formatowanie liturgiczne</source>
        <translation>Formattazione liturgica</translation>
    </message>
    <message>
        <source>Godzina %1 ma już intencję — wybierz inną godzinę albo zapisz intencję zbiorczą o tej godzinie.</source>
        <translation>Alle %1 c&apos;è già un&apos;intenzione — scegli un altro orario o salva un&apos;intenzione collettiva a quell&apos;ora.</translation>
    </message>
    <message>
        <source>Godzina %1 nie występuje w stałym grafiku mszy w tym dniu tygodnia (np. msza okolicznościowa, ślubna lub pogrzebowa).</source>
        <translation>L&apos;ora %1 non è nell&apos;orario abituale delle Messe di questo giorno (ad es. Messa d&apos;occasione, di matrimonio o funebre).</translation>
    </message>
    <message>
        <source>Godzina Mszy *</source>
        <translation>Ora della Messa *</translation>
    </message>
    <message>
        <source>Harmonogram %1 Mszy: od %2 do %3</source>
        <translation>Programma di %1 Messe: dal %2 al %3</translation>
    </message>
    <message>
        <source>Imię i nazwisko osoby zamawiającej</source>
        <translation>Nome di chi la richiede</translation>
    </message>
    <message>
        <source>Inne</source>
        <translation>Altro</translation>
    </message>
    <message>
        <source>Kapłan</source>
        <translation>Sacerdote</translation>
    </message>
    <message>
        <source>Kwota ofiary (zł)</source>
        <translation>Offerta (PLN)</translation>
    </message>
    <message>
        <source>Msza Święta
</source>
        <translation>Santa Messa
</translation>
    </message>
    <message>
        <source>Na %1 przyjęto już intencję: &quot;%2&quot;. Możesz zapisać intencję jako zbiorczą lub wybrać inną godzinę.</source>
        <translation>Alle %1 è già prenotata un&apos;intenzione: «%2». Puoi salvarla come intenzione collettiva o scegliere un altro orario.</translation>
    </message>
    <message>
        <source>Nazwa może mieć maksymalnie 120 znaków</source>
        <translation>Il nome può avere al massimo 120 caratteri</translation>
    </message>
    <message>
        <source>Odczyt ze zdjęcia: Wprowadzono dane intencji do formularza.</source>
        <translation>Lettura della foto: i dati dell&apos;intenzione sono nel modulo.</translation>
    </message>
    <message>
        <source>Opis intencji *</source>
        <translation>Intenzione *</translation>
    </message>
    <message>
        <source>Opłacona</source>
        <translation>Pagata</translation>
    </message>
    <message>
        <source>Otwórz Zaawansowany Kreator Serii 30 Dni</source>
        <translation>Apri la procedura avanzata della serie di 30 giorni</translation>
    </message>
    <message>
        <source>Podaj nazwę rodzaju intencji</source>
        <translation>Indica il nome del tipo</translation>
    </message>
    <message>
        <source>Pomyślnie uzupełniono formularz przez Asystenta Kancelarii!</source>
        <translation>L&apos;assistente della segreteria ha compilato il modulo.</translation>
    </message>
    <message>
        <source>Rodzaj intencji</source>
        <translation>Tipo di intenzione</translation>
    </message>
    <message>
        <source>Rodzaj wpisu / cykl intencji:</source>
        <translation>Tipo di voce / serie:</translation>
    </message>
    <message>
        <source>Taki rodzaj już istnieje</source>
        <translation>Questo tipo esiste già</translation>
    </message>
    <message>
        <source>Utwórz %1 Mszy</source>
        <translation>Crea %1 Messe</translation>
    </message>
    <message>
        <source>Utwórz cykl mszy: Gregoriańskich (30)</source>
        <translation>Crea una serie: Messe gregoriane (30)</translation>
    </message>
    <message>
        <source>Utwórz cykl mszy: Suplikacyjnych (7)</source>
        <translation>Crea una serie: Messe supplicatorie (7)</translation>
    </message>
    <message>
        <source>Wczytaj dane z dokumentu lub skanu papierowego</source>
        <translation>Leggi i dati da un documento o da una scansione cartacea</translation>
    </message>
    <message>
        <source>Wczytaj ze skanu</source>
        <translation>Leggi da una scansione</translation>
    </message>
    <message>
        <source>Wolne godziny w tym dniu z porządku nabożeństw:</source>
        <translation>Orari liberi del programma in questo giorno:</translation>
    </message>
    <message>
        <source>Wpisana w księdze</source>
        <translation>Registrata nel libro</translation>
    </message>
    <message>
        <source>Wpisz rodzaj intencji</source>
        <translation>Scrivi il tipo di intenzione</translation>
    </message>
    <message>
        <source>Wybierz godzinę Mszy</source>
        <translation>Scegli l&apos;ora della Messa</translation>
    </message>
    <message>
        <source>Wybierz kapłana</source>
        <translation>Scegli il sacerdote</translation>
    </message>
    <message>
        <source>Wybierz rodzaj intencji</source>
        <translation>Scegli il tipo di intenzione</translation>
    </message>
    <message>
        <source>Wykryto kolizję terminu Mszy Świętej!</source>
        <translation>Questa Messa ha già un&apos;intenzione!</translation>
    </message>
    <message>
        <source>Zamawiający *</source>
        <translation>Richiesta da *</translation>
    </message>
    <message>
        <source>Zapisywanie...</source>
        <translation>Salvataggio...</translation>
    </message>
    <message>
        <source>Zapisz intencję</source>
        <translation>Salva l&apos;intenzione</translation>
    </message>
    <message>
        <source>Zapisz zmiany</source>
        <translation>Salva le modifiche</translation>
    </message>
    <message>
        <source>np. Błagalna o zdrowie</source>
        <translation>es. Per la salute</translation>
    </message>
    <message>
        <source>np. Za śp. Jana Kowalskiego...</source>
        <translation>es. Per il defunto Jan Kowalski...</translation>
    </message>
    <message>
        <source>pl</source>
        <translation>it</translation>
    </message>
    <message>
        <source>⚠ Godzina poza stałym porządkiem nabożeństw</source>
        <translation>⚠ Ora fuori dall&apos;orario abituale delle Messe</translation>
    </message>
    <message>
        <source>✔ Termin wolny — zgodny z porządkiem nabożeństw parafii.</source>
        <translation>✔ Libero — conforme all&apos;orario delle Messe della parrocchia.</translation>
    </message>
    <message>
        <source>

Bez Mszy o %1 w porządku nabożeństw (%2 dni): %3. W te dni intencja zostanie zapisana na najbliższą Mszę tego dnia.</source>
        <translation>

Nessuna messa alle %1 nell&apos;orario (%2 giorni): %3. In quei giorni l&apos;intenzione sarà registrata alla messa più vicina del giorno.</translation>
    </message>
    <message>
        <source>

Bez żadnej Mszy w porządku nabożeństw (%1 dni): %2. Te intencje zostaną zapisane na %3 i pokażą się wśród intencji bez dopasowanej mszy; można je potem przenieść na inną godzinę.</source>
        <translation>

Nessuna messa nell&apos;orario (%1 giorni): %2. Queste intenzioni saranno registrate alle %3 e appariranno tra le intenzioni senza una messa corrispondente; potranno essere spostate a un&apos;altra ora in seguito.</translation>
    </message>
    <message>
        <source>Kwota ofiary to ofiara za cały cykl: dzieli się ją na %1 Mszy.</source>
        <translation>L&apos;offerta è quella dell&apos;intera serie: viene ripartita tra le sue %1 messe.</translation>
    </message>
</context>
<context>
    <name>IntentionFormState</name>
    <message>
        <source>Na wybraną godzinę istnieje już intencja.</source>
        <translation>All’ora scelta c’è già un’intenzione.</translation>
    </message>
    <message>
        <source>Wybierz godzinę Mszy Świętej</source>
        <translation>Scegli l’ora della Messa</translation>
    </message>
    <message>
        <source>Dodano intencję</source>
        <translation>Intenzione aggiunta</translation>
    </message>
    <message>
        <source>Zaktualizowano intencję</source>
        <translation>Intenzione aggiornata</translation>
    </message>
</context>
<context>
    <name>IntentionNotificationDialog</name>
    <message>
        <source>Bilet / Bloczek PDF</source>
        <translation>Biglietto / ricevuta PDF</translation>
    </message>
    <message>
        <source>Brak danych parafii</source>
        <translation>Nessun dato della parrocchia</translation>
    </message>
    <message>
        <source>Drukuj bezpośrednio</source>
        <translation>Stampa direttamente</translation>
    </message>
    <message>
        <source>E-mail zamawiającego</source>
        <translation>E-mail di chi ha richiesto</translation>
    </message>
    <message>
        <source>Elektroniczne potwierdzenie intencji</source>
        <translation>Conferma elettronica dell’intenzione</translation>
    </message>
    <message>
        <source>Format A6 (Karta)</source>
        <translation>Formato A6 (scheda)</translation>
    </message>
    <message>
        <source>Kopiuj E-mail</source>
        <translation>Copia l’e-mail</translation>
    </message>
    <message>
        <source>Kopiuj treść</source>
        <translation>Copia il testo</translation>
    </message>
    <message>
        <source>Nie odnaleziono aktywnej konfiguracji parafii.</source>
        <translation>Non è stata trovata alcuna configurazione attiva della parrocchia.</translation>
    </message>
    <message>
        <source>Nie udało się wysłać potwierdzenia: %1</source>
        <translation>Non è stato possibile inviare la conferma: %1</translation>
    </message>
    <message>
        <source>Nr telefonu zamawiającego</source>
        <translation>Telefono di chi ha richiesto</translation>
    </message>
    <message>
        <source>Parafianin</source>
        <translation>Parrocchiano</translation>
    </message>
    <message>
        <source>Podaj adres e-mail zamawiającego.</source>
        <translation>Inserisci l’indirizzo e-mail di chi ha richiesto.</translation>
    </message>
    <message>
        <source>Podgląd PDF</source>
        <translation>Anteprima PDF</translation>
    </message>
    <message>
        <source>Potwierdzenie i Ofiara</source>
        <translation>Conferma e offerta</translation>
    </message>
    <message>
        <source>Potwierdzenie intencji czeka w Chmurze Sarvel na wysłanie na adres %1.</source>
        <translation>La conferma dell’intenzione attende nel cloud Sarvel di essere inviata a %1.</translation>
    </message>
    <message>
        <source>Potwierdzenie intencji zostało pomyślnie wysłane przez Chmurę Sarvel na adres %1.</source>
        <translation>La conferma dell’intenzione è stata inviata tramite il cloud Sarvel a %1.</translation>
    </message>
    <message>
        <source>Program pocztowy</source>
        <translation>Programma di posta</translation>
    </message>
    <message>
        <source>Przypomnienie przed Mszą</source>
        <translation>Promemoria prima della Messa</translation>
    </message>
    <message>
        <source>Serwer poczty nie przyjął potwierdzenia dla %1.</source>
        <translation>Il server di posta non ha accettato la conferma per %1.</translation>
    </message>
    <message>
        <source>Skopiowano SMS do schowka (brak domyślnej aplikacji SMS).</source>
        <translation>L’SMS è stato copiato negli appunti (nessuna applicazione SMS predefinita).</translation>
    </message>
    <message>
        <source>Skopiowano treść przypomnienia do schowka.</source>
        <translation>Il testo del promemoria è stato copiato negli appunti.</translation>
    </message>
    <message>
        <source>Skopiowano treść wiadomości e-mail.</source>
        <translation>Il testo dell’e-mail è stato copiato.</translation>
    </message>
    <message>
        <source>Temat: %1</source>
        <translation>Oggetto: %1</translation>
    </message>
    <message>
        <source>Termiczny 80mm</source>
        <translation>Termico 80 mm</translation>
    </message>
    <message>
        <source>Termin: %1 %2 · %3</source>
        <translation>Data: %1 %2 · %3</translation>
    </message>
    <message>
        <source>Treść przypomnienia (SMS / Komunikator):</source>
        <translation>Testo del promemoria (SMS / messaggistica):</translation>
    </message>
    <message>
        <source>Wyślij SMS</source>
        <translation>Invia SMS</translation>
    </message>
    <message>
        <source>Wyślij przez Chmurę Sarvel</source>
        <translation>Invia tramite il cloud Sarvel</translation>
    </message>
    <message>
        <source>np. jan.kowalski@example.com</source>
        <translation>es. mario.rossi@example.com</translation>
    </message>
    <message>
        <source>✉ Powiadomienia i Potwierdzenia Intencji</source>
        <translation>✉ Avvisi e conferme di intenzione</translation>
    </message>
    <message>
        <source>Generuje estetyczny bloczek z kodem QR, podsumowaniem stypendium mszalnego i pieczęcią kancelarii.</source>
        <translation>Genera una ricevuta curata con codice QR, riepilogo dell&apos;offerta per la Messa e timbro dell&apos;ufficio.</translation>
    </message>
</context>
<context>
    <name>IntentionPrintActions</name>
    <message>
        <source>Błąd generowania PDF: %1</source>
        <translation>Errore nella generazione del PDF: %1</translation>
    </message>
    <message>
        <source>Seria: %1</source>
        <translation>Serie: %1</translation>
    </message>
</context>
<context>
    <name>IntentionRequestDialog</name>
    <message>
        <source>Anuluj</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Dzień Mszy Świętej</source>
        <translation>Giorno della Santa Messa</translation>
    </message>
    <message>
        <source>Godzina (GG:MM), jeśli znana</source>
        <translation>Ora (HH:MM), se nota</translation>
    </message>
    <message>
        <source>Godzina Mszy</source>
        <translation>Ora della Messa</translation>
    </message>
    <message>
        <source>Kancelaria parafialna potwierdzi termin</source>
        <translation>La segreteria parrocchiale confermerà la data</translation>
    </message>
    <message>
        <source>Na przykład: Za śp. Jana Kowalskiego w 1. rocznicę śmierci</source>
        <translation>Ad esempio: Per il defunto Mario Rossi nel primo anniversario della morte</translation>
    </message>
    <message>
        <source>Nie udało się zamówić intencji: %1</source>
        <translation>Impossibile richiedere l&apos;intenzione: %1</translation>
    </message>
    <message>
        <source>Podaj godzinę w postaci GG:MM.</source>
        <translation>Indica l&apos;ora nel formato HH:MM.</translation>
    </message>
    <message>
        <source>Treść intencji</source>
        <translation>Testo dell&apos;intenzione</translation>
    </message>
    <message>
        <source>Wpisz treść intencji.</source>
        <translation>Inserisci il testo dell&apos;intenzione.</translation>
    </message>
    <message>
        <source>Zamów intencję</source>
        <translation>Richiedi l&apos;intenzione</translation>
    </message>
    <message>
        <source>Zamów intencję mszalną</source>
        <translation>Richiedi un&apos;intenzione di Messa</translation>
    </message>
</context>
<context>
    <name>IntentionsCalendarPage</name>
    <message>
        <source>+ Nowa intencja</source>
        <translation>+ Nuova intenzione</translation>
    </message>
    <message>
        <source>Brak intencji do wyeksportowania.</source>
        <translation>Nessuna intenzione da esportare.</translation>
    </message>
    <message>
        <source>Błąd usuwania: %1</source>
        <translation>Eliminazione non riuscita: %1</translation>
    </message>
    <message>
        <source>Czy na pewno chcesz usunąć tę intencję?</source>
        <translation>Vuoi davvero eliminare questa intenzione?</translation>
    </message>
    <message>
        <source>Czy na pewno chcesz usunąć tę intencję? Tego nie można cofnąć.</source>
        <translation>Vuoi davvero eliminare questa intenzione? L&apos;operazione non può essere annullata.</translation>
    </message>
    <message>
        <source>Dodaj intencję</source>
        <translation>Aggiungi intenzione</translation>
    </message>
    <message>
        <source>Dodaj nową intencję mszalną</source>
        <translation>Aggiungi una nuova intenzione della messa</translation>
    </message>
    <message>
        <source>Dyktuj intencję</source>
        <translation>Detta intenzione</translation>
    </message>
    <message>
        <source>Dzisiaj</source>
        <translation>Oggi</translation>
    </message>
    <message>
        <source>Dziś</source>
        <translation>Oggi</translation>
    </message>
    <message>
        <source>Eksportuj do CSV</source>
        <translation>Esporta in CSV</translation>
    </message>
    <message>
        <source>Filtruj intencje</source>
        <translation>Filtra intenzioni</translation>
    </message>
    <message>
        <source>Grafik intencji (PDF)</source>
        <translation>Calendario delle intenzioni (PDF)</translation>
    </message>
    <message>
        <source>Harmonogram i rezerwacja intencji mszalnych</source>
        <translation>Calendario e prenotazione delle intenzioni delle messe</translation>
    </message>
    <message>
        <source>Importuj z CSV</source>
        <translation>Importa da CSV</translation>
    </message>
    <message>
        <source>Intencja usunięta.</source>
        <translation>Intenzione eliminata.</translation>
    </message>
    <message>
        <source>Intencja została zapisana.</source>
        <translation>L&apos;intenzione è stata salvata.</translation>
    </message>
    <message>
        <source>Intencje Mszalne</source>
        <translation>Intenzioni delle Sante Messe</translation>
    </message>
    <message>
        <source>Intencje i zaświadczenia zamówione przez parafian</source>
        <translation>Intenzioni e certificati richiesti dai parrocchiani</translation>
    </message>
    <message>
        <source>Kalendarz</source>
        <translation>Calendario</translation>
    </message>
    <message>
        <source>Lista</source>
        <translation>Elenco</translation>
    </message>
    <message>
        <source>Następny miesiąc</source>
        <translation>Mese successivo</translation>
    </message>
    <message>
        <source>Nieopłacone</source>
        <translation>Non pagate</translation>
    </message>
    <message>
        <source>Opłacone</source>
        <translation>Pagate</translation>
    </message>
    <message>
        <source>Pobierz szablon CSV</source>
        <translation>Scarica il modello CSV</translation>
    </message>
    <message>
        <source>Podyktuj głosowo treść nowej intencji</source>
        <translation>Detta a voce il testo di una nuova intenzione</translation>
    </message>
    <message numerus="yes">
        <source>Pomyślnie dodano %n intencji mszalnych ze skanu.</source>
        <translation>
            <numerusform>Aggiunta %n intenzione di Messa dalla scansione.</numerusform>
            <numerusform>Aggiunte %n intenzioni di Messa dalla scansione.</numerusform>
        </translation>
    </message>
    <message>
        <source>Poprzedni miesiąc</source>
        <translation>Mese precedente</translation>
    </message>
    <message>
        <source>Potwierdzenie intencji</source>
        <translation>Conferma dell&apos;intenzione</translation>
    </message>
    <message>
        <source>Potwierdzenie intencji (Gregoriańskie / Suplikacyjne)</source>
        <translation>Conferma dell&apos;intenzione (gregoriane / supplicatorie)</translation>
    </message>
    <message>
        <source>Powiadomienia i przypomnienia</source>
        <translation>Avvisi e promemoria</translation>
    </message>
    <message>
        <source>Powiadomienia i przypomnienia na dzień</source>
        <translation>Avvisi e promemoria del giorno</translation>
    </message>
    <message>
        <source>Prosimy o chwilę cierpliwości, wczytujemy teraz Twoje dane...</source>
        <translation>Attendi un momento, stiamo caricando i tuoi dati...</translation>
    </message>
    <message>
        <source>Przypomnienia</source>
        <translation>Promemoria</translation>
    </message>
    <message>
        <source>Status ofiary</source>
        <translation>Stato offerta</translation>
    </message>
    <message>
        <source>Stypendium oznaczone jako NIEOPŁACONE.</source>
        <translation>Offerta segnata come NON PAGATA.</translation>
    </message>
    <message>
        <source>Stypendium oznaczone jako OPŁACONE.</source>
        <translation>Offerta segnata come PAGATA.</translation>
    </message>
    <message>
        <source>Szukaj intencji...</source>
        <translation>Cerca intenzioni...</translation>
    </message>
    <message>
        <source>Tylko nieopłacone</source>
        <translation>Solo non pagati</translation>
    </message>
    <message>
        <source>Tylko opłacone</source>
        <translation>Solo pagati</translation>
    </message>
    <message>
        <source>Usuń</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Usuń intencję</source>
        <translation>Elimina intenzione</translation>
    </message>
    <message>
        <source>Wczytaj ze zdjęcia lub pliku</source>
        <translation>Carica da una foto o da un file</translation>
    </message>
    <message>
        <source>Wczytaj ze zdjęcia lub skanu</source>
        <translation>Carica da una foto o da una scansione</translation>
    </message>
    <message>
        <source>Wczytywanie intencji mszalnych...</source>
        <translation>Caricamento delle intenzioni delle messe...</translation>
    </message>
    <message>
        <source>Więcej opcji (Import/Eksport/Wydruki)</source>
        <translation>Altre opzioni (importa/esporta/stampe)</translation>
    </message>
    <message>
        <source>Wnioski parafian</source>
        <translation>Richieste dei parrocchiani</translation>
    </message>
    <message>
        <source>Wszystkie</source>
        <translation>Tutti</translation>
    </message>
    <message>
        <source>Wydruki</source>
        <translation>Stampe</translation>
    </message>
    <message>
        <source>Wydruki intencji</source>
        <translation>Stampe delle intenzioni</translation>
    </message>
    <message>
        <source>Wydruki intencji mszalnych</source>
        <translation>Stampe delle intenzioni delle messe</translation>
    </message>
</context>
<context>
    <name>IntentionsListPdf</name>
    <message>
        <source>nieznany błąd</source>
        <translation>errore sconosciuto</translation>
    </message>
    <message>
        <source>Błąd generowania PDF: %1</source>
        <translation>Errore nella generazione del PDF: %1</translation>
    </message>
    <message>
        <source>Podgląd %1</source>
        <translation>Anteprima %1</translation>
    </message>
</context>
<context>
    <name>KiodoInfoDialog</name>
    <message>
        <source>Administrator danych</source>
        <translation>Titolare del trattamento</translation>
    </message>
    <message>
        <source>Bezpieczne przechowywanie sekretów w magazynach systemowych (Keychain/Keystore) tam, gdzie jest to dostępne.</source>
        <translation>Archiviazione sicura dei segreti nei portachiavi di sistema (Keychain / Keystore).</translation>
    </message>
    <message>
        <source>Cele i zakres przetwarzania</source>
        <translation>Finalità e ambito del trattamento</translation>
    </message>
    <message>
        <source>Drukuj deklarację (PDF)</source>
        <translation>Stampa dichiarazione (PDF)</translation>
    </message>
    <message>
        <source>Generowanie dokumentów i zestawień (np. wydruki, eksporty).</source>
        <translation>Generazione di documenti ufficiali, certificati ed esportazioni.</translation>
    </message>
    <message>
        <source>Informacje o Ochronie Danych (KIODO / RODO)</source>
        <translation>Informazioni sulla Protezione dei Dati (KIODO / GDPR)</translation>
    </message>
    <message>
        <source>Jeżeli potrzebujesz pełnej informacji lub realizacji praw osoby, której dane dotyczą, skontaktuj się z administratorem danych (parafią).</source>
        <translation>Se hai bisogno di informazioni complete o per esercitare i diritti dell&apos;interessato, contatta il titolare del trattamento (la parrocchia).</translation>
    </message>
    <message>
        <source>Kontakt: %1</source>
        <translation>Contatto: %1</translation>
    </message>
    <message>
        <source>Kontrola dostępu po stronie serwera (polityki uprawnień i izolacja danych).</source>
        <translation>Controllo degli accessi lato server (criteri di autorizzazione e isolamento dei dati parrocchiali).</translation>
    </message>
    <message>
        <source>Kopiuj informacje</source>
        <translation>Copia informazioni</translation>
    </message>
    <message>
        <source>Mechanizmy uwierzytelniania, w tym możliwość 2FA (TOTP) i biometrii zależnie od platformy.</source>
        <translation>Meccanismi di autenticazione, inclusi 2FA (TOTP) e biometria.</translation>
    </message>
    <message>
        <source>Najważniejsze zabezpieczenia</source>
        <translation>Principali misure di sicurezza</translation>
    </message>
    <message>
        <source>Obsługa kancelarii parafialnej i prowadzenie ewidencji zgodnie z zadaniami parafii.</source>
        <translation>Gestione della cancelleria parrocchiale e tenuta dei registri canonici.</translation>
    </message>
    <message>
        <source>Parafia (brak nazwy w konfiguracji)</source>
        <translation>Parrocchia (nome non configurato)</translation>
    </message>
    <message>
        <source>Podmiot przetwarzający / dostawca systemu</source>
        <translation>Responsabile del trattamento / Fornitore del sistema</translation>
    </message>
    <message>
        <source>Poniżej znajduje się skrócona informacja o przetwarzaniu danych i zabezpieczeniach w aplikacji Sarvel.</source>
        <translation>Di seguito una sintesi sul trattamento dei dati e sulle misure di sicurezza nell&apos;applicazione Sarvel.</translation>
    </message>
    <message>
        <source>Rejestrowanie zdarzeń administracyjnych i operacji na danych (audit log) dla rozliczalności.</source>
        <translation>Registrazione degli eventi amministrativi e delle operazioni sui dati (audit log).</translation>
    </message>
    <message>
        <source>Sanityzacja logów aplikacji w celu ograniczania ujawniania danych wrażliwych.</source>
        <translation>Sanitizzazione dei log dell&apos;applicazione per proteggere i dati sensibili.</translation>
    </message>
    <message>
        <source>Sarvel (dostawca systemu)</source>
        <translation>Sarvel (fornitore del sistema)</translation>
    </message>
    <message>
        <source>Skopiowano informacje o KIODO do schowka</source>
        <translation>Informazioni sulla protezione dei dati copiate negli appunti</translation>
    </message>
    <message>
        <source>Szyfrowane połączenia z usługami zewnętrznymi (TLS).</source>
        <translation>Connessioni crittografate ai servizi cloud (TLS).</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Zarządzanie użytkownikami i uprawnieniami dostępu do danych.</source>
        <translation>Gestione degli utenti e dei permessi di accesso ai dati.</translation>
    </message>
</context>
<context>
    <name>LiquidParishSelector</name>
    <message>
        <source>Parafia</source>
        <translation>Parrocchia</translation>
    </message>
</context>
<context>
    <name>ListStates</name>
    <message>
        <source>Prosimy o chwilę cierpliwości, wczytujemy teraz Twoje dane...</source>
        <translation>Attendere un momento, caricamento dei dati in corso...</translation>
    </message>
    <message>
        <source>Synchronizacja z bazą</source>
        <translation>Sincronizzazione con il database</translation>
    </message>
    <message>
        <source>Wczytywanie...</source>
        <translation>Caricamento in corso...</translation>
    </message>
</context>
<context>
    <name>LocalAssistantEngine</name>
    <message>
        <source>

**Podsumowanie finansowe i status:**
</source>
        <translation>

**Riepilogo finanziario e stato:**
</translation>
    </message>
    <message>
        <source>

*Czy terminy i godzina 18:00 odpowiadają? Proszę podać treści intencji, np. „1. Za śp. Jana Kowalskiego, 2. O zdrowie dla rodziny, 3. Dziękczynna”, albo wybrać jedną z propozycji poniżej.*</source>
        <translation>

*Le date e l&apos;ora 18:00 vanno bene? Indicate i testi delle intenzioni, ad esempio «1. In suffragio di Jan Kowalski, 2. Per la salute della famiglia, 3. Ringraziamento», oppure scegliete una delle proposte qui sotto.*</translation>
    </message>
    <message>
        <source>### ☁️ Niezawodny Tryb Offline i Synchronizacja Sarvel

- Sarvel działa w trybie offline-first: cała baza parafii jest na tym urządzeniu.
- Brak internetu niczego nie blokuje: wpisy, wydruki i wyszukiwanie działają dalej.
- Zmiany synchronizują się w tle, gdy połączenie wróci.
- Żadne dane nie giną.</source>
        <translation>### ☁️ Modalità offline affidabile e sincronizzazione Sarvel

- Sarvel funziona prima di tutto offline: l&apos;intero database della parrocchia è su questo dispositivo.
- Senza Internet nulla si blocca: inserimenti, stampe e ricerca continuano a funzionare.
- Le modifiche si sincronizzano in background quando torna la connessione.
- Nessun dato va perso.</translation>
    </message>
    <message>
        <source>### ⚖️ Pogrzeb kościelny (kan. 1176 § 3, 1183–1185 KPK)

- Kremacja jest dozwolona, o ile nie wybrano jej z pobudek sprzecznych z wiarą.
- Prawo do pogrzebu kościelnego mają wierni zmarli, a także katechumeni i dzieci, których rodzice chcieli je ochrzcić.
- Pozbawia się go jawnych apostatów, heretyków i schizmatyków, tych, którzy wybrali kremację z pobudek przeciwnych wierze, i jawnych grzeszników, gdy pogrzeb wywołałby zgorszenie.</source>
        <translation>### ⚖️ Esequie ecclesiastiche (can. 1176 § 3, 1183–1185 CIC)

- La cremazione è permessa, purché non sia stata scelta per ragioni contrarie alla fede.
- Hanno diritto alle esequie ecclesiastiche i fedeli defunti, i catecumeni e i bambini che i genitori intendevano battezzare.
- Sono negate agli apostati, eretici e scismatici notori, a chi ha scelto la cremazione per ragioni contrarie alla fede e ai peccatori manifesti quando le esequie darebbero scandalo.</translation>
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
        <translation>### ⚖️ Impedimenti dirimenti del matrimonio (can. 1083–1094 CIC)

1. L&apos;età (16 anni per l&apos;uomo, 14 per la donna; 18 in Polonia).
2. L&apos;impotenza.
3. Il vincolo di un matrimonio precedente.
4. La disparità di culto.
5. L&apos;ordine sacro.
6. Il voto pubblico perpetuo di castità.
7. Il ratto.
8. Il crimine.
9. La consanguineità (in linea retta sempre, in linea collaterale fino al quarto grado).
10. L&apos;affinità in linea retta.
11. La pubblica onestà e la parentela legale.</translation>
    </message>
    <message>
        <source>### ⚖️ Wymogi dla rodziców chrzestnych (kan. 874 § 1 i § 2 KPK)

- wyznaczony przez rodziców (lub proboszcza) i gotowy pełnić to zadanie,
- ukończone 16 lat, chyba że biskup lub proboszcz postanowi inaczej,
- katolik bierzmowany, po Pierwszej Komunii, prowadzący życie zgodne z wiarą,
- wolny od kar kanonicznych,
- nie jest ojcem ani matką chrzczonego,
- ochrzczony niekatolik może być tylko świadkiem chrztu obok chrzestnego katolika.</source>
        <translation>### ⚖️ Requisiti per i padrini (can. 874 § 1 e § 2 CIC)

- designato dai genitori (o dal parroco) e disposto a svolgere l&apos;incarico,
- ha compiuto 16 anni, salvo diversa decisione del vescovo o del parroco,
- cattolico cresimato, che ha ricevuto l&apos;Eucaristia e conduce una vita di fede,
- libero da pene canoniche,
- non è il padre né la madre del battezzando,
- un battezzato non cattolico può essere solo testimone accanto a un padrino cattolico.</translation>
    </message>
    <message>
        <source>### ✅ Weryfikator Spójności i Jakości Bazy Parafialnej

- brakujące daty, dane rodziców i numery aktów,
- zdublowane osoby i rodziny,
- wiek chrzestnych i świadków bierzmowania (kan. 874),
- mieszkańcy bez rodziny lub bez ulicy.</source>
        <translation>### ✅ Verifica della coerenza e della qualità del database parrocchiale

- date, dati dei genitori e numeri d&apos;atto mancanti,
- persone e famiglie duplicate,
- età dei padrini di battesimo e di cresima (can. 874),
- residenti senza famiglia o senza via.</translation>
    </message>
    <message numerus="yes">
        <source>### ✍️ Rejestracja Intencji Mszalnych (%n mszy św. · %1 %2 / intencja)

</source>
        <translation>
            <numerusform>### ✍️ Registrazione delle intenzioni di messa (%n messa · %1 %2 / intenzione)

</numerusform>
            <numerusform>### ✍️ Registrazione delle intenzioni di messa (%n messe · %1 %2 / intenzione)

</numerusform>
        </translation>
    </message>
    <message>
        <source>### 🏠 Ogłoszenie: Wizyta Duszpasterska (Kolęda)

Rozpoczynamy coroczną wizytę duszpasterską. Prosimy przygotować biały obrus, krzyż, zapalone świece, wodę święconą z kropidłem, Pismo Święte oraz zeszyty do katechezy dzieci.

Plan kolędy publikujemy w gablocie, na stronie parafii i w ogłoszeniach niedzielnych.</source>
        <translation>### 🏠 Avviso: la visita pastorale

Iniziamo la visita pastorale annuale. Vi preghiamo di preparare una tovaglia bianca, un crocifisso, candele accese, acqua benedetta con l&apos;aspersorio, la Sacra Bibbia e i quaderni di catechismo dei bambini.

Il calendario delle visite è esposto in bacheca, sul sito della parrocchia e negli avvisi domenicali.</translation>
    </message>
    <message>
        <source>### 👪 Kartoteka Rodzin i Mieszkańców Parafii

- rodziny według ulic, miejscowości i numerów domów,
- role domowników z historią sakramentów,
- historia kolęd z notatkami, datami i ofiarami,
- wydruk karty parafialnej.</source>
        <translation>### 👪 Schedario delle famiglie e dei residenti della parrocchia

- famiglie per via, località e numero civico,
- ruoli in famiglia con la storia sacramentale,
- visite pastorali con note, date e offerte,
- stampa della scheda parrocchiale.</translation>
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
        <translation>### 💍 Documenti richiesti per il processetto matrimoniale

I fidanzati si presentano almeno 3 mesi prima delle nozze e portano:
- i certificati di battesimo annotati con la cresima e lo stato libero (validi 6 mesi),
- i certificati di cresima se manca l&apos;annotazione,
- i documenti d&apos;identità,
- il certificato dello stato civile in 3 copie per il matrimonio concordatario (valido 6 mesi),
- l&apos;attestato del corso prematrimoniale,
- i dati dei testimoni.</translation>
    </message>
    <message>
        <source>### 📖 Rejestracja Nowego Sakramentu i Aktu Metrykalnego

1. Wybierz księgę w menu bocznym albo wpisz *Nowy chrzest* po naciśnięciu ⌘+K.
2. Naciśnij „Nowy akt” / „Dodaj wpis” w prawym górnym rogu.
3. Wypełnij formularz: system sprawdza wiek rodziców chrzestnych zgodnie z kan. 874.
4. Wpis zostaje powiązany z kartoteką rodziny.
5. Zaraz po zapisie wydrukujesz świadectwo A4 w PDF.</source>
        <translation>### 📖 Registrare un nuovo sacramento

1. Scegli il registro nel menu laterale, oppure digita *Nuovo battesimo* dopo ⌘+K.
2. Premi «Nuovo atto» / «Aggiungi voce» in alto a destra.
3. Compila il modulo: il sistema verifica l&apos;età dei padrini secondo il can. 874.
4. La voce viene collegata allo schedario della famiglia.
5. Subito dopo il salvataggio stampi il certificato A4 in PDF.</translation>
    </message>
    <message>
        <source>### 📜 Przewodnik po łacinie w księgach metrykalnych

</source>
        <translation>### 📜 Guida al latino dei registri parrocchiali

</translation>
    </message>
    <message numerus="yes">
        <source>### 📝 Przygotowano do zapisu %n intencji mszalnych w systemie Sarvel

</source>
        <translation>
            <numerusform>### 📝 Pronto per il salvataggio: %n intenzione di messa in Sarvel

</numerusform>
            <numerusform>### 📝 Pronto per il salvataggio: %n intenzioni di messa in Sarvel

</numerusform>
        </translation>
    </message>
    <message>
        <source>### 📢 Zapowiedzi przedślubne (kan. 1067 KPK)

- Głosi się je w parafiach obojga narzeczonych w co najmniej 2 niedziele lub święta nakazane.
- Ich celem jest ujawnienie ewentualnych przeszkód.
- Możliwa dyspensa całkowita lub do jednej niedzieli.
- Po zapowiedziach wydaje się świadectwo ogłoszenia zapowiedzi.</source>
        <translation>### 📢 Le pubblicazioni matrimoniali (can. 1067 CIC)

- Si fanno nelle parrocchie di entrambi i fidanzati per almeno 2 domeniche o feste di precetto.
- Il loro scopo è far emergere eventuali impedimenti.
- È possibile la dispensa, totale o fino a una sola domenica.
- Dopo le pubblicazioni si rilascia il certificato dell&apos;avvenuta pubblicazione.</translation>
    </message>
    <message>
        <source>### 📣 Propozycja Ogłoszeń Duszpasterskich na Niedzielę

1. **Liturgia:** w dni powszednie Msze św. o 7:00 i 18:00.
2. **Nabożeństwa:** w środę nowenna po wieczornej Mszy św., w piątek adoracja od 17:00 z okazją do spowiedzi.
3. **Kancelaria:** wtorek i czwartek 16:00–17:30, sobota 9:00–10:30.
4. **Podziękowania:** dziękujemy za ofiary i pomoc przy kościele. Życzymy błogosławionej niedzieli!</source>
        <translation>### 📣 Proposta di avvisi parrocchiali per la domenica

1. **Liturgia:** nei giorni feriali Sante Messe alle 7:00 e alle 18:00.
2. **Devozioni:** il mercoledì novena dopo la Messa vespertina, il venerdì adorazione dalle 17:00 con possibilità di confessarsi.
3. **Segreteria:** martedì e giovedì 16:00–17:30, sabato 9:00–10:30.
4. **Ringraziamenti:** grazie per le offerte e per l&apos;aiuto in chiesa. Auguriamo una domenica benedetta!</translation>
    </message>
    <message>
        <source>### 📷 Cyfryzacja i OCR: Wczytywanie danych ze zdjęć starych ksiąg

1. Sfotografuj stronę księgi.
2. System automatycznie odczyta imiona, nazwiska i daty.
3. Sprawdź odczyt obok formularza.
4. Naciśnij „Zatwierdź”.</source>
        <translation>### 📷 Digitalizzazione e OCR: leggere i dati dalle foto dei vecchi registri

1. Fotografa una pagina del registro.
2. Il sistema legge nomi, cognomi e date.
3. Controlla la lettura accanto al modulo.
4. Premi «Conferma».</translation>
    </message>
    <message>
        <source>### 🔎 Globalna Wyszukiwarka Spotlight (⌘+K / Ctrl+K)

- Otwierasz ją z każdego miejsca: **⌘+K** na macOS, **Ctrl+K** na Windows i Linux.
- Wpisz nazwisko, a zobaczysz wyniki ze wszystkich ksiąg naraz: chrzty, śluby, zgony, bierzmowania, rodziny, mieszkańcy i intencje.
- Polecenia: „Nowy chrzest”, „Nowy ślub”, „Wystaw zaświadczenie”, „Kopia zapasowa”, „Wydruki A4”, „Skanuj jakość bazy”.
- Strzałkami wybierasz wynik, **Enter** go otwiera.
- Szuka w lokalnej bazie, więc działa także bez internetu.</source>
        <translation>### 🔎 Ricerca globale Spotlight (⌘+K / Ctrl+K)

- Si apre da qualsiasi punto: **⌘+K** su macOS, **Ctrl+K** su Windows e Linux.
- Digita un cognome per vedere i risultati di tutti i registri insieme: battesimi, matrimoni, decessi, cresime, famiglie, residenti e intenzioni.
- Comandi: «Nuovo battesimo», «Nuovo matrimonio», «Rilascia un certificato», «Backup», «Stampe A4», «Verifica la qualità dei dati».
- Con le frecce scegli un risultato, **Invio** lo apre.
- Cerca nel database locale, quindi funziona anche senza Internet.</translation>
    </message>
    <message>
        <source>### 🔐 Zasady Wydawania Świadectw Metrykalnych (Dekret KEP o Ochronie Danych / RODO)

- Świadectwo otrzymuje tylko osoba, której dotyczy (pełnoletnia), rodzice lub opiekunowie małoletniego, a inni wyłącznie z pisemnym pełnomocnictwem.
- Wydaje się je w kancelarii po okazaniu dokumentu tożsamości ze zdjęciem.
- Skanów z danymi wrażliwymi nie wysyła się niezabezpieczoną prywatną pocztą.
- Notyfikacje do innych parafii idą oficjalnie, z pieczęcią parafii.</source>
        <translation>### 🔐 Regole per il rilascio dei certificati (decreto della Conferenza episcopale sulla protezione dei dati / GDPR)

- Il certificato va solo alla persona interessata (maggiorenne), ai genitori o tutori di un minore, e ad altri solo con delega scritta.
- Si consegna in segreteria dietro presentazione di un documento d&apos;identità con foto.
- Le scansioni con dati sensibili non si inviano mai con posta privata non protetta.
- Le notifiche ad altre parrocchie partono ufficialmente, con il sigillo parrocchiale.</translation>
    </message>
    <message>
        <source>### 🖨️ Moduł Oficjalnych Wydruków i Świadectw A4

Dokumenty odpowiadają wzorom Konferencji Episkopatu Polski: świadectwa sakramentów, dokumenty przedślubne (protokół, zapowiedzi, licencja), notyfikacje do parafii chrztu i grafik intencji.

1. Otwórz **Wydruki A4**.
2. Wybierz dokument i osobę.
3. Naciśnij „Drukuj PDF”.</source>
        <translation>### 🖨️ Stampe ufficiali e certificati A4

I documenti seguono i modelli della Conferenza episcopale polacca: certificati dei sacramenti, documenti prematrimoniali (processetto, pubblicazioni, licenza), notifiche alla parrocchia del battesimo e calendario delle intenzioni.

1. Apri **Stampe A4**.
2. Scegli il documento e la persona.
3. Premi «Stampa PDF».</translation>
    </message>
    <message>
        <source>### 🙏 Apel Duszpasterski: Zbiórka na Cel Inwestycyjny / Ogrzewanie

Drodzy Parafianie, zwracamy się z prośbą o wsparcie ogrzewania i utrzymania naszego kościoła. „Każdy niech przeznaczy tyle, ile postanowił w sercu” (2 Kor 9,7).

W każdą pierwszą niedzielę miesiąca odprawiamy Mszę św. w intencji wszystkich ofiarodawców. Bóg zapłać!</source>
        <translation>### 🙏 Appello pastorale: raccolta per il riscaldamento e la cura della chiesa

Cari parrocchiani, chiediamo il vostro sostegno per il riscaldamento e la manutenzione della nostra chiesa. «Ciascuno dia secondo quanto ha deciso nel suo cuore» (2 Cor 9,7).

Ogni prima domenica del mese celebriamo la Santa Messa per tutti i benefattori. Dio ve ne renda merito!</translation>
    </message>
    <message>
        <source>### 🛡️ Kopia Zapasowa i Bezpieczeństwo Danych Parafii

- Plik kopii to pełny zapis ksiąg, kartotek, intencji i konfiguracji.
- Kopia jest szyfrowana, jak wymaga ochrona danych w Kościele.
- Eksport: **Ustawienia / Kopia zapasowa**, na dysk lub pendrive.
- Przywrócenie jednym kliknięciem.</source>
        <translation>### 🛡️ Backup e sicurezza dei dati della parrocchia

- Il file di backup è una copia completa di registri, schedari, intenzioni e impostazioni.
- Il backup è cifrato, come richiede la protezione dei dati nella Chiesa.
- Esportazione: **Impostazioni / Backup**, su disco o chiavetta USB.
- Ripristino con un clic.</translation>
    </message>
    <message numerus="yes">
        <source>%n intencji za zmarłych z rodziny</source>
        <translation>
            <numerusform>%n intenzione per i defunti della famiglia</numerusform>
            <numerusform>%n intenzioni per i defunti della famiglia</numerusform>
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

Aiuto volentieri in ogni lavoro della parrocchia:
- 📅 registrazione e calendario delle intenzioni di messa,
- ⚖️ diritto canonico (CIC),
- 📜 il latino dei registri parrocchiali,
- 🗂️ documenti della segreteria e schedario delle famiglie,
- 🖨️ stampe e certificati A4.

Come posso aiutare oggi in segreteria parrocchiale?</translation>
    </message>
    <message>
        <source>**Chrzty:**</source>
        <translation>**Battesimi:**</translation>
    </message>
    <message>
        <source>**Zgony:**</source>
        <translation>**Decessi:**</translation>
    </message>
    <message>
        <source>**Śluby:**</source>
        <translation>**Matrimoni:**</translation>
    </message>
    <message>
        <source>- **Msza %1**: %2 (%3) o godz. **%4**</source>
        <translation>- **Messa %1**: %2 (%3) alle **%4**</translation>
    </message>
    <message>
        <source>- Nic nie zostało jeszcze zapisane: rekordy są przygotowane do zapisu w lokalnej bazie danych.
</source>
        <translation>- Non è ancora stato salvato nulla: i record sono pronti per il salvataggio nel database locale.
</translation>
    </message>
    <message>
        <source>- Po zapisie grafik mszy będzie gotowy do wydruku w biuletynie parafialnym lub wygenerowania potwierdzenia A4 dla parafianina.
</source>
        <translation>- Dopo il salvataggio il calendario delle messe potrà essere stampato nel bollettino parrocchiale o come conferma A4 per il parrocchiano.
</translation>
    </message>
    <message>
        <source>- Łączna suma ofiar: **%1** (do zapisu jako opłacone)
</source>
        <translation>- Totale delle offerte: **%1** (da salvare come pagate)
</translation>
    </message>
    <message>
        <source>1. Za śp. Jana Kowalskiego, 2. O zdrowie i Boże błogosławieństwo dla rodziny, 3. Dziękczynna za odebrane łaski. Zamawia Rodzina Kowalskich, terminy pasują.</source>
        <translation>1. In suffragio di Jan Kowalski, 2. Per la salute e la benedizione di Dio sulla famiglia, 3. In ringraziamento per le grazie ricevute. Richiedente: famiglia Kowalski, le date vanno bene.</translation>
    </message>
    <message>
        <source>1. Za śp. Jana, 2. O zdrowie, 3. Dziękczynna</source>
        <translation>1. In suffragio di Jan, 2. Per la salute, 3. Ringraziamento</translation>
    </message>
    <message>
        <source>1. 📝 **Treść poszczególnych intencji** (za kogo lub w jakiej intencji)
</source>
        <translation>1. 📝 **Il testo di ogni intenzione** (per chi o per quale intenzione)
</translation>
    </message>
    <message>
        <source>2. 👤 **Zamawiający** (kto zamawia i składa ofiarę)
</source>
        <translation>2. 👤 **Richiedente** (chi la chiede e fa l&apos;offerta)
</translation>
    </message>
    <message>
        <source>3. 📅 **Proponowane najbliższe wolne terminy w grafiku**:
</source>
        <translation>3. 📅 **Prime date libere proposte nel calendario**:
</translation>
    </message>
    <message>
        <source>Aby poprawnie i kompletnie zarejestrować je w **Księdze Intencji Sarvel**, uprzejmie proszę o doprecyzowanie:

</source>
        <translation>Per registrarle correttamente e completamente nel **Registro delle intenzioni Sarvel**, si prega di precisare:

</translation>
    </message>
    <message>
        <source>Dodaj intencje mszalne</source>
        <translation>Aggiungi intenzioni di messa</translation>
    </message>
    <message>
        <source>Dodaj mi 3 intencje mszalne każda po 100 zł w najbliższym terminie.</source>
        <translation>Aggiungi 3 intenzioni di messa da 100 PLN ciascuna alle prime date.</translation>
    </message>
    <message>
        <source>Drukuj Intencje</source>
        <translation>Stampa le intenzioni</translation>
    </message>
    <message>
        <source>Drukuj Potwierdzenie A4</source>
        <translation>Stampa la conferma A4</translation>
    </message>
    <message>
        <source>Drukuj Zapowiedzi A4</source>
        <translation>Stampa le pubblicazioni A4</translation>
    </message>
    <message>
        <source>Dziękczynna za odebrane łaski (%1/%2)</source>
        <translation>In ringraziamento per le grazie ricevute (%1/%2)</translation>
    </message>
    <message>
        <source>Jak działa globalne wyszukiwanie Spotlight (Cmd+K / Ctrl+K)?</source>
        <translation>Come funziona la ricerca globale Spotlight (Cmd+K / Ctrl+K)?</translation>
    </message>
    <message>
        <source>Jak działa tryb offline i synchronizacja danych w Sarvel?</source>
        <translation>Come funziona la modalità offline e la sincronizzazione in Sarvel?</translation>
    </message>
    <message>
        <source>Jak zarejestrować nowy chrzest lub ślub w aplikacji Sarvel?</source>
        <translation>Come registrare un nuovo battesimo o matrimonio in Sarvel?</translation>
    </message>
    <message>
        <source>Jakie są wymogi prawa kanonicznego dla rodziców chrzestnych?</source>
        <translation>Quali sono i requisiti del diritto canonico per i padrini?</translation>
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
        <translation>Sono l&apos;**Assistente della segreteria Sarvel**. Aiuto nell&apos;uso quotidiano dell&apos;applicazione, nelle pratiche di segreteria e nel lavoro pastorale.

Puoi chiedermi di:
- 💻 uso del programma,
- ⚡ azioni rapide e navigazione,
- 📚 registri e schedari,
- ✍️ testi pastorali,
- ⚖️ diritto canonico,
- 📜 latino dei registri.

*Scegli uno dei suggerimenti qui sotto o scrivi la tua domanda:*</translation>
    </message>
    <message>
        <source>Jutro</source>
        <translation>Domani</translation>
    </message>
    <message>
        <source>Kartoteka Rodzin</source>
        <translation>Schedario delle famiglie</translation>
    </message>
    <message>
        <source>Kopiuj Raport</source>
        <translation>Copia il rapporto</translation>
    </message>
    <message>
        <source>Kopiuj apel</source>
        <translation>Copia l&apos;appello</translation>
    </message>
    <message>
        <source>Kopiuj instrukcję</source>
        <translation>Copia le istruzioni</translation>
    </message>
    <message>
        <source>Kopiuj kanon KPK</source>
        <translation>Copia il canone</translation>
    </message>
    <message>
        <source>Kopiuj objaśnienie</source>
        <translation>Copia la spiegazione</translation>
    </message>
    <message>
        <source>Kopiuj przeszkody KPK</source>
        <translation>Copia gli impedimenti</translation>
    </message>
    <message>
        <source>Kopiuj treść ogłoszeń</source>
        <translation>Copia gli avvisi</translation>
    </message>
    <message>
        <source>Kopiuj zapowiedź kolędy</source>
        <translation>Copia l&apos;avviso della visita</translation>
    </message>
    <message>
        <source>Kopiuj zestawienie</source>
        <translation>Copia l&apos;elenco</translation>
    </message>
    <message>
        <source>Księga</source>
        <translation>Registro</translation>
    </message>
    <message>
        <source>Księga Chrztów</source>
        <translation>Registro dei battesimi</translation>
    </message>
    <message>
        <source>Księga Intencji</source>
        <translation>Registro delle intenzioni</translation>
    </message>
    <message>
        <source>Księga Pogrzebów</source>
        <translation>Registro dei funerali</translation>
    </message>
    <message>
        <source>Księga Zmarłych</source>
        <translation>Registro dei defunti</translation>
    </message>
    <message>
        <source>Księga Ślubów</source>
        <translation>Registro dei matrimoni</translation>
    </message>
    <message>
        <source>Księgi Sakramentalne</source>
        <translation>Registri dei sacramenti</translation>
    </message>
    <message>
        <source>Liczba %1 w tym miesiącu (%2)</source>
        <translation>Numero di %1 questo mese (%2)</translation>
    </message>
    <message>
        <source>Liczba %1 w tym roku (%2)</source>
        <translation>Numero di %1 quest&apos;anno (%2)</translation>
    </message>
    <message>
        <source>Liczba %1 w zeszłym roku (%2)</source>
        <translation>Numero di %1 l&apos;anno scorso (%2)</translation>
    </message>
    <message>
        <source>Liczba %1 zapisanych w księdze parafii</source>
        <translation>Numero di %1 registrati nel registro della parrocchia</translation>
    </message>
    <message>
        <source>MM.yyyy</source>
        <translation>MM/yyyy</translation>
    </message>
    <message>
        <source>Najbliższe:</source>
        <translation>Le prossime:</translation>
    </message>
    <message>
        <source>O zdrowie i Boże błogosławieństwo dla rodziny</source>
        <translation>Per la salute e la benedizione di Dio sulla famiglia</translation>
    </message>
    <message>
        <source>Obsługa aplikacji Sarvel</source>
        <translation>Usare Sarvel</translation>
    </message>
    <message>
        <source>Otwieram **Kartotekę Rodzin**. Są tu rodziny, adresy, historia sakramentów domowników i notatki duszpasterskie.</source>
        <translation>Apro lo **Schedario delle famiglie**. Qui ci sono le famiglie, gli indirizzi, la storia sacramentale dei membri e le note pastorali.</translation>
    </message>
    <message>
        <source>Otwieram **Księgę Intencji Mszalnych**. Możesz tu przeglądać grafik mszy, przyjmować nowe zamówienia i drukować intencje na wybrany okres.</source>
        <translation>Apro il **Registro delle intenzioni di messa**. Qui puoi consultare il calendario delle messe, accogliere nuove richieste e stampare le intenzioni di un periodo.</translation>
    </message>
    <message>
        <source>Otwieram **Moduł Wydruków Oficjalnych A4**. Są tu generatory świadectw, intencji, zapowiedzi i notyfikacji.</source>
        <translation>Apro le **Stampe ufficiali A4**. Qui ci sono i generatori di certificati, intenzioni, pubblicazioni e notifiche.</translation>
    </message>
    <message>
        <source>Otwórz Kartotekę Rodzin</source>
        <translation>Apri lo schedario delle famiglie</translation>
    </message>
    <message>
        <source>Otwórz Księgę Bierzmowania</source>
        <translation>Apri il registro delle cresime</translation>
    </message>
    <message>
        <source>Otwórz Księgę Chrztów</source>
        <translation>Apri il registro dei battesimi</translation>
    </message>
    <message>
        <source>Otwórz Księgę Intencji</source>
        <translation>Apri il registro delle intenzioni</translation>
    </message>
    <message>
        <source>Otwórz Księgę Pogrzebów</source>
        <translation>Apri il registro dei funerali</translation>
    </message>
    <message>
        <source>Otwórz Księgę Ślubów</source>
        <translation>Apri il registro dei matrimoni</translation>
    </message>
    <message>
        <source>Otwórz Newslettery</source>
        <translation>Apri le newsletter</translation>
    </message>
    <message>
        <source>Otwórz Wydruki A4</source>
        <translation>Apri le stampe A4</translation>
    </message>
    <message>
        <source>Otwórz księgę</source>
        <translation>Apri il registro</translation>
    </message>
    <message>
        <source>Pierwszych Komunii</source>
        <translation>prime comunioni</translation>
    </message>
    <message>
        <source>Pojutrze</source>
        <translation>Dopodomani</translation>
    </message>
    <message>
        <source>Praca offline i sync</source>
        <translation>Lavoro offline e sincronizzazione</translation>
    </message>
    <message>
        <source>Przechodzę do **Księgi Bierzmowanych**. Prowadzisz tu roczniki, świadków bierzmowania i notyfikacje do parafii chrztu.</source>
        <translation>Passo al **Registro delle cresime**. Qui gestisci i gruppi per anno, i padrini della cresima e le notifiche alla parrocchia del battesimo.</translation>
    </message>
    <message>
        <source>Przechodzę do **Księgi Chrztów Świętych**. Dodasz tu nowy akt, dane rodziców chrzestnych i wystawisz świadectwo.</source>
        <translation>Passo al **Registro dei santi battesimi**. Qui aggiungi un nuovo atto, i dati dei padrini e rilasci un certificato.</translation>
    </message>
    <message>
        <source>Przechodzę do **Księgi Małżeństw (Ślubów)**. Znajdziesz tu protokół przedślubny, zapowiedzi i świadectwa.</source>
        <translation>Passo al **Registro dei matrimoni**. Qui trovi il processetto matrimoniale, le pubblicazioni e i certificati.</translation>
    </message>
    <message>
        <source>Przechodzę do **Księgi Zmarłych (Pogrzebów)**. Zapiszesz tu akt zgonu, przyjęte sakramenty i miejsce pochówku.</source>
        <translation>Passo al **Registro dei funerali**. Qui registri il decesso, i sacramenti ricevuti e il luogo di sepoltura.</translation>
    </message>
    <message>
        <source>Przejdź do Chrztów</source>
        <translation>Vai ai battesimi</translation>
    </message>
    <message>
        <source>Przejdź do Druków A4</source>
        <translation>Vai alle stampe A4</translation>
    </message>
    <message>
        <source>Przejdź do Wydruków</source>
        <translation>Vai alle stampe</translation>
    </message>
    <message>
        <source>Przykład</source>
        <translation>Esempio</translation>
    </message>
    <message>
        <source>Rodzina parafian</source>
        <translation>Famiglia parrocchiale</translation>
    </message>
    <message>
        <source>Sprawdź terminy i treści. Intencje trafią do **Księgi Intencji Mszalnych** dopiero po naciśnięciu **Zapisz** pod tą wiadomością:

</source>
        <translation>Controlla le date e i testi. Le intenzioni entrano nel **Registro delle intenzioni di messa** solo dopo aver premuto **Salva** sotto questo messaggio:

</translation>
    </message>
    <message>
        <source>Szczęść Boże! Jako **Doradca Wsparcia i Asystent Kancelarii Sarvel** specjalizuję się wyłącznie w sprawach kancelarii parafialnej, prawie kanonicznym (KPK) oraz obsłudze systemu **Sarvel** (</source>
        <translation>Sia lodato Gesù Cristo! Come **consulente e assistente della segreteria Sarvel** mi occupo solo della segreteria parrocchiale, del diritto canonico (CIC) e dell&apos;uso del sistema **Sarvel** (</translation>
    </message>
    <message numerus="yes">
        <source>Szczęść Boże! Z przyjemnością przygotuję rejestrację **%n intencji mszalnych** o stypendium **%1 %2** każda w najbliższym dostępnym grafiku mszy.

</source>
        <translation>
            <numerusform>Sia lodato Gesù Cristo! Preparo volentieri la registrazione di **%n intenzione di messa** con un&apos;offerta di **%1 %2** ciascuna nelle prime messe disponibili.

</numerusform>
            <numerusform>Sia lodato Gesù Cristo! Preparo volentieri la registrazione di **%n intenzioni di messa** con un&apos;offerta di **%1 %2** ciascuna nelle prime messe disponibili.

</numerusform>
        </translation>
    </message>
    <message>
        <source>W intencji Bogu wiadomej</source>
        <translation>Secondo un&apos;intenzione nota a Dio</translation>
    </message>
    <message>
        <source>W najbliższych 7 dniach nie ma wolnych godzin Mszy w grafiku parafii.</source>
        <translation>L&apos;orario della parrocchia non ha orari di Messa liberi nei prossimi 7 giorni.</translation>
    </message>
    <message>
        <source>Wolne godziny Mszy w najbliższych 7 dniach:</source>
        <translation>Orari di Messa liberi nei prossimi 7 giorni:</translation>
    </message>
    <message numerus="yes">
        <source>Wszystkie %n intencji: Za zmarłych z rodziny Kowalskich i Nowaków. Zamawia Rodzina Kowalskich. Terminy pasują.</source>
        <translation>
            <numerusform>Tutte le intenzioni (%n): Per i defunti delle famiglie Kowalski e Nowak. Richiedente: famiglia Kowalski. Le date vanno bene.</numerusform>
            <numerusform>Tutte le %n intenzioni: Per i defunti delle famiglie Kowalski e Nowak. Richiedente: famiglia Kowalski. Le date vanno bene.</numerusform>
        </translation>
    </message>
    <message>
        <source>Wydruki A4</source>
        <translation>Stampe A4</translation>
    </message>
    <message>
        <source>Wydruki Protokołów</source>
        <translation>Stampa dei processetti</translation>
    </message>
    <message>
        <source>Wymogi dla chrzestnych</source>
        <translation>Requisiti per i padrini</translation>
    </message>
    <message>
        <source>Wyszukiwarka Spotlight ⌘+K</source>
        <translation>Ricerca Spotlight ⌘+K</translation>
    </message>
    <message>
        <source>Za %1 dni</source>
        <translation>Tra %1 giorni</translation>
    </message>
    <message>
        <source>Za zmarłych z rodziny (%1/%2)</source>
        <translation>Per i defunti della famiglia (%1/%2)</translation>
    </message>
    <message numerus="yes">
        <source>Zapisz %n intencji w księdze</source>
        <translation>
            <numerusform>Salva %n intenzione nel registro</numerusform>
            <numerusform>Salva %n intenzioni nel registro</numerusform>
        </translation>
    </message>
    <message>
        <source>Zaplanowane intencje od dziś: **%1**.</source>
        <translation>Intenzioni previste da oggi: **%1**.</translation>
    </message>
    <message>
        <source>Znaczenie</source>
        <translation>Significato</translation>
    </message>
    <message>
        <source>Zobacz grafik mszy</source>
        <translation>Vedi il calendario delle messe</translation>
    </message>
    <message>
        <source>Związane</source>
        <translation>Correlati</translation>
    </message>
    <message>
        <source>bierzmowań</source>
        <translation>cresime</translation>
    </message>
    <message>
        <source>chrztów</source>
        <translation>battesimi</translation>
    </message>
    <message>
        <source>intencji</source>
        <translation>intenzioni</translation>
    </message>
    <message>
        <source>pogrzebów</source>
        <translation>funerali</translation>
    </message>
    <message>
        <source>poniedziałek|wtorek|środa|czwartek|piątek|sobota|niedziela</source>
        <translation>lunedì|martedì|mercoledì|giovedì|venerdì|sabato|domenica</translation>
    </message>
    <message>
        <source>rodzin</source>
        <translation>famiglie</translation>
    </message>
    <message>
        <source>zł</source>
        <translation>PLN</translation>
    </message>
    <message>
        <source>| Lp. | Termin Mszy św. | Treść intencji | Ofiara | Zamawiający | Status |
</source>
        <translation>| N. | Data della messa | Intenzione | Offerta | Richiedente | Stato |
</translation>
    </message>
    <message>
        <source>ślubów</source>
        <translation>matrimoni</translation>
    </message>
    <message>
        <source>„%1”</source>
        <translation>«%1»</translation>
    </message>
    <message>
        <source>„Ochrzczony / Został ochrzczony”</source>
        <translation>«Battezzato / Fu battezzato»</translation>
    </message>
    <message>
        <source>„Rodzice chrzestni / Trzymający do chrztu”</source>
        <translation>«Padrini / Coloro che tennero il bambino al battesimo»</translation>
    </message>
    <message>
        <source>„Syn prawowity / Córka prawowita”</source>
        <translation>«Figlio legittimo / Figlia legittima»</translation>
    </message>
    <message>
        <source>„Zaopatrzony / zaopatrzona świętymi sakramentami”</source>
        <translation>«Munito / munita dei santi sacramenti»</translation>
    </message>
    <message>
        <source>„Zmarły / Zmarła”</source>
        <translation>«Il defunto / La defunta»</translation>
    </message>
    <message>
        <source>„Zostali złączeni / połączeni węzłem małżeńskim”</source>
        <translation>«Furono uniti in matrimonio»</translation>
    </message>
    <message>
        <source>⏳ Do zapisu</source>
        <translation>⏳ Da salvare</translation>
    </message>
    <message>
        <source>Dzień %1 już minął: intencji nie można na nim zapisać.</source>
        <translation>Il giorno %1 è passato: non vi si può registrare alcuna intenzione.</translation>
    </message>
    <message>
        <source>W grafiku parafii nie ma wolnej Mszy w dniu %1 o godz. %2.</source>
        <translation>L&apos;orario della parrocchia non ha alcuna Messa libera il %1 alle %2.</translation>
    </message>
    <message>
        <source>W grafiku parafii nie ma wolnej godziny Mszy w dniu %1.</source>
        <translation>L&apos;orario della parrocchia non ha orari di Messa liberi il %1.</translation>
    </message>
    <message>
        <source>W grafiku parafii nie ma wolnej godziny Mszy w najbliższych dniach.</source>
        <translation>L&apos;orario della parrocchia non ha orari di Messa liberi nei prossimi giorni.</translation>
    </message>
    <message>
        <source>Wolne godziny Mszy w dniu %1: %2</source>
        <translation>Orari di Messa liberi il %1: %2</translation>
    </message>
</context>
<context>
    <name>LogoNotifier</name>
    <message>
        <source>Logo jest zbyt duże (%1×%2). Maksymalnie 800×800 px.</source>
        <translation>Il logo è troppo grande (%1×%2). Massimo 800×800 px.</translation>
    </message>
    <message>
        <source>Nie udało się usunąć logo: %1</source>
        <translation>Impossibile rimuovere il logo: %1</translation>
    </message>
    <message>
        <source>Nie udało się usunąć podpisu: %1</source>
        <translation>Impossibile rimuovere la firma: %1</translation>
    </message>
    <message>
        <source>Nie udało się zapisać logo: %1</source>
        <translation>Impossibile salvare il logo: %1</translation>
    </message>
    <message>
        <source>Nie udało się zapisać podpisu: %1</source>
        <translation>Impossibile salvare la firma: %1</translation>
    </message>
    <message>
        <source>Nie udało się zweryfikować logo: %1</source>
        <translation>Impossibile verificare il logo: %1</translation>
    </message>
    <message>
        <source>Nie udało się zweryfikować logo: nie można odczytać obrazu.</source>
        <translation>Impossibile verificare il logo: l&apos;immagine non è leggibile.</translation>
    </message>
    <message>
        <source>Nieobsługiwany format logo: %1. Dozwolone: PNG/JPEG/WebP/SVG.</source>
        <translation>Formato del logo non supportato: %1. Consentiti: PNG/JPEG/WebP/SVG.</translation>
    </message>
    <message>
        <source>Plik logo przekracza 2MB. Zmniejsz rozmiar i spróbuj ponownie.</source>
        <translation>Il file del logo supera 2MB. Riduci le dimensioni e riprova.</translation>
    </message>
    <message>
        <source>nie można odczytać pliku.</source>
        <translation>il file non è leggibile.</translation>
    </message>
</context>
<context>
    <name>ManualAccountCreationDialog</name>
    <message>
        <source>Adres e-mail</source>
        <translation>Indirizzo e-mail</translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Brak przypisania (ogólne)</source>
        <translation>Nessuna assegnazione (generale)</translation>
    </message>
    <message>
        <source>Diecezja</source>
        <translation>Diocesi</translation>
    </message>
    <message>
        <source>Hasło (min. 8 znaków)</source>
        <translation>Password (almeno 8 caratteri)</translation>
    </message>
    <message>
        <source>Hasło musi mieć co najmniej 8 znaków innych niż spacje</source>
        <translation>La password deve avere almeno 8 caratteri diversi dagli spazi</translation>
    </message>
    <message>
        <source>Imię i nazwisko</source>
        <translation>Nome e cognome</translation>
    </message>
    <message>
        <source>Imię i nazwisko biskupa / kanclerza</source>
        <translation>Nome e cognome del vescovo / cancelliere</translation>
    </message>
    <message>
        <source>Imię i nazwisko proboszcza</source>
        <translation>Nome e cognome del parroco</translation>
    </message>
    <message>
        <source>Nazwa kurii (np. Kuria Metropolitalna)</source>
        <translation>Nome della curia (ad es. Curia metropolitana)</translation>
    </message>
    <message>
        <source>Nazwa parafii (np. Parafia św. Jana)</source>
        <translation>Nome della parrocchia (ad es. Parrocchia di San Giovanni)</translation>
    </message>
    <message>
        <source>Nowe konto</source>
        <translation>Nuovo account</translation>
    </message>
    <message>
        <source>Podaj poprawny email</source>
        <translation>Inserisci un&apos;e-mail valida</translation>
    </message>
    <message>
        <source>Pole Imię i nazwisko jest wymagane</source>
        <translation>Nome e cognome sono obbligatori</translation>
    </message>
    <message>
        <source>Pole Nazwa jednostki jest wymagane</source>
        <translation>Il nome dell&apos;ente è obbligatorio</translation>
    </message>
    <message>
        <source>Przypisana parafia:</source>
        <translation>Parrocchia assegnata:</translation>
    </message>
    <message>
        <source>Rola</source>
        <translation>Ruolo</translation>
    </message>
    <message>
        <source>Ręczne utworzenie konta użytkownika w systemie</source>
        <translation>Creazione manuale di un account utente</translation>
    </message>
    <message>
        <source>Telefon (opcjonalnie)</source>
        <translation>Telefono (facoltativo)</translation>
    </message>
    <message>
        <source>Tworzenie...</source>
        <translation>Creazione...</translation>
    </message>
    <message>
        <source>Typ konta:</source>
        <translation>Tipo di account:</translation>
    </message>
    <message>
        <source>Utwórz konto</source>
        <translation>Crea account</translation>
    </message>
    <message>
        <source>Wybierz diecezję</source>
        <translation>Scegli una diocesi</translation>
    </message>
    <message>
        <source>Wybierz diecezję...</source>
        <translation>Scegli una diocesi...</translation>
    </message>
    <message>
        <source>Wybierz parafię...</source>
        <translation>Scegli una parrocchia...</translation>
    </message>
</context>
<context>
    <name>MarketingAiChatPanel</name>
    <message>
        <source>+ Cytat z Pisma Św.</source>
        <translation>+ Citazione biblica</translation>
    </message>
    <message>
        <source>Biuletyn niedzielny</source>
        <translation>Bollettino domenicale</translation>
    </message>
    <message>
        <source>Dodaj ciepłe słowa podziękowania za dotychczasowe ofiary i zaangażowanie parafian.</source>
        <translation>Aggiungi parole calorose di ringraziamento per le offerte e la generosità ricevute.</translation>
    </message>
    <message>
        <source>Dodaj do treści pasujący krótki cytat z Ewangelii lub Pisma Świętego.</source>
        <translation>Aggiungi al testo una breve e appropriata citazione dal Vangelo o dalla Sacra Scrittura.</translation>
    </message>
    <message>
        <source>Fotowoltaika</source>
        <translation>Pannelli solari</translation>
    </message>
    <message>
        <source>Inteligentny Asystent Biuletynu</source>
        <translation>Assistente Intelligente Bollettino</translation>
    </message>
    <message>
        <source>Kancelaria</source>
        <translation>Cancelleria</translation>
    </message>
    <message>
        <source>Napisz serdeczne zaproszenie dla parafian na nadchodzące rekolekcje parafialne.</source>
        <translation>Scrivi un caloroso invito per gli imminenti esercizi spirituali parrocchiali.</translation>
    </message>
    <message>
        <source>Ogrzewanie kościoła</source>
        <translation>Riscaldamento chiesa</translation>
    </message>
    <message>
        <source>Paczka Caritas</source>
        <translation>Pacco Caritas</translation>
    </message>
    <message>
        <source>Podziękowania dla ofiarodawców</source>
        <translation>Ringraziamento donatori</translation>
    </message>
    <message>
        <source>Potrzebuję biuletynu na tę niedzielę ze słowem proboszcza i ogłoszeniami duszpasterskimi.</source>
        <translation>Serve un bollettino per questa domenica con il pensiero del parroco e gli avvisi.</translation>
    </message>
    <message>
        <source>Przepisz treść, aby miała bardziej uroczysty, głęboki i duszpasterski charakter.</source>
        <translation>Riscrivi il testo con un tono più solenne, profondo e pastorale.</translation>
    </message>
    <message>
        <source>Przygotuj plan i zapowiedź wizyty duszpasterskiej (kolędy) w domach parafian.</source>
        <translation>Prepara programma e annuncio per la visita pastorale e benedizione delle famiglie.</translation>
    </message>
    <message>
        <source>Przygotuj zbiórkę celową na pilny remont dachu i renowację świątyni.</source>
        <translation>Prepara una raccolta fondi per riparazioni urgenti al tetto e restauro della chiesa.</translation>
    </message>
    <message>
        <source>Przygotuj zbiórkę na instalację paneli fotowoltaicznych na kościele.</source>
        <translation>Prepara una raccolta per impianto fotovoltaico sulla chiesa.</translation>
    </message>
    <message>
        <source>Rekolekcje parafialne</source>
        <translation>Esercizi spirituali</translation>
    </message>
    <message>
        <source>Remont dachu</source>
        <translation>Restauro del tetto</translation>
    </message>
    <message>
        <source>Skróć do punktów</source>
        <translation>Punti elenco</translation>
    </message>
    <message>
        <source>Skróć treść do 3-4 zwięzłych, przejrzystych punktów z najważniejszymi informacjami.</source>
        <translation>Riassumi il contenuto in 3-4 punti chiari e concisi.</translation>
    </message>
    <message>
        <source>Stwórz apel o wsparcie świątecznej paczki Caritas dla potrzebujących rodzin.</source>
        <translation>Crea un appello per sostenere i pacchi alimentari Caritas per famiglie bisognose.</translation>
    </message>
    <message>
        <source>Trwa redagowanie treści komunikatu...</source>
        <translation>Redazione del messaggio in corso...</translation>
    </message>
    <message>
        <source>Uroczysty ton</source>
        <translation>Tono solenne</translation>
    </message>
    <message>
        <source>Wizyta duszpasterska</source>
        <translation>Benedizione case</translation>
    </message>
    <message>
        <source>Wpisz instrukcję lub treść (np. dodaj cel 10 000 zł i cytat)...</source>
        <translation>Inserisci istruzioni o testo (es. aggiungi obiettivo di 2.500 € e citazione)...</translation>
    </message>
    <message>
        <source>Wpisz własną intencję lub skorzystaj z szybkich tematów</source>
        <translation>Scrivi il tuo argomento o scegli tra i temi rapidi</translation>
    </message>
    <message>
        <source>Zbieram na ogrzewanie kościoła na zimę, przygotuj apel duszpasterski, cel zbiórki i newsletter.</source>
        <translation>Raccolta per il riscaldamento invernale della chiesa, prepara appello pastorale, obiettivo e bollettino.</translation>
    </message>
</context>
<context>
    <name>MarketingCampaignsTab</name>
    <message>
        <source>Aktywne Cele Finansowe i Zbiórki Online</source>
        <translation>Obiettivi Finanziari Attivi e Raccolte Online</translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Brak aktywnych zbiórek celowych.</source>
        <translation>Nessuna raccolta fondi attiva.</translation>
    </message>
    <message>
        <source>Brak wysłanych kampanii</source>
        <translation>Nessuna campagna inviata</translation>
    </message>
    <message>
        <source>Bramka BLIK Aktywna</source>
        <translation>Gateway Online Attivo</translation>
    </message>
    <message>
        <source>Czy na pewno chcesz usunąć %1 z historii wysyłek? Statystyki tej kampanii zostaną usunięte z widoku.</source>
        <translation>Sei sicuro di voler eliminare %1 dalla cronologia di invio? Le statistiche verranno rimosse.</translation>
    </message>
    <message>
        <source>Historia Wysłanych Kampanii i Statystyki Otwieralności</source>
        <translation>Cronologia Campagne Inviate e Statistiche di Apertura</translation>
    </message>
    <message>
        <source>Kliknięcia</source>
        <translation>Tasso di clic</translation>
    </message>
    <message>
        <source>Kliknięcia (Click Rate):</source>
        <translation>Tasso di clic (Click Rate):</translation>
    </message>
    <message>
        <source>Kopiuj kod</source>
        <translation>Copia codice</translation>
    </message>
    <message>
        <source>Kopiuj kod zbiórki na stronę internetową parafii</source>
        <translation>Copia il codice del widget per il sito parrocchiale</translation>
    </message>
    <message>
        <source>Odśwież</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Odśwież statystyki z serwera mailingowego Sarvel</source>
        <translation>Aggiorna le statistiche dal sistema email Sarvel</translation>
    </message>
    <message>
        <source>Otwarcia</source>
        <translation>Tasso di apertura</translation>
    </message>
    <message>
        <source>Podgląd treści:</source>
        <translation>Anteprima del contenuto:</translation>
    </message>
    <message>
        <source>Skopiowano kod zbiórki na stronę parafii!</source>
        <translation>Codice della raccolta fondi copiato negli appunti!</translation>
    </message>
    <message numerus="yes">
        <source>Temat: &quot;%1&quot; • Do %n odbiorców</source>
        <translation>
            <numerusform>Oggetto: &quot;%1&quot; • A %n destinatario</numerusform>
            <numerusform>Oggetto: &quot;%1&quot; • A %n destinatari</numerusform>
        </translation>
    </message>
    <message>
        <source>Temat: %1</source>
        <translation>Oggetto: %1</translation>
    </message>
    <message>
        <source>Uruchom cel lub zbiórkę celową w generatorze biuletynów.</source>
        <translation>Avvia una raccolta fondi nel generatore di bollettini.</translation>
    </message>
    <message>
        <source>Usunięto kampanię %1.</source>
        <translation>Campagna %1 eliminata.</translation>
    </message>
    <message>
        <source>Usunąć kampanię z historii?</source>
        <translation>Eliminare la campagna dalla cronologia?</translation>
    </message>
    <message>
        <source>Usuń kampanię</source>
        <translation>Elimina campagna</translation>
    </message>
    <message>
        <source>Usuń kampanię z historii</source>
        <translation>Elimina campagna dalla cronologia</translation>
    </message>
    <message>
        <source>Wczytaj do Generatora</source>
        <translation>Carica nel Generatore</translation>
    </message>
    <message>
        <source>Wczytaj do edytora generatora</source>
        <translation>Carica nell&apos;editor del generatore</translation>
    </message>
    <message>
        <source>Wczytano treść kampanii do edytora generatora.</source>
        <translation>Contenuto caricato nell&apos;editor del generatore.</translation>
    </message>
    <message>
        <source>Wczytano treść kampanii do edytora generatora.</source>
        <comment>Campaign loaded into bulletin generator.</comment>
        <translation>Contenuto della campagna caricato nell&apos;editor del generatore.</translation>
    </message>
    <message>
        <source>Wskaźnik otwarć (Open Rate):</source>
        <translation>Tasso di apertura (Open Rate):</translation>
    </message>
    <message>
        <source>Wspólny cel parafialny • Płatności online BLIK/Karta</source>
        <translation>Obiettivo parrocchiale comunitario • Pagamenti online con carta</translation>
    </message>
    <message>
        <source>Wysłane biuletyny parafialne i apele duszpasterskie pojawią się w tym miejscu wraz ze statystykami otwarć i kliknięć.</source>
        <translation>I bollettini parrocchiali e gli appelli inviati appariranno qui insieme ai dati di apertura e clic.</translation>
    </message>
    <message>
        <source>Wysłano do:</source>
        <translation>Inviato a:</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Zsynchronizowano statystyki z systemu mailingowego Sarvel.</source>
        <translation>Statistiche sincronizzate dal sistema email Sarvel.</translation>
    </message>
    <message>
        <source>ofiarodawców</source>
        <translation>donatori</translation>
    </message>
    <message>
        <source>parafian</source>
        <translation>parrocchiani</translation>
    </message>
</context>
<context>
    <name>MarketingCanvaPreview</name>
    <message>
        <source>Anuluj</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Biuletyn nie został wysłany: żaden kanał pocztowy go nie przyjął (symulacja lokalna).</source>
        <translation>Il bollettino non è stato inviato: nessun canale di posta l&apos;ha accettato (simulazione locale).</translation>
    </message>
    <message>
        <source>Biuletyn został pomyślnie wysłany do %1 parafian!</source>
        <translation>Il bollettino è stato inviato a %1 parrocchiani!</translation>
    </message>
    <message>
        <source>Brak odbiorców na liście wysyłkowej. Dodaj odbiorców lub zaimportuj ich z kartoteki parafialnej.</source>
        <translation>Nessun destinatario nella lista di invio. Aggiungi destinatari o importali dallo schedario parrocchiale.</translation>
    </message>
    <message>
        <source>Czy na pewno chcesz wysłać tę wiadomość do %1 aktywnych odbiorców parafii?</source>
        <translation>Vuoi davvero inviare questo messaggio a %1 destinatari attivi della parrocchia?</translation>
    </message>
    <message>
        <source>Druk A4</source>
        <translation>Stampa A4</translation>
    </message>
    <message>
        <source>Druk na tablicę ogłoszeń</source>
        <translation>Stampa per la bacheca</translation>
    </message>
    <message>
        <source>Drukuj na tablicę ogłoszeń (A4)</source>
        <translation>Stampa per la bacheca degli avvisi (A4)</translation>
    </message>
    <message>
        <source>Format A4 do gabloty lub kruchty kościoła</source>
        <translation>Formato A4 per la bacheca o il portico della chiesa</translation>
    </message>
    <message>
        <source>Klasyczny granat parafialny</source>
        <translation>Blu parrocchiale classico</translation>
    </message>
    <message>
        <source>Kod WWW</source>
        <translation>Codice web</translation>
    </message>
    <message>
        <source>Kod modułu na stronę www</source>
        <translation>Codice del modulo per il sito web</translation>
    </message>
    <message>
        <source>Kod widgetu na stronę WWW</source>
        <translation>Codice del widget per il sito web</translation>
    </message>
    <message>
        <source>Kopiuj kod</source>
        <translation>Copia il codice</translation>
    </message>
    <message>
        <source>Kopiuj ogłoszenia na ambonę</source>
        <translation>Copia gli avvisi per l&apos;ambone</translation>
    </message>
    <message>
        <source>Kwota ofiary (PLN)</source>
        <translation>Importo dell&apos;offerta (PLN)</translation>
    </message>
    <message>
        <source>Maryjny (uroczystości Matki Bożej)</source>
        <translation>Mariano (feste della Madonna)</translation>
    </message>
    <message>
        <source>Na ambonę</source>
        <translation>Per l&apos;ambone</translation>
    </message>
    <message>
        <source>Okres zwykły</source>
        <translation>Tempo ordinario</translation>
    </message>
    <message>
        <source>Parafia: %1</source>
        <translation>Parrocchia: %1</translation>
    </message>
    <message>
        <source>Pobierz PDF (A4)</source>
        <translation>Scarica PDF (A4)</translation>
    </message>
    <message>
        <source>Pobierz plik PDF</source>
        <translation>Scarica il file PDF</translation>
    </message>
    <message>
        <source>Podgląd aktywnego linku rezygnacji (unsubscribe).</source>
        <translation>Anteprima del link di disiscrizione attivo.</translation>
    </message>
    <message>
        <source>Podgląd formularza wpłaty dla parafianina</source>
        <translation>Anteprima del modulo di offerta del parrocchiano</translation>
    </message>
    <message>
        <source>Podgląd i wysyłka</source>
        <translation>Anteprima e invio</translation>
    </message>
    <message>
        <source>Potwierdzenie wysyłki</source>
        <translation>Conferma dell&apos;invio</translation>
    </message>
    <message>
        <source>Przygotowano wydruk PDF biuletynu A4 do pobrania!</source>
        <translation>Il PDF A4 del bollettino è pronto da scaricare!</translation>
    </message>
    <message>
        <source>Skopiowano kod widgetu do schowka!</source>
        <translation>Codice del widget copiato negli appunti!</translation>
    </message>
    <message>
        <source>Skopiowano treść ogłoszeń do schowka!</source>
        <translation>Avvisi copiati negli appunti!</translation>
    </message>
    <message>
        <source>Skopiuj kod widgetu do schowka</source>
        <translation>Copia il codice del widget negli appunti</translation>
    </message>
    <message>
        <source>Symulacja płatności</source>
        <translation>Simulazione di pagamento</translation>
    </message>
    <message>
        <source>Symulacja wpłaty %1 zł zakończona pomyślnie!</source>
        <translation>Simulazione del pagamento di %1 zł riuscita!</translation>
    </message>
    <message>
        <source>Symuluj wpłatę BLIK</source>
        <translation>Simula un pagamento BLIK</translation>
    </message>
    <message>
        <source>Szata i kolor liturgiczny</source>
        <translation>Veste e colore liturgico</translation>
    </message>
    <message>
        <source>Tak wygląda formularz wpłaty dla parafianina po kliknięciu w link w biuletynie:</source>
        <translation>Ecco il modulo di offerta che vede un parrocchiano dopo aver cliccato il link nel bollettino:</translation>
    </message>
    <message>
        <source>Temat wiadomości e-mail</source>
        <translation>Oggetto dell&apos;e-mail</translation>
    </message>
    <message>
        <source>Treść wiadomości</source>
        <translation>Testo del messaggio</translation>
    </message>
    <message>
        <source>Tytuł: %1</source>
        <translation>Titolo: %1</translation>
    </message>
    <message>
        <source>Wielki Post i Adwent</source>
        <translation>Quaresima e Avvento</translation>
    </message>
    <message>
        <source>Wklej ten kod na stronę parafii, aby automatycznie zbierać zgłoszenia parafian</source>
        <translation>Incolla questo codice nel sito della parrocchia per raccogliere automaticamente le iscrizioni dei parrocchiani</translation>
    </message>
    <message>
        <source>Wsparcie online / BLIK</source>
        <translation>Sostegno online / BLIK</translation>
    </message>
    <message>
        <source>Wysyłka biuletynu do bazy parafian</source>
        <translation>Invio del bollettino ai parrocchiani</translation>
    </message>
    <message>
        <source>Wyślij biuletyn do parafian</source>
        <translation>Invia il bollettino ai parrocchiani</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Zatwierdź i wyślij</source>
        <translation>Conferma e invia</translation>
    </message>
    <message>
        <source>Zesłanie Ducha Świętego i męczennicy</source>
        <translation>Pentecoste e martiri</translation>
    </message>
    <message>
        <source>Żaden odbiorca na liście nie ma zapisanej zgody RODO. Uzupełnij zgody w zakładce odbiorców.</source>
        <translation>Nessun destinatario della lista ha un consenso GDPR registrato. Completa i consensi nella scheda dei destinatari.</translation>
    </message>
    <message>
        <source>• Automatyczne podziękowanie i potwierdzenie</source>
        <translation>• Ringraziamento e conferma automatici</translation>
    </message>
    <message>
        <source>• Bezpośrednio na rachunek parafii</source>
        <translation>• Direttamente sul conto della parrocchia</translation>
    </message>
    <message>
        <source>• Płatność: BLIK / Szybki Przelew</source>
        <translation>• Pagamento: BLIK / bonifico istantaneo</translation>
    </message>
    <message>
        <source>• Szata graficzna: %1</source>
        <translation>• Veste grafica: %1</translation>
    </message>
    <message>
        <source>• Temat: &quot;</source>
        <translation>• Oggetto: &quot;</translation>
    </message>
    <message>
        <source>• Zgodność z RODO i stopka Sarvel: Tak (100%)</source>
        <translation>• Conformità GDPR e piè di pagina Sarvel: Sì (100%)</translation>
    </message>
    <message>
        <source>✎ Edytuj ręcznie</source>
        <translation>✎ Modifica a mano</translation>
    </message>
    <message>
        <source>✓ Zapisz zmiany</source>
        <translation>✓ Salva modifiche</translation>
    </message>
    <message>
        <source>Wyślij (%1)</source>
        <translation>Invia (%1)</translation>
    </message>
</context>
<context>
    <name>MarketingHubPage</name>
    <message>
        <source>Baza newsletterów</source>
        <translation>Modelli bollettini</translation>
    </message>
    <message>
        <source>Biuletyn &amp; Generator</source>
        <translation>Bollettino &amp; Generatore</translation>
    </message>
    <message>
        <source>Historia &amp; Zbiórki (%1)</source>
        <translation>Cronologia &amp; Raccolte (%1)</translation>
    </message>
    <message>
        <source>Newslettery</source>
        <translation>Bollettini</translation>
    </message>
    <message>
        <source>Nowy pomysł</source>
        <translation>Nuova idea</translation>
    </message>
    <message>
        <source>Odbiorcy (%1)</source>
        <translation>Destinatari (%1)</translation>
    </message>
    <message>
        <source>Otwórz bazę gotowych newsletterów parafialnych</source>
        <translation>Apri modelli di bollettino parrocchiale</translation>
    </message>
    <message>
        <source>Studio Newslettera Sarvel</source>
        <translation>Studio Bollettini Sarvel</translation>
    </message>
    <message>
        <source>Twórz biuletyny, zbiórki celowe i wysyłaj wiadomości do parafian</source>
        <translation>Crea bollettini, raccolte fondi e invia messaggi ai parrocchiani</translation>
    </message>
    <message>
        <source>Wróć do ekranu głównego newslettera</source>
        <translation>Torna alla schermata principale del bollettino</translation>
    </message>
</context>
<context>
    <name>MarketingHubProvider</name>
    <message>
        <source>Aktualizacja lokalna</source>
        <translation>Aggiornamento locale</translation>
    </message>
    <message>
        <source>Asystent Sarvel</source>
        <translation>Assistente Sarvel</translation>
    </message>
    <message>
        <source>Gotowy</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>Symulacja</source>
        <translation>Simulazione</translation>
    </message>
    <message>
        <source>Szczęść Boże! Wpisz polecenie (np. *„Biuletyn na niedzielę”* lub *„Zbiórka na ogrzewanie”*), aby przygotować treść wiadomości z gotowym wzorcem Sarvel.</source>
        <translation>Dio vi benedica! Scrivi una richiesta (ad es. *«Bollettino domenicale»* o *«Raccolta per il riscaldamento»*) per preparare il messaggio da un modello Sarvel pronto.</translation>
    </message>
    <message>
        <source>Wysłano</source>
        <translation>Inviato</translation>
    </message>
    <message>
        <source>Wzorzec załadowany</source>
        <translation>Modello caricato</translation>
    </message>
    <message>
        <source>Zaktualizowano projekt biuletynu parafialnego na podstawie podanych wytycznych.</source>
        <translation>La bozza del bollettino parrocchiale è stata aggiornata secondo le indicazioni.</translation>
    </message>
    <message>
        <source>Zastosowano wzorzec **„%1”**. Zaktualizowano treść wiadomości, temat i moduł wpłat w podglądzie. Możesz teraz dostosować tekst lub przejść do wysyłki.</source>
        <translation>Modello **«%1»** applicato. Testo, oggetto e modulo delle offerte sono stati aggiornati nell&apos;anteprima. Ora puoi modificare il testo o passare all&apos;invio.</translation>
    </message>
    <message>
        <source>⚠️ **Biuletyn nie został wysłany.** Żaden kanał pocztowy nie przyjął wiadomości – była to tylko symulacja lokalna (0 z %1 odbiorców). Sprawdź konfigurację serwera mailingowego Sarvel.</source>
        <translation>⚠️ **Il bollettino non è stato inviato.** Nessun canale di posta ha accettato il messaggio – era solo una simulazione locale (0 su %1 destinatari). Controlla la configurazione del server di posta Sarvel.</translation>
    </message>
    <message>
        <source>🎉 **Biuletyn został pomyślnie wysłany do %1 odbiorców!**

Wiadomość trafiła do skrzynek parafian zgodnie ze standardem `%2` i linkami RODO. Statystyki otwarć i doręczeń są monitorowane w zakładce *Historia i Zbiórki*.</source>
        <translation>🎉 **Il bollettino è stato inviato a %1 destinatari!**

Il messaggio è arrivato nelle caselle dei parrocchiani secondo lo standard `%2` con i link GDPR. Le statistiche di apertura e consegna sono monitorate nella scheda *Cronologia &amp; Raccolte*.</translation>
    </message>
</context>
<context>
    <name>MarketingSubscribersTab</name>
    <message>
        <source>Adres e-mail</source>
        <translation>Indirizzo e-mail</translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Baza newslettera jest pusta. Dodaj pierwszego odbiorcę lub zaimportuj parafian bezpośrednio z kartoteki.</source>
        <translation>La lista è vuota. Aggiungi il primo destinatario o importa i parrocchiani dall&apos;anagrafica parrocchiale.</translation>
    </message>
    <message>
        <source>Brak odbiorców biuletynu</source>
        <translation>Nessun destinatario del bollettino</translation>
    </message>
    <message>
        <source>Brak odbiorców do wyeksportowania.</source>
        <translation>Nessun destinatario da esportare.</translation>
    </message>
    <message>
        <source>Brak rodzin w kartotece parafialnej do zaimportowania.</source>
        <translation>Nessuna famiglia trovata nell&apos;anagrafica parrocchiale da importare.</translation>
    </message>
    <message>
        <source>Brak wyników wyszukiwania</source>
        <translation>Nessun risultato trovato</translation>
    </message>
    <message>
        <source>Brak zgody RODO</source>
        <translation>Nessun consenso GDPR</translation>
    </message>
    <message>
        <source>Błąd wysyłki wiadomości testowej.</source>
        <translation>Errore durante l&apos;invio dell&apos;email di prova.</translation>
    </message>
    <message>
        <source>Czy na pewno chcesz usunąć %1</source>
        <translation>Sei sicuro di voler rimuovere %1</translation>
    </message>
    <message>
        <source>Darczyńcy</source>
        <translation>Donatori</translation>
    </message>
    <message>
        <source>Dodaj Odbiorcę do Biuletynu</source>
        <translation>Aggiungi Destinatario al Bollettino</translation>
    </message>
    <message>
        <source>Dodaj nowego odbiorcę biuletynu</source>
        <translation>Aggiungi nuovo destinatario al bollettino</translation>
    </message>
    <message>
        <source>Dodaj odbiorcę</source>
        <translation>Aggiungi destinatario</translation>
    </message>
    <message>
        <source>Dodaj odbiorcę</source>
        <comment>Add recipient</comment>
        <translation>Aggiungi destinatario</translation>
    </message>
    <message>
        <source>Dodano odbiorcę do bazy biuletynu!</source>
        <translation>Destinatario aggiunto alla lista del bollettino!</translation>
    </message>
    <message>
        <source>Dodano w kancelarii</source>
        <translation>Aggiunto in ufficio parrocchiale</translation>
    </message>
    <message>
        <source>Dzisiaj</source>
        <translation>Oggi</translation>
    </message>
    <message>
        <source>Edytuj Dane Odbiorcy</source>
        <translation>Modifica Dati Destinatario</translation>
    </message>
    <message>
        <source>Edytuj dane odbiorcy</source>
        <translation>Modifica dati destinatario</translation>
    </message>
    <message>
        <source>Eksport</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>Eksportuj listę odbiorców do CSV</source>
        <translation>Esporta lista destinatari in CSV</translation>
    </message>
    <message>
        <source>Grupa parafialna</source>
        <translation>Gruppo parrocchiale</translation>
    </message>
    <message>
        <source>Grupy modlitewne</source>
        <translation>Gruppi di preghiera</translation>
    </message>
    <message>
        <source>Imię i nazwisko</source>
        <translation>Nome e cognome</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importa</translation>
    </message>
    <message>
        <source>Import z Kartoteki</source>
        <translation>Import da Anagrafica</translation>
    </message>
    <message>
        <source>Importuj parafian z kartoteki</source>
        <translation>Importa parrocchiani dall&apos;anagrafica</translation>
    </message>
    <message>
        <source>Importuj z Kartoteki</source>
        <translation>Importa da Anagrafica</translation>
    </message>
    <message>
        <source>Kartoteka Parafialna</source>
        <translation>Schedario parrocchiale</translation>
    </message>
    <message>
        <source>Nie znaleziono odbiorców odpowiadających podanym kryteriom.</source>
        <translation>Nessun destinatario corrisponde ai criteri di ricerca impostati.</translation>
    </message>
    <message>
        <source>Parafianie</source>
        <translation>Parrocchiani</translation>
    </message>
    <message>
        <source>Pomyślnie zaimportowano %1 nowych adresów e-mail z kartoteki parafialnej!</source>
        <translation>Importati con successo %1 nuovi indirizzi email dall&apos;anagrafica!</translation>
    </message>
    <message>
        <source>Rada Parafialna</source>
        <translation>Consiglio Parrocchiale</translation>
    </message>
    <message>
        <source>Skopiowano listę subskrybentów CSV do schowka!</source>
        <translation>Elenco iscritti in formato CSV copiato negli appunti!</translation>
    </message>
    <message>
        <source>Szukaj odbiorcy po nazwisku, e-mailu lub grupie...</source>
        <translation>Cerca destinatario per nome, email o gruppo...</translation>
    </message>
    <message>
        <source>Usunięto %1 z listy odbiorców.</source>
        <translation>Rimosso %1 dall&apos;elenco dei destinatari.</translation>
    </message>
    <message>
        <source>Usunąć odbiorcę?</source>
        <translation>Rimuovere destinatario?</translation>
    </message>
    <message>
        <source>Usuń odbiorcę</source>
        <translation>Elimina destinatario</translation>
    </message>
    <message>
        <source>Usuń odbiorcę</source>
        <comment>Remove recipient</comment>
        <translation>Rimuovi destinatario</translation>
    </message>
    <message>
        <source>Wprowadź dane odbiorcy biuletynu</source>
        <translation>Inserisci i dati del destinatario del bollettino</translation>
    </message>
    <message>
        <source>Wspólnoty i Grupy</source>
        <translation>Comunità e Gruppi</translation>
    </message>
    <message>
        <source>Wszyscy odbiorcy</source>
        <translation>Tutti i destinatari</translation>
    </message>
    <message>
        <source>Wszyscy parafianie z podanymi adresami e-mail znajdują się już w bazie biuletynu.</source>
        <translation>Tutti i parrocchiani con indirizzo e-mail sono già presenti nella lista.</translation>
    </message>
    <message>
        <source>Wszystkie</source>
        <translation>Tutti</translation>
    </message>
    <message>
        <source>Wysłano wiadomość testową na adres: %1</source>
        <translation>Email di prova inviata a: %1</translation>
    </message>
    <message>
        <source>Wyślij testowy biuletyn do tego odbiorcy</source>
        <translation>Invia bollettino di prova a questo destinatario</translation>
    </message>
    <message>
        <source>Zaktualizowano dane odbiorcy!</source>
        <translation>Dati del destinatario aggiornati!</translation>
    </message>
    <message>
        <source>Zapisz</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Zarządzanie kancelarii</source>
        <translation>Gestione dell’ufficio parrocchiale</translation>
    </message>
    <message>
        <source>Zgoda RODO potwierdzona przez odbiorcę</source>
        <translation>Consenso GDPR confermato dal destinatario</translation>
    </message>
    <message>
        <source>Zgody RODO</source>
        <translation>Consensi GDPR</translation>
    </message>
    <message>
        <source>z bazy newslettera?</source>
        <translation>dalla lista del bollettino?</translation>
    </message>
    <message>
        <source>Źródło</source>
        <translation>Fonte</translation>
    </message>
    <message>
        <source>✓ RODO OK</source>
        <translation>✓ GDPR OK</translation>
    </message>
    <message>
        <source>Brak zgody RODO – biuletyn nie zostanie wysłany</source>
        <translation>Nessun consenso GDPR – il bollettino non sarà inviato</translation>
    </message>
    <message>
        <source>Biuletyn trafia tylko do odbiorców z potwierdzoną zgodą RODO.</source>
        <translation>Il bollettino va solo ai destinatari con consenso GDPR confermato.</translation>
    </message>
</context>
<context>
    <name>MarriageCertificateTestWidget</name>
    <message>
        <source>Test numeru świadectwa małżeństwa</source>
        <translation>Test del numero del certificato di matrimonio</translation>
    </message>
    <message>
        <source>Wprowadź testowe dane i sprawdź czy numer świadectwa jest poprawnie zapisywany w bazie danych.</source>
        <translation>Inserisci dati di prova e verifica che il numero del certificato venga salvato correttamente nel database.</translation>
    </message>
    <message>
        <source>Numer świadectwa</source>
        <translation>Numero del certificato</translation>
    </message>
    <message>
        <source>Wprowadź numer świadectwa do testu</source>
        <translation>Inserisci un numero di certificato da provare</translation>
    </message>
    <message>
        <source>Testowanie...</source>
        <translation>Test in corso...</translation>
    </message>
    <message>
        <source>Uruchom test</source>
        <translation>Avvia il test</translation>
    </message>
    <message>
        <source>Test zapisze w księdze małżeństw prawdziwy wpis testowy (Test Husband i Test Wife), który pozostanie w rejestrze do ręcznego usunięcia.</source>
        <translation>Il test salva una vera voce di prova (Test Husband e Test Wife) nel registro dei matrimoni, che vi resta finché non viene eliminata a mano.</translation>
    </message>
    <message>
        <source>Zapis testowego małżeństwa</source>
        <translation>Salvataggio di un matrimonio di prova</translation>
    </message>
    <message>
        <source>Zapis odrzucony: %1</source>
        <translation>Salvataggio rifiutato: %1</translation>
    </message>
    <message>
        <source>✅ Małżeństwo zapisane pomyślnie!
ID: %1
Numer świadectwa: %2</source>
        <translation>✅ Matrimonio salvato correttamente!
ID: %1
Numero del certificato: %2</translation>
    </message>
    <message>
        <source>Nieoczekiwany błąd: %1</source>
        <translation>Errore imprevisto: %1</translation>
    </message>
    <message>
        <source>Błąd weryfikacji: %1</source>
        <translation>Errore di verifica: %1</translation>
    </message>
    <message>
        <source>🔍 WERYFIKACJA ZAKOŃCZONA: ✅ WSZYSTKO SIĘ ZGADZA
Numer świadectwa: ✅ %1</source>
        <translation>🔍 VERIFICA COMPLETATA: ✅ TUTTO CORRISPONDE
Numero del certificato: ✅ %1</translation>
    </message>
    <message>
        <source>🔍 WERYFIKACJA ZAKOŃCZONA: ❌ NIEZGODNOŚCI
Numer świadectwa: ❌ %1</source>
        <translation>🔍 VERIFICA COMPLETATA: ❌ DISCREPANZE
Numero del certificato: ❌ %1</translation>
    </message>
    <message>
        <source>Błąd podczas weryfikacji: %1</source>
        <translation>Errore durante la verifica: %1</translation>
    </message>
</context>
<context>
    <name>MarriageEditDialog</name>
    <message>
        <source>Bieżąca parafia</source>
        <translation>Parrocchia attuale</translation>
    </message>
    <message>
        <source>Brak ID parafii! Ukończ konfigurację parafii.</source>
        <translation>Nessun ID parrocchia! Completa la configurazione della parrocchia.</translation>
    </message>
    <message>
        <source>Dodaj wpis ślubu</source>
        <translation>Aggiungi atto di matrimonio</translation>
    </message>
    <message>
        <source>Edytuj wpis ślubu</source>
        <translation>Modifica atto di matrimonio</translation>
    </message>
    <message>
        <source>Inne</source>
        <translation>Altro</translation>
    </message>
    <message>
        <source>Inny</source>
        <translation>Altro</translation>
    </message>
    <message>
        <source>Kapłan (parafia)</source>
        <translation>Sacerdote (parrocchia)</translation>
    </message>
    <message>
        <source>Kapłan udzielający</source>
        <translation>Sacerdote celebrante</translation>
    </message>
    <message>
        <source>Miejsce ślubu</source>
        <translation>Luogo del matrimonio</translation>
    </message>
    <message>
        <source>Pan Młody (Imię i nazwisko)</source>
        <translation>Sposo (nome e cognome)</translation>
    </message>
    <message>
        <source>Panna Młoda (Imię i nazwisko)</source>
        <translation>Sposa (nome e cognome)</translation>
    </message>
    <message>
        <source>nazwa, adres</source>
        <translation>nome, indirizzo</translation>
    </message>
</context>
<context>
    <name>MarriagePreviewDialog</name>
    <message>
        <source>%1 i %2</source>
        <translation>%1 e %2</translation>
    </message>
    <message>
        <source>Adnotacje metrykalne, dyspensy i licencje</source>
        <translation>Annotazioni, dispense e licenze</translation>
    </message>
    <message>
        <source>Akt Małżeństwa</source>
        <translation>Atto di matrimonio</translation>
    </message>
    <message>
        <source>Akt małżeństwa nr %1 • Data ślubu: %2</source>
        <translation>Atto di matrimonio n. %1 • Data del matrimonio: %2</translation>
    </message>
    <message>
        <source>Akt małżeństwa został zsynchronizowany z bazą w chmurze.</source>
        <translation>L&apos;atto di matrimonio è stato sincronizzato con il database online.</translation>
    </message>
    <message>
        <source>Akt małżeństwa zsynchronizowany z bazą w chmurze</source>
        <translation>Atto di matrimonio sincronizzato con il database online</translation>
    </message>
    <message>
        <source>Akt nr: %1</source>
        <translation>Atto n.: %1</translation>
    </message>
    <message>
        <source>Brak odnotowanych dat zapowiedzi</source>
        <translation>Nessuna data delle pubblicazioni</translation>
    </message>
    <message>
        <source>Dane sakramentu małżeństwa</source>
        <translation>Il sacramento del matrimonio</translation>
    </message>
    <message>
        <source>Data urodzenia</source>
        <translation>Data di nascita</translation>
    </message>
    <message>
        <source>Data ślubu</source>
        <translation>Data del matrimonio</translation>
    </message>
    <message>
        <source>Daty ogłoszenia zapowiedzi przedślubnych</source>
        <translation>Date delle pubblicazioni matrimoniali</translation>
    </message>
    <message>
        <source>Edytuj małżeństwo</source>
        <translation>Modifica il matrimonio</translation>
    </message>
    <message>
        <source>Imię i nazwisko</source>
        <translation>Nome e cognome</translation>
    </message>
    <message>
        <source>Kliknij, aby natychmiast zsynchronizować ten akt z bazą w chmurze</source>
        <translation>Fai clic per sincronizzare subito questo atto con il database online</translation>
    </message>
    <message>
        <source>Miejsce urodzenia</source>
        <translation>Luogo di nascita</translation>
    </message>
    <message>
        <source>Miejsce zawarcia małżeństwa</source>
        <translation>Luogo del matrimonio</translation>
    </message>
    <message>
        <source>Nie udało się zsynchronizować aktu małżeństwa. Sprawdź połączenie z siecią.</source>
        <translation>Impossibile sincronizzare l&apos;atto di matrimonio. Controlla la connessione.</translation>
    </message>
    <message>
        <source>Numer aktu małżeństwa</source>
        <translation>Numero dell&apos;atto di matrimonio</translation>
    </message>
    <message>
        <source>Oblubienica (Żona)</source>
        <translation>Sposa (moglie)</translation>
    </message>
    <message>
        <source>Oblubieniec (Mąż)</source>
        <translation>Sposo (marito)</translation>
    </message>
    <message>
        <source>Szafarz sakramentu (Kapłan)</source>
        <translation>Ministro del sacramento (sacerdote)</translation>
    </message>
    <message>
        <source>Wystąpił błąd podczas synchronizacji aktu małżeństwa.</source>
        <translation>Errore durante la sincronizzazione dell&apos;atto di matrimonio.</translation>
    </message>
    <message>
        <source>Wyznanie</source>
        <translation>Religione</translation>
    </message>
    <message>
        <source>Zapowiedzi przedślubne i adnotacje kanoniczne</source>
        <translation>Pubblicazioni e annotazioni canoniche</translation>
    </message>
    <message>
        <source>Ślub: %1</source>
        <translation>Matrimonio: %1</translation>
    </message>
    <message>
        <source>Świadek męża</source>
        <translation>Testimone dello sposo</translation>
    </message>
    <message>
        <source>Świadek żony</source>
        <translation>Testimone della sposa</translation>
    </message>
    <message>
        <source>Świadkowie ślubu</source>
        <translation>Testimoni del matrimonio</translation>
    </message>
</context>
<context>
    <name>MarriageProviders</name>
    <message>
        <source>Brak skonfigurowanej parafii – nie można wczytać małżeństw.</source>
        <translation>Nessuna parrocchia configurata – impossibile caricare i matrimoni.</translation>
    </message>
    <message numerus="yes">
        <source>Cofnij import małżeństw (%n rekordów)</source>
        <translation>
            <numerusform>Annulla importazione matrimoni (%n record)</numerusform>
            <numerusform>Annulla importazione matrimoni (%n record)</numerusform>
        </translation>
    </message>
    <message>
        <source>Nie udało się cofnąć importu małżeństw.</source>
        <translation>Impossibile annullare l&apos;importazione dei matrimoni.</translation>
    </message>
    <message>
        <source>Nie udało się przywrócić usuniętych wpisów małżeństw.</source>
        <translation>Impossibile ripristinare gli atti di matrimonio eliminati.</translation>
    </message>
    <message>
        <source>Usunięto małżeństwo</source>
        <translation>Matrimonio eliminato</translation>
    </message>
</context>
<context>
    <name>MarriagesListPage</name>
    <message>
        <source>Brak małżeństw do wydruku.</source>
        <translation>Nessun matrimonio da stampare.</translation>
    </message>
    <message>
        <source>Brak małżeństw do wyeksportowania.</source>
        <translation>Nessun matrimonio da esportare.</translation>
    </message>
    <message>
        <source>Błąd generowania: %1</source>
        <translation>Errore di generazione: %1</translation>
    </message>
    <message>
        <source>Dane małżeństw nie są jeszcze załadowane.</source>
        <translation>I matrimoni non sono ancora caricati.</translation>
    </message>
    <message>
        <source>Data ślubu: %1</source>
        <translation>Data del matrimonio: %1</translation>
    </message>
    <message>
        <source>Kapłan: %1</source>
        <translation>Sacerdote: %1</translation>
    </message>
    <message>
        <source>Lista małżeństw (PDF)</source>
        <translation>Elenco dei matrimoni (PDF)</translation>
    </message>
    <message>
        <source>Miejsce: %1</source>
        <translation>Luogo: %1</translation>
    </message>
    <message>
        <source>Mąż: %1</source>
        <translation>Marito: %1</translation>
    </message>
    <message>
        <source>Numer aktu małżeństwa: %1</source>
        <translation>Numero dell’atto di matrimonio: %1</translation>
    </message>
    <message numerus="yes">
        <source>Pomyślnie dodano %n aktów małżeństwa do księgi.</source>
        <translation>
            <numerusform>Aggiunto %n atto di matrimonio al registro.</numerusform>
            <numerusform>Aggiunti %n atti di matrimonio al registro.</numerusform>
        </translation>
    </message>
    <message>
        <source>Wybierz dokument do wygenerowania dla wybranej kartoteki małżeństw.</source>
        <translation>Scegli il documento da generare per la scheda di matrimonio scelta.</translation>
    </message>
    <message>
        <source>Wybierz wydruk małżeństwa</source>
        <translation>Scegli una stampa del matrimonio</translation>
    </message>
    <message>
        <source>Wydruki małżeństw</source>
        <translation>Stampe dei matrimoni</translation>
    </message>
    <message>
        <source>Zestawienie całej kartoteki (A4)</source>
        <translation>Elenco di tutto lo schedario (A4)</translation>
    </message>
    <message>
        <source>Żona: %1</source>
        <translation>Moglie: %1</translation>
    </message>
</context>
<context>
    <name>MarriagesPrintScope</name>
    <message>
        <source>Anuluj</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Cała księga</source>
        <translation>Registro intero</translation>
    </message>
    <message>
        <source>Drukuj listę małżeństw</source>
        <translation>Stampa l&apos;elenco dei matrimoni</translation>
    </message>
    <message>
        <source>Przefiltrowana lista</source>
        <translation>Elenco filtrato</translation>
    </message>
    <message numerus="yes">
        <source>Tylko aktualnie widoczne pozycje (%n rekordów)</source>
        <translation>
            <numerusform>Solo le voci ora visibili (%n record)</numerusform>
            <numerusform>Solo le voci ora visibili (%n record)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Wszystkie akty małżeństwa (%n rekordów)</source>
        <translation>
            <numerusform>Tutti gli atti di matrimonio (%n record)</numerusform>
            <numerusform>Tutti gli atti di matrimonio (%n record)</numerusform>
        </translation>
    </message>
    <message>
        <source>Wybór zakresu danych do zestawienia PDF</source>
        <translation>Dati da includere nell&apos;elenco PDF</translation>
    </message>
    <message>
        <source>Wykryto aktywne filtry wyszukiwania. Wybierz zakres danych do wydruku:</source>
        <translation>Sono attivi dei filtri di ricerca. Scegli i dati da stampare:</translation>
    </message>
</context>
<context>
    <name>MassFormDialog</name>
    <message>
        <source>Aktywna</source>
        <translation>Attiva</translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Brak wybranej parafii</source>
        <translation>Nessuna parrocchia scelta</translation>
    </message>
    <message>
        <source>Błąd zapisu: %1</source>
        <translation>Salvataggio non riuscito: %1</translation>
    </message>
    <message>
        <source>Czw</source>
        <translation>Gio</translation>
    </message>
    <message>
        <source>Data do (opcjonalnie)</source>
        <translation>Data di fine (facoltativa)</translation>
    </message>
    <message>
        <source>Data od</source>
        <translation>Data di inizio</translation>
    </message>
    <message>
        <source>Dni tygodnia *</source>
        <translation>Giorni della settimana *</translation>
    </message>
    <message>
        <source>Dodaj mszę świętą</source>
        <translation>Aggiungi una santa messa</translation>
    </message>
    <message>
        <source>Edytuj mszę świętą</source>
        <translation>Modifica la santa messa</translation>
    </message>
    <message>
        <source>Godzina jest wymagana</source>
        <translation>L&apos;ora è obbligatoria</translation>
    </message>
    <message>
        <source>Harmonogram stałych i okresowych nabożeństw</source>
        <translation>Orario delle funzioni regolari e stagionali</translation>
    </message>
    <message>
        <source>Nazwa / opis (np. Msza dla dzieci)</source>
        <translation>Nome / descrizione (ad es. messa per i bambini)</translation>
    </message>
    <message>
        <source>Nd</source>
        <translation>Dom</translation>
    </message>
    <message>
        <source>Pon</source>
        <translation>Lun</translation>
    </message>
    <message>
        <source>Pt</source>
        <translation>Ven</translation>
    </message>
    <message>
        <source>Sob</source>
        <translation>Sab</translation>
    </message>
    <message>
        <source>Wt</source>
        <translation>Mar</translation>
    </message>
    <message>
        <source>Wybierz co najmniej jeden dzień tygodnia</source>
        <translation>Scegli almeno un giorno della settimana</translation>
    </message>
    <message>
        <source>Wybierz godzinę *</source>
        <translation>Scegli l&apos;ora *</translation>
    </message>
    <message>
        <source>Zapisano. Dodaj kolejną.</source>
        <translation>Salvato. Aggiungi la successiva.</translation>
    </message>
    <message>
        <source>Zapisz i dodaj kolejną</source>
        <translation>Salva e aggiungine un&apos;altra</translation>
    </message>
    <message>
        <source>Zapisz mszę</source>
        <translation>Salva la messa</translation>
    </message>
    <message>
        <source>nieznany błąd</source>
        <translation>errore sconosciuto</translation>
    </message>
    <message>
        <source>Śr</source>
        <translation>Mer</translation>
    </message>
</context>
<context>
    <name>MassFormPage</name>
    <message>
        <source>Aktywna</source>
        <translation>Attiva</translation>
    </message>
    <message>
        <source>Brak wybranej parafii</source>
        <translation>Nessuna parrocchia scelta</translation>
    </message>
    <message>
        <source>Błąd zapisu: %1</source>
        <translation>Salvataggio non riuscito: %1</translation>
    </message>
    <message>
        <source>Data do (opcjonalnie)</source>
        <translation>Data di fine (facoltativa)</translation>
    </message>
    <message>
        <source>Data od</source>
        <translation>Data di inizio</translation>
    </message>
    <message>
        <source>Dni tygodnia *</source>
        <translation>Giorni della settimana *</translation>
    </message>
    <message>
        <source>Dodaj godzinę Mszy</source>
        <translation>Aggiungi un orario di messa</translation>
    </message>
    <message>
        <source>Edytuj godzinę Mszy</source>
        <translation>Modifica l&apos;orario della messa</translation>
    </message>
    <message>
        <source>Godzina jest wymagana</source>
        <translation>L&apos;ora è obbligatoria</translation>
    </message>
    <message>
        <source>Godzina mszy *</source>
        <translation>Ora della messa *</translation>
    </message>
    <message>
        <source>Okres obowiązywania</source>
        <translation>Periodo di validità</translation>
    </message>
    <message>
        <source>Wybierz</source>
        <translation>Scegli</translation>
    </message>
    <message>
        <source>Wybierz co najmniej jeden dzień tygodnia</source>
        <translation>Scegli almeno un giorno della settimana</translation>
    </message>
    <message>
        <source>Wybierz godzinę</source>
        <translation>Scegli l&apos;ora</translation>
    </message>
    <message>
        <source>Zapisz</source>
        <translation>Salva</translation>
    </message>
</context>
<context>
    <name>MassScheduleStore</name>
    <message>
        <source>Codziennie</source>
        <translation>Ogni giorno</translation>
    </message>
    <message>
        <source>Dni powszednie (Pon–Sob)</source>
        <translation>Giorni feriali (lun–sab)</translation>
    </message>
    <message>
        <source>Niedziele i uroczystości</source>
        <translation>Domeniche e solennità</translation>
    </message>
</context>
<context>
    <name>MassTimePicker</name>
    <message>
        <source>Anuluj</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Podaj godzinę jako GG:MM</source>
        <translation>Inserisci l&apos;ora come HH:MM</translation>
    </message>
    <message>
        <source>Wybierz godzinę</source>
        <translation>Scegli l&apos;ora</translation>
    </message>
</context>
<context>
    <name>MassesListPage</name>
    <message>
        <source>Brak mszy w grafiku</source>
        <translation>Nessuna messa in programma</translation>
    </message>
    <message>
        <source>Dodaj mszę</source>
        <translation>Aggiungi messa</translation>
    </message>
    <message>
        <source>Dodaj nową godzinę mszy świętej</source>
        <translation>Aggiungi un nuovo orario della messa</translation>
    </message>
    <message>
        <source>Edytuj</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Godziny i grafik Mszy Świętych</source>
        <translation>Orari e calendario delle messe</translation>
    </message>
    <message>
        <source>Godziny mszy świętych</source>
        <translation>Orari delle messe</translation>
    </message>
    <message>
        <source>Oczekiwanie na parafię</source>
        <translation>In attesa della parrocchia</translation>
    </message>
    <message>
        <source>Od</source>
        <translation>Da</translation>
    </message>
    <message>
        <source>Pomyślnie zapisano godzinę mszy świętej.</source>
        <translation>Orario della messa salvato con successo.</translation>
    </message>
    <message>
        <source>Prosimy o chwilę cierpliwości, wczytujemy teraz Twoje dane...</source>
        <translation>Attendere un momento, caricamento dei dati in corso...</translation>
    </message>
    <message>
        <source>Trwa ładowanie danych Twojej parafii...</source>
        <translation>Caricamento dei dati della parrocchia in corso...</translation>
    </message>
    <message>
        <source>Ustawienia zostały pomyślnie zapisane</source>
        <translation>Impostazioni salvate con successo</translation>
    </message>
    <message>
        <source>Usuń</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Wczytywanie godzin mszy...</source>
        <translation>Caricamento orario delle messe...</translation>
    </message>
    <message>
        <source>Wyłącz</source>
        <translation>Disattiva</translation>
    </message>
    <message>
        <source>Zarządzaj grafikiem</source>
        <translation>Gestisci orari</translation>
    </message>
    <message>
        <source>Zdefiniuj stały grafik nabożeństw i mszy świętych.</source>
        <translation>Definisci l&apos;orario regolare delle funzioni e delle sante messe.</translation>
    </message>
    <message>
        <source>do</source>
        <translation>al</translation>
    </message>
</context>
<context>
    <name>MassesManagementDialog</name>
    <message>
        <source>Brak Mszy spełniających wybrane kryterium filtra.</source>
        <translation>Nessuna messa corrisponde al filtro scelto.</translation>
    </message>
    <message>
        <source>Brak godzin Mszy Świętych</source>
        <translation>Nessun orario di messa</translation>
    </message>
    <message>
        <source>Czy na pewno chcesz usunąć Mszę Świętą o godz. %1?
Ta operacja usunie ją z harmonogramu parafii.</source>
        <translation>Vuoi davvero eliminare la Santa Messa delle %1?
Verrà tolta dall&apos;orario della parrocchia.</translation>
    </message>
    <message>
        <source>Dni powszednie</source>
        <translation>Giorni feriali</translation>
    </message>
    <message>
        <source>Do %1</source>
        <translation>Fino al %1</translation>
    </message>
    <message>
        <source>Dodaj pierwszą Mszę</source>
        <translation>Aggiungi la prima messa</translation>
    </message>
    <message>
        <source>Edytuj parametry Mszy</source>
        <translation>Modifica i dati della messa</translation>
    </message>
    <message>
        <source>Godzina Mszy została usunięta</source>
        <translation>L&apos;orario della messa è stato eliminato</translation>
    </message>
    <message>
        <source>Godziny i grafik Mszy Świętych</source>
        <translation>Orari e calendario delle messe</translation>
    </message>
    <message>
        <source>Harmonogram stałych nabożeństw parafialnych dla kancelarii i wiernych</source>
        <translation>Le funzioni regolari della parrocchia, per l&apos;ufficio e i fedeli</translation>
    </message>
    <message>
        <source>Kliknij, aby aktywować</source>
        <translation>Fai clic per attivarla</translation>
    </message>
    <message>
        <source>Kliknij, aby zawiesić tę Mszę</source>
        <translation>Fai clic per sospendere questa messa</translation>
    </message>
    <message>
        <source>Msza niedzielna</source>
        <translation>Messa domenicale</translation>
    </message>
    <message>
        <source>Msza św. powszednia</source>
        <translation>Messa feriale</translation>
    </message>
    <message>
        <source>Niedziela</source>
        <translation>Domenica</translation>
    </message>
    <message>
        <source>Niedziele</source>
        <translation>Domeniche</translation>
    </message>
    <message>
        <source>Nowa Msza</source>
        <translation>Nuova messa</translation>
    </message>
    <message>
        <source>Pobieranie harmonogramu parafialnego</source>
        <translation>Recupero dell&apos;orario parrocchiale</translation>
    </message>
    <message>
        <source>Pomyślnie dodano godzinę Mszy Świętej</source>
        <translation>L&apos;orario della messa è stato aggiunto</translation>
    </message>
    <message>
        <source>Usunięcie godziny Mszy</source>
        <translation>Eliminazione di un orario di messa</translation>
    </message>
    <message>
        <source>Usuń</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Usuń z grafiku</source>
        <translation>Togli dall&apos;orario</translation>
    </message>
    <message>
        <source>W parafii nie skonfigurowano jeszcze stałego grafiku nabożeństw.</source>
        <translation>La parrocchia non ha ancora un orario regolare delle funzioni.</translation>
    </message>
    <message>
        <source>Wczytywanie godzin Mszy...</source>
        <translation>Caricamento degli orari delle messe...</translation>
    </message>
    <message>
        <source>Wszystkie</source>
        <translation>Tutte</translation>
    </message>
    <message>
        <source>Wybierz lub skonfiguruj parafię, aby zarządzać Mszami.</source>
        <translation>Scegli o configura una parrocchia per gestire le sue messe.</translation>
    </message>
    <message>
        <source>Zaktualizowano harmonogram Mszy Świętej</source>
        <translation>L&apos;orario della messa è stato aggiornato</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>MassesStep</name>
    <message>
        <source>Brak wybranej parafii</source>
        <translation>Nessuna parrocchia scelta</translation>
    </message>
    <message>
        <source>Dodaj mszę</source>
        <translation>Aggiungi Messa</translation>
    </message>
    <message>
        <source>Dodaj nową stałą godzinę mszy św.</source>
        <translation>Aggiungi un nuovo orario abituale della Messa</translation>
    </message>
    <message>
        <source>Edytuj</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Godziny Mszy Świętych</source>
        <translation>Orari delle Messe</translation>
    </message>
    <message>
        <source>Od %1</source>
        <translation>Dal %1</translation>
    </message>
    <message>
        <source>Skonfiguruj stały porządek nabożeństw i mszy św. w parafii. Godziny posłużą jako baza do rezerwacji intencji mszalnych.</source>
        <translation>Configura l&apos;orario abituale delle Messe della parrocchia. Gli orari sono la base per prenotare le intenzioni.</translation>
    </message>
    <message>
        <source>Usuń</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Wyłącz</source>
        <translation>Disattiva</translation>
    </message>
    <message>
        <source>Włącz</source>
        <translation>Attiva</translation>
    </message>
    <message>
        <source>Zapisano godzinę mszy</source>
        <translation>Orario della Messa salvato</translation>
    </message>
    <message>
        <source>Zapisano zmiany</source>
        <translation>Modifiche salvate</translation>
    </message>
    <message>
        <source>do %1</source>
        <translation>al %1</translation>
    </message>
    <message>
        <source>pl</source>
        <translation>it</translation>
    </message>
</context>
<context>
    <name>MinisterChoice</name>
    <message>
        <source>(proboszcz)</source>
        <translation>(parroco)</translation>
    </message>
</context>
<context>
    <name>ModalRoute</name>
    <message>
        <source>Zamknij</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>NewsletterEditorPage</name>
    <message>
        <source>
Kliknij &quot;Dodaj subskrybenta&quot; powyżej, aby wprowadzić odbiorców biuletynu.</source>
        <translation>
Fai clic su &quot;Aggiungi destinatario&quot; qui sopra per inserire i destinatari del bollettino.</translation>
    </message>
    <message>
        <source>
Po zatwierdzeniu i wysłaniu biuletynu w zakładce &quot;Edytor&quot; jego statystyki pojawią się w tym miejscu.</source>
        <translation>
Dopo l&apos;approvazione e l&apos;invio di un bollettino dalla scheda &quot;Editor&quot;, le sue statistiche compariranno qui.</translation>
    </message>
    <message>
        <source>1. Liturgia</source>
        <translation>1. Liturgia</translation>
    </message>
    <message>
        <source>2. Duszpasterstwo</source>
        <translation>2. Pastorale</translation>
    </message>
    <message>
        <source>3. Kancelaria &amp; Inwestycje</source>
        <translation>3. Segreteria &amp; investimenti</translation>
    </message>
    <message>
        <source>4. Podziękowania</source>
        <translation>4. Ringraziamenti</translation>
    </message>
    <message>
        <source>Adres e-mail</source>
        <translation>Indirizzo e-mail</translation>
    </message>
    <message>
        <source>Akapit Tekstu</source>
        <translation>Paragrafo di testo</translation>
    </message>
    <message>
        <source>Aktywni Subskrybenci (</source>
        <translation>Destinatari attivi (</translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Biuletyn</source>
        <translation>Bollettino</translation>
    </message>
    <message>
        <source>Brak subskrybentów na liście</source>
        <translation>Nessun destinatario nell&apos;elenco</translation>
    </message>
    <message>
        <source>Brak wysłanych biuletynów w historii</source>
        <translation>Nessun bollettino inviato nella cronologia</translation>
    </message>
    <message>
        <source>Czy na pewno chcesz wysłać newsletter do %1 aktywnych subskrybentów?</source>
        <translation>Vuoi davvero inviare il bollettino a %1 destinatari attivi?</translation>
    </message>
    <message>
        <source>Data: %1 • Status: %2</source>
        <translation>Data: %1 • Stato: %2</translation>
    </message>
    <message>
        <source>Dodaj odbiorcę</source>
        <translation>Aggiungi destinatario</translation>
    </message>
    <message>
        <source>Dodaj pierwszy blok z przybornika po prawej stronie</source>
        <translation>Aggiungi il primo blocco dalla casella degli strumenti a destra</translation>
    </message>
    <message>
        <source>Dodaj przynajmniej jeden blok treści przed wysyłką.</source>
        <translation>Aggiungi almeno un blocco di contenuto prima dell&apos;invio.</translation>
    </message>
    <message>
        <source>Dodawanie odbiorcy do biuletynu parafialnego</source>
        <translation>Aggiunta di un destinatario al bollettino parrocchiale</translation>
    </message>
    <message>
        <source>Edytor</source>
        <translation>Editor</translation>
    </message>
    <message>
        <source>Formatowanie notatek według standardu KEP</source>
        <translation>Formattazione delle note secondo lo standard della Conferenza episcopale polacca</translation>
    </message>
    <message>
        <source>Generator Ogłoszeń</source>
        <translation>Generatore di avvisi</translation>
    </message>
    <message>
        <source>Generuj i wstaw</source>
        <translation>Genera e inserisci</translation>
    </message>
    <message>
        <source>Grupa parafialna</source>
        <translation>Gruppo parrocchiale</translation>
    </message>
    <message>
        <source>Historia</source>
        <translation>Cronologia</translation>
    </message>
    <message>
        <source>Imię i nazwisko</source>
        <translation>Nome e cognome</translation>
    </message>
    <message>
        <source>Lektorzy</source>
        <translation>Lettori</translation>
    </message>
    <message>
        <source>Nagłówek / Tytuł</source>
        <translation>Intestazione / Titolo</translation>
    </message>
    <message>
        <source>Nazwa robocza biuletynu</source>
        <translation>Titolo bozza bollettino</translation>
    </message>
    <message>
        <source>Newsletter dodano do kolejki – nie został jeszcze wysłany do odbiorców.</source>
        <translation>Il bollettino è stato messo in coda – non è ancora stato inviato ai destinatari.</translation>
    </message>
    <message>
        <source>Nowy subskrybent</source>
        <translation>Nuovo destinatario</translation>
    </message>
    <message>
        <source>Odbiorcy</source>
        <translation>Destinatari</translation>
    </message>
    <message>
        <source>Odbiorcy: %1</source>
        <translation>Destinatari: %1</translation>
    </message>
    <message>
        <source>Ogłoszenia KEP</source>
        <translation>Annunci</translation>
    </message>
    <message>
        <source>Otwartość: %1 | Kliknięcia: %2</source>
        <translation>Tasso di apertura: %1 | Clic: %2</translation>
    </message>
    <message>
        <source>Parafianie</source>
        <translation>Parrocchiani</translation>
    </message>
    <message>
        <source>Podgląd biuletynu</source>
        <translation>Anteprima del bollettino</translation>
    </message>
    <message>
        <source>Podgląd wiadomości</source>
        <translation>Anteprima</translation>
    </message>
    <message>
        <source>Przybornik Bloków</source>
        <translation>Casella dei blocchi</translation>
    </message>
    <message>
        <source>Przycisk Akcji / Link</source>
        <translation>Pulsante d&apos;azione / Link</translation>
    </message>
    <message>
        <source>Przycisk akcji: %1</source>
        <translation>Pulsante d&apos;azione: %1</translation>
    </message>
    <message>
        <source>Rada Parafialna</source>
        <translation>Consiglio parrocchiale</translation>
    </message>
    <message>
        <source>Schola</source>
        <translation>Schola</translation>
    </message>
    <message>
        <source>Stopka RODO: %1</source>
        <translation>Piè di pagina GDPR: %1</translation>
    </message>
    <message>
        <source>Szukaj subskrybenta po nazwisku, e-mailu lub grupie...</source>
        <translation>Cerca destinatario per nome, e-mail o gruppo...</translation>
    </message>
    <message>
        <source>Temat e-maila dla parafian</source>
        <translation>Oggetto e-mail per i parrocchiani</translation>
    </message>
    <message>
        <source>Temat: %1</source>
        <translation>Oggetto: %1</translation>
    </message>
    <message>
        <source>Wpisz notatki (np. środa Popielec msze 8, 10, 18; piątek Droga Krzyżowa 17:15; zbiórka ministrantów w sobotę o 10; taca na dach w niedzielę; podziękowanie za sprzątanie kościoła)...</source>
        <translation>Scrivi le note (ad es. mercoledì delle Ceneri Messe 8, 10, 18; venerdì Via Crucis 17:15; incontro dei chierichetti sabato alle 10; colletta per il tetto domenica; grazie per la pulizia della chiesa)...</translation>
    </message>
    <message>
        <source>Wpisz treść wiadomości duszpasterskiej...</source>
        <translation>Inserisci il contenuto del messaggio pastorale...</translation>
    </message>
    <message>
        <source>Wprowadź luźne notatki lub punkty z życia parafii. Asystent Sarvel sformatuje je w 4 kanoniczne sekcje Konferencji Episkopatu Polski:</source>
        <translation>Inserisci note libere o punti della vita parrocchiale. L&apos;assistente Sarvel li formatterà nelle 4 sezioni canoniche della Conferenza episcopale polacca:</translation>
    </message>
    <message>
        <source>Wstępny widok przygotowanej wiadomości e-mail</source>
        <translation>Anteprima dell&apos;e-mail preparata</translation>
    </message>
    <message>
        <source>Wygenerowano ogłoszenia w 4 kanonicznych sekcjach KEP!</source>
        <translation>Avvisi generati nelle 4 sezioni canoniche!</translation>
    </message>
    <message>
        <source>Wysyłka biuletynu</source>
        <translation>Invio del bollettino</translation>
    </message>
    <message>
        <source>Wyślij biuletyn</source>
        <translation>Invia il bollettino</translation>
    </message>
    <message>
        <source>Wyślij biuletyn</source>
        <comment>Send Newsletter</comment>
        <translation>Invia bollettino</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Zdjęcie / Grafika</source>
        <translation>Immagine / Grafica</translation>
    </message>
    <message>
        <source>Zdjęcie w biuletynie (dopasowane do ekranu)</source>
        <translation>Immagine nel bollettino (adattata allo schermo)</translation>
    </message>
    <message>
        <source>Zrealizowane Kampanie i Statystyki</source>
        <translation>Campagne completate e statistiche</translation>
    </message>
    <message>
        <source>Żywy Różaniec</source>
        <translation>Rosario vivente</translation>
    </message>
    <message>
        <source>📋 Wklej przykładowe punkty</source>
        <translation>📋 Incolla punti di esempio</translation>
    </message>
    <message>
        <source>Biuletyn Niedzielny</source>
        <translation>Bollettino domenicale</translation>
    </message>
    <message>
        <source>Słowo Proboszcza i Ogłoszenia Duszpasterskie</source>
        <translation>Parola del parroco e avvisi parrocchiali</translation>
    </message>
    <message>
        <source>👆 Przycisk z linkiem: %1</source>
        <translation>👆 Pulsante con collegamento: %1</translation>
    </message>
</context>
<context>
    <name>NewsletterHeroInputView</name>
    <message>
        <source>Baza gotowych newsletterów parafialnych</source>
        <translation>Banca modelli di bollettini parrocchiali</translation>
    </message>
    <message>
        <source>Baza wzorców</source>
        <translation>Banca modelli</translation>
    </message>
    <message>
        <source>Biuletyn niedzielny</source>
        <translation>Bollettino domenicale</translation>
    </message>
    <message>
        <source>Cyfrowy Asystent Biuletynu Parafialnego</source>
        <translation>Assistente Digitale per il Bollettino</translation>
    </message>
    <message>
        <source>Cyfrowy Asystent redaguje treść biuletynu...</source>
        <translation>L&apos;Assistente Digitale sta redigendo il bollettino...</translation>
    </message>
    <message>
        <source>Generuj biuletyn</source>
        <translation>Genera bollettino</translation>
    </message>
    <message>
        <source>Ogrzewanie kościoła</source>
        <translation>Riscaldamento chiesa</translation>
    </message>
    <message>
        <source>Paczka Caritas</source>
        <translation>Pacco Caritas</translation>
    </message>
    <message>
        <source>Potrzebuję biuletynu na tę niedzielę ze słowem proboszcza i ogłoszeniami duszpasterskimi.</source>
        <translation>Serve un bollettino per questa domenica con il pensiero del parroco e gli avvisi.</translation>
    </message>
    <message>
        <source>Przygotuj plan i zapowiedź wizyty duszpasterskiej (kolędy) w domach parafian.</source>
        <translation>Prepara programma e annuncio per la visita pastorale e benedizione delle famiglie.</translation>
    </message>
    <message>
        <source>Przygotuj zbiórkę celową na pilny remont dachu i renowację świątyni.</source>
        <translation>Prepara una raccolta fondi per riparazioni urgenti al tetto e restauro della chiesa.</translation>
    </message>
    <message>
        <source>Remont dachu</source>
        <translation>Restauro del tetto</translation>
    </message>
    <message>
        <source>Stwórz apel o wsparcie świątecznej paczki Caritas dla potrzebujących rodzin.</source>
        <translation>Crea un appello per sostenere i pacchi alimentari Caritas per famiglie bisognose.</translation>
    </message>
    <message>
        <source>Tutaj wpisz własny pomysł na newsletter parafialny lub wybierz go z bazy gotowych newsletterów</source>
        <translation>Inserisci qui la tua idea per il bollettino o selezionala dalla banca modelli</translation>
    </message>
    <message>
        <source>Wizyta duszpasterska</source>
        <translation>Benedizione case</translation>
    </message>
    <message>
        <source>Zbieram na ogrzewanie kościoła na zimę, przygotuj apel duszpasterski, cel zbiórki i newsletter.</source>
        <translation>Raccolta per il riscaldamento invernale della chiesa, prepara appello pastorale, obiettivo e bollettino.</translation>
    </message>
    <message>
        <source>np. Apel o wsparcie zbiórki na ogrzewanie kościoła na zimowe miesiące...</source>
        <translation>ad es. Appello a sostenere la raccolta per il riscaldamento della chiesa in inverno...</translation>
    </message>
    <message>
        <source>np. Informacje organizacyjne dla rodziców dzieci I Komunii Świętej i bierzmowania...</source>
        <translation>ad es. Informazioni pratiche per i genitori dei bambini della Prima Comunione e della Cresima...</translation>
    </message>
    <message>
        <source>np. Montaż paneli fotowoltaicznych – budujemy samowystarczalną eko-parafię...</source>
        <translation>ad es. Installazione di pannelli solari – costruiamo una parrocchia ecologica autosufficiente...</translation>
    </message>
    <message>
        <source>np. Niedzielny biuletyn ze słowem proboszcza i ogłoszeniami duszpasterskimi...</source>
        <translation>ad es. Bollettino domenicale con il pensiero del parroco e gli avvisi parrocchiali...</translation>
    </message>
    <message>
        <source>np. Podziękowanie parafianom za ofiary na renowację organów piszczałkowych...</source>
        <translation>ad es. Ringraziamento ai parrocchiani per le offerte per il restauro dell&apos;organo...</translation>
    </message>
    <message>
        <source>np. Zapowiedź wizyty duszpasterskiej (kolędy) i plan spotkań z rodzinami...</source>
        <translation>ad es. Annuncio della benedizione delle case e calendario degli incontri con le famiglie...</translation>
    </message>
    <message>
        <source>np. Zaproszenie młodzieży i rodziców na rekolekcje parafialne...</source>
        <translation>ad es. Invito ai giovani e ai genitori agli esercizi spirituali parrocchiali...</translation>
    </message>
    <message>
        <source>np. Zaproszenie na odpust parafialny i festyn integracyjny przy plebanii...</source>
        <translation>ad es. Invito alla festa patronale e alla sagra presso la canonica...</translation>
    </message>
    <message>
        <source>np. Zbiórka celowa na pilny remont zabytkowego dachu i wieży kościoła...</source>
        <translation>ad es. Raccolta fondi per il restauro urgente del tetto storico e del campanile...</translation>
    </message>
    <message>
        <source>np. Świąteczna paczka Caritas i pomoc dla potrzebujących rodzin...</source>
        <translation>ad es. Pacco natalizio Caritas e aiuto alle famiglie bisognose...</translation>
    </message>
</context>
<context>
    <name>NewsletterTemplatesDialog</name>
    <message>
        <source>%1 gotowych wzorów</source>
        <translation>%1 modelli pronti</translation>
    </message>
    <message>
        <source>Baza Gotowych Newsletterów</source>
        <translation>Bollettini pronti</translation>
    </message>
    <message>
        <source>Biuletyny</source>
        <translation>Bollettini</translation>
    </message>
    <message>
        <source>Caritas i Pomoc</source>
        <translation>Caritas e aiuto</translation>
    </message>
    <message>
        <source>Duszpasterstwo</source>
        <translation>Pastorale</translation>
    </message>
    <message>
        <source>Inwestycje</source>
        <translation>Investimenti</translation>
    </message>
    <message>
        <source>Nie znaleziono wzorców dla podanych kryteriów</source>
        <translation>Nessun modello corrisponde a questi criteri</translation>
    </message>
    <message>
        <source>Stałe Wsparcie</source>
        <translation>Sostegno regolare</translation>
    </message>
    <message>
        <source>Szukaj wzorca (np. ogrzewanie, dach, kolęda)...</source>
        <translation>Cerca un modello (ad es. riscaldamento, tetto, benedizione delle case)...</translation>
    </message>
    <message>
        <source>Wszystkie</source>
        <translation>Tutti</translation>
    </message>
    <message>
        <source>Wybierz sprawdzony wzorzec duszpasterski, zbiórkę celową lub biuletyn</source>
        <translation>Scegli un modello pastorale collaudato, una raccolta o un bollettino</translation>
    </message>
    <message>
        <source>Wybierz szablon</source>
        <translation>Scegli il modello</translation>
    </message>
    <message>
        <source>Zbiórki Celowe</source>
        <translation>Raccolte fondi</translation>
    </message>
    <message>
        <source>Cel: %1 zł</source>
        <translation>Obiettivo: %1 PLN</translation>
    </message>
</context>
<context>
    <name>NotificationSettingsDialog</name>
    <message>
        <source>Aplikacje urządzenia</source>
        <translation>Applicazioni del dispositivo</translation>
    </message>
    <message>
        <source>Bramka SMS API</source>
        <translation>Gateway SMS API</translation>
    </message>
    <message>
        <source>Chmura Sarvel</source>
        <translation>Cloud Sarvel</translation>
    </message>
    <message>
        <source>Dla administratorów IT parafii: podłącz własną skrzynkę pocztową parafii oraz własną bramkę SMS.</source>
        <translation>Per gli amministratori IT della parrocchia: collega la casella di posta e il gateway SMS della parrocchia.</translation>
    </message>
    <message>
        <source>Dołącza w stopce elegancką informację o wygenerowaniu wiadomości przez Sarvel na zlecenie parafii.</source>
        <translation>Include una nota a piè di pagina elegante che indica che il messaggio è stato generato da Sarvel per la parrocchia.</translation>
    </message>
    <message>
        <source>Hasło / hasło aplikacji</source>
        <translation>Password / password dell&apos;applicazione</translation>
    </message>
    <message>
        <source>Kanał powiadomień</source>
        <translation>Canale di notifiche</translation>
    </message>
    <message>
        <source>Konfiguracja SMTP</source>
        <translation>Configurazione SMTP</translation>
    </message>
    <message>
        <source>Nie udało się zapisać haseł w pęku kluczy systemu: %1</source>
        <translation>Impossibile salvare le password nel portachiavi di sistema: %1</translation>
    </message>
    <message>
        <source>Otwiera domyślny program pocztowy lub systemową aplikację wiadomości na telefonie z przygotowaną treścią.</source>
        <translation>Apre il client di posta predefinito o l&apos;applicazione di messaggistica del dispositivo con il testo predisposto.</translation>
    </message>
    <message>
        <source>Pole nadawcy</source>
        <translation>Campo mittente</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Porta</translation>
    </message>
    <message>
        <source>Połączenie z serwerem mailingowym Sarvel aktywne i w 100 % sprawne ✓</source>
        <translation>Connessione al server di posta Sarvel attiva e operativa al 100 % ✓</translation>
    </message>
    <message>
        <source>Prestiżowa stopka duszpasterska Sarvel</source>
        <translation>Piè di pagina pastorale Sarvel</translation>
    </message>
    <message>
        <source>Serwer SMTP (host)</source>
        <translation>Server SMTP (host)</translation>
    </message>
    <message>
        <source>Testuj połączenie</source>
        <translation>Testa connessione</translation>
    </message>
    <message>
        <source>Token / klucz API SMS</source>
        <translation>Token / chiave API SMS</translation>
    </message>
    <message>
        <source>Ustawienia kanału powiadomień zostały pomyślnie zapisane.</source>
        <translation>Le impostazioni del canale di notifica sono state salvate con successo.</translation>
    </message>
    <message>
        <source>Użytkownik / e-mail</source>
        <translation>Utente / e-mail</translation>
    </message>
    <message>
        <source>Wewnętrzny silnik powiadomień Sarvel nie odpowiada bezpośrednio – aktywny automatyczny tryb awaryjny.</source>
        <translation>Il motore di notifica interno di Sarvel non risponde direttamente – modalità failover automatica attiva.</translation>
    </message>
    <message>
        <source>Wybierz sposób doręczania wiadomości e-mail i SMS do zamawiających intencje parafian.</source>
        <translation>Scegli come inviare e-mail e SMS ai parrocchiani che richiedono intenzioni.</translation>
    </message>
    <message>
        <source>Wysyłka natychmiastowa w tle bezpośrednio z certyfikowanych serwerów Sarvel. Gwarancja 100 % dostarczalności (SPF/DKIM/DMARC) bez lądowania w spamie. Zero konfiguracji technicznej – działa od razu.</source>
        <translation>Invio istantaneo in background direttamente dai server certificati Sarvel. Garanzia di recapitabilità al 100 % (SPF/DKIM/DMARC) senza finire nello spam. Zero configurazione tecnica – funziona immediatamente.</translation>
    </message>
    <message>
        <source>Własny serwer SMTP i SMS</source>
        <translation>Server SMTP e SMS personalizzato</translation>
    </message>
    <message>
        <source>ZALECANE DLA PARAFII</source>
        <translation>CONSIGLIATO PER LA PARROCCHIA</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Zapisz</source>
        <translation>Salva</translation>
    </message>
</context>
<context>
    <name>NotificationSettingsProviders</name>
    <message>
        <source>Brak dostępu do pęku kluczy systemu.</source>
        <translation>Il portachiavi di sistema non è accessibile.</translation>
    </message>
</context>
<context>
    <name>OcrRecognitionService</name>
    <message>
        <source>Błąd przetwarzania: %1</source>
        <translation>Errore di elaborazione: %1</translation>
    </message>
</context>
<context>
    <name>OcrRemoteDatasource</name>
    <message>
        <source>Nie ustawiono serwera OCR ani klucza modelu wizyjnego. %1</source>
        <translation>Non è impostato alcun server OCR né una chiave del modello di visione. %1</translation>
    </message>
    <message>
        <source>Podaj adres serwera OCR w Ustawieniach (OCR) albo ustaw klucz GEMINI_API_KEY lub OPENROUTER_API_KEY w zmiennych środowiskowych lub w pęku kluczy systemu.</source>
        <translation>Inserisci l&apos;indirizzo del server OCR in Impostazioni (OCR), oppure imposta GEMINI_API_KEY o OPENROUTER_API_KEY nell&apos;ambiente o nel portachiavi di sistema.</translation>
    </message>
    <message>
        <source>Serwer OCR nie odpowiada, a nie ustawiono klucza modelu wizyjnego. %1</source>
        <translation>Il server OCR non risponde e non è impostata alcuna chiave del modello di visione. %1</translation>
    </message>
</context>
<context>
    <name>OcrTestPage</name>
    <message>
        <source>Konfiguracja</source>
        <translation>Configurazione</translation>
    </message>
    <message>
        <source>Odczyt: serwer OCR %1</source>
        <translation>Lettura: server OCR %1</translation>
    </message>
    <message>
        <source>Odczyt: wbudowany silnik wizyjny (Gemini / OpenRouter)</source>
        <translation>Lettura: motore di visione integrato (Gemini / OpenRouter)</translation>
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
        <translation>Verifica...</translation>
    </message>
    <message>
        <source>Sprawdź odczytywanie zdjęć</source>
        <translation>Prova la lettura delle foto</translation>
    </message>
    <message>
        <source>Status serwisu</source>
        <translation>Stato del servizio</translation>
    </message>
    <message>
        <source>Wybierz zdjęcie do odczytania</source>
        <translation>Scegli una foto da leggere</translation>
    </message>
</context>
<context>
    <name>OcrUploadSheet</name>
    <message>
        <source>Akt %1</source>
        <translation>Atto %1</translation>
    </message>
    <message>
        <source>Akt %1 (%2)</source>
        <translation>Atto %1 (%2)</translation>
    </message>
    <message>
        <source>Akt %1/%2: %3</source>
        <translation>Atto %1/%2: %3</translation>
    </message>
    <message>
        <source>Automatyczne odczytywanie danych ze skanu lub zdjęcia metryki</source>
        <translation>Lettura automatica dei dati da una scansione o foto di un atto</translation>
    </message>
    <message>
        <source>Bierzmowanie</source>
        <translation>Cresima</translation>
    </message>
    <message>
        <source>Brak wykrytych aktów na stronie.</source>
        <translation>Nessun atto rilevato nella pagina.</translation>
    </message>
    <message>
        <source>Chrzest</source>
        <translation>Battesimo</translation>
    </message>
    <message>
        <source>Chrzestni</source>
        <translation>Padrini</translation>
    </message>
    <message>
        <source>Cyfryzacja ze skanu</source>
        <translation>Digitalizzazione da scansione</translation>
    </message>
    <message>
        <source>Data sakramentu</source>
        <translation>Data del sacramento</translation>
    </message>
    <message>
        <source>Data urodzenia</source>
        <translation>Data di nascita</translation>
    </message>
    <message>
        <source>I Komunia</source>
        <translation>Prima Comunione</translation>
    </message>
    <message>
        <source>Intencje</source>
        <translation>Intenzioni</translation>
    </message>
    <message>
        <source>Korekta</source>
        <translation>Correzione</translation>
    </message>
    <message>
        <source>Matka</source>
        <translation>Madre</translation>
    </message>
    <message>
        <source>Miejscowość / Parafia</source>
        <translation>Località / Parrocchia</translation>
    </message>
    <message>
        <source>Nieznany</source>
        <translation>Sconosciuto</translation>
    </message>
    <message>
        <source>Odczytany tekst:</source>
        <translation>Testo letto:</translation>
    </message>
    <message>
        <source>Odczytywanie danych...</source>
        <translation>Lettura dei dati...</translation>
    </message>
    <message>
        <source>Ofiary</source>
        <translation>Offerte</translation>
    </message>
    <message>
        <source>Ojciec</source>
        <translation>Padre</translation>
    </message>
    <message>
        <source>Pewność %1</source>
        <translation>Affidabilità %1</translation>
    </message>
    <message>
        <source>Pokaż surowy tekst odczytany z księgi</source>
        <translation>Mostra il testo grezzo letto dal registro</translation>
    </message>
    <message>
        <source>Pokaż tekst</source>
        <translation>Mostra testo</translation>
    </message>
    <message>
        <source>Rodzina</source>
        <translation>Famiglia</translation>
    </message>
    <message>
        <source>Skanuj</source>
        <translation>Scansiona</translation>
    </message>
    <message>
        <source>Sprawdź odczytywanie zdjęć</source>
        <translation>Prova la lettura delle foto</translation>
    </message>
    <message>
        <source>Ukryj surowy tekst odczytany z księgi</source>
        <translation>Nascondi il testo grezzo letto dal registro</translation>
    </message>
    <message>
        <source>Ukryj tekst</source>
        <translation>Nascondi testo</translation>
    </message>
    <message>
        <source>Uwagi</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Weryfikacja</source>
        <translation>Verifica</translation>
    </message>
    <message>
        <source>Wstaw akt %1</source>
        <translation>Inserisci l&apos;atto %1</translation>
    </message>
    <message>
        <source>Wstaw do chrztów</source>
        <translation>Inserisci nei battesimi</translation>
    </message>
    <message>
        <source>Wstaw odczytany akt do formularza księgi chrztów</source>
        <translation>Inserisci l&apos;atto letto nel modulo dei battesimi</translation>
    </message>
    <message>
        <source>Wstaw wszystkie (%1)</source>
        <translation>Inserisci tutti (%1)</translation>
    </message>
    <message>
        <source>Wstaw wszystkie wykryte akty do księgi parafialnej</source>
        <translation>Inserisci tutti gli atti rilevati nel registro parrocchiale</translation>
    </message>
    <message>
        <source>Wybierz z Galerii</source>
        <translation>Scegli dalla galleria</translation>
    </message>
    <message>
        <source>Wysoka</source>
        <translation>Alta</translation>
    </message>
    <message>
        <source>Zgon</source>
        <translation>Decesso</translation>
    </message>
    <message>
        <source>Ślub</source>
        <translation>Matrimonio</translation>
    </message>
    <message>
        <source>Świadkowie</source>
        <translation>Testimoni</translation>
    </message>
    <message>
        <source>⚠ Genealogiczne ostrzeżenia / anomalie:
</source>
        <translation>⚠ Avvisi genealogici / anomalie:
</translation>
    </message>
</context>
<context>
    <name>OfferingCsvDatasource</name>
    <message>
        <source>Nieczytelna data: %1</source>
        <translation>Data illeggibile: %1</translation>
    </message>
    <message>
        <source>Nieczytelna kwota: %1</source>
        <translation>Importo illeggibile: %1</translation>
    </message>
</context>
<context>
    <name>OfferingFormDialog</name>
    <message>
        <source>Anuluj</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Błąd: %1</source>
        <translation>Errore: %1</translation>
    </message>
    <message>
        <source>Data ofiary</source>
        <translation>Data dell&apos;offerta</translation>
    </message>
    <message>
        <source>Data ofiary musi być między %1 a %2</source>
        <translation>La data dell&apos;offerta deve essere tra il %1 e il %2</translation>
    </message>
    <message>
        <source>Dodaj</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Edytuj ofiarę</source>
        <translation>Modifica offerta</translation>
    </message>
    <message>
        <source>Kategoria</source>
        <translation>Categoria</translation>
    </message>
    <message>
        <source>Kwota (PLN)</source>
        <translation>Importo (PLN)</translation>
    </message>
    <message>
        <source>Kwota musi być &gt; 0</source>
        <translation>L&apos;importo deve essere &gt; 0</translation>
    </message>
    <message>
        <source>Metoda płatności</source>
        <translation>Metodo di pagamento</translation>
    </message>
    <message>
        <source>Nowa ofiara</source>
        <translation>Nuova offerta</translation>
    </message>
    <message>
        <source>Ofiarodawca (opcjonalnie)</source>
        <translation>Offerente (facoltativo)</translation>
    </message>
    <message>
        <source>Opis (opcjonalnie)</source>
        <translation>Descrizione (facoltativa)</translation>
    </message>
    <message>
        <source>Podaj kwotę</source>
        <translation>Inserisci l&apos;importo</translation>
    </message>
    <message>
        <source>Wybierz kategorię</source>
        <translation>Scegli una categoria</translation>
    </message>
    <message>
        <source>Zapisz</source>
        <translation>Salva</translation>
    </message>
</context>
<context>
    <name>OfferingProviders</name>
    <message>
        <source>Dodano ofiarę</source>
        <translation>Offerta aggiunta</translation>
    </message>
    <message>
        <source>Zaktualizowano ofiarę</source>
        <translation>Offerta aggiornata</translation>
    </message>
</context>
<context>
    <name>OfferingsPage</name>
    <message>
        <source>%1 — %2 (%3% całego wolumenu)</source>
        <translation>%1 — %2 (%3% del totale)</translation>
    </message>
    <message>
        <source>Bez kategorii</source>
        <translation>Senza categoria</translation>
    </message>
    <message>
        <source>Bieżące wpływy</source>
        <translation>Entrate correnti</translation>
    </message>
    <message>
        <source>Bieżące wpływy, ofiary ze strony WWW oraz z intencji</source>
        <translation>Entrate correnti, offerte dal sito web e dalle intenzioni</translation>
    </message>
    <message>
        <source>Brak przypisanych celów w wybranym okresie.</source>
        <translation>Nessuna destinazione nel periodo scelto.</translation>
    </message>
    <message>
        <source>Brak transakcji w wybranym okresie.</source>
        <translation>Nessuna transazione nel periodo scelto.</translation>
    </message>
    <message>
        <source>Brak wyników wyszukiwania</source>
        <translation>Nessun risultato</translation>
    </message>
    <message>
        <source>Błąd eksportu ofiar: %1</source>
        <translation>Errore nell&apos;esportazione delle offerte: %1</translation>
    </message>
    <message>
        <source>Błąd eksportu szablonu ofiar: %1</source>
        <translation>Errore nell&apos;esportazione del modello: %1</translation>
    </message>
    <message numerus="yes">
        <source>Cofnij import ofiar (%n rekordów)</source>
        <translation>
            <numerusform>Annulla importazione offerte (%n record)</numerusform>
            <numerusform>Annulla importazione offerte (%n record)</numerusform>
        </translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Dodaj ofiarę</source>
        <translation>Aggiungi offerta</translation>
    </message>
    <message>
        <source>Dyktuj ofiarę</source>
        <translation>Detta un&apos;offerta</translation>
    </message>
    <message>
        <source>Dziś</source>
        <translation>Oggi</translation>
    </message>
    <message>
        <source>Gotówka (kancelaria)</source>
        <translation>Contanti (segreteria)</translation>
    </message>
    <message>
        <source>Gotówka (wpłata bezpośrednia w kancelarii)</source>
        <translation>Contanti (versati in segreteria)</translation>
    </message>
    <message>
        <source>Inna forma wpłaty</source>
        <translation>Altra forma di pagamento</translation>
    </message>
    <message>
        <source>Intencja</source>
        <translation>Intenzione</translation>
    </message>
    <message>
        <source>Intencja mszalna</source>
        <translation>Intenzione della Messa</translation>
    </message>
    <message>
        <source>Kanał wpłaty</source>
        <translation>Canale</translation>
    </message>
    <message>
        <source>Kanały i metody wpłat</source>
        <translation>Canali e metodi di pagamento</translation>
    </message>
    <message>
        <source>Karty płatnicze (Stripe)</source>
        <translation>Carte di pagamento (Stripe)</translation>
    </message>
    <message>
        <source>Księga ofiar</source>
        <translation>Registro delle offerte</translation>
    </message>
    <message>
        <source>Księga ofiar jest pusta</source>
        <translation>Il registro delle offerte è vuoto</translation>
    </message>
    <message>
        <source>Kwota</source>
        <translation>Importo</translation>
    </message>
    <message>
        <source>Nie udało się cofnąć importu ofiar.</source>
        <translation>Impossibile annullare l&apos;importazione delle offerte.</translation>
    </message>
    <message>
        <source>Nie udało się przywrócić importu ofiar.</source>
        <translation>Impossibile ripristinare l&apos;importazione delle offerte.</translation>
    </message>
    <message>
        <source>Odczyt ofiar: dodano %1, błędy %2</source>
        <translation>Lettura offerte: %1 aggiunte, %2 errori</translation>
    </message>
    <message>
        <source>Ofiara anonimowa</source>
        <translation>Offerta anonima</translation>
    </message>
    <message>
        <source>Ofiarodawca</source>
        <translation>Donatore</translation>
    </message>
    <message>
        <source>Ofiary i wpływy</source>
        <translation>Offerte e entrate</translation>
    </message>
    <message>
        <source>Ogólna</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>Podsumowanie i wpływy</source>
        <translation>Riepilogo ed entrate</translation>
    </message>
    <message>
        <source>Podyktuj głosowo treść nowej ofiary</source>
        <translation>Detta a voce una nuova offerta</translation>
    </message>
    <message>
        <source>Pomyślnie wyeksportowano ofiar do: %1</source>
        <translation>Offerte esportate in: %1</translation>
    </message>
    <message>
        <source>Pomyślnie wyeksportowano szablonu ofiar do: %1</source>
        <translation>Modello delle offerte esportato in: %1</translation>
    </message>
    <message>
        <source>Przelew bankowy</source>
        <translation>Bonifico bancario</translation>
    </message>
    <message>
        <source>Przeznaczenie</source>
        <translation>Destinazione</translation>
    </message>
    <message>
        <source>Przeznaczenie i cele ofiar</source>
        <translation>Destinazione delle offerte</translation>
    </message>
    <message>
        <source>Płatność BLIK</source>
        <translation>Pagamento BLIK</translation>
    </message>
    <message>
        <source>Szukaj ofiarodawcy, opisu, kwoty, numeru operacji...</source>
        <translation>Cerca donatore, descrizione, importo, numero di operazione...</translation>
    </message>
    <message>
        <source>Tytuł i opis</source>
        <translation>Titolo e descrizione</translation>
    </message>
    <message>
        <source>W tym miesiącu</source>
        <translation>Questo mese</translation>
    </message>
    <message>
        <source>W tym roku</source>
        <translation>Quest&apos;anno</translation>
    </message>
    <message>
        <source>W tym tygodniu</source>
        <translation>Questa settimana</translation>
    </message>
    <message>
        <source>WWW (Karty / Stripe)</source>
        <translation>Web (carte / Stripe)</translation>
    </message>
    <message>
        <source>Wczytaj ze zdjęcia lub pliku</source>
        <translation>Leggi da una foto o un file</translation>
    </message>
    <message>
        <source>Widok kart (Apple Card)</source>
        <translation>Vista a schede</translation>
    </message>
    <message>
        <source>Widok tabelaryczny</source>
        <translation>Vista a tabella</translation>
    </message>
    <message>
        <source>Wpisy: %1 · Razem: %2</source>
        <translation>Voci: %1 · Totale: %2</translation>
    </message>
    <message>
        <source>Wszystkie</source>
        <translation>Tutte</translation>
    </message>
    <message>
        <source>Wszystkie cele</source>
        <translation>Tutte le destinazioni</translation>
    </message>
    <message>
        <source>Wybierz parafię przed importem ofiar.</source>
        <translation>Scegli una parrocchia prima di importare le offerte.</translation>
    </message>
    <message>
        <source>Wyczyść filtry</source>
        <translation>Cancella i filtri</translation>
    </message>
    <message>
        <source>Zapis lokalny</source>
        <translation>Salvato in locale</translation>
    </message>
    <message>
        <source>Zarejestruj nową ofiarę lub wpływ</source>
        <translation>Registra una nuova offerta o entrata</translation>
    </message>
    <message>
        <source>Zsynchronizowano</source>
        <translation>Sincronizzato</translation>
    </message>
    <message>
        <source>🌐 Ze strony WWW</source>
        <translation>🌐 Dal sito web</translation>
    </message>
    <message>
        <source>💵 Gotówka</source>
        <translation>💵 Contanti</translation>
    </message>
    <message>
        <source>🔄 Zsynchronizowane</source>
        <translation>🔄 Sincronizzate</translation>
    </message>
    <message>
        <source>🕯️ Z intencji</source>
        <translation>🕯️ Dalle intenzioni</translation>
    </message>
</context>
<context>
    <name>OfficeTexts</name>
    <message>
        <source>Kancelaria</source>
        <translation>Cancelleria</translation>
    </message>
    <message>
        <source>Rejestr</source>
        <translation>Registro</translation>
    </message>
</context>
<context>
    <name>ParishDataTransferDialog</name>
    <message>
        <source>Anuluj</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Błąd eksportu: %1</source>
        <translation>Esportazione non riuscita: %1</translation>
    </message>
    <message>
        <source>Błąd importu: %1</source>
        <translation>Importazione non riuscita: %1</translation>
    </message>
    <message>
        <source>Eksport</source>
        <translation>Esportazione</translation>
    </message>
    <message>
        <source>Eksport danych</source>
        <translation>Esportazione dei dati</translation>
    </message>
    <message>
        <source>Eksport danych / Import danych</source>
        <translation>Esportazione / importazione dei dati</translation>
    </message>
    <message>
        <source>Eksportuj</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>Generowanie zrzutu bazy danych parafii...</source>
        <translation>Generazione dell&apos;esportazione del database parrocchiale...</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importazione</translation>
    </message>
    <message>
        <source>Import danych</source>
        <translation>Importazione dei dati</translation>
    </message>
    <message>
        <source>Import zakończony sukcesem! %1 (zaimportowano rekordów: %2</source>
        <translation>Importazione riuscita. %1 (record importati: %2</translation>
    </message>
    <message>
        <source>Importuj</source>
        <translation>Importa</translation>
    </message>
    <message>
        <source>Kopiuj JSON</source>
        <translation>Copia JSON</translation>
    </message>
    <message>
        <source>Niepoprawny format JSON: %1</source>
        <translation>JSON non valido: %1</translation>
    </message>
    <message>
        <source>Parafia zrzutu: %1</source>
        <translation>Parrocchia dell&apos;esportazione: %1</translation>
    </message>
    <message>
        <source>Pomyślnie wygenerowano pakiet danych!
Tabel: %1, Data: %2</source>
        <translation>Il pacchetto di dati è stato generato.
Tabelle: %1, data: %2</translation>
    </message>
    <message>
        <source>Weryfikacja schematu i importowanie rekordów...</source>
        <translation>Verifica dello schema e importazione dei record...</translation>
    </message>
    <message>
        <source>Wklej lub załaduj zrzut JSON danych parafii.</source>
        <translation>Incolla o carica un&apos;esportazione JSON dei dati della parrocchia.</translation>
    </message>
    <message>
        <source>Wklej zrzut danych JSON:</source>
        <translation>Incolla l&apos;esportazione dei dati JSON:</translation>
    </message>
    <message>
        <source>Wpisz nazwę parafii...</source>
        <translation>Scrivi il nome della parrocchia...</translation>
    </message>
    <message>
        <source>Wpisz pełną nazwę parafii docelowej, aby potwierdzić import zrzutu innej parafii.</source>
        <translation>Scrivi il nome completo della parrocchia di destinazione per confermare l&apos;importazione dell&apos;esportazione di un&apos;altra parrocchia.</translation>
    </message>
    <message>
        <source>Zakres tabel:</source>
        <translation>Tabelle:</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Zestawienie wyeksportowanych rekordów:</source>
        <translation>Record esportati:</translation>
    </message>
    <message>
        <source>Zrzut bazy danych JSON został pomyślnie skopiowany do schowka!</source>
        <translation>L&apos;esportazione JSON del database è stata copiata negli appunti.</translation>
    </message>
    <message>
        <source>Zrzut pochodzi z innej parafii. Aby zapisać go w parafii „%1”, wpisz jej pełną nazwę:</source>
        <translation>L&apos;esportazione proviene da un&apos;altra parrocchia. Per salvarla nella parrocchia «%1», scrivi il suo nome completo:</translation>
    </message>
    <message>
        <source>inna niż docelowa (</source>
        <translation>diversa da quella di destinazione (</translation>
    </message>
    <message>
        <source>⚠️ Uwaga: Import nadpisze lub scali rekordy zgodnie z identyfikatorami UUID w bazie.</source>
        <translation>⚠️ Attenzione: l&apos;importazione sovrascrive o unisce i record in base ai loro UUID.</translation>
    </message>
</context>
<context>
    <name>ParishDetailsStep</name>
    <message>
        <source>%1   Wybierz</source>
        <translation>%1   Scegli</translation>
    </message>
    <message>
        <source>Adres i lokalizacja</source>
        <translation>Indirizzo e posizione</translation>
    </message>
    <message>
        <source>Błąd: %1</source>
        <translation>Errore: %1</translation>
    </message>
    <message>
        <source>Dane podstawowe</source>
        <translation>Dati di base</translation>
    </message>
    <message>
        <source>Jeśli jesteś prawowitym administratorem lub proboszczem parafii:</source>
        <translation>Se sei l&apos;amministratore legittimo o il parroco della parrocchia:</translation>
    </message>
    <message>
        <source>Kompletność danych:</source>
        <translation>Completezza dei dati:</translation>
    </message>
    <message>
        <source>Konto dla tej parafii zostało już utworzone przez innego administratora.</source>
        <translation>Un altro amministratore ha già creato l&apos;account di questa parrocchia.</translation>
    </message>
    <message>
        <source>Nie udało się otworzyć programu pocztowego, więc zgłoszenie nie zostało wysłane. Napisz na adres %1, podając nazwę parafii, miejscowość i adres konta.</source>
        <translation>Non è stato possibile aprire il programma di posta, quindi la segnalazione non è stata inviata. Scrivi a %1 indicando il nome della parrocchia, la località e l&apos;indirizzo dell&apos;account.</translation>
    </message>
    <message>
        <source>Parafia jest już zarejestrowana w Sarvel</source>
        <translation>La parrocchia è già registrata in Sarvel</translation>
    </message>
    <message>
        <source>Podpowiedzi z bazy (%1):</source>
        <translation>Suggerimenti dall&apos;elenco (%1):</translation>
    </message>
    <message>
        <source>Skontaktuj się z administratorem w celu weryfikacji tożsamości</source>
        <translation>Contatta l&apos;amministratore per verificare la tua identità</translation>
    </message>
    <message>
        <source>Superadministrator Sarvel po weryfikacji dekretu biskupa / tożsamości odblokuje rejestrację konta parafii na Twój adres e-mail.</source>
        <translation>Dopo la verifica del decreto del vescovo o della tua identità, il superamministratore Sarvel sblocca la registrazione dell&apos;account della parrocchia per il tuo indirizzo e-mail.</translation>
    </message>
    <message>
        <source>Uzupełniono dane: %1</source>
        <translation>Dati compilati: %1</translation>
    </message>
    <message>
        <source>Weryfikacja parafii</source>
        <translation>Verifica della parrocchia</translation>
    </message>
    <message>
        <source>Wyślij zgłoszenie</source>
        <translation>Invia la segnalazione</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Zgłoszenie do Superadministratora Sarvel</source>
        <translation>Segnalazione al superamministratore Sarvel</translation>
    </message>
    <message>
        <source>Zgłoszenie weryfikacji zostało przekazane do Superadmina.</source>
        <translation>La richiesta di verifica è stata inoltrata al superadmin.</translation>
    </message>
    <message>
        <source>Zgłoś do Superadmina</source>
        <translation>Segnala al superadmin</translation>
    </message>
    <message>
        <source>Zmień dane</source>
        <translation>Modifica i dati</translation>
    </message>
    <message>
        <source>☎ Kontakt i finanse</source>
        <translation>☎ Contatti e finanze</translation>
    </message>
</context>
<context>
    <name>ParishImagePreview</name>
    <message>
        <source>Brak możliwości wczytania podpisu.</source>
        <translation>Impossibile leggere la firma.</translation>
    </message>
    <message>
        <source>Nie udało się pobrać logo z podanego adresu sieciowego.</source>
        <translation>Impossibile scaricare il logo dall&apos;indirizzo indicato.</translation>
    </message>
    <message>
        <source>Nie udało się wczytać logo (format Base64).</source>
        <translation>Impossibile leggere il logo (Base64).</translation>
    </message>
    <message>
        <source>Nie udało się wczytać pliku logo z dysku.</source>
        <translation>Impossibile leggere il file del logo.</translation>
    </message>
    <message>
        <source>Nie udało się wczytać podpisu (format Base64).</source>
        <translation>Impossibile leggere la firma (Base64).</translation>
    </message>
    <message>
        <source>Nie udało się wyświetlić podpisu.</source>
        <translation>Impossibile mostrare la firma.</translation>
    </message>
</context>
<context>
    <name>ParishImageSteps</name>
    <message>
        <source>Anuluj</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Brak przypisanego logo</source>
        <translation>Nessun logo</translation>
    </message>
    <message>
        <source>Brak przypisanego podpisu</source>
        <translation>Nessuna firma</translation>
    </message>
    <message>
        <source>Czy na pewno chcesz usunąć aktualne logo parafii? Operacji nie można cofnąć.</source>
        <translation>Rimuovere il logo della parrocchia? L&apos;operazione non si può annullare.</translation>
    </message>
    <message>
        <source>Czy na pewno chcesz usunąć obecny podpis proboszcza? Operacji nie można cofnąć.</source>
        <translation>Rimuovere la firma del parroco? L&apos;operazione non si può annullare.</translation>
    </message>
    <message>
        <source>Dodaj cyfrowy podpis lub faksymile proboszcza w formacie PNG z przezroczystością, aby automatycznie umieszczać go na generowanych metrykach i zaświadczeniach sakramentalnych.</source>
        <translation>Aggiungi la firma o il facsimile del parroco in PNG trasparente da apporre sui certificati generati.</translation>
    </message>
    <message>
        <source>Dodaj oficjalny herb lub logo parafii, aby automatycznie personalizować wydruki metryk, kancelarię i dokumenty.</source>
        <translation>Aggiungi lo stemma o il logo della parrocchia per personalizzare certificati, segreteria e documenti.</translation>
    </message>
    <message>
        <source>Dodaj podpis</source>
        <translation>Aggiungi la firma</translation>
    </message>
    <message>
        <source>Logo Parafialne</source>
        <translation>Logo della parrocchia</translation>
    </message>
    <message>
        <source>Podgląd aktywnego logo</source>
        <translation>Logo attuale</translation>
    </message>
    <message>
        <source>Podgląd aktywnego podpisu</source>
        <translation>Firma attuale</translation>
    </message>
    <message>
        <source>Podpis Proboszcza</source>
        <translation>Firma del parroco</translation>
    </message>
    <message>
        <source>Usunięcie logo</source>
        <translation>Rimozione del logo</translation>
    </message>
    <message>
        <source>Usunięcie podpisu</source>
        <translation>Rimozione della firma</translation>
    </message>
    <message>
        <source>Usuń aktualne logo</source>
        <translation>Rimuovi il logo attuale</translation>
    </message>
    <message>
        <source>Usuń aktualny podpis proboszcza</source>
        <translation>Rimuovi la firma del parroco</translation>
    </message>
    <message>
        <source>Usuń logo</source>
        <translation>Rimuovi il logo</translation>
    </message>
    <message>
        <source>Usuń podpis</source>
        <translation>Rimuovi la firma</translation>
    </message>
    <message>
        <source>Wgraj nowy plik podpisu</source>
        <translation>Carica un nuovo file della firma</translation>
    </message>
    <message>
        <source>Wgraj plik graficzny z dysku</source>
        <translation>Carica un&apos;immagine dal disco</translation>
    </message>
    <message>
        <source>Wgraj plik z podpisem</source>
        <translation>Carica il file della firma</translation>
    </message>
    <message>
        <source>Wgraj podpis lub faksymile w formacie PNG (najlepiej z przezroczystością), aby automatycznie sygnować wydawane dokumenty.</source>
        <translation>Carica la firma o il facsimile in PNG (meglio trasparente) per firmare i documenti rilasciati.</translation>
    </message>
    <message>
        <source>Wybierz logo</source>
        <translation>Scegli il logo</translation>
    </message>
    <message>
        <source>Wybierz nowy plik graficzny</source>
        <translation>Scegli una nuova immagine</translation>
    </message>
    <message>
        <source>Zalecany format: PNG z przezroczystością, maks. 800×800 px. Plik zostanie zapisany lokalnie na urządzeniu i zsynchronizowany po zapisaniu konfiguracji.</source>
        <translation>Formato consigliato: PNG trasparente, massimo 800×800 px. Il file resta sul dispositivo ed è sincronizzato dopo il salvataggio.</translation>
    </message>
    <message>
        <source>Zmień logo</source>
        <translation>Cambia il logo</translation>
    </message>
    <message>
        <source>Zmień podpis</source>
        <translation>Cambia la firma</translation>
    </message>
</context>
<context>
    <name>ParishImageStore</name>
    <message>
        <source>Obrazy (*.png *.jpg *.jpeg *.webp *.svg)</source>
        <translation>Immagini (*.png *.jpg *.jpeg *.webp *.svg)</translation>
    </message>
    <message>
        <source>Wybierz logo</source>
        <translation>Scegli il logo</translation>
    </message>
    <message>
        <source>Wybierz podpis</source>
        <translation>Scegli la firma</translation>
    </message>
</context>
<context>
    <name>ParishLogoManagementTile</name>
    <message>
        <source>Aktywne logo parafii</source>
        <translation>Logo della parrocchia attivo</translation>
    </message>
    <message>
        <source>Aktywny podpis cyfrowy</source>
        <translation>Firma digitale attiva</translation>
    </message>
    <message>
        <source>Błąd dekodowania obrazu</source>
        <translation>Errore di decodifica dell&apos;immagine</translation>
    </message>
    <message>
        <source>Błąd ładowania podpisu</source>
        <translation>Errore di caricamento della firma</translation>
    </message>
    <message>
        <source>Gotowe</source>
        <translation>Fatto</translation>
    </message>
    <message>
        <source>Herb lub logo parafii</source>
        <translation>Stemma o logo della parrocchia</translation>
    </message>
    <message>
        <source>Kliknij tutaj, aby wybrać plik podpisu lub pieczęci</source>
        <translation>Fai clic qui per scegliere un file di firma o di timbro</translation>
    </message>
    <message>
        <source>Logo Parafii</source>
        <translation>Logo della parrocchia</translation>
    </message>
    <message>
        <source>PNG, JPG, WebP • przezroczyste tło zalecane • max 2MB</source>
        <translation>PNG, JPG, WebP • sfondo trasparente consigliato • max 2MB</translation>
    </message>
    <message>
        <source>PNG, JPG, WebP, SVG • max 2MB • do 800×800 px</source>
        <translation>PNG, JPG, WebP, SVG • max 2MB • fino a 800×800 px</translation>
    </message>
    <message>
        <source>Podpis Cyfrowy</source>
        <translation>Firma digitale</translation>
    </message>
    <message>
        <source>Ponów</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>Przetwarzanie pliku...</source>
        <translation>Elaborazione del file...</translation>
    </message>
    <message>
        <source>Spróbuj ponownie</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>Ukryj błąd</source>
        <translation>Nascondi errore</translation>
    </message>
    <message>
        <source>Usuń</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Wgraj logo</source>
        <translation>Carica il logo</translation>
    </message>
    <message>
        <source>Wgraj podpis cyfrowy</source>
        <translation>Carica la firma digitale</translation>
    </message>
    <message>
        <source>Wybierz oficjalny plik graficzny z dysku</source>
        <translation>Scegli il file immagine ufficiale dal disco</translation>
    </message>
    <message>
        <source>Wyświetlane w nagłówkach generowanych dokumentów</source>
        <translation>Mostrato nell&apos;intestazione dei documenti generati</translation>
    </message>
    <message>
        <source>Wyświetlany na dole generowanych zaświadczeń i dokumentów</source>
        <translation>Mostrata in fondo ai certificati e documenti generati</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Zmień logo</source>
        <translation>Cambia logo</translation>
    </message>
    <message>
        <source>Zmień podpis</source>
        <translation>Cambia firma</translation>
    </message>
</context>
<context>
    <name>ParishPlaceholder</name>
    <message>
        <source>Oczekiwanie na parafię</source>
        <translation>In attesa della parrocchia</translation>
    </message>
    <message>
        <source>Trwa ładowanie danych Twojej parafii...</source>
        <translation>Caricamento dei dati della tua parrocchia...</translation>
    </message>
</context>
<context>
    <name>ParishRecordProcessNotifier</name>
    <message>
        <source>Błąd przetwarzania: %1</source>
        <translation>Errore di elaborazione: %1</translation>
    </message>
    <message>
        <source>Błąd przetwarzania: nieznany błąd</source>
        <translation>Errore di elaborazione: errore sconosciuto</translation>
    </message>
    <message>
        <source>Etap 1/2: Cyfrowy odczyt i analiza pisma...</source>
        <translation>Fase 1/2: lettura digitale e analisi della scrittura...</translation>
    </message>
    <message>
        <source>Etap 2/2: Podwójna weryfikacja i strukturyzacja pól...</source>
        <translation>Fase 2/2: doppia verifica e strutturazione dei campi...</translation>
    </message>
    <message>
        <source>Ukończono</source>
        <translation>Completato</translation>
    </message>
</context>
<context>
    <name>ParishSetupProvider</name>
    <message>
        <source>Brak danych konfiguracji do zapisu</source>
        <translation>Nessun dato di configurazione da salvare</translation>
    </message>
    <message>
        <source>Nazwa parafii jest wymagana</source>
        <translation>Il nome della parrocchia è obbligatorio</translation>
    </message>
    <message>
        <source>Użytkownik nie jest zalogowany</source>
        <translation>Nessun utente ha effettuato l&apos;accesso</translation>
    </message>
</context>
<context>
    <name>ParishSetupStepperPage</name>
    <message>
        <source>Błąd: %1</source>
        <translation>Errore: %1</translation>
    </message>
    <message>
        <source>Dane parafii</source>
        <translation>Dati della parrocchia</translation>
    </message>
    <message>
        <source>Godziny mszy</source>
        <translation>Orari delle Messe</translation>
    </message>
    <message>
        <source>Księża</source>
        <translation>Sacerdoti</translation>
    </message>
    <message>
        <source>Ustawienia parafii</source>
        <translation>Impostazioni della parrocchia</translation>
    </message>
    <message>
        <source>Zapisano ustawienia parafii</source>
        <translation>Impostazioni della parrocchia salvate</translation>
    </message>
    <message>
        <source>Zapisywanie...</source>
        <translation>Salvataggio...</translation>
    </message>
    <message>
        <source>Zapisz zmiany</source>
        <translation>Salva le modifiche</translation>
    </message>
</context>
<context>
    <name>ParishSetupWizardDialog</name>
    <message>
        <source>Dalej</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>Konfiguracja</source>
        <translation>Configurazione</translation>
    </message>
    <message>
        <source>Konfiguracja parafii</source>
        <translation>Configurazione della parrocchia</translation>
    </message>
    <message>
        <source>Krok %1 z %2</source>
        <translation>Passo %1 di %2</translation>
    </message>
    <message>
        <source>Przejdź do następnego kroku</source>
        <translation>Vai al passo successivo</translation>
    </message>
    <message>
        <source>Przerwanie konfiguracji</source>
        <translation>Interrompere la configurazione</translation>
    </message>
    <message>
        <source>Przerwij i zamknij</source>
        <translation>Interrompi e chiudi</translation>
    </message>
    <message>
        <source>System Kancelarii Parafialnej Sarvel</source>
        <translation>Sistema di segreteria parrocchiale Sarvel</translation>
    </message>
    <message>
        <source>Wróć do konfiguratora</source>
        <translation>Torna alla configurazione</translation>
    </message>
    <message>
        <source>Wróć do poprzedniego kroku</source>
        <translation>Torna al passo precedente</translation>
    </message>
    <message>
        <source>Wstecz</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Zamknij konfigurator</source>
        <translation>Chiudi la configurazione</translation>
    </message>
    <message>
        <source>Zamykając konfigurator nie będziesz mógł korzystać z aplikacji, dopóki podstawowa konfiguracja parafii nie zostanie ukończona.</source>
        <translation>Chiudendo la configurazione non potrai usare l&apos;applicazione finché la configurazione di base della parrocchia non sarà completata.</translation>
    </message>
    <message>
        <source>Zapisz</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Zapisz dane parafii bez przechodzenia dalej</source>
        <translation>Salva i dati della parrocchia senza proseguire</translation>
    </message>
    <message>
        <source>Zapisz i zakończ</source>
        <translation>Salva e termina</translation>
    </message>
    <message>
        <source>Zapisz konfigurację parafii i rozpocznij pracę</source>
        <translation>Salva la configurazione e inizia</translation>
    </message>
</context>
<context>
    <name>ParishSwitchDialog</name>
    <message>
        <source>ADRES I KONTAKT</source>
        <translation>INDIRIZZO E CONTATTI</translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Brak skonfigurowanej parafii</source>
        <translation>Nessuna parrocchia configurata</translation>
    </message>
    <message>
        <source>Błąd podczas tworzenia parafii: %1</source>
        <translation>Errore durante la creazione della parrocchia: %1</translation>
    </message>
    <message>
        <source>Błąd ładowania listy parafii: %1</source>
        <translation>Errore nel caricamento dell&apos;elenco delle parrocchie: %1</translation>
    </message>
    <message>
        <source>DANE GŁÓWNE</source>
        <translation>DATI PRINCIPALI</translation>
    </message>
    <message>
        <source>Dodaj nową parafię lub kościół</source>
        <translation>Aggiungi una nuova parrocchia o chiesa</translation>
    </message>
    <message>
        <source>Dodaj nową parafię lub kościół filialny do konta</source>
        <translation>Aggiungi una nuova parrocchia o una chiesa filiale all&apos;account</translation>
    </message>
    <message>
        <source>GŁÓWNA PARAFIA</source>
        <translation>PARROCCHIA PRINCIPALE</translation>
    </message>
    <message>
        <source>Nowa parafia</source>
        <translation>Nuova parrocchia</translation>
    </message>
    <message>
        <source>Podaj nazwę parafii</source>
        <translation>Inserisci il nome della parrocchia</translation>
    </message>
    <message>
        <source>Pomyślnie dodano parafię „%1”.</source>
        <translation>Parrocchia «%1» aggiunta.</translation>
    </message>
    <message>
        <source>Powstanie osobna jednostka duszpasterska z własnymi księgami.</source>
        <translation>Sarà creata un&apos;unità pastorale separata con i propri registri.</translation>
    </message>
    <message>
        <source>Przełączono parafię na: %1</source>
        <translation>Parrocchia cambiata in: %1</translation>
    </message>
    <message>
        <source>Szukaj parafii lub miejscowości...</source>
        <translation>Cerca una parrocchia o una località...</translation>
    </message>
    <message>
        <source>Ta parafia wczytuje się automatycznie przy każdym uruchomieniu aplikacji. Aby zarządzać drugą parafią lub kościołem filialnym, kliknij „Nowa parafia”.</source>
        <translation>Questa parrocchia si carica a ogni avvio dell&apos;applicazione. Per gestire una seconda parrocchia o una chiesa filiale, fai clic su «Nuova parrocchia».</translation>
    </message>
    <message>
        <source>Utwórz parafię</source>
        <translation>Crea la parrocchia</translation>
    </message>
    <message>
        <source>Wybierz aktywną parafię lub dodaj nową jednostkę duszpasterską</source>
        <translation>Scegli la parrocchia attiva o aggiungi una nuova unità pastorale</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Zarządzanie parafiami i filiami</source>
        <translation>Gestione parrocchie e filiali</translation>
    </message>
</context>
<context>
    <name>ParishWebsiteSyncCard</name>
    <message numerus="yes">
        <source>%n transakcji</source>
        <translation>
            <numerusform>%n transazione</numerusform>
            <numerusform>%n transazioni</numerusform>
        </translation>
    </message>
    <message>
        <source>1. Gotowy kod na stronę parafii:</source>
        <translation>1. Codice pronto per il sito parrocchiale:</translation>
    </message>
    <message>
        <source>2. Uniwersalny kod na stronę:</source>
        <translation>2. Codice universale per un sito:</translation>
    </message>
    <message>
        <source>Bezpieczne ofiary od parafian bez ręcznego sprawdzania wyciągów. Środki trafiają bezpośrednio na rachunek parafii, a wpisy w Sarvel tworzą się samoczynnie.</source>
        <translation>Offerte sicure senza controllare gli estratti a mano. I fondi arrivano direttamente sul conto della parrocchia e Sarvel crea le voci da solo.</translation>
    </message>
    <message>
        <source>Bezpieczny moduł ofiar online dla witryny parafialnej</source>
        <translation>Un modulo sicuro di offerte online per il sito parrocchiale</translation>
    </message>
    <message>
        <source>Brak odpowiedzi</source>
        <translation>Nessuna risposta</translation>
    </message>
    <message>
        <source>Instrukcja oraz kody instalacji na stronie parafii</source>
        <translation>Istruzioni e codici da installare sul sito parrocchiale</translation>
    </message>
    <message>
        <source>Integracja ze stroną parafii</source>
        <translation>Integrazione con il sito della parrocchia</translation>
    </message>
    <message>
        <source>Kopiuj</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Ofiary online w tym miesiącu:</source>
        <translation>Offerte online questo mese:</translation>
    </message>
    <message>
        <source>Ostatni test: %1</source>
        <translation>Ultima verifica: %1</translation>
    </message>
    <message>
        <source>Połączono</source>
        <translation>Connesso</translation>
    </message>
    <message>
        <source>Skopiowano kod na stronę</source>
        <translation>Codice del sito copiato</translation>
    </message>
    <message>
        <source>Skopiowano kod na stronę parafii</source>
        <translation>Codice per il sito parrocchiale copiato</translation>
    </message>
    <message>
        <source>Sprawdź odpowiedź witryny</source>
        <translation>Verifica la risposta del sito</translation>
    </message>
    <message>
        <source>Sprawdź stan</source>
        <translation>Verifica lo stato</translation>
    </message>
    <message>
        <source>Strona parafii</source>
        <translation>Sito della parrocchia</translation>
    </message>
    <message>
        <source>Synchronizacja ze stroną parafialną</source>
        <translation>Sincronizzazione con il sito parrocchiale</translation>
    </message>
    <message>
        <source>Witryna docelowa: %1 · Zgodność z bankowym standardem szyfrowania SSL</source>
        <translation>Sito di destinazione: %1 · Conforme allo standard di cifratura SSL bancario</translation>
    </message>
    <message>
        <source>Witryna: %1 · Kanały: BLIK, szybkie przelewy, karty płatnicze</source>
        <translation>Sito: %1 · Canali: BLIK, bonifici istantanei, carte di pagamento</translation>
    </message>
    <message>
        <source>Wpływy internetowe:</source>
        <translation>Entrate online:</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>ParishWizardLogic</name>
    <message>
        <source>Nazwa parafii jest wymagana</source>
        <translation>Il nome della parrocchia è obbligatorio</translation>
    </message>
    <message>
        <source>Pn,Wt,Śr,Cz,Pt,So,Nd</source>
        <translation>Lun,Mar,Mer,Gio,Ven,Sab,Dom</translation>
    </message>
    <message>
        <source>Ta parafia jest już zarejestrowana w Sarvel.</source>
        <translation>Questa parrocchia è già registrata in Sarvel.</translation>
    </message>
    <message>
        <source>Wprowadź poprawny adres e-mail</source>
        <translation>Inserisci un indirizzo e-mail valido</translation>
    </message>
    <message>
        <source>Zbyt krótki numer konta</source>
        <translation>Il numero di conto è troppo corto</translation>
    </message>
</context>
<context>
    <name>ParishionerDashboardPage</name>
    <message>
        <source>%1 do %2</source>
        <translation>%1 - %2</translation>
    </message>
    <message numerus="yes">
        <source>%n osób modli się</source>
        <translation>
            <numerusform>%n persona in preghiera</numerusform>
            <numerusform>%n persone in preghiera</numerusform>
        </translation>
    </message>
    <message>
        <source>30 minut przed Mszą</source>
        <translation>30 minuti prima della Messa</translation>
    </message>
    <message>
        <source>Anonimowo</source>
        <translation>Anonimo</translation>
    </message>
    <message>
        <source>Dołącz do intencji</source>
        <translation>Unisciti alla preghiera</translation>
    </message>
    <message>
        <source>Dzisiaj nie ma już Mszy</source>
        <translation>Oggi non ci sono più Messe</translation>
    </message>
    <message>
        <source>Dzisiaj o %1</source>
        <translation>Oggi alle %1</translation>
    </message>
    <message>
        <source>Godziny Mszy poda kancelaria parafii</source>
        <translation>Gli orari delle Messe sono in parrocchia</translation>
    </message>
    <message>
        <source>Jutro o %1</source>
        <translation>Domani alle %1</translation>
    </message>
    <message>
        <source>Moje sakramenty</source>
        <translation>I miei sacramenti</translation>
    </message>
    <message>
        <source>Msza święta</source>
        <translation>Santa Messa</translation>
    </message>
    <message>
        <source>Najbliższa Msza</source>
        <translation>Prossima Messa</translation>
    </message>
    <message>
        <source>Najbliższa Msza Święta i Spowiedź</source>
        <translation>Prossima Santa Messa e Confessione</translation>
    </message>
    <message>
        <source>Ofiarę na rzecz parafii złożysz w kancelarii parafialnej lub przelewem na konto parafii.</source>
        <translation>Puoi fare un&apos;offerta in parrocchia o con un bonifico sul conto della parrocchia.</translation>
    </message>
    <message>
        <source>Parafia odwiedzana</source>
        <translation>Parrocchia visitata</translation>
    </message>
    <message>
        <source>Pozostało około %1 godz.</source>
        <translation>Circa %1 ore rimanenti</translation>
    </message>
    <message>
        <source>Pozostało około %1 min</source>
        <translation>Circa %1 min rimanenti</translation>
    </message>
    <message>
        <source>Prośba o intencję trafiła do kancelarii parafialnej.</source>
        <translation>La richiesta è stata inviata alla parrocchia.</translation>
    </message>
    <message>
        <source>Spowiedź Święta</source>
        <translation>Confessione</translation>
    </message>
    <message>
        <source>Szaty: %1</source>
        <translation>Paramenti: %1</translation>
    </message>
    <message>
        <source>Szybkie sprawy parafialne</source>
        <translation>Pratiche parrocchiali rapide</translation>
    </message>
    <message>
        <source>Słowo Boże na dziś</source>
        <translation>Parola di Dio di Oggi</translation>
    </message>
    <message>
        <source>Wczytywanie godzin Mszy…</source>
        <translation>Caricamento degli orari…</translation>
    </message>
    <message>
        <source>Wirtualna taca</source>
        <translation>Offerta online</translation>
    </message>
    <message>
        <source>Wsparcie parafii</source>
        <translation>Sostegno alla parrocchia</translation>
    </message>
    <message>
        <source>Wszystkie czytania</source>
        <translation>Tutte le letture</translation>
    </message>
    <message>
        <source>Wszystkie intencje</source>
        <translation>Tutte le intenzioni</translation>
    </message>
    <message>
        <source>Zamów intencję</source>
        <translation>Richiedi intenzione</translation>
    </message>
    <message>
        <source>Zaświadczenia</source>
        <translation>Certificati</translation>
    </message>
    <message>
        <source>Ściana modlitwy</source>
        <translation>Bacheca di preghiera</translation>
    </message>
    <message>
        <source>Ściana modlitwy wspólnoty</source>
        <translation>Muro di preghiera della comunità</translation>
    </message>
</context>
<context>
    <name>ParishionerIntentionsAndSacramentsPage</name>
    <message>
        <source>Anuluj</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Brak zamówionych intencji w tej parafii</source>
        <translation>Nessuna intenzione richiesta in questa parrocchia</translation>
    </message>
    <message>
        <source>Brak złożonych wniosków</source>
        <translation>Nessuna richiesta inviata</translation>
    </message>
    <message>
        <source>Dla: %1 • Złożono: %2</source>
        <translation>Per: %1 • Inviata: %2</translation>
    </message>
    <message>
        <source>Elektroniczne zgłoszenie do kancelarii parafialnej</source>
        <translation>Richiesta elettronica alla segreteria parrocchiale</translation>
    </message>
    <message>
        <source>Historia Twoich intencji mszalnych</source>
        <translation>Cronologia delle tue intenzioni di Messa</translation>
    </message>
    <message>
        <source>Imię i nazwisko osoby przyjmującej sakrament</source>
        <translation>Nome e cognome di chi riceve il sacramento</translation>
    </message>
    <message>
        <source>Moje Intencje i Sakramenty</source>
        <translation>Le mie intenzioni e sacramenti</translation>
    </message>
    <message>
        <source>Na przykład: Jan Kowalski</source>
        <translation>Ad esempio: Mario Rossi</translation>
    </message>
    <message>
        <source>Nie udało się złożyć wniosku: %1</source>
        <translation>Impossibile inviare la richiesta: %1</translation>
    </message>
    <message>
        <source>Oczekuje na przygotowanie w kancelarii</source>
        <translation>In attesa di preparazione da parte della segreteria</translation>
    </message>
    <message>
        <source>Oczekuje na weryfikację w kancelarii</source>
        <translation>In attesa di verifica da parte della segreteria</translation>
    </message>
    <message>
        <source>Odpis aktu chrztu świętego</source>
        <translation>Estratto dell&apos;atto di battesimo</translation>
    </message>
    <message>
        <source>Potwierdzona</source>
        <translation>Confermata</translation>
    </message>
    <message>
        <source>Rodzaj zaświadczenia</source>
        <translation>Tipo di certificato</translation>
    </message>
    <message>
        <source>Status: %1</source>
        <translation>Stato: %1</translation>
    </message>
    <message>
        <source>Twoje zamówione i opłacone intencje mszalne pojawią się tutaj wraz ze statusem ich zatwierdzenia przez kancelarię.</source>
        <translation>Le tue intenzioni di Messa richieste e pagate compariranno qui con lo stato della loro approvazione da parte della segreteria.</translation>
    </message>
    <message>
        <source>Weryfikacja</source>
        <translation>In verifica</translation>
    </message>
    <message>
        <source>Wniosek o zaświadczenie</source>
        <translation>Richiesta di certificato</translation>
    </message>
    <message>
        <source>Wniosek został złożony pomyślnie. Kancelaria parafialna przygotuje dokument.</source>
        <translation>La richiesta è stata inviata. La segreteria parrocchiale preparerà il documento.</translation>
    </message>
    <message>
        <source>Wnioski o zaświadczenia sakramentalne</source>
        <translation>Richieste di certificati sacramentali</translation>
    </message>
    <message>
        <source>Zamów Mszę</source>
        <translation>Richiedi una Messa</translation>
    </message>
    <message>
        <source>Zamów intencję mszalną w tej parafii</source>
        <translation>Richiedi un&apos;intenzione di Messa in questa parrocchia</translation>
    </message>
    <message>
        <source>Zamów intencję w parafii</source>
        <translation>Richiedi un&apos;intenzione in parrocchia</translation>
    </message>
    <message>
        <source>Zamówione intencje</source>
        <translation>Intenzioni richieste</translation>
    </message>
    <message>
        <source>Zaświadczenia kancelaryjne</source>
        <translation>Certificati della segreteria</translation>
    </message>
    <message>
        <source>Zaświadczenie dla chrzestnego</source>
        <translation>Certificato per il padrino o la madrina</translation>
    </message>
    <message>
        <source>Zaświadczenie dla świadka bierzmowania</source>
        <translation>Certificato per il padrino di cresima</translation>
    </message>
    <message>
        <source>Złożone przez Ciebie wnioski o odpisy aktów i zaświadczenia do chrztu/bierzmowania pojawią się na tej liście.</source>
        <translation>Le tue richieste di copie degli atti e di certificati di battesimo/cresima compariranno in questo elenco.</translation>
    </message>
    <message>
        <source>Złożone wnioski (%1)</source>
        <translation>Richieste inviate (%1)</translation>
    </message>
    <message>
        <source>Złóż nowy wniosek</source>
        <translation>Nuova richiesta</translation>
    </message>
    <message>
        <source>Złóż wniosek</source>
        <translation>Invia la richiesta</translation>
    </message>
    <message>
        <source>Złóż wniosek o zaświadczenie do chrztu lub bierzmowania bez stania w kolejce w kancelarii. Dokument zostanie przygotowany przez kancelarię.</source>
        <translation>Richiedi un certificato di battesimo o di cresima senza fare la fila in segreteria. La segreteria preparerà il documento.</translation>
    </message>
    <message>
        <source>Złóż wniosek o zaświadczenie sakramentalne</source>
        <translation>Richiedi un certificato sacramentale</translation>
    </message>
</context>
<context>
    <name>ParishionerRequestService</name>
    <message>
        <source>Oczekuje</source>
        <translation>In attesa</translation>
    </message>
    <message>
        <source>Odrzucony</source>
        <translation>Rifiutata</translation>
    </message>
    <message>
        <source>Przyjęty</source>
        <translation>Accettata</translation>
    </message>
    <message>
        <source>Zrealizowany</source>
        <translation>Evasa</translation>
    </message>
</context>
<context>
    <name>ParishionerRequestsOfficePage</name>
    <message>
        <source>Dla: %1</source>
        <translation>Per: %1</translation>
    </message>
    <message>
        <source>Intencja mszalna</source>
        <translation>Intenzione di Messa</translation>
    </message>
    <message>
        <source>Intencje mszalne i zaświadczenia, o które parafianie poprosili przez portal parafii.</source>
        <translation>Intenzioni di Messa e certificati richiesti dai parrocchiani tramite il portale della parrocchia.</translation>
    </message>
    <message>
        <source>Nie udało się wczytać wniosków: %1</source>
        <translation>Impossibile caricare le richieste: %1</translation>
    </message>
    <message>
        <source>Nie udało się zmienić wniosku: %1</source>
        <translation>Impossibile modificare la richiesta: %1</translation>
    </message>
    <message>
        <source>Nie wybrano parafii.</source>
        <translation>Nessuna parrocchia scelta.</translation>
    </message>
    <message>
        <source>Odrzuć</source>
        <translation>Rifiuta</translation>
    </message>
    <message>
        <source>Odśwież</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Parafianie nie złożyli jeszcze żadnego wniosku.</source>
        <translation>I parrocchiani non hanno ancora inviato alcuna richiesta.</translation>
    </message>
    <message>
        <source>Przyjmij</source>
        <translation>Accetta</translation>
    </message>
    <message>
        <source>Termin: %1</source>
        <translation>Data: %1</translation>
    </message>
    <message>
        <source>Wczytaj wnioski ponownie</source>
        <translation>Ricarica le richieste</translation>
    </message>
    <message>
        <source>Wczytywanie…</source>
        <translation>Caricamento…</translation>
    </message>
    <message>
        <source>Wniosek: %1</source>
        <translation>Richiesta: %1</translation>
    </message>
    <message>
        <source>Wnioski parafian</source>
        <translation>Richieste dei parrocchiani</translation>
    </message>
    <message>
        <source>Zrealizowano</source>
        <translation>Evasa</translation>
    </message>
    <message>
        <source>Złożone wnioski (%1)</source>
        <translation>Richieste inviate (%1)</translation>
    </message>
    <message>
        <source>Złożono: %1</source>
        <translation>Inviata: %1</translation>
    </message>
</context>
<context>
    <name>PasskeyService</name>
    <message>
        <source>Autoryzacja biometryczna anulowana przez użytkownika</source>
        <translation>L&apos;autorizzazione biometrica è stata annullata dall&apos;utente</translation>
    </message>
    <message>
        <source>Autoryzuj dodanie nowego klucza Passkey do Kancelarii Sarvel</source>
        <translation>Autorizza l&apos;aggiunta di una nuova passkey all&apos;ufficio parrocchiale Sarvel</translation>
    </message>
</context>
<context>
    <name>PasswordChangeRequiredPage</name>
    <message>
        <source>Hasło jest zbyt słabe: %1</source>
        <translation>La password è troppo debole: %1</translation>
    </message>
    <message>
        <source>Hasło zostało zmienione. Zaloguj się nowym hasłem.</source>
        <translation>La password è stata cambiata. Accedi con la nuova password.</translation>
    </message>
    <message>
        <source>Konto zostało założone przez administratora z hasłem tymczasowym. Zanim zaczniesz pracę, ustaw własne hasło, znane tylko Tobie.</source>
        <translation>L&apos;account è stato creato dall&apos;amministratore con una password temporanea. Prima di iniziare, imposta una password tua, nota solo a te.</translation>
    </message>
    <message>
        <source>Minimum 8 znaków, wielka i mała litera oraz cyfra</source>
        <translation>Almeno 8 caratteri, una maiuscola, una minuscola e una cifra</translation>
    </message>
    <message>
        <source>Nie udało się zmienić hasła: %1</source>
        <translation>Impossibile cambiare la password: %1</translation>
    </message>
    <message>
        <source>Nowe hasło musi się różnić od hasła otrzymanego od administratora.</source>
        <translation>La nuova password deve essere diversa da quella ricevuta dall&apos;amministratore.</translation>
    </message>
    <message>
        <source>Ustaw własne hasło</source>
        <translation>Imposta la tua password</translation>
    </message>
    <message>
        <source>Wróć do logowania</source>
        <translation>Torna all&apos;accesso</translation>
    </message>
    <message>
        <source>Zapisz hasło i wejdź</source>
        <translation>Salva la password ed entra</translation>
    </message>
</context>
<context>
    <name>PastoralVisitsPage</name>
    <message>
        <source>, Odmowy: %1</source>
        <translation>, rifiuti: %1</translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Brak rodzin na wybranej trasie kolędowej.</source>
        <translation>Nessuna famiglia sul percorso scelto.</translation>
    </message>
    <message>
        <source>Brak zdefiniowanych ulic</source>
        <translation>Nessuna via definita</translation>
    </message>
    <message>
        <source>Czas/rodzina:</source>
        <translation>Tempo per famiglia:</translation>
    </message>
    <message>
        <source>Duszpasterz</source>
        <translation>Sacerdote</translation>
    </message>
    <message>
        <source>Eksport CSV</source>
        <translation>Esporta CSV</translation>
    </message>
    <message>
        <source>Eksportuj trasę do arkusza CSV</source>
        <translation>Esporta il percorso in CSV</translation>
    </message>
    <message>
        <source>Godzina rozpoczęcia kolędy</source>
        <translation>Ora di inizio delle visite</translation>
    </message>
    <message>
        <source>Gotowe Ogłoszenie Duszpasterskie na Ambonę / Biuletyn</source>
        <translation>Annuncio pronto per l&apos;ambone / il bollettino</translation>
    </message>
    <message>
        <source>Kartoteka</source>
        <translation>Schedario</translation>
    </message>
    <message>
        <source>Konfiguracja Dnia i Trasy Kolędowej</source>
        <translation>Giornata e percorso delle visite</translation>
    </message>
    <message>
        <source>Kopiuj ogłoszenie</source>
        <translation>Copia l&apos;annuncio</translation>
    </message>
    <message>
        <source>Liczba Rodzin</source>
        <translation>Famiglie</translation>
    </message>
    <message>
        <source>Malejąco (50, 49, 48...)</source>
        <translation>Decrescente (50, 49, 48...)</translation>
    </message>
    <message>
        <source>Na zaplanowanej trasie</source>
        <translation>Sul percorso previsto</translation>
    </message>
    <message>
        <source>Nieobecni</source>
        <translation>Assenti</translation>
    </message>
    <message>
        <source>Nieobecni (</source>
        <translation>Assenti (</translation>
    </message>
    <message>
        <source>Nieobecni / Odmowy</source>
        <translation>Assenti / Rifiuti</translation>
    </message>
    <message>
        <source>Nieobecni: %1</source>
        <translation>Assenti: %1</translation>
    </message>
    <message>
        <source>Nieparzyste -&gt; Parzyste</source>
        <translation>Dispari -&gt; Pari</translation>
    </message>
    <message>
        <source>Notatka duszpasterska</source>
        <translation>Nota pastorale</translation>
    </message>
    <message>
        <source>Notatka: %1</source>
        <translation>Nota: %1</translation>
    </message>
    <message>
        <source>Oczekuje</source>
        <translation>In attesa</translation>
    </message>
    <message>
        <source>Oczekuje (</source>
        <translation>In attesa (</translation>
    </message>
    <message>
        <source>Od %1</source>
        <translation>Dalle %1</translation>
    </message>
    <message>
        <source>Odmowa</source>
        <translation>Rifiuto</translation>
    </message>
    <message>
        <source>Odmowa (</source>
        <translation>Rifiuto (</translation>
    </message>
    <message>
        <source>Otwórz kartotekę rodziny</source>
        <translation>Apri la scheda della famiglia</translation>
    </message>
    <message>
        <source>Przełożona</source>
        <translation>Rinviata</translation>
    </message>
    <message>
        <source>Przyjęto (</source>
        <translation>Accolta (</translation>
    </message>
    <message>
        <source>Przyjęto Kolędę</source>
        <translation>Visite accolte</translation>
    </message>
    <message>
        <source>Przyjęto kolędę</source>
        <translation>Visita accolta</translation>
    </message>
    <message>
        <source>Rosnąco (1, 2, 3...)</source>
        <translation>Crescente (1, 2, 3...)</translation>
    </message>
    <message>
        <source>Skopiowano plan kolędy do schowka.</source>
        <translation>Il piano delle visite è stato copiato negli appunti.</translation>
    </message>
    <message>
        <source>Skopiuj treść ogłoszenia do schowka</source>
        <translation>Copia l&apos;annuncio negli appunti</translation>
    </message>
    <message>
        <source>Strategia numeracji</source>
        <translation>Ordine dei numeri civici</translation>
    </message>
    <message>
        <source>Szacowany Czas</source>
        <translation>Tempo stimato</translation>
    </message>
    <message>
        <source>Szukaj po nazwisku, numerze domu lub notatce...</source>
        <translation>Cerca per cognome, numero civico o nota...</translation>
    </message>
    <message>
        <source>Trasa według kolejności wizyt (</source>
        <translation>Percorso nell&apos;ordine delle visite (</translation>
    </message>
    <message>
        <source>Trasy Kolędowe i Wizyty Duszpasterskie</source>
        <translation>Percorsi e visite pastorali</translation>
    </message>
    <message>
        <source>Treść ogłoszenia na ambonę skopiowana do schowka!</source>
        <translation>L&apos;annuncio è stato copiato negli appunti!</translation>
    </message>
    <message>
        <source>Ulica kolędowa</source>
        <translation>Via delle visite</translation>
    </message>
    <message>
        <source>Wizyt zrealizowanych</source>
        <translation>Visite effettuate</translation>
    </message>
    <message>
        <source>Wpisz ustalenia z wizyty kolędowej, prośby o modlitwę, uwagi duszpasterskie...</source>
        <translation>Inserisci gli accordi della visita, le richieste di preghiera, le osservazioni pastorali...</translation>
    </message>
    <message>
        <source>Wróć do kartoteki rodzin</source>
        <translation>Torna allo schedario delle famiglie</translation>
    </message>
    <message>
        <source>Wszystkie</source>
        <translation>Tutte</translation>
    </message>
    <message>
        <source>Wybierz datę kolędy</source>
        <translation>Scegli la data delle visite</translation>
    </message>
    <message>
        <source>Wybierz inną ulicę lub dodaj adresy w Kartotece Rodzin.</source>
        <translation>Scegli un&apos;altra via o aggiungi indirizzi nello schedario delle famiglie.</translation>
    </message>
    <message>
        <source>Wyeksportowano plan trasy do: %1</source>
        <translation>Piano del percorso esportato in: %1</translation>
    </message>
    <message>
        <source>Zapisz</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Zapisz notatkę duszpasterską</source>
        <translation>Salva la nota pastorale</translation>
    </message>
    <message>
        <source>nr %1</source>
        <translation>n. %1</translation>
    </message>
    <message>
        <source>✎ Notatka</source>
        <translation>✎ Nota</translation>
    </message>
    <message>
        <source>＋ Notatka</source>
        <translation>＋ Nota</translation>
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
        <translation>Contanti</translation>
    </message>
    <message>
        <source>Inna</source>
        <translation>Altro</translation>
    </message>
    <message>
        <source>Przelew</source>
        <translation>Bonifico bancario</translation>
    </message>
    <message>
        <source>Stripe</source>
        <translation>Carta (Stripe)</translation>
    </message>
</context>
<context>
    <name>PdfGeneratorNotifier</name>
    <message>
        <source>Nieoczekiwany błąd podczas generowania PDF: %1</source>
        <translation>Errore imprevisto durante la generazione del PDF: %1</translation>
    </message>
    <message>
        <source>Błąd zmiany języka dokumentu: %1</source>
        <translation>Errore nel cambio della lingua del documento: %1</translation>
    </message>
    <message>
        <source>Błąd zmiany stylu dokumentu: %1</source>
        <translation>Errore nel cambio dello stile del documento: %1</translation>
    </message>
    <message>
        <source>Błąd zapisu pliku: %1</source>
        <translation>Errore nella scrittura del file: %1</translation>
    </message>
    <message>
        <source>Nie można zapisać pliku PDF: %1</source>
        <translation>Impossibile salvare il file PDF: %1</translation>
    </message>
</context>
<context>
    <name>PdfPreviewDialog</name>
    <message>
        <source>Klasyczny</source>
        <translation>Classico</translation>
    </message>
    <message>
        <source>Tradycyjny styl z ozdobnymi elementami</source>
        <translation>Stile tradizionale con elementi decorativi</translation>
    </message>
    <message>
        <source>Nowoczesny</source>
        <translation>Moderno</translation>
    </message>
    <message>
        <source>Czysty i elegancki design</source>
        <translation>Design pulito ed elegante</translation>
    </message>
    <message>
        <source>Minimalistyczny</source>
        <translation>Minimalista</translation>
    </message>
    <message>
        <source>Maksymalna prostota i czytelność</source>
        <translation>Massima semplicità e leggibilità</translation>
    </message>
    <message>
        <source>WYDRUK SYSTEMOWY • %1</source>
        <translation>STAMPA DI SISTEMA • %1</translation>
    </message>
    <message>
        <source>Drukuj</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>Drukuj dokument</source>
        <translation>Stampa il documento</translation>
    </message>
    <message>
        <source>Styl</source>
        <translation>Stile</translation>
    </message>
    <message>
        <source>Zmień styl PDF</source>
        <translation>Cambia lo stile del PDF</translation>
    </message>
    <message>
        <source>Pobierz</source>
        <translation>Scarica</translation>
    </message>
    <message>
        <source>Pobierz PDF</source>
        <translation>Scarica il PDF</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Zamknij podgląd</source>
        <translation>Chiudi l&apos;anteprima</translation>
    </message>
    <message>
        <source>Błąd podglądu</source>
        <translation>Errore dell&apos;anteprima</translation>
    </message>
    <message>
        <source>Wystąpił problem z wygenerowanym dokumentem</source>
        <translation>Si è verificato un problema con il documento generato</translation>
    </message>
    <message>
        <source>Brak danych PDF do podglądu</source>
        <translation>Nessun dato PDF da visualizzare</translation>
    </message>
    <message>
        <source>Generowanie gotowego dokumentu...</source>
        <translation>Generazione documento...</translation>
    </message>
    <message>
        <source>Renderowanie podglądu...</source>
        <translation>Rendering anteprima...</translation>
    </message>
    <message>
        <source>Błąd wyświetlania PDF</source>
        <translation>Errore di visualizzazione del PDF</translation>
    </message>
    <message>
        <source>Świadectwo / Dokument PDF</source>
        <translation>Certificato / Documento PDF</translation>
    </message>
    <message>
        <source>Błąd drukowania: %1</source>
        <translation>Errore di stampa: %1</translation>
    </message>
    <message>
        <source>Nie udało się zapisać pliku PDF</source>
        <translation>Impossibile salvare il file PDF</translation>
    </message>
    <message>
        <source>PDF pobrany: %1</source>
        <translation>PDF scaricato: %1</translation>
    </message>
    <message>
        <source>Wybierz styl i przeładuj podgląd:</source>
        <translation>Scegli uno stile e ricarica l&apos;anteprima:</translation>
    </message>
    <message>
        <source>Styl dokumentu PDF</source>
        <translation>Stile del documento PDF</translation>
    </message>
    <message>
        <source>Wybór szablonu wizualnego świadectw i wydruków</source>
        <translation>Scelta del modello visivo di certificati e stampe</translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Karta rodziny</source>
        <translation>Scheda della famiglia</translation>
    </message>
    <message>
        <source>Karta Mszy Gregoriańskich</source>
        <translation>Scheda delle Messe gregoriane</translation>
    </message>
    <message>
        <source>Potwierdzenie Przyjęcia Intencji Mszalnej</source>
        <translation>Ricevuta dell&apos;intenzione di Messa</translation>
    </message>
    <message>
        <source>Potwierdzenie Mszy Gregoriańskich</source>
        <translation>Ricevuta delle Messe gregoriane</translation>
    </message>
    <message>
        <source>Potwierdzenie Mszy Suplikacyjnych</source>
        <translation>Ricevuta delle Messe di supplica</translation>
    </message>
    <message>
        <source>Potwierdzenie Intencji Zbiorczej</source>
        <translation>Ricevuta dell&apos;intenzione collettiva</translation>
    </message>
    <message>
        <source>Księga ochrzczonych</source>
        <translation>Registro dei battezzati</translation>
    </message>
    <message>
        <source>Księga małżeństw</source>
        <translation>Registro dei matrimoni</translation>
    </message>
    <message>
        <source>Księga zmarłych</source>
        <translation>Registro dei defunti</translation>
    </message>
    <message>
        <source>Księga bierzmowanych</source>
        <translation>Registro dei cresimati</translation>
    </message>
    <message>
        <source>Księga I Komunii Świętej</source>
        <translation>Registro della Prima Comunione</translation>
    </message>
    <message>
        <source>Księga wypominkowa</source>
        <translation>Libro dei suffragi</translation>
    </message>
    <message>
        <source>Zapowiedzi przedślubne</source>
        <translation>Pubblicazioni matrimoniali</translation>
    </message>
    <message>
        <source>Sprawozdanie kurialne</source>
        <translation>Relazione per la curia</translation>
    </message>
    <message>
        <source>Księga Chrztów</source>
        <translation>Registro dei battesimi</translation>
    </message>
    <message>
        <source>Lista bierzmowań</source>
        <translation>Elenco delle cresime</translation>
    </message>
    <message>
        <source>Księga Bierzmowań</source>
        <translation>Registro delle cresime</translation>
    </message>
    <message>
        <source>Księga pogrzebów</source>
        <translation>Registro dei funerali</translation>
    </message>
    <message>
        <source>Lista małżeństw</source>
        <translation>Elenco dei matrimoni</translation>
    </message>
    <message>
        <source>Księga Małżeństw</source>
        <translation>Registro dei matrimoni</translation>
    </message>
</context>
<context>
    <name>PdfPreviewPage</name>
    <message>
        <source>Brak wygenerowanego dokumentu PDF</source>
        <translation>Nessun documento PDF generato</translation>
    </message>
    <message>
        <source>Błąd drukowania: %1</source>
        <translation>Errore di stampa: %1</translation>
    </message>
    <message>
        <source>Błąd udostępniania: %1</source>
        <translation>Errore di condivisione: %1</translation>
    </message>
    <message>
        <source>Dokument</source>
        <translation>Documento</translation>
    </message>
    <message>
        <source>Dokument PDF z systemu Sarvel</source>
        <translation>Documento PDF dal sistema Sarvel</translation>
    </message>
    <message>
        <source>Drukuj</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>Generowanie gotowego dokumentu...</source>
        <translation>Generazione documento...</translation>
    </message>
    <message>
        <source>Nie udało się zapisać pliku: %1</source>
        <translation>Impossibile salvare il file: %1</translation>
    </message>
    <message>
        <source>Pobierz</source>
        <translation>Scarica</translation>
    </message>
    <message>
        <source>Udostępnij</source>
        <translation>Condividi</translation>
    </message>
    <message>
        <source>Udostępnij dokument</source>
        <translation>Condividi documento</translation>
    </message>
    <message>
        <source>WYDRUK SYSTEMOWY</source>
        <translation>STAMPA DI SISTEMA</translation>
    </message>
    <message>
        <source>Wróć</source>
        <translation>Torna</translation>
    </message>
    <message>
        <source>Zamknij podgląd (Esc)</source>
        <translation>Chiudi anteprima (Esc)</translation>
    </message>
    <message>
        <source>Zapisano: %1</source>
        <translation>Salvato: %1</translation>
    </message>
    <message>
        <source>Załączam wygenerowany dokument PDF (</source>
        <translation>Allego il documento PDF generato (</translation>
    </message>
    <message>
        <source>Świadectwo / Dokument PDF</source>
        <translation>Certificato / Documento PDF</translation>
    </message>
    <message>
        <source>Zmień styl PDF</source>
        <translation>Cambia lo stile del PDF</translation>
    </message>
    <message>
        <source>Nie można wyświetlić dokumentu.</source>
        <translation>Impossibile visualizzare il documento.</translation>
    </message>
    <message>
        <source>Tradycyjny styl z ozdobnymi elementami</source>
        <translation>Stile tradizionale con elementi decorativi</translation>
    </message>
    <message>
        <source>Czysty i elegancki design</source>
        <translation>Design pulito ed elegante</translation>
    </message>
    <message>
        <source>Maksymalna prostota i czytelność</source>
        <translation>Massima semplicità e leggibilità</translation>
    </message>
</context>
<context>
    <name>PlaceholderPage</name>
    <message>
        <source>Administracja</source>
        <translation>Amministrazione</translation>
    </message>
    <message>
        <source>Analityka</source>
        <translation>Analisi</translation>
    </message>
    <message>
        <source>Analityka rodzin</source>
        <translation>Analisi delle famiglie</translation>
    </message>
    <message>
        <source>Bierzmowania</source>
        <translation>Cresime</translation>
    </message>
    <message>
        <source>Chrzty</source>
        <translation>Battesimi</translation>
    </message>
    <message>
        <source>Czytania dnia</source>
        <translation>Letture del giorno</translation>
    </message>
    <message>
        <source>Dziennik zmian</source>
        <translation>Registro delle modifiche</translation>
    </message>
    <message>
        <source>Edytor newslettera</source>
        <translation>Editor della newsletter</translation>
    </message>
    <message>
        <source>I Komunie</source>
        <translation>Prime Comunioni</translation>
    </message>
    <message>
        <source>Intencje</source>
        <translation>Intenzioni</translation>
    </message>
    <message>
        <source>Intencje i sakramenty</source>
        <translation>Intenzioni e sacramenti</translation>
    </message>
    <message>
        <source>Karta rodziny</source>
        <translation>Scheda della famiglia</translation>
    </message>
    <message>
        <source>Kolęda</source>
        <translation>Visite pastorali</translation>
    </message>
    <message>
        <source>Konfiguracja parafii</source>
        <translation>Configurazione della parrocchia</translation>
    </message>
    <message>
        <source>Msza święta</source>
        <translation>Messa</translation>
    </message>
    <message>
        <source>Msze święte</source>
        <translation>Messe</translation>
    </message>
    <message>
        <source>Narzędzia deweloperskie</source>
        <translation>Strumenti per sviluppatori</translation>
    </message>
    <message>
        <source>Newslettery</source>
        <translation>Newsletter</translation>
    </message>
    <message>
        <source>Odkryj parafie</source>
        <translation>Esplora le parrocchie</translation>
    </message>
    <message>
        <source>Ofiary</source>
        <translation>Offerte</translation>
    </message>
    <message>
        <source>Parafia</source>
        <translation>Parrocchia</translation>
    </message>
    <message>
        <source>Pełna synchronizacja</source>
        <translation>Sincronizzazione completa</translation>
    </message>
    <message>
        <source>Podgląd PDF</source>
        <translation>Anteprima PDF</translation>
    </message>
    <message>
        <source>Pogrzeby</source>
        <translation>Funerali</translation>
    </message>
    <message>
        <source>Pomoc</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>Pulpit</source>
        <translation>Cruscotto</translation>
    </message>
    <message>
        <source>Rodziny</source>
        <translation>Famiglie</translation>
    </message>
    <message>
        <source>Ta część aplikacji nie jest jeszcze dostępna w tej wersji.</source>
        <translation>Questa parte dell&apos;applicazione non è ancora disponibile in questa versione.</translation>
    </message>
    <message>
        <source>Ta strona</source>
        <translation>Questa pagina</translation>
    </message>
    <message>
        <source>Test OCR</source>
        <translation>Test OCR</translation>
    </message>
    <message>
        <source>Test platformy</source>
        <translation>Test della piattaforma</translation>
    </message>
    <message>
        <source>Ustawienia</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Wydruki</source>
        <translation>Stampe</translation>
    </message>
    <message>
        <source>Zarejestrowani wierni</source>
        <translation>Fedeli registrati</translation>
    </message>
    <message>
        <source>Zbiórki i inwestycje</source>
        <translation>Raccolte fondi</translation>
    </message>
    <message>
        <source>Ściana modlitwy</source>
        <translation>Muro della preghiera</translation>
    </message>
    <message>
        <source>Śluby</source>
        <translation>Matrimoni</translation>
    </message>
</context>
<context>
    <name>PriestsManagementDialog</name>
    <message>
        <source>Anuluj</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Brak wprowadzonych kapłanów w parafii</source>
        <translation>Nessun sacerdote registrato nella parrocchia</translation>
    </message>
    <message>
        <source>Czy chcesz ustanowić %1 głównym proboszczem i zarządcą parafii?

Otrzyma on pełne uprawnienia autoryzacji metryk i zostanie wyznaczony jako domyślny podpisujący.</source>
        <translation>Vuoi nominare %1 parroco e amministratore della parrocchia?

Riceverà pieni diritti di convalida degli atti e diventerà il firmatario predefinito.</translation>
    </message>
    <message>
        <source>Czy na pewno chcesz usunąć księdza %1?

Ta operacja przeniesie wpis do kosza.</source>
        <translation>Sei sicuro di voler rimuovere il sacerdote %1?

Questa azione sposterà la voce nel cestino.</translation>
    </message>
    <message>
        <source>Dodaj duszpasterza</source>
        <translation>Aggiungi sacerdote</translation>
    </message>
    <message>
        <source>Dodaj nowego kapłana</source>
        <translation>Aggiungi nuovo sacerdote</translation>
    </message>
    <message>
        <source>Dodaj pierwszego kapłana w formularzu powyżej</source>
        <translation>Aggiungi il primo sacerdote tramite il modulo sopra</translation>
    </message>
    <message>
        <source>Edycja danych kapłana</source>
        <translation>Modifica dati sacerdote</translation>
    </message>
    <message>
        <source>Edytuj</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Główny zarządca kancelarii i domyślny podpisujący świadectwa sakramentalne</source>
        <translation>Responsabile della segreteria parrocchiale e firmatario predefinito dei certificati sacramentali</translation>
    </message>
    <message>
        <source>Imię *</source>
        <translation>Nome *</translation>
    </message>
    <message>
        <source>Kapłani i Duszpasterze Parafii</source>
        <translation>Sacerdoti e Squadra Pastorale</translation>
    </message>
    <message>
        <source>Lista kapłanów (</source>
        <translation>Elenco sacerdoti (</translation>
    </message>
    <message>
        <source>Mianuj proboszczem</source>
        <translation>Nomina parroco</translation>
    </message>
    <message>
        <source>Nazwisko *</source>
        <translation>Cognome *</translation>
    </message>
    <message>
        <source>Proboszcz (Zarządca)</source>
        <translation>Parroco (amministratore)</translation>
    </message>
    <message>
        <source>Przeciągnij, aby zmienić kolejność</source>
        <translation>Trascina per riordinare</translation>
    </message>
    <message>
        <source>Ten ksiądz jest obecnie oznaczony jako proboszcz parafii.</source>
        <translation>Questo sacerdote è attualmente designato come parroco.</translation>
    </message>
    <message>
        <source>Tytuł</source>
        <translation>Titolo</translation>
    </message>
    <message>
        <source>Tytuł:</source>
        <translation>Titolo:</translation>
    </message>
    <message>
        <source>Uprawniony do prowadzenia ksiąg metrykalnych i intencji mszalnych</source>
        <translation>Autorizzato a tenere i registri parrocchiali e le intenzioni di Messa</translation>
    </message>
    <message>
        <source>Ustanowienie Proboszcza</source>
        <translation>Nomina del parroco</translation>
    </message>
    <message>
        <source>Ustanów proboszczem</source>
        <translation>Nomina parroco</translation>
    </message>
    <message>
        <source>Usuń</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Wikariusz / Duszpasterz</source>
        <translation>Vicario / Sacerdote</translation>
    </message>
    <message>
        <source>Wikariusz / Kapłan</source>
        <translation>Vicario / Sacerdote</translation>
    </message>
    <message>
        <source>Wymagane</source>
        <translation>Obbligatorio</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Zapisz</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Zarządzanie księżmi, proboszczem i personelem duszpasterskim</source>
        <translation>Gestione dei sacerdoti, del parroco e del personale pastorale</translation>
    </message>
    <message>
        <source>★ Proboszcz parafii (Zarządca)</source>
        <translation>★ Parroco (amministratore)</translation>
    </message>
    <message>
        <source>⚠ Błąd: %1</source>
        <translation>⚠ Errore: %1</translation>
    </message>
</context>
<context>
    <name>PriestsStep</name>
    <message>
        <source>Anuluj</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Brak dodanych pozostałych księży.</source>
        <translation>Nessun altro sacerdote.</translation>
    </message>
    <message>
        <source>Błąd podczas zapisywania: %1</source>
        <translation>Errore durante il salvataggio: %1</translation>
    </message>
    <message>
        <source>Błąd: %1</source>
        <translation>Errore: %1</translation>
    </message>
    <message>
        <source>Czy na pewno chcesz usunąć księdza %1?

Ta operacja przeniesie wpis do kosza.</source>
        <translation>Eliminare il sacerdote %1?

La voce finisce nel cestino.</translation>
    </message>
    <message>
        <source>Dodaj księdza</source>
        <translation>Aggiungi sacerdote</translation>
    </message>
    <message>
        <source>Dodaj wikariusza lub rezydenta</source>
        <translation>Aggiungi un vicario o un residente</translation>
    </message>
    <message>
        <source>Edytuj</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Edytuj dane księdza</source>
        <translation>Modifica il sacerdote</translation>
    </message>
    <message>
        <source>Ewidencja duszpasterzy posługujących w parafii</source>
        <translation>I sacerdoti al servizio della parrocchia</translation>
    </message>
    <message>
        <source>Główny Proboszcz</source>
        <translation>Parroco</translation>
    </message>
    <message>
        <source>Imię</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Imię*</source>
        <translation>Nome*</translation>
    </message>
    <message>
        <source>Kapłan</source>
        <translation>Sacerdote</translation>
    </message>
    <message>
        <source>Nazwisko</source>
        <translation>Cognome</translation>
    </message>
    <message>
        <source>Nazwisko*</source>
        <translation>Cognome*</translation>
    </message>
    <message>
        <source>Pozostali księża i wikariusze</source>
        <translation>Altri sacerdoti e vicari</translation>
    </message>
    <message>
        <source>Proboszcz</source>
        <translation>Parroco</translation>
    </message>
    <message>
        <source>Proboszcz parafii</source>
        <translation>Parroco</translation>
    </message>
    <message>
        <source>Proboszcz zapisany</source>
        <translation>Parroco salvato</translation>
    </message>
    <message>
        <source>Proszę poprawić błędy w formularzu.</source>
        <translation>Correggi gli errori nel modulo.</translation>
    </message>
    <message>
        <source>Tytuł (np. Ks., O.)</source>
        <translation>Titolo (es. Don, P.)</translation>
    </message>
    <message>
        <source>Usuń</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Usuń kapłana</source>
        <translation>Elimina il sacerdote</translation>
    </message>
    <message>
        <source>Uzupełnij wszystkie dane proboszcza!</source>
        <translation>Compila tutti i dati del parroco!</translation>
    </message>
    <message>
        <source>Zapisz</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Zapisz dane proboszcza</source>
        <translation>Salva i dati del parroco</translation>
    </message>
    <message>
        <source>Zapisz konfigurację parafii, aby móc zapisać proboszcza.</source>
        <translation>Salva la configurazione della parrocchia prima del parroco.</translation>
    </message>
    <message>
        <source>Zapisz proboszcza</source>
        <translation>Salva il parroco</translation>
    </message>
    <message>
        <source>Zdefiniuj dane księdza proboszcza oraz pozostałych wikariuszy i rezydentów. Dane te są wykorzystywane przy wystawianiu dokumentów kancelaryjnych.</source>
        <translation>Inserisci il parroco, i vicari e i residenti. Questi dati servono per i documenti della segreteria.</translation>
    </message>
    <message>
        <source>Zespół Duszpasterski</source>
        <translation>Sacerdoti</translation>
    </message>
</context>
<context>
    <name>PrintIntentionReceiptDialog</name>
    <message>
        <source>Anuluj</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Brak skonfigurowanej parafii.</source>
        <translation>Nessuna parrocchia configurata.</translation>
    </message>
    <message>
        <source>Błąd generowania PDF: %1</source>
        <translation>Errore di generazione del PDF: %1</translation>
    </message>
    <message>
        <source>Co tydzień</source>
        <translation>Ogni settimana</translation>
    </message>
    <message>
        <source>Codziennie</source>
        <translation>Ogni giorno</translation>
    </message>
    <message>
        <source>Częstotliwość odprawiania Mszy świętych:</source>
        <translation>Frequenza di celebrazione delle Messe:</translation>
    </message>
    <message>
        <source>Data rozpoczęcia</source>
        <translation>Data di inizio</translation>
    </message>
    <message>
        <source>Dni powszednie (bez niedziel)</source>
        <translation>Giorni feriali (senza domeniche)</translation>
    </message>
    <message>
        <source>Druk potwierdzenia intencji</source>
        <translation>Stampa della conferma dell&apos;intenzione</translation>
    </message>
    <message>
        <source>Generowanie...</source>
        <translation>Generazione...</translation>
    </message>
    <message>
        <source>Generuj Druk PDF</source>
        <translation>Genera il PDF</translation>
    </message>
    <message>
        <source>Godzina Mszy św.</source>
        <translation>Ora della Messa</translation>
    </message>
    <message>
        <source>Gregoriańskie (30)</source>
        <translation>Gregoriane (30)</translation>
    </message>
    <message>
        <source>Rodzaj intencji mszalnej:</source>
        <translation>Tipo di intenzione di Messa:</translation>
    </message>
    <message>
        <source>Suplikacyjne (7)</source>
        <translation>Di supplica (7)</translation>
    </message>
    <message>
        <source>Treść intencji mszalnej</source>
        <translation>Testo dell&apos;intenzione di Messa</translation>
    </message>
    <message>
        <source>Wpisz treść intencji</source>
        <translation>Inserisci il testo dell&apos;intenzione</translation>
    </message>
    <message>
        <source>Wpisz zamawiającego</source>
        <translation>Inserisci il richiedente</translation>
    </message>
    <message>
        <source>Wygeneruj pokwitowanie z harmonogramem i pouczeniem KKK</source>
        <translation>Genera una ricevuta con il calendario e la nota del Catechismo</translation>
    </message>
    <message>
        <source>Zamawiający (Ofiarodawca)</source>
        <translation>Richiedente (offerente)</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Zbiorcze</source>
        <translation>Collettive</translation>
    </message>
    <message>
        <source>Złożona ofiara / stypendium (PLN) - opcjonalnie</source>
        <translation>Offerta / stipendio versato (PLN) - facoltativo</translation>
    </message>
    <message>
        <source>nieznany błąd</source>
        <translation>errore sconosciuto</translation>
    </message>
    <message>
        <source>np. 2000</source>
        <translation>ad es. 2000</translation>
    </message>
    <message>
        <source>np. Janina Kowalska z rodziną</source>
        <translation>ad es. Janina Kowalska con la famiglia</translation>
    </message>
    <message>
        <source>np. O pokój wieczny i dar nieba dla śp. Wincentego Kowalskiego</source>
        <translation>ad es. Per il riposo eterno del defunto Wincenty Kowalski</translation>
    </message>
</context>
<context>
    <name>PrintIntentionsDialog</name>
    <message>
        <source>nieznany błąd</source>
        <translation>errore sconosciuto</translation>
    </message>
    <message>
        <source>Drukuj intencje mszalne</source>
        <translation>Stampa le intenzioni di Messa</translation>
    </message>
    <message>
        <source>Wybierz okres do wygenerowania zestawienia intencji (PDF / Wydruk)</source>
        <translation>Scegli il periodo dell&apos;elenco delle intenzioni (PDF / stampa)</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Zakres czasowy intencji</source>
        <translation>Periodo delle intenzioni</translation>
    </message>
    <message>
        <source>Zmień daty</source>
        <translation>Cambia le date</translation>
    </message>
    <message>
        <source>Bieżący tydzień</source>
        <translation>Questa settimana</translation>
    </message>
    <message>
        <source>Przyszły tydzień</source>
        <translation>Settimana prossima</translation>
    </message>
    <message>
        <source>Bieżący miesiąc</source>
        <translation>Questo mese</translation>
    </message>
    <message>
        <source>Zakres niestandardowy</source>
        <translation>Intervallo personalizzato</translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Wybrany okres: %1 – %2</source>
        <translation>Periodo scelto: %1 – %2</translation>
    </message>
    <message>
        <source>Generowanie...</source>
        <translation>Generazione...</translation>
    </message>
    <message>
        <source>Generuj zestawienie PDF</source>
        <translation>Genera l&apos;elenco PDF</translation>
    </message>
    <message>
        <source>Błąd pobierania intencji: %1</source>
        <translation>Errore nel recupero delle intenzioni: %1</translation>
    </message>
    <message>
        <source>Brak intencji w wybranym okresie</source>
        <translation>Nessuna intenzione nel periodo scelto</translation>
    </message>
    <message>
        <source>Błąd generowania: %1</source>
        <translation>Errore di generazione: %1</translation>
    </message>
</context>
<context>
    <name>PrintoutsPage</name>
    <message>
        <source>A4 Poziom</source>
        <translation>A4 orizzontale</translation>
    </message>
    <message>
        <source>Aby korzystać z generatora dokumentów, najpierw uzupełnij dane swojej parafii w ustawieniach.</source>
        <translation>Per utilizzare il generatore di documenti, completa prima i dati della parrocchia nelle impostazioni.</translation>
    </message>
    <message>
        <source>Ad sacra</source>
        <translation>Estratto ad sacra</translation>
    </message>
    <message>
        <source>Bierzmowania</source>
        <translation>Cresime</translation>
    </message>
    <message>
        <source>Chrzty</source>
        <translation>Battesimi</translation>
    </message>
    <message>
        <source>Cykle 30 kolejnych Mszy świętych</source>
        <translation>Cicli di 30 Messe consecutive</translation>
    </message>
    <message>
        <source>Dokument dla rodziców chrzestnych (2x A5)</source>
        <translation>Documento per padrini (2x A5)</translation>
    </message>
    <message>
        <source>Dokumenty dla rodziców i chrzestnych (4x A5)</source>
        <translation>Documenti per genitori e padrini (4x A5)</translation>
    </message>
    <message>
        <source>Kancelaryjna karta chrztu świętego</source>
        <translation>Scheda parrocchiale di battesimo</translation>
    </message>
    <message>
        <source>Księga I Komunii Świętej</source>
        <translation>Registro delle Prime Comunioni</translation>
    </message>
    <message>
        <source>Księga Małżeństw</source>
        <translation>Registro dei Matrimoni</translation>
    </message>
    <message>
        <source>Księga Ochrzczonych</source>
        <translation>Registro dei Battezzati</translation>
    </message>
    <message>
        <source>Księga Zmarłych</source>
        <translation>Registro dei Defunti</translation>
    </message>
    <message>
        <source>Księga bierzmowanych</source>
        <translation>Registro dei cresimati</translation>
    </message>
    <message>
        <source>Księga wypominków</source>
        <translation>Libro dei suffragi</translation>
    </message>
    <message>
        <source>Księga zapowiedzi przedślubnych</source>
        <translation>Registro delle pubblicazioni di matrimonio</translation>
    </message>
    <message>
        <source>Księgi Kancelaryjne</source>
        <translation>Registri parrocchiali</translation>
    </message>
    <message>
        <source>Kurialny A4</source>
        <translation>Curia A4</translation>
    </message>
    <message>
        <source>Małżeństwa</source>
        <translation>Matrimoni</translation>
    </message>
    <message>
        <source>Msze gregoriańskie</source>
        <translation>Messe Gregoriane</translation>
    </message>
    <message>
        <source>Oficjalna synteza duszpasterska, ruch naturalny i wskaźniki ISKK/KEP (podgląd i kopiowanie)</source>
        <translation>Sintesi pastorale ufficiale, movimento naturale e indicatori ISKK/KEP (anteprima e copia)</translation>
    </message>
    <message>
        <source>Oficjalna zgoda proboszcza na chrzest w innej parafii</source>
        <translation>Autorizzazione canonica del parroco per un&apos;altra parrocchia</translation>
    </message>
    <message>
        <source>Oficjalne zaświadczenie o przyjęciu sakramentu (A4)</source>
        <translation>Certificato ufficiale del sacramento (A4)</translation>
    </message>
    <message>
        <source>Oficjalny akt ślubu kościelnego (A4)</source>
        <translation>Certificato ufficiale di matrimonio concordatario (A4)</translation>
    </message>
    <message>
        <source>Oficjalny dokument z pieczęcią parafii (A4)</source>
        <translation>Documento ufficiale con sigillo parrocchiale (A4)</translation>
    </message>
    <message>
        <source>Pamiątkowy dokument przystąpienia do sakramentu (A4)</source>
        <translation>Certificato commemorativo del sacramento (A4)</translation>
    </message>
    <message>
        <source>Pełna księga z protokołem wizytacji biskupiej</source>
        <translation>Registro completo con verbale di visita episcopale</translation>
    </message>
    <message>
        <source>Pierwsza Komunia</source>
        <translation>Prima Comunione</translation>
    </message>
    <message>
        <source>Pogrzeby</source>
        <translation>Funerali</translation>
    </message>
    <message>
        <source>Powiadomienie do parafii chrztu małżonków (A4)</source>
        <translation>Notifica alle parrocchie di battesimo degli sposi (A4)</translation>
    </message>
    <message>
        <source>Prosty formularz kancelaryjny (A5)</source>
        <translation>Semplice modulo parrocchiale (A5)</translation>
    </message>
    <message>
        <source>Przygotowanie do chrztu świętego</source>
        <translation>Preparazione al battesimo</translation>
    </message>
    <message>
        <source>Publikacja zapowiedzi w gablocie i ogłoszeniach</source>
        <translation>Pubblicazione dei bandi negli avvisi</translation>
    </message>
    <message>
        <source>Resetuj</source>
        <translation>Azzera</translation>
    </message>
    <message>
        <source>Resetuj filtry i wyszukiwanie</source>
        <translation>Azzera i filtri e la ricerca</translation>
    </message>
    <message>
        <source>Sprawozdanie roczne do kurii</source>
        <translation>Relazione annuale diocesana</translation>
    </message>
    <message>
        <source>Statystyki sakramentów, wiernych i duszpasterstwa</source>
        <translation>Statistiche dei sacramenti, fedeli e pastorale</translation>
    </message>
    <message>
        <source>Synteza duszpasterska do Kurii</source>
        <translation>Sintesi pastorale per la Curia</translation>
    </message>
    <message>
        <source>Szukaj dokumentu lub księgi...</source>
        <translation>Cerca un documento o un registro...</translation>
    </message>
    <message>
        <source>Tekst / ISKK</source>
        <translation>Testo / ISKK</translation>
    </message>
    <message>
        <source>Wszystkie</source>
        <translation>Tutti</translation>
    </message>
    <message>
        <source>Wyciąg z aktu chrztu (A4)</source>
        <translation>Estratto dell&apos;atto di battesimo (A4)</translation>
    </message>
    <message>
        <source>Wydruki</source>
        <translation>Stampe</translation>
    </message>
    <message>
        <source>Wydruki niedostępne</source>
        <translation>Stampe non disponibili</translation>
    </message>
    <message>
        <source>Wypominki roczne i oktawalne za zmarłych</source>
        <translation>Suffragi annuali e dell&apos;ottavario dei defunti</translation>
    </message>
    <message>
        <source>Zawiadomienie o zawarciu małżeństwa</source>
        <translation>Notifica di matrimonio</translation>
    </message>
    <message>
        <source>Zaświadczenie dla świadka (2x A5)</source>
        <translation>Certificato per il testimone (2x A5)</translation>
    </message>
    <message>
        <source>Zaświadczenie o katolickim pochówku (A4)</source>
        <translation>Certificato di sepoltura cristiana (A4)</translation>
    </message>
    <message>
        <source>Zaświadczenie o pogrzebie</source>
        <translation>Certificato di funerale</translation>
    </message>
    <message>
        <source>Zezwolenie na przystąpienie do sakramentu w innej parafii</source>
        <translation>Permesso di ricevere il sacramento in un&apos;altra parrocchia</translation>
    </message>
    <message>
        <source>Zgoda na I Komunię poza parafią</source>
        <translation>Autorizzazione alla Prima Comunione fuori parrocchia</translation>
    </message>
    <message>
        <source>Zgoda na chrzest poza parafią zamieszkania</source>
        <translation>Autorizzazione al battesimo fuori parrocchia</translation>
    </message>
    <message>
        <source>Zgoda na pochówek na innym cmentarzu lub w innej parafii</source>
        <translation>Permesso di sepoltura in un&apos;altra parrocchia o cimitero</translation>
    </message>
    <message>
        <source>Zgoda na pogrzeb poza parafią</source>
        <translation>Autorizzazione ai funerali fuori parrocchia</translation>
    </message>
    <message>
        <source>Świadectwo I Komunii Świętej</source>
        <translation>Certificato di Prima Comunione</translation>
    </message>
    <message>
        <source>Świadectwo bierzmowania</source>
        <translation>Certificato di cresima</translation>
    </message>
    <message>
        <source>Świadectwo chrztu</source>
        <translation>Certificato di battesimo</translation>
    </message>
    <message>
        <source>Świadectwo rodzica chrzestnego</source>
        <translation>Certificato di padrino o madrina</translation>
    </message>
    <message>
        <source>Świadectwo ślubu</source>
        <translation>Certificato di matrimonio</translation>
    </message>
    <message>
        <source>Świadectwo świadka bierzmowania</source>
        <translation>Certificato del testimone di cresima</translation>
    </message>
    <message>
        <source>Brak szablonów spełniających kryteria</source>
        <translation>Nessun modello corrisponde ai criteri</translation>
    </message>
    <message>
        <source>Spróbuj zmienić wyszukiwaną frazę lub kategorię.</source>
        <translation>Prova a cambiare la frase cercata o la categoria.</translation>
    </message>
</context>
<context>
    <name>PrintoutsPageHandlers</name>
    <message>
        <source>Błąd: %1</source>
        <translation>Errore: %1</translation>
    </message>
    <message>
        <source>Format kancelaryjny (Landscape)</source>
        <translation>Formato d&apos;ufficio (orizzontale)</translation>
    </message>
    <message>
        <source>Wypominki roczne i oktawalne</source>
        <translation>Suffragi annuali e dell&apos;ottava</translation>
    </message>
    <message>
        <source>Rok %1 · Formularz KEP</source>
        <translation>Anno %1 · Modulo della Conferenza episcopale</translation>
    </message>
    <message>
        <source>Błąd generowania sprawozdania: %1</source>
        <translation>Errore nella generazione della relazione: %1</translation>
    </message>
    <message>
        <source>Błąd przygotowania syntezy: %1</source>
        <translation>Errore nella preparazione della sintesi: %1</translation>
    </message>
    <message>
        <source>Brak rekordów do wygenerowania księgi</source>
        <translation>Nessun record per generare il registro</translation>
    </message>
</context>
<context>
    <name>QuickAssetTestWidget</name>
    <message>
        <source>Brak</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>Dodaj testowe logo</source>
        <translation>Aggiungi un logo di prova</translation>
    </message>
    <message>
        <source>Dodaj testowy podpis</source>
        <translation>Aggiungi una firma di prova</translation>
    </message>
    <message>
        <source>Logo: %1</source>
        <translation>Logo: %1</translation>
    </message>
    <message>
        <source>Po dodaniu assetów, wygeneruj dokument aby zobaczyć czy logo i podpis się pojawiają.</source>
        <translation>Dopo aver aggiunto le immagini, genera un documento per vedere se logo e firma compaiono.</translation>
    </message>
    <message>
        <source>Podpis: %1</source>
        <translation>Firma: %1</translation>
    </message>
    <message>
        <source>Przywrócono poprzednie logo i podpis.</source>
        <translation>Il logo e la firma precedenti sono stati ripristinati.</translation>
    </message>
    <message>
        <source>Przywróć poprzednie</source>
        <translation>Ripristina i precedenti</translation>
    </message>
    <message>
        <source>Status konfiguracji: %1</source>
        <translation>Stato della configurazione: %1</translation>
    </message>
    <message>
        <source>Testowe logo</source>
        <translation>Logo di prova</translation>
    </message>
    <message>
        <source>Testowy podpis</source>
        <translation>Firma di prova</translation>
    </message>
    <message>
        <source>Zapisz test</source>
        <translation>Salva il test</translation>
    </message>
    <message>
        <source>✅ Testowe logo dodane!</source>
        <translation>✅ Logo di prova aggiunto!</translation>
    </message>
    <message>
        <source>✅ Testowy podpis dodany!</source>
        <translation>✅ Firma di prova aggiunta!</translation>
    </message>
    <message>
        <source>❌ Błąd: %1</source>
        <translation>❌ Errore: %1</translation>
    </message>
    <message>
        <source>🧪 Szybkie testowanie assetów</source>
        <translation>🧪 Test rapido delle immagini</translation>
    </message>
    <message>
        <source>Testowe logo zastąpi logo parafii na wszystkich dokumentach. Poprzednie logo będzie można przywrócić przyciskiem „Przywróć poprzednie”.</source>
        <translation>Il logo di prova sostituirà il logo della parrocchia su tutti i documenti. Il logo precedente potrà essere ripristinato con il pulsante «Ripristina il precedente».</translation>
    </message>
    <message>
        <source>Testowy podpis zastąpi podpis proboszcza na wszystkich dokumentach. Poprzedni podpis będzie można przywrócić przyciskiem „Przywróć poprzednie”.</source>
        <translation>La firma di prova sostituirà la firma del parroco su tutti i documenti. La firma precedente potrà essere ripristinata con il pulsante «Ripristina il precedente».</translation>
    </message>
</context>
<context>
    <name>RealtimeSyncTestWidget</name>
    <message>
        <source>%1 temu • %2</source>
        <translation>%1 fa • %2</translation>
    </message>
    <message>
        <source>BRAK POŁĄCZENIA</source>
        <translation>NON CONNESSO</translation>
    </message>
    <message>
        <source>Brak zdarzeń</source>
        <translation>Nessun evento</translation>
    </message>
    <message>
        <source>Błąd aktualizacji: %1</source>
        <translation>Errore di aggiornamento: %1</translation>
    </message>
    <message>
        <source>Błąd czyszczenia danych: %1</source>
        <translation>Errore di pulizia dei dati: %1</translation>
    </message>
    <message>
        <source>Błąd połączenia: %1</source>
        <translation>Errore di connessione: %1</translation>
    </message>
    <message>
        <source>Błąd synchronizacji dokumentów: %1</source>
        <translation>Errore di sincronizzazione dei documenti: %1</translation>
    </message>
    <message>
        <source>Błąd synchronizacji modułów: %1</source>
        <translation>Errore di sincronizzazione dei moduli: %1</translation>
    </message>
    <message>
        <source>Błąd synchronizacji: %1</source>
        <translation>Errore di sincronizzazione: %1</translation>
    </message>
    <message>
        <source>Dane Zdarzenia</source>
        <translation>Dati dell’evento</translation>
    </message>
    <message>
        <source>Diagnostyka</source>
        <translation>Diagnostica</translation>
    </message>
    <message>
        <source>Dokumenty</source>
        <translation>Documenti</translation>
    </message>
    <message>
        <source>Integracja</source>
        <translation>Integrazione</translation>
    </message>
    <message>
        <source>Odebrano aktualizację konfiguracji</source>
        <translation>Aggiornamento della configurazione ricevuto</translation>
    </message>
    <message>
        <source>Odebrano aktualizację modułów</source>
        <translation>Aggiornamento dei moduli ricevuto</translation>
    </message>
    <message>
        <source>POŁĄCZONO</source>
        <translation>CONNESSO</translation>
    </message>
    <message>
        <source>Połączono z bazą danych</source>
        <translation>Connesso al database</translation>
    </message>
    <message>
        <source>Rozpoczynam test aktualizacji konfiguracji...</source>
        <translation>Avvio del test di aggiornamento della configurazione...</translation>
    </message>
    <message>
        <source>Rozpoczynam test synchronizacji dokumentów...</source>
        <translation>Avvio del test di sincronizzazione dei documenti...</translation>
    </message>
    <message>
        <source>Rozpoczynam test synchronizacji modułów...</source>
        <translation>Avvio del test di sincronizzazione dei moduli...</translation>
    </message>
    <message>
        <source>Synchronizacja</source>
        <translation>Sincronizzazione</translation>
    </message>
    <message>
        <source>Synchronizacja Realtime</source>
        <translation>Sincronizzazione in tempo reale</translation>
    </message>
    <message>
        <source>Szczegóły payloadu synchronizacji w czasie rzeczywistym</source>
        <translation>Dettagli del contenuto della sincronizzazione in tempo reale</translation>
    </message>
    <message>
        <source>Test Dokumentów</source>
        <translation>Test dei documenti</translation>
    </message>
    <message>
        <source>Test Konfiguracji</source>
        <translation>Test della configurazione</translation>
    </message>
    <message>
        <source>Test Modułów</source>
        <translation>Test dei moduli</translation>
    </message>
    <message>
        <source>Urządzenie: %1</source>
        <translation>Dispositivo: %1</translation>
    </message>
    <message>
        <source>Wyczyszczono dane testowe</source>
        <translation>Dati di prova cancellati</translation>
    </message>
    <message>
        <source>Wyczyść</source>
        <translation>Cancella</translation>
    </message>
    <message>
        <source>Wysłano aktualizację konfiguracji</source>
        <translation>Aggiornamento della configurazione inviato</translation>
    </message>
    <message>
        <source>Wysłano aktualizację modułów</source>
        <translation>Aggiornamento dei moduli inviato</translation>
    </message>
    <message>
        <source>Wysłano ustawienia dokumentów</source>
        <translation>Impostazioni dei documenti inviate</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Zasoby</source>
        <translation>Immagini</translation>
    </message>
    <message>
        <source>Zdarzenia Synchronizacji:</source>
        <translation>Eventi di sincronizzazione:</translation>
    </message>
</context>
<context>
    <name>RecentSacramentListView</name>
    <message>
        <source>Brak danych.</source>
        <translation>Nessuna voce</translation>
    </message>
    <message>
        <source>Błąd podczas ładowania danych</source>
        <translation>Errore durante il caricamento dei dati</translation>
    </message>
</context>
<context>
    <name>RecordHistoryDialog</name>
    <message>
        <source>Anuluj</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Bieżąca</source>
        <translation>Attuale</translation>
    </message>
    <message>
        <source>Brak szczegółowych danych pól dla tego wpisu.</source>
        <translation>Nessun dettaglio dei campi per questa voce.</translation>
    </message>
    <message>
        <source>Brak zarejestrowanych wcześniejszych wersji dla tego rekordu.</source>
        <translation>Nessuna versione precedente registrata per questo record.</translation>
    </message>
    <message>
        <source>Błąd cofania wersji: %1</source>
        <translation>Ripristino della versione non riuscito: %1</translation>
    </message>
    <message>
        <source>Błąd pobierania historii: %1</source>
        <translation>Caricamento della cronologia non riuscito: %1</translation>
    </message>
    <message>
        <source>Czy na pewno chcesz przywrócić stan rekordu z dnia %1?

Obecny stan zostanie zarchiwizowany i nadpisany danymi z wybranej wersji.</source>
        <translation>Vuoi davvero ripristinare il record com&apos;era il %1?

Lo stato attuale verrà archiviato e sostituito dai dati della versione scelta.</translation>
    </message>
    <message>
        <source>Historia edycji rekordu (do 10 wersji wstecz)</source>
        <translation>Cronologia delle modifiche (fino a 10 versioni)</translation>
    </message>
    <message>
        <source>Pomyślnie przywrócono wybraną wersję rekordu!</source>
        <translation>La versione scelta del record è stata ripristinata.</translation>
    </message>
    <message>
        <source>Potwierdzenie przywrócenia wersji</source>
        <translation>Conferma il ripristino della versione</translation>
    </message>
    <message>
        <source>Przywróć tę wersję</source>
        <translation>Ripristina questa versione</translation>
    </message>
    <message>
        <source>Przywróć wersję</source>
        <translation>Ripristina versione</translation>
    </message>
    <message>
        <source>Szczegóły wybranej wersji</source>
        <translation>Dettagli della versione scelta</translation>
    </message>
    <message>
        <source>Wczytywanie historii...</source>
        <translation>Caricamento della cronologia...</translation>
    </message>
    <message>
        <source>Wersja #%1</source>
        <translation>Versione n. %1</translation>
    </message>
    <message>
        <source>Zapisany stan pól w tej wersji:</source>
        <translation>I campi come salvati in questa versione:</translation>
    </message>
    <message>
        <source>Zmodyfikowano przez: %1</source>
        <translation>Modificato da: %1</translation>
    </message>
</context>
<context>
    <name>RecordKinds</name>
    <message>
        <source>Bierzmowanie</source>
        <translation>Cresima</translation>
    </message>
    <message>
        <source>Biskup udzielający</source>
        <translation>Vescovo celebrante</translation>
    </message>
    <message>
        <source>Celebrans (Kapłan)</source>
        <translation>Celebrante (sacerdote)</translation>
    </message>
    <message>
        <source>Cmentarz i miejsce pochówku</source>
        <translation>Cimitero e luogo di sepoltura</translation>
    </message>
    <message>
        <source>Dane osoby zmarłej</source>
        <translation>Il defunto</translation>
    </message>
    <message>
        <source>Dane w księdze</source>
        <translation>Registro</translation>
    </message>
    <message>
        <source>Data I Komunii Świętej</source>
        <translation>Data della Prima Comunione</translation>
    </message>
    <message>
        <source>Data bierzmowania</source>
        <translation>Data della cresima</translation>
    </message>
    <message>
        <source>Data chrztu</source>
        <translation>Data del battesimo</translation>
    </message>
    <message>
        <source>Data i godzina pogrzebu</source>
        <translation>Data e ora del funerale</translation>
    </message>
    <message>
        <source>Data pogrzebu</source>
        <translation>Data del funerale</translation>
    </message>
    <message>
        <source>Data urodzenia</source>
        <translation>Data di nascita</translation>
    </message>
    <message>
        <source>Data urodzenia Pana Młodego</source>
        <translation>Data di nascita dello sposo</translation>
    </message>
    <message>
        <source>Data urodzenia Panny Młodej</source>
        <translation>Data di nascita della sposa</translation>
    </message>
    <message>
        <source>Data zgonu</source>
        <translation>Data del decesso</translation>
    </message>
    <message>
        <source>Data ślubu</source>
        <translation>Data del matrimonio</translation>
    </message>
    <message>
        <source>Diecezja / Parafia</source>
        <translation>Diocesi / parrocchia</translation>
    </message>
    <message>
        <source>Dziecko</source>
        <translation>Bambino</translation>
    </message>
    <message>
        <source>I Komunia Święta</source>
        <translation>Prima Comunione</translation>
    </message>
    <message>
        <source>Imię</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Imię dziecka</source>
        <translation>Nome del bambino</translation>
    </message>
    <message>
        <source>Imię i nazwisko ojca</source>
        <translation>Nome e cognome del padre</translation>
    </message>
    <message>
        <source>Imię i nazwisko świadka</source>
        <translation>Nome e cognome del padrino</translation>
    </message>
    <message>
        <source>Imię matki</source>
        <translation>Nome della madre</translation>
    </message>
    <message>
        <source>Imię z bierzmowania (Patron)</source>
        <translation>Nome di cresima (patrono)</translation>
    </message>
    <message>
        <source>Imię zmarłego</source>
        <translation>Nome del defunto</translation>
    </message>
    <message>
        <source>Kandydat</source>
        <translation>Candidato</translation>
    </message>
    <message>
        <source>Kapłan</source>
        <translation>Sacerdote</translation>
    </message>
    <message>
        <source>Kapłan / Celebrans (z tytułem)</source>
        <translation>Sacerdote / celebrante (con titolo)</translation>
    </message>
    <message>
        <source>Kapłan odprawiający</source>
        <translation>Sacerdote celebrante</translation>
    </message>
    <message>
        <source>Klasa</source>
        <translation>Classe</translation>
    </message>
    <message>
        <source>Kondolencje i intencje online</source>
        <translation>Condoglianze e intenzioni online</translation>
    </message>
    <message>
        <source>Kwatera / Rząd / Grób</source>
        <translation>Settore / fila / tomba</translation>
    </message>
    <message>
        <source>Liturgia pogrzebowa</source>
        <translation>Liturgia funebre</translation>
    </message>
    <message>
        <source>Miejsce pochówku</source>
        <translation>Luogo di sepoltura</translation>
    </message>
    <message>
        <source>Miejsce pochówku (Cmentarz)</source>
        <translation>Luogo di sepoltura (cimitero)</translation>
    </message>
    <message>
        <source>Miejsce pochówku (ogólne)</source>
        <translation>Luogo di sepoltura (generale)</translation>
    </message>
    <message>
        <source>Miejsce uroczystości</source>
        <translation>Luogo della celebrazione</translation>
    </message>
    <message>
        <source>Miejsce urodzenia</source>
        <translation>Luogo di nascita</translation>
    </message>
    <message>
        <source>Miejsce urodzenia Pana Młodego</source>
        <translation>Luogo di nascita dello sposo</translation>
    </message>
    <message>
        <source>Miejsce urodzenia Panny Młodej</source>
        <translation>Luogo di nascita della sposa</translation>
    </message>
    <message>
        <source>Miejsce zgonu</source>
        <translation>Luogo del decesso</translation>
    </message>
    <message>
        <source>Modlitwa różańcowa</source>
        <translation>Preghiera del rosario</translation>
    </message>
    <message>
        <source>Modlitwa różańcowa (data/godzina)</source>
        <translation>Rosario (data/ora)</translation>
    </message>
    <message>
        <source>Msza św. w kościele</source>
        <translation>Santa Messa in chiesa</translation>
    </message>
    <message>
        <source>Msza św. w kościele (data/godzina)</source>
        <translation>Santa Messa in chiesa (data/ora)</translation>
    </message>
    <message>
        <source>Nazwa cmentarza</source>
        <translation>Nome del cimitero</translation>
    </message>
    <message>
        <source>Nazwisko</source>
        <translation>Cognome</translation>
    </message>
    <message>
        <source>Nazwisko dziecka</source>
        <translation>Cognome del bambino</translation>
    </message>
    <message>
        <source>Nazwisko panieńskie matki</source>
        <translation>Cognome da nubile della madre</translation>
    </message>
    <message>
        <source>Nazwisko zmarłego</source>
        <translation>Cognome del defunto</translation>
    </message>
    <message>
        <source>Notatki</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Nr aktu chrztu</source>
        <translation>N. dell&apos;atto di battesimo</translation>
    </message>
    <message>
        <source>Nr aktu zgonu</source>
        <translation>N. atto di morte</translation>
    </message>
    <message>
        <source>Numer aktu</source>
        <translation>Numero dell&apos;atto</translation>
    </message>
    <message>
        <source>Numer aktu zgonu</source>
        <translation>Numero dell&apos;atto di morte</translation>
    </message>
    <message>
        <source>Numer księgi</source>
        <translation>Numero del registro</translation>
    </message>
    <message>
        <source>Numer strony</source>
        <translation>Numero di pagina</translation>
    </message>
    <message>
        <source>Numer wpisu w księdze</source>
        <translation>Numero dell&apos;atto nel registro</translation>
    </message>
    <message>
        <source>Pan Młody</source>
        <translation>Sposo</translation>
    </message>
    <message>
        <source>Panna Młoda</source>
        <translation>Sposa</translation>
    </message>
    <message>
        <source>Parafia chrztu</source>
        <translation>Parrocchia del battesimo</translation>
    </message>
    <message>
        <source>Parafia pochodzenia świadka</source>
        <translation>Parrocchia di origine del padrino</translation>
    </message>
    <message>
        <source>Przyczyna zgonu</source>
        <translation>Causa della morte</translation>
    </message>
    <message>
        <source>Przyczyna zgonu (opcjonalnie)</source>
        <translation>Causa del decesso (facoltativa)</translation>
    </message>
    <message>
        <source>Publikacja na stronie WWW</source>
        <translation>Pubblicazione sul sito web</translation>
    </message>
    <message>
        <source>Rodzice</source>
        <translation>Genitori</translation>
    </message>
    <message>
        <source>Szafarz / Celebrans</source>
        <translation>Ministro / Celebrante</translation>
    </message>
    <message>
        <source>Szkoła podstawowa</source>
        <translation>Scuola primaria</translation>
    </message>
    <message>
        <source>Tytuł kapłana</source>
        <translation>Titolo del sacerdote</translation>
    </message>
    <message>
        <source>Uwagi</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Uwagi / adnotacje kanoniczne</source>
        <translation>Note / annotazioni canoniche</translation>
    </message>
    <message>
        <source>Uwagi i adnotacje</source>
        <translation>Note e annotazioni</translation>
    </message>
    <message>
        <source>Uwagi i informacje dodatkowe</source>
        <translation>Note e informazioni aggiuntive</translation>
    </message>
    <message>
        <source>Weryfikacja Chrztu Świętego</source>
        <translation>Verifica del Battesimo</translation>
    </message>
    <message>
        <source>Wyznanie Pana Młodego</source>
        <translation>Religione dello sposo</translation>
    </message>
    <message>
        <source>Wyznanie Panny Młodej</source>
        <translation>Religione della sposa</translation>
    </message>
    <message>
        <source>aktu zgonu</source>
        <translation>dell&apos;atto di morte</translation>
    </message>
    <message>
        <source>np. 1</source>
        <translation>es. 1</translation>
    </message>
    <message>
        <source>np. 123</source>
        <translation>es. 123</translation>
    </message>
    <message>
        <source>np. 15</source>
        <translation>es. 15</translation>
    </message>
    <message>
        <source>np. 18.05.2024 17:30</source>
        <translation>es. 18.05.2024 17:30</translation>
    </message>
    <message>
        <source>np. 19.05.2024 11:00</source>
        <translation>es. 19.05.2024 11:00</translation>
    </message>
    <message>
        <source>np. 34</source>
        <translation>es. 34</translation>
    </message>
    <message>
        <source>np. 3A</source>
        <translation>es. 3A</translation>
    </message>
    <message>
        <source>np. 45</source>
        <translation>es. 45</translation>
    </message>
    <message>
        <source>np. 45/2017</source>
        <translation>es. 45/2017</translation>
    </message>
    <message>
        <source>np. Cmentarz Komunalny</source>
        <translation>es. Cimitero comunale</translation>
    </message>
    <message>
        <source>np. Cmentarz parafialny w Pucku</source>
        <translation>es. Cimitero parrocchiale di Puck</translation>
    </message>
    <message>
        <source>np. Kościół parafialny</source>
        <translation>es. Chiesa parrocchiale</translation>
    </message>
    <message>
        <source>np. Kwatera B, rząd 2, grób 15</source>
        <translation>es. Settore B, fila 2, tomba 15</translation>
    </message>
    <message>
        <source>np. Parafia Św. Marii</source>
        <translation>es. Parrocchia di Santa Maria</translation>
    </message>
    <message>
        <source>np. Parafia św. Jana Chrzciciela w Krakowie</source>
        <translation>es. Parrocchia di San Giovanni Battista, Cracovia</translation>
    </message>
    <message>
        <source>np. SP nr 3 w Warszawie</source>
        <translation>es. Scuola primaria n. 3, Varsavia</translation>
    </message>
    <message>
        <source>np. Szpital Miejski, Gdańsk</source>
        <translation>es. Ospedale civile, Danzica</translation>
    </message>
    <message>
        <source>np. Warszawa</source>
        <translation>es. Varsavia</translation>
    </message>
    <message>
        <source>np. Wiek, sakramenty, pozostawiona rodzina</source>
        <translation>es. età, sacramenti, familiari</translation>
    </message>
    <message>
        <source>np. Zakopane</source>
        <translation>es. Zakopane</translation>
    </message>
    <message>
        <source>np. ks. Jan Kowalski, Proboszcz</source>
        <translation>es. don Jan Kowalski, parroco</translation>
    </message>
    <message>
        <source>np. ks. Proboszcz Jan Kowalski</source>
        <translation>es. don Jan Kowalski, parroco</translation>
    </message>
    <message>
        <source>np. ze starości, niewydolność krążenia</source>
        <translation>es. vecchiaia, insufficienza cardiaca</translation>
    </message>
    <message>
        <source>zaświadczenia</source>
        <translation>del certificato</translation>
    </message>
    <message>
        <source>Ślub</source>
        <translation>Matrimonio</translation>
    </message>
    <message>
        <source>Świadek</source>
        <translation>Padrino o madrina</translation>
    </message>
    <message>
        <source>Świadek I</source>
        <translation>Primo testimone</translation>
    </message>
    <message>
        <source>Świadek II</source>
        <translation>Secondo testimone</translation>
    </message>
    <message>
        <source>Świadkowie</source>
        <translation>Testimoni</translation>
    </message>
    <message>
        <source>świadectwa</source>
        <translation>del certificato</translation>
    </message>
</context>
<context>
    <name>RecordPicker</name>
    <message>
        <source>Błąd ładowania danych: %1</source>
        <translation>Errore nel caricamento dei dati: %1</translation>
    </message>
</context>
<context>
    <name>RecordPreviewModal</name>
    <message>
        <source>Drukuj</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>Historia zmian</source>
        <translation>Cronologia delle modifiche</translation>
    </message>
    <message>
        <source>Podgląd wpisu</source>
        <translation>Anteprima dell&apos;atto</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>RecordPreviewSection</name>
    <message>
        <source>Brak dodatkowych uwag w rejestrze.</source>
        <translation>Nessun&apos;altra nota nel registro.</translation>
    </message>
    <message>
        <source>Skopiowano: %1</source>
        <translation>Copiato: %1</translation>
    </message>
</context>
<context>
    <name>RecordPrintFlow</name>
    <message>
        <source>Czy chcesz dołączyć dodatkowe uwagi (notatki) zapisane w bazie danych do generowanego wydruku?</source>
        <translation>Desideri includere le annotazioni e note registrate nel database nel documento generato?</translation>
    </message>
    <message>
        <source>Czy dołączyć uwagi?</source>
        <translation>Includere le Note / Annotazioni?</translation>
    </message>
    <message>
        <source>Dołącz uwagi</source>
        <translation>Includi note</translation>
    </message>
    <message>
        <source>Nie dołączaj</source>
        <translation>Non includere</translation>
    </message>
    <message>
        <source>Brak konfiguracji parafii. Uzupełnij dane w ustawieniach.</source>
        <translation>Nessuna configurazione della parrocchia. Completa i dati nelle impostazioni.</translation>
    </message>
    <message>
        <source>Błąd generowania: %1</source>
        <translation>Errore di generazione: %1</translation>
    </message>
</context>
<context>
    <name>RecordRollbackService</name>
    <message>
        <source>Brak identyfikatora rekordu.</source>
        <translation>Il record non ha un identificativo.</translation>
    </message>
    <message>
        <source>Brak uprawnień do zmiany rekordów tej parafii.</source>
        <translation>Non hai i permessi per modificare i record di questa parrocchia.</translation>
    </message>
    <message>
        <source>Brak zachowanych danych historycznych dla tej wersji.</source>
        <translation>Nessun dato storico conservato per questa versione.</translation>
    </message>
    <message>
        <source>Błąd przywracania wersji: %1</source>
        <translation>Ripristino della versione non riuscito: %1</translation>
    </message>
    <message>
        <source>Błąd przywracania wersji: nieznany błąd</source>
        <translation>Ripristino della versione non riuscito: errore sconosciuto</translation>
    </message>
    <message>
        <source>Nie przywrócono tej wersji: rekord nie może przyjąć jej wartości w polach: %1. Rekord pozostał bez zmian.</source>
        <translation>Questa versione non è stata ripristinata: il record non può assumerne i valori nei campi: %1. Il record è rimasto invariato.</translation>
    </message>
    <message>
        <source>Nie wybrano bieżącej parafii.</source>
        <translation>Nessuna parrocchia corrente scelta.</translation>
    </message>
    <message>
        <source>Numer aktu %1 jest już używany przez inny wpis tej parafii.</source>
        <translation>Il numero di atto %1 è già usato da un&apos;altra iscrizione di questa parrocchia.</translation>
    </message>
    <message>
        <source>Przywracanie wersji dla tabeli &quot;%1&quot; nie jest wspierane.</source>
        <translation>Il ripristino delle versioni della tabella &quot;%1&quot; non è supportato.</translation>
    </message>
    <message>
        <source>Rekord należy do innej parafii niż bieżąca.</source>
        <translation>Il record appartiene a una parrocchia diversa da quella corrente.</translation>
    </message>
    <message>
        <source>Rekord nie istnieje w lokalnej bazie danych.</source>
        <translation>Il record non esiste nel database locale.</translation>
    </message>
</context>
<context>
    <name>RecordScanService</name>
    <message>
        <source>. Dozwolone formaty: PDF, JPG, PNG, WEBP, HEIC.</source>
        <translation>. Formati consentiti: PDF, JPG, PNG, WEBP, HEIC.</translation>
    </message>
    <message>
        <source>Możesz dodać maksymalnie 50 plików w jednej partii.</source>
        <translation>Puoi aggiungere al massimo 50 file in un lotto.</translation>
    </message>
    <message>
        <source>Na zdjęciu nie odczytano tekstu. Sprawdź, czy skan jest ostry, prosty i dobrze oświetlony.</source>
        <translation>Dalla foto non è stato letto alcun testo. Verifica che la scansione sia nitida, dritta e ben illuminata.</translation>
    </message>
    <message>
        <source>Nie rozpoznano żadnych pozycji na wgranych skanach. Upewnij się, że strony są doświetlone i czytelne.</source>
        <translation>Nessun atto riconosciuto nelle scansioni caricate. Assicurati che le pagine siano ben illuminate e leggibili.</translation>
    </message>
    <message>
        <source>Nie udało się odczytać zdjęcia: %1</source>
        <translation>Impossibile leggere la foto: %1</translation>
    </message>
    <message>
        <source>Nie udało się przetworzyć pliku: %1</source>
        <translation>Impossibile elaborare il file: %1</translation>
    </message>
    <message>
        <source>Nie wybrano żadnych plików do przetworzenia.</source>
        <translation>Nessun file scelto per l&apos;elaborazione.</translation>
    </message>
    <message>
        <source>Niedozwolone rozszerzenie pliku %1</source>
        <translation>Estensione del file non consentita: %1</translation>
    </message>
    <message>
        <source>Odczytano tekst zdjęcia, ale nie rozpoznano w nim pól aktu. Wpisz dane ręcznie albo zeskanuj sam akt.</source>
        <translation>Il testo della foto è stato letto, ma non vi sono stati trovati i campi di un atto. Inserisci i dati a mano o scansiona solo l&apos;atto.</translation>
    </message>
    <message>
        <source>Plik %1 jest uszkodzony lub pusty (mniej niż 32 bajty).</source>
        <translation>Il file %1 è danneggiato o vuoto (meno di 32 byte).</translation>
    </message>
    <message>
        <source>Plik %1 ma nieprawidłową sygnaturę binarną lub niezgodny format wewnętrzny.</source>
        <translation>Il file %1 ha una firma binaria non valida o un formato interno non corrispondente.</translation>
    </message>
    <message>
        <source>Plik %1 przekracza dopuszczalny limit 25 MB.</source>
        <translation>Il file %1 supera il limite di 25 MB.</translation>
    </message>
    <message>
        <source>Przetwarzanie księgi parafialnej</source>
        <translation>Elaborazione del registro parrocchiale</translation>
    </message>
    <message>
        <source>Przetwarzanie: %1</source>
        <translation>Elaborazione: %1</translation>
    </message>
    <message>
        <source>Strona: %1 / %2 (%3%)</source>
        <translation>Pagina: %1 / %2 (%3%)</translation>
    </message>
    <message>
        <source>Wczytywanie danych ze zdjęcia</source>
        <translation>Lettura dei dati dalla foto</translation>
    </message>
    <message>
        <source>Wczytywanie ze zdjęcia...</source>
        <translation>Lettura della foto...</translation>
    </message>
    <message numerus="yes">
        <source>Wykryto: %n aktów</source>
        <translation>
            <numerusform>Rilevati: %n atto</numerusform>
            <numerusform>Rilevati: %n atti</numerusform>
        </translation>
    </message>
    <message>
        <source>Zakończ partię i przejdź do weryfikacji</source>
        <translation>Termina il lotto e passa alla verifica</translation>
    </message>
    <message>
        <source>Zatrzymaj i zobacz dotychczasowe</source>
        <translation>Interrompi e vedi i risultati</translation>
    </message>
    <message>
        <source>usługa rozpoznawania skanów nie jest skonfigurowana</source>
        <translation>il servizio di riconoscimento non è configurato</translation>
    </message>
    <message>
        <source>Łączny rozmiar załączników przekracza bezpieczny limit 150 MB.</source>
        <translation>La dimensione totale degli allegati supera il limite di sicurezza di 150 MB.</translation>
    </message>
</context>
<context>
    <name>RecordSyncBadge</name>
    <message>
        <source>Lokalny</source>
        <translation>Locale</translation>
    </message>
    <message>
        <source>Zsynchronizowano</source>
        <translation>Sincronizzato</translation>
    </message>
</context>
<context>
    <name>RecordsDataMenuButton</name>
    <message>
        <source>Drukuj listę (PDF)</source>
        <translation>Stampa lista (PDF)</translation>
    </message>
    <message>
        <source>Eksportuj do CSV</source>
        <translation>Esporta in CSV</translation>
    </message>
    <message>
        <source>Importuj z CSV</source>
        <translation>Importa da CSV</translation>
    </message>
    <message>
        <source>Księga</source>
        <translation>Libro</translation>
    </message>
    <message>
        <source>Pobierz szablon CSV</source>
        <translation>Scarica modello CSV</translation>
    </message>
    <message>
        <source>Wczytaj ze zdjęcia lub skanu</source>
        <translation>Carica da foto o scansione</translation>
    </message>
</context>
<context>
    <name>RecordsRowActions</name>
    <message>
        <source>Drukuj</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>Edytuj</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Eksport</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>Podgląd</source>
        <translation>Anteprima</translation>
    </message>
    <message>
        <source>Usuń</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Więcej</source>
        <translation>Altro</translation>
    </message>
</context>
<context>
    <name>RecordsSelection</name>
    <message>
        <source>Drukuj zaznaczone rekordy (</source>
        <translation>Stampa record selezionati (</translation>
    </message>
    <message>
        <source>Eksportuj zaznaczone rekordy (</source>
        <translation>Esporta record selezionati (</translation>
    </message>
    <message>
        <source>Odznacz wpis</source>
        <translation>Deseleziona la voce</translation>
    </message>
    <message>
        <source>Odznacz wszystkie</source>
        <translation>Deseleziona tutto</translation>
    </message>
    <message>
        <source>Usuń zaznaczone rekordy (</source>
        <translation>Elimina record selezionati (</translation>
    </message>
    <message>
        <source>Zaznacz wpis</source>
        <translation>Seleziona la voce</translation>
    </message>
    <message>
        <source>Zaznacz wszystkie</source>
        <translation>Seleziona tutto</translation>
    </message>
</context>
<context>
    <name>RecordsSelectionWidgets</name>
    <message>
        <source>Zaznacz wszystkie</source>
        <translation>Seleziona tutto</translation>
    </message>
</context>
<context>
    <name>RegisterActNumberClashes</name>
    <message>
        <source>, ten numer aktu ma też inny wpis: nadaj temu wpisowi nowy numer</source>
        <translation>, anche un altro atto ha questo numero: assegna a questo atto un nuovo numero</translation>
    </message>
    <message>
        <source>numer powtórzony</source>
        <translation>numero duplicato</translation>
    </message>
</context>
<context>
    <name>RegisterBookPreviews</name>
    <message>
        <source>Brak danych bierzmowań w bazie danych</source>
        <translation>Nessuna cresima nel database</translation>
    </message>
    <message>
        <source>Brak danych chrztów w bazie danych</source>
        <translation>Nessun battesimo nel database</translation>
    </message>
    <message>
        <source>Brak danych małżeństw w bazie danych</source>
        <translation>Nessun matrimonio nel database</translation>
    </message>
    <message>
        <source>Brak danych pogrzebów w bazie danych</source>
        <translation>Nessun funerale nel database</translation>
    </message>
    <message>
        <source>Brak konfiguracji parafii. Skonfiguruj parafię w ustawieniach.</source>
        <translation>Nessuna configurazione della parrocchia. Configura la parrocchia nelle impostazioni.</translation>
    </message>
    <message>
        <source>Błąd generowania PDF: %1</source>
        <translation>Errore di generazione del PDF: %1</translation>
    </message>
    <message>
        <source>Błąd generowania księgi bierzmowania: %1</source>
        <translation>Errore di generazione del libro delle cresime: %1</translation>
    </message>
    <message>
        <source>Błąd generowania księgi małżeństw: %1</source>
        <translation>Errore di generazione del libro dei matrimoni: %1</translation>
    </message>
    <message>
        <source>Błąd generowania księgi pogrzebów: %1</source>
        <translation>Errore di generazione del libro dei funerali: %1</translation>
    </message>
    <message>
        <source>Błąd pobierania danych bierzmowań: %1</source>
        <translation>Errore di lettura delle cresime: %1</translation>
    </message>
    <message>
        <source>Błąd pobierania danych chrztów: %1</source>
        <translation>Errore di lettura dei battesimi: %1</translation>
    </message>
    <message>
        <source>Błąd pobierania danych małżeństw: %1</source>
        <translation>Errore di lettura dei matrimoni: %1</translation>
    </message>
    <message>
        <source>Błąd pobierania danych pogrzebów: %1</source>
        <translation>Errore di lettura dei funerali: %1</translation>
    </message>
    <message>
        <source>Generowanie PDF...</source>
        <translation>Generazione del PDF...</translation>
    </message>
    <message>
        <source>Inicjalizacja...</source>
        <translation>Inizializzazione...</translation>
    </message>
    <message>
        <source>Księga Bierzmowania</source>
        <translation>Libro delle cresime</translation>
    </message>
    <message>
        <source>Księga Małżeństw</source>
        <translation>Libro dei matrimoni</translation>
    </message>
    <message>
        <source>Księga Pogrzebów</source>
        <translation>Libro dei funerali</translation>
    </message>
    <message numerus="yes">
        <source>Lista %n bierzmowanych</source>
        <translation>
            <numerusform>Elenco di %n cresimato</numerusform>
            <numerusform>Elenco di %n cresimati</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Lista %n chrztów</source>
        <translation>
            <numerusform>Elenco di %n battesimo</numerusform>
            <numerusform>Elenco di %n battesimi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Lista %n małżeństw</source>
        <translation>
            <numerusform>Elenco di %n matrimonio</numerusform>
            <numerusform>Elenco di %n matrimoni</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Lista %n pogrzebów</source>
        <translation>
            <numerusform>Elenco di %n funerale</numerusform>
            <numerusform>Elenco di %n funerali</numerusform>
        </translation>
    </message>
    <message>
        <source>Lista Chrztów</source>
        <translation>Elenco dei battesimi</translation>
    </message>
    <message>
        <source>Pobieranie danych chrztów...</source>
        <translation>Lettura dei battesimi...</translation>
    </message>
    <message>
        <source>Pobieranie danych z bazy...</source>
        <translation>Lettura dei dati dal database...</translation>
    </message>
    <message>
        <source>Pobieranie danych...</source>
        <translation>Lettura dei dati...</translation>
    </message>
    <message>
        <source>Podgląd Księgi Bierzmowania</source>
        <translation>Anteprima del libro delle cresime</translation>
    </message>
    <message>
        <source>Podgląd Księgi Małżeństw</source>
        <translation>Anteprima del libro dei matrimoni</translation>
    </message>
    <message>
        <source>Podgląd Księgi Pogrzebów</source>
        <translation>Anteprima del libro dei funerali</translation>
    </message>
    <message>
        <source>Podgląd Wszystkie rekordy</source>
        <translation>Anteprima: tutti i record</translation>
    </message>
    <message>
        <source>Przetwarzanie danych...</source>
        <translation>Elaborazione dei dati...</translation>
    </message>
</context>
<context>
    <name>RegisterCsvFile</name>
    <message>
        <source>Brak wymaganej wartości w kolumnie &quot;%1&quot;.</source>
        <translation>La colonna obbligatoria &quot;%1&quot; è vuota.</translation>
    </message>
    <message>
        <source>Nieprawidłowa wartość w kolumnie &quot;%1&quot;: &quot;%2&quot; (%3).</source>
        <translation>Valore non valido nella colonna &quot;%1&quot;: &quot;%2&quot; (%3).</translation>
    </message>
</context>
<context>
    <name>RegisterFilterDialog</name>
    <message>
        <source>Data do</source>
        <translation>Data al</translation>
    </message>
    <message>
        <source>Data od</source>
        <translation>Data dal</translation>
    </message>
    <message>
        <source>Do: %1</source>
        <translation>Al: %1</translation>
    </message>
    <message>
        <source>Filtruj</source>
        <translation>Filtra</translation>
    </message>
    <message>
        <source>Od: %1</source>
        <translation>Dal: %1</translation>
    </message>
    <message>
        <source>Resetuj wszystkie kryteria filtrów</source>
        <translation>Azzera tutti i criteri</translation>
    </message>
    <message>
        <source>Wyczyść</source>
        <translation>Cancella</translation>
    </message>
    <message>
        <source>Wyczyść datę końcową</source>
        <translation>Cancella la data di fine</translation>
    </message>
    <message>
        <source>Wyczyść datę początkową</source>
        <translation>Cancella la data di inizio</translation>
    </message>
    <message>
        <source>Zastosuj wybrane filtry</source>
        <translation>Applica i filtri scelti</translation>
    </message>
</context>
<context>
    <name>RegisterFormDialog</name>
    <message>
        <source>Anuluj</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Dodaj</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Odrzucić zmiany?</source>
        <translation>Scartare le modifiche?</translation>
    </message>
    <message>
        <source>Odrzuć zmiany</source>
        <translation>Scarta modifiche</translation>
    </message>
    <message>
        <source>Wczytaj dane z dokumentu lub skanu papierowego</source>
        <translation>Leggi i dati da un documento o da una scansione cartacea</translation>
    </message>
    <message>
        <source>Wczytaj ze skanu</source>
        <translation>Leggi da una scansione</translation>
    </message>
    <message>
        <source>Wprowadzone dane nie zostały zapisane. Zamknięcie formularza usunie je.</source>
        <translation>I dati inseriti non sono stati salvati. Chiudendo il modulo andranno persi.</translation>
    </message>
    <message>
        <source>Wróć do formularza</source>
        <translation>Continua a modificare</translation>
    </message>
    <message>
        <source>Zapisywanie...</source>
        <translation>Salvataggio...</translation>
    </message>
    <message>
        <source>Zapisz</source>
        <translation>Salva</translation>
    </message>
</context>
<context>
    <name>RegisterFormFields</name>
    <message>
        <source>%1 jest wymagane</source>
        <translation>%1 è obbligatorio</translation>
    </message>
    <message>
        <source>%1 ma nieprawidłowy format (dd.MM.rrrr)</source>
        <translation>%1 ha un formato non valido (gg.MM.aaaa)</translation>
    </message>
</context>
<context>
    <name>RegisterListCore</name>
    <message>
        <source>Błąd bazy danych: %1</source>
        <translation>Errore del database: %1</translation>
    </message>
    <message>
        <source>Błąd pamięci podręcznej: %1</source>
        <translation>Errore della cache: %1</translation>
    </message>
    <message>
        <source>Błąd serwera: %1</source>
        <translation>Errore del server: %1</translation>
    </message>
    <message>
        <source>Nieoczekiwany błąd</source>
        <translation>Errore imprevisto</translation>
    </message>
</context>
<context>
    <name>RegisterListPage</name>
    <message>
        <source>Brak rekordów do wyeksportowania.</source>
        <translation>Nessun record da esportare.</translation>
    </message>
    <message>
        <source>Brak wpisów</source>
        <translation>Nessun atto</translation>
    </message>
    <message>
        <source>Błąd eksportu szablonu %1</source>
        <translation>Impossibile esportare il modello dei %1</translation>
    </message>
    <message numerus="yes">
        <source>Czy na pewno chcesz usunąć %n rekordów?</source>
        <translation>
            <numerusform>Vuoi davvero eliminare %n record?</numerusform>
            <numerusform>Vuoi davvero eliminare %n record?</numerusform>
        </translation>
    </message>
    <message>
        <source>Czy na pewno chcesz usunąć ten wpis?</source>
        <translation>Sei sicuro di voler eliminare questo atto?</translation>
    </message>
    <message>
        <source>Czy na pewno chcesz usunąć wpis nr „%1”?</source>
        <translation>Sei sicuro di voler eliminare l&apos;atto n. «%1»?</translation>
    </message>
    <message>
        <source>Dane nie są jeszcze załadowane.</source>
        <translation>I dati non sono ancora caricati.</translation>
    </message>
    <message>
        <source>Potwierdź usunięcie</source>
        <translation>Conferma eliminazione</translation>
    </message>
    <message>
        <source>Spróbuj ponownie</source>
        <translation>Riprova</translation>
    </message>
    <message numerus="yes">
        <source>Usunięto %n rekordów.</source>
        <translation>
            <numerusform>%n record eliminato.</numerusform>
            <numerusform>%n record eliminati.</numerusform>
        </translation>
    </message>
    <message>
        <source>Wpis został usunięty.</source>
        <translation>L&apos;atto è stato eliminato.</translation>
    </message>
    <message>
        <source>Wyeksportowano szablon %1 do: %2</source>
        <translation>Modello esportato: %1 in: %2</translation>
    </message>
    <message>
        <source>Błąd generowania: %1</source>
        <translation>Errore di generazione: %1</translation>
    </message>
    <message>
        <source>PDF został wygenerowany pomyślnie</source>
        <translation>Il PDF è stato generato correttamente</translation>
    </message>
</context>
<context>
    <name>RegisterListPrint</name>
    <message>
        <source>Brak rekordów do wydruku.</source>
        <translation>Nessun record da stampare.</translation>
    </message>
</context>
<context>
    <name>RegisterPageTexts</name>
    <message>
        <source>%1 i %2</source>
        <translation>%1 e %2</translation>
    </message>
    <message>
        <source>Akt: %1</source>
        <translation>Atto: %1</translation>
    </message>
    <message>
        <source>Brak biskupa</source>
        <translation>Nessun vescovo</translation>
    </message>
    <message>
        <source>Brak konfiguracji parafii. Uzupełnij dane w ustawieniach.</source>
        <translation>Nessuna configurazione della parrocchia. Completa i dati nelle impostazioni.</translation>
    </message>
    <message>
        <source>Brak miejsca</source>
        <translation>Nessun luogo</translation>
    </message>
    <message>
        <source>Brak wyników dla wybranego filtra</source>
        <translation>Nessun risultato per il filtro selezionato</translation>
    </message>
    <message>
        <source>Brak wyników odpowiadających zapytaniu &quot;%1&quot;.</source>
        <translation>Nessun risultato corrisponde alla ricerca &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Oczekiwanie na parafię</source>
        <translation>In attesa della parrocchia</translation>
    </message>
    <message>
        <source>Trwa ładowanie danych Twojej parafii...</source>
        <translation>Caricamento dei dati della tua parrocchia...</translation>
    </message>
    <message>
        <source>Wczytywanie kartoteki I Komunii...</source>
        <translation>Caricamento del registro delle Prime Comunioni...</translation>
    </message>
    <message>
        <source>Wczytywanie kartoteki bierzmowań...</source>
        <translation>Caricamento del registro delle cresime...</translation>
    </message>
    <message>
        <source>Wczytywanie kartoteki chrztów...</source>
        <translation>Caricamento del registro dei battesimi...</translation>
    </message>
    <message>
        <source>Wczytywanie kartoteki pogrzebów...</source>
        <translation>Caricamento del registro dei funerali...</translation>
    </message>
    <message>
        <source>Wczytywanie kartoteki rodzin...</source>
        <translation>Caricamento del registro delle famiglie...</translation>
    </message>
    <message>
        <source>Wczytywanie kartoteki ślubów...</source>
        <translation>Caricamento del registro dei matrimoni...</translation>
    </message>
    <message>
        <source>Wybierz lub skonfiguruj parafię przed dodaniem wpisu.</source>
        <translation>Seleziona o configura una parrocchia prima di aggiungere un atto.</translation>
    </message>
    <message>
        <source>Wystąpił błąd pobierania danych</source>
        <translation>Si è verificato un errore durante il caricamento dei dati</translation>
    </message>
    <message>
        <source>Zmień aktywny filtr widoku, aby zobaczyć pozostałe wpisy.</source>
        <translation>Cambia il filtro attivo della vista per vedere gli altri atti.</translation>
    </message>
</context>
<context>
    <name>RegisterTexts</name>
    <message>
        <source>Błąd aktualizacji bierzmowania</source>
        <translation>Errore di aggiornamento della cresima</translation>
    </message>
    <message>
        <source>Błąd aktualizacji chrztu</source>
        <translation>Errore di aggiornamento del battesimo</translation>
    </message>
    <message>
        <source>Błąd aktualizacji członka rodziny</source>
        <translation>Errore di aggiornamento del membro della famiglia</translation>
    </message>
    <message>
        <source>Błąd aktualizacji intencji</source>
        <translation>Errore di aggiornamento dell’intenzione</translation>
    </message>
    <message>
        <source>Błąd aktualizacji małżeństwa</source>
        <translation>Errore di aggiornamento del matrimonio</translation>
    </message>
    <message>
        <source>Błąd aktualizacji ofiary</source>
        <translation>Errore di aggiornamento dell’offerta</translation>
    </message>
    <message>
        <source>Błąd aktualizacji pogrzebu</source>
        <translation>Errore di aggiornamento del funerale</translation>
    </message>
    <message>
        <source>Błąd aktualizacji rodziny</source>
        <translation>Errore di aggiornamento della famiglia</translation>
    </message>
    <message>
        <source>Błąd aktualizacji wpisu I Komunii</source>
        <translation>Errore di aggiornamento della voce di Prima Comunione</translation>
    </message>
    <message>
        <source>Błąd dodawania bierzmowania</source>
        <translation>Errore di aggiunta della cresima</translation>
    </message>
    <message>
        <source>Błąd dodawania chrztu</source>
        <translation>Errore di aggiunta del battesimo</translation>
    </message>
    <message>
        <source>Błąd dodawania członka rodziny</source>
        <translation>Errore di aggiunta del membro della famiglia</translation>
    </message>
    <message>
        <source>Błąd dodawania intencji</source>
        <translation>Errore di aggiunta dell’intenzione</translation>
    </message>
    <message>
        <source>Błąd dodawania małżeństwa</source>
        <translation>Errore di aggiunta del matrimonio</translation>
    </message>
    <message>
        <source>Błąd dodawania ofiary</source>
        <translation>Errore di aggiunta dell’offerta</translation>
    </message>
    <message>
        <source>Błąd dodawania pogrzebu</source>
        <translation>Errore di aggiunta del funerale</translation>
    </message>
    <message>
        <source>Błąd dodawania rodziny</source>
        <translation>Errore di aggiunta della famiglia</translation>
    </message>
    <message>
        <source>Błąd dodawania wielu bierzmowań</source>
        <translation>Errore di aggiunta di più cresime</translation>
    </message>
    <message>
        <source>Błąd dodawania wielu chrztów</source>
        <translation>Errore di aggiunta di più battesimi</translation>
    </message>
    <message>
        <source>Błąd dodawania wielu małżeństw</source>
        <translation>Errore di aggiunta di più matrimoni</translation>
    </message>
    <message>
        <source>Błąd dodawania wielu ofiar</source>
        <translation>Errore di aggiunta di più offerte</translation>
    </message>
    <message>
        <source>Błąd dodawania wielu pogrzebów</source>
        <translation>Errore di aggiunta di più funerali</translation>
    </message>
    <message>
        <source>Błąd dodawania wielu wpisów I Komunii</source>
        <translation>Errore di aggiunta di più voci di Prima Comunione</translation>
    </message>
    <message>
        <source>Błąd dodawania wpisu I Komunii</source>
        <translation>Errore di aggiunta della voce di Prima Comunione</translation>
    </message>
    <message>
        <source>Błąd importu rodzin</source>
        <translation>Errore di importazione delle famiglie</translation>
    </message>
    <message>
        <source>Błąd liczenia sum według formy płatności</source>
        <translation>Errore di calcolo dei totali per metodo di pagamento</translation>
    </message>
    <message>
        <source>Błąd liczenia sum według kategorii</source>
        <translation>Errore di calcolo dei totali per categoria</translation>
    </message>
    <message>
        <source>Błąd liczenia sumy ofiar</source>
        <translation>Errore di calcolo del totale delle offerte</translation>
    </message>
    <message>
        <source>Błąd masowego usuwania bierzmowań</source>
        <translation>Errore di eliminazione multipla delle cresime</translation>
    </message>
    <message>
        <source>Błąd masowego usuwania chrztów</source>
        <translation>Errore di eliminazione multipla dei battesimi</translation>
    </message>
    <message>
        <source>Błąd masowego usuwania małżeństw</source>
        <translation>Errore di eliminazione multipla dei matrimoni</translation>
    </message>
    <message>
        <source>Błąd masowego usuwania pogrzebów</source>
        <translation>Errore di eliminazione multipla dei funerali</translation>
    </message>
    <message>
        <source>Błąd masowego usuwania rodzin</source>
        <translation>Errore di eliminazione multipla delle famiglie</translation>
    </message>
    <message>
        <source>Błąd masowego usuwania wpisów I Komunii</source>
        <translation>Errore di eliminazione multipla delle voci di Prima Comunione</translation>
    </message>
    <message>
        <source>Błąd pobierania bierzmowania</source>
        <translation>Errore di lettura della cresima</translation>
    </message>
    <message>
        <source>Błąd pobierania chrztu</source>
        <translation>Errore di lettura del battesimo</translation>
    </message>
    <message>
        <source>Błąd pobierania członków</source>
        <translation>Errore di lettura dei membri</translation>
    </message>
    <message>
        <source>Błąd pobierania intencji</source>
        <translation>Errore di lettura dell’intenzione</translation>
    </message>
    <message>
        <source>Błąd pobierania intencji dnia</source>
        <translation>Errore di lettura delle intenzioni del giorno</translation>
    </message>
    <message>
        <source>Błąd pobierania intencji z okresu</source>
        <translation>Errore di lettura delle intenzioni del periodo</translation>
    </message>
    <message>
        <source>Błąd pobierania kategorii ofiar</source>
        <translation>Errore di lettura delle categorie di offerte</translation>
    </message>
    <message>
        <source>Błąd pobierania małżeństwa</source>
        <translation>Errore di lettura del matrimonio</translation>
    </message>
    <message>
        <source>Błąd pobierania najbliższych intencji</source>
        <translation>Errore di lettura delle prossime intenzioni</translation>
    </message>
    <message>
        <source>Błąd pobierania ofiary</source>
        <translation>Errore di lettura dell’offerta</translation>
    </message>
    <message>
        <source>Błąd pobierania pogrzebu</source>
        <translation>Errore di lettura del funerale</translation>
    </message>
    <message>
        <source>Błąd pobierania rodziny</source>
        <translation>Errore di lettura della famiglia</translation>
    </message>
    <message>
        <source>Błąd pobierania wpisu I Komunii</source>
        <translation>Errore di lettura della voce di Prima Comunione</translation>
    </message>
    <message>
        <source>Błąd pobierania wszystkich intencji</source>
        <translation>Errore di lettura di tutte le intenzioni</translation>
    </message>
    <message>
        <source>Błąd tworzenia serii intencji: %1</source>
        <translation>Errore di creazione della serie di intenzioni: %1</translation>
    </message>
    <message>
        <source>Błąd usuwania bierzmowania</source>
        <translation>Errore di eliminazione della cresima</translation>
    </message>
    <message>
        <source>Błąd usuwania chrztu</source>
        <translation>Errore di eliminazione del battesimo</translation>
    </message>
    <message>
        <source>Błąd usuwania członka</source>
        <translation>Errore di eliminazione del membro</translation>
    </message>
    <message>
        <source>Błąd usuwania intencji</source>
        <translation>Errore di eliminazione dell’intenzione</translation>
    </message>
    <message>
        <source>Błąd usuwania małżeństwa</source>
        <translation>Errore di eliminazione del matrimonio</translation>
    </message>
    <message>
        <source>Błąd usuwania ofiary</source>
        <translation>Errore di eliminazione dell’offerta</translation>
    </message>
    <message>
        <source>Błąd usuwania rodziny</source>
        <translation>Errore di eliminazione della famiglia</translation>
    </message>
    <message>
        <source>Błąd usuwania wpisu I Komunii</source>
        <translation>Errore di eliminazione della voce di Prima Comunione</translation>
    </message>
    <message>
        <source>Błąd zakładania kategorii systemowych</source>
        <translation>Errore di creazione delle categorie di sistema</translation>
    </message>
    <message>
        <source>Numer aktu chrztu &quot;%1&quot; już istnieje w tej kartotece parafialnej. Każdy numer aktu w parafii musi być unikalny.</source>
        <translation>Il numero di atto di battesimo «%1» esiste già in questo registro parrocchiale. Ogni numero di atto della parrocchia deve essere unico.</translation>
    </message>
    <message>
        <source>Numer aktu małżeństwa &quot;%1&quot; już istnieje w tej kartotece parafialnej. Każdy numer aktu w parafii musi być unikalny.</source>
        <translation>Il numero di atto di matrimonio «%1» esiste già in questo registro parrocchiale. Ogni numero di atto della parrocchia deve essere unico.</translation>
    </message>
    <message>
        <source>Numer aktu zgonu / pogrzebu &quot;%1&quot; już istnieje w tej kartotece parafialnej. Każdy numer aktu w parafii musi być unikalny.</source>
        <translation>Il numero di atto di morte / funerale «%1» esiste già in questo registro parrocchiale. Ogni numero di atto della parrocchia deve essere unico.</translation>
    </message>
    <message>
        <source>Numer zaświadczenia / aktu I Komunii &quot;%1&quot; już istnieje w tej kartotece parafialnej. Każdy numer aktu w parafii musi być unikalny.</source>
        <translation>Il numero di certificato / atto di Prima Comunione «%1» esiste già in questo registro parrocchiale. Ogni numero di atto della parrocchia deve essere unico.</translation>
    </message>
    <message>
        <source>Numer świadectwa bierzmowania &quot;%1&quot; już istnieje w tej kartotece parafialnej. Każdy numer aktu w parafii musi być unikalny.</source>
        <translation>Il numero di certificato di cresima «%1» esiste già in questo registro parrocchiale. Ogni numero di atto della parrocchia deve essere unico.</translation>
    </message>
</context>
<context>
    <name>RegisteredParishionersPage</name>
    <message>
        <source>Adres: %1</source>
        <translation>Indirizzo: %1</translation>
    </message>
    <message>
        <source>Aktywne intencje: 0 • Karta: %1</source>
        <translation>Intenzioni attive: 0 • Scheda: %1</translation>
    </message>
    <message>
        <source>Brak adresu e-mail</source>
        <translation>Nessun indirizzo e-mail</translation>
    </message>
    <message>
        <source>Brak podanego adresu</source>
        <translation>Nessun indirizzo indicato</translation>
    </message>
    <message>
        <source>Brak telefonu</source>
        <translation>Nessun telefono</translation>
    </message>
    <message>
        <source>Brak zarejestrowanych rodzin w kartotece parafialnej.
Wszystkie dane pochodzą bezpośrednio z lokalnej i chmurowej bazy danych kancelarii.</source>
        <translation>Nessuna famiglia registrata nello schedario parrocchiale.
Tutti i dati provengono dal database locale e cloud della segreteria.</translation>
    </message>
    <message>
        <source>Domownicy (%1): %2</source>
        <translation>Familiari (%1): %2</translation>
    </message>
    <message>
        <source>Eksport CSV</source>
        <translation>Esporta CSV</translation>
    </message>
    <message>
        <source>Eksportuj listę wiernych do CSV</source>
        <translation>Esporta l&apos;elenco dei fedeli in CSV</translation>
    </message>
    <message>
        <source>Karta</source>
        <translation>Scheda</translation>
    </message>
    <message>
        <source>Konta zarejestrowane w parafii</source>
        <translation>Account registrati nella parrocchia</translation>
    </message>
    <message>
        <source>Lista Parafian (</source>
        <translation>Parrocchiani (</translation>
    </message>
    <message>
        <source>Nie znaleziono parafian spełniających kryteria.
Zmień frazę wyszukiwania lub filtry.</source>
        <translation>Nessun parrocchiano corrisponde ai criteri.
Cambia la ricerca o i filtri.</translation>
    </message>
    <message>
        <source>Nowe konta do potwierdzenia</source>
        <translation>Nuovi account da confermare</translation>
    </message>
    <message>
        <source>Oczekuje na potwierdzenie</source>
        <translation>In attesa di conferma</translation>
    </message>
    <message>
        <source>Oczekujący</source>
        <translation>In attesa</translation>
    </message>
    <message>
        <source>Oczekujący (%1)</source>
        <translation>In attesa (%1)</translation>
    </message>
    <message>
        <source>Otwórz Kartotekę Rodzin</source>
        <translation>Apri lo schedario delle famiglie</translation>
    </message>
    <message>
        <source>Otwórz kartotekę rodzin</source>
        <translation>Apri lo schedario delle famiglie</translation>
    </message>
    <message>
        <source>Parafianin / Rodzina #</source>
        <translation>Parrocchiano / famiglia n. </translation>
    </message>
    <message>
        <source>Połączeni z kartoteką kancelarii</source>
        <translation>Collegati allo schedario della segreteria</translation>
    </message>
    <message>
        <source>Rodzina %1</source>
        <translation>Famiglia %1</translation>
    </message>
    <message>
        <source>Status rekordu zweryfikowany w kartotece parafialnej.</source>
        <translation>Lo stato del record è stato verificato nello schedario parrocchiale.</translation>
    </message>
    <message>
        <source>Szukaj parafianina po nazwisku, emailu, telefonie lub ulicy...</source>
        <translation>Cerca un parrocchiano per cognome, e-mail, telefono o via...</translation>
    </message>
    <message>
        <source>Wszyscy</source>
        <translation>Tutti</translation>
    </message>
    <message>
        <source>Wszyscy Parafianie</source>
        <translation>Tutti i parrocchiani</translation>
    </message>
    <message>
        <source>Wyeksportowano %1 rekordów do CSV i skopiowano do schowka.</source>
        <translation>%1 record esportati in CSV e copiati negli appunti.</translation>
    </message>
    <message>
        <source>Zarejestrowani Parafianie</source>
        <translation>Parrocchiani registrati</translation>
    </message>
    <message>
        <source>Zarejestrowany: %1</source>
        <translation>Registrato: %1</translation>
    </message>
    <message>
        <source>Zweryfikowani</source>
        <translation>Verificati</translation>
    </message>
    <message>
        <source>Zweryfikowani (%1)</source>
        <translation>Verificati (%1)</translation>
    </message>
    <message>
        <source>Zweryfikowany</source>
        <translation>Verificato</translation>
    </message>
    <message>
        <source>Zweryfikuj</source>
        <translation>Verifica</translation>
    </message>
</context>
<context>
    <name>ReportYearDialogs</name>
    <message>
        <source>Analiza kanoniczno-statystyczna za rok %1 · Parafia %2</source>
        <translation>Analisi canonico-statistica per il %1 · Parrocchia %2</translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Bilans chrztów do pogrzebów</source>
        <translation>Bilancio battesimi / funerali</translation>
    </message>
    <message>
        <source>Chrzty niemowląt</source>
        <translation>Battesimi di neonati</translation>
    </message>
    <message>
        <source>Drukuj PDF</source>
        <translation>Stampa PDF</translation>
    </message>
    <message>
        <source>Kopiuj tekst</source>
        <translation>Copia il testo</translation>
    </message>
    <message>
        <source>Rok %1   ›</source>
        <translation>Anno %1   ›</translation>
    </message>
    <message>
        <source>Rok sprawozdawczy</source>
        <translation>Anno del rendiconto</translation>
    </message>
    <message>
        <source>Synteza duszpasterska do Kurii</source>
        <translation>Sintesi pastorale per la Curia</translation>
    </message>
    <message>
        <source>Synteza duszpasterska została skopiowana do schowka</source>
        <translation>La sintesi pastorale è stata copiata negli appunti</translation>
    </message>
    <message>
        <source>Wybierz rok kalendarzowy do kalkulacji statystyk diecezjalnych</source>
        <translation>Scegli l&apos;anno solare per le statistiche diocesane</translation>
    </message>
    <message>
        <source>Wybierz rok kalendarzowy do sporządzenia syntezy duszpasterskiej</source>
        <translation>Scegli l&apos;anno solare per la sintesi pastorale</translation>
    </message>
    <message>
        <source>Wybór roku sprawozdawczego</source>
        <translation>Scelta dell&apos;anno del rendiconto</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Zmarli zaopatrzeni sakramentami</source>
        <translation>Defunti muniti dei sacramenti</translation>
    </message>
</context>
<context>
    <name>SacramentDataTable</name>
    <message>
        <source>Odznacz wszystkie</source>
        <translation>Deseleziona tutto</translation>
    </message>
    <message>
        <source>Zaznacz wszystkie</source>
        <translation>Seleziona tutto</translation>
    </message>
</context>
<context>
    <name>SacramentLinkDialog</name>
    <message>
        <source>Akt bierzmowania nr: %1</source>
        <translation>Atto di cresima n.: %1</translation>
    </message>
    <message>
        <source>Akt chrztu nr: %1</source>
        <translation>Atto di battesimo n.: %1</translation>
    </message>
    <message>
        <source>Akt małżeństwa nr: %1</source>
        <translation>Atto di matrimonio n.: %1</translation>
    </message>
    <message>
        <source>Akt zgonu / pogrzebu nr: %1</source>
        <translation>Atto di morte / funerale n.: %1</translation>
    </message>
    <message>
        <source>Bierzmowania</source>
        <translation>Cresime</translation>
    </message>
    <message>
        <source>Bierzmowanie</source>
        <translation>Cresima</translation>
    </message>
    <message>
        <source>Brak aktu bierzmowania w księdze parafialnej</source>
        <translation>Nessun atto di cresima nel registro parrocchiale</translation>
    </message>
    <message>
        <source>Brak aktu chrztu w księdze parafialnej</source>
        <translation>Nessun atto di battesimo nel registro parrocchiale</translation>
    </message>
    <message>
        <source>Brak aktu zgonu w księdze zmarłych parafii.</source>
        <translation>Nessun atto di morte nel registro dei defunti.</translation>
    </message>
    <message>
        <source>Brak aktu ślubu w księdze małżeństw</source>
        <translation>Nessun atto di matrimonio nel registro dei matrimoni</translation>
    </message>
    <message>
        <source>Brak wpisu I Komunii Świętej w księdze parafialnej</source>
        <translation>Nessuna Prima Comunione nel registro parrocchiale</translation>
    </message>
    <message>
        <source>Chrzest</source>
        <translation>Battesimo</translation>
    </message>
    <message>
        <source>Chrzty</source>
        <translation>Battesimi</translation>
    </message>
    <message>
        <source>Cmentarz / Miejsce spoczynku: %1</source>
        <translation>Cimitero / luogo di sepoltura: %1</translation>
    </message>
    <message>
        <source>Data chrztu: %1</source>
        <translation>Data del battesimo: %1</translation>
    </message>
    <message>
        <source>Data pogrzebu: %1</source>
        <translation>Data del funerale: %1</translation>
    </message>
    <message>
        <source>Data zgonu w kartotece: %1</source>
        <translation>Data del decesso nella scheda: %1</translation>
    </message>
    <message>
        <source>Data ślubu: %1</source>
        <translation>Data del matrimonio: %1</translation>
    </message>
    <message>
        <source>Data: %1</source>
        <translation>Data: %1</translation>
    </message>
    <message>
        <source>I Komunia</source>
        <translation>Prima Comunione</translation>
    </message>
    <message>
        <source>I Komunia Święta</source>
        <translation>Prima Comunione</translation>
    </message>
    <message>
        <source>Imię z bierzmowania: %1</source>
        <translation>Nome di cresima: %1</translation>
    </message>
    <message>
        <source>Małżeństwa</source>
        <translation>Matrimoni</translation>
    </message>
    <message>
        <source>Miejsce urodzenia: %1</source>
        <translation>Luogo di nascita: %1</translation>
    </message>
    <message>
        <source>Miejsce zgonu: %1</source>
        <translation>Luogo del decesso: %1</translation>
    </message>
    <message>
        <source>Miejsce ślubu: %1</source>
        <translation>Luogo del matrimonio: %1</translation>
    </message>
    <message>
        <source>Miejsce: %1</source>
        <translation>Luogo: %1</translation>
    </message>
    <message>
        <source>Osoba mogła przystąpić do I Komunii w innej parafii lub wpis nie został jeszcze wprowadzony do księgi.</source>
        <translation>La persona può aver ricevuto la Prima Comunione in un&apos;altra parrocchia, o la scheda non è ancora registrata.</translation>
    </message>
    <message>
        <source>Osoba może być ochrzczona w innej parafii lub akt nie został jeszcze wprowadzony do księgi.</source>
        <translation>La persona può essere stata battezzata in un&apos;altra parrocchia, o l&apos;atto non è ancora registrato.</translation>
    </message>
    <message>
        <source>Osoba oznaczona jako zmarła (brak wpisu w księdze)</source>
        <translation>Persona segnata come defunta (nessun atto nel registro)</translation>
    </message>
    <message>
        <source>Osoba żyjąca</source>
        <translation>Persona vivente</translation>
    </message>
    <message>
        <source>Oznacz jako zmarłą / podaj datę zgonu</source>
        <translation>Segna come defunta / indica la data del decesso</translation>
    </message>
    <message>
        <source>Pogrzeby</source>
        <translation>Funerali</translation>
    </message>
    <message>
        <source>Przyczyna zgonu: %1</source>
        <translation>Causa del decesso: %1</translation>
    </message>
    <message>
        <source>Sakrament mógł zostać przyjęty w innej parafii lub oczekuje na wpis.</source>
        <translation>Il sacramento può essere stato ricevuto in un&apos;altra parrocchia, o attende di essere registrato.</translation>
    </message>
    <message>
        <source>Sakramenty: %1</source>
        <translation>Sacramenti: %1</translation>
    </message>
    <message>
        <source>Szafarz: %1</source>
        <translation>Ministro: %1</translation>
    </message>
    <message>
        <source>Uwagi: %1</source>
        <translation>Note: %1</translation>
    </message>
    <message>
        <source>Wczytywanie...</source>
        <translation>Caricamento...</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Zaświadczenie nr: %1</source>
        <translation>Certificato n.: %1</translation>
    </message>
    <message>
        <source>Zgon / Pogrzeb</source>
        <translation>Morte / Funerale</translation>
    </message>
    <message>
        <source>Zmień datę zgonu</source>
        <translation>Cambia la data del decesso</translation>
    </message>
    <message>
        <source>Ślub</source>
        <translation>Matrimonio</translation>
    </message>
    <message>
        <source>Ślub kościelny mógł zostać zawarty w innej parafii lub osoba jest stanu wolnego.</source>
        <translation>Il matrimonio religioso può essere stato celebrato in un&apos;altra parrocchia, o la persona è nubile/celibe.</translation>
    </message>
    <message>
        <source>Świadek: %1</source>
        <translation>Padrino: %1</translation>
    </message>
    <message>
        <source>• Data urodzenia: %1</source>
        <translation>• Data di nascita: %1</translation>
    </message>
    <message>
        <source>• Data zgonu: %1</source>
        <translation>• Data del decesso: %1</translation>
    </message>
    <message>
        <source>• Małżonkowie: %1</source>
        <translation>• Coniugi: %1</translation>
    </message>
    <message>
        <source>• Rodzice: %1</source>
        <translation>• Genitori: %1</translation>
    </message>
</context>
<context>
    <name>SacramentPrintActions</name>
    <message>
        <source>Akt zgonu (Świadectwo pogrzebu)</source>
        <translation>Atto di morte (certificato di funerale)</translation>
    </message>
    <message>
        <source>Dokument dla rodziców chrzestnych (2x A5)</source>
        <translation>Documento per i padrini (2x A5)</translation>
    </message>
    <message>
        <source>Dokument zgody na pogrzeb w innej parafii (A4)</source>
        <translation>Consenso al funerale in un&apos;altra parrocchia (A4)</translation>
    </message>
    <message>
        <source>Dokument zgody na przyjęcie chrztu poza parafią (A4)</source>
        <translation>Consenso a ricevere il battesimo in un&apos;altra parrocchia (A4)</translation>
    </message>
    <message>
        <source>Dokumenty dla rodziców i rodziców chrzestnych (4x A5)</source>
        <translation>Documenti per i genitori e i padrini (4x A5)</translation>
    </message>
    <message>
        <source>Elegancka pamiątka I Komunii Świętej (A4)</source>
        <translation>Un elegante ricordo della Prima Comunione (A4)</translation>
    </message>
    <message>
        <source>Kancelaryjna karta chrztu świętego</source>
        <translation>Scheda parrocchiale di battesimo</translation>
    </message>
    <message>
        <source>Oficjalny dokument z pieczęcią parafii (A4)</source>
        <translation>Documento ufficiale con il sigillo della parrocchia (A4)</translation>
    </message>
    <message>
        <source>Pamiątka I Komunii Świętej</source>
        <translation>Ricordo della Prima Comunione</translation>
    </message>
    <message>
        <source>Prosty formularz kancelaryjny (A5)</source>
        <translation>Modulo semplice della segreteria (A5)</translation>
    </message>
    <message>
        <source>Przygotowanie do chrztu świętego</source>
        <translation>Preparazione al battesimo</translation>
    </message>
    <message>
        <source>Wyciąg z aktu chrztu (A4)</source>
        <translation>Estratto dell&apos;atto di battesimo (A4)</translation>
    </message>
    <message>
        <source>Zawiadomienie dla parafii chrztu małżonków (A4)</source>
        <translation>Notifica alle parrocchie di battesimo degli sposi (A4)</translation>
    </message>
    <message>
        <source>Zawiadomienie o zawarciu małżeństwa</source>
        <translation>Notifica di matrimonio</translation>
    </message>
    <message>
        <source>Zaświadczenie dla świadka bierzmowania</source>
        <translation>Attestato per il padrino di cresima</translation>
    </message>
    <message>
        <source>Zaświadczenie dla świadka bierzmowania (2x A5)</source>
        <translation>Attestato per il padrino di cresima (2x A5)</translation>
    </message>
    <message>
        <source>Zgoda na I Komunię poza parafią</source>
        <translation>Consenso alla Prima Comunione fuori dalla parrocchia</translation>
    </message>
    <message>
        <source>Zgoda na chrzest poza parafią zamieszkania</source>
        <translation>Consenso al battesimo fuori dalla parrocchia</translation>
    </message>
    <message>
        <source>Zgoda na pogrzeb poza parafią zamieszkania</source>
        <translation>Consenso al funerale fuori dalla parrocchia</translation>
    </message>
    <message>
        <source>Zgoda proboszcza na przystąpienie do I Komunii poza parafią (A4)</source>
        <translation>Consenso del parroco alla Prima Comunione in un&apos;altra parrocchia (A4)</translation>
    </message>
    <message>
        <source>Świadectwo bierzmowania</source>
        <translation>Certificato di cresima</translation>
    </message>
    <message>
        <source>Świadectwo chrztu</source>
        <translation>Certificato di battesimo</translation>
    </message>
    <message>
        <source>Świadectwo rodzica chrzestnego</source>
        <translation>Certificato del padrino / della madrina</translation>
    </message>
    <message>
        <source>Świadectwo ślubu</source>
        <translation>Certificato di matrimonio</translation>
    </message>
    <message>
        <source>Chrzest: %1</source>
        <translation>Battesimo: %1</translation>
    </message>
    <message>
        <source>Świadectwo Chrztu</source>
        <translation>Certificato di battesimo</translation>
    </message>
    <message>
        <source>Kancelaryjna Karta Chrztu Świętego</source>
        <translation>Scheda d&apos;ufficio del santo Battesimo</translation>
    </message>
    <message>
        <source>Karta chrztu</source>
        <translation>Scheda di battesimo</translation>
    </message>
    <message>
        <source>AD SACRA Wyciąg z aktu chrztu</source>
        <translation>AD SACRA Estratto dell&apos;atto di battesimo</translation>
    </message>
    <message>
        <source>Ad Sacra</source>
        <translation>Ad Sacra</translation>
    </message>
    <message>
        <source>Świadectwo Rodzica Chrzestnego</source>
        <translation>Certificato del padrino o della madrina</translation>
    </message>
    <message>
        <source>Świadectwo chrzestnego</source>
        <translation>Certificato del padrino</translation>
    </message>
    <message>
        <source>Przygotowanie do Chrztu Świętego</source>
        <translation>Preparazione al santo Battesimo</translation>
    </message>
    <message>
        <source>Przygotowanie chrztu</source>
        <translation>Preparazione al battesimo</translation>
    </message>
    <message>
        <source>Zgoda na przyjęcie Sakramentu Chrztu poza parafią zamieszkania</source>
        <translation>Consenso a ricevere il sacramento del Battesimo fuori dalla parrocchia di residenza</translation>
    </message>
    <message>
        <source>Zgoda na chrzest</source>
        <translation>Consenso al battesimo</translation>
    </message>
    <message>
        <source>Świadectwo Bierzmowania</source>
        <translation>Certificato di cresima</translation>
    </message>
    <message>
        <source>Świadectwo Świadka Kandydata do Bierzmowania</source>
        <translation>Certificato del padrino di un cresimando</translation>
    </message>
    <message>
        <source>Świadek bierzmowania</source>
        <translation>Padrino della cresima</translation>
    </message>
    <message>
        <source>Świadek: %1</source>
        <translation>Padrino: %1</translation>
    </message>
    <message>
        <source>Brak danych</source>
        <translation>Nessun dato</translation>
    </message>
    <message>
        <source>%1 i %2</source>
        <translation>%1 e %2</translation>
    </message>
    <message>
        <source>Świadectwo Ślubu</source>
        <translation>Certificato di matrimonio</translation>
    </message>
    <message>
        <source>Świadectwo Pogrzebu</source>
        <translation>Certificato di funerale</translation>
    </message>
    <message>
        <source>Świadectwo pogrzebu</source>
        <translation>Certificato di funerale</translation>
    </message>
    <message>
        <source>Zgoda na pogrzeb poza parafią mieszkania</source>
        <translation>Consenso al funerale fuori dalla parrocchia di residenza</translation>
    </message>
    <message>
        <source>Zgoda pogrzebowa</source>
        <translation>Consenso al funerale</translation>
    </message>
    <message>
        <source>Dziecko: %1</source>
        <translation>Bambino: %1</translation>
    </message>
    <message>
        <source>Zgoda: %1</source>
        <translation>Consenso: %1</translation>
    </message>
</context>
<context>
    <name>SacramentPrintActionsSelect</name>
    <message>
        <source>Anuluj</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Wybierz</source>
        <translation>Scegli</translation>
    </message>
</context>
<context>
    <name>SacramentVisuals</name>
    <message>
        <source>I Komunia Święta (IHS)</source>
        <translation>Prima Comunione (IHS)</translation>
    </message>
</context>
<context>
    <name>SarvelToast</name>
    <message>
        <source>Cofnij</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>SavedViewPreset</name>
    <message>
        <source>Bez miejsca chrztu</source>
        <translation>Senza luogo del battesimo</translation>
    </message>
    <message>
        <source>Bez notatek</source>
        <translation>Senza note</translation>
    </message>
    <message>
        <source>Bieżący rok</source>
        <translation>Anno corrente</translation>
    </message>
    <message>
        <source>Brak cmentarza</source>
        <translation>Senza cimitero</translation>
    </message>
    <message>
        <source>Brak nr aktu</source>
        <translation>N. atto mancante</translation>
    </message>
    <message>
        <source>Wszystkie</source>
        <translation>Tutti</translation>
    </message>
    <message>
        <source>Z imieniem patrona</source>
        <translation>Con nome patrono</translation>
    </message>
    <message>
        <source>Z notatkami</source>
        <translation>Con note</translation>
    </message>
    <message>
        <source>Ze szkołą</source>
        <translation>Con scuola</translation>
    </message>
    <message>
        <source>Ze świadkiem</source>
        <translation>Con testimone</translation>
    </message>
</context>
<context>
    <name>SavedViewsFilterBar</name>
    <message>
        <source>Wybierz widok</source>
        <translation>Scegli la vista</translation>
    </message>
</context>
<context>
    <name>ScaffoldWithNavigation</name>
    <message>
        <source>Intencje</source>
        <translation>Intenzioni</translation>
    </message>
    <message>
        <source>Pulpit</source>
        <translation>Cruscotto</translation>
    </message>
    <message>
        <source>Rodziny</source>
        <translation>Famiglie</translation>
    </message>
    <message>
        <source>Ustawienia</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Wydruki</source>
        <translation>Stampe</translation>
    </message>
</context>
<context>
    <name>ScanCard</name>
    <message>
        <source>%1 • Zaszyfrowano AES-256</source>
        <translation>%1 • Cifrato AES-256</translation>
    </message>
    <message>
        <source>&lt;span style=&apos;color:#c62828;font-size:28px&apos;&gt;PDF&lt;/span&gt;&lt;br&gt;Dokument PDF</source>
        <translation>&lt;span style=&apos;color:#c62828;font-size:28px&apos;&gt;PDF&lt;/span&gt;&lt;br&gt;Documento PDF</translation>
    </message>
    <message>
        <source>&lt;span style=&apos;font-size:28px&apos;&gt;🖼&lt;/span&gt;&lt;br&gt;Podgląd skanu</source>
        <translation>&lt;span style=&apos;font-size:28px&apos;&gt;🖼&lt;/span&gt;&lt;br&gt;Anteprima della scansione</translation>
    </message>
    <message>
        <source>Bezpieczny kontener: %1</source>
        <translation>Contenitore sicuro: %1</translation>
    </message>
    <message>
        <source>Błąd wyświetlania obrazu</source>
        <translation>Errore di visualizzazione dell&apos;immagine</translation>
    </message>
    <message>
        <source>Masowe (%1)</source>
        <translation>In blocco (%1)</translation>
    </message>
    <message numerus="yes">
        <source>Odczytano %n pozycji z tego skanu.</source>
        <translation>
            <numerusform>Letto %n atto da questa scansione.</numerusform>
            <numerusform>Letti %n atti da questa scansione.</numerusform>
        </translation>
    </message>
    <message>
        <source>Plik typu %1</source>
        <translation>File di tipo %1</translation>
    </message>
    <message>
        <source>Pobierz kopię</source>
        <translation>Scarica una copia</translation>
    </message>
    <message>
        <source>Pobierz oryginał</source>
        <translation>Scarica l&apos;originale</translation>
    </message>
    <message>
        <source>Podgląd</source>
        <translation>Anteprima</translation>
    </message>
    <message>
        <source>Pojedynczy</source>
        <translation>Singola</translation>
    </message>
    <message>
        <source>Usuń z archiwum</source>
        <translation>Rimuovi dall&apos;archivio</translation>
    </message>
    <message>
        <source>Wczytywanie...</source>
        <translation>Caricamento...</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>⬇ Pobierz plik na dysk</source>
        <translation>⬇ Scarica il file su disco</translation>
    </message>
    <message>
        <source>🔍 Powiększ</source>
        <translation>🔍 Ingrandisci</translation>
    </message>
</context>
<context>
    <name>ScanDownloadAuthDialog</name>
    <message>
        <source>). Wprowadź hasło konta, aby potwierdzić tożsamość.</source>
        <translation>). Inserisci la password dell&apos;account per confermare la tua identità.</translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Autoryzacja biometryczna nie powiodła się.</source>
        <translation>L&apos;autorizzazione biometrica non è riuscita.</translation>
    </message>
    <message>
        <source>Autoryzacja eksportu wrażliwego skanu księgi parafialnej</source>
        <translation>Autorizzazione all&apos;esportazione di una scansione riservata del registro parrocchiale</translation>
    </message>
    <message>
        <source>Błąd biometrii: %1</source>
        <translation>Errore della biometria: %1</translation>
    </message>
    <message>
        <source>Błąd uwierzytelnienia: %1</source>
        <translation>Errore di autenticazione: %1</translation>
    </message>
    <message>
        <source>Duszpasterz (zalogowany)</source>
        <translation>Sacerdote (connesso)</translation>
    </message>
    <message>
        <source>Hasło konta</source>
        <translation>Password dell&apos;account</translation>
    </message>
    <message>
        <source>Niepoprawne hasło konta. Dostęp zablokowany.</source>
        <translation>Password dell&apos;account errata. Accesso bloccato.</translation>
    </message>
    <message>
        <source>Niepoprawne hasło. Podaj prawidłowe hasło, aby pobrać skan.</source>
        <translation>Password errata. Inserisci la password corretta per scaricare la scansione.</translation>
    </message>
    <message>
        <source>Ochrona danych osobowych ksiąg parafialnych</source>
        <translation>Protezione dei dati personali dei registri parrocchiali</translation>
    </message>
    <message>
        <source>Pobierasz niezaszyfrowaną kopię pliku skanu: „</source>
        <translation>Stai scaricando una copia non cifrata del file di scansione «</translation>
    </message>
    <message>
        <source>Pokaż hasło</source>
        <translation>Mostra password</translation>
    </message>
    <message>
        <source>Potwierdź i pobierz</source>
        <translation>Conferma e scarica</translation>
    </message>
    <message>
        <source>Ukryj hasło</source>
        <translation>Nascondi password</translation>
    </message>
    <message>
        <source>Użyj biometrii (Touch ID / PIN)</source>
        <translation>Usa la biometria (Touch ID / PIN)</translation>
    </message>
    <message>
        <source>Weryfikacja...</source>
        <translation>Verifica...</translation>
    </message>
    <message>
        <source>Wprowadź hasło swojego konta.</source>
        <translation>Inserisci la password del tuo account.</translation>
    </message>
    <message>
        <source>Wprowadź hasło...</source>
        <translation>Inserisci la password...</translation>
    </message>
    <message>
        <source>Wymagana autoryzacja</source>
        <translation>Autorizzazione richiesta</translation>
    </message>
    <message>
        <source>Wystąpił błąd podczas sprawdzania hasła: %1</source>
        <translation>Si è verificato un errore durante la verifica della password: %1</translation>
    </message>
    <message>
        <source>Zbyt wiele nieudanych prób. Spróbuj ponownie za %1</source>
        <translation>Troppi tentativi falliti. Riprova tra %1</translation>
    </message>
    <message>
        <source>” (</source>
        <translation>» (</translation>
    </message>
</context>
<context>
    <name>SecurityPageFrame</name>
    <message>
        <source>Wstecz</source>
        <translation>Indietro</translation>
    </message>
</context>
<context>
    <name>SecuritySettingsPage</name>
    <message>
        <source>&quot;? Nie będzie można użyć go do logowania.</source>
        <translation>»? Non potrà più essere usata per accedere.</translation>
    </message>
    <message>
        <source>10 minut</source>
        <translation>10 minuti</translation>
    </message>
    <message>
        <source>2 minuty</source>
        <translation>2 minuti</translation>
    </message>
    <message>
        <source>5 minut (Domyślnie)</source>
        <translation>5 minuti (predefinito)</translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Automatyczne wylogowanie</source>
        <translation>Disconnessione automatica</translation>
    </message>
    <message>
        <source>Automatyczne wylogowanie po bezczynności</source>
        <translation>Disconnessione automatica per inattività</translation>
    </message>
    <message>
        <source>Automatyczne wylogowanie ustawione na: %1 min</source>
        <translation>Disconnessione automatica impostata a: %1 min</translation>
    </message>
    <message>
        <source>Automatyczne wylogowanie wyłączone</source>
        <translation>Disconnessione automatica disattivata</translation>
    </message>
    <message>
        <source>Autoryzuj i dodaj</source>
        <translation>Autorizza e aggiungi</translation>
    </message>
    <message>
        <source>Bezpieczeństwo i logowanie</source>
        <translation>Sicurezza e accesso</translation>
    </message>
    <message>
        <source>Biometria</source>
        <translation>Biometria</translation>
    </message>
    <message>
        <source>Biometria niedostępna na tym urządzeniu</source>
        <translation>Biometria non disponibile su questo dispositivo</translation>
    </message>
    <message>
        <source>Brak zarejestrowanych kluczy Passkey. Kliknij „Nowy klucz”, aby dodać to urządzenie.</source>
        <translation>Nessuna passkey registrata. Fai clic su «Nuova chiave» per aggiungere questo dispositivo.</translation>
    </message>
    <message>
        <source>Błąd odczytu kluczy: %1</source>
        <translation>Impossibile leggere le chiavi: %1</translation>
    </message>
    <message>
        <source>Błąd podczas weryfikacji: %1</source>
        <translation>Errore durante la verifica: %1</translation>
    </message>
    <message>
        <source>Czy na pewno chcesz usunąć klucz &quot;</source>
        <translation>Vuoi davvero rimuovere la chiave «</translation>
    </message>
    <message>
        <source>Czy na pewno chcesz wyłączyć dwuskładnikową autoryzację? Logowanie będzie chronione wyłącznie hasłem głównym.</source>
        <translation>Vuoi davvero disattivare l&apos;autenticazione a due fattori? L&apos;accesso sarà protetto solo dalla password principale.</translation>
    </message>
    <message>
        <source>Dodaj sprzętowy klucz uwierzytelniający (FIDO2 / WebAuthn) powiązany z biometrią urządzenia lub fizycznym tokenem.</source>
        <translation>Aggiungi una chiave di autenticazione hardware (FIDO2 / WebAuthn) legata alla biometria del dispositivo o a un token fisico.</translation>
    </message>
    <message>
        <source>Dodano: %1</source>
        <translation>Aggiunta: %1</translation>
    </message>
    <message>
        <source>Dziennik aktywności i audyt</source>
        <translation>Registro attività e audit</translation>
    </message>
    <message>
        <source>Generuj nowe</source>
        <translation>Genera nuovi</translation>
    </message>
    <message>
        <source>Klucz Passkey został pomyślnie zarejestrowany ✓</source>
        <translation>La passkey è stata registrata ✓</translation>
    </message>
    <message>
        <source>Klucz Passkey został usunięty</source>
        <translation>La passkey è stata rimossa</translation>
    </message>
    <message>
        <source>Klucz Sarvel</source>
        <translation>Chiave Sarvel</translation>
    </message>
    <message>
        <source>Klucz USB</source>
        <translation>Chiave USB</translation>
    </message>
    <message>
        <source>Klucze fizyczne i logowanie bezhasłowe</source>
        <translation>Chiavi fisiche e accesso senza password</translation>
    </message>
    <message>
        <source>Klucze zabezpieczeń i Passkey (FIDO2 / WebAuthn)</source>
        <translation>Chiavi di sicurezza e passkey (FIDO2 / WebAuthn)</translation>
    </message>
    <message>
        <source>Kontrola sesji</source>
        <translation>Controllo della sessione</translation>
    </message>
    <message>
        <source>Logowanie biometryczne</source>
        <translation>Accesso biometrico</translation>
    </message>
    <message>
        <source>Loguj się błyskawicznie kluczem Touch ID, Face ID, Windows Hello lub tokenem USB (YubiKey)</source>
        <translation>Accedi all&apos;istante con Touch ID, Face ID, Windows Hello o un token USB (YubiKey)</translation>
    </message>
    <message>
        <source>Nazwa klucza / urządzenia</source>
        <translation>Nome della chiave / del dispositivo</translation>
    </message>
    <message>
        <source>Nie udało się zarejestrować klucza: %1</source>
        <translation>Impossibile registrare la chiave: %1</translation>
    </message>
    <message>
        <source>Niepoprawny kod 2FA. Spróbuj ponownie.</source>
        <translation>Codice 2FA errato. Riprova.</translation>
    </message>
    <message>
        <source>Nigdy (Nie zalecane)</source>
        <translation>Mai (sconsigliato)</translation>
    </message>
    <message>
        <source>Nowe kody zapasowe</source>
        <translation>Nuovi codici di riserva</translation>
    </message>
    <message>
        <source>Nowy klucz</source>
        <translation>Nuova chiave</translation>
    </message>
    <message>
        <source>Ostatnio: %1</source>
        <translation>Ultimo uso: %1</translation>
    </message>
    <message>
        <source>Potwierdź</source>
        <translation>Conferma</translation>
    </message>
    <message>
        <source>Potwierdź aktualnym kodem</source>
        <translation>Conferma con il codice attuale</translation>
    </message>
    <message>
        <source>Przeglądaj dziennik zdarzeń</source>
        <translation>Consulta il registro degli eventi</translation>
    </message>
    <message>
        <source>Rejestr logowań i operacji na danych parafii</source>
        <translation>Registro degli accessi e delle operazioni sui dati</translation>
    </message>
    <message>
        <source>Sprawdzanie dostępności biometrii…</source>
        <translation>Verifica della biometria…</translation>
    </message>
    <message>
        <source>Szybkie logowanie odciskiem palca lub skanem twarzy</source>
        <translation>Accesso rapido con impronta digitale o volto</translation>
    </message>
    <message>
        <source>Usunąć klucz Passkey?</source>
        <translation>Rimuovere la passkey?</translation>
    </message>
    <message>
        <source>Usuń klucz</source>
        <translation>Rimuovi la chiave</translation>
    </message>
    <message>
        <source>Usuń klucz Passkey</source>
        <translation>Rimuovi la passkey</translation>
    </message>
    <message>
        <source>Weryfikacja dwuetapowa (2FA)</source>
        <translation>Verifica in due passaggi (2FA)</translation>
    </message>
    <message>
        <source>Weryfikacja dwuetapowa została wyłączona</source>
        <translation>La verifica in due passaggi è stata disattivata</translation>
    </message>
    <message>
        <source>Wpisz aktualny kod z aplikacji uwierzytelniającej lub jeden z kodów zapasowych.</source>
        <translation>Inserisci il codice attuale dell&apos;app di autenticazione o uno dei codici di riserva.</translation>
    </message>
    <message>
        <source>Wszystkie wcześniej wygenerowane kody zapasowe przestaną działać natychmiast po utworzeniu nowych.</source>
        <translation>Tutti i codici di riserva generati prima smetteranno di funzionare appena creati quelli nuovi.</translation>
    </message>
    <message>
        <source>Wybierz czas bezczynności, po którym nastąpi wylogowanie z systemu:</source>
        <translation>Scegli il tempo di inattività dopo cui avviene la disconnessione:</translation>
    </message>
    <message>
        <source>Wygenerować nowe kody zapasowe?</source>
        <translation>Generare nuovi codici di riserva?</translation>
    </message>
    <message>
        <source>Wygeneruj nowe kody zapasowe</source>
        <translation>Genera nuovi codici di riserva</translation>
    </message>
    <message>
        <source>Wymagaj kodu jednorazowego przy każdym logowaniu</source>
        <translation>Richiedi un codice monouso a ogni accesso</translation>
    </message>
    <message>
        <source>Wyłącz 2FA</source>
        <translation>Disattiva la 2FA</translation>
    </message>
    <message>
        <source>Wyłączyć weryfikację 2FA?</source>
        <translation>Disattivare la 2FA?</translation>
    </message>
    <message>
        <source>Włącz %1</source>
        <translation>Attiva %1</translation>
    </message>
    <message>
        <source>Zabezpiecz aplikację w razie odejścia od stanowiska</source>
        <translation>Protegge l&apos;applicazione quando ti allontani</translation>
    </message>
    <message>
        <source>Zaloguj się, aby zarejestrować klucz Passkey</source>
        <translation>Accedi per registrare una passkey</translation>
    </message>
    <message>
        <source>Zapisałem kody</source>
        <translation>Ho salvato i codici</translation>
    </message>
    <message>
        <source>Zapisz</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Zapisz te kody w bezpiecznym miejscu. Każdy kod może być użyty tylko raz:</source>
        <translation>Conserva questi codici in un luogo sicuro. Ogni codice vale una sola volta:</translation>
    </message>
    <message>
        <source>Zarejestruj klucz Passkey</source>
        <translation>Registra una passkey</translation>
    </message>
    <message>
        <source>Zastąp dotychczasowe kody odzyskiwania dostępu</source>
        <translation>Sostituisce gli attuali codici di recupero</translation>
    </message>
    <message>
        <source>Zbyt wiele nieudanych prób. Spróbuj ponownie za %1 s.</source>
        <translation>Troppi tentativi falliti. Riprova tra %1 s.</translation>
    </message>
    <message>
        <source>np. MacBook Pro Touch ID, YubiKey 5 NFC</source>
        <translation>es. MacBook Pro Touch ID, YubiKey 5 NFC</translation>
    </message>
</context>
<context>
    <name>SelectRecordDialogs</name>
    <message>
        <source>%1 i %2</source>
        <translation>%1 e %2</translation>
    </message>
    <message>
        <source>Akt nr %1</source>
        <translation>Atto n. %1</translation>
    </message>
    <message>
        <source>Brak aktów chrztu w księdze</source>
        <translation>Nessun atto di battesimo nel registro</translation>
    </message>
    <message>
        <source>Brak aktów małżeństwa w księdze</source>
        <translation>Nessun atto di matrimonio nel registro</translation>
    </message>
    <message>
        <source>Brak aktów zgonu w księdze</source>
        <translation>Nessun atto di morte nel registro</translation>
    </message>
    <message>
        <source>Brak bierzmowań w księdze</source>
        <translation>Nessun atto di cresima nel registro</translation>
    </message>
    <message>
        <source>Cmentarz: %1</source>
        <translation>Cimitero: %1</translation>
    </message>
    <message>
        <source>Data chrztu: %1 • Rodzice: %2 i %3</source>
        <translation>Data del battesimo: %1 • Genitori: %2 e %3</translation>
    </message>
    <message>
        <source>Data ślubu: %1</source>
        <translation>Data del matrimonio: %1</translation>
    </message>
    <message>
        <source>Data: %1</source>
        <translation>Data: %1</translation>
    </message>
    <message>
        <source>Miejsce: %1</source>
        <translation>Luogo: %1</translation>
    </message>
    <message>
        <source>Nie znaleziono pasujących aktów chrztu</source>
        <translation>Nessun atto di battesimo corrispondente trovato</translation>
    </message>
    <message>
        <source>Nie znaleziono pasujących aktów małżeństwa</source>
        <translation>Nessun atto di matrimonio corrispondente trovato</translation>
    </message>
    <message>
        <source>Nie znaleziono pasujących aktów zgonu</source>
        <translation>Nessun atto di morte corrispondente trovato</translation>
    </message>
    <message>
        <source>Nie znaleziono pasujących bierzmowań</source>
        <translation>Nessun atto di cresima corrispondente trovato</translation>
    </message>
    <message>
        <source>Parafia bierzmowania</source>
        <translation>Parrocchia della cresima</translation>
    </message>
    <message>
        <source>Pogrzeb: %1</source>
        <translation>Funerale: %1</translation>
    </message>
    <message>
        <source>Spróbuj zmienić zapytanie wyszukiwania</source>
        <translation>Prova a modificare la ricerca</translation>
    </message>
    <message>
        <source>Szafarz: %1</source>
        <translation>Ministro: %1</translation>
    </message>
    <message>
        <source>Szukaj po imieniu, nazwisku lub numerze aktu...</source>
        <translation>Cerca per nome, cognome o numero atto...</translation>
    </message>
    <message>
        <source>Szukaj po nazwisku męża, żony lub numerze aktu...</source>
        <translation>Cerca per sposo, sposa o numero atto...</translation>
    </message>
    <message>
        <source>Szukaj po nazwisku zmarłego lub numerze aktu...</source>
        <translation>Cerca per nome del defunto o numero atto...</translation>
    </message>
    <message>
        <source>Wprowadź nowy akt bierzmowania w module Bierzmowań</source>
        <translation>Inserisci un nuovo atto nel modulo Cresime</translation>
    </message>
    <message>
        <source>Wprowadź nowy akt chrztu w module Chrztów</source>
        <translation>Inserisci un nuovo atto nel modulo Battesimi</translation>
    </message>
    <message>
        <source>Wprowadź nowy akt pogrzebu w module Pogrzebów</source>
        <translation>Inserisci un nuovo atto nel modulo Funerali</translation>
    </message>
    <message>
        <source>Wprowadź nowy akt ślubu w module Ślubów</source>
        <translation>Inserisci un nuovo atto nel modulo Matrimoni</translation>
    </message>
    <message>
        <source>Wybierz akt bierzmowania do wygenerowania zaświadczenia lub świadectwa</source>
        <translation>Seleziona l&apos;atto di cresima per generare il certificato</translation>
    </message>
    <message>
        <source>Wybierz akt chrztu z księgi parafialnej do wygenerowania dokumentu</source>
        <translation>Seleziona l&apos;atto di battesimo dal registro parrocchiale per generare il documento</translation>
    </message>
    <message>
        <source>Wybierz akt małżeństwa z księgi parafialnej do wygenerowania dokumentu</source>
        <translation>Seleziona l&apos;atto di matrimonio dal registro parrocchiale per generare il documento</translation>
    </message>
    <message>
        <source>Wybierz akt zgonu/pogrzebu z księgi parafialnej do wygenerowania dokumentu</source>
        <translation>Seleziona l&apos;atto di morte/funerale dal registro parrocchiale per generare il documento</translation>
    </message>
    <message>
        <source>Wybierz bierzmowanie</source>
        <translation>Seleziona Cresima</translation>
    </message>
    <message>
        <source>Wybierz chrzest</source>
        <translation>Seleziona Battesimo</translation>
    </message>
    <message>
        <source>Wybierz małżeństwo</source>
        <translation>Seleziona Matrimonio</translation>
    </message>
    <message>
        <source>Wybierz pogrzeb</source>
        <translation>Seleziona Funerale</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Zgon: %1</source>
        <translation>Decesso: %1</translation>
    </message>
    <message>
        <source>imię: %1</source>
        <translation>nome: %1</translation>
    </message>
</context>
<context>
    <name>SessionIdleMonitor</name>
    <message numerus="yes">
        <source>Od %n min nie było żadnej aktywności. Otwarte okno może zawierać niezapisane dane: wylogowanie je zamknie.</source>
        <translation>
            <numerusform>Nessuna attività da %n min. Una finestra aperta può contenere dati non salvati: la disconnessione la chiuderà.</numerusform>
            <numerusform>Nessuna attività da %n min. Una finestra aperta può contenere dati non salvati: la disconnessione la chiuderà.</numerusform>
        </translation>
    </message>
    <message>
        <source>Wyloguj</source>
        <translation>Disconnetti</translation>
    </message>
    <message>
        <source>Pozostań zalogowany</source>
        <translation>Resta connesso</translation>
    </message>
    <message>
        <source>Automatyczne wylogowanie</source>
        <translation>Disconnessione automatica</translation>
    </message>
</context>
<context>
    <name>SettingsPage</name>
    <message>
        <source>Administrator danych i standardy bezpieczeństwa.</source>
        <translation>Titolare del trattamento e standard di sicurezza.</translation>
    </message>
    <message>
        <source>Aktywna: Aplikacje na urządzeniu (Program pocztowy / SMS / WhatsApp)</source>
        <translation>Attivo: App native del dispositivo (Client email / SMS / WhatsApp)</translation>
    </message>
    <message>
        <source>Aktywna: Chmura Sarvel (Zalecane – wysyłka w tle bez konfiguracji)</source>
        <translation>Attivo: Sarvel Cloud (Consigliato – invio in background senza configurazione)</translation>
    </message>
    <message>
        <source>Aktywna: Własny serwer SMTP i bramka SMS API</source>
        <translation>Attivo: Server SMTP personalizzato e gateway SMS API</translation>
    </message>
    <message>
        <source>Archiwum i podgląd skanów przetworzonych w kartotekach</source>
        <translation>Archivio e anteprima delle scansioni elaborate nelle schede</translation>
    </message>
    <message>
        <source>Baza danych</source>
        <translation>Database</translation>
    </message>
    <message>
        <source>Bezpieczeństwo i logowanie</source>
        <translation>Sicurezza e accesso</translation>
    </message>
    <message>
        <source>Ciemny</source>
        <translation>Scuro</translation>
    </message>
    <message>
        <source>Dane parafii</source>
        <translation>Dati della parrocchia</translation>
    </message>
    <message>
        <source>Drukuj ściągawkę skrótów</source>
        <translation>Stampa foglio scorciatoie</translation>
    </message>
    <message>
        <source>Duszpasterze</source>
        <translation>Sacerdoti e clero</translation>
    </message>
    <message>
        <source>Dziennik zdarzeń</source>
        <translation>Registro eventi</translation>
    </message>
    <message>
        <source>E‑mail, hasło i wylogowanie.</source>
        <translation>Email, password e disconnessione.</translation>
    </message>
    <message>
        <source>Godziny Mszy</source>
        <translation>Orario messe</translation>
    </message>
    <message>
        <source>Historia operacji, edycji i usunięć, podgląd zmian oraz przywracanie wersji.</source>
        <translation>Cronologia delle operazioni, modifiche, eliminazioni, anteprima modifiche e ripristino versioni.</translation>
    </message>
    <message>
        <source>Jasny</source>
        <translation>Chiaro</translation>
    </message>
    <message>
        <source>Język</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>KIODO i prywatność</source>
        <translation>Protezione dati e privacy</translation>
    </message>
    <message>
        <source>Konfiguracja stałego grafiku mszy świętych w parafii.</source>
        <translation>Configurazione dell&apos;orario regolare delle Sante Messe.</translation>
    </message>
    <message>
        <source>Konto i bezpieczeństwo</source>
        <translation>Account e sicurezza</translation>
    </message>
    <message>
        <source>Kopie zapasowe</source>
        <translation>Copie di backup</translation>
    </message>
    <message>
        <source>Lista księży i dane kontaktowe.</source>
        <translation>Elenco sacerdoti e informazioni di contatto.</translation>
    </message>
    <message>
        <source>Logo parafii</source>
        <translation>Logo parrocchiale</translation>
    </message>
    <message>
        <source>Logo wyświetlane na górze dokumentów.</source>
        <translation>Logo visualizzato in alto sui documenti.</translation>
    </message>
    <message>
        <source>Moduły, dane parafii i ustawienia dokumentów.</source>
        <translation>Moduli, dettagli della parrocchia e impostazioni documenti.</translation>
    </message>
    <message>
        <source>Motyw</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Narzędzia Dev</source>
        <translation>Strumenti per sviluppatori</translation>
    </message>
    <message>
        <source>Narzędzia deweloperskie są dostępne tylko w trybie debug.</source>
        <translation>Gli strumenti per sviluppatori sono disponibili solo in modalità debug.</translation>
    </message>
    <message>
        <source>Niedostępne na tym komputerze: powiadomienia push działają w aplikacji na telefonie.</source>
        <translation>Non disponibili su questo computer: le notifiche push funzionano nell&apos;app per telefono.</translation>
    </message>
    <message>
        <source>Otrzymuj informacje o nowych ofiarach i intencjach.</source>
        <translation>Ricevi informazioni su nuove offerte e intenzioni.</translation>
    </message>
    <message>
        <source>Paleta komend</source>
        <translation>Tavolozza dei comandi</translation>
    </message>
    <message>
        <source>Pamięć podręczna</source>
        <translation>Memoria cache</translation>
    </message>
    <message>
        <source>Parafia</source>
        <translation>Parrocchia</translation>
    </message>
    <message>
        <source>Pełna lista skrótów klawiszowych</source>
        <translation>Elenco completo delle scorciatoie</translation>
    </message>
    <message>
        <source>Podgląd wydruków, formularze, poruszanie się po programie i wczytywanie ze zdjęć.</source>
        <translation>Anteprima di stampa (Ctrl/⌘+P, S), moduli, navigazione e digitalizzazione registri.</translation>
    </message>
    <message>
        <source>Podpis cyfrowy</source>
        <translation>Firma digitale</translation>
    </message>
    <message>
        <source>Podpis używany w generowanych dokumentach.</source>
        <translation>Firma utilizzata nei documenti generati.</translation>
    </message>
    <message>
        <source>Powiadomienia</source>
        <translation>Notifiche</translation>
    </message>
    <message>
        <source>Powiadomienia push</source>
        <translation>Notifiche push</translation>
    </message>
    <message>
        <source>Skróty klawiszowe</source>
        <translation>Scorciatoie da tastiera</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Szybka wyszukiwarka akcji, formularzy i nawigacja klawiaturą.</source>
        <translation>Ricerca rapida di azioni, moduli e navigazione da tastiera.</translation>
    </message>
    <message>
        <source>Szybkie lokalne kopie bazy danych.</source>
        <translation>Backup locali veloci del database.</translation>
    </message>
    <message>
        <source>Ta część ustawień nie jest jeszcze dostępna w tej wersji.</source>
        <translation>Questa parte delle impostazioni non è ancora disponibile in questa versione.</translation>
    </message>
    <message>
        <source>Ustawienia</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Ustawienia konta</source>
        <translation>Impostazioni account</translation>
    </message>
    <message>
        <source>Usuń tymczasowe pliki i skany robocze z dysku.</source>
        <translation>Elimina file temporanei e scansioni di lavoro dal disco.</translation>
    </message>
    <message>
        <source>Weryfikacja dwuetapowa (2FA), logowanie biometryczne i kontrola sesji.</source>
        <translation>Autenticazione a due fattori (2FA), accesso biometrico e controllo sessioni.</translation>
    </message>
    <message>
        <source>Wgrane skany ksiąg</source>
        <translation>Scansioni dei registri caricate</translation>
    </message>
    <message>
        <source>Wyczyszczono %1 tymczasowych plików skanów.</source>
        <translation>Cancellati %1 file di scansione temporanei.</translation>
    </message>
    <message>
        <source>Wygeneruj dokument A4 ze skrótami klawiszowymi do powieszenia w kancelarii.</source>
        <translation>Genera un documento A4 con le scorciatoie da appendere in ufficio.</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>Setup2faPage</name>
    <message>
        <source>2FA zostało włączone pomyślnie!</source>
        <translation>L&apos;autenticazione a due fattori è attiva!</translation>
    </message>
    <message>
        <source>Błąd podczas weryfikacji: %1</source>
        <translation>Errore durante la verifica: %1</translation>
    </message>
    <message>
        <source>Dwuskładnikowa autoryzacja</source>
        <translation>Autenticazione a due fattori</translation>
    </message>
    <message>
        <source>Kod 6-cyfrowy</source>
        <translation>Codice a 6 cifre</translation>
    </message>
    <message>
        <source>Kody zapasowe skopiowane do schowka</source>
        <translation>Codici di riserva copiati negli appunti</translation>
    </message>
    <message>
        <source>Konfiguracja 2FA</source>
        <translation>Configurazione 2FA</translation>
    </message>
    <message>
        <source>Kopiuj kody</source>
        <translation>Copia i codici</translation>
    </message>
    <message>
        <source>Nie udało się przygotować 2FA na serwerze: %1</source>
        <translation>Impossibile preparare la 2FA sul server: %1</translation>
    </message>
    <message>
        <source>Nieprawidłowy kod. Spróbuj ponownie.</source>
        <translation>Codice non valido. Riprova.</translation>
    </message>
    <message>
        <source>Użyj aplikacji Google Authenticator lub podobnej</source>
        <translation>Usa Google Authenticator o un&apos;app simile</translation>
    </message>
    <message>
        <source>Weryfikuj i włącz 2FA</source>
        <translation>Verifica e attiva la 2FA</translation>
    </message>
    <message>
        <source>Wprowadź 6-cyfrowy kod</source>
        <translation>Inserisci il codice a 6 cifre</translation>
    </message>
    <message>
        <source>Wprowadź kod weryfikacyjny</source>
        <translation>Inserisci il codice di verifica</translation>
    </message>
    <message>
        <source>Zapisz kody zapasowe</source>
        <translation>Salva i codici di riserva</translation>
    </message>
    <message>
        <source>Zapisz te kody w bezpiecznym miejscu. Użyjesz ich gdy stracisz dostęp do aplikacji 2FA.</source>
        <translation>Conserva questi codici in un luogo sicuro. Ti serviranno se perdi l&apos;accesso all&apos;app 2FA.</translation>
    </message>
    <message>
        <source>Zeskanuj kod QR</source>
        <translation>Scansiona il codice QR</translation>
    </message>
    <message>
        <source>Zwiększ bezpieczeństwo swojego konta dodając drugi czynnik autoryzacji</source>
        <translation>Rendi più sicuro il tuo account aggiungendo un secondo fattore</translation>
    </message>
</context>
<context>
    <name>ShellHooks</name>
    <message>
        <source>Asystent</source>
        <translation>Assistente</translation>
    </message>
    <message>
        <source>Intencja</source>
        <translation>Intenzione</translation>
    </message>
    <message>
        <source>Szukaj</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>ShortcutsInfoDialog</name>
    <message>
        <source>Cofnij ostatnią zmianę w formularzu (Undo)</source>
        <translation>Annulla l&apos;ultima modifica nel modulo (Undo)</translation>
    </message>
    <message>
        <source>Cyfryzacja ksiąg</source>
        <translation>Digitalizzazione e registri</translation>
    </message>
    <message>
        <source>Dostosowane do systemu Linux</source>
        <translation>Ottimizzato per Linux</translation>
    </message>
    <message>
        <source>Dostosowane do systemu Windows</source>
        <translation>Ottimizzato per Windows</translation>
    </message>
    <message>
        <source>Dostosowane do systemu macOS / iPadOS</source>
        <translation>Ottimizzato per macOS / iPadOS</translation>
    </message>
    <message>
        <source>Drukuj dokument bezpośrednio z podglądu</source>
        <translation>Stampa il documento direttamente dall&apos;anteprima</translation>
    </message>
    <message>
        <source>Drukuj ściągawkę (PDF)</source>
        <translation>Stampa promemoria (PDF)</translation>
    </message>
    <message>
        <source>Ekran zakrystii</source>
        <translation>Schermo della sagrestia</translation>
    </message>
    <message>
        <source>Eksportuj aktywną księgę do pliku Excel / CSV</source>
        <translation>Esporta il registro attivo in formato Excel / CSV</translation>
    </message>
    <message>
        <source>Formularze</source>
        <translation>Moduli</translation>
    </message>
    <message>
        <source>Harmonogram 30 mszy gregoriańskich</source>
        <translation>Pianificazione 30 messe gregoriane</translation>
    </message>
    <message>
        <source>Natywny arkusz udostępniania (WhatsApp, Gmail, AirDrop, Dysk)</source>
        <translation>Pannello di condivisione nativo (WhatsApp, Mail, AirDrop, Drive)</translation>
    </message>
    <message>
        <source>Nawigacja</source>
        <translation>Navigazione</translation>
    </message>
    <message>
        <source>Nawigacja po wynikach wyszukiwania i listach</source>
        <translation>Naviga tra i risultati di ricerca e gli elenchi</translation>
    </message>
    <message>
        <source>Nowa intencja mszalna (przez Paletę Komend)</source>
        <translation>Nuova intenzione di messa (tramite tavolozza comandi)</translation>
    </message>
    <message>
        <source>Otwórz Paletę Komend z dowolnego miejsca w aplikacji</source>
        <translation>Apri la tavolozza dei comandi da qualsiasi schermata</translation>
    </message>
    <message>
        <source>Otwórz skaner ksiąg metrykalnych</source>
        <translation>Apri lo scanner dei registri canonici</translation>
    </message>
    <message>
        <source>Pobierz i zapisz plik PDF na dysku</source>
        <translation>Scarica e salva il file PDF sul disco</translation>
    </message>
    <message>
        <source>Podgląd wydruku</source>
        <translation>Anteprima di stampa</translation>
    </message>
    <message>
        <source>Ponów cofniętą zmianę (Redo)</source>
        <translation>Ripeti la modifica annullata (Redo)</translation>
    </message>
    <message>
        <source>Przejdź do następnego pola formularza</source>
        <translation>Passa al campo successivo del modulo</translation>
    </message>
    <message>
        <source>Skróty Klawiszowe Sarvel</source>
        <translation>Scorciatoie da Tastiera Sarvel</translation>
    </message>
    <message>
        <source>Szybkie oznaczenie stypendium jako opłacone / nieopłacone</source>
        <translation>Contrassegna rapidamente lo stipendio come pagato / non pagato</translation>
    </message>
    <message>
        <source>Szybkie usuwanie intencji z natychmiastowym cofaniem (Undo)</source>
        <translation>Eliminazione rapida dell&apos;intenzione con ripristino immediato (Undo)</translation>
    </message>
    <message>
        <source>Udostępnij</source>
        <translation>Condividi</translation>
    </message>
    <message>
        <source>Wróć do poprzedniego pola formularza</source>
        <translation>Torna al campo precedente del modulo</translation>
    </message>
    <message>
        <source>Wybierz podświetloną opcję lub akcję</source>
        <translation>Seleziona opzione o azione evidenziata</translation>
    </message>
    <message>
        <source>Wyszukaj w aktywnej księdze lub kartotece</source>
        <translation>Cerca nel registro attivo o nella cartella parrocchiani</translation>
    </message>
    <message>
        <source>Włącz Ekran Zakrystii (Tryb Kiosku pełnoekranowy)</source>
        <translation>Attiva schermo sagrestia (modalità tutto schermo)</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Zamknij aktywne okno dialogowe lub paletę komend</source>
        <translation>Chiudi finestra di dialogo attiva o tavolozza comandi</translation>
    </message>
    <message>
        <source>Zamknij podgląd i wróć do listy dokumentów</source>
        <translation>Chiudi anteprima e torna all&apos;elenco dei documenti</translation>
    </message>
    <message>
        <source>Zapisz aktywny formularz / akt w księdze</source>
        <translation>Salva modulo attivo / atto nel registro</translation>
    </message>
</context>
<context>
    <name>SideMenu</name>
    <message>
        <source>Aktywna</source>
        <translation>Attiva</translation>
    </message>
    <message>
        <source>Bierzmowania</source>
        <translation>Cresime</translation>
    </message>
    <message>
        <source>Chrzty</source>
        <translation>Battesimi</translation>
    </message>
    <message>
        <source>Finanse i ofiary</source>
        <translation>Finanze ed offerte</translation>
    </message>
    <message>
        <source>I Komunie</source>
        <translation>Prime Comunioni</translation>
    </message>
    <message>
        <source>Intencje</source>
        <translation>Intenzioni</translation>
    </message>
    <message>
        <source>Kancelaria</source>
        <translation>Cancelleria</translation>
    </message>
    <message>
        <source>Kartoteki</source>
        <translation>Registri</translation>
    </message>
    <message>
        <source>Komunikacja</source>
        <translation>Comunicazione</translation>
    </message>
    <message>
        <source>Księga intencji</source>
        <translation>Registro delle intenzioni</translation>
    </message>
    <message>
        <source>Newslettery</source>
        <translation>Newsletter</translation>
    </message>
    <message>
        <source>Ofiary</source>
        <translation>Offerte</translation>
    </message>
    <message>
        <source>PARAFIA</source>
        <translation>PARROCCHIA</translation>
    </message>
    <message>
        <source>Parafia</source>
        <translation>Parrocchia</translation>
    </message>
    <message>
        <source>Pogrzeby</source>
        <translation>Funerali</translation>
    </message>
    <message>
        <source>Połączono</source>
        <translation>Connesso</translation>
    </message>
    <message>
        <source>Pulpit</source>
        <translation>Cruscotto</translation>
    </message>
    <message>
        <source>Pulpit wiernego</source>
        <translation>Cruscotto del fedele</translation>
    </message>
    <message>
        <source>Rodziny</source>
        <translation>Famiglie</translation>
    </message>
    <message>
        <source>Statystyki</source>
        <translation>Statistiche</translation>
    </message>
    <message>
        <source>Superadmin</source>
        <translation>Superadmin</translation>
    </message>
    <message>
        <source>Wierny</source>
        <translation>Fedele</translation>
    </message>
    <message>
        <source>Wydruki</source>
        <translation>Stampe</translation>
    </message>
    <message>
        <source>Zamów intencję</source>
        <translation>Richiedi intenzione</translation>
    </message>
    <message>
        <source>Zbiórki i inwestycje</source>
        <translation>Raccolte fondi</translation>
    </message>
    <message>
        <source>Śluby</source>
        <translation>Matrimoni</translation>
    </message>
</context>
<context>
    <name>SignInPage</name>
    <message>
        <source>Biometria</source>
        <translation>Biometria</translation>
    </message>
    <message>
        <source>Email lub numer telefonu</source>
        <translation>E-mail o numero di telefono</translation>
    </message>
    <message>
        <source>Hasło</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Hasło musi mieć co najmniej 6 znaków</source>
        <translation>La password deve avere almeno 6 caratteri</translation>
    </message>
    <message>
        <source>LUB ZALOGUJ SIĘ PRZEZ</source>
        <translation>O ACCEDI CON</translation>
    </message>
    <message>
        <source>Nie masz konta parafii? Zarejestruj się</source>
        <translation>Nessun account? Registrati</translation>
    </message>
    <message>
        <source>Nie pamiętasz hasła?</source>
        <translation>Password dimenticata?</translation>
    </message>
    <message>
        <source>Nieprawidłowy format numeru telefonu</source>
        <translation>Formato del numero di telefono non valido</translation>
    </message>
    <message>
        <source>Podaj email lub numer telefonu</source>
        <translation>Inserisci un&apos;e-mail o un numero di telefono</translation>
    </message>
    <message>
        <source>Proszę wprowadzić hasło</source>
        <translation>Inserisci la password</translation>
    </message>
    <message>
        <source>Witaj ponownie!</source>
        <translation>Bentornato!</translation>
    </message>
    <message>
        <source>Zaloguj się</source>
        <translation>Accedi</translation>
    </message>
    <message>
        <source>Zaloguj się do swojego konta</source>
        <translation>Accedi al tuo account</translation>
    </message>
</context>
<context>
    <name>SignUpPage</name>
    <message>
        <source>10 cyfr</source>
        <translation>10 cifre</translation>
    </message>
    <message>
        <source>9 lub 14 cyfr</source>
        <translation>9 o 14 cifre</translation>
    </message>
    <message>
        <source>Adresy email muszą być identyczne.</source>
        <translation>Gli indirizzi e-mail devono coincidere.</translation>
    </message>
    <message>
        <source>Adresy email nie są identyczne</source>
        <translation>Gli indirizzi e-mail non coincidono</translation>
    </message>
    <message>
        <source>Akceptuję &lt;a href=&quot;/regulamin&quot; style=&quot;color:%1&quot;&gt;Regulamin Sarvel&lt;/a&gt; oraz politykę ochrony danych (&lt;a href=&quot;/polityka-prywatnosci&quot; style=&quot;color:%1&quot;&gt;RODO i KIOD&lt;/a&gt;)</source>
        <translation>Accetto i &lt;a href=&quot;/regulamin&quot; style=&quot;color:%1&quot;&gt;Termini di Sarvel&lt;/a&gt; e l&apos;informativa sulla protezione dei dati (&lt;a href=&quot;/polityka-prywatnosci&quot; style=&quot;color:%1&quot;&gt;GDPR e KIOD&lt;/a&gt;)</translation>
    </message>
    <message>
        <source>Błąd rejestracji
</source>
        <translation>Errore di registrazione
</translation>
    </message>
    <message>
        <source>Dane kancelaryjne uzupełnione przez Inteligentnego Asystenta.</source>
        <translation>Dati della segreteria compilati dall&apos;Assistente intelligente.</translation>
    </message>
    <message>
        <source>Dekanat</source>
        <translation>Decanato</translation>
    </message>
    <message>
        <source>Diecezja</source>
        <translation>Diocesi</translation>
    </message>
    <message>
        <source>Diecezja / Archidiecezja</source>
        <translation>Diocesi / Arcidiocesi</translation>
    </message>
    <message>
        <source>Dostępna</source>
        <translation>Disponibile</translation>
    </message>
    <message>
        <source>Email: %1</source>
        <translation>E-mail: %1</translation>
    </message>
    <message>
        <source>G  Zaloguj przez Google</source>
        <translation>G  Accedi con Google</translation>
    </message>
    <message>
        <source>Hasła muszą być identyczne.</source>
        <translation>Le password devono coincidere.</translation>
    </message>
    <message>
        <source>Hasła nie pasują do siebie</source>
        <translation>Le password non coincidono</translation>
    </message>
    <message>
        <source>Hasło</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Hasło dostępu do konta</source>
        <translation>Password dell&apos;account</translation>
    </message>
    <message>
        <source>Inteligentna wyszukiwarka parafii (ponad 10 240 parafii)</source>
        <translation>Ricerca intelligente delle parrocchie (oltre 10.240 parrocchie)</translation>
    </message>
    <message>
        <source>Kod pocztowy</source>
        <translation>CAP</translation>
    </message>
    <message>
        <source>LUB</source>
        <translation>O</translation>
    </message>
    <message>
        <source>Masz już konto? Zaloguj się</source>
        <translation>Hai un account? Accedi</translation>
    </message>
    <message>
        <source>Miejscowość</source>
        <translation>Località</translation>
    </message>
    <message>
        <source>Minimum 8 znaków</source>
        <translation>Almeno 8 caratteri</translation>
    </message>
    <message>
        <source>Musisz zaakceptować regulamin oraz zgodę RODO.</source>
        <translation>Devi accettare i termini e il consenso GDPR.</translation>
    </message>
    <message>
        <source>NIP parafii (opcjonalnie)</source>
        <translation>NIP (facoltativo)</translation>
    </message>
    <message>
        <source>Nazwa parafii</source>
        <translation>Nome della parrocchia</translation>
    </message>
    <message>
        <source>Nazwa skrócona</source>
        <translation>Nome breve</translation>
    </message>
    <message>
        <source>Numer konta bankowego parafii (NRB 26 cyfr)</source>
        <translation>Conto bancario della parrocchia (NRB, 26 cifre)</translation>
    </message>
    <message>
        <source>Numer telefonu (do weryfikacji)</source>
        <translation>Telefono (per la verifica)</translation>
    </message>
    <message>
        <source>Oficjalny email kancelarii</source>
        <translation>E-mail ufficiale della segreteria</translation>
    </message>
    <message>
        <source>Pełna oficjalna nazwa parafii</source>
        <translation>Nome ufficiale completo della parrocchia</translation>
    </message>
    <message>
        <source>Potwierdź hasło</source>
        <translation>Conferma la password</translation>
    </message>
    <message>
        <source>Powtórz email</source>
        <translation>Ripeti l&apos;e-mail</translation>
    </message>
    <message>
        <source>Powtórz hasło</source>
        <translation>Ripeti la password</translation>
    </message>
    <message>
        <source>Proszę potwierdzić hasło</source>
        <translation>Conferma la password</translation>
    </message>
    <message>
        <source>Proszę powtórzyć adres email</source>
        <translation>Ripeti l&apos;indirizzo e-mail</translation>
    </message>
    <message>
        <source>Przynajmniej 1 cyfra (0-9)</source>
        <translation>Almeno 1 cifra (0-9)</translation>
    </message>
    <message>
        <source>REGON parafii (opcjonalnie)</source>
        <translation>REGON (facoltativo)</translation>
    </message>
    <message>
        <source>Rejestracja parafii</source>
        <translation>Registrazione della parrocchia</translation>
    </message>
    <message>
        <source>Skrócona nazwa</source>
        <translation>Nome breve</translation>
    </message>
    <message>
        <source>Tel: %1</source>
        <translation>Tel.: %1</translation>
    </message>
    <message>
        <source>Ulica i numer</source>
        <translation>Via e numero</translation>
    </message>
    <message>
        <source>W Sarvel</source>
        <translation>In Sarvel</translation>
    </message>
    <message>
        <source>Wielka i mała litera (A-Z, a-z)</source>
        <translation>Lettera maiuscola e minuscola (A-Z, a-z)</translation>
    </message>
    <message>
        <source>Wpisz nazwę, miasto lub adres, aby automatycznie uzupełnić wszystkie dane kancelaryjne:</source>
        <translation>Digita un nome, una città o un indirizzo per compilare automaticamente tutti i dati:</translation>
    </message>
    <message>
        <source>Wpisz ponownie adres email</source>
        <translation>Digita di nuovo l&apos;indirizzo e-mail</translation>
    </message>
    <message>
        <source>Wymogi bezpieczeństwa hasła:</source>
        <translation>Requisiti della password:</translation>
    </message>
    <message>
        <source>Zarejestruj parafię i utwórz konto kancelarii Sarvel</source>
        <translation>Registra la parrocchia e crea l&apos;account Sarvel della segreteria</translation>
    </message>
    <message>
        <source>Zarejestruj się</source>
        <translation>Registrati</translation>
    </message>
    <message>
        <source>np. +48 600 123 456</source>
        <translation>ad es. +48 600 123 456</translation>
    </message>
    <message>
        <source>np. 12 1020 1026 0000 1234 5678 9012</source>
        <translation>ad es. 12 1020 1026 0000 1234 5678 9012</translation>
    </message>
    <message>
        <source>np. Archidiecezja Warszawska</source>
        <translation>es. Arcidiocesi di Varsavia</translation>
    </message>
    <message>
        <source>np. Dekanat Śródmiejski</source>
        <translation>es. Decanato di Śródmieście</translation>
    </message>
    <message>
        <source>np. Parafia św. Krzyża</source>
        <translation>es. Parrocchia Santa Croce</translation>
    </message>
    <message>
        <source>np. Rzymskokatolicka Parafia pw. Świętego Krzyża</source>
        <translation>es. Parrocchia cattolica della Santa Croce</translation>
    </message>
    <message>
        <source>np. Warszawa</source>
        <translation>es. Varsavia</translation>
    </message>
    <message>
        <source>np. Warszawa Zbawiciela, Kraków Mariacki, Bytom św. Anny...</source>
        <translation>es. Warszawa Zbawiciela, Kraków Mariacki, Bytom św. Anny...</translation>
    </message>
    <message>
        <source>np. kancelaria@parafia.pl lub parafia.krzyz@diecezja.pl</source>
        <translation>es. kancelaria@parafia.pl o parafia.krzyz@diecezja.pl</translation>
    </message>
    <message>
        <source>np. ul. Krakowskie Przedmieście 3</source>
        <translation>es. ul. Krakowskie Przedmieście 3</translation>
    </message>
    <message>
        <source>✅ Rejestracja parafii pomyślna!
Sprawdź skrzynkę email i potwierdź adres kancelarii.</source>
        <translation>✅ Parrocchia registrata!
Controlla la posta e conferma l&apos;indirizzo della segreteria.</translation>
    </message>
</context>
<context>
    <name>SplashPage</name>
    <message>
        <source>System Kancelaryjny Sarvel</source>
        <translation>Sarvel, la segreteria parrocchiale</translation>
    </message>
</context>
<context>
    <name>SpotlightDialog</name>
    <message>
        <source>Akcje</source>
        <translation>Azioni</translation>
    </message>
    <message>
        <source>Bierzmowania</source>
        <translation>Cresime</translation>
    </message>
    <message>
        <source>Brak wyników wyszukiwania</source>
        <translation>Nessun risultato</translation>
    </message>
    <message>
        <source>Chrzty</source>
        <translation>Battesimi</translation>
    </message>
    <message>
        <source>I Komunie</source>
        <translation>Prime Comunioni</translation>
    </message>
    <message>
        <source>Intencje</source>
        <translation>Intenzioni</translation>
    </message>
    <message>
        <source>Kategoria</source>
        <translation>Categoria</translation>
    </message>
    <message>
        <source>Mieszkańcy</source>
        <translation>Residenti</translation>
    </message>
    <message>
        <source>Nawigacja</source>
        <translation>Navigazione</translation>
    </message>
    <message>
        <source>Otwórz</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Rodziny</source>
        <translation>Famiglie</translation>
    </message>
    <message>
        <source>Spróbuj wpisać inne nazwisko, numer aktu, ulicę lub nazwę akcji.</source>
        <translation>Prova un altro cognome, numero d&apos;atto, via o nome di azione.</translation>
    </message>
    <message>
        <source>Szukaj w parafii lub wpisz akcję (np. Kowalski, Chrzest, Jakość bazy)...</source>
        <translation>Cerca nella parrocchia o digita un&apos;azione (es. Kowalski, Battesimo, Qualità dei dati)...</translation>
    </message>
    <message>
        <source>Wszystko</source>
        <translation>Tutto</translation>
    </message>
    <message>
        <source>Wyczyść</source>
        <translation>Cancella</translation>
    </message>
    <message>
        <source>Wystąpił błąd wyszukiwania: %1</source>
        <translation>Si è verificato un errore di ricerca: %1</translation>
    </message>
    <message>
        <source>Wyszukiwanie...</source>
        <translation>Ricerca...</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Zgony</source>
        <translation>Decessi</translation>
    </message>
    <message>
        <source>Śluby</source>
        <translation>Matrimoni</translation>
    </message>
</context>
<context>
    <name>SpotlightSearchService</name>
    <message>
        <source>%1 Data chrztu: %2</source>
        <translation>%1 Data del battesimo: %2</translation>
    </message>
    <message>
        <source>(Św. %1)</source>
        <translation>(S. %1)</translation>
    </message>
    <message>
        <source>Adres: %1</source>
        <translation>Indirizzo: %1</translation>
    </message>
    <message>
        <source>Akt: %1</source>
        <translation>Atto: %1</translation>
    </message>
    <message>
        <source>Bierzmowanie</source>
        <translation>Cresima</translation>
    </message>
    <message>
        <source>Brak adresu</source>
        <translation>Nessun indirizzo</translation>
    </message>
    <message>
        <source>Chrzest</source>
        <translation>Battesimo</translation>
    </message>
    <message>
        <source>Cmentarz: %1</source>
        <translation>Cimitero: %1</translation>
    </message>
    <message>
        <source>Data I Komunii: %1</source>
        <translation>Data della Prima Comunione: %1</translation>
    </message>
    <message>
        <source>Data zgonu: %1</source>
        <translation>Data del decesso: %1</translation>
    </message>
    <message>
        <source>Data ślubu: %1</source>
        <translation>Data del matrimonio: %1</translation>
    </message>
    <message>
        <source>Data: %1</source>
        <translation>Data: %1</translation>
    </message>
    <message>
        <source>Dodaj nowy wpis do Księgi Ochrzczonych</source>
        <translation>Aggiungi una voce al registro dei battesimi</translation>
    </message>
    <message>
        <source>Dodaj wpis do Księgi Bierzmowanych</source>
        <translation>Aggiungi una voce al registro delle cresime</translation>
    </message>
    <message>
        <source>Dodaj wpis do Księgi Małżeństw</source>
        <translation>Aggiungi una voce al registro dei matrimoni</translation>
    </message>
    <message>
        <source>Dodaj wpis do Księgi Pierwszych Komunii</source>
        <translation>Aggiungi una voce al registro delle Prime Comunioni</translation>
    </message>
    <message>
        <source>Dodaj wpis do Księgi Zmarłych</source>
        <translation>Aggiungi una voce al registro dei defunti</translation>
    </message>
    <message>
        <source>Formularz</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>I Komunia</source>
        <translation>Prima Comunione</translation>
    </message>
    <message>
        <source>Imienny spis wszystkich mieszkańców parafii</source>
        <translation>Tutti i residenti della parrocchia, per nome</translation>
    </message>
    <message>
        <source>Intencja</source>
        <translation>Intenzione</translation>
    </message>
    <message>
        <source>Intencje Mszalne i Kalendarz</source>
        <translation>Intenzioni di Messa e calendario</translation>
    </message>
    <message>
        <source>Jakość i Spójność Bazy Danych</source>
        <translation>Qualità e coerenza del database</translation>
    </message>
    <message>
        <source>Kartoteka Mieszkańców i Parafian</source>
        <translation>Residenti e parrocchiani</translation>
    </message>
    <message>
        <source>Kartoteka Rodzin</source>
        <translation>Schedario delle famiglie</translation>
    </message>
    <message>
        <source>Konfiguracja, dane parafii i zabezpieczenia</source>
        <translation>Configurazione, dati della parrocchia e sicurezza</translation>
    </message>
    <message>
        <source>Księga Bierzmowanych</source>
        <translation>Registro delle cresime</translation>
    </message>
    <message>
        <source>Księga I Komunii Świętej</source>
        <translation>Registro delle Prime Comunioni</translation>
    </message>
    <message>
        <source>Księga Małżeństw</source>
        <translation>Registro dei matrimoni</translation>
    </message>
    <message>
        <source>Księga Ochrzczonych</source>
        <translation>Registro dei battesimi</translation>
    </message>
    <message>
        <source>Księga Zmarłych</source>
        <translation>Registro dei defunti</translation>
    </message>
    <message>
        <source>Księgi i Zaświadczenia (Wydruki PDF)</source>
        <translation>Registri e certificati (stampe PDF)</translation>
    </message>
    <message>
        <source>Mieszkaniec • Data ur.: %1</source>
        <translation>Residente • Nato/a il: %1</translation>
    </message>
    <message>
        <source>Msza</source>
        <translation>Messa</translation>
    </message>
    <message>
        <source>Msza Święta o godz. %1</source>
        <translation>Santa Messa alle %1</translation>
    </message>
    <message>
        <source>Narzędzie</source>
        <translation>Strumento</translation>
    </message>
    <message>
        <source>Nawigacja</source>
        <translation>Navigazione</translation>
    </message>
    <message>
        <source>Nowa I komunia</source>
        <translation>Nuova Prima Comunione</translation>
    </message>
    <message>
        <source>Nowa Intencja Mszalna</source>
        <translation>Nuova intenzione di Messa</translation>
    </message>
    <message>
        <source>Nowa rodzina</source>
        <translation>Nuova famiglia</translation>
    </message>
    <message>
        <source>Nowe bierzmowanie</source>
        <translation>Nuova cresima</translation>
    </message>
    <message>
        <source>Nowy chrzest</source>
        <translation>Nuovo battesimo</translation>
    </message>
    <message>
        <source>Nowy pogrzeb / zgon</source>
        <translation>Nuovo funerale / decesso</translation>
    </message>
    <message>
        <source>Nowy ślub</source>
        <translation>Nuovo matrimonio</translation>
    </message>
    <message>
        <source>Pamiątki sakramentów, księgi metrykalne i zaświadczenia parafialne</source>
        <translation>Ricordi dei sacramenti, registri e certificati parrocchiali</translation>
    </message>
    <message>
        <source>Parafianin</source>
        <translation>Parrocchiano</translation>
    </message>
    <message>
        <source>Podsumowanie parafii, finanse i kalendarz</source>
        <translation>Panoramica della parrocchia, finanze e calendario</translation>
    </message>
    <message>
        <source>Pogrzeb</source>
        <translation>Funerale</translation>
    </message>
    <message>
        <source>Przejdź do ewidencji pogrzebów i zmarłych</source>
        <translation>Vai al registro dei funerali e dei defunti</translation>
    </message>
    <message>
        <source>Przejdź do ewidencji ślubów</source>
        <translation>Vai al registro dei matrimoni</translation>
    </message>
    <message>
        <source>Przejdź do kartoteki bierzmowań</source>
        <translation>Vai al registro delle cresime</translation>
    </message>
    <message>
        <source>Przejdź do kartoteki pierwszych komunii</source>
        <translation>Vai al registro delle Prime Comunioni</translation>
    </message>
    <message>
        <source>Przejdź do pełnej kartoteki chrztów</source>
        <translation>Vai al registro completo dei battesimi</translation>
    </message>
    <message>
        <source>Przejdź do spisu rodzin i adresów</source>
        <translation>Vai all&apos;elenco delle famiglie e degli indirizzi</translation>
    </message>
    <message>
        <source>Pulpit Główny</source>
        <translation>Cruscotto</translation>
    </message>
    <message>
        <source>Rodzice: %1</source>
        <translation>Genitori: %1</translation>
    </message>
    <message>
        <source>Rodzina</source>
        <translation>Famiglia</translation>
    </message>
    <message>
        <source>Rodzina %1</source>
        <translation>Famiglia %1</translation>
    </message>
    <message>
        <source>Skanuj bazy parafialne w poszukiwaniu anomalii i napraw błędy</source>
        <translation>Analizza i registri della parrocchia e correggi gli errori</translation>
    </message>
    <message>
        <source>Statystyki Rodzin</source>
        <translation>Statistiche delle famiglie</translation>
    </message>
    <message>
        <source>Statystyki i Analizy Parafii</source>
        <translation>Statistiche e analisi della parrocchia</translation>
    </message>
    <message>
        <source>Struktura rodzin, wielkość gospodarstw i kolęda</source>
        <translation>Composizione delle famiglie, dimensioni dei nuclei e visite</translation>
    </message>
    <message>
        <source>Szafarz: %1</source>
        <translation>Ministro: %1</translation>
    </message>
    <message>
        <source>Szkoła: %1</source>
        <translation>Scuola: %1</translation>
    </message>
    <message>
        <source>Tel/Kontakt: %1</source>
        <translation>Tel./contatto: %1</translation>
    </message>
    <message>
        <source>Terminarz intencji i grafiki celebracji</source>
        <translation>Agenda delle intenzioni e orario delle celebrazioni</translation>
    </message>
    <message>
        <source>Ustawienia Parafii i Kopia Zapasowa</source>
        <translation>Impostazioni della parrocchia e backup</translation>
    </message>
    <message>
        <source>Utwórz nową kartotekę rodzinną</source>
        <translation>Crea una nuova scheda della famiglia</translation>
    </message>
    <message>
        <source>Wydruki</source>
        <translation>Stampe</translation>
    </message>
    <message>
        <source>Wykresy sakramentów, intencji, ofiar i rodzin</source>
        <translation>Grafici di sacramenti, intenzioni, offerte e famiglie</translation>
    </message>
    <message>
        <source>Zamawia: %1</source>
        <translation>Richiesta da: %1</translation>
    </message>
    <message>
        <source>Zapisz nową intencję mszalną w kalendarzu</source>
        <translation>Registra una nuova intenzione di Messa nel calendario</translation>
    </message>
    <message>
        <source>m. %1</source>
        <translation>int. %1</translation>
    </message>
    <message>
        <source>o godz. %1</source>
        <translation>alle %1</translation>
    </message>
    <message>
        <source>Ślub</source>
        <translation>Matrimonio</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Brak konfiguracji</source>
        <translation>Configurazione mancante</translation>
    </message>
    <message>
        <source>Błąd konfiguracji Supabase</source>
        <translation>Errore di configurazione Supabase</translation>
    </message>
    <message>
        <source>Błąd zabezpieczeń</source>
        <translation>Errore di sicurezza</translation>
    </message>
    <message>
        <source>Nie udało się połączyć z bazą danych.
</source>
        <translation>Impossibile connettersi al database.
</translation>
    </message>
    <message>
        <source>Nie udało się zainicjować modułu szyfrowania.
</source>
        <translation>Impossibile avviare il modulo di cifratura.
</translation>
    </message>
    <message>
        <source>Nie znaleziono zmiennych środowiskowych SUPABASE_URL lub SUPABASE_ANON_KEY.
Utwórz plik .env lub skonfiguruj zmienne systemowe.</source>
        <translation>Variabili d&apos;ambiente SUPABASE_URL o SUPABASE_ANON_KEY non trovate.
Crea un file .env o imposta le variabili di sistema.</translation>
    </message>
    <message>
        <source>Pęk kluczy systemu jest niedostępny. Zalogowanie obowiązuje do zamknięcia aplikacji.</source>
        <translation>Il portachiavi di sistema non è disponibile. L&apos;accesso dura fino alla chiusura dell&apos;applicazione.</translation>
    </message>
</context>
<context>
    <name>SummaryStep</name>
    <message>
        <source>Adres:</source>
        <translation>Indirizzo:</translation>
    </message>
    <message>
        <source>Brak danych konfiguracji do wyświetlenia.</source>
        <translation>Nessun dato di configurazione da mostrare.</translation>
    </message>
    <message>
        <source>Brak danych parafii</source>
        <translation>Nessun dato della parrocchia</translation>
    </message>
    <message>
        <source>Brak dodanych księży.</source>
        <translation>Nessun sacerdote aggiunto.</translation>
    </message>
    <message>
        <source>Brak skonfigurowanych godzin mszy</source>
        <translation>Nessun orario delle Messe configurato</translation>
    </message>
    <message>
        <source>Brak zaplanowanych mszy</source>
        <translation>Nessuna Messa prevista</translation>
    </message>
    <message>
        <source>Błąd: %1</source>
        <translation>Errore: %1</translation>
    </message>
    <message>
        <source>Dane parafii</source>
        <translation>Dati della parrocchia</translation>
    </message>
    <message>
        <source>Dekanat:</source>
        <translation>Decanato:</translation>
    </message>
    <message>
        <source>Diecezja:</source>
        <translation>Diocesi:</translation>
    </message>
    <message>
        <source>Dodaj pierwszą stałą godzinę mszy, aby móc rezerwować intencje w kalendarzu.</source>
        <translation>Aggiungi il primo orario abituale della Messa per prenotare le intenzioni.</translation>
    </message>
    <message>
        <source>Harmonogram mszy</source>
        <translation>Orario delle Messe</translation>
    </message>
    <message>
        <source>Herb / Logo</source>
        <translation>Stemma / logo</translation>
    </message>
    <message>
        <source>Konto:</source>
        <translation>Conto:</translation>
    </message>
    <message>
        <source>Musisz wybrać preferowany styl PDF.</source>
        <translation>Scegli lo stile PDF preferito.</translation>
    </message>
    <message>
        <source>Nazwa parafii jest wymagana.</source>
        <translation>Il nome della parrocchia è obbligatorio.</translation>
    </message>
    <message>
        <source>Nazwa:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Po kliknięciu „Zapisz i zakończ”, konfiguracja zostanie natychmiast zsynchronizowana i uzyskasz pełny dostęp do kancelarii.</source>
        <translation>Dopo «Salva e termina» la configurazione viene sincronizzata subito e avrai accesso a tutta la segreteria.</translation>
    </message>
    <message>
        <source>Podano</source>
        <translation>Indicato</translation>
    </message>
    <message>
        <source>Podpis / Pieczęć</source>
        <translation>Firma / timbro</translation>
    </message>
    <message>
        <source>Telefon:</source>
        <translation>Telefono:</translation>
    </message>
    <message>
        <source>Tożsamość i pieczęć</source>
        <translation>Identità e timbro</translation>
    </message>
    <message>
        <source>Trwa zapisywanie i synchronizacja...</source>
        <translation>Salvataggio e sincronizzazione...</translation>
    </message>
    <message>
        <source>Więcej informacji o wdrożeniach i ofercie na %1</source>
        <translation>Altre informazioni su installazioni e offerta su %1</translation>
    </message>
    <message>
        <source>Zespół duszpasterski</source>
        <translation>Sacerdoti</translation>
    </message>
    <message>
        <source>✦ Podsumowanie i Gotowość do Startu</source>
        <translation>✦ Riepilogo, pronto a iniziare</translation>
    </message>
</context>
<context>
    <name>SuperadminDashboardPage</name>
    <message>
        <source>%1 parafii</source>
        <translation>%1 parrocchie</translation>
    </message>
    <message>
        <source>%1 parafii w Sarvel (%2 aktywnych, %3 wdrożenie) • Sakramenty: %4 • Rodziny: %5</source>
        <translation>%1 parrocchie in Sarvel (%2 attive, %3 in implementazione) • Sacramenti: %4 • Famiglie: %5</translation>
    </message>
    <message>
        <source>%1 rekordów • Kopie: %2/7 dni</source>
        <translation>%1 record • Backup: %1/7 giorni</translation>
    </message>
    <message>
        <source>%1 wdrożenia • %2 aktywnych</source>
        <translation>%1 in implementazione • %2 attive</translation>
    </message>
    <message>
        <source>%1 z %2 z aktywnym 2FA</source>
        <translation>%1 su %2 con 2FA attiva</translation>
    </message>
    <message>
        <source>(dekanat %1)</source>
        <translation>(decanato %1)</translation>
    </message>
    <message>
        <source>, Dekanat %1</source>
        <translation>, decanato %1</translation>
    </message>
    <message>
        <source>, ul. %1</source>
        <translation>, %1</translation>
    </message>
    <message>
        <source>2FA włączone</source>
        <translation>2FA attiva</translation>
    </message>
    <message>
        <source>Administracja Sarvel</source>
        <translation>Amministrazione Sarvel</translation>
    </message>
    <message>
        <source>Adres</source>
        <translation>Indirizzo</translation>
    </message>
    <message>
        <source>Aktywna</source>
        <translation>Attiva</translation>
    </message>
    <message>
        <source>Aktywne (%1)</source>
        <translation>Attive (%1)</translation>
    </message>
    <message>
        <source>Aktywne kartoteki parafialne</source>
        <translation>Archivi parrocchiali attivi</translation>
    </message>
    <message>
        <source>Aktywne subkonta wypłat bankowych</source>
        <translation>Sottoconti di pagamento attivi</translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Baza danych podłączona • Aktywne bazy parafii: %1</source>
        <translation>Database connesso • Database parrocchiali attivi: %1</translation>
    </message>
    <message>
        <source>Brak</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>Brak 2FA</source>
        <translation>Nessuna 2FA</translation>
    </message>
    <message>
        <source>Brak diecezji</source>
        <translation>Nessuna diocesi</translation>
    </message>
    <message>
        <source>Brak przypisanego proboszcza</source>
        <translation>Nessun parroco assegnato</translation>
    </message>
    <message>
        <source>Brak telefonu</source>
        <translation>Nessun telefono</translation>
    </message>
    <message>
        <source>Błąd incydentów: %1</source>
        <translation>Caricamento degli incidenti non riuscito: %1</translation>
    </message>
    <message>
        <source>Błąd podczas czyszczenia: %1</source>
        <translation>Eliminazione non riuscita: %1</translation>
    </message>
    <message>
        <source>Błąd podczas porządkowania: %1</source>
        <translation>Pulizia non riuscita: %1</translation>
    </message>
    <message>
        <source>Błąd podczas tworzenia kopii: %1</source>
        <translation>Backup non riuscito: %1</translation>
    </message>
    <message>
        <source>Błąd ładowania danych administratora: %1</source>
        <translation>Caricamento dei dati di amministrazione non riuscito: %1</translation>
    </message>
    <message>
        <source>Błąd ładowania danych finansowych: %1</source>
        <translation>Caricamento dei dati finanziari non riuscito: %1</translation>
    </message>
    <message>
        <source>Błąd ładowania kont: %1</source>
        <translation>Caricamento degli account non riuscito: %1</translation>
    </message>
    <message>
        <source>Błąd: %1</source>
        <translation>Errore: %1</translation>
    </message>
    <message>
        <source>Czy na pewno chcesz uporządkować instancje parafii?

Wszystkie puste, nieaktywne lub porzucone instancje testowe, które nie posiadają żadnych wpisów metrykalnych, zostaną bezpiecznie zarchiwizowane (soft-delete).</source>
        <translation>Vuoi davvero ripulire le istanze delle parrocchie?

Tutte le istanze di prova vuote, inattive o abbandonate, senza alcuna iscrizione, verranno archiviate in sicurezza (eliminazione logica).</translation>
    </message>
    <message>
        <source>Czy na pewno chcesz wykonać natychmiastowy snapshot baz wszystkich aktywnych parafii do 7-dniowego rejestru przywracania?</source>
        <translation>Vuoi davvero creare subito un&apos;istantanea dei database di tutte le parrocchie attive nel registro di ripristino a 7 giorni?</translation>
    </message>
    <message>
        <source>Dostępne punkty przywracania 7D: %1/7 dni • Ostatni snapshot: %2</source>
        <translation>Punti di ripristino a 7 giorni: %1/7 • Ultima istantanea: %2</translation>
    </message>
    <message>
        <source>Eksport / Import danych</source>
        <translation>Esportazione / importazione dei dati</translation>
    </message>
    <message>
        <source>Eksport / import danych</source>
        <translation>Esportazione / importazione dei dati</translation>
    </message>
    <message>
        <source>Eksport raportu</source>
        <translation>Esporta rapporto</translation>
    </message>
    <message>
        <source>Eksportuj lub importuj dane</source>
        <translation>Esporta o importa i dati</translation>
    </message>
    <message>
        <source>Eksportuj rzeczywisty raport diecezjalny do CSV</source>
        <translation>Esporta il rapporto diocesano in CSV</translation>
    </message>
    <message>
        <source>Incydent został oznaczony jako rozwiązany.</source>
        <translation>L&apos;incidente è stato segnato come risolto.</translation>
    </message>
    <message>
        <source>Incydenty</source>
        <translation>Incidenti</translation>
    </message>
    <message>
        <source>Jurysdykcja</source>
        <translation>Giurisdizione</translation>
    </message>
    <message>
        <source>Kartoteki rodzin: %1 • Rezerwacje intencji: %2
</source>
        <translation>Schede di famiglia: %1 • Prenotazioni di intenzioni: %2
</translation>
    </message>
    <message>
        <source>Klastry platformy Sarvel aktywne (%1 zarejestrowanych parafii w chmurze)</source>
        <translation>Cluster della piattaforma Sarvel attivi (%1 parrocchie registrate nel cloud)</translation>
    </message>
    <message>
        <source>Konto administratora</source>
        <translation>Account amministratore</translation>
    </message>
    <message>
        <source>Konto bankowe</source>
        <translation>Conto bancario</translation>
    </message>
    <message>
        <source>Kopia zapasowa</source>
        <translation>Backup</translation>
    </message>
    <message>
        <source>Kopie 7D</source>
        <translation>Backup 7 gg</translation>
    </message>
    <message>
        <source>Kopie 7D: %1% parafii zabezpieczonych</source>
        <translation>Backup a 7 giorni: %1% delle parrocchie protette</translation>
    </message>
    <message>
        <source>Kopie zapasowe 7D</source>
        <translation>Backup a 7 giorni</translation>
    </message>
    <message>
        <source>Kopie zapasowe i przywracanie</source>
        <translation>Backup e ripristino</translation>
    </message>
    <message>
        <source>Księgi, rodziny, intencje</source>
        <translation>Registri, famiglie, intenzioni</translation>
    </message>
    <message>
        <source>Księgi: Chrzty (%1), Bierzmowania (%2), Śluby (%3), Zgony (%4)
</source>
        <translation>Registri: battesimi (%1), cresime (%2), matrimoni (%3), decessi (%4)
</translation>
    </message>
    <message>
        <source>Kuria: %1</source>
        <translation>Curia: %1</translation>
    </message>
    <message>
        <source>Kurie, proboszczowie, wikariusze</source>
        <translation>Curie, parroci, vicari</translation>
    </message>
    <message>
        <source>Miejscowość</source>
        <translation>Località</translation>
    </message>
    <message>
        <source>Model uprawnień kancelaryjnych Sarvel</source>
        <translation>Modello dei permessi d&apos;ufficio Sarvel</translation>
    </message>
    <message>
        <source>Nie skonfigurowano</source>
        <translation>Non configurato</translation>
    </message>
    <message>
        <source>Nie udało się wczytać katalogu kont</source>
        <translation>Impossibile caricare l&apos;elenco degli account</translation>
    </message>
    <message>
        <source>Nie znaleziono diecezji spełniających kryteria.</source>
        <translation>Nessuna diocesi corrisponde.</translation>
    </message>
    <message>
        <source>Nie znaleziono kont spełniających kryteria wyszukiwania.</source>
        <translation>Nessun account corrisponde alla ricerca.</translation>
    </message>
    <message>
        <source>Nie znaleziono zarejestrowanych parafii spełniających podane kryteria.</source>
        <translation>Nessuna parrocchia registrata corrisponde.</translation>
    </message>
    <message>
        <source>Nieoczekiwana liczba zarchiwizowanych parafii</source>
        <translation>Numero inatteso di parrocchie archiviate</translation>
    </message>
    <message>
        <source>Nowe konto</source>
        <translation>Nuovo account</translation>
    </message>
    <message>
        <source>Nowe konto dla Kurii</source>
        <translation>Nuovo account per la curia</translation>
    </message>
    <message>
        <source>Oczyszczanie</source>
        <translation>Eliminazione</translation>
    </message>
    <message>
        <source>Oczyszczanie wygasłych kopii</source>
        <translation>Elimina le copie scadute</translation>
    </message>
    <message>
        <source>Oczyść wygasłe zrzuty starsze niż 7 dni</source>
        <translation>Elimina le istantanee più vecchie di 7 giorni</translation>
    </message>
    <message>
        <source>Ofiary na intencje mszalne i tace online</source>
        <translation>Offerte per le messe e collette online</translation>
    </message>
    <message>
        <source>Opóźnienie bazy danych: %1ms • Status klastra: %2 • Pula połączeń PostgreSQL: Optymalna</source>
        <translation>Latenza del database: %1 ms • Stato del cluster: %2 • Pool di connessioni PostgreSQL: ottimale</translation>
    </message>
    <message>
        <source>Ostatnie zdarzenia</source>
        <translation>Eventi recenti</translation>
    </message>
    <message>
        <source>Oznacz jako rozwiązany</source>
        <translation>Segna come risolto</translation>
    </message>
    <message>
        <source>Parafie</source>
        <translation>Parrocchie</translation>
    </message>
    <message>
        <source>Parafie ze świeżą migawką (&lt;24h)</source>
        <translation>Parrocchie con un&apos;istantanea recente (&lt;24h)</translation>
    </message>
    <message>
        <source>Personel kancelarii</source>
        <translation>Personale dell&apos;ufficio</translation>
    </message>
    <message>
        <source>Pokaż parafie z tej diecezji</source>
        <translation>Mostra le parrocchie di questa diocesi</translation>
    </message>
    <message>
        <source>Pomyślnie uporządkowano parafie: zarchiwizowano %1 pustych instancji.</source>
        <translation>Parrocchie ripulite: %1 istanze vuote archiviate.</translation>
    </message>
    <message>
        <source>Pomyślnie usunięto %1 przedawnionych punktów przywracania (&gt;7 dni).</source>
        <translation>Sono stati rimossi %1 punti di ripristino scaduti (&gt;7 giorni).</translation>
    </message>
    <message>
        <source>Pomyślnie utworzono nowe konto w systemie.</source>
        <translation>Il nuovo account è stato creato.</translation>
    </message>
    <message>
        <source>Porządki</source>
        <translation>Pulizia</translation>
    </message>
    <message>
        <source>Porządki na parafiach</source>
        <translation>Pulizia delle parrocchie</translation>
    </message>
    <message>
        <source>Porządki na parafiach (usuń puste instancje)</source>
        <translation>Pulizia delle parrocchie (rimuovi le istanze vuote)</translation>
    </message>
    <message>
        <source>Postęp wdrożenia systemu: %1% • Zgodność KPK Kan. 535: %2%
</source>
        <translation>Avanzamento dell&apos;implementazione: %1% • Conformità al can. 535: %2%
</translation>
    </message>
    <message>
        <source>Powrót do Sarvel</source>
        <translation>Torna a Sarvel</translation>
    </message>
    <message>
        <source>Proboszcz</source>
        <translation>Parroco</translation>
    </message>
    <message>
        <source>Przypisywanie parafii do diecezji</source>
        <translation>Assegna parrocchie alla diocesi</translation>
    </message>
    <message>
        <source>Przypisz</source>
        <translation>Assegna</translation>
    </message>
    <message>
        <source>Płatności kartą, BLIK, Apple Pay</source>
        <translation>Pagamenti con carta, BLIK, Apple Pay</translation>
    </message>
    <message>
        <source>Rejestr anomalii, operacji restore i bezpieczeństwa</source>
        <translation>Registro di anomalie, ripristini e sicurezza</translation>
    </message>
    <message>
        <source>Rejestr diecezji w Polsce (41)</source>
        <translation>Diocesi in Polonia (41)</translation>
    </message>
    <message>
        <source>Rozliczenia i bezpieczeństwo płatności</source>
        <translation>Regolamenti e sicurezza dei pagamenti</translation>
    </message>
    <message>
        <source>Rozwiązany</source>
        <translation>Risolto</translation>
    </message>
    <message>
        <source>Rozwiąż</source>
        <translation>Risolvi</translation>
    </message>
    <message>
        <source>Rzeczywista agregacja wdrożeń, kont kurialnych i statystyk sakramentalnych KPK.</source>
        <translation>Aggregazione reale di implementazioni, account di curia e statistiche sacramentali.</translation>
    </message>
    <message>
        <source>Rzeczywisty raport diecezjalny wygenerowany w formacie CSV i skopiowany do schowka.</source>
        <translation>Il rapporto diocesano è stato generato in CSV e copiato negli appunti.</translation>
    </message>
    <message>
        <source>Stan optymalny</source>
        <translation>Stato ottimale</translation>
    </message>
    <message>
        <source>Status: Aktualne</source>
        <translation>Stato: aggiornato</translation>
    </message>
    <message>
        <source>Status: Bufor / Cron</source>
        <translation>Stato: buffer / cron</translation>
    </message>
    <message>
        <source>Strefa Centralna Superadministratora</source>
        <translation>Area del superamministratore</translation>
    </message>
    <message>
        <source>Struktura ról w Sarvel została dostosowana do Kodeksu Prawa Kanonicznego (KPK) i wytycznych KEP w zakresie ochrony danych w Kościele (Dekret KEP o ochronie danych osób fizycznych):</source>
        <translation>I ruoli di Sarvel seguono il Codice di diritto canonico e le linee guida della Conferenza episcopale polacca sulla protezione dei dati nella Chiesa (decreto sulla protezione dei dati personali):</translation>
    </message>
    <message>
        <source>Superadministrator</source>
        <translation>Superamministratore</translation>
    </message>
    <message>
        <source>Szczegóły</source>
        <translation>Dettagli</translation>
    </message>
    <message>
        <source>Szczegóły parafii</source>
        <translation>Dettagli della parrocchia</translation>
    </message>
    <message>
        <source>Szukaj diecezji po nazwie...</source>
        <translation>Cerca diocesi per nome...</translation>
    </message>
    <message>
        <source>Szukaj konta po nazwisku, e-mailu lub parafii...</source>
        <translation>Cerca account per nome, e-mail o parrocchia...</translation>
    </message>
    <message>
        <source>Szukaj parafii po nazwie, proboszczu, mieście, ulicy, telefonie lub e-mailu...</source>
        <translation>Cerca parrocchie per nome, parroco, città, via, telefono o e-mail...</translation>
    </message>
    <message>
        <source>Telefon</source>
        <translation>Telefono</translation>
    </message>
    <message>
        <source>Ten moduł analityczno-zarządczy jest zarezerwowany wyłącznie dla zweryfikowanych administratorów centralnych platformy Sarvel.</source>
        <translation>Questo modulo di gestione è riservato agli amministratori centrali verificati della piattaforma Sarvel.</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>Trasferimento</translation>
    </message>
    <message>
        <source>Tylko diecezje z parafiami w Sarvel</source>
        <translation>Solo diocesi con parrocchie in Sarvel</translation>
    </message>
    <message>
        <source>Uporządkuj</source>
        <translation>Ripulisci</translation>
    </message>
    <message>
        <source>Utwórz konto w systemie</source>
        <translation>Crea un account</translation>
    </message>
    <message>
        <source>Utwórz nowe konto</source>
        <translation>Crea un nuovo account</translation>
    </message>
    <message>
        <source>Utwórz nowe konto kancelaryjne</source>
        <translation>Crea un nuovo account d&apos;ufficio</translation>
    </message>
    <message>
        <source>Uwierzytelnienie 2FA</source>
        <translation>Autenticazione 2FA</translation>
    </message>
    <message>
        <source>Wdrażanie</source>
        <translation>In implementazione</translation>
    </message>
    <message>
        <source>Wdrażanie (%1)</source>
        <translation>In implementazione (%1)</translation>
    </message>
    <message>
        <source>Wdrożenie: %1%</source>
        <translation>Implementazione: %1%</translation>
    </message>
    <message>
        <source>Weryfikacja telemetrii klastra PostgreSQL... • Bazy parafii: %1</source>
        <translation>Verifica della telemetria del cluster PostgreSQL... • Database parrocchiali: %1</translation>
    </message>
    <message>
        <source>Wolumen Stripe</source>
        <translation>Volume Stripe</translation>
    </message>
    <message>
        <source>Wróć do aplikacji</source>
        <translation>Torna all&apos;applicazione</translation>
    </message>
    <message>
        <source>Wszystkie (%1)</source>
        <translation>Tutte (%1)</translation>
    </message>
    <message>
        <source>Wszystkie bazy są w idealnym porządku — brak pustych instancji do usunięcia.</source>
        <translation>Tutti i database sono in ordine — nessuna istanza vuota da rimuovere.</translation>
    </message>
    <message>
        <source>Wszystkie diecezje (41)</source>
        <translation>Tutte le diocesi (41)</translation>
    </message>
    <message>
        <source>Wszystkie ofiary wiernych trafiają bezpośrednio na subkonta Stripe Connect poszczególnych parafii z zachowaniem zgodności z prawem kanonicznym i polskim prawem skarbowym. Platforma nie przetrzymuje środków ofiarodawców.</source>
        <translation>Tutte le offerte arrivano direttamente sul sottoconto Stripe Connect di ciascuna parrocchia, nel rispetto del diritto canonico e del diritto tributario polacco. La piattaforma non trattiene mai i fondi dei donatori.</translation>
    </message>
    <message>
        <source>Wyczyść filtry</source>
        <translation>Azzera i filtri</translation>
    </message>
    <message>
        <source>Wygenerowano zrzuty dla %1 parafii. Oczyszczono starszych niż 7d: %2.</source>
        <translation>Istantanee create per %1 parrocchie. Eliminate più vecchie di 7 giorni: %2.</translation>
    </message>
    <message>
        <source>Wykonaj kopię zapasową</source>
        <translation>Esegui un backup</translation>
    </message>
    <message>
        <source>Wykonaj snapshot</source>
        <translation>Crea istantanea</translation>
    </message>
    <message>
        <source>Wykonaj zrzuty dla wszystkich instancji</source>
        <translation>Crea un&apos;istantanea di ogni istanza</translation>
    </message>
    <message>
        <source>Wymaga uwagi</source>
        <translation>Richiede attenzione</translation>
    </message>
    <message>
        <source>Wymuszono odświeżenie danych i zresetowano pamięć podręczną statystyk.</source>
        <translation>I dati sono stati aggiornati e la cache delle statistiche azzerata.</translation>
    </message>
    <message>
        <source>Wymuś natychmiastowe przeliczenie statystyk z bazy</source>
        <translation>Ricalcola subito le statistiche dal database</translation>
    </message>
    <message>
        <source>Wymuś odświeżenie</source>
        <translation>Forza l&apos;aggiornamento</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Zarejestrowane parafie</source>
        <translation>Parrocchie registrate</translation>
    </message>
    <message>
        <source>Zarejestrowane parafie: %1 z %2</source>
        <translation>Parrocchie registrate: %1 su %2</translation>
    </message>
    <message>
        <source>Zarejestrowane rodziny</source>
        <translation>Famiglie registrate</translation>
    </message>
    <message>
        <source>Zarządzaj kopiami zapasowymi</source>
        <translation>Gestisci i backup</translation>
    </message>
    <message>
        <source>Zarządzanie Parafiami, Diecezjami &amp; Wdrożenia</source>
        <translation>Parrocchie, diocesi &amp; implementazioni</translation>
    </message>
    <message>
        <source>Zarządzanie kontami (%1)</source>
        <translation>Gestione degli account (%1)</translation>
    </message>
    <message>
        <source>Ładowanie danych...</source>
        <translation>Caricamento dei dati...</translation>
    </message>
    <message>
        <source>Ładowanie diecezji...</source>
        <translation>Caricamento delle diocesi...</translation>
    </message>
    <message>
        <source>Ładowanie kont...</source>
        <translation>Caricamento degli account...</translation>
    </message>
    <message>
        <source>Łącznie rekordów w bazie: %1</source>
        <translation>Record nel database: %1</translation>
    </message>
    <message>
        <source>Łączny wolumen</source>
        <translation>Volume totale</translation>
    </message>
    <message>
        <source>Średnia ofiara</source>
        <translation>Offerta media</translation>
    </message>
    <message>
        <source>✔ Wszystkie systemy działają stabilnie. Brak zarejestrowanych incydentów.</source>
        <translation>✔ Tutti i sistemi sono stabili. Nessun incidente registrato.</translation>
    </message>
</context>
<context>
    <name>SuperadminParishDetailPage</name>
    <message>
        <source>%1 dni temu</source>
        <translation>%1 giorni fa</translation>
    </message>
    <message>
        <source>Administrator: %1</source>
        <translation>Amministratore: %1</translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Baza parafii %1 została pomyślnie przywrócona ze snapshotu z dnia %2! Utworzono kopię ratunkową pre_restore.</source>
        <translation>Il database di %1 è stato ripristinato dall&apos;istantanea del %2. È stata creata una copia di emergenza pre_restore.</translation>
    </message>
    <message>
        <source>Blokada rejestracji została zdjęta.</source>
        <translation>Il vincolo di registrazione è stato rimosso.</translation>
    </message>
    <message>
        <source>Brak dostępnych kopii dla tej parafii</source>
        <translation>Nessun backup per questa parrocchia</translation>
    </message>
    <message>
        <source>Brak wpisów w dzienniku audytowym dla tej parafii.</source>
        <translation>Nessuna voce del registro di controllo per questa parrocchia.</translation>
    </message>
    <message>
        <source>Brak zarejestrowanych incydentów dla tej parafii</source>
        <translation>Nessun incidente registrato per questa parrocchia</translation>
    </message>
    <message>
        <source>Błąd dziennika: %1</source>
        <translation>Caricamento del registro non riuscito: %1</translation>
    </message>
    <message>
        <source>Błąd incydentów: %1</source>
        <translation>Caricamento degli incidenti non riuscito: %1</translation>
    </message>
    <message>
        <source>Błąd pobierania punktów przywracania: %1</source>
        <translation>Caricamento dei punti di ripristino non riuscito: %1</translation>
    </message>
    <message>
        <source>Błąd podczas odblokowywania: %1</source>
        <translation>Sblocco non riuscito: %1</translation>
    </message>
    <message>
        <source>Błąd podczas przepisania konta: %1</source>
        <translation>Trasferimento dell&apos;account non riuscito: %1</translation>
    </message>
    <message>
        <source>Błąd podczas tworzenia kopii: %1</source>
        <translation>Backup non riuscito: %1</translation>
    </message>
    <message>
        <source>Błąd: %1</source>
        <translation>Errore: %1</translation>
    </message>
    <message>
        <source>Czy chcesz zdjąć blokadę pojedynczej rejestracji dla parafii &quot;%1&quot; w ogólnopolskim katalogu?</source>
        <translation>Vuoi sbloccare il vincolo di registrazione unica della parrocchia &quot;%1&quot; nell&apos;elenco nazionale?</translation>
    </message>
    <message>
        <source>Czy na pewno chcesz przenieść zarządzanie parafią &quot;%1&quot; na adres %2?

Dotychczasowy zarządca (%3) utraci bezpośredni dostęp administratora.</source>
        <translation>Vuoi davvero trasferire la gestione della parrocchia &quot;%1&quot; a %2?

L&apos;attuale amministratore (%3) perderà l&apos;accesso diretto da amministratore.</translation>
    </message>
    <message>
        <source>Dane parafii zostały pomyślnie zaktualizowane.</source>
        <translation>I dati della parrocchia sono stati aggiornati.</translation>
    </message>
    <message>
        <source>Diecezja n/d</source>
        <translation>Diocesi n/d</translation>
    </message>
    <message>
        <source>Dostęp zabroniony. Wymagane uprawnienia superusera.</source>
        <translation>Accesso negato. Servono i permessi di superutente.</translation>
    </message>
    <message>
        <source>Dziennik</source>
        <translation>Registro</translation>
    </message>
    <message>
        <source>Dziś</source>
        <translation>Oggi</translation>
    </message>
    <message>
        <source>Edytuj dane</source>
        <translation>Modifica i dati</translation>
    </message>
    <message>
        <source>Edytuj dane parafii</source>
        <translation>Modifica i dati della parrocchia</translation>
    </message>
    <message>
        <source>Godzina zrzutu: %1 • Utworzył: %2</source>
        <translation>Ora dell&apos;istantanea: %1 • Creato da: %2</translation>
    </message>
    <message>
        <source>ID Parafii: %1 • Kod: %2</source>
        <translation>ID della parrocchia: %1 • Codice: %2</translation>
    </message>
    <message>
        <source>Incydent został pomyślnie oznaczony jako rozwiązany.</source>
        <translation>L&apos;incidente è stato segnato come risolto.</translation>
    </message>
    <message>
        <source>Incydenty (%1)</source>
        <translation>Incidenti (%1)</translation>
    </message>
    <message>
        <source>Jeśli rejestracja została przerwana, anulowana lub parafia została zresetowana, możesz zwolnić roszczenie (claim) w katalogu 10 000+ parafii, aby umożliwić ponowną konfigurację.</source>
        <translation>Se la registrazione è stata interrotta o annullata, o la parrocchia azzerata, puoi liberare la rivendicazione nell&apos;elenco di oltre 10.000 parrocchie per consentire una nuova configurazione.</translation>
    </message>
    <message>
        <source>Konto i Własność</source>
        <translation>Account e proprietà</translation>
    </message>
    <message>
        <source>Kopia ratunkowa</source>
        <translation>Copia di emergenza</translation>
    </message>
    <message>
        <source>Kopia zapasowa</source>
        <translation>Backup</translation>
    </message>
    <message>
        <source>Kopie 7D (%1)</source>
        <translation>Backup 7 gg (%1)</translation>
    </message>
    <message>
        <source>Kopie bazy danych dla tej parafii są utrzymywane przez 7 dni od momentu utworzenia. Każda operacja Restore jest bezpieczna i tworzy natychmiastowy snapshot ratunkowy pre_restore (retencja 14 dni).</source>
        <translation>Le copie del database di questa parrocchia sono conservate 7 giorni. Ogni ripristino è sicuro e crea prima un&apos;istantanea di emergenza pre_restore (conservata 14 giorni).</translation>
    </message>
    <message>
        <source>Kopie dzienne są tworzone automatycznie co noc lub po kliknięciu &quot;Kopia zapasowa&quot;.</source>
        <translation>I backup giornalieri si creano ogni notte o facendo clic su &quot;Backup&quot;.</translation>
    </message>
    <message>
        <source>Nowy adres e-mail proboszcza / administratora</source>
        <translation>Nuova e-mail del parroco / dell&apos;amministratore</translation>
    </message>
    <message>
        <source>Odblokowanie w katalogu ogólnopolskim (Reset Claim)</source>
        <translation>Sblocco nell&apos;elenco nazionale (reset claim)</translation>
    </message>
    <message>
        <source>Odblokuj</source>
        <translation>Sblocca</translation>
    </message>
    <message>
        <source>Odblokuj parafię</source>
        <translation>Sblocca la parrocchia</translation>
    </message>
    <message>
        <source>Odśwież</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Odśwież dane parafii</source>
        <translation>Aggiorna i dati della parrocchia</translation>
    </message>
    <message>
        <source>Okno odtwarzania 7-dniowego</source>
        <translation>Finestra di ripristino di 7 giorni</translation>
    </message>
    <message>
        <source>Oznacz incydent jako rozwiązany</source>
        <translation>Segna l&apos;incidente come risolto</translation>
    </message>
    <message>
        <source>Parafia (</source>
        <translation>Parrocchia (</translation>
    </message>
    <message>
        <source>Pomyślnie przepisano własność parafii.</source>
        <translation>La proprietà della parrocchia è stata trasferita.</translation>
    </message>
    <message>
        <source>Pomyślnie utworzono natychmiastowy snapshot dla: %1</source>
        <translation>Istantanea creata per: %1</translation>
    </message>
    <message>
        <source>Potwierdzenie przepisania parafii</source>
        <translation>Conferma il trasferimento della parrocchia</translation>
    </message>
    <message>
        <source>Powrót do administracji</source>
        <translation>Torna all&apos;amministrazione</translation>
    </message>
    <message>
        <source>Przepisanie własności parafii (Zmiana zarządcy)</source>
        <translation>Trasferimento della proprietà della parrocchia (cambio di amministratore)</translation>
    </message>
    <message>
        <source>Przepisz konto</source>
        <translation>Trasferisci account</translation>
    </message>
    <message>
        <source>Przepisz prawa administratora do tej bazy</source>
        <translation>Trasferisci i diritti di amministratore di questo database</translation>
    </message>
    <message>
        <source>Przywróć</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Przywróć tę kopię zapasową</source>
        <translation>Ripristina questo backup</translation>
    </message>
    <message>
        <source>Rozwiązany</source>
        <translation>Risolto</translation>
    </message>
    <message>
        <source>Rozwiąż</source>
        <translation>Risolvi</translation>
    </message>
    <message>
        <source>Utwórz natychmiastową kopię</source>
        <translation>Esegui subito un backup</translation>
    </message>
    <message>
        <source>Użyj tej opcji, gdy nastąpiła zmiana proboszcza, administratora kancelarii lub parafia zmieniła oficjalny adres e-mail logowania.</source>
        <translation>Usa questa opzione quando cambia il parroco o l&apos;amministratore dell&apos;ufficio, o la parrocchia cambia l&apos;e-mail ufficiale di accesso.</translation>
    </message>
    <message>
        <source>Wczoraj</source>
        <translation>Ieri</translation>
    </message>
    <message>
        <source>Wprowadź poprawny adres e-mail nowego właściciela parafii.</source>
        <translation>Inserisci un&apos;e-mail valida del nuovo proprietario della parrocchia.</translation>
    </message>
    <message>
        <source>Wszystkie operacje, integralność i synchronizacja przebiegają prawidłowo.</source>
        <translation>Tutte le operazioni, l&apos;integrità e la sincronizzazione procedono regolarmente.</translation>
    </message>
    <message>
        <source>Właściciel bazy: %1</source>
        <translation>Proprietario del database: %1</translation>
    </message>
    <message>
        <source>Zarejestrowana</source>
        <translation>Registrata</translation>
    </message>
    <message>
        <source>Zdejmuje flagę is_claimed z rekordu tej parafii w ogólnopolskiej bazie danych.</source>
        <translation>Rimuove il flag is_claimed di questa parrocchia nel database nazionale.</translation>
    </message>
    <message>
        <source>Zdjęcie blokady katalogu</source>
        <translation>Sblocco dell&apos;elenco</translation>
    </message>
    <message>
        <source>Zgodnie z zasadami bezpieczeństwa i RODO każda parafia w systemie Sarvel posiada unikalnego właściciela w katalogu ogólnopolskim. Zmiana zarządcy wymaga autoryzacji Superadmina.</source>
        <translation>Secondo le regole di sicurezza e il GDPR ogni parrocchia in Sarvel ha un unico proprietario nell&apos;elenco nazionale. Cambiare amministratore richiede l&apos;autorizzazione di un superamministratore.</translation>
    </message>
    <message>
        <source>Zwolnij blokadę pojedynczej rejestracji</source>
        <translation>Sblocca il vincolo di registrazione unica</translation>
    </message>
    <message>
        <source>Zwolnij blokadę roszczenia w katalogu</source>
        <translation>Sblocca la rivendicazione nell&apos;elenco</translation>
    </message>
    <message>
        <source>np. nowy.proboszcz@parafia.pl</source>
        <translation>ad es. nuovo.parroco@parrocchia.it</translation>
    </message>
    <message>
        <source>przez %1</source>
        <translation>da %1</translation>
    </message>
    <message>
        <source>Ładowanie...</source>
        <translation>Caricamento...</translation>
    </message>
</context>
<context>
    <name>SuperadminService</name>
    <message>
        <source>Brak uprawnień Superadministratora. Ta operacja jest zarezerwowana wyłącznie dla Konta Centralnego Superadministratora.</source>
        <translation>Non hai i permessi di superamministratore. Questa operazione è riservata all&apos;account centrale di superamministratore.</translation>
    </message>
    <message>
        <source>Dane z %1 • Oczekuje na harmonogram cron lub wymuszenie</source>
        <translation>Dati delle %1 • In attesa del cron o di un aggiornamento forzato</translation>
    </message>
    <message>
        <source>Dane zaktualizowane: %1 • Status: Aktualne (pamięć podręczna)</source>
        <translation>Dati aggiornati: %1 • Stato: aggiornati (cache)</translation>
    </message>
    <message>
        <source>Nie udało się pobrać danych finansowych</source>
        <translation>Impossibile caricare i dati finanziari</translation>
    </message>
    <message>
        <source>Nieoczekiwana odpowiedź procedury czyszczenia kopii</source>
        <translation>Risposta inattesa dall&apos;eliminazione dei backup</translation>
    </message>
    <message>
        <source>Oczekuje na synchronizację wg harmonogramu (cron)</source>
        <translation>In attesa della sincronizzazione pianificata (cron)</translation>
    </message>
</context>
<context>
    <name>SupportContactDialog</name>
    <message>
        <source>Anuluj</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Bezpośredni kontakt z inżynierami i dyżurnym administratorem systemu</source>
        <translation>Contatto diretto con gli ingegneri e l&apos;amministratore di sistema di turno</translation>
    </message>
    <message>
        <source>Błąd wysyłania: %1</source>
        <translation>Invio non riuscito: %1</translation>
    </message>
    <message>
        <source>Do wiadomości zostanie dołączony stan techniczny aplikacji (wersja, status bazy lokalnej, nazwa parafii), co pozwala inżynierom błyskawicznie rozwiązać problem.</source>
        <translation>Al messaggio viene allegato lo stato tecnico dell&apos;applicazione (versione, stato del database locale, nome della parrocchia), così gli ingegneri possono risolvere subito il problema.</translation>
    </message>
    <message>
        <source>Dołącz bezpieczny zrzut diagnostyczny konfiguracji</source>
        <translation>Allega un&apos;istantanea diagnostica sicura della configurazione</translation>
    </message>
    <message>
        <source>Imię i nazwisko osoby zgłaszającej</source>
        <translation>Nome e cognome di chi segnala</translation>
    </message>
    <message>
        <source>Infolinia Techniczna</source>
        <translation>Linea di assistenza tecnica</translation>
    </message>
    <message>
        <source>Kategoria zgłoszenia</source>
        <translation>Categoria della richiesta</translation>
    </message>
    <message>
        <source>Krótki opis, np. Pytanie o eksport do Kurii</source>
        <translation>Breve descrizione, ad es. domanda sull&apos;esportazione per la curia</translation>
    </message>
    <message>
        <source>LUB WYŚLIJ ZGŁOSZENIE Z APLIKACJI</source>
        <translation>OPPURE INVIA UNA RICHIESTA DALL&apos;APPLICAZIONE</translation>
    </message>
    <message>
        <source>Oficjalny E-mail</source>
        <translation>E-mail ufficiale</translation>
    </message>
    <message>
        <source>Opisz szczegółowo sytuację lub pytanie...</source>
        <translation>Descrivi nel dettaglio la situazione o la domanda...</translation>
    </message>
    <message>
        <source>Temat zgłoszenia</source>
        <translation>Oggetto della richiesta</translation>
    </message>
    <message>
        <source>To pole jest wymagane</source>
        <translation>Questo campo è obbligatorio</translation>
    </message>
    <message>
        <source>Treść wiadomości / opis problemu</source>
        <translation>Messaggio / descrizione del problema</translation>
    </message>
    <message>
        <source>Wsparcie Techniczne Sarvel</source>
        <translation>Assistenza tecnica Sarvel</translation>
    </message>
    <message>
        <source>Wysyłanie...</source>
        <translation>Invio in corso...</translation>
    </message>
    <message>
        <source>Wyślij zgłoszenie</source>
        <translation>Invia richiesta</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Zgłoszenie trafi bezpośrednio do dyżurnego zespołu Sarvel (%1).</source>
        <translation>La richiesta arriva direttamente al team Sarvel di turno (%1).</translation>
    </message>
    <message>
        <source>Zgłoszenie zostało pomyślnie wysłane do zespołu technicznego Sarvel! Dziękujemy.</source>
        <translation>La richiesta è stata inviata al team tecnico Sarvel. Grazie!</translation>
    </message>
    <message>
        <source>np. ks. Jan Kowalski</source>
        <translation>ad es. don Jan Kowalski</translation>
    </message>
</context>
<context>
    <name>SupportLinks</name>
    <message>
        <source>Inne</source>
        <translation>Altro</translation>
    </message>
    <message>
        <source>Inne zapytanie</source>
        <translation>Altra domanda</translation>
    </message>
    <message>
        <source>Nowa funkcja</source>
        <translation>Nuova funzione</translation>
    </message>
    <message>
        <source>Problem z synchronizacją</source>
        <translation>Problema di sincronizzazione</translation>
    </message>
    <message>
        <source>Rozliczenia</source>
        <translation>Fatturazione</translation>
    </message>
    <message>
        <source>Rozliczenia i Licencja</source>
        <translation>Fatturazione e licenza</translation>
    </message>
    <message>
        <source>Zgłoś błąd</source>
        <translation>Segnala un errore</translation>
    </message>
</context>
<context>
    <name>SupportProviders</name>
    <message>
        <source>Brak zalogowanego użytkownika</source>
        <translation>Nessun utente connesso</translation>
    </message>
    <message>
        <source>Użytkownik nie jest zalogowany.</source>
        <translation>L&apos;utente non ha effettuato l&apos;accesso.</translation>
    </message>
    <message>
        <source>Zgłoszenie zostało zapisane. Powiadomienie zespołu technicznego Sarvel czeka jeszcze na wysłanie.</source>
        <translation>La segnalazione è stata salvata. L’avviso al team tecnico Sarvel è ancora in attesa di invio.</translation>
    </message>
    <message>
        <source>Zgłoszenie zostało zapisane, ale powiadomienia do zespołu technicznego Sarvel nie udało się wysłać.</source>
        <translation>La segnalazione è stata salvata, ma non è stato possibile inviare l’avviso al team tecnico Sarvel.</translation>
    </message>
</context>
<context>
    <name>SupportTicketRemoteDatasource</name>
    <message>
        <source>Brak połączenia z serwerem.</source>
        <translation>Nessuna connessione al server.</translation>
    </message>
    <message>
        <source>Zgłoszenie nie zostało zapisane.</source>
        <translation>La richiesta non è stata salvata.</translation>
    </message>
</context>
<context>
    <name>SupportTicketRepositoryImpl</name>
    <message>
        <source>Nieznany błąd</source>
        <translation>Errore sconosciuto</translation>
    </message>
</context>
<context>
    <name>SyncStatusIndicator</name>
    <message>
        <source>Błąd synchronizacji</source>
        <translation>Errore di sincronizzazione</translation>
    </message>
    <message>
        <source>Nie wysłano zmian: %1</source>
        <translation>Modifiche non inviate: %1</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>Synchronizacja…</source>
        <translation>Sincronizzazione…</translation>
    </message>
    <message>
        <source>Zmiany do wysłania: %1</source>
        <translation>Modifiche da inviare: %1</translation>
    </message>
    <message>
        <source>do wysłania: %1</source>
        <translation>da inviare: %1</translation>
    </message>
    <message>
        <source>zmiany zapisywane lokalnie</source>
        <translation>modifiche salvate in locale</translation>
    </message>
</context>
<context>
    <name>TypedDate</name>
    <message>
        <source>Data nie może być z przyszłości</source>
        <translation>La data non può essere nel futuro</translation>
    </message>
    <message>
        <source>Nieprawidłowa data: wpisz dzień, miesiąc i rok (dd.mm.rrrr)</source>
        <translation>Data non valida: inserisci giorno, mese e anno (gg.mm.aaaa)</translation>
    </message>
    <message>
        <source>Podaj pełną datę: dzień, miesiąc i rok</source>
        <translation>Indica la data completa: giorno, mese e anno</translation>
    </message>
    <message>
        <source>Taka data nie istnieje</source>
        <translation>Questa data non esiste</translation>
    </message>
</context>
<context>
    <name>UndoRedoBar</name>
    <message>
        <source>Brak akcji do cofnięcia</source>
        <translation>Niente da annullare</translation>
    </message>
    <message>
        <source>Brak akcji do ponowienia</source>
        <translation>Niente da ripetere</translation>
    </message>
    <message>
        <source>Cofa ostatnią wykonaną akcję</source>
        <translation>Annulla l&apos;ultima azione</translation>
    </message>
    <message>
        <source>Cofnij (Ctrl+Z)
</source>
        <translation>Annulla (Ctrl+Z)
</translation>
    </message>
    <message>
        <source>Ponawia cofniętą akcję</source>
        <translation>Ripete l&apos;azione annullata</translation>
    </message>
    <message>
        <source>Ponów (Ctrl+Shift+Z)
</source>
        <translation>Ripeti (Ctrl+Maiusc+Z)
</translation>
    </message>
</context>
<context>
    <name>UniversalImportHandler</name>
    <message>
        <source>Brak aktywnej parafii. Zaloguj się lub uzupełnij konfigurację parafii.</source>
        <translation>Nessuna parrocchia attiva. Accedi o completa la configurazione.</translation>
    </message>
    <message>
        <source>Rozpoczynanie importu...</source>
        <translation>Avvio dell&apos;importazione...</translation>
    </message>
    <message>
        <source>Synchronizacja w tle...</source>
        <translation>Sincronizzazione in background...</translation>
    </message>
</context>
<context>
    <name>UploadedScansArchiveDialog</name>
    <message>
        <source>. Każdy plik zostanie zaszyfrowany dedykowanym kluczem Twojej parafii przed zapisem na dysk.</source>
        <translation>. Ogni file verrà cifrato con la chiave dedicata della tua parrocchia prima del salvataggio su disco.</translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Bezpiecznie wyeksportowano plik: %1</source>
        <translation>File esportato in modo sicuro: %1</translation>
    </message>
    <message>
        <source>Brak wgranych skanów spełniających wybrane kryteria</source>
        <translation>Nessuna scansione caricata corrisponde ai criteri scelti</translation>
    </message>
    <message>
        <source>Błąd podczas zapisywania skanów: %1</source>
        <translation>Errore durante il salvataggio delle scansioni: %1</translation>
    </message>
    <message>
        <source>Błąd zapisu pliku: %1</source>
        <translation>Errore di scrittura del file: %1</translation>
    </message>
    <message>
        <source>Cyfrowe archiwum skanów i zdjęć przetworzonych w kartotekach kancelaryjnych parafii.</source>
        <translation>Archivio digitale delle scansioni e delle foto elaborate nei registri della segreteria parrocchiale.</translation>
    </message>
    <message>
        <source>Czy na pewno chcesz usunąć plik „</source>
        <translation>Vuoi davvero eliminare il file «</translation>
    </message>
    <message>
        <source>Kartoteka docelowa</source>
        <translation>Registro di destinazione</translation>
    </message>
    <message>
        <source>Liczba aktów (malejąco)</source>
        <translation>Numero di atti (decrescente)</translation>
    </message>
    <message>
        <source>Masowe (księgi 3–8)</source>
        <translation>In blocco (registri 3–8)</translation>
    </message>
    <message>
        <source>Najnowsze wgrane</source>
        <translation>Caricati più di recente</translation>
    </message>
    <message>
        <source>Najstarsze wgrane</source>
        <translation>Caricati meno di recente</translation>
    </message>
    <message>
        <source>Nie udało się odszyfrować pliku do pobrania.</source>
        <translation>Impossibile decifrare il file da scaricare.</translation>
    </message>
    <message>
        <source>Odśwież</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Odśwież archiwum</source>
        <translation>Aggiorna l&apos;archivio</translation>
    </message>
    <message>
        <source>Parafia</source>
        <translation>Parrocchia</translation>
    </message>
    <message>
        <source>Pojedyncze (formularz)</source>
        <translation>Singola (modulo)</translation>
    </message>
    <message>
        <source>Pomyślnie zaszyfrowano i zapisano %1 skanów w archiwum parafii.</source>
        <translation>Cifrate e salvate %1 scansioni nell&apos;archivio della parrocchia.</translation>
    </message>
    <message>
        <source>Razem: %1 skanów</source>
        <translation>Totale: %1 scansioni</translation>
    </message>
    <message>
        <source>Skan został usunięty z archiwum.</source>
        <translation>La scansione è stata rimossa dall&apos;archivio.</translation>
    </message>
    <message>
        <source>Skany i zdjęcia wgrane w kartotekach podczas wprowadzania aktów lub importu rozkładówek ksiąg pojawią się w tym miejscu automatycznie.</source>
        <translation>Le scansioni e le foto caricate nei registri durante l&apos;inserimento degli atti o l&apos;importazione delle doppie pagine compariranno qui automaticamente.</translation>
    </message>
    <message>
        <source>Szukaj po nazwie pliku, nazwisku, dacie...</source>
        <translation>Cerca per nome file, cognome, data...</translation>
    </message>
    <message>
        <source>Szyfrowanie AES-256 z izolacją parafii</source>
        <translation>Cifratura AES-256 con isolamento della parrocchia</translation>
    </message>
    <message>
        <source>Ta operacja usunie wszystkie miniatury i historię wgranych skanów ksiąg tej parafii. Zapisane dane w kartotekach parafialnych NIE zostaną zmienione.</source>
        <translation>Questa operazione elimina tutte le miniature e la cronologia delle scansioni caricate di questa parrocchia. I dati salvati nei registri parrocchiali NON verranno modificati.</translation>
    </message>
    <message>
        <source>Tryb archiwizacji</source>
        <translation>Modalità di archiviazione</translation>
    </message>
    <message>
        <source>Tryb wgrania:</source>
        <translation>Modalità di caricamento:</translation>
    </message>
    <message>
        <source>Usunąć skan z archiwum?</source>
        <translation>Eliminare la scansione dall’archivio?</translation>
    </message>
    <message>
        <source>Usuń skan</source>
        <translation>Elimina scansione</translation>
    </message>
    <message>
        <source>Wczytywanie archiwum...</source>
        <translation>Caricamento dell&apos;archivio...</translation>
    </message>
    <message>
        <source>Wgraj skany</source>
        <translation>Carica scansioni</translation>
    </message>
    <message>
        <source>Wgrane skany ksiąg</source>
        <translation>Scansioni dei registri caricate</translation>
    </message>
    <message>
        <source>Wszystkie kartoteki</source>
        <translation>Tutti i registri</translation>
    </message>
    <message>
        <source>Wszystkie tryby</source>
        <translation>Tutte le modalità</translation>
    </message>
    <message>
        <source>Wybierz lub skonfiguruj parafię przed wgraniem skanów.</source>
        <translation>Scegli o configura una parrocchia prima di caricare le scansioni.</translation>
    </message>
    <message>
        <source>Wyczyszczono archiwum skanów parafii.</source>
        <translation>L&apos;archivio delle scansioni della parrocchia è stato svuotato.</translation>
    </message>
    <message>
        <source>Wyczyścić całe archiwum skanów?</source>
        <translation>Svuotare l’intero archivio delle scansioni?</translation>
    </message>
    <message>
        <source>Wyczyść archiwum</source>
        <translation>Svuota l&apos;archivio</translation>
    </message>
    <message>
        <source>Wyczyść wszystko</source>
        <translation>Cancella tutto</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Zapisz kopię skanu księgi</source>
        <translation>Salva una copia della scansione del registro</translation>
    </message>
    <message>
        <source>Zapisz skany w archiwum</source>
        <translation>Salva le scansioni nell&apos;archivio</translation>
    </message>
    <message>
        <source>Zaszyfruj i zapisz</source>
        <translation>Cifra e salva</translation>
    </message>
    <message>
        <source>Zresetuj filtry</source>
        <translation>Azzera i filtri</translation>
    </message>
    <message>
        <source>” z historii skanów parafii? Wpisy już wprowadzone do księgi pozostaną nienaruszone.</source>
        <translation>» dalla cronologia delle scansioni della parrocchia? Gli atti già inseriti nel registro restano invariati.</translation>
    </message>
    <message>
        <source>👤 Pojedynczy akt</source>
        <translation>👤 Atto singolo</translation>
    </message>
    <message>
        <source>📖 Rozkładówka (3-8)</source>
        <translation>📖 Doppia pagina (3-8)</translation>
    </message>
    <message>
        <source>🔒 Wybrano plików do wgrania: %1</source>
        <translation>🔒 File scelti per il caricamento: %1</translation>
    </message>
    <message>
        <source>🔒 Zaszyfrowano AES-256 (Klucz parafii)</source>
        <translation>🔒 Cifrato AES-256 (chiave della parrocchia)</translation>
    </message>
</context>
<context>
    <name>UploadedScansHistoryService</name>
    <message>
        <source>Bierzmowania</source>
        <translation>Cresime</translation>
    </message>
    <message>
        <source>Chrzty</source>
        <translation>Battesimi</translation>
    </message>
    <message>
        <source>I Komunia</source>
        <translation>Prima Comunione</translation>
    </message>
    <message>
        <source>Inne</source>
        <translation>Altro</translation>
    </message>
    <message>
        <source>Intencje</source>
        <translation>Intenzioni</translation>
    </message>
    <message>
        <source>Masowe</source>
        <translation>In blocco</translation>
    </message>
    <message>
        <source>Ofiary</source>
        <translation>Offerte</translation>
    </message>
    <message>
        <source>Pojedyncze</source>
        <translation>Singola</translation>
    </message>
    <message>
        <source>Rodziny</source>
        <translation>Famiglie</translation>
    </message>
    <message>
        <source>Zgony</source>
        <translation>Defunti</translation>
    </message>
    <message>
        <source>Śluby</source>
        <translation>Matrimoni</translation>
    </message>
</context>
<context>
    <name>ValidatedDateField</name>
    <message>
        <source>Anuluj</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Wybierz datę</source>
        <translation>Seleziona data</translation>
    </message>
    <message>
        <source>dd.mm.rrrr</source>
        <translation>gg.mm.aaaa</translation>
    </message>
</context>
<context>
    <name>ValidatedReligionSelectField</name>
    <message>
        <source>%1 (inne)</source>
        <translation>%1 (altra)</translation>
    </message>
    <message>
        <source>Grekokatolickie</source>
        <translation>Greco-cattolica</translation>
    </message>
    <message>
        <source>Inne</source>
        <translation>Altra</translation>
    </message>
    <message>
        <source>Prawosławne</source>
        <translation>Ortodossa</translation>
    </message>
    <message>
        <source>Rzymskokatolickie</source>
        <translation>Cattolica romana</translation>
    </message>
</context>
<context>
    <name>ValidatedTextField</name>
    <message>
        <source>Numer %1</source>
        <translation>Numero %1</translation>
    </message>
</context>
<context>
    <name>Validators</name>
    <message>
        <source>Format kodu pocztowego musi mieć postać 00-000</source>
        <translation>Il codice postale deve avere la forma 00-000</translation>
    </message>
    <message>
        <source>Kod pocztowy jest wymagany</source>
        <translation>Il codice postale è obbligatorio</translation>
    </message>
    <message>
        <source>Niepoprawny numer konta bankowego (błędna suma kontrolna)</source>
        <translation>Numero di conto bancario non valido (cifre di controllo errate)</translation>
    </message>
    <message>
        <source>Numer konta może zawierać tylko cyfry</source>
        <translation>Il numero di conto può contenere solo cifre</translation>
    </message>
    <message>
        <source>Numer konta musi zawierać dokładnie 26 cyfr</source>
        <translation>Il numero di conto deve avere esattamente 26 cifre</translation>
    </message>
    <message>
        <source>Pole %1 jest wymagane</source>
        <translation>Il campo %1 è obbligatorio</translation>
    </message>
</context>
<context>
    <name>Verify2faPage</name>
    <message>
        <source>Błąd podczas weryfikacji: %1</source>
        <translation>Errore durante la verifica: %1</translation>
    </message>
    <message>
        <source>Kod TOTP musi mieć 6 cyfr</source>
        <translation>Il codice TOTP deve avere 6 cifre</translation>
    </message>
    <message>
        <source>Kod zapasowy przyjęty. Weryfikacja dwuetapowa została wyłączona – włącz ją ponownie w ustawieniach bezpieczeństwa.</source>
        <translation>Codice di riserva accettato. La verifica in due passaggi è stata disattivata – riattivala nelle impostazioni di sicurezza.</translation>
    </message>
    <message>
        <source>Nie masz dostępu do telefonu? Użyj kodu zapasowego</source>
        <translation>Non hai il telefono? Usa un codice di riserva</translation>
    </message>
    <message>
        <source>Niepoprawny kod 2FA. Spróbuj ponownie.</source>
        <translation>Codice 2FA errato. Riprova.</translation>
    </message>
    <message>
        <source>Niepoprawny lub zużyty kod zapasowy</source>
        <translation>Codice di riserva errato o già usato</translation>
    </message>
    <message>
        <source>Potwierdź i wejdź</source>
        <translation>Conferma ed entra</translation>
    </message>
    <message>
        <source>Użyj kodu z aplikacji TOTP</source>
        <translation>Usa un codice dell&apos;app TOTP</translation>
    </message>
    <message>
        <source>Weryfikacja dwuskładnikowa</source>
        <translation>Verifica a due fattori</translation>
    </message>
    <message>
        <source>Wprowadź 6-cyfrowy kod z aplikacji uwierzytelniającej (Google Authenticator, Authy)</source>
        <translation>Inserisci il codice a 6 cifre dell&apos;app di autenticazione (Google Authenticator, Authy)</translation>
    </message>
    <message>
        <source>Wprowadź 8-znakowy kod zapasowy</source>
        <translation>Inserisci il codice di riserva di 8 caratteri</translation>
    </message>
    <message>
        <source>Wprowadź kod uwierzytelniający</source>
        <translation>Inserisci il codice di autenticazione</translation>
    </message>
    <message>
        <source>Wróć do logowania</source>
        <translation>Torna all&apos;accesso</translation>
    </message>
    <message>
        <source>Zbyt wiele nieudanych prób. Spróbuj ponownie za %1 s.</source>
        <translation>Troppi tentativi falliti. Riprova tra %1 s.</translation>
    </message>
</context>
<context>
    <name>WelcomeStep</name>
    <message>
        <source>Błyskawiczne odnalezienie parafii</source>
        <translation>Trova subito la tua parrocchia</translation>
    </message>
    <message>
        <source>Kliknij „Dalej”, aby rozpocząć prostą konfigurację. Zajmie to mniej niż 2 minuty.</source>
        <translation>Fai clic su «Avanti» per iniziare una semplice configurazione. Ci vorranno meno di 2 minuti.</translation>
    </message>
    <message>
        <source>Nowoczesny, bezpieczny i intuicyjny system wspierający codzienną posługę i zarządzanie parafią.</source>
        <translation>Un sistema moderno, sicuro e intuitivo per il ministero quotidiano e la gestione della parrocchia.</translation>
    </message>
    <message>
        <source>Pieczęć, podpis i duszpasterze</source>
        <translation>Timbro, firma e sacerdoti</translation>
    </message>
    <message>
        <source>Skonfiguruj podpis proboszcza oraz zespół duszpasterski, aby automatycznie drukować gotowe metryki, zaświadczenia i pamiątki sakramentów.</source>
        <translation>Configura la firma del parroco e il gruppo dei sacerdoti per stampare certificati e ricordi dei sacramenti pronti.</translation>
    </message>
    <message>
        <source>Witaj w Systemie Kancelarii Sarvel</source>
        <translation>Benvenuto nel sistema di segreteria Sarvel</translation>
    </message>
    <message>
        <source>Wpisz nazwę lub miejscowość – system automatycznie uzupełni dane adresowe, diecezję, dekanat, e-mail, telefon i stronę WWW z bazy 10 239 parafii w Polsce.</source>
        <translation>Scrivi il nome o la località: indirizzo, diocesi, decanato, e-mail, telefono e sito vengono compilati dall&apos;elenco delle 10.239 parrocchie in Polonia.</translation>
    </message>
</context>
<context>
    <name>ZizovoruzI18n</name>
    <message>
        <source>Adres</source>
        <translation>Indirizzo</translation>
    </message>
    <message>
        <source>Akcje</source>
        <translation>Azioni</translation>
    </message>
    <message>
        <source>Akt / Małżonkowie</source>
        <translation>Atto / Sposi</translation>
    </message>
    <message>
        <source>Akt / Osoba</source>
        <translation>Atto / Persona</translation>
    </message>
    <message>
        <source>Akt / Zmarły</source>
        <translation>Atto / Defunto</translation>
    </message>
    <message>
        <source>Bierzmowania</source>
        <translation>Cresime</translation>
    </message>
    <message>
        <source>Bierzmowany</source>
        <translation>Cresimando</translation>
    </message>
    <message>
        <source>Brak rodzin w kartotece</source>
        <translation>Nessuna famiglia nel registro</translation>
    </message>
    <message>
        <source>Brak wpisów w kartotece</source>
        <translation>Nessun atto nel registro</translation>
    </message>
    <message>
        <source>Chrzty</source>
        <translation>Battesimi</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Data I Komunii</source>
        <translation>Data della Comunione</translation>
    </message>
    <message>
        <source>Data bierzmowania</source>
        <translation>Data della Cresima</translation>
    </message>
    <message>
        <source>Data chrztu</source>
        <translation>Data del Battesimo</translation>
    </message>
    <message>
        <source>Data pogrzebu</source>
        <translation>Data Funerale</translation>
    </message>
    <message>
        <source>Data Ślubu</source>
        <translation>Data Matrimonio</translation>
    </message>
    <message>
        <source>Dodaj I Komunię</source>
        <translation>Aggiungi 1ª Comunione</translation>
    </message>
    <message>
        <source>Dodaj bierzmowanie</source>
        <translation>Aggiungi cresima</translation>
    </message>
    <message>
        <source>Dodaj chrzest</source>
        <translation>Aggiungi battesimo</translation>
    </message>
    <message>
        <source>Dodaj pogrzeb</source>
        <translation>Aggiungi funerale</translation>
    </message>
    <message>
        <source>Dodaj rodzinę</source>
        <translation>Aggiungi famiglia</translation>
    </message>
    <message>
        <source>Dodaj ślub</source>
        <translation>Aggiungi matrimonio</translation>
    </message>
    <message>
        <source>Drukuj</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>Dyktuj akt</source>
        <translation>Detta atto</translation>
    </message>
    <message>
        <source>Dziecko</source>
        <translation>Bambino</translation>
    </message>
    <message>
        <source>Filtruj</source>
        <translation>Filtra</translation>
    </message>
    <message>
        <source>I Komunie</source>
        <translation>Prime Comunioni</translation>
    </message>
    <message>
        <source>Kapłan</source>
        <translation>Sacerdote</translation>
    </message>
    <message>
        <source>Kartoteka parafian i rodzin</source>
        <translation>Anagrafe dei parrocchiani e delle famiglie</translation>
    </message>
    <message>
        <source>Księga Bierzmowanych • Ewidencja bierzmowań</source>
        <translation>Libro dei Cresimati • Registro delle cresime</translation>
    </message>
    <message>
        <source>Księga I Komunii Świętej • Ewidencja komunikantów</source>
        <translation>Libro delle Prime Comunioni • Registro dei comunicandi</translation>
    </message>
    <message>
        <source>Księga Małżeństw • Ewidencja ślubów</source>
        <translation>Libro dei Matrimoni • Registro dei matrimoni</translation>
    </message>
    <message>
        <source>Księga Ochrzczonych • Ewidencja chrztów</source>
        <translation>Libro dei Battezzati • Registro parrocchiale</translation>
    </message>
    <message>
        <source>Księga Zmarłych • Ewidencja odprawionych pogrzebów</source>
        <translation>Libro dei Defunti • Registro delle esequie</translation>
    </message>
    <message>
        <source>Miejsce</source>
        <translation>Luogo</translation>
    </message>
    <message>
        <source>Miejsce chrztu</source>
        <translation>Luogo del Battesimo</translation>
    </message>
    <message>
        <source>Miejsce pogrzebu</source>
        <translation>Luogo del funerale</translation>
    </message>
    <message>
        <source>Mąż</source>
        <translation>Sposo</translation>
    </message>
    <message>
        <source>Nazwisko</source>
        <translation>Cognome</translation>
    </message>
    <message>
        <source>Nie znaleziono pasujących wpisów</source>
        <translation>Nessun atto corrispondente trovato</translation>
    </message>
    <message>
        <source>Numer Aktu</source>
        <translation>Numero Atto</translation>
    </message>
    <message>
        <source>Ochrzczony</source>
        <translation>Battezzato</translation>
    </message>
    <message>
        <source>Podyktuj głosowo treść nowego aktu</source>
        <translation>Detta vocalmente il nuovo atto</translation>
    </message>
    <message>
        <source>Pogrzeby</source>
        <translation>Funerali</translation>
    </message>
    <message>
        <source>Pokaż wszystkie</source>
        <translation>Mostra tutti</translation>
    </message>
    <message>
        <source>Rodzice</source>
        <translation>Genitori</translation>
    </message>
    <message>
        <source>Rodziny</source>
        <translation>Famiglie della Parrocchia</translation>
    </message>
    <message>
        <source>Sortowanie</source>
        <translation>Ordina atti</translation>
    </message>
    <message>
        <source>Sortuj</source>
        <translation>Ordina</translation>
    </message>
    <message>
        <source>Spróbuj zmienić kryteria wyszukiwania.</source>
        <translation>Prova a modificare i criteri di ricerca o i filtri.</translation>
    </message>
    <message>
        <source>Szafarz</source>
        <translation>Ministro</translation>
    </message>
    <message>
        <source>Szkoła / Klasa</source>
        <translation>Scuola / Classe</translation>
    </message>
    <message>
        <source>Szukaj wpisu...</source>
        <translation>Cerca atti...</translation>
    </message>
    <message>
        <source>Uwagi</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Zmarły</source>
        <translation>Defunto</translation>
    </message>
    <message>
        <source>Zmień kartotekę lub dodaj nowy wpis.</source>
        <translation>Cambia vista o aggiungi un nuovo atto.</translation>
    </message>
    <message>
        <source>Śluby</source>
        <translation>Matrimoni</translation>
    </message>
    <message>
        <source>Święty Patron</source>
        <translation>Santo Patrono</translation>
    </message>
    <message>
        <source>Żona</source>
        <translation>Sposa</translation>
    </message>
</context>
</TS>
