<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="pl">
<context>
    <name>AccountSettingsContent</name>
    <message>
        <source>Adres e‑mail</source>
        <translation>Adresse e-mail</translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Błąd: %1</source>
        <translation>Erreur : %1</translation>
    </message>
    <message>
        <source>Hasła muszą być identyczne i niepuste.</source>
        <translation>Les mots de passe doivent correspondre et ne pas être vides.</translation>
    </message>
    <message>
        <source>Hasło zostało zmienione.</source>
        <translation>Le mot de passe a été modifié avec succès.</translation>
    </message>
    <message>
        <source>Kod z wiadomości</source>
        <translation>Code du message</translation>
    </message>
    <message>
        <source>Nowe hasło</source>
        <translation>Nouveau mot de passe</translation>
    </message>
    <message>
        <source>Potwierdź zmianę hasła</source>
        <translation>Confirmer le changement de mot de passe</translation>
    </message>
    <message>
        <source>Powtórz hasło</source>
        <translation>Confirmer le mot de passe</translation>
    </message>
    <message>
        <source>Sprawdź nowy e‑mail i potwierdź zmianę.</source>
        <translation>Veuillez vérifier votre boîte e-mail et confirmer le changement.</translation>
    </message>
    <message>
        <source>Ustaw nowe hasło do konta</source>
        <translation>Définir un nouveau mot de passe pour le compte</translation>
    </message>
    <message>
        <source>Wylogowano pomyślnie</source>
        <translation>Déconnexion réussie</translation>
    </message>
    <message>
        <source>Wyloguj</source>
        <translation>Déconnexion</translation>
    </message>
    <message>
        <source>Wysłaliśmy kod na adres e-mail konta. Wpisz go, aby zmienić hasło.</source>
        <translation>Nous avons envoyé un code à l&apos;adresse e-mail du compte. Saisissez-le pour changer le mot de passe.</translation>
    </message>
    <message>
        <source>Wyślemy link potwierdzający na nowy adres</source>
        <translation>Un lien de confirmation sera envoyé à la nouvelle adresse</translation>
    </message>
    <message>
        <source>Zakończ bieżącą sesję i przejdź do ekranu logowania</source>
        <translation>Mettre fin à la session et retourner à l&apos;écran de connexion</translation>
    </message>
    <message>
        <source>Zapisz</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Zmień adres e‑mail</source>
        <translation>Modifier l&apos;adresse e-mail</translation>
    </message>
    <message>
        <source>Zmień hasło</source>
        <translation>Changer le mot de passe</translation>
    </message>
</context>
<context>
    <name>AgentActionsFeature</name>
    <message>
        <source>Asystent: dodano %1 intencji</source>
        <translation>Assistant : %1 intentions ajoutées</translation>
    </message>
    <message>
        <source>Asystent: dodano %1 ofiar</source>
        <translation>Assistant : %1 offrandes ajoutées</translation>
    </message>
    <message>
        <source>księga intencji jest niedostępna.</source>
        <translation>le registre des intentions est indisponible.</translation>
    </message>
    <message>
        <source>księga ofiar jest niedostępna.</source>
        <translation>le registre des offrandes est indisponible.</translation>
    </message>
    <message>
        <source>na %1 o godz. %2 nie ma Mszy w porządku nabożeństw (wolne godziny: %3).</source>
        <translation>il n&apos;y a pas de messe le %1 à %2 dans l&apos;horaire (heures libres : %3).</translation>
    </message>
    <message>
        <source>na %1, godz. %2 jest już intencja (%3).</source>
        <translation>il y a déjà une intention le %1 à %2 (%3).</translation>
    </message>
</context>
<context>
    <name>AgentMarkupView</name>
    <message>
        <source>Kopiuj</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Zaznacz wszystko</source>
        <translation>Tout sélectionner</translation>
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
        <translation>Bulletin : %1 · objet : %2</translation>
    </message>
    <message>
        <source>Kopiuj</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Lista rekordów</source>
        <translation>Liste des actes</translation>
    </message>
    <message>
        <source>Odrzucono</source>
        <translation>Rejeté</translation>
    </message>
    <message>
        <source>Odrzuć</source>
        <translation>Rejeter</translation>
    </message>
    <message>
        <source>Podsumowanie</source>
        <translation>Résumé</translation>
    </message>
    <message>
        <source>Przygotowano do zapisu</source>
        <translation>Prêt à enregistrer</translation>
    </message>
    <message>
        <source>Skopiowano treść do schowka</source>
        <translation>Texte copié dans le presse-papiers</translation>
    </message>
    <message>
        <source>Skopiowano treść wiadomości</source>
        <translation>Message copié</translation>
    </message>
    <message>
        <source>Statystyki</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Wyszukiwanie</source>
        <translation>Recherche</translation>
    </message>
    <message>
        <source>Zapisz</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>nieopłacona</source>
        <translation>non payée</translation>
    </message>
    <message>
        <source>opłacona</source>
        <translation>payée</translation>
    </message>
    <message>
        <source>✓ Zapisano</source>
        <translation>✓ Enregistré</translation>
    </message>
    <message>
        <source>📖 Podstawa kanoniczna i analiza ▴</source>
        <translation>📖 Fondement canonique et analyse ▴</translation>
    </message>
    <message>
        <source>📖 Podstawa kanoniczna i analiza ▾</source>
        <translation>📖 Fondement canonique et analyse ▾</translation>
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
        <translation>Pastorale</translation>
    </message>
    <message>
        <source>Jak dodać nowy akt chrztu lub ślubu?</source>
        <translation>Comment ajouter un acte de baptême ou de mariage ?</translation>
    </message>
    <message>
        <source>Jak działa szukajka Spotlight (⌘+K / Ctrl+K)?</source>
        <translation>Comment fonctionne la recherche Spotlight (⌘+K / Ctrl+K) ?</translation>
    </message>
    <message>
        <source>Jak działa tryb 100% offline i synchronizacja?</source>
        <translation>Comment fonctionne le mode 100% hors ligne et la synchro ?</translation>
    </message>
    <message>
        <source>Jak wygenerować i wydrukować zaświadczenie A4?</source>
        <translation>Comment générer et imprimer un certificat A4 ?</translation>
    </message>
    <message>
        <source>Jak wykonać kopię zapasową bazy danych?</source>
        <translation>Comment sauvegarder la base de données ?</translation>
    </message>
    <message>
        <source>Kartoteki i księgi</source>
        <translation>Registres et Livres</translation>
    </message>
    <message>
        <source>Obsługa aplikacji</source>
        <translation>Guide App</translation>
    </message>
    <message>
        <source>Ogłoszenia duszpasterskie na niedzielę</source>
        <translation>Annonces pastorales pour dimanche</translation>
    </message>
    <message>
        <source>Prawo kanoniczne (KPK)</source>
        <translation>Droit Canonique</translation>
    </message>
    <message>
        <source>Szybkie akcje</source>
        <translation>Actions Rapides</translation>
    </message>
    <message>
        <source>Słownik łaciny</source>
        <translation>Glossaire Latin</translation>
    </message>
    <message>
        <source>Tłumacz wpisów metrykalnych z łaciny</source>
        <translation>Traduire les actes paroissiaux du latin</translation>
    </message>
    <message>
        <source>Wszystkie</source>
        <translation>Tout</translation>
    </message>
    <message>
        <source>Wymogi dla chrzestnych (kan. 874)</source>
        <translation>Conditions canoniques pour les parrains (can. 874)</translation>
    </message>
</context>
<context>
    <name>AgentProposals</name>
    <message>
        <source>%1 ma więcej niż %2 znaków.</source>
        <translation>%1 dépasse %2 caractères.</translation>
    </message>
    <message>
        <source>Brak biuletynu do utworzenia.</source>
        <translation>Aucun bulletin à créer.</translation>
    </message>
    <message>
        <source>Brak intencji do zapisu.</source>
        <translation>Aucune intention à enregistrer.</translation>
    </message>
    <message>
        <source>Brak ofiar do zapisu.</source>
        <translation>Aucune offrande à enregistrer.</translation>
    </message>
    <message>
        <source>Brak zadań do dodania.</source>
        <translation>Aucune tâche à ajouter.</translation>
    </message>
    <message>
        <source>Data %1 wykracza poza zakres od dziś do dwóch lat naprzód.</source>
        <translation>La date %1 sort de la période d&apos;aujourd&apos;hui à deux ans.</translation>
    </message>
    <message>
        <source>Godzina „%1” nie ma postaci GG:MM.</source>
        <translation>L&apos;heure « %1 » n&apos;a pas la forme HH:MM.</translation>
    </message>
    <message>
        <source>Jedna propozycja może zawierać najwyżej %1 intencji.</source>
        <translation>Une proposition peut contenir au plus %1 intentions.</translation>
    </message>
    <message>
        <source>Jedna propozycja może zawierać najwyżej %1 ofiar.</source>
        <translation>Une proposition peut contenir au plus %1 offrandes.</translation>
    </message>
    <message>
        <source>Jedna propozycja może zawierać najwyżej %1 zadań.</source>
        <translation>Une proposition peut contenir au plus %1 tâches.</translation>
    </message>
    <message>
        <source>Kwota musi być liczbą.</source>
        <translation>Le montant doit être un nombre.</translation>
    </message>
    <message>
        <source>Kwota musi mieścić się w przedziale od 0 do %1 zł.</source>
        <translation>Le montant doit être compris entre 0 et %1 PLN.</translation>
    </message>
    <message>
        <source>Ofiarodawca</source>
        <translation>Le donateur</translation>
    </message>
    <message>
        <source>Opis ofiary</source>
        <translation>La description de l&apos;offrande</translation>
    </message>
    <message>
        <source>Opis zadania</source>
        <translation>La description de la tâche</translation>
    </message>
    <message>
        <source>Pole %1 musi mieć wartość tak/nie.</source>
        <translation>Le champ %1 doit valoir oui ou non.</translation>
    </message>
    <message>
        <source>Propozycja zawiera dwie intencje na %1, %2.</source>
        <translation>La proposition contient deux intentions pour le %1, %2.</translation>
    </message>
    <message>
        <source>Temat</source>
        <translation>L&apos;objet</translation>
    </message>
    <message>
        <source>Treść biuletynu ma więcej niż %1 znaków.</source>
        <translation>Le texte du bulletin dépasse %1 caractères.</translation>
    </message>
    <message>
        <source>Treść intencji</source>
        <translation>Le texte de l&apos;intention</translation>
    </message>
    <message>
        <source>Tytuł</source>
        <translation>Le titre</translation>
    </message>
    <message>
        <source>Tytuł zadania</source>
        <translation>Le titre de la tâche</translation>
    </message>
    <message>
        <source>Zadanie ma nieprawidłową postać.</source>
        <translation>Une tâche a une forme invalide.</translation>
    </message>
    <message>
        <source>Zamawiający</source>
        <translation>Le nom du demandeur</translation>
    </message>
</context>
<context>
    <name>AgentProvider</name>
    <message>
        <source>Dodaj %1 do listy zadań</source>
        <translation>Ajouter %1 à la liste des tâches</translation>
    </message>
    <message>
        <source>Drukuj Potwierdzenie A4</source>
        <translation>Imprimer la confirmation A4</translation>
    </message>
    <message>
        <source>Nie udało się połączyć z asystentem</source>
        <translation>Impossible de se connecter à l&apos;assistant</translation>
    </message>
    <message>
        <source>Nie udało się uruchomić sesji agenta</source>
        <translation>Impossible de démarrer la session de l&apos;assistant</translation>
    </message>
    <message>
        <source>Nieoczekiwany błąd. Spróbuj ponownie.</source>
        <translation>Erreur inattendue. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>Otwórz Centrum Komunikacji</source>
        <translation>Ouvrir le centre de communication</translation>
    </message>
    <message>
        <source>Otwórz Księgę Intencji</source>
        <translation>Ouvrir le registre des intentions</translation>
    </message>
    <message>
        <source>Otwórz Księgę Ofiar</source>
        <translation>Ouvrir le registre des offrandes</translation>
    </message>
    <message>
        <source>Otwórz Zadania</source>
        <translation>Ouvrir les tâches</translation>
    </message>
    <message>
        <source>Zadania duszpasterskie (%1)</source>
        <translation>Tâches pastorales (%1)</translation>
    </message>
    <message>
        <source>centrum komunikacji jest niedostępne.</source>
        <translation>le centre de communication est indisponible.</translation>
    </message>
    <message>
        <source>zapis intencji jest niedostępny.</source>
        <translation>l&apos;enregistrement des intentions est indisponible.</translation>
    </message>
    <message>
        <source>zapis ofiar jest niedostępny.</source>
        <translation>l&apos;enregistrement des offrandes est indisponible.</translation>
    </message>
    <message>
        <source>⚠️ Nie dodano zadań: %1</source>
        <translation>⚠️ Aucune tâche ajoutée : %1</translation>
    </message>
    <message>
        <source>⚠️ Nie zapisano: %1</source>
        <translation>⚠️ Non enregistré : %1</translation>
    </message>
    <message>
        <source>⚠️ Nie zapisano: nie wybrano parafii. Wybierz parafię i spróbuj ponownie.</source>
        <translation>⚠️ Non enregistré : aucune paroisse choisie. Choisissez une paroisse et réessayez.</translation>
    </message>
    <message>
        <source>✅ Utworzono wersję roboczą biuletynu w Centrum Komunikacji Sarvel.</source>
        <translation>✅ Brouillon de bulletin créé dans le centre de communication Sarvel.</translation>
    </message>
    <message>
        <source>✅ Zapisano i skategoryzowano pomyślnie %1 zadań duszpasterskich.</source>
        <translation>✅ %1 tâches pastorales enregistrées et classées.</translation>
    </message>
    <message>
        <source>✅ Zapisano pomyślnie %1 intencji mszalnych w bazie danych systemu Sarvel.</source>
        <translation>✅ %1 intentions de messe enregistrées dans la base de données Sarvel.</translation>
    </message>
    <message>
        <source>✅ Zapisano pomyślnie %1 ofiar / darowizn w systemie Sarvel.</source>
        <translation>✅ %1 offrandes / dons enregistrés dans Sarvel.</translation>
    </message>
</context>
<context>
    <name>AgentService</name>
    <message>
        <source>Asystent nie odpowiedział w oczekiwanym czasie. Spróbuj ponownie.</source>
        <translation>L&apos;assistant n&apos;a pas répondu à temps. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>Brak połączenia z serwerem. Sprawdź internet.</source>
        <translation>Pas de connexion au serveur. Vérifiez votre connexion Internet.</translation>
    </message>
    <message>
        <source>Brak uprawnień do korzystania z asystenta kancelarii.</source>
        <translation>Vous n&apos;avez pas le droit d&apos;utiliser l&apos;assistant du secrétariat.</translation>
    </message>
    <message>
        <source>Nie udało się wykonać akcji. Sprawdź uprawnienia.</source>
        <translation>L&apos;action n&apos;a pas pu être exécutée. Vérifiez les autorisations.</translation>
    </message>
    <message>
        <source>Nie znaleziono rekordu, który agent chce zmodyfikować.</source>
        <translation>L&apos;enregistrement que l&apos;assistant veut modifier est introuvable.</translation>
    </message>
    <message>
        <source>Nieprawidłowy token potwierdzenia.</source>
        <translation>Jeton de confirmation invalide.</translation>
    </message>
    <message>
        <source>Sesja asystenta wygasła. Otwórz ponownie czat.</source>
        <translation>La session de l&apos;assistant a expiré. Rouvrez la conversation.</translation>
    </message>
    <message>
        <source>Sesja wygasła. Zaloguj się ponownie.</source>
        <translation>La session a expiré. Reconnectez-vous.</translation>
    </message>
    <message>
        <source>Ta sesja wykorzystała limit. Otwórz nową rozmowę lub poczekaj chwilę.</source>
        <translation>Cette session a atteint sa limite. Ouvrez une nouvelle conversation ou patientez un instant.</translation>
    </message>
    <message>
        <source>Token potwierdzenia wygasł. Spróbuj ponownie.</source>
        <translation>Le jeton de confirmation a expiré. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>Zbyt wiele zapytań. Spróbuj ponownie za %1s.</source>
        <translation>Trop de requêtes. Réessayez dans %1 s.</translation>
    </message>
    <message>
        <source>Zbyt wiele zapytań. Spróbuj za chwilę.</source>
        <translation>Trop de requêtes. Réessayez dans un instant.</translation>
    </message>
</context>
<context>
    <name>AgentSheet</name>
    <message numerus="yes">
        <source>%n wiadomości w bieżącej rozmowie</source>
        <translation>
            <numerusform>%n message dans la conversation actuelle</numerusform>
            <numerusform>%n messages dans la conversation actuelle</numerusform>
        </translation>
    </message>
    <message>
        <source>Aktywny tryb asysty lokalnej</source>
        <translation>Mode assistance locale active</translation>
    </message>
    <message>
        <source>Asystent Kancelarii</source>
        <translation>Assistant de Chancellerie</translation>
    </message>
    <message>
        <source>Asystent Kancelarii odpowiada</source>
        <translation>L&apos;Assistant de Chancellerie répond</translation>
    </message>
    <message>
        <source>Dyktuj polecenie głosowo</source>
        <translation>Dicter la commande à la voix</translation>
    </message>
    <message>
        <source>Gotowy do pomocy · Prawo kanoniczne i kartoteki</source>
        <translation>Prêt à vous aider · Droit canonique et registres</translation>
    </message>
    <message>
        <source>Inicjalizacja modułu asystenta…</source>
        <translation>Initialisation du module d&apos;assistance…</translation>
    </message>
    <message>
        <source>KPK i Kancelaria</source>
        <translation>Droit Canonique &amp; Bureau</translation>
    </message>
    <message>
        <source>Przetwarzanie zapytania…</source>
        <translation>Traitement de la requête…</translation>
    </message>
    <message>
        <source>Szybkie szablony i zapytania:</source>
        <translation>Modèles rapides et requêtes :</translation>
    </message>
    <message>
        <source>Słucham… Mów polecenie lub pytanie…</source>
        <translation>À l&apos;écoute… Énoncez votre commande ou question…</translation>
    </message>
    <message>
        <source>W czym mogę pomóc w kancelarii?</source>
        <translation>Comment puis-je vous aider à la chancellerie ?</translation>
    </message>
    <message>
        <source>Wpisz pytanie do asystenta lub podyktuj…</source>
        <translation>Posez une question à l&apos;assistant ou dictez…</translation>
    </message>
    <message>
        <source>Wpisz treść wiadomości</source>
        <translation>Saisissez un message</translation>
    </message>
    <message>
        <source>Wybierz temat lub wpisz zapytanie poniżej</source>
        <translation>Sélectionnez un sujet ou écrivez votre demande ci-dessous</translation>
    </message>
    <message>
        <source>Wyczyść rozmowę</source>
        <translation>Effacer la conversation</translation>
    </message>
    <message>
        <source>Wyślij wiadomość (Enter)</source>
        <translation>Envoyer le message (Entrée)</translation>
    </message>
    <message>
        <source>Zamknij czat</source>
        <translation>Fermer le chat</translation>
    </message>
    <message>
        <source>Zatrzymaj dyktowanie</source>
        <translation>Arrêter la dictée</translation>
    </message>
    <message>
        <source>Zamknij asystenta</source>
        <translation>Fermer l&apos;assistant</translation>
    </message>
</context>
<context>
    <name>AgentTaskDialog</name>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; Do zrobienia</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; À faire</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; Pilne (P1)</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; Urgentes (P1)</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; Zakończone</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; Terminées</translation>
    </message>
    <message>
        <source>&lt;b&gt;Zadania Kancelaryjne i Duszpasterskie&lt;/b&gt;</source>
        <translation>&lt;b&gt;Tâches du secrétariat et pastorales&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;span style=&quot;color:%1&quot;&gt;📅 Termin: %2&lt;/span&gt;</source>
        <translation>&lt;span style=&quot;color:%1&quot;&gt;📅 Échéance : %2&lt;/span&gt;</translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Mów wyraźnie po polsku (np. &quot;W poniedziałek o 16:00 spotkanie z radą, pilnie zadzwonić do organisty, przygotować chrzest dla Kowalskiego&quot;)...</source>
        <translation>Parlez distinctement en polonais (p. ex. « W poniedziałek o 16:00 spotkanie z radą, pilnie zadzwonić do organisty »)...</translation>
    </message>
    <message>
        <source>Otwórz moduł</source>
        <translation>Ouvrir le module</translation>
    </message>
    <message>
        <source>Słucham...</source>
        <translation>J&apos;écoute...</translation>
    </message>
    <message>
        <source>Tylko zakończone</source>
        <translation>Terminées seulement</translation>
    </message>
    <message>
        <source>Utworzono i skategoryzowano %1 zadań duszpasterskich.</source>
        <translation>%1 tâches pastorales créées et classées.</translation>
    </message>
    <message>
        <source>Wpisz lub podyktuj zadania, rozdzielając je przecinkami lub słowem &quot;oraz&quot;...</source>
        <translation>Saisissez ou dictez les tâches, séparées par des virgules ou le mot « et »...</translation>
    </message>
    <message>
        <source>Wszystkie</source>
        <translation>Toutes</translation>
    </message>
    <message>
        <source>Zadania Kancelaryjne i Duszpasterskie</source>
        <translation>Tâches du secrétariat et pastorales</translation>
    </message>
    <message>
        <source>⏹ Zatrzymaj</source>
        <translation>⏹ Arrêter</translation>
    </message>
    <message>
        <source>✓ Dodaj i skategoryzuj</source>
        <translation>✓ Ajouter et classer</translation>
    </message>
    <message>
        <source>✔
Brak bieżących zadań. Podyktuj nowe zadania Asystentowi!</source>
        <translation>✔
Aucune tâche en cours. Dictez de nouvelles tâches à l&apos;assistant !</translation>
    </message>
    <message>
        <source>✔
Brak zakończonych zadań w wybranej kategorii.</source>
        <translation>✔
Aucune tâche terminée dans la catégorie choisie.</translation>
    </message>
    <message>
        <source>✕ Zamknij</source>
        <translation>✕ Fermer</translation>
    </message>
    <message>
        <source>🎤 Dyktuj zadania</source>
        <translation>🎤 Dicter des tâches</translation>
    </message>
    <message>
        <source>📝 Wpisz ręcznie</source>
        <translation>📝 Saisir à la main</translation>
    </message>
    <message>
        <source>🧹 Usuń zrobione</source>
        <translation>🧹 Supprimer les terminées</translation>
    </message>
</context>
<context>
    <name>AgentTaskModel</name>
    <message>
        <source>Duszpasterstwo i Grupy</source>
        <translation>Pastorale et groupes</translation>
    </message>
    <message>
        <source>Gospodarcze i Remonty</source>
        <translation>Gestion et travaux</translation>
    </message>
    <message>
        <source>Kancelaria i Metryki</source>
        <translation>Secrétariat et registres</translation>
    </message>
    <message>
        <source>Liturgia i Sakramenty</source>
        <translation>Liturgie et sacrements</translation>
    </message>
    <message>
        <source>Ogólne</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>P1 - Pilne</source>
        <translation>P1 - Urgent</translation>
    </message>
    <message>
        <source>P2 - Ważne z terminem</source>
        <translation>P2 - Important, avec échéance</translation>
    </message>
    <message>
        <source>P3 - Standardowe</source>
        <translation>P3 - Standard</translation>
    </message>
    <message>
        <source>P4 - Notatka / Pomysł</source>
        <translation>P4 - Note / Idée</translation>
    </message>
</context>
<context>
    <name>AgentTaskParser</name>
    <message>
        <source>Otwórz Druk Kancelaryjny</source>
        <translation>Ouvrir les imprimés du secrétariat</translation>
    </message>
    <message>
        <source>Otwórz Kartoteki Rodzin</source>
        <translation>Ouvrir le fichier des familles</translation>
    </message>
    <message>
        <source>Otwórz Księgę Bierzmowanych</source>
        <translation>Ouvrir le registre des confirmations</translation>
    </message>
    <message>
        <source>Otwórz Księgę Chrztów</source>
        <translation>Ouvrir le registre des baptêmes</translation>
    </message>
    <message>
        <source>Otwórz Księgę I Komunii</source>
        <translation>Ouvrir le registre des premières communions</translation>
    </message>
    <message>
        <source>Otwórz Księgę Intencji</source>
        <translation>Ouvrir le registre des intentions</translation>
    </message>
    <message>
        <source>Otwórz Księgę Zmarłych</source>
        <translation>Ouvrir le registre des défunts</translation>
    </message>
    <message>
        <source>Otwórz Księgę Ślubów</source>
        <translation>Ouvrir le registre des mariages</translation>
    </message>
</context>
<context>
    <name>AgentTemplates</name>
    <message>
        <source>Apel o ogrzewanie kościoła</source>
        <translation>Appel pour le chauffage de l&apos;église</translation>
    </message>
    <message>
        <source>Co mówi prawo kanoniczne o pogrzebie kościelnym i kremacji ciał?</source>
        <translation>Quelles sont les conditions canoniques pour les parrains (can. 874) ?</translation>
    </message>
    <message>
        <source>Co oznacza &quot;Sacramentis munitus obiit&quot; w księdze zmarłych?</source>
        <translation>Que signifie &quot;Sacramentis munitus obiit&quot; dans le registre des défunts ?</translation>
    </message>
    <message>
        <source>Co oznacza w łacinie metrykalnej &quot;Filius legitimus&quot; i &quot;Patrini&quot;?</source>
        <translation>Que signifient &quot;Filius legitimus&quot; et &quot;Patrini&quot; dans le latin des registres ?</translation>
    </message>
    <message>
        <source>Co oznacza łaciński wpis: &quot;Copulati sunt&quot; w księdze ślubów?</source>
        <translation>Traduire l&apos;acte en latin : &quot;Copulati sunt&quot; et expliquer la structure</translation>
    </message>
    <message>
        <source>Drukuj oficjalne formularze</source>
        <translation>Imprimer les formulaires officiels</translation>
    </message>
    <message>
        <source>Główne łacińskie terminy metrykalne</source>
        <translation>Principaux termes latins des registres</translation>
    </message>
    <message>
        <source>Jak dodać nowy chrzest / ślub?</source>
        <translation>Ajouter un baptême / mariage ?</translation>
    </message>
    <message>
        <source>Jak działa globalne wyszukiwanie Spotlight (Cmd+K / Ctrl+K)?</source>
        <translation>Comment fonctionne la recherche globale Spotlight (Cmd+K / Ctrl+K) ?</translation>
    </message>
    <message>
        <source>Jak działa tryb offline i synchronizacja danych w Sarvel?</source>
        <translation>Comment fonctionnent le mode hors ligne et la synchronisation dans Sarvel ?</translation>
    </message>
    <message>
        <source>Jak poprawnie sporządzić akt chrztu?</source>
        <translation>Comment rédiger correctement un acte de baptême ?</translation>
    </message>
    <message>
        <source>Jak utworzyć i przywrócić kopię zapasową bazy parafii?</source>
        <translation>Comment créer et restaurer une sauvegarde de la paroisse ?</translation>
    </message>
    <message>
        <source>Jak wczytać dane ze zdjęcia lub skanu księgi?</source>
        <translation>Comment importer des données de registre depuis une photo ou un scan ?</translation>
    </message>
    <message>
        <source>Jak wygenerować i wydrukować oficjalne świadectwo chrztu lub ślubu?</source>
        <translation>Comment générer et imprimer un certificat officiel de baptême ou de mariage ?</translation>
    </message>
    <message>
        <source>Jak zarejestrować nowy chrzest lub ślub w aplikacji Sarvel?</source>
        <translation>Comment enregistrer un nouveau baptême ou mariage dans Sarvel ?</translation>
    </message>
    <message>
        <source>Jakie dane są wymagane do sporządzenia aktu chrztu w księdze metrykalnej?</source>
        <translation>Quelles données faut-il pour rédiger un acte de baptême dans le registre ?</translation>
    </message>
    <message>
        <source>Jakie dokumenty narzeczeni muszą dostarczyć do spisania protokołu przedślubnego?</source>
        <translation>Quels documents les fiancés doivent-ils apporter pour le dossier de mariage ?</translation>
    </message>
    <message>
        <source>Jakie są główne przeszkody zrywające małżeństwo według KPK?</source>
        <translation>Quels sont les principaux empêchements dirimants au mariage en droit canonique ?</translation>
    </message>
    <message>
        <source>Jakie są wymogi prawa kanonicznego (KPK) dla rodziców chrzestnych?</source>
        <translation>Quelles sont les conditions canoniques pour les parrains (can. 874) ?</translation>
    </message>
    <message>
        <source>Jakie są zasady głoszenia zapowiedzi przedślubnych i dyspensy?</source>
        <translation>Quelles sont les règles des bans de mariage et de leur dispense ?</translation>
    </message>
    <message>
        <source>Komu i na jakich zasadach można wydać odpis lub świadectwo chrztu (RODO/KIODO)?</source>
        <translation>Comment générer et imprimer un certificat officiel de baptême ou de mariage ?</translation>
    </message>
    <message>
        <source>Kopia zapasowa i bezpieczeństwo</source>
        <translation>Sauvegarde et sécurité</translation>
    </message>
    <message>
        <source>Napisz serdeczny apel duszpasterski o ofiary na ogrzewanie kościoła na zimę.</source>
        <translation>Écris un appel pastoral chaleureux aux dons pour chauffer l&apos;église en hiver.</translation>
    </message>
    <message>
        <source>Napisz zaproszenie do włączenia się w zbiórkę darów i paczek dla ubogich rodzin.</source>
        <translation>Écris une invitation à participer à la collecte de dons et de colis pour les familles pauvres.</translation>
    </message>
    <message>
        <source>Ogłoszenia na najbliższą niedzielę</source>
        <translation>Annonces paroissiales du dimanche</translation>
    </message>
    <message>
        <source>Otwórz Księgę Intencji</source>
        <translation>Ouvrir les intentions de messe</translation>
    </message>
    <message>
        <source>Otwórz intencje mszalne</source>
        <translation>Ouvrir le registre des intentions de messe</translation>
    </message>
    <message>
        <source>Otwórz moduł wydruków A4</source>
        <translation>Ouvrir les impressions A4</translation>
    </message>
    <message>
        <source>Paczka świąteczna Caritas</source>
        <translation>Colis de Noël Caritas</translation>
    </message>
    <message>
        <source>Pogrzeb kościelny a kremacja</source>
        <translation>Funérailles chrétiennes et crémation</translation>
    </message>
    <message>
        <source>Pokaż kartotekę rodzin</source>
        <translation>Afficher le fichier des familles</translation>
    </message>
    <message>
        <source>Pokaż księgę chrztów</source>
        <translation>Afficher le registre des baptêmes</translation>
    </message>
    <message>
        <source>Praca offline i synchronizacja</source>
        <translation>Mode hors ligne et synchronisation</translation>
    </message>
    <message>
        <source>Protokół przedślubny - dokumenty</source>
        <translation>Dossier de mariage - documents</translation>
    </message>
    <message>
        <source>Przejdź do Chrztów</source>
        <translation>Aller aux baptêmes</translation>
    </message>
    <message>
        <source>Przejdź do Rodzin</source>
        <translation>Aller aux familles</translation>
    </message>
    <message>
        <source>Przeszkody małżeńskie</source>
        <translation>Empêchements au mariage</translation>
    </message>
    <message>
        <source>Przygotuj wzór ogłoszeń duszpasterskich na najbliższą niedzielę z podziękowaniami.</source>
        <translation>Prépare un modèle d&apos;annonces pastorales pour dimanche prochain, avec des remerciements.</translation>
    </message>
    <message>
        <source>Przygotuj zapowiedź i harmonogram wizyty duszpasterskiej (kolędy).</source>
        <translation>Prépare l&apos;annonce et le calendrier de la visite pastorale.</translation>
    </message>
    <message>
        <source>Tłumacz: Copulati sunt</source>
        <translation>Traduire les registres du latin</translation>
    </message>
    <message>
        <source>Tłumacz: Filius legitimus</source>
        <translation>Traduire les registres du latin</translation>
    </message>
    <message>
        <source>Tłumacz: Sacramentis munitus</source>
        <translation>Traduire les registres du latin</translation>
    </message>
    <message>
        <source>Wczytaj ze zdjęcia</source>
        <translation>Numériser depuis photo / scan</translation>
    </message>
    <message>
        <source>Wizyta duszpasterska (Kolęda)</source>
        <translation>Visite pastorale</translation>
    </message>
    <message>
        <source>Wydawanie świadectwa chrztu (RODO)</source>
        <translation>Impressions et certificats A4</translation>
    </message>
    <message>
        <source>Wydruki i świadectwa A4</source>
        <translation>Impressions et certificats A4</translation>
    </message>
    <message>
        <source>Wymogi dla rodziców chrzestnych</source>
        <translation>Règles canoniques des parrains (can. 874)</translation>
    </message>
    <message>
        <source>Wypisz najważniejsze łacińskie skróty i słowa w księgach parafialnych.</source>
        <translation>Traduire l&apos;acte en latin : &quot;Copulati sunt&quot; et expliquer la structure</translation>
    </message>
    <message>
        <source>Wyszukiwarka Spotlight ⌘+K</source>
        <translation>Recherche Spotlight ⌘+K</translation>
    </message>
    <message>
        <source>Zapowiedzi przedślubne</source>
        <translation>Bans de mariage</translation>
    </message>
</context>
<context>
    <name>AiInsightsEngine</name>
    <message>
        <source>%1 ślubów/mies.</source>
        <translation>%1 mariages/mois</translation>
    </message>
    <message>
        <source>%1% otwarć</source>
        <translation>%1 % d&apos;ouvertures</translation>
    </message>
    <message numerus="yes">
        <source>%n osób</source>
        <translation>
            <numerusform>%n personne</numerusform>
            <numerusform>%n personnes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>+%n osób</source>
        <translation>
            <numerusform>+%n personne</numerusform>
            <numerusform>+%n personnes</numerusform>
        </translation>
    </message>
    <message>
        <source>Aż %1 na %2 zmarłych zostało zaopatrzonych świętymi sakramentami przed przejściem do wieczności.</source>
        <translation>Pas moins de %1 défunts sur %2 ont reçu les saints sacrements avant de passer à l&apos;éternité.</translation>
    </message>
    <message>
        <source>Bardzo dobry wynik duszpasterski świadczący o wrażliwości duchowej rodzin i szafarzy.</source>
        <translation>Un très bon résultat pastoral, signe de la sensibilité spirituelle des familles et des ministres.</translation>
    </message>
    <message>
        <source>Demografia</source>
        <translation>Démographie</translation>
    </message>
    <message>
        <source>Demografia i sakramenty</source>
        <translation>Démographie et sacrements</translation>
    </message>
    <message>
        <source>Dodatni przyrost naturalny w parafii (+%1)</source>
        <translation>Solde naturel positif dans la paroisse (+%1)</translation>
    </message>
    <message>
        <source>Finanse i ofiary</source>
        <translation>Finances et offrandes</translation>
    </message>
    <message>
        <source>Intencje mszalne</source>
        <translation>Intentions de messe</translation>
    </message>
    <message>
        <source>Komunikacja</source>
        <translation>Communication</translation>
    </message>
    <message>
        <source>Największe natężenie zawierania sakramentu małżeństwa koncentruje się w miesiącach (%1).</source>
        <translation>La plupart des mariages sont célébrés aux mois de (%1).</translation>
    </message>
    <message>
        <source>Niski odsetek namaszczenia chorych (%1%)</source>
        <translation>Faible part d&apos;onction des malades (%1 %)</translation>
    </message>
    <message>
        <source>Ofiary wpłacane elektronicznie stanowią obecnie %1% sumy wpływów. Dostępność płatności bezgotówkowych (terminal, ofiaromat, BLIK) ułatwia wsparcie parafii młodszym wiernym.</source>
        <translation>Les dons électroniques représentent aujourd&apos;hui %1 % des recettes. Le paiement sans espèces (terminal, borne de dons, BLIK) aide les jeunes fidèles à soutenir la paroisse.</translation>
    </message>
    <message>
        <source>Potencjał ofiar bezgotówkowych (%1%)</source>
        <translation>Potentiel des dons sans espèces (%1 %)</translation>
    </message>
    <message>
        <source>Prawie %1% osób zmarło bez udokumentowanego przyjęcia wiatyku i namaszczenia chorych.</source>
        <translation>Près de %1 % des personnes sont décédées sans viatique ni onction des malades consignés.</translation>
    </message>
    <message>
        <source>Przewaga intencji za zmarłych (%1%)</source>
        <translation>Prédominance des intentions pour les défunts (%1 %)</translation>
    </message>
    <message>
        <source>Sakramenty</source>
        <translation>Sacrements</translation>
    </message>
    <message>
        <source>Szczyt zawarcia małżeństw w miesiącach: %1</source>
        <translation>Pic des mariages aux mois de : %1</translation>
    </message>
    <message>
        <source>Ujemny bilans demograficzny (%1)</source>
        <translation>Solde démographique négatif (%1)</translation>
    </message>
    <message>
        <source>W wybranym okresie roku %1 liczba chrztów (%2) przewyższyła liczbę pogrzebów (%3). Stanowi to pozytywny impuls demograficzny dla wspólnoty parafialnej.</source>
        <translation>Sur la période choisie de %1, les baptêmes (%2) ont dépassé les obsèques (%3). C&apos;est un élan démographique positif pour la communauté paroissiale.</translation>
    </message>
    <message>
        <source>W wybranym okresie roku %1 odnotowano o %2 więcej pogrzebów niż chrztów. Odzwierciedla to ogólnopolską tendencję zmian demograficznych.</source>
        <translation>Sur la période choisie de %1, on compte %2 obsèques de plus que de baptêmes. Cela reflète la tendance démographique nationale.</translation>
    </message>
    <message>
        <source>Warto przedstawić parafianom krótkie podziękowanie za dotychczasowe ofiary wraz z informacją o końcowym etapie prac.</source>
        <translation>Il est bon de remercier brièvement les paroissiens pour leurs dons, en les informant de la dernière étape des travaux.</translation>
    </message>
    <message>
        <source>Warto przypominać parafianom o modlitwie dziękczynnej z okazji rocznic ślubu, urodzin, chrztu czy pomyślności w pracy i nauce.</source>
        <translation>Il est bon de rappeler aux paroissiens la prière d&apos;action de grâce pour les anniversaires de mariage, de naissance, de baptême ou la réussite au travail et dans les études.</translation>
    </message>
    <message>
        <source>Warto rozwijać duszpasterstwo rodzin oraz przygotować propozycje grup formacyjnych dla młodych rodziców.</source>
        <translation>Il vaut la peine de développer la pastorale familiale et de proposer des groupes de formation aux jeunes parents.</translation>
    </message>
    <message>
        <source>Warto udostępnić kod QR do szybkich ofiar w gablotce ogłoszeń, biuletynie parafialnym i na stronie internetowej parafii.</source>
        <translation>Pensez à proposer un code QR pour les dons rapides sur le panneau d&apos;affichage, dans le bulletin et sur le site web de la paroisse.</translation>
    </message>
    <message>
        <source>Warto w ogłoszeniach niedzielnych przypominać wiernym, że sakrament namaszczenia chorych jest sakramentem umocnienia i uzdrowienia, do którego należy wzywać kapłana odpowiednio wcześnie.</source>
        <translation>Il est bon de rappeler aux fidèles dans les annonces dominicales que l&apos;onction des malades est un sacrement de réconfort et de guérison, pour lequel il faut appeler le prêtre à temps.</translation>
    </message>
    <message>
        <source>Warto zaplanować katechezy przedmałżeńskie i spotkania w poradni rodzinnej z odpowiednim wyprzedzeniem (np. wczesną wiosną).</source>
        <translation>Il est utile de planifier la préparation au mariage et les rencontres de conseil familial bien à l&apos;avance (p. ex. au début du printemps).</translation>
    </message>
    <message>
        <source>Większość zamówionych Mszy świętych stanowią intencje za zmarłych. Stosunkowo rzadziej zamawiane są intencje dziękczynne i jubileuszowe.</source>
        <translation>La plupart des messes demandées le sont pour des défunts. Les intentions d&apos;action de grâce et de jubilé sont plus rares.</translation>
    </message>
    <message>
        <source>Wskazane jest wzmocnienie troski duszpasterskiej o seniorów i chorych (odwiedziny w pierwsze piątki, parafialny Caritas) oraz inicjatywy integrujące nowe rodziny sprowadzające się do parafii.</source>
        <translation>Il est conseillé de renforcer l&apos;accompagnement pastoral des aînés et des malades (visites des premiers vendredis, Caritas paroissiale) et d&apos;accueillir les nouvelles familles qui s&apos;installent dans la paroisse.</translation>
    </message>
    <message>
        <source>Wskaźnik otwarć wiadomości wynosi %1%. Parafianie bardzo chętnie czytają oficjalne ogłoszenia i wiadomości duszpasterskie.</source>
        <translation>Le taux d&apos;ouverture des messages est de %1 %. Les paroissiens lisent volontiers les annonces officielles et les messages pastoraux.</translation>
    </message>
    <message>
        <source>Wysoka czytelność ogłoszeń parafialnych (%1%)</source>
        <translation>Les annonces paroissiales sont très lues (%1 %)</translation>
    </message>
    <message>
        <source>Wysoka troska o sakramenty chorych (%1%)</source>
        <translation>Grand soin des sacrements des malades (%1 %)</translation>
    </message>
    <message>
        <source>Zaleca się utrzymanie stałego rytmu wysyłki (np. w piątkowy wieczór) oraz dołączanie krótkiego słowa duszpasterskiego.</source>
        <translation>Gardez un rythme d&apos;envoi régulier (p. ex. le vendredi soir) et ajoutez un court mot pastoral.</translation>
    </message>
    <message>
        <source>Zbiórki celowe na ukończeniu (%1%)</source>
        <translation>Collectes presque terminées (%1 %)</translation>
    </message>
    <message>
        <source>Zebrano łącznie %1 zł z założonych %2 zł. Do celu brakuje %3 zł.</source>
        <translation>%1 zł ont été collectés sur les %2 zł prévus. Il manque encore %3 zł.</translation>
    </message>
</context>
<context>
    <name>AnalyticsCharts</name>
    <message>
        <source>%1 (Rok %2</source>
        <translation>%1 (Année %2</translation>
    </message>
    <message>
        <source>%1 aktów</source>
        <translation>%1 actes</translation>
    </message>
    <message>
        <source>Bierzmowania</source>
        <translation>Confirmations</translation>
    </message>
    <message>
        <source>Brak danych do porównania</source>
        <translation>Aucune donnée à comparer</translation>
    </message>
    <message>
        <source>Brak danych w wybranym okresie</source>
        <translation>Aucune donnée sur la période choisie</translation>
    </message>
    <message>
        <source>Chrzty</source>
        <translation>Baptêmes</translation>
    </message>
    <message>
        <source>Pogrzeby</source>
        <translation>Obsèques</translation>
    </message>
    <message>
        <source>Rok %1</source>
        <translation>Année %1</translation>
    </message>
    <message>
        <source>Śluby</source>
        <translation>Mariages</translation>
    </message>
</context>
<context>
    <name>AnalyticsComponents</name>
    <message>
        <source>% odprawionych</source>
        <translation>% célébrées</translation>
    </message>
    <message>
        <source>% z sakramentami</source>
        <translation>% avec sacrements</translation>
    </message>
    <message>
        <source>%1 lat</source>
        <translation>%1 ans</translation>
    </message>
    <message>
        <source>%1 wysyłek)</source>
        <translation>%1 envois)</translation>
    </message>
    <message>
        <source>%1 zł</source>
        <translation>%1 zł</translation>
    </message>
    <message numerus="yes">
        <source>%n chłopców</source>
        <translation>
            <numerusform>%n garçon</numerusform>
            <numerusform>%n garçons</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n dziewczynek</source>
        <translation>
            <numerusform>%n fille</numerusform>
            <numerusform>%n filles</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n konkordatowych</source>
        <translation>
            <numerusform>%n concordataire</numerusform>
            <numerusform>%n concordataires</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n mieszkańców</source>
        <translation>
            <numerusform>%n habitant</numerusform>
            <numerusform>%n habitants</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n wpłat</source>
        <translation>
            <numerusform>%n versement</numerusform>
            <numerusform>%n versements</numerusform>
        </translation>
    </message>
    <message>
        <source>Bierzmowania</source>
        <translation>Confirmations</translation>
    </message>
    <message>
        <source>Bilans naturalny</source>
        <translation>Solde naturel</translation>
    </message>
    <message>
        <source>Brak intencji</source>
        <translation>Aucune intention</translation>
    </message>
    <message>
        <source>Brak w tym roku</source>
        <translation>Aucune cette année</translation>
    </message>
    <message>
        <source>Brak wysyłek</source>
        <translation>Aucun envoi</translation>
    </message>
    <message>
        <source>Brak zgonów</source>
        <translation>Aucun décès</translation>
    </message>
    <message>
        <source>Chrzty święte</source>
        <translation>Baptêmes</translation>
    </message>
    <message>
        <source>Duszpasterstwo, finanse i wspólnota parafialna</source>
        <translation>Pastorale, finances et communauté paroissiale</translation>
    </message>
    <message>
        <source>Intencje mszalne</source>
        <translation>Intentions de messe</translation>
    </message>
    <message>
        <source>Ofiary i darowizny</source>
        <translation>Offrandes et dons</translation>
    </message>
    <message>
        <source>Pogrzeby</source>
        <translation>Obsèques</translation>
    </message>
    <message>
        <source>Przyrost</source>
        <translation>Hausse</translation>
    </message>
    <message>
        <source>Rodziny i parafianie</source>
        <translation>Familles et paroissiens</translation>
    </message>
    <message>
        <source>Ruch sakramentalny i bilans naturalny</source>
        <translation>Vie sacramentelle et solde naturel</translation>
    </message>
    <message>
        <source>Szafarz: Biskup</source>
        <translation>Ministre : évêque</translation>
    </message>
    <message>
        <source>Ubytek</source>
        <translation>Baisse</translation>
    </message>
    <message>
        <source>Wiadomości i biuletyn</source>
        <translation>Messages et bulletin</translation>
    </message>
    <message>
        <source>Wskaźnik otwarć (</source>
        <translation>Taux d&apos;ouverture (</translation>
    </message>
    <message>
        <source>Wykres kołowy</source>
        <translation>Graphique circulaire</translation>
    </message>
    <message>
        <source>Wykres liniowy</source>
        <translation>Graphique linéaire</translation>
    </message>
    <message>
        <source>Wykres słupkowy</source>
        <translation>Histogramme</translation>
    </message>
    <message>
        <source>Śluby</source>
        <translation>Mariages</translation>
    </message>
    <message>
        <source>Średnia %1</source>
        <translation>Moyenne %1</translation>
    </message>
</context>
<context>
    <name>AnalyticsDashboardPage</name>
    <message>
        <source>%1 • Rok %2 • Zestawienie posług duszpasterskich i kartotek</source>
        <translation>%1 • Année %2 • Récapitulatif des services pastoraux et des fichiers</translation>
    </message>
    <message>
        <source>Bieżący</source>
        <translation>En cours</translation>
    </message>
    <message>
        <source>Cały rok</source>
        <translation>Toute l&apos;année</translation>
    </message>
    <message>
        <source>Eksport</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Generuj raport PDF</source>
        <translation>Générer le rapport PDF</translation>
    </message>
    <message>
        <source>I kwartał (sty–mar)</source>
        <translation>1er trimestre (janv.–mars)</translation>
    </message>
    <message>
        <source>II kwartał (kwi–cze)</source>
        <translation>2e trimestre (avr.–juin)</translation>
    </message>
    <message>
        <source>III kwartał (lip–wrz)</source>
        <translation>3e trimestre (juil.–sept.)</translation>
    </message>
    <message>
        <source>IV kwartał (paź–gru)</source>
        <translation>4e trimestre (oct.–déc.)</translation>
    </message>
    <message>
        <source>Intencje</source>
        <translation>Intentions</translation>
    </message>
    <message>
        <source>Kancelaria  /  Statystyki</source>
        <translation>Secrétariat  /  Statistiques</translation>
    </message>
    <message>
        <source>Komunikacja</source>
        <translation>Communication</translation>
    </message>
    <message>
        <source>Kopiuj podsumowanie</source>
        <translation>Copier le résumé</translation>
    </message>
    <message>
        <source>Odśwież dane</source>
        <translation>Actualiser les données</translation>
    </message>
    <message>
        <source>Ofiary</source>
        <translation>Offrandes</translation>
    </message>
    <message>
        <source>Ostatnie 3 lata</source>
        <translation>3 dernières années</translation>
    </message>
    <message>
        <source>Parafia</source>
        <translation>Paroisse</translation>
    </message>
    <message>
        <source>Porównaj</source>
        <translation>Comparer</translation>
    </message>
    <message>
        <source>Porównaj (</source>
        <translation>Comparer (</translation>
    </message>
    <message>
        <source>Problem z wczytaniem danych analitycznych</source>
        <translation>Impossible de charger les statistiques</translation>
    </message>
    <message>
        <source>Przegląd</source>
        <translation>Vue d&apos;ensemble</translation>
    </message>
    <message>
        <source>Raport PDF</source>
        <translation>Rapport PDF</translation>
    </message>
    <message>
        <source>Roczniki do zestawienia</source>
        <translation>Années à comparer</translation>
    </message>
    <message>
        <source>Rodziny</source>
        <translation>Familles</translation>
    </message>
    <message>
        <source>Rok %1</source>
        <translation>Année %1</translation>
    </message>
    <message>
        <source>Sakramenty</source>
        <translation>Sacrements</translation>
    </message>
    <message>
        <source>Skopiowano podsumowanie duszpasterskie do schowka</source>
        <translation>Le résumé pastoral a été copié dans le presse-papiers</translation>
    </message>
    <message>
        <source>Spróbuj ponownie</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Statystyki</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Wieloletnie</source>
        <translation>Pluriannuel</translation>
    </message>
    <message>
        <source>Więcej opcji</source>
        <translation>Plus d&apos;options</translation>
    </message>
    <message>
        <source>Wybierz lata porównawcze na wykresach</source>
        <translation>Choisissez les années à comparer dans les graphiques</translation>
    </message>
    <message>
        <source>Zastosuj wybrane roczniki</source>
        <translation>Appliquer les années choisies</translation>
    </message>
    <message>
        <source>Zaznacz lata, które mają być zestawione na wykresach i w tabeli porównawczej:</source>
        <translation>Cochez les années à comparer dans les graphiques et le tableau comparatif :</translation>
    </message>
    <message>
        <source>✔ Zastosuj</source>
        <translation>✔ Appliquer</translation>
    </message>
    <message>
        <source>✦ Wskazówki</source>
        <translation>✦ Conseils</translation>
    </message>
</context>
<context>
    <name>AnalyticsExportDialog</name>
    <message>
        <source>Arkusz CSV (Microsoft Excel / kalkulator)</source>
        <translation>Feuille CSV (Microsoft Excel / tableur)</translation>
    </message>
    <message>
        <source>Błąd eksportu: %1</source>
        <translation>Échec de l&apos;export : %1</translation>
    </message>
    <message>
        <source>Błąd generowania PDF: %1</source>
        <translation>Échec de la génération du PDF : %1</translation>
    </message>
    <message>
        <source>Błąd ładowania danych: %1</source>
        <translation>Échec du chargement des données : %1</translation>
    </message>
    <message>
        <source>Eksport CSV ukończony.</source>
        <translation>Export CSV terminé.</translation>
    </message>
    <message>
        <source>Eksport i druk raportu analitycznego</source>
        <translation>Export et impression du rapport statistique</translation>
    </message>
    <message>
        <source>Generowanie dokumentu PDF...</source>
        <translation>Génération du document PDF...</translation>
    </message>
    <message>
        <source>Generowanie pliku CSV...</source>
        <translation>Génération du fichier CSV...</translation>
    </message>
    <message>
        <source>Gotowe, czytelne sprawozdanie statystyczno-duszpasterskie dla kurii diecezjalnej, rady parafialnej i do archiwum.</source>
        <translation>Un rapport statistique et pastoral prêt et lisible pour la curie diocésaine, le conseil paroissial et les archives.</translation>
    </message>
    <message>
        <source>Kopiuj podsumowanie duszpasterskie (tekst)</source>
        <translation>Copier le résumé pastoral (texte)</translation>
    </message>
    <message>
        <source>Oficjalny raport PDF (format A4)</source>
        <translation>Rapport PDF officiel (A4)</translation>
    </message>
    <message>
        <source>Parafia</source>
        <translation>Paroisse</translation>
    </message>
    <message>
        <source>Pomyślnie wyeksportowano do: %1</source>
        <translation>Exporté vers : %1</translation>
    </message>
    <message>
        <source>Raport PDF został wygenerowany pomyślnie.</source>
        <translation>Le rapport PDF a été généré.</translation>
    </message>
    <message>
        <source>Skopiowano podsumowanie do schowka.</source>
        <translation>Le résumé a été copié dans le presse-papiers.</translation>
    </message>
    <message>
        <source>Tabela</source>
        <translation>Tableau</translation>
    </message>
    <message>
        <source>Wybierz format eksportu sprawozdania dla roku %1</source>
        <translation>Choisissez le format d&apos;export du rapport pour l&apos;année %1</translation>
    </message>
    <message>
        <source>Wygenerowano raport PDF: %1</source>
        <translation>Rapport PDF généré : %1</translation>
    </message>
    <message>
        <source>Zalecany</source>
        <translation>Recommandé</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Zawiera tabele danych: chrzty, śluby, zgony, intencje, ofiary, rozkład miesięczny i porównanie wieloletnie.</source>
        <translation>Contient les tableaux de données : baptêmes, mariages, décès, intentions, offrandes, répartition mensuelle et comparaison pluriannuelle.</translation>
    </message>
    <message>
        <source>Zestawienia A4 dla kurii diecezjalnej, arkusze kalkulacyjne oraz podsumowanie</source>
        <translation>Récapitulatifs A4 pour la curie diocésaine, tableurs et résumé</translation>
    </message>
    <message>
        <source>Zwięzłe podsumowanie tekstowe ze wszystkimi kluczowymi wnioskami i wskaźnikami, gotowe do wklejenia do ogłoszeń lub e-maila.</source>
        <translation>Un résumé court avec toutes les conclusions et tous les indicateurs clés, prêt à coller dans des annonces ou un e-mail.</translation>
    </message>
    <message>
        <source>nieznany błąd</source>
        <translation>erreur inconnue</translation>
    </message>
</context>
<context>
    <name>AnalyticsModels</name>
    <message>
        <source>Cze</source>
        <translation>Juin</translation>
    </message>
    <message>
        <source>Gru</source>
        <translation>Déc.</translation>
    </message>
    <message>
        <source>Kwi</source>
        <translation>Avr.</translation>
    </message>
    <message>
        <source>Lip</source>
        <translation>Juil.</translation>
    </message>
    <message>
        <source>Lis</source>
        <translation>Nov.</translation>
    </message>
    <message>
        <source>Lut</source>
        <translation>Févr.</translation>
    </message>
    <message>
        <source>Maj</source>
        <translation>Mai</translation>
    </message>
    <message>
        <source>Mar</source>
        <translation>Mars</translation>
    </message>
    <message>
        <source>Paź</source>
        <translation>Oct.</translation>
    </message>
    <message>
        <source>Sie</source>
        <translation>Août</translation>
    </message>
    <message>
        <source>Sty</source>
        <translation>Janv.</translation>
    </message>
    <message>
        <source>Wrz</source>
        <translation>Sept.</translation>
    </message>
</context>
<context>
    <name>AnalyticsTabs</name>
    <message>
        <source>
  Wskazówka: %1</source>
        <translation>
  Conseil : %1</translation>
    </message>
    <message>
        <source>%1 zł</source>
        <translation>%1 zł</translation>
    </message>
    <message>
        <source>1 osoba</source>
        <translation>1 personne</translation>
    </message>
    <message>
        <source>2 osoby</source>
        <translation>2 personnes</translation>
    </message>
    <message>
        <source>3–4 osoby</source>
        <translation>3–4 personnes</translation>
    </message>
    <message>
        <source>5 i więcej osób</source>
        <translation>5 personnes ou plus</translation>
    </message>
    <message>
        <source>Aktywne roczniki w zestawieniu:</source>
        <translation>Années comparées :</translation>
    </message>
    <message>
        <source>Alfabetycznie</source>
        <translation>Alphabétique</translation>
    </message>
    <message>
        <source>Bez sakramentów</source>
        <translation>Sans sacrements</translation>
    </message>
    <message>
        <source>Bierzmowania</source>
        <translation>Confirmations</translation>
    </message>
    <message>
        <source>Bilans posług sakramentalnych</source>
        <translation>Bilan des services sacramentels</translation>
    </message>
    <message>
        <source>Biuletyn i ogłoszenia</source>
        <translation>Bulletin et annonces</translation>
    </message>
    <message>
        <source>Brak danych o celebransach</source>
        <translation>Aucune donnée sur les célébrants</translation>
    </message>
    <message>
        <source>Brak danych porównawczych</source>
        <translation>Aucune donnée comparative</translation>
    </message>
    <message>
        <source>Centrum wiadomości i biuletynu</source>
        <translation>Centre des messages et du bulletin</translation>
    </message>
    <message>
        <source>Chrzty</source>
        <translation>Baptêmes</translation>
    </message>
    <message>
        <source>Chrzty według wieku</source>
        <translation>Baptêmes par âge</translation>
    </message>
    <message>
        <source>Chrzty święte — rozkład miesięczny</source>
        <translation>Baptêmes — répartition mensuelle</translation>
    </message>
    <message>
        <source>Domyślna kolejność</source>
        <translation>Ordre par défaut</translation>
    </message>
    <message>
        <source>Dorośli (18–65 lat)</source>
        <translation>Adultes (18–65 ans)</translation>
    </message>
    <message>
        <source>Dorośli (powyżej 7 lat)</source>
        <translation>Adultes (plus de 7 ans)</translation>
    </message>
    <message>
        <source>Dynamika wpływów i ofiar</source>
        <translation>Évolution des recettes et offrandes</translation>
    </message>
    <message>
        <source>Dzieci (1–7 lat)</source>
        <translation>Enfants (1–7 ans)</translation>
    </message>
    <message>
        <source>Dzieci (do 18 lat)</source>
        <translation>Enfants (moins de 18 ans)</translation>
    </message>
    <message>
        <source>Dziecko</source>
        <translation>Enfant</translation>
    </message>
    <message>
        <source>Dziękczynno-błagalna</source>
        <translation>Action de grâce et supplication</translation>
    </message>
    <message>
        <source>Formy prawne małżeństwa</source>
        <translation>Formes juridiques du mariage</translation>
    </message>
    <message>
        <source>Fundusz remontowy</source>
        <translation>Fonds de rénovation</translation>
    </message>
    <message>
        <source>Gotówka</source>
        <translation>Espèces</translation>
    </message>
    <message>
        <source>Gotówka i płatności elektroniczne</source>
        <translation>Espèces et paiements électroniques</translation>
    </message>
    <message>
        <source>Gregoriańska</source>
        <translation>Grégorienne</translation>
    </message>
    <message>
        <source>Głowa rodziny / mąż</source>
        <translation>Chef de famille / mari</translation>
    </message>
    <message>
        <source>Główne źródła wpływów</source>
        <translation>Principales sources de recettes</translation>
    </message>
    <message>
        <source>Główne źródła wpływów parafialnych</source>
        <translation>Principales sources de recettes de la paroisse</translation>
    </message>
    <message>
        <source>Inna forma wpłaty</source>
        <translation>Autre moyen de paiement</translation>
    </message>
    <message>
        <source>Inne</source>
        <translation>Autres</translation>
    </message>
    <message>
        <source>Inne ofiary</source>
        <translation>Autres offrandes</translation>
    </message>
    <message>
        <source>Inny domownik</source>
        <translation>Autre membre du foyer</translation>
    </message>
    <message>
        <source>Intencje</source>
        <translation>Intentions</translation>
    </message>
    <message>
        <source>Intencje mszalne</source>
        <translation>Intentions de messe</translation>
    </message>
    <message>
        <source>Jubileuszowa</source>
        <translation>Jubilé</translation>
    </message>
    <message>
        <source>Kartoteka parafian:</source>
        <translation>Fichier des paroissiens :</translation>
    </message>
    <message>
        <source>Kartoteka rodzin</source>
        <translation>Fichier des familles</translation>
    </message>
    <message>
        <source>Kolęda duszpasterska</source>
        <translation>Visite pastorale</translation>
    </message>
    <message>
        <source>Komunikacja parafialna:</source>
        <translation>Communication paroissiale :</translation>
    </message>
    <message>
        <source>Konkordatowe</source>
        <translation>Concordataires</translation>
    </message>
    <message>
        <source>Konkordatowe, kanoniczne oraz z dyspensą</source>
        <translation>Concordataires, canoniques et avec dispense</translation>
    </message>
    <message>
        <source>Kopiuj wnioski do schowka</source>
        <translation>Copier les conclusions dans le presse-papiers</translation>
    </message>
    <message>
        <source>Księga bierzmowanych</source>
        <translation>Registre des confirmations</translation>
    </message>
    <message>
        <source>Księga chrztów</source>
        <translation>Registre des baptêmes</translation>
    </message>
    <message>
        <source>Księga finansów:</source>
        <translation>Livre des finances :</translation>
    </message>
    <message>
        <source>Księga intencji mszalnych</source>
        <translation>Livre des intentions de messe</translation>
    </message>
    <message>
        <source>Księga intencji:</source>
        <translation>Livre des intentions :</translation>
    </message>
    <message>
        <source>Księga małżeństw</source>
        <translation>Registre des mariages</translation>
    </message>
    <message>
        <source>Księga ofiar i darowizn</source>
        <translation>Livre des offrandes et dons</translation>
    </message>
    <message>
        <source>Księga zmarłych</source>
        <translation>Registre des défunts</translation>
    </message>
    <message>
        <source>Księgi i kartoteki:</source>
        <translation>Registres et fichiers :</translation>
    </message>
    <message>
        <source>Księgi sakramentów:</source>
        <translation>Registres des sacrements :</translation>
    </message>
    <message>
        <source>Liczba intencji w ciągu roku</source>
        <translation>Intentions au fil de l&apos;année</translation>
    </message>
    <message>
        <source>Liczba posług duszpasterskich w %1 roku</source>
        <translation>Services pastoraux en %1</translation>
    </message>
    <message>
        <source>Liczba posług w %1 roku</source>
        <translation>Services en %1</translation>
    </message>
    <message>
        <source>Metody płatności</source>
        <translation>Modes de paiement</translation>
    </message>
    <message>
        <source>Metody płatności (gotówka i płatności elektroniczne)</source>
        <translation>Modes de paiement (espèces et électronique)</translation>
    </message>
    <message>
        <source>Najliczniejsze ulice w parafii</source>
        <translation>Les rues les plus peuplées de la paroisse</translation>
    </message>
    <message>
        <source>Niemowlęta (do 1. roku)</source>
        <translation>Nourrissons (moins d&apos;un an)</translation>
    </message>
    <message>
        <source>Niemowlęta, dzieci oraz dorośli</source>
        <translation>Nourrissons, enfants et adultes</translation>
    </message>
    <message>
        <source>Obłożenie liturgiczne w poszczególne dni tygodnia</source>
        <translation>Occupation liturgique selon les jours de la semaine</translation>
    </message>
    <message>
        <source>Obłożenie w poszczególne dni</source>
        <translation>Occupation par jour</translation>
    </message>
    <message>
        <source>Obłożenie według duszpasterzy</source>
        <translation>Répartition par prêtre</translation>
    </message>
    <message>
        <source>Ofiary</source>
        <translation>Offrandes</translation>
    </message>
    <message>
        <source>Ostatnie 3 lata</source>
        <translation>3 dernières années</translation>
    </message>
    <message>
        <source>Parafian</source>
        <translation>Paroissiens</translation>
    </message>
    <message>
        <source>Podział intencji według kapłanów odprawiających</source>
        <translation>Intentions par prêtre célébrant</translation>
    </message>
    <message>
        <source>Podział według celów i kategorii</source>
        <translation>Par objet et catégorie</translation>
    </message>
    <message>
        <source>Podział według funkcji</source>
        <translation>Par rôle</translation>
    </message>
    <message>
        <source>Podział według funkcji w kartach rodzinnych</source>
        <translation>Par rôle dans les fiches familiales</translation>
    </message>
    <message>
        <source>Podział według kapłanów</source>
        <translation>Par prêtre</translation>
    </message>
    <message>
        <source>Podziękowania i raporty</source>
        <translation>Remerciements et rapports</translation>
    </message>
    <message>
        <source>Pogrzeby</source>
        <translation>Obsèques</translation>
    </message>
    <message>
        <source>Pogrzeby według wieku zmarłych</source>
        <translation>Obsèques par âge des défunts</translation>
    </message>
    <message>
        <source>Porównanie lat: %1</source>
        <translation>Années comparées : %1</translation>
    </message>
    <message>
        <source>Porównanie wolumenu w latach: %1</source>
        <translation>Volume comparé sur les années : %1</translation>
    </message>
    <message>
        <source>Posługi</source>
        <translation>Services</translation>
    </message>
    <message>
        <source>Przelew bankowy</source>
        <translation>Virement bancaire</translation>
    </message>
    <message>
        <source>Rejony z największą liczbą mieszkańców</source>
        <translation>Secteurs les plus habités</translation>
    </message>
    <message>
        <source>Rodzin</source>
        <translation>Familles</translation>
    </message>
    <message>
        <source>Rodziny</source>
        <translation>Familles</translation>
    </message>
    <message>
        <source>Rok %1</source>
        <translation>Année %1</translation>
    </message>
    <message>
        <source>Rok %1 (baza)</source>
        <translation>Année %1 (base)</translation>
    </message>
    <message>
        <source>Rozkład intencji według dni tygodnia</source>
        <translation>Intentions par jour de la semaine</translation>
    </message>
    <message>
        <source>Rozkład wpływów parafialnych według kategorii (</source>
        <translation>Recettes de la paroisse par catégorie (</translation>
    </message>
    <message>
        <source>Rozkład wpływów według kategorii (</source>
        <translation>Recettes par catégorie (</translation>
    </message>
    <message>
        <source>Sakrament małżeństwa — sezonowość ślubna</source>
        <translation>Mariage — saisonnalité des mariages</translation>
    </message>
    <message>
        <source>Sakramenty</source>
        <translation>Sacrements</translation>
    </message>
    <message>
        <source>Seniorzy (powyżej 65 lat)</source>
        <translation>Seniors (plus de 65 ans)</translation>
    </message>
    <message>
        <source>Skopiowano wnioski do schowka</source>
        <translation>Les conclusions ont été copiées dans le presse-papiers</translation>
    </message>
    <message>
        <source>Struktura finansowa ofiar</source>
        <translation>Structure financière des offrandes</translation>
    </message>
    <message>
        <source>Struktura ról w rodzinie</source>
        <translation>Rôles dans la famille</translation>
    </message>
    <message>
        <source>Struktura tematyczna wiadomości</source>
        <translation>Messages par thème</translation>
    </message>
    <message>
        <source>Struktura typów intencji</source>
        <translation>Intentions par type</translation>
    </message>
    <message>
        <source>Struktura wiekowa parafian</source>
        <translation>Pyramide des âges des paroissiens</translation>
    </message>
    <message>
        <source>Suma</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Suma stypendiów: %1 PLN</source>
        <translation>Total des honoraires : %1 PLN</translation>
    </message>
    <message numerus="yes">
        <source>Suma: %n chrztów w %1 roku</source>
        <translation>
            <numerusform>Total : %n baptême en %1</numerusform>
            <numerusform>Total : %n baptêmes en %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Suma: %n chrztów w %1 roku (%2, %3)</source>
        <translation>
            <numerusform>Total : %n baptême en %1 (%2, %3)</numerusform>
            <numerusform>Total : %n baptêmes en %1 (%2, %3)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Suma: %n intencji (Średnia: %1 zł)</source>
        <translation>
            <numerusform>Total : %n intention (moyenne : %1 zł)</numerusform>
            <numerusform>Total : %n intentions (moyenne : %1 zł)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Suma: %n intencji (Średnie stypendium: %1 zł)</source>
        <translation>
            <numerusform>Total : %n intention (honoraires moyens : %1 zł)</numerusform>
            <numerusform>Total : %n intentions (honoraires moyens : %1 zł)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Suma: %n ślubów</source>
        <translation>
            <numerusform>Total : %n mariage</numerusform>
            <numerusform>Total : %n mariages</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Suma: %n ślubów (Średnia wieku: %1 / %2 lat)</source>
        <translation>
            <numerusform>Total : %n mariage (âge moyen : %1 / %2 ans)</numerusform>
            <numerusform>Total : %n mariages (âge moyen : %1 / %2 ans)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Suma: %n ślubów w %1 roku</source>
        <translation>
            <numerusform>Total : %n mariage en %1</numerusform>
            <numerusform>Total : %n mariages en %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Szansa rozwoju</source>
        <translation>Piste de développement</translation>
    </message>
    <message>
        <source>Tabela porównawcza wskaźników (wartości i dynamika %)</source>
        <translation>Tableau comparatif des indicateurs (valeurs et évolution %)</translation>
    </message>
    <message>
        <source>Taca niedzielna</source>
        <translation>Quête dominicale</translation>
    </message>
    <message>
        <source>Terminal / BLIK</source>
        <translation>Terminal / BLIK</translation>
    </message>
    <message>
        <source>Trend wzrostowy</source>
        <translation>Tendance à la hausse</translation>
    </message>
    <message>
        <source>Tylko kanoniczne</source>
        <translation>Canoniques seulement</translation>
    </message>
    <message>
        <source>Udział płatności bezgotówkowych i tradycyjnych</source>
        <translation>Part des paiements sans espèces et en espèces</translation>
    </message>
    <message>
        <source>Uwaga demograficzna</source>
        <translation>Remarque démographique</translation>
    </message>
    <message>
        <source>Warta uwagi zmiana</source>
        <translation>Changement notable</translation>
    </message>
    <message>
        <source>Według dynamiki wzrostu</source>
        <translation>Par croissance</translation>
    </message>
    <message>
        <source>Wielkość gospodarstw domowych</source>
        <translation>Taille des foyers</translation>
    </message>
    <message>
        <source>Wieloletnie zestawienie posług sakramentalnych</source>
        <translation>Services sacramentels sur plusieurs années</translation>
    </message>
    <message>
        <source>Wnioski i spostrzeżenia duszpasterskie</source>
        <translation>Conclusions et observations pastorales</translation>
    </message>
    <message>
        <source>Wpłat</source>
        <translation>Versements</translation>
    </message>
    <message>
        <source>Wpływy w kolejnych miesiącach</source>
        <translation>Recettes par mois</translation>
    </message>
    <message>
        <source>Wpływy w kolejnych miesiącach roku</source>
        <translation>Recettes mois par mois</translation>
    </message>
    <message>
        <source>Wskazówka duszpasterska</source>
        <translation>Conseil pastoral</translation>
    </message>
    <message>
        <source>Wskaźnik / metryka</source>
        <translation>Indicateur / mesure</translation>
    </message>
    <message>
        <source>Wskaźnik kliknięć (CTR)</source>
        <translation>Taux de clics (CTR)</translation>
    </message>
    <message>
        <source>Wskaźnik otwarć (OR)</source>
        <translation>Taux d&apos;ouverture (OR)</translation>
    </message>
    <message>
        <source>Wskaźnik zaopatrzenia: %1</source>
        <translation>Part avec sacrements : %1</translation>
    </message>
    <message>
        <source>Wskaźniki zaangażowania odbiorców</source>
        <translation>Engagement des destinataires</translation>
    </message>
    <message>
        <source>Wsparcie stałe</source>
        <translation>Soutien régulier</translation>
    </message>
    <message>
        <source>Wszystkie</source>
        <translation>Toutes</translation>
    </message>
    <message>
        <source>Wszystkie (</source>
        <translation>Toutes (</translation>
    </message>
    <message>
        <source>Wydarzenia duszpasterskie</source>
        <translation>Événements pastoraux</translation>
    </message>
    <message>
        <source>Wysyłek</source>
        <translation>Envois</translation>
    </message>
    <message>
        <source>Z dyspensą</source>
        <translation>Avec dispense</translation>
    </message>
    <message>
        <source>Z sakramentami</source>
        <translation>Avec sacrements</translation>
    </message>
    <message>
        <source>Za zmarłych</source>
        <translation>Pour les défunts</translation>
    </message>
    <message>
        <source>Zaopatrzenie sakramentami chorych przed śmiercią</source>
        <translation>Sacrements des malades reçus avant le décès</translation>
    </message>
    <message>
        <source>Zbiórki celowe</source>
        <translation>Collectes ciblées</translation>
    </message>
    <message>
        <source>Zestawienie miesięczne</source>
        <translation>Récapitulatif mensuel</translation>
    </message>
    <message>
        <source>Zgony</source>
        <translation>Décès</translation>
    </message>
    <message>
        <source>Zmiany procentowe obliczane względem roku bazowego (</source>
        <translation>Évolutions en % par rapport à l&apos;année de base (</translation>
    </message>
    <message>
        <source>Zwiń ▲</source>
        <translation>Réduire ▲</translation>
    </message>
    <message>
        <source>chrztów</source>
        <translation>baptêmes</translation>
    </message>
    <message>
        <source>osób</source>
        <translation>personnes</translation>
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
        <translation>Total des honoraires de l&apos;année : %1 PLN</translation>
    </message>
    <message>
        <source>Łączna suma: %1 PLN</source>
        <translation>Total : %1 PLN</translation>
    </message>
    <message>
        <source>Łączna suma: %1 PLN (Średnia: %2 zł na wpłatę)</source>
        <translation>Total : %1 PLN (moyenne : %2 zł par versement)</translation>
    </message>
    <message>
        <source>Łącznie %1 przygotowanych wysyłek</source>
        <translation>Au total %1 envois préparés</translation>
    </message>
    <message>
        <source>Łącznie %1 przygotowanych wysyłek i ogłoszeń</source>
        <translation>Au total %1 envois et annonces préparés</translation>
    </message>
    <message>
        <source>Łącznie dostarczonych wiadomości: %1</source>
        <translation>Messages remis au total : %1</translation>
    </message>
    <message>
        <source>Łącznie: %1 parafian</source>
        <translation>Au total : %1 paroissiens</translation>
    </message>
    <message>
        <source>Łącznie: %1 parafian w kartotece</source>
        <translation>Au total : %1 paroissiens dans le fichier</translation>
    </message>
    <message>
        <source>Łącznie: %1 pogrzebów</source>
        <translation>Au total : %1 obsèques</translation>
    </message>
    <message>
        <source>Łącznie: %1 pogrzebów chrześcijańskich</source>
        <translation>Au total : %1 obsèques chrétiennes</translation>
    </message>
    <message>
        <source>Śluby</source>
        <translation>Mariages</translation>
    </message>
    <message>
        <source>Średnia kliknięć: 8%</source>
        <translation>Clics moyens : 8 %</translation>
    </message>
    <message>
        <source>Średnia parafialna: 28%</source>
        <translation>Moyenne paroissiale : 28 %</translation>
    </message>
    <message>
        <source>Średnia: %1 os./rodzinę</source>
        <translation>Moyenne : %1 pers./famille</translation>
    </message>
    <message>
        <source>Średnia: %1 osoby na rodzinę</source>
        <translation>Moyenne : %1 personnes par famille</translation>
    </message>
    <message>
        <source>Średnie wskaźniki otwarć i reakcji parafian na wiadomości</source>
        <translation>Taux moyens d&apos;ouverture et de réaction des paroissiens</translation>
    </message>
    <message>
        <source>ślubów</source>
        <translation>mariages</translation>
    </message>
    <message>
        <source>Żona / matka</source>
        <translation>Épouse / mère</translation>
    </message>
</context>
<context>
    <name>AppDialog</name>
    <message>
        <source>Anuluj</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Potwierdź</source>
        <translation>Confirmer</translation>
    </message>
    <message>
        <source>Usuń</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>AppHealth</name>
    <message>
        <source>Aplikacja w tle aktualizuje dane z serwerem.</source>
        <translation>L&apos;application met à jour ses données avec le serveur en arrière-plan.</translation>
    </message>
    <message>
        <source>Brak połączenia z internetem. Aplikacja pracuje offline.</source>
        <translation>Pas de connexion Internet. L&apos;application fonctionne hors ligne.</translation>
    </message>
    <message>
        <source>Brak połączenia z siecią. Zmiany są bezpiecznie zapisywane lokalnie w urządzeniu.</source>
        <translation>Pas de connexion réseau. Les modifications sont conservées en sécurité sur l&apos;appareil.</translation>
    </message>
    <message numerus="yes">
        <source>Błąd synchronizacji! %n wpisów nie mogło zostać wysłanych.</source>
        <translation>
            <numerusform>Erreur de synchronisation ! %n entrée n&apos;a pas pu être envoyée.</numerusform>
            <numerusform>Erreur de synchronisation ! %n entrées n&apos;ont pas pu être envoyées.</numerusform>
        </translation>
    </message>
    <message>
        <source>Niektóre dane nie mogły zostać przesłane do chmury. Przekaż poniższy raport deweloperowi.</source>
        <translation>Certaines données n&apos;ont pas pu être envoyées en ligne. Transmettez le rapport ci-dessous au développeur.</translation>
    </message>
    <message>
        <source>Oczekujące zmiany (</source>
        <translation>Modifications en attente (</translation>
    </message>
    <message>
        <source>Połączono z bazą danych Supabase. Stan prawidłowy.</source>
        <translation>Connecté à la base Supabase. État normal.</translation>
    </message>
    <message>
        <source>Synchronizowanie zmian...</source>
        <translation>Synchronisation des modifications...</translation>
    </message>
    <message>
        <source>Trwa przygotowywanie wpisów do wysłania do chmury.</source>
        <translation>Les entrées sont en préparation pour l&apos;envoi en ligne.</translation>
    </message>
    <message>
        <source>Trwa synchronizacja danych...</source>
        <translation>Synchronisation des données...</translation>
    </message>
    <message>
        <source>Trwa wymiana danych z serwerem Supabase...</source>
        <translation>Échange de données avec le serveur Supabase...</translation>
    </message>
    <message>
        <source>Tryb pracy offline</source>
        <translation>Mode hors ligne</translation>
    </message>
    <message>
        <source>Wszystkie dane zsynchronizowane.</source>
        <translation>Toutes les données sont synchronisées.</translation>
    </message>
    <message>
        <source>Wszystkie kartoteki i części aplikacji są zsynchronizowane i działają prawidłowo.</source>
        <translation>Tous les fichiers et parties de l&apos;application sont synchronisés et fonctionnent correctement.</translation>
    </message>
    <message>
        <source>Wszystko w porządku</source>
        <translation>Tout va bien</translation>
    </message>
    <message>
        <source>Wykryto %1 błędów wysyłu w kolejce synchronizacji.</source>
        <translation>%1 erreurs d&apos;envoi dans la file de synchronisation.</translation>
    </message>
    <message>
        <source>Wykryto błąd synchronizacji!</source>
        <translation>Une erreur de synchronisation a été détectée !</translation>
    </message>
    <message>
        <source>Zaktualizowano (pobrano: %1, wysłano: %2).</source>
        <translation>Mis à jour (%1 reçus, %2 envoyés).</translation>
    </message>
    <message>
        <source>Zapisane lokalnie (oczekuje na połączenie z siecią).</source>
        <translation>Enregistré localement (en attente du réseau).</translation>
    </message>
</context>
<context>
    <name>AppHealthStatusDialog</name>
    <message>
        <source>Aplikacja jest aktualna. Ciche aktualizacje są aktywne.</source>
        <translation>L&apos;application est à jour. Les mises à jour silencieuses sont actives.</translation>
    </message>
    <message>
        <source>Audyt danych</source>
        <translation>Audit des données</translation>
    </message>
    <message>
        <source>Baza lokalna działa natychmiastowo w trybie offline-first.</source>
        <translation>La base locale fonctionne instantanément en mode offline-first.</translation>
    </message>
    <message>
        <source>Błąd!</source>
        <translation>Erreur !</translation>
    </message>
    <message>
        <source>Diagnostyka bazy lokalnej SQLite, kolejki outbox i replikacji z chmurą</source>
        <translation>Diagnostic de la base SQLite locale, file d&apos;attente outbox et réplication cloud</translation>
    </message>
    <message>
        <source>Nowa wersja v%1 pobrana w tle – gotowa do zaaplikowania.</source>
        <translation>Nouvelle version v%1 téléchargée en arrière-plan – prête à être appliquée.</translation>
    </message>
    <message>
        <source>Odrzucone zmiany zostaną usunięte z kolejki i nie trafią do bazy chmurowej.</source>
        <translation>Les modifications refusées seront retirées de la file et n&apos;atteindront pas la base en ligne.</translation>
    </message>
    <message>
        <source>Poniższe rekordy napotkały błąd walidacji lub klucza obcego podczas wysyłki do bazy chmurowej.</source>
        <translation>Les enregistrements ci-dessous ont rencontré une erreur de validation ou de clé étrangère lors de l&apos;envoi vers la base en ligne.</translation>
    </message>
    <message>
        <source>Ponów próbę</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Przywróć do kolejki i wyślij ponownie</source>
        <translation>Remettre dans la file et renvoyer</translation>
    </message>
    <message>
        <source>Próby: %1/10</source>
        <translation>Tentatives : %1/10</translation>
    </message>
    <message>
        <source>Sprawdzanie dostępności aktualizacji w tle...</source>
        <translation>Recherche de mises à jour en arrière-plan...</translation>
    </message>
    <message>
        <source>Sprawdzanie dostępności nowej wersji...</source>
        <translation>Recherche d&apos;une nouvelle version...</translation>
    </message>
    <message>
        <source>Sprawdź</source>
        <translation>Vérifier</translation>
    </message>
    <message>
        <source>Stan systemu</source>
        <translation>État du système</translation>
    </message>
    <message>
        <source>Status poszczególnych kartotek</source>
        <translation>Statut des différents registres</translation>
    </message>
    <message>
        <source>Synchronizuj teraz</source>
        <translation>Synchroniser maintenant</translation>
    </message>
    <message>
        <source>Trwa ciche pobieranie nowej wersji (%1) w tle...</source>
        <translation>Téléchargement silencieux de la nouvelle version (%1)...</translation>
    </message>
    <message>
        <source>Uruchamianie audytu spójności danych...</source>
        <translation>Lancement de l&apos;audit de cohérence des données...</translation>
    </message>
    <message>
        <source>Uruchamianie wymuszonej synchronizacji z serwerem...</source>
        <translation>Démarrage de la synchronisation forcée avec le serveur...</translation>
    </message>
    <message>
        <source>Uruchom samoleczący audyt spójności</source>
        <translation>Lancer l&apos;audit de cohérence auto-réparateur</translation>
    </message>
    <message>
        <source>Usunąć odrzucone wpisy?</source>
        <translation>Supprimer les entrées refusées ?</translation>
    </message>
    <message>
        <source>Usuń uszkodzone wpisy z kolejki</source>
        <translation>Retirer les entrées défectueuses de la file</translation>
    </message>
    <message>
        <source>W kolejce</source>
        <translation>En attente</translation>
    </message>
    <message>
        <source>Wczytywanie...</source>
        <translation>Chargement...</translation>
    </message>
    <message>
        <source>Wyczyszczono odrzucone rekordy z kolejki.</source>
        <translation>Les enregistrements refusés ont été retirés de la file.</translation>
    </message>
    <message>
        <source>Wyczyść błędy</source>
        <translation>Effacer les erreurs</translation>
    </message>
    <message>
        <source>Wykryto przesunięcie zegara tego komputera o %1s względem serwera. Sarvel automatycznie wyrównuje timestampy zapisów, gwarantując niezawodną kolejność zmian (LWW) w kancelarii.</source>
        <translation>L&apos;horloge de cet ordinateur est décalée de %1 s par rapport au serveur. Sarvel aligne les horodatages des enregistrements pour garantir un ordre fiable des modifications (LWW).</translation>
    </message>
    <message>
        <source>Wymuś sprawdzenie nowej wersji</source>
        <translation>Vérifier maintenant une nouvelle version</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Zresetowano próby. Ponawianie wysyłki...</source>
        <translation>Tentatives réinitialisées. Nouvel envoi...</translation>
    </message>
    <message>
        <source>Zsynchronizowano</source>
        <translation>Synchronisé</translation>
    </message>
    <message>
        <source>⚠ Kolejka oczekująca na interwencję (</source>
        <translation>⚠ File en attente d&apos;intervention (</translation>
    </message>
</context>
<context>
    <name>AppLocalizations</name>
    <message>
        <source>Administracja</source>
        <translation>ADMINISTRATION</translation>
    </message>
    <message>
        <source>Diecezje</source>
        <translation>Diocèses</translation>
    </message>
    <message>
        <source>Dodaj</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Finanse i ofiary</source>
        <translation>Finances et Dons</translation>
    </message>
    <message>
        <source>Kopie zapasowe</source>
        <translation>Sauvegardes</translation>
    </message>
    <message>
        <source>Parafie</source>
        <translation>Paroisses</translation>
    </message>
    <message>
        <source>Pomoc</source>
        <translation>Aide et Assistance</translation>
    </message>
    <message>
        <source>Pulpit</source>
        <translation>Tableau de bord</translation>
    </message>
    <message>
        <source>Ustawienia</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Wyloguj</source>
        <translation>Déconnexion</translation>
    </message>
    <message>
        <source>Zarządzanie kontami</source>
        <translation>Gestion des comptes</translation>
    </message>
</context>
<context>
    <name>AssetDiagnosticWidget</name>
    <message>
        <source>, Podpis: %1</source>
        <translation>, Signature : %1</translation>
    </message>
    <message>
        <source>BRAK</source>
        <translation>ABSENT</translation>
    </message>
    <message>
        <source>Brak konfiguracji parafii</source>
        <translation>Aucune configuration de paroisse</translation>
    </message>
    <message>
        <source>Diagnostyka</source>
        <translation>Diagnostics</translation>
    </message>
    <message>
        <source>Logo: %1</source>
        <translation>Logo : %1</translation>
    </message>
    <message>
        <source>Ścieżka logo: %1</source>
        <translation>Chemin du logo : %1</translation>
    </message>
    <message>
        <source>Ścieżka podpisu: %1</source>
        <translation>Chemin de la signature : %1</translation>
    </message>
    <message>
        <source>❌ Brak konfiguracji parafii</source>
        <translation>❌ Aucune configuration de paroisse</translation>
    </message>
    <message>
        <source>❌ Błąd: %1</source>
        <translation>❌ Erreur : %1</translation>
    </message>
    <message>
        <source>🔍 Diagnostyka Assetów</source>
        <translation>🔍 Diagnostic des images</translation>
    </message>
</context>
<context>
    <name>AssignParishesToDioceseDialog</name>
    <message>
        <source>Aktualna diecezja</source>
        <translation>Diocèse actuel</translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Brak parafii spełniających kryteria wyszukiwania.</source>
        <translation>Aucune paroisse ne correspond à la recherche.</translation>
    </message>
    <message>
        <source>Błąd zapisu przyporządkowania: %1</source>
        <translation>Échec de l&apos;enregistrement du rattachement : %1</translation>
    </message>
    <message>
        <source>Dekanat: %1</source>
        <translation>Doyenné : %1</translation>
    </message>
    <message>
        <source>Odznacz widoczne</source>
        <translation>Décocher les visibles</translation>
    </message>
    <message>
        <source>Pomyślnie przyporządkowano %1 parafii do %2.</source>
        <translation>%1 paroisses ont été rattachées à %2.</translation>
    </message>
    <message>
        <source>Przypisano: %1 z %2</source>
        <translation>Attribuées : %1 sur %2</translation>
    </message>
    <message>
        <source>Przypisywanie parafii</source>
        <translation>Rattachement des paroisses</translation>
    </message>
    <message>
        <source>Zapisz (%1)</source>
        <translation>Enregistrer (%1)</translation>
    </message>
    <message>
        <source>Zaznacz parafie podlegające jurysdykcji tej diecezji. Konto Kurii będzie miało wgląd wyłącznie w zaznaczone jednostki.</source>
        <translation>Cochez les paroisses relevant de ce diocèse. Le compte de la curie ne verra que les paroisses cochées.</translation>
    </message>
    <message>
        <source>Zaznacz widoczne</source>
        <translation>Cocher les visibles</translation>
    </message>
</context>
<context>
    <name>AssistantLlmService</name>
    <message>
        <source>Drukuj Formularze A4</source>
        <translation>Imprimer les formulaires A4</translation>
    </message>
    <message>
        <source>Kartoteka Rodzin</source>
        <translation>Fichier des familles</translation>
    </message>
    <message>
        <source>Kopiuj odpowiedź</source>
        <translation>Copier la réponse</translation>
    </message>
    <message>
        <source>Księga Bierzmowania</source>
        <translation>Registre des confirmations</translation>
    </message>
    <message>
        <source>Księga Chrztów</source>
        <translation>Registre des baptêmes</translation>
    </message>
    <message>
        <source>Księga Intencji</source>
        <translation>Registre des intentions</translation>
    </message>
    <message>
        <source>Księga Zmarłych</source>
        <translation>Registre des défunts</translation>
    </message>
    <message>
        <source>Księga Ślubów</source>
        <translation>Registre des mariages</translation>
    </message>
    <message>
        <source>Zapisz %1 intencji w księdze</source>
        <translation>Enregistrer %1 intentions dans le registre</translation>
    </message>
</context>
<context>
    <name>AuditFieldTranslator</name>
    <message>
        <source>Nie</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Tak</source>
        <translation>Oui</translation>
    </message>
</context>
<context>
    <name>AuditLogsPage</name>
    <message>
        <source>

Nowe wartości: %1</source>
        <translation>

Nouvelles valeurs : %1</translation>
    </message>
    <message>
        <source>Akcja</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>Brak wpisów w dzienniku zdarzeń dla wybranych filtrów.</source>
        <translation>Aucune entrée du journal pour les filtres choisis.</translation>
    </message>
    <message>
        <source>Brak zarejestrowanych szczegółów wartości dla tego wpisu.</source>
        <translation>Aucun détail des valeurs n&apos;est enregistré pour cette entrée.</translation>
    </message>
    <message>
        <source>Błąd ładowania dziennika: %1</source>
        <translation>Échec du chargement du journal : %1</translation>
    </message>
    <message>
        <source>Data i godzina</source>
        <translation>Date et heure</translation>
    </message>
    <message>
        <source>Do</source>
        <translation>Au</translation>
    </message>
    <message>
        <source>Duszpasterze</source>
        <translation>Prêtres</translation>
    </message>
    <message>
        <source>Dziennik zdarzeń</source>
        <translation>Journal des événements</translation>
    </message>
    <message>
        <source>Edycja</source>
        <translation>Modification</translation>
    </message>
    <message>
        <source>Edycja / Zmiana</source>
        <translation>Modification</translation>
    </message>
    <message>
        <source>Eksport dziennika nie powiódł się: %1</source>
        <translation>L&apos;export du journal a échoué : %1</translation>
    </message>
    <message>
        <source>Eksportuj do CSV</source>
        <translation>Exporter en CSV</translation>
    </message>
    <message>
        <source>Eksportuj dziennik do CSV</source>
        <translation>Exporter le journal en CSV</translation>
    </message>
    <message>
        <source>Historia wpisu i przywracanie zmian</source>
        <translation>Historique de l&apos;entrée et restauration</translation>
    </message>
    <message>
        <source>ID Rekordu</source>
        <translation>ID de l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Import danych</source>
        <translation>Import de données</translation>
    </message>
    <message>
        <source>Kartoteka</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Kartoteka / Zasób</source>
        <translation>Fichier / ressource</translation>
    </message>
    <message>
        <source>Kartoteka Rodzin</source>
        <translation>Fichier des familles</translation>
    </message>
    <message>
        <source>Księga Bierzmowanych</source>
        <translation>Registre des confirmations</translation>
    </message>
    <message>
        <source>Księga Chrztów</source>
        <translation>Registre des baptêmes</translation>
    </message>
    <message>
        <source>Księga Intencji</source>
        <translation>Livre des intentions</translation>
    </message>
    <message>
        <source>Księga Zmarłych</source>
        <translation>Registre des défunts</translation>
    </message>
    <message>
        <source>Księga Ślubów</source>
        <translation>Registre des mariages</translation>
    </message>
    <message>
        <source>Masowe usunięcie</source>
        <translation>Suppression groupée</translation>
    </message>
    <message>
        <source>Następna strona ›</source>
        <translation>Page suivante ›</translation>
    </message>
    <message>
        <source>Od</source>
        <translation>Du</translation>
    </message>
    <message>
        <source>Odśwież</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Odśwież wpisy</source>
        <translation>Actualiser les entrées</translation>
    </message>
    <message>
        <source>Ofiary i Finanse</source>
        <translation>Offrandes et finances</translation>
    </message>
    <message>
        <source>Podgląd zmian (Diff)</source>
        <translation>Voir les modifications (diff)</translation>
    </message>
    <message>
        <source>Porównanie zmian (Diff)</source>
        <translation>Comparaison des modifications (diff)</translation>
    </message>
    <message>
        <source>Przywrócenie wersji (Rollback)</source>
        <translation>Restauration d&apos;une version (rollback)</translation>
    </message>
    <message>
        <source>Przywrócenie z kosza</source>
        <translation>Restauration depuis la corbeille</translation>
    </message>
    <message>
        <source>Przywrócono</source>
        <translation>Restauré</translation>
    </message>
    <message>
        <source>Resetuj filtry</source>
        <translation>Réinitialiser les filtres</translation>
    </message>
    <message>
        <source>Stare wartości: %1</source>
        <translation>Anciennes valeurs : %1</translation>
    </message>
    <message>
        <source>Synchronizacja aktualizacji</source>
        <translation>Synchro : mise à jour</translation>
    </message>
    <message>
        <source>Synchronizacja pobrania</source>
        <translation>Synchro : téléchargement</translation>
    </message>
    <message>
        <source>Szczegóły / Wersje</source>
        <translation>Détails / versions</translation>
    </message>
    <message>
        <source>Szukaj w logach...</source>
        <translation>Rechercher dans le journal...</translation>
    </message>
    <message>
        <source>Typ akcji</source>
        <translation>Type d&apos;action</translation>
    </message>
    <message>
        <source>Ustawienia Parafii</source>
        <translation>Paramètres de la paroisse</translation>
    </message>
    <message>
        <source>Usunięcie</source>
        <translation>Suppression</translation>
    </message>
    <message>
        <source>Usunięto</source>
        <translation>Supprimé</translation>
    </message>
    <message>
        <source>Utworzenie</source>
        <translation>Création</translation>
    </message>
    <message>
        <source>Utworzono</source>
        <translation>Créé</translation>
    </message>
    <message>
        <source>Użytkownik</source>
        <translation>Utilisateur</translation>
    </message>
    <message>
        <source>Wszystkie kartoteki</source>
        <translation>Tous les fichiers</translation>
    </message>
    <message>
        <source>Wszystkie operacje</source>
        <translation>Toutes les opérations</translation>
    </message>
    <message>
        <source>Wyeksportowano dziennik zdarzeń: %1</source>
        <translation>Journal des événements exporté : %1</translation>
    </message>
    <message>
        <source>Wyświetlanie wpisów %1 - %2</source>
        <translation>Entrées affichées %1 - %2</translation>
    </message>
    <message>
        <source>Zakres dat</source>
        <translation>Période</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Ładowanie liczby wpisów...</source>
        <translation>Comptage des entrées...</translation>
    </message>
    <message>
        <source>Ładowanie...</source>
        <translation>Chargement...</translation>
    </message>
    <message>
        <source>Łącznie znaleziono: %1 zdarzeń</source>
        <translation>Trouvés au total : %1 événements</translation>
    </message>
    <message>
        <source>‹ Poprzednia strona</source>
        <translation>‹ Page précédente</translation>
    </message>
</context>
<context>
    <name>AuthNotifier</name>
    <message>
        <source>Sesja została zakończona (wygasła lub zakończono ją na innym urządzeniu). Zaloguj się ponownie.</source>
        <translation>Votre session a pris fin (elle a expiré ou a été fermée sur un autre appareil). Reconnectez-vous.</translation>
    </message>
    <message numerus="yes">
        <source>Wylogowano automatycznie po %n min bezczynności. Zaloguj się ponownie, aby kontynuować.</source>
        <translation>
            <numerusform>Déconnexion automatique après %n min d’inactivité. Reconnectez-vous pour continuer.</numerusform>
            <numerusform>Déconnexion automatique après %n min d’inactivité. Reconnectez-vous pour continuer.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AuthProviders</name>
    <message>
        <source>Brak zapisanych danych biometrycznych. Wpisz e-mail i hasło i zaloguj się raz, aby uaktywnić biometrię.</source>
        <translation>Aucune donnée biométrique enregistrée. Saisissez l&apos;e-mail et le mot de passe et connectez-vous une fois pour activer la biométrie.</translation>
    </message>
    <message>
        <source>Błąd logowania biometrią: %1</source>
        <translation>Échec de la connexion biométrique : %1</translation>
    </message>
    <message>
        <source>Zaloguj się do aplikacji Sarvel przy użyciu %1</source>
        <translation>Connectez-vous à Sarvel avec %1</translation>
    </message>
</context>
<context>
    <name>AuthRepositoryImpl</name>
    <message>
        <source>Brak połączenia z serwerem. Sprawdź połączenie z Internetem i spróbuj ponownie.</source>
        <translation>Pas de connexion au serveur. Vérifiez votre connexion Internet et réessayez.</translation>
    </message>
    <message>
        <source>Hasło musi mieć co najmniej 6 znaków.</source>
        <translation>Le mot de passe doit comporter au moins 6 caractères.</translation>
    </message>
    <message>
        <source>Konto nie zostało jeszcze aktywowane. Sprawdź swoją skrzynkę e-mail i kliknij link aktywacyjny.</source>
        <translation>Le compte n&apos;est pas encore activé. Consultez votre boîte e-mail et cliquez sur le lien d&apos;activation.</translation>
    </message>
    <message>
        <source>Konto o podanych danych nie istnieje. Sprawdź dane lub zarejestruj nowe konto.</source>
        <translation>Aucun compte ne correspond à ces données. Vérifiez-les ou créez un nouveau compte.</translation>
    </message>
    <message>
        <source>Nie udało się przekierować do logowania Google</source>
        <translation>Impossible d&apos;ouvrir la connexion Google</translation>
    </message>
    <message>
        <source>Nie udało się zalogować przez Google. Spróbuj ponownie.</source>
        <translation>La connexion avec Google a échoué. Réessayez.</translation>
    </message>
    <message>
        <source>Nie udało się zalogować. Sprawdź wprowadzone dane i połączenie z siecią.</source>
        <translation>La connexion a échoué. Vérifiez les données saisies et votre connexion réseau.</translation>
    </message>
    <message>
        <source>Nieprawidłowy e-mail/telefon lub hasło. Sprawdź wprowadzone dane.</source>
        <translation>E-mail/téléphone ou mot de passe incorrect. Vérifiez les données saisies.</translation>
    </message>
    <message>
        <source>Operacja logowania została anulowana.</source>
        <translation>La connexion a été annulée.</translation>
    </message>
    <message>
        <source>Podano nieprawidłowy format adresu e-mail.</source>
        <translation>Le format de l&apos;adresse e-mail est invalide.</translation>
    </message>
    <message>
        <source>Rejestracja nie powiodła się - brak użytkownika w odpowiedzi</source>
        <translation>L&apos;inscription a échoué - la réponse ne contient aucun utilisateur</translation>
    </message>
    <message>
        <source>Ten adres e-mail jest już zarejestrowany w systemie. Użyj opcji logowania.</source>
        <translation>Cette adresse e-mail est déjà enregistrée. Utilisez la connexion.</translation>
    </message>
    <message>
        <source>Twoje konto zostało zablokowane. Skontaktuj się z administratorem parafii.</source>
        <translation>Votre compte a été bloqué. Contactez l&apos;administrateur de la paroisse.</translation>
    </message>
    <message>
        <source>Wystąpił nieoczekiwany błąd. Spróbuj ponownie.</source>
        <translation>Une erreur inattendue s&apos;est produite. Réessayez.</translation>
    </message>
    <message>
        <source>Zbyt wiele nieudanych prób logowania. Ze względów bezpieczeństwa odczekaj chwilę i spróbuj ponownie.</source>
        <translation>Trop de tentatives de connexion échouées. Par sécurité, patientez un moment et réessayez.</translation>
    </message>
</context>
<context>
    <name>BackupManagementSection</name>
    <message>
        <source>Anuluj</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Brak utworzonych kopii zapasowych</source>
        <translation>Aucune sauvegarde créée</translation>
    </message>
    <message>
        <source>Błąd odszyfrowania kopii: %1</source>
        <translation>Erreur lors du déchiffrement : %1</translation>
    </message>
    <message>
        <source>Błąd przywracania z pliku: %1</source>
        <translation>Erreur de restauration à partir du fichier : %1</translation>
    </message>
    <message>
        <source>Chmura niedostępna: kopia jest tylko na tym urządzeniu do końca sesji.</source>
        <translation>Cloud indisponible : la sauvegarde reste sur cet appareil pour cette session uniquement.</translation>
    </message>
    <message>
        <source>Czyste przywrócenie. Usuwa obecne dane parafii i zastępuje je dokładnie zawartością kopii.</source>
        <translation>Restauration propre. Supprime les données actuelles et les remplace par la sauvegarde.</translation>
    </message>
    <message>
        <source>Dopisuje brakujące rekordy i aktualizuje istniejące. Żadne inne dane nie zostaną skasowane.</source>
        <translation>Ajoute les enregistrements manquants et met à jour les existants. Aucune donnée ne sera effacée.</translation>
    </message>
    <message>
        <source>Hasła nie są zgodne</source>
        <translation>Les mots de passe ne correspondent pas</translation>
    </message>
    <message>
        <source>Hasło odszyfrowania</source>
        <translation>Mot de passe de déchiffrement</translation>
    </message>
    <message>
        <source>Hasło szyfrowania (opcjonalne)</source>
        <translation>Mot de passe de cryptage (optionnel)</translation>
    </message>
    <message>
        <source>Kopia &quot;%1&quot; jest zabezpieczona szyfrowaniem AES-256. Wprowadź hasło:</source>
        <translation>La sauvegarde &quot;%1&quot; est protégée par cryptage AES-256. Entrez le mot de passe :</translation>
    </message>
    <message>
        <source>Kopia &quot;%1&quot; zostanie trwale usunięta z serwera.</source>
        <translation>La sauvegarde &quot;%1&quot; sera définitivement supprimée du serveur.</translation>
    </message>
    <message>
        <source>Kopia usunięta</source>
        <translation>Sauvegarde supprimée</translation>
    </message>
    <message>
        <source>Kopia zapasowa utworzona pomyślnie ✓</source>
        <translation>Sauvegarde créée avec succès ✓</translation>
    </message>
    <message>
        <source>Kopia zastąpi %1 innych rekordów, które mają te same numery aktów:
%2
Czy zastąpić te rekordy?</source>
        <translation>La sauvegarde remplacerait %1 autres enregistrements ayant les mêmes numéros d&apos;acte :
%2
Les remplacer ?</translation>
    </message>
    <message>
        <source>Kopie zapasowe</source>
        <translation>Sauvegardes</translation>
    </message>
    <message>
        <source>Możesz zabezpieczyć kopię silnym hasłem szyfrowania (AES-256). Pozostaw puste, aby utworzyć standardowy plik ZIP.</source>
        <translation>Vous pouvez sécuriser la sauvegarde avec un cryptage AES-256. Laissez vide pour créer un fichier ZIP standard.</translation>
    </message>
    <message>
        <source>Nie udało się pobrać: %1</source>
        <translation>Échec du téléchargement : %1</translation>
    </message>
    <message>
        <source>Nie udało się przywrócić kopii: %1</source>
        <translation>Échec de restauration de la sauvegarde : %1</translation>
    </message>
    <message>
        <source>Nie udało się usunąć kopii: %1</source>
        <translation>Échec de la suppression : %1</translation>
    </message>
    <message>
        <source>Nie udało się utworzyć kopii: %1</source>
        <translation>Échec de création de la sauvegarde : %1</translation>
    </message>
    <message>
        <source>Nie udało się załadować kopii: %1</source>
        <translation>Échec du chargement des sauvegardes : %1</translation>
    </message>
    <message>
        <source>Odszyfrowano i przywrócono kopię ✓ (Wysłano e-mail bezpieczeństwa)</source>
        <translation>Sauvegarde déchiffrée et restaurée ✓ (E-mail de sécurité envoyé)</translation>
    </message>
    <message>
        <source>Odszyfruj</source>
        <translation>Déchiffrer</translation>
    </message>
    <message>
        <source>Plik &quot;%1&quot; jest zabezpieczony szyfrowaniem AES-256. Wprowadź hasło, aby go odszyfrować:</source>
        <translation>Le fichier &quot;%1&quot; est protégé par cryptage AES-256. Entrez le mot de passe pour le déchiffrer :</translation>
    </message>
    <message>
        <source>Pobierz</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>Pobierz plik</source>
        <translation>Télécharger le fichier</translation>
    </message>
    <message>
        <source>Pobrana kopia zapasowa jest zabezpieczona szyfrowaniem AES-256. Wprowadź hasło:</source>
        <translation>La sauvegarde téléchargée est protégée par cryptage AES-256. Entrez le mot de passe :</translation>
    </message>
    <message>
        <source>Pobrano kopię ✓</source>
        <translation>Sauvegarde téléchargée ✓</translation>
    </message>
    <message>
        <source>Powtórz hasło</source>
        <translation>Répétez le mot de passe</translation>
    </message>
    <message>
        <source>Przywracanie kopii</source>
        <translation>Restaurer la Sauvegarde</translation>
    </message>
    <message>
        <source>Przywracanie kopii: zapisano %1 z %2 rekordów…</source>
        <translation>Restauration de la sauvegarde : %1 sur %2 enregistrements écrits…</translation>
    </message>
    <message>
        <source>Przywracanie z pliku ZIP</source>
        <translation>Restauration à partir d&apos;un fichier ZIP</translation>
    </message>
    <message>
        <source>Przywrócono kopię z pliku pomyślnie ✓ (Wysłano e-mail bezpieczeństwa)</source>
        <translation>Sauvegarde restaurée avec succès ✓ (E-mail de sécurité envoyé)</translation>
    </message>
    <message>
        <source>Przywrócono kopię ✓ (Wysłano e-mail bezpieczeństwa)</source>
        <translation>Sauvegarde restaurée ✓ (E-mail de sécurité envoyé)</translation>
    </message>
    <message>
        <source>Przywróć</source>
        <translation>Restaurer</translation>
    </message>
    <message>
        <source>Przywróć kopię</source>
        <translation>Restaurer la sauvegarde</translation>
    </message>
    <message>
        <source>Rekordy o tych samych numerach aktów</source>
        <translation>Enregistrements aux mêmes numéros d&apos;acte</translation>
    </message>
    <message>
        <source>Scal z bazą (Zalecane)</source>
        <translation>Fusionner avec la base (Recommandé)</translation>
    </message>
    <message>
        <source>Serwer i pozostałe urządzenia parafii przyjmą zawartość kopii przy najbliższej synchronizacji; rekordy dodane po jej utworzeniu zostaną usunięte wszędzie.</source>
        <translation>Le serveur et les autres appareils de la paroisse reprendront le contenu de la sauvegarde à la prochaine synchronisation ; les enregistrements ajoutés depuis seront supprimés partout.</translation>
    </message>
    <message>
        <source>Tworzenie i zabezpieczanie kopii zapasowej…</source>
        <translation>Création et sécurisation de la sauvegarde...</translation>
    </message>
    <message>
        <source>Tworzenie kopii zapasowej</source>
        <translation>Création de Sauvegarde</translation>
    </message>
    <message>
        <source>Usunąć kopię zapasową?</source>
        <translation>Supprimer la sauvegarde ?</translation>
    </message>
    <message>
        <source>Usuń</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Usuń kopię</source>
        <translation>Supprimer la sauvegarde</translation>
    </message>
    <message>
        <source>Utwórz kopię</source>
        <translation>Créer une copie</translation>
    </message>
    <message>
        <source>Wczytaj z pliku</source>
        <translation>Charger du fichier</translation>
    </message>
    <message>
        <source>Wczytaj z pliku (.zip)</source>
        <translation>Charger depuis un fichier (.zip)</translation>
    </message>
    <message>
        <source>Wpisz hasło lub pozostaw puste</source>
        <translation>Entrez le mot de passe ou laissez vide</translation>
    </message>
    <message>
        <source>Wybierz sposób przywracania danych z kopii &quot;%1&quot;.</source>
        <translation>Sélectionnez le mode de restauration pour &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Wybierz tryb przywracania z pliku &quot;%1&quot;.</source>
        <translation>Sélectionnez le mode de restauration pour &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Wymagane hasło</source>
        <translation>Mot de passe requis</translation>
    </message>
    <message>
        <source>Zapisano w chmurze.</source>
        <translation>Enregistrée dans le cloud.</translation>
    </message>
    <message>
        <source>Zastąp</source>
        <translation>Remplacer</translation>
    </message>
    <message>
        <source>Zastąp wszystko</source>
        <translation>Tout remplacer</translation>
    </message>
    <message>
        <source>Zaszyfrowana kopia (AES-256) utworzona pomyślnie ✓</source>
        <translation>Sauvegarde chiffrée (AES-256) créée avec succès ✓</translation>
    </message>
    <message>
        <source>Zaszyfrowana kopia zapasowa</source>
        <translation>Sauvegarde Chiffrée</translation>
    </message>
</context>
<context>
    <name>BaptismFormDialog</name>
    <message>
        <source>Adnotacje i uwagi</source>
        <translation>Annotations et remarques</translation>
    </message>
    <message>
        <source>Adres matki jest taki sam jak ojca</source>
        <translation>L&apos;adresse de la mère est celle du père</translation>
    </message>
    <message>
        <source>Bez ślubu</source>
        <translation>Sans mariage</translation>
    </message>
    <message>
        <source>Bieżąca parafia</source>
        <translation>Paroisse actuelle</translation>
    </message>
    <message>
        <source>Brak kapłanów w parafii. Dodaj w Ustawieniach Parafii lub wybierz „Inny”.</source>
        <translation>Aucun prêtre dans la paroisse. Ajoutez-en dans les paramètres de la paroisse ou choisissez « Autre ».</translation>
    </message>
    <message>
        <source>Chrzest został pomyślnie dodany</source>
        <translation>Le baptême a été ajouté</translation>
    </message>
    <message>
        <source>Chrzest został pomyślnie zaktualizowany</source>
        <translation>Le baptême a été mis à jour</translation>
    </message>
    <message>
        <source>Chrzestni</source>
        <translation>Parrains</translation>
    </message>
    <message>
        <source>Dane ochrzczonego</source>
        <translation>Le baptisé</translation>
    </message>
    <message>
        <source>Data Chrztu</source>
        <translation>Date du baptême</translation>
    </message>
    <message>
        <source>Data Urodzenia (opcjonalnie)</source>
        <translation>Date de naissance (facultatif)</translation>
    </message>
    <message>
        <source>Data chrztu jest wymagana</source>
        <translation>La date du baptême est obligatoire</translation>
    </message>
    <message>
        <source>Data chrztu nie może być wcześniejsza niż data urodzenia dziecka.</source>
        <translation>La date du baptême ne peut pas précéder la date de naissance de l&apos;enfant.</translation>
    </message>
    <message>
        <source>Edycja chrztu</source>
        <translation>Modifier le baptême</translation>
    </message>
    <message>
        <source>Imię Ochrzczonego</source>
        <translation>Prénom du baptisé</translation>
    </message>
    <message>
        <source>Inne</source>
        <translation>Autre</translation>
    </message>
    <message>
        <source>Inny</source>
        <translation>Autre</translation>
    </message>
    <message>
        <source>Inny typ związku (opisz)</source>
        <translation>Autre type d&apos;union (décrire)</translation>
    </message>
    <message>
        <source>Kapłan (parafia)</source>
        <translation>Prêtre (paroisse)</translation>
    </message>
    <message>
        <source>Kapłan udzielający</source>
        <translation>Prêtre célébrant</translation>
    </message>
    <message>
        <source>Małżeństwo</source>
        <translation>Mariage</translation>
    </message>
    <message>
        <source>Małżeństwo katolickie</source>
        <translation>Mariage catholique</translation>
    </message>
    <message>
        <source>Małżeństwo rodziców</source>
        <translation>Union des parents</translation>
    </message>
    <message>
        <source>Miejsce chrztu</source>
        <translation>Lieu du baptême</translation>
    </message>
    <message>
        <source>Nazwisko Ochrzczonego</source>
        <translation>Nom du baptisé</translation>
    </message>
    <message>
        <source>Nazwisko Panieńskie Matki</source>
        <translation>Nom de jeune fille de la mère</translation>
    </message>
    <message>
        <source>Nowy chrzest</source>
        <translation>Nouveau baptême</translation>
    </message>
    <message>
        <source>Numer aktu urodzenia</source>
        <translation>Numéro d&apos;acte de naissance</translation>
    </message>
    <message>
        <source>Odczyt ze zdjęcia: Wprowadzono dane aktu chrztu do formularza.</source>
        <translation>Lecture de la photo : les données de l&apos;acte de baptême sont dans le formulaire.</translation>
    </message>
    <message>
        <source>Podaj opis dla pola Inne</source>
        <translation>Décrivez l&apos;autre type d&apos;union</translation>
    </message>
    <message>
        <source>Rodzice dziecka</source>
        <translation>Parents</translation>
    </message>
    <message>
        <source>Szafarz i miejsce chrztu</source>
        <translation>Célébrant et lieu du baptême</translation>
    </message>
    <message>
        <source>UWAGI</source>
        <translation>REMARQUES</translation>
    </message>
    <message>
        <source>Wpisy (Bierzmowanie, małżeństwa, święceń wyższych, profesje zakonne)</source>
        <translation>Mentions (confirmation, mariage, ordination, profession religieuse)</translation>
    </message>
    <message>
        <source>Wybierz typ połączenia</source>
        <translation>Choisissez le type d&apos;union</translation>
    </message>
    <message>
        <source>Związek niesakramentalny</source>
        <translation>Union non sacramentelle</translation>
    </message>
    <message>
        <source>chrztu</source>
        <translation>du baptême</translation>
    </message>
    <message>
        <source>nazwa, adres</source>
        <translation>nom, adresse</translation>
    </message>
</context>
<context>
    <name>BaptismFormNotifier</name>
    <message>
        <source>Nie wybrano parafii, więc chrztu nie zapisano. Wybierz parafię i spróbuj ponownie.</source>
        <translation>Aucune paroisse n’est choisie : le baptême n’a pas été enregistré. Choisissez une paroisse et réessayez.</translation>
    </message>
</context>
<context>
    <name>BaptismPreviewDialog</name>
    <message numerus="yes">
        <source>%n lat</source>
        <translation>
            <numerusform>%n an</numerusform>
            <numerusform>%n ans</numerusform>
        </translation>
    </message>
    <message>
        <source>(z d. %1)</source>
        <translation>(née %1)</translation>
    </message>
    <message>
        <source>Akt Chrztu</source>
        <translation>Acte de baptême</translation>
    </message>
    <message>
        <source>Akt chrztu nr %1 • Data: %2</source>
        <translation>Acte de baptême n° %1 • Date : %2</translation>
    </message>
    <message>
        <source>Akt chrztu został zsynchronizowany z bazą w chmurze.</source>
        <translation>L&apos;acte de baptême a été synchronisé avec la base en ligne.</translation>
    </message>
    <message>
        <source>Akt chrztu zsynchronizowany z bazą w chmurze</source>
        <translation>Acte de baptême synchronisé avec la base en ligne</translation>
    </message>
    <message>
        <source>Akt nr: %1</source>
        <translation>Acte n° : %1</translation>
    </message>
    <message>
        <source>Akt urodzenia (USC)</source>
        <translation>Acte de naissance (état civil)</translation>
    </message>
    <message>
        <source>Chrzest: %1</source>
        <translation>Baptême : %1</translation>
    </message>
    <message>
        <source>Dane osoby ochrzczonej</source>
        <translation>La personne baptisée</translation>
    </message>
    <message>
        <source>Data chrztu</source>
        <translation>Date du baptême</translation>
    </message>
    <message>
        <source>Data urodzenia</source>
        <translation>Date de naissance</translation>
    </message>
    <message>
        <source>Dodatkowe uwagi kancelaryjne</source>
        <translation>Autres notes du secrétariat</translation>
    </message>
    <message>
        <source>Edytuj chrzest</source>
        <translation>Modifier le baptême</translation>
    </message>
    <message>
        <source>Imię i nazwisko</source>
        <translation>Nom complet</translation>
    </message>
    <message>
        <source>Inny rodzaj związku</source>
        <translation>Autre type d&apos;union</translation>
    </message>
    <message>
        <source>Inny: %1</source>
        <translation>Autre : %1</translation>
    </message>
    <message>
        <source>Kliknij, aby natychmiast zsynchronizować ten akt chrztu z bazą w chmurze</source>
        <translation>Cliquez pour synchroniser cet acte de baptême avec la base en ligne</translation>
    </message>
    <message>
        <source>Matka chrzestna</source>
        <translation>Marraine</translation>
    </message>
    <message>
        <source>Matka chrzestna — Parafia / Adres</source>
        <translation>Marraine — paroisse / adresse</translation>
    </message>
    <message>
        <source>Matka — Adres zamieszkania</source>
        <translation>Mère — adresse</translation>
    </message>
    <message>
        <source>Matka — Imię i nazwisko</source>
        <translation>Mère — nom complet</translation>
    </message>
    <message>
        <source>Matka — Wiek / Wyznanie</source>
        <translation>Mère — âge / religion</translation>
    </message>
    <message>
        <source>Małżeństwo cywilne</source>
        <translation>Mariage civil</translation>
    </message>
    <message>
        <source>Małżeństwo kościelne (katolickie)</source>
        <translation>Mariage religieux (catholique)</translation>
    </message>
    <message>
        <source>Małżeństwo niekatolickie</source>
        <translation>Mariage non catholique</translation>
    </message>
    <message>
        <source>Miejsce chrztu</source>
        <translation>Lieu du baptême</translation>
    </message>
    <message>
        <source>Nie udało się zsynchronizować aktu chrztu. Sprawdź połączenie z siecią.</source>
        <translation>L&apos;acte de baptême n&apos;a pas pu être synchronisé. Vérifiez la connexion.</translation>
    </message>
    <message>
        <source>Numer aktu chrztu</source>
        <translation>Numéro de l&apos;acte de baptême</translation>
    </message>
    <message>
        <source>Ojciec chrzestny</source>
        <translation>Parrain</translation>
    </message>
    <message>
        <source>Ojciec chrzestny — Parafia / Adres</source>
        <translation>Parrain — paroisse / adresse</translation>
    </message>
    <message>
        <source>Ojciec — Adres zamieszkania</source>
        <translation>Père — adresse</translation>
    </message>
    <message>
        <source>Ojciec — Imię i nazwisko</source>
        <translation>Père — nom complet</translation>
    </message>
    <message>
        <source>Ojciec — Wiek / Wyznanie</source>
        <translation>Père — âge / religion</translation>
    </message>
    <message>
        <source>Rodzice chrzestni</source>
        <translation>Parrain et marraine</translation>
    </message>
    <message>
        <source>Rodzice dziecka</source>
        <translation>Parents de l&apos;enfant</translation>
    </message>
    <message>
        <source>Szafarz sakramentu</source>
        <translation>Ministre du sacrement</translation>
    </message>
    <message>
        <source>Taki sam jak ojca</source>
        <translation>Identique à celle du père</translation>
    </message>
    <message>
        <source>Urodzenie: %1</source>
        <translation>Naissance : %1</translation>
    </message>
    <message>
        <source>Wpisy proboszcza / Adnotacje kanoniczne (bierzmowanie, ślub)</source>
        <translation>Mentions du curé / annotations canoniques (confirmation, mariage)</translation>
    </message>
    <message>
        <source>Wpisy proboszcza i uwagi kancelaryjne</source>
        <translation>Mentions du curé et notes du secrétariat</translation>
    </message>
    <message>
        <source>Wystąpił błąd podczas synchronizacji aktu chrztu.</source>
        <translation>Une erreur s&apos;est produite lors de la synchronisation de l&apos;acte de baptême.</translation>
    </message>
    <message>
        <source>Związek niesakramentalny / brak ślubu</source>
        <translation>Union non sacramentelle / sans mariage</translation>
    </message>
    <message>
        <source>Związek rodziców</source>
        <translation>Union des parents</translation>
    </message>
</context>
<context>
    <name>BaptismProviders</name>
    <message>
        <source>Brak ID parafii do pobrania chrztów.</source>
        <translation>Aucun identifiant de paroisse pour charger les baptêmes.</translation>
    </message>
    <message numerus="yes">
        <source>Cofnij import chrztów (%n rekordów)</source>
        <translation>
            <numerusform>Annuler l&apos;importation des baptêmes (%n enregistrement)</numerusform>
            <numerusform>Annuler l&apos;importation des baptêmes (%n enregistrements)</numerusform>
        </translation>
    </message>
    <message>
        <source>Nie udało się cofnąć importu chrztów.</source>
        <translation>Impossible d&apos;annuler l&apos;importation des baptêmes.</translation>
    </message>
    <message>
        <source>Nie udało się przywrócić usuniętych wpisów chrztu.</source>
        <translation>Impossible de rétablir les actes de baptême supprimés.</translation>
    </message>
    <message>
        <source>Usunięto chrzest</source>
        <translation>Baptême supprimé</translation>
    </message>
</context>
<context>
    <name>BaptismsListPage</name>
    <message>
        <source>Brak chrztów w kartotece</source>
        <translation>Aucun baptême dans le registre</translation>
    </message>
    <message>
        <source>Data chrztu: %1</source>
        <translation>Date du baptême : %1</translation>
    </message>
    <message>
        <source>Imię i nazwisko ochrzczonego: %1</source>
        <translation>Nom du baptisé : %1</translation>
    </message>
    <message>
        <source>Miejsce chrztu: %1</source>
        <translation>Lieu du baptême : %1</translation>
    </message>
    <message>
        <source>Nie znaleziono pasujących chrztów</source>
        <translation>Aucun baptême correspondant trouvé</translation>
    </message>
    <message>
        <source>Numer aktu chrztu: %1</source>
        <translation>Numéro d’acte de baptême : %1</translation>
    </message>
    <message numerus="yes">
        <source>Pomyślnie dodano %n aktów chrztu do księgi.</source>
        <translation>
            <numerusform>%n acte de baptême ajouté au registre.</numerusform>
            <numerusform>%n actes de baptême ajoutés au registre.</numerusform>
        </translation>
    </message>
    <message>
        <source>Szafarz: %1</source>
        <translation>Ministre : %1</translation>
    </message>
    <message>
        <source>Wydruki chrztów</source>
        <translation>Impressions de baptême</translation>
    </message>
    <message>
        <source>Wybierz dokument do wygenerowania dla wybranej kartoteki chrztów.</source>
        <translation>Choisissez le document à générer pour la fiche de baptême choisie.</translation>
    </message>
    <message>
        <source>Wybierz wydruk chrztu</source>
        <translation>Choisir une impression de baptême</translation>
    </message>
</context>
<context>
    <name>BatchOcrReviewDialog</name>
    <message>
        <source>&lt;b&gt;Sprawdź dane przed zapisaniem&lt;/b&gt;&lt;br&gt;Sprawdź i zatwierdź każdy wpis. Nic nie zapisze się w księdze bez Twojej zgody.</source>
        <translation>&lt;b&gt;Vérifiez les données avant l&apos;enregistrement&lt;/b&gt;&lt;br&gt;Vérifiez et validez chaque entrée. Rien n&apos;est inscrit dans le registre sans votre accord.</translation>
    </message>
    <message>
        <source>Adnotacje: %1</source>
        <translation>Annotations : %1</translation>
    </message>
    <message>
        <source>Akcje</source>
        <translation>Actions</translation>
    </message>
    <message>
        <source>Akt nr %1</source>
        <translation>Acte n° %1</translation>
    </message>
    <message>
        <source>Brak danych osoby</source>
        <translation>Aucune donnée sur la personne</translation>
    </message>
    <message>
        <source>Brak nr</source>
        <translation>Sans numéro</translation>
    </message>
    <message>
        <source>Brak pozycji do wyświetlenia. Dodaj skan księgi.</source>
        <translation>Aucune entrée à afficher. Ajoutez un scan du registre.</translation>
    </message>
    <message>
        <source>Błąd zapisu do księgi: %1</source>
        <translation>Erreur d&apos;enregistrement dans le registre : %1</translation>
    </message>
    <message>
        <source>Data sakramentu</source>
        <translation>Date du sacrement</translation>
    </message>
    <message>
        <source>Data sakramentu: %1</source>
        <translation>Date du sacrement : %1</translation>
    </message>
    <message>
        <source>Do weryfikacji (</source>
        <translation>À vérifier (</translation>
    </message>
    <message>
        <source>Dodaj kolejną stronę A4 do tej samej partii</source>
        <translation>Ajouter une autre page A4 au même lot</translation>
    </message>
    <message>
        <source>Edytuj wpis</source>
        <translation>Modifier l&apos;entrée</translation>
    </message>
    <message>
        <source>Eksportuj zweryfikowaną listę do pliku CSV</source>
        <translation>Exporter la liste vérifiée vers un fichier CSV</translation>
    </message>
    <message>
        <source>Hurtowe formuły</source>
        <translation>Formules groupées</translation>
    </message>
    <message>
        <source>Imię i nazwisko / Podmiot</source>
        <translation>Nom / Sujet</translation>
    </message>
    <message>
        <source>Kartoteka Rodzin (Kolędowa)</source>
        <translation>Fichier des familles (visites pastorales)</translation>
    </message>
    <message>
        <source>Karty</source>
        <translation>Fiches</translation>
    </message>
    <message>
        <source>Kolejny skan</source>
        <translation>Scan suivant</translation>
    </message>
    <message>
        <source>Kopiuj tekst</source>
        <translation>Copier le texte</translation>
    </message>
    <message>
        <source>Księga Bierzmowanych</source>
        <translation>Registre des confirmations</translation>
    </message>
    <message>
        <source>Księga Chrztów (Liber Baptisatorum)</source>
        <translation>Registre des baptêmes (Liber Baptisatorum)</translation>
    </message>
    <message>
        <source>Księga I Komunii Świętej (Liber Primocommunicantium)</source>
        <translation>Registre des premières communions (Liber Primocommunicantium)</translation>
    </message>
    <message>
        <source>Księga Intencji Mszalnych</source>
        <translation>Registre des intentions de messe</translation>
    </message>
    <message>
        <source>Księga Małżeństw (Liber Matrimoniorum)</source>
        <translation>Registre des mariages (Liber Matrimoniorum)</translation>
    </message>
    <message>
        <source>Księga Ofiar i Wpływów</source>
        <translation>Registre des offrandes et recettes</translation>
    </message>
    <message>
        <source>Księga Parafialna</source>
        <translation>Registre paroissial</translation>
    </message>
    <message>
        <source>Księga Zmarłych (Liber Defunctorum)</source>
        <translation>Registre des défunts (Liber Defunctorum)</translation>
    </message>
    <message>
        <source>Księga: %1</source>
        <translation>Registre : %1</translation>
    </message>
    <message>
        <source>M: %1</source>
        <translation>M : %1</translation>
    </message>
    <message>
        <source>Matka: %1</source>
        <translation>Mère : %1</translation>
    </message>
    <message>
        <source>Miejsce: %1</source>
        <translation>Lieu : %1</translation>
    </message>
    <message>
        <source>Nie udało się zapisać pliku CSV: %1</source>
        <translation>Impossible d&apos;enregistrer le fichier CSV : %1</translation>
    </message>
    <message>
        <source>Nieczytelna data sakramentu – uzupełnij ją przed zapisem.</source>
        <translation>Date du sacrement illisible – complétez-la avant l&apos;enregistrement.</translation>
    </message>
    <message>
        <source>Nieczytelna kwota – uzupełnij ją przed zapisem.</source>
        <translation>Montant illisible – complétez-le avant l&apos;enregistrement.</translation>
    </message>
    <message>
        <source>Nr aktu</source>
        <translation>N° d&apos;acte</translation>
    </message>
    <message>
        <source>O: %1</source>
        <translation>P : %1</translation>
    </message>
    <message numerus="yes">
        <source>Odczytane pozycje (%n) nie zostaną zapisane w księdze.</source>
        <translation>
            <numerusform>L&apos;entrée lue (%n) ne sera pas enregistrée dans le registre.</numerusform>
            <numerusform>Les entrées lues (%n) ne seront pas enregistrées dans le registre.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Odczytano %n osób ze zdjęcia. Sprawdź dane przed zapisaniem do księgi.</source>
        <translation>
            <numerusform>Lu : %n personne sur la photo. Vérifiez les données avant l&apos;enregistrement.</numerusform>
            <numerusform>Lu : %n personnes sur la photo. Vérifiez les données avant l&apos;enregistrement.</numerusform>
        </translation>
    </message>
    <message>
        <source>Odrzuć</source>
        <translation>Rejeter</translation>
    </message>
    <message>
        <source>Odrzuć z listy</source>
        <translation>Retirer de la liste</translation>
    </message>
    <message>
        <source>Ojciec: %1</source>
        <translation>Père : %1</translation>
    </message>
    <message>
        <source>Osoby powiązane</source>
        <translation>Personnes liées</translation>
    </message>
    <message>
        <source>Patron (bierzm.): %1</source>
        <translation>Patron (confirmation) : %1</translation>
    </message>
    <message>
        <source>Pewność</source>
        <translation>Fiabilité</translation>
    </message>
    <message>
        <source>Pewność %1</source>
        <translation>Fiabilité %1</translation>
    </message>
    <message>
        <source>Pewność: %1</source>
        <translation>Fiabilité : %1</translation>
    </message>
    <message>
        <source>Pobierz CSV</source>
        <translation>Télécharger le CSV</translation>
    </message>
    <message>
        <source>Pobrano plik CSV z rozpoznanymi aktami: %1</source>
        <translation>Fichier CSV des actes reconnus enregistré : %1</translation>
    </message>
    <message>
        <source>Podgląd surowego tekstu ze skanu (Ground Truth)</source>
        <translation>Aperçu du texte brut du scan (vérité terrain)</translation>
    </message>
    <message>
        <source>Pozycja %1</source>
        <translation>Entrée %1</translation>
    </message>
    <message>
        <source>Skopiowano tekst źródłowy do schowka.</source>
        <translation>Texte source copié dans le presse-papiers.</translation>
    </message>
    <message>
        <source>Skopiuj cały surowy tekst do schowka systemowego</source>
        <translation>Copier tout le texte brut dans le presse-papiers</translation>
    </message>
    <message>
        <source>Surowy odczyt tekstu ze stron przed podziałem na pozycje księgi</source>
        <translation>Texte brut lu sur les pages avant le découpage en entrées du registre</translation>
    </message>
    <message>
        <source>Szafarz: %1</source>
        <translation>Ministre : %1</translation>
    </message>
    <message>
        <source>Szkoła/klasa: %1</source>
        <translation>École/classe : %1</translation>
    </message>
    <message>
        <source>Szukaj w wynikach...</source>
        <translation>Rechercher dans les résultats...</translation>
    </message>
    <message>
        <source>Tabela</source>
        <translation>Tableau</translation>
    </message>
    <message>
        <source>Tekst źródłowy</source>
        <translation>Texte source</translation>
    </message>
    <message>
        <source>Tekst źródłowy ze skanu (Ground Truth)</source>
        <translation>Texte source du scan (vérité terrain)</translation>
    </message>
    <message>
        <source>Urodzenie / Zgon</source>
        <translation>Naissance / Décès</translation>
    </message>
    <message>
        <source>Urodzenie: %1</source>
        <translation>Naissance : %1</translation>
    </message>
    <message>
        <source>Uzupełnij datę sakramentu przed zapisem (pozycje: %1</source>
        <translation>Complétez la date du sacrement avant l&apos;enregistrement (entrées : %1</translation>
    </message>
    <message>
        <source>Wczytaj ze zdjęcia lub skanu</source>
        <translation>Importer depuis photo ou scan</translation>
    </message>
    <message>
        <source>Wróć do przeglądu</source>
        <translation>Revenir à la vérification</translation>
    </message>
    <message>
        <source>Wszystkie</source>
        <translation>Tous</translation>
    </message>
    <message>
        <source>Wszystkie (</source>
        <translation>Tous (</translation>
    </message>
    <message>
        <source>Wybór</source>
        <translation>Choix</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Zamknij bez zapisu</source>
        <translation>Fermer sans enregistrer</translation>
    </message>
    <message>
        <source>Zamknij podgląd tekstu</source>
        <translation>Fermer l&apos;aperçu du texte</translation>
    </message>
    <message>
        <source>Zamknąć bez zapisu?</source>
        <translation>Fermer sans enregistrer ?</translation>
    </message>
    <message>
        <source>Zapisywanie...</source>
        <translation>Enregistrement...</translation>
    </message>
    <message>
        <source>Zapisz (</source>
        <translation>Enregistrer (</translation>
    </message>
    <message>
        <source>Zapisz (0)</source>
        <translation>Enregistrer (0)</translation>
    </message>
    <message>
        <source>Zapisz zaznaczone pozycje bezpośrednio w księdze parafialnej</source>
        <translation>Enregistrer les entrées sélectionnées directement dans le registre paroissial</translation>
    </message>
    <message>
        <source>Zastosowano hurtowe formuły dla %1 pozycji.</source>
        <translation>Formules groupées appliquées à %1 entrées.</translation>
    </message>
    <message>
        <source>Zastosuj wspólnego szafarza, parafię, rok lub formułę do zaznaczonych pozycji</source>
        <translation>Appliquer un ministre, une paroisse, une année ou une formule communs aux entrées sélectionnées</translation>
    </message>
    <message>
        <source>Zatwierdź pewne</source>
        <translation>Valider les sûrs</translation>
    </message>
    <message>
        <source>Zaznacz co najmniej jedną pozycję do eksportu.</source>
        <translation>Sélectionnez au moins une entrée à exporter.</translation>
    </message>
    <message>
        <source>Zaznacz co najmniej jedną pozycję do zapisania.</source>
        <translation>Sélectionnez au moins une entrée à enregistrer.</translation>
    </message>
    <message>
        <source>Zaznacz tylko pozycje z wysoką pewnością (≥85%) bez uwag</source>
        <translation>Sélectionner uniquement les entrées à fiabilité élevée (≥85 %) sans remarque</translation>
    </message>
    <message>
        <source>Zaznaczono %1 pozycji zweryfikowanych z wysoką pewnością (≥85%).</source>
        <translation>Sélectionné(s) : %1 entrées vérifiées à fiabilité élevée (≥85 %).</translation>
    </message>
    <message>
        <source>Zaznaczono %1 z %2</source>
        <translation>Sélectionné(s) : %1 sur %2</translation>
    </message>
    <message>
        <source>Zgon: %1</source>
        <translation>Décès : %1</translation>
    </message>
    <message>
        <source>Św/Chrz: %1</source>
        <translation>Tém./Parr. : %1</translation>
    </message>
    <message>
        <source>Świadkowie/Chrzestni: %1</source>
        <translation>Témoins/Parrains : %1</translation>
    </message>
    <message>
        <source>✓ Pewne (</source>
        <translation>✓ Sûrs (</translation>
    </message>
    <message>
        <source>nieznany błąd</source>
        <translation>erreur inconnue</translation>
    </message>
</context>
<context>
    <name>BiometricAccountSetupDialog</name>
    <message>
        <source>%1 została pomyślnie aktywowana dla konta %2!</source>
        <translation>Authentification %1 réussie pour %2</translation>
    </message>
    <message>
        <source>Aktywowanie...</source>
        <translation>Activation...</translation>
    </message>
    <message>
        <source>Aktywujesz szybkie logowanie biometryczne (Face ID / Touch ID / Odcisk Palca) dla konta:</source>
        <translation>Vous activez la connexion biométrique rapide (Face ID / Touch ID / Empreinte digitale) pour le compte :</translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Hasło do konta</source>
        <translation>Mot de passe du compte</translation>
    </message>
    <message>
        <source>Konfiguracja biometrii</source>
        <translation>Authentification biométrique</translation>
    </message>
    <message>
        <source>Nie odnaleziono adresu e-mail zalogowanego użytkownika.</source>
        <translation>Utilisateur introuvable</translation>
    </message>
    <message>
        <source>Potwierdź hasło do swojego konta, aby zapisać je w bezpiecznym magazynie urządzenia:</source>
        <translation>Confirmez le mot de passe de votre compte pour l&apos;enregistrer dans le trousseau sécurisé :</translation>
    </message>
    <message>
        <source>Potwierdź tożsamość biometrią (%1), aby aktywować szybkie logowanie</source>
        <translation>Authentifiez-vous avec %1 pour vous connecter</translation>
    </message>
    <message>
        <source>Weryfikacja biometryczna została anulowana lub nie powiodła się.</source>
        <translation>Connexion biométrique annulée ou échouée</translation>
    </message>
    <message>
        <source>Wpisz hasło do konta</source>
        <translation>Saisissez le mot de passe de votre compte</translation>
    </message>
    <message>
        <source>Włącz biometrię</source>
        <translation>Activer la biométrie</translation>
    </message>
</context>
<context>
    <name>BulkFormulaDialog</name>
    <message>
        <source>Anuluj</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Formuła kanoniczna / Adnotacja</source>
        <translation>Formule canonique / Annotation</translation>
    </message>
    <message>
        <source>Hurtowe formuły księgi</source>
        <translation>Formules groupées du registre</translation>
    </message>
    <message>
        <source>Parafia / Miejscowość</source>
        <translation>Paroisse / Localité</translation>
    </message>
    <message>
        <source>Rok sakramentu</source>
        <translation>Année du sacrement</translation>
    </message>
    <message>
        <source>Szafarz / Celebrans</source>
        <translation>Ministre / Célébrant</translation>
    </message>
    <message>
        <source>Szybkie szablony formuł dla tej księgi:</source>
        <translation>Modèles de formules rapides pour ce registre :</translation>
    </message>
    <message>
        <source>Wpisz lub wybierz z gotowych szablonów poniżej</source>
        <translation>Saisissez ou choisissez un des modèles ci-dessous</translation>
    </message>
    <message>
        <source>Wprowadź wartości, które mają zostać przypisane do zaznaczonych aktów. Pozostaw puste pola, jeśli nie chcesz ich zmieniać.</source>
        <translation>Saisissez les valeurs à attribuer aux actes sélectionnés. Laissez vide un champ à ne pas modifier.</translation>
    </message>
    <message>
        <source>Zastosuj</source>
        <translation>Appliquer</translation>
    </message>
    <message numerus="yes">
        <source>Zastosuj do %n zaznaczonych pozycji</source>
        <translation>
            <numerusform>Appliquer à %n entrée sélectionnée</numerusform>
            <numerusform>Appliquer à %n entrées sélectionnées</numerusform>
        </translation>
    </message>
    <message>
        <source>Zastosuj te formuły do zaznaczonych pozycji</source>
        <translation>Appliquer ces formules aux entrées sélectionnées</translation>
    </message>
    <message>
        <source>np. 1985</source>
        <translation>p. ex. 1985</translation>
    </message>
    <message>
        <source>np. Parafia pw. św. Wojciecha</source>
        <translation>p. ex. Paroisse Saint-Adalbert</translation>
    </message>
    <message>
        <source>np. ks. prob. Jan Kowalski</source>
        <translation>p. ex. abbé Jan Kowalski, curé</translation>
    </message>
</context>
<context>
    <name>CommunityPrayerWallPage</name>
    <message>
        <source>Aktualne intencje parafian (%1)</source>
        <translation>Intentions actuelles des paroissiens (%1)</translation>
    </message>
    <message>
        <source>Anonimowo</source>
        <translation>Anonyme</translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Dodaj intencję</source>
        <translation>Ajouter l&apos;intention</translation>
    </message>
    <message>
        <source>Intencja modlitewna</source>
        <translation>Intention de prière</translation>
    </message>
    <message>
        <source>Intencja została dodana do modlitwy wspólnoty.</source>
        <translation>L&apos;intention a été ajoutée à la prière de la communauté.</translation>
    </message>
    <message>
        <source>Na przykład: Anna, Tomasz</source>
        <translation>Par exemple : Anne, Thomas</translation>
    </message>
    <message>
        <source>Treść intencji modlitewnej</source>
        <translation>Intention de prière</translation>
    </message>
    <message>
        <source>Twoja intencja pojawi się na ścianie modlitwy i inni parafianie będą mogli wspierać Cię swoją modlitwą.</source>
        <translation>Votre intention apparaîtra sur le mur de prière et les autres paroissiens pourront vous soutenir par leur prière.</translation>
    </message>
    <message>
        <source>Twoje imię</source>
        <translation>Votre prénom</translation>
    </message>
    <message>
        <source>Wpisz treść prośby lub dziękczynienia...</source>
        <translation>Écrivez votre demande ou action de grâce...</translation>
    </message>
    <message>
        <source>Wspólna modlitwa parafian na ścianie próśb</source>
        <translation>Prière commune des paroissiens sur le mur des demandes</translation>
    </message>
    <message>
        <source>Wspólnota modlitewna: %1</source>
        <translation>Communauté de prière : %1</translation>
    </message>
    <message>
        <source>Zgłoś intencję anonimowo</source>
        <translation>Publier l&apos;intention anonymement</translation>
    </message>
    <message>
        <source>Ściana Modlitwy Wspólnoty</source>
        <translation>Mur de prière de la communauté</translation>
    </message>
    <message>
        <source>„Gdzie dwóch lub trzech gromadzi się w Moje imię, tam jestem pośród nich” (Mt 18, 20). Zgłaszaj własne intencje i wspieraj modlitwą innych parafian.</source>
        <translation>« Là où deux ou trois sont réunis en mon nom, je suis au milieu d&apos;eux » (Mt 18, 20). Confiez vos intentions et soutenez les autres paroissiens par la prière.</translation>
    </message>
    <message>
        <source>♡ Pomódl się  %1</source>
        <translation>♡ Prier  %1</translation>
    </message>
    <message>
        <source>♥ Modlę się  %1</source>
        <translation>♥ Je prie  %1</translation>
    </message>
</context>
<context>
    <name>ConfirmRestoreTenantDialog</name>
    <message>
        <source>Aby potwierdzić, wpisz pełną nazwę parafii:</source>
        <translation>Pour confirmer, saisissez le nom complet de la paroisse :</translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Data punktu przywracania: %1</source>
        <translation>Date du point de restauration : %1</translation>
    </message>
    <message>
        <source>Gwarancja bezpieczeństwa (pre-restore snapshot)</source>
        <translation>Garantie de sécurité (instantané avant restauration)</translation>
    </message>
    <message>
        <source>Liczba rekordów w kopii: %1 rekordów (%2)</source>
        <translation>Enregistrements dans la copie : %1 (%2)</translation>
    </message>
    <message>
        <source>Parafia: %1</source>
        <translation>Paroisse : %1</translation>
    </message>
    <message>
        <source>Przed rozpoczęciem odtwarzania system automatycznie utworzy kopię ratunkową obecnego stanu z 14-dniowym okresem retencji i odnotuje zdarzenie w rejestrze incydentów.</source>
        <translation>Avant la restauration, le système crée une copie de secours de l&apos;état actuel, conservée 14 jours, et consigne l&apos;événement dans le registre des incidents.</translation>
    </message>
    <message>
        <source>Przywracanie bazy</source>
        <translation>Restauration de la base</translation>
    </message>
    <message>
        <source>Przywróć</source>
        <translation>Restaurer</translation>
    </message>
    <message>
        <source>Wpisz nazwę parafii...</source>
        <translation>Saisissez le nom de la paroisse...</translation>
    </message>
</context>
<context>
    <name>ConfirmationFormDialog</name>
    <message>
        <source>Bieżąca parafia</source>
        <translation>Paroisse actuelle</translation>
    </message>
    <message>
        <source>Brak ID parafii</source>
        <translation>Aucun identifiant de paroisse</translation>
    </message>
    <message>
        <source>Brak przypisanej parafii. Ukończ konfigurację parafii.</source>
        <translation>Aucune paroisse n&apos;est attribuée. Terminez la configuration de la paroisse.</translation>
    </message>
    <message>
        <source>Dodaj bierzmowanie</source>
        <translation>Ajouter une confirmation</translation>
    </message>
    <message>
        <source>Edycja bierzmowania</source>
        <translation>Modifier la confirmation</translation>
    </message>
    <message>
        <source>Inne</source>
        <translation>Autre</translation>
    </message>
    <message>
        <source>Miejsce bierzmowania</source>
        <translation>Lieu de la confirmation</translation>
    </message>
    <message>
        <source>Wybierz datę bierzmowania</source>
        <translation>Choisissez la date de la confirmation</translation>
    </message>
    <message>
        <source>Wystąpił błąd zapisu</source>
        <translation>L&apos;enregistrement a échoué</translation>
    </message>
    <message>
        <source>np. Katedra Wawelska</source>
        <translation>ex. Cathédrale du Wawel</translation>
    </message>
</context>
<context>
    <name>ConfirmationListProviders</name>
    <message>
        <source>Brak ID parafii do pobrania bierzmowań.</source>
        <translation>Aucun identifiant de paroisse pour charger les confirmations.</translation>
    </message>
    <message numerus="yes">
        <source>Cofnij import bierzmowań (%n rekordów)</source>
        <translation>
            <numerusform>Annuler l&apos;importation des confirmations (%n enregistrement)</numerusform>
            <numerusform>Annuler l&apos;importation des confirmations (%n enregistrements)</numerusform>
        </translation>
    </message>
    <message>
        <source>Nie udało się cofnąć zmiany w kartotece bierzmowań.</source>
        <translation>Impossible d&apos;annuler la modification du registre des confirmations.</translation>
    </message>
    <message>
        <source>Usunięto bierzmowanie</source>
        <translation>Confirmation supprimée</translation>
    </message>
</context>
<context>
    <name>ConfirmationPreviewDialog</name>
    <message>
        <source>Adnotacje metrykalne i uwagi</source>
        <translation>Annotations du registre et remarques</translation>
    </message>
    <message>
        <source>Akt Bierzmowania</source>
        <translation>Acte de confirmation</translation>
    </message>
    <message>
        <source>Akt bierzmowania został zsynchronizowany z bazą w chmurze.</source>
        <translation>L&apos;acte de confirmation a été synchronisé avec la base en ligne.</translation>
    </message>
    <message>
        <source>Akt bierzmowania zsynchronizowany z bazą w chmurze</source>
        <translation>Acte de confirmation synchronisé avec la base en ligne</translation>
    </message>
    <message>
        <source>Akt nr: %1</source>
        <translation>Acte n° : %1</translation>
    </message>
    <message>
        <source>Bierzmowanie: %1</source>
        <translation>Confirmation : %1</translation>
    </message>
    <message>
        <source>Biskup udzielający</source>
        <translation>Évêque célébrant</translation>
    </message>
    <message>
        <source>Dane osoby bierzmowanej</source>
        <translation>La personne confirmée</translation>
    </message>
    <message>
        <source>Data bierzmowania</source>
        <translation>Date de la confirmation</translation>
    </message>
    <message>
        <source>Data urodzenia</source>
        <translation>Date de naissance</translation>
    </message>
    <message>
        <source>Edytuj bierzmowanie</source>
        <translation>Modifier la confirmation</translation>
    </message>
    <message>
        <source>Imię i nazwisko</source>
        <translation>Nom complet</translation>
    </message>
    <message>
        <source>Kliknij, aby natychmiast zsynchronizować ten akt bierzmowania z bazą w chmurze</source>
        <translation>Cliquez pour synchroniser cet acte de confirmation avec la base en ligne</translation>
    </message>
    <message>
        <source>Miejsce bierzmowania</source>
        <translation>Lieu de la confirmation</translation>
    </message>
    <message>
        <source>Miejsce urodzenia</source>
        <translation>Lieu de naissance</translation>
    </message>
    <message>
        <source>Nie udało się zsynchronizować aktu bierzmowania. Sprawdź połączenie z siecią.</source>
        <translation>L&apos;acte de confirmation n&apos;a pas pu être synchronisé. Vérifiez la connexion.</translation>
    </message>
    <message>
        <source>Numer aktu / świadectwa</source>
        <translation>Numéro d&apos;acte / de certificat</translation>
    </message>
    <message>
        <source>Numer księgi</source>
        <translation>Numéro du registre</translation>
    </message>
    <message>
        <source>Parafia pochodzenia świadka</source>
        <translation>Paroisse d&apos;origine du parrain</translation>
    </message>
    <message>
        <source>Patron: %1</source>
        <translation>Patron : %1</translation>
    </message>
    <message>
        <source>Pozycja / Nr wpisu w księdze</source>
        <translation>Rang / numéro dans le registre</translation>
    </message>
    <message>
        <source>Rejestracja w księdze metrykalnej</source>
        <translation>Inscription au registre paroissial</translation>
    </message>
    <message>
        <source>Strona w księdze</source>
        <translation>Page du registre</translation>
    </message>
    <message>
        <source>Uwagi i adnotacje kancelaryjne</source>
        <translation>Notes et annotations du secrétariat</translation>
    </message>
    <message>
        <source>Wybrane imię (Patron)</source>
        <translation>Nom choisi (patron)</translation>
    </message>
    <message>
        <source>Wystąpił błąd podczas synchronizacji aktu bierzmowania.</source>
        <translation>Une erreur s&apos;est produite lors de la synchronisation de l&apos;acte de confirmation.</translation>
    </message>
    <message>
        <source>Świadectwo bierzmowania nr %1 • Data: %2</source>
        <translation>Certificat de confirmation n° %1 • Date : %2</translation>
    </message>
    <message>
        <source>Świadek bierzmowania</source>
        <translation>Parrain de confirmation</translation>
    </message>
    <message>
        <source>Świadek i Biskup udzielający</source>
        <translation>Parrain et évêque célébrant</translation>
    </message>
</context>
<context>
    <name>ConfirmationsListPage</name>
    <message>
        <source>Biskup udzielający: %1</source>
        <translation>Évêque célébrant : %1</translation>
    </message>
    <message>
        <source>Brak bierzmowań do wydruku.</source>
        <translation>Aucune confirmation à imprimer.</translation>
    </message>
    <message>
        <source>Brak bierzmowań do wyeksportowania.</source>
        <translation>Aucune confirmation à exporter.</translation>
    </message>
    <message>
        <source>Brak bierzmowań w kartotece</source>
        <translation>Aucune confirmation dans le registre</translation>
    </message>
    <message>
        <source>Błąd generowania: %1</source>
        <translation>Erreur de génération : %1</translation>
    </message>
    <message>
        <source>Data: %1</source>
        <translation>Date : %1</translation>
    </message>
    <message>
        <source>Lista bierzmowań (PDF)</source>
        <translation>Liste des confirmations (PDF)</translation>
    </message>
    <message>
        <source>Nie znaleziono pasujących bierzmowań</source>
        <translation>Aucune confirmation correspondante trouvée</translation>
    </message>
    <message>
        <source>Numer aktu bierzmowania: %1</source>
        <translation>Numéro d’acte de confirmation : %1</translation>
    </message>
    <message numerus="yes">
        <source>Pomyślnie dodano %n aktów bierzmowania do księgi.</source>
        <translation>
            <numerusform>%n acte de confirmation ajouté au registre.</numerusform>
            <numerusform>%n actes de confirmation ajoutés au registre.</numerusform>
        </translation>
    </message>
    <message>
        <source>Wybierz dokument do wygenerowania dla wybranej kartoteki bierzmowań.</source>
        <translation>Choisissez le document à générer pour la fiche de confirmation choisie.</translation>
    </message>
    <message>
        <source>Wybierz wydruk bierzmowania</source>
        <translation>Choisir une impression de confirmation</translation>
    </message>
    <message>
        <source>Wybrane imię: %1</source>
        <translation>Prénom choisi : %1</translation>
    </message>
    <message>
        <source>Wydruki bierzmowań</source>
        <translation>Impressions de confirmation</translation>
    </message>
    <message>
        <source>Zestawienie całej kartoteki (A4)</source>
        <translation>Liste de tout le fichier (A4)</translation>
    </message>
</context>
<context>
    <name>CrossDeviceSyncBroadcastService</name>
    <message>
        <source>Dane</source>
        <translation>Données</translation>
    </message>
    <message>
        <source>Inna stacja</source>
        <translation>Un autre poste</translation>
    </message>
    <message>
        <source>Zaktualizowano wpis (stacja: %1)</source>
        <translation>Une entrée a été mise à jour (poste : %1)</translation>
    </message>
    <message>
        <source>Zsynchronizowano %1 nowych wpisów (stacja: %2)</source>
        <translation>%1 nouvelles entrées synchronisées (poste : %2)</translation>
    </message>
</context>
<context>
    <name>CrossPlatformTestPage</name>
    <message>
        <source>- Dokumenty: STANDARYZOWANE</source>
        <translation>- Documents : STANDARDISÉS</translation>
    </message>
    <message>
        <source>- Konfiguracja parafii: OK</source>
        <translation>- Configuration de la paroisse : OK</translation>
    </message>
    <message>
        <source>- Logo: ZAŁADOWANE</source>
        <translation>- Logo : CHARGÉ</translation>
    </message>
    <message>
        <source>- Monitorować synchronizację w czasie rzeczywistym</source>
        <translation>- Surveiller la synchronisation en temps réel</translation>
    </message>
    <message>
        <source>- Podpis: ZAŁADOWANY</source>
        <translation>- Signature : CHARGÉE</translation>
    </message>
    <message>
        <source>- Regularnie testować generowanie dokumentów</source>
        <translation>- Tester régulièrement la génération des documents</translation>
    </message>
    <message>
        <source>- Synchronizacja realtime: AKTYWNA</source>
        <translation>- Synchronisation en temps réel : ACTIVE</translation>
    </message>
    <message>
        <source>- Testy dokumentów: W TRAKCIE</source>
        <translation>- Tests des documents : EN COURS</translation>
    </message>
    <message>
        <source>- Testy integracji: ZDANE</source>
        <translation>- Tests d’intégration : RÉUSSIS</translation>
    </message>
    <message>
        <source>- Testy synchronizacji: ZDANE</source>
        <translation>- Tests de synchronisation : RÉUSSIS</translation>
    </message>
    <message>
        <source>- Weryfikować spójność danych między urządzeniami</source>
        <translation>- Vérifier la cohérence des données entre appareils</translation>
    </message>
    <message>
        <source>Aktywne</source>
        <translation>Active</translation>
    </message>
    <message>
        <source>Certyfikat pogrzebowy</source>
        <translation>Certificat d’obsèques</translation>
    </message>
    <message>
        <source>Certyfikat wygenerowany - sprawdź konsolę</source>
        <translation>Certificat généré - voir la console</translation>
    </message>
    <message>
        <source>Czas odpowiedzi</source>
        <translation>Temps de réponse</translation>
    </message>
    <message>
        <source>Data buildu</source>
        <translation>Date de compilation</translation>
    </message>
    <message>
        <source>Data: %1</source>
        <translation>Date : %1</translation>
    </message>
    <message>
        <source>Diagnostyka Systemu</source>
        <translation>Diagnostic du système</translation>
    </message>
    <message>
        <source>Dokument wygenerowany - sprawdź konsolę</source>
        <translation>Document généré - voir la console</translation>
    </message>
    <message>
        <source>Dokumenty</source>
        <translation>Documents</translation>
    </message>
    <message>
        <source>Dostępne</source>
        <translation>Disponible</translation>
    </message>
    <message>
        <source>Dostępny</source>
        <translation>Disponible</translation>
    </message>
    <message>
        <source>Generowanie certyfikatu pogrzebowego...</source>
        <translation>Génération du certificat d’obsèques...</translation>
    </message>
    <message>
        <source>Generowanie dokumentu zgody na pogrzeb...</source>
        <translation>Génération du consentement aux obsèques...</translation>
    </message>
    <message>
        <source>Generuj i testuj dokumenty pogrzebowe. Sprawdź czy logo i podpis są poprawnie wyświetlane.</source>
        <translation>Générez et testez les documents d’obsèques. Vérifiez que le logo et la signature s’affichent correctement.</translation>
    </message>
    <message>
        <source>Informacje o Systemie</source>
        <translation>Informations système</translation>
    </message>
    <message>
        <source>Kompleksowe testy integracji danych, konfiguracji parafii oraz wyświetlania logo i podpisu.</source>
        <translation>Tests complets de l’intégration des données, de la configuration de la paroisse et de l’affichage du logo et de la signature.</translation>
    </message>
    <message>
        <source>Konfiguracja Parafii</source>
        <translation>Configuration de la paroisse</translation>
    </message>
    <message>
        <source>Konfiguracja odświeżona</source>
        <translation>Configuration actualisée</translation>
    </message>
    <message>
        <source>Kopiuj raport</source>
        <translation>Copier le rapport</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>Logo</translation>
    </message>
    <message>
        <source>Odśwież konfigurację</source>
        <translation>Actualiser la configuration</translation>
    </message>
    <message>
        <source>Odświeżanie konfiguracji...</source>
        <translation>Actualisation de la configuration...</translation>
    </message>
    <message>
        <source>Ostatnia synchronizacja</source>
        <translation>Dernière synchronisation</translation>
    </message>
    <message>
        <source>PODSUMOWANIE TESTÓW:</source>
        <translation>RÉSUMÉ DES TESTS :</translation>
    </message>
    <message>
        <source>Platforma</source>
        <translation>Plateforme</translation>
    </message>
    <message>
        <source>Platforma: Web</source>
        <translation>Plateforme : Web</translation>
    </message>
    <message>
        <source>Pobierz najnowsze dane z serwera (symulacja)</source>
        <translation>Télécharger les dernières données du serveur (simulation)</translation>
    </message>
    <message>
        <source>Podpis</source>
        <translation>Signature</translation>
    </message>
    <message>
        <source>Podsumowanie testów integracji i synchronizacji</source>
        <translation>Résumé des tests d’intégration et de synchronisation</translation>
    </message>
    <message>
        <source>Porównaj layout różnych dokumentów</source>
        <translation>Comparer la mise en page de plusieurs documents</translation>
    </message>
    <message>
        <source>Porównanie dokumentów</source>
        <translation>Comparaison des documents</translation>
    </message>
    <message>
        <source>Porównywanie dokumentów...</source>
        <translation>Comparaison des documents...</translation>
    </message>
    <message>
        <source>Połączenie z Supabase</source>
        <translation>Connexion à Supabase</translation>
    </message>
    <message>
        <source>Produkcja</source>
        <translation>Production</translation>
    </message>
    <message>
        <source>Przed chwilą</source>
        <translation>À l’instant</translation>
    </message>
    <message>
        <source>RAPORT DIAGNOSTYCZNY - APLIKACJA PARAFIALNA</source>
        <translation>RAPPORT DE DIAGNOSTIC - APPLICATION PAROISSIALE</translation>
    </message>
    <message>
        <source>Raport błędów</source>
        <translation>Rapport d’erreurs</translation>
    </message>
    <message>
        <source>Raport diagnostyczny</source>
        <translation>Rapport de diagnostic</translation>
    </message>
    <message>
        <source>Raport skopiowany do schowka</source>
        <translation>Rapport copié dans le presse-papiers</translation>
    </message>
    <message>
        <source>STATUS KOMPONENTÓW:</source>
        <translation>ÉTAT DES COMPOSANTS :</translation>
    </message>
    <message>
        <source>Standaryzowane</source>
        <translation>Standardisés</translation>
    </message>
    <message>
        <source>Status Konfiguracji</source>
        <translation>État de la configuration</translation>
    </message>
    <message>
        <source>Status Sieci</source>
        <translation>État du réseau</translation>
    </message>
    <message>
        <source>Synchronizacja Realtime</source>
        <translation>Synchronisation en temps réel</translation>
    </message>
    <message>
        <source>Synchronizacja ukończona</source>
        <translation>Synchronisation terminée</translation>
    </message>
    <message>
        <source>Szczegółowe informacje o systemie, konfiguracji i potencjalnych problemach.</source>
        <translation>Informations détaillées sur le système, la configuration et les problèmes possibles.</translation>
    </message>
    <message>
        <source>Testowanie Dokumentów</source>
        <translation>Test des documents</translation>
    </message>
    <message>
        <source>Testowanie Zasobów</source>
        <translation>Test des images</translation>
    </message>
    <message>
        <source>Testuj ładowanie logo i podpisu. Sprawdź czy zasoby są poprawnie wczytywane na różnych platformach.</source>
        <translation>Testez le chargement du logo et de la signature. Vérifiez que les images se chargent correctement sur chaque plateforme.</translation>
    </message>
    <message>
        <source>Testy Integracji Wieloplatformowej</source>
        <translation>Tests d’intégration multiplateforme</translation>
    </message>
    <message>
        <source>Testy wieloplatformowe</source>
        <translation>Tests multiplateformes</translation>
    </message>
    <message>
        <source>Tryb</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>URL: %1</source>
        <translation>URL : %1</translation>
    </message>
    <message>
        <source>Ustawienia Modułów</source>
        <translation>Paramètres des modules</translation>
    </message>
    <message>
        <source>Wartości poniżej są stałe (nie są mierzone).</source>
        <translation>Les valeurs ci-dessous sont fixes (non mesurées).</translation>
    </message>
    <message>
        <source>Web</source>
        <translation>Web</translation>
    </message>
    <message>
        <source>Wersja Qt</source>
        <translation>Version de Qt</translation>
    </message>
    <message>
        <source>Wersja: 1.0.0</source>
        <translation>Version : 1.0.0</translation>
    </message>
    <message>
        <source>Weryfikacja spójności szablonów PDF</source>
        <translation>Vérification de la cohérence des modèles PDF</translation>
    </message>
    <message>
        <source>Wszystkie dokumenty są teraz spójne!</source>
        <translation>Tous les documents sont maintenant cohérents !</translation>
    </message>
    <message>
        <source>Wygeneruj certyfikat pogrzebowy (symulacja)</source>
        <translation>Générer un certificat d’obsèques (simulation)</translation>
    </message>
    <message>
        <source>Wygeneruj dokument &quot;%1&quot; (symulacja)</source>
        <translation>Générer le document « %1 » (simulation)</translation>
    </message>
    <message>
        <source>Wygeneruj raport diagnostyczny</source>
        <translation>Générer un rapport de diagnostic</translation>
    </message>
    <message>
        <source>Wymuszanie synchronizacji...</source>
        <translation>Synchronisation forcée...</translation>
    </message>
    <message>
        <source>Wymuś synchronizację</source>
        <translation>Forcer la synchronisation</translation>
    </message>
    <message>
        <source>Włączona</source>
        <translation>Activée</translation>
    </message>
    <message>
        <source>ZALECENIA:</source>
        <translation>RECOMMANDATIONS :</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Załadowana</source>
        <translation>Chargée</translation>
    </message>
    <message>
        <source>Załaduj ponownie ustawienia parafii (symulacja)</source>
        <translation>Recharger les paramètres de la paroisse (simulation)</translation>
    </message>
    <message>
        <source>Zgoda na pogrzeb</source>
        <translation>Consentement aux obsèques</translation>
    </message>
    <message>
        <source>Zsynchronizowane</source>
        <translation>Synchronisés</translation>
    </message>
    <message>
        <source>Testuj synchronizację danych między urządzeniami w czasie rzeczywistym. Otwórz aplikację na kilku urządzeniach i obserwuj jak zmiany są synchronizowane.</source>
        <translation>Testez la synchronisation des données entre appareils en temps réel. Ouvrez l&apos;application sur plusieurs appareils et observez la synchronisation des modifications.</translation>
    </message>
</context>
<context>
    <name>CsvCodec</name>
    <message>
        <source>Nie wczytano żadnego wiersza: cudzysłów otwarty w wierszu %1 nie został zamknięty do końca pliku.</source>
        <translation>Aucune ligne n’a été lue : le guillemet ouvert à la ligne %1 n’est pas fermé avant la fin du fichier.</translation>
    </message>
    <message>
        <source>Wiersz %1: %2</source>
        <translation>Ligne %1 : %2</translation>
    </message>
    <message>
        <source>nie wczytano: cudzysłów otwarty w wierszu %1 nie został zamknięty do końca pliku</source>
        <translation>non lue : le guillemet ouvert à la ligne %1 n’est pas fermé avant la fin du fichier</translation>
    </message>
</context>
<context>
    <name>DailyReadingsPage</name>
    <message>
        <source>Czytania mszalne na dziś</source>
        <translation>Lectures de la messe du jour</translation>
    </message>
    <message>
        <source>Drugie czytanie</source>
        <translation>Deuxième lecture</translation>
    </message>
    <message>
        <source>Ewangelia</source>
        <translation>Évangile</translation>
    </message>
    <message>
        <source>Kolor szat liturgicznych: %1</source>
        <translation>Couleur liturgique : %1</translation>
    </message>
    <message>
        <source>Liturgia i Modlitwa</source>
        <translation>Liturgie et prière</translation>
    </message>
    <message>
        <source>Pierwsze czytanie</source>
        <translation>Première lecture</translation>
    </message>
    <message>
        <source>Psalm responsoryjny</source>
        <translation>Psaume</translation>
    </message>
    <message>
        <source>Refren: %1</source>
        <translation>Refrain : %1</translation>
    </message>
    <message>
        <source>Tradycyjny modlitewnik</source>
        <translation>Livre de prières traditionnel</translation>
    </message>
    <message>
        <source>Zalecana intencja: %1</source>
        <translation>Intention suggérée : %1</translation>
    </message>
    <message>
        <source>Święty patron dnia</source>
        <translation>Saint du jour</translation>
    </message>
</context>
<context>
    <name>DailyRemindersBatchDialog</name>
    <message>
        <source>Dziś</source>
        <translation>Aujourd&apos;hui</translation>
    </message>
    <message>
        <source>Jutro</source>
        <translation>Demain</translation>
    </message>
    <message>
        <source>Inna data</source>
        <translation>Autre date</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Zamknij okno przypomnień</source>
        <translation>Fermer la fenêtre des rappels</translation>
    </message>
    <message>
        <source>Przypomnienia</source>
        <translation>Rappels</translation>
    </message>
    <message>
        <source>Powiadomienia SMS i status intencji mszalnych</source>
        <translation>Notifications SMS et état des intentions de messe</translation>
    </message>
    <message>
        <source>Brak intencji mszalnych na wybrany dzień.</source>
        <translation>Aucune intention de messe pour le jour choisi.</translation>
    </message>
    <message>
        <source>Zamawiający: %1</source>
        <translation>Demandée par : %1</translation>
    </message>
    <message>
        <source>Kopiuj</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Skopiowano SMS dla: %1</source>
        <translation>SMS copié pour : %1</translation>
    </message>
    <message>
        <source>Kopiuj treść SMS</source>
        <translation>Copier le texte du SMS</translation>
    </message>
    <message>
        <source>Wyślij</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>Skopiowano treść SMS do schowka.</source>
        <translation>Le texte du SMS a été copié dans le presse-papiers.</translation>
    </message>
    <message>
        <source>Wyślij przypomnienie SMS</source>
        <translation>Envoyer un rappel par SMS</translation>
    </message>
</context>
<context>
    <name>DashboardHomePage</name>
    <message>
        <source>4 księgi</source>
        <translation>Registres canoniques</translation>
    </message>
    <message>
        <source>Archiwum i podgląd skanów ksiąg parafialnych</source>
        <translation>Archives et aperçu des scans des registres paroissiaux</translation>
    </message>
    <message>
        <source>Bierzmowania</source>
        <translation>Confirmations</translation>
    </message>
    <message>
        <source>Błąd ładowania pulpitu: %1</source>
        <translation>Erreur lors du chargement : %1</translation>
    </message>
    <message>
        <source>Chrzest, ślub, zgon, bierzmowanie</source>
        <translation>Inscrire un baptême, un mariage ou un sacrement</translation>
    </message>
    <message>
        <source>Chrzty</source>
        <translation>Baptêmes</translation>
    </message>
    <message>
        <source>Diagnostyka</source>
        <translation>Diagnostics</translation>
    </message>
    <message>
        <source>Ewidencja parafian i domów</source>
        <translation>Fiches des familles et visites pastorales</translation>
    </message>
    <message>
        <source>Intencje</source>
        <translation>Intentions de Messe</translation>
    </message>
    <message>
        <source>Kartoteki</source>
        <translation>REGISTRES</translation>
    </message>
    <message>
        <source>Konfiguracja i preferencje</source>
        <translation>Configuration du système et de la paroisse</translation>
    </message>
    <message>
        <source>Nowa intencja</source>
        <translation>Nouvelle intention</translation>
    </message>
    <message>
        <source>Nowy akt</source>
        <translation>Nouvel acte</translation>
    </message>
    <message>
        <source>Ofiary</source>
        <translation>Offrandes et honoraires</translation>
    </message>
    <message>
        <source>Pogrzeby</source>
        <translation>Obsèques</translation>
    </message>
    <message>
        <source>Przygotowujemy statystyki i intencje parafialne</source>
        <translation>Préparation des statistiques paroissiales...</translation>
    </message>
    <message>
        <source>Rodziny</source>
        <translation>Familles</translation>
    </message>
    <message>
        <source>Skany ksiąg</source>
        <translation>Scans des registres</translation>
    </message>
    <message>
        <source>Spróbuj ponownie</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Stan bazy i spójność danych</source>
        <translation>État de la base de données et intégrité des données</translation>
    </message>
    <message>
        <source>Statystyki sakramentów (</source>
        <translation>Statistiques sacramentelles (</translation>
    </message>
    <message>
        <source>Szczęść Boże!</source>
        <translation>Bienvenue</translation>
    </message>
    <message>
        <source>Szczęść Boże, Administratorze!</source>
        <translation>Bienvenue, Administrateur</translation>
    </message>
    <message>
        <source>Szczęść Boże, Księże Proboszczu!</source>
        <translation>Bienvenue, Monsieur le Curé</translation>
    </message>
    <message>
        <source>Szukaj w parafii...</source>
        <translation>Rechercher dans la paroisse...</translation>
    </message>
    <message>
        <source>Szukaj...</source>
        <translation>Rechercher...</translation>
    </message>
    <message>
        <source>Szybkie akcje</source>
        <translation>Actions rapides</translation>
    </message>
    <message>
        <source>Ustawienia</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Wczytywanie pulpitu...</source>
        <translation>Chargement du tableau de bord...</translation>
    </message>
    <message>
        <source>Wgrane skany ksiąg</source>
        <translation>Scans des registres</translation>
    </message>
    <message>
        <source>Wpisz intencję mszalną</source>
        <translation>Enregistrer une intention de messe et une offrande</translation>
    </message>
    <message>
        <source>Wpłaty, intencje i finanse</source>
        <translation>Suivi des offrandes et registres financiers</translation>
    </message>
    <message>
        <source>Wydruki</source>
        <translation>Impressions et certificats</translation>
    </message>
    <message>
        <source>Zaświadczenia i formularze</source>
        <translation>Générer des certificats et extraits de registre</translation>
    </message>
    <message>
        <source>Śluby</source>
        <translation>Mariages</translation>
    </message>
</context>
<context>
    <name>DashboardSections</name>
    <message>
        <source>
Dotknij, aby skopiować</source>
        <translation>
Cliquez pour copier</translation>
    </message>
    <message>
        <source>%1 do uzupełnienia</source>
        <translation>%1 à compléter</translation>
    </message>
    <message>
        <source>%1% spójności</source>
        <translation>Score de conformité canonique : %1%</translation>
    </message>
    <message numerus="yes">
        <source>%n wpisów</source>
        <translation>
            <numerusform>%n acte</numerusform>
            <numerusform>%n actes</numerusform>
        </translation>
    </message>
    <message>
        <source>3 ostatnie pozycje</source>
        <translation>Dernières entrées enregistrées</translation>
    </message>
    <message>
        <source>Adnotacje kanoniczne</source>
        <translation>Annotations canoniques</translation>
    </message>
    <message>
        <source>Baza danych parafii jest w doskonałym stanie. Brak wykrytych literówek w nazwach miast, błędów formatowania kodów pocztowych ani braków w numerach aktów.</source>
        <translation>Tous les registres et index sont conformes et cohérents.</translation>
    </message>
    <message>
        <source>Baza spójna i zoptymalizowana</source>
        <translation>Base de données saine</translation>
    </message>
    <message>
        <source>Bierzmowania</source>
        <translation>Confirmations</translation>
    </message>
    <message>
        <source>Bieżące intencje mszalne</source>
        <translation>Intentions du jour</translation>
    </message>
    <message>
        <source>Brak intencji mszalnych do wydruku.</source>
        <translation>Aucune intention à imprimer</translation>
    </message>
    <message>
        <source>Brak nadchodzących intencji.</source>
        <translation>Aucune intention à venir pour le moment</translation>
    </message>
    <message>
        <source>Błąd pobierania: %1</source>
        <translation>Erreur de récupération : %1</translation>
    </message>
    <message>
        <source>Błąd podczas generowania grafiku: %1</source>
        <translation>Erreur lors de la génération du planning : %1</translation>
    </message>
    <message>
        <source>Chronologia aktów</source>
        <translation>Chronologie des actes</translation>
    </message>
    <message>
        <source>Chrzty</source>
        <translation>Baptêmes</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Dodaj intencję</source>
        <translation>Ajouter une intention</translation>
    </message>
    <message>
        <source>Drukuj</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Drukuj grafik (PDF)</source>
        <translation>Imprimer le calendrier (PDF)</translation>
    </message>
    <message>
        <source>Edytuj</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Format PESEL / USC</source>
        <translation>Format PESEL / état civil</translation>
    </message>
    <message>
        <source>I Komunie</source>
        <translation>Premières Communions</translation>
    </message>
    <message>
        <source>I Komunie</source>
        <comment>First Communions</comment>
        <translation>Premières communions</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>N°</translation>
    </message>
    <message>
        <source>ID parafii: %1</source>
        <translation>ID de la paroisse : %1</translation>
    </message>
    <message>
        <source>Jakość bazy</source>
        <translation>Santé de la base de données</translation>
    </message>
    <message>
        <source>Kartoteka Parafianina</source>
        <translation>Fichier des paroissiens</translation>
    </message>
    <message>
        <source>Kartoteka Rodziny</source>
        <translation>Fichier des familles</translation>
    </message>
    <message>
        <source>Kasa i Ofiary</source>
        <translation>Caisse et offrandes</translation>
    </message>
    <message>
        <source>Księga Bierzmowanych</source>
        <translation>Registre des confirmations</translation>
    </message>
    <message>
        <source>Księga Bierzmowanych</source>
        <comment>Book of Confirmations</comment>
        <translation>Acte de confirmation</translation>
    </message>
    <message>
        <source>Księga Chrztów</source>
        <translation>Registre des baptêmes</translation>
    </message>
    <message>
        <source>Księga Chrztów</source>
        <comment>Book of Baptisms</comment>
        <translation>Acte de baptême</translation>
    </message>
    <message>
        <source>Księga I Komunii Świętej</source>
        <translation>Registre des premières communions</translation>
    </message>
    <message>
        <source>Księga Intencji Mszalnych</source>
        <translation>Livre des intentions de messe</translation>
    </message>
    <message>
        <source>Księga Małżeństw</source>
        <translation>Registre des mariages</translation>
    </message>
    <message>
        <source>Księga Małżeństw</source>
        <comment>Book of Marriages</comment>
        <translation>Acte de mariage</translation>
    </message>
    <message>
        <source>Księga Zmarłych</source>
        <translation>Registre des défunts</translation>
    </message>
    <message>
        <source>Księga Zmarłych</source>
        <comment>Book of Deaths</comment>
        <translation>Acte de sépulture</translation>
    </message>
    <message>
        <source>Nie udało się pobrać raportu jakości bazy.</source>
        <translation>Erreur lors de l&apos;analyse de la base de données</translation>
    </message>
    <message>
        <source>Nie udało się załadować intencji.</source>
        <translation>Erreur lors du chargement des intentions</translation>
    </message>
    <message>
        <source>Nowy wpis w księgach parafialnych</source>
        <translation>Sélectionner le type d&apos;acte</translation>
    </message>
    <message>
        <source>Odśwież</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Ogółem: %1</source>
        <translation>Total : %1</translation>
    </message>
    <message>
        <source>Ostatnie pozycje do poprawy</source>
        <translation>Derniers éléments à corriger</translation>
    </message>
    <message>
        <source>Ostatnie wpisy</source>
        <translation>Inscriptions récentes</translation>
    </message>
    <message>
        <source>Pełne ID: %1</source>
        <translation>ID complet : %1</translation>
    </message>
    <message>
        <source>Podgląd</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Pogrzeby</source>
        <translation>Obsèques</translation>
    </message>
    <message>
        <source>Protokół przedślubny i akt ślubu</source>
        <translation>Enregistrer un mariage sacramentel</translation>
    </message>
    <message>
        <source>Przeanalizowano %1 wpisów • %2 do optymalizacji</source>
        <translation>Vérification terminée : %1 actes analysés, %2 anomalie(s)</translation>
    </message>
    <message>
        <source>Przeskanuj bazę ponownie</source>
        <translation>Analyser à nouveau la base de données</translation>
    </message>
    <message>
        <source>Rejestracja pogrzebu i aktu zgonu</source>
        <translation>Enregistrer des funérailles chrétiennes</translation>
    </message>
    <message>
        <source>Rok %1</source>
        <translation>Année %1</translation>
    </message>
    <message>
        <source>Skanowanie spójności wpisów metrykalnych...</source>
        <translation>Analyse de la base de données...</translation>
    </message>
    <message>
        <source>Skanuj bazę</source>
        <translation>Analyser la base</translation>
    </message>
    <message>
        <source>Standaryzacja miast</source>
        <translation>Noms des villes normalisés</translation>
    </message>
    <message>
        <source>Statystyki sakramentów</source>
        <translation>Statistiques des sacrements</translation>
    </message>
    <message>
        <source>Statystyki sakramentów (</source>
        <translation>Statistiques sacramentelles (</translation>
    </message>
    <message>
        <source>Szczegóły bazy</source>
        <translation>Détails de la base</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Uporządkuj wpisy (</source>
        <translation>Nettoyer les enregistrements (</translation>
    </message>
    <message>
        <source>Wpis do księgi sakramentu bierzmowania</source>
        <translation>Enregistrer une confirmation dans le registre</translation>
    </message>
    <message>
        <source>Wpis nowego aktu chrztu świętego</source>
        <translation>Enregistrer un nouveau baptême dans le registre</translation>
    </message>
    <message>
        <source>Wszystkie 4 księgi parafialne</source>
        <translation>Tous les registres paroissiaux</translation>
    </message>
    <message>
        <source>Wszystkie rekordy są w 100% poprawne</source>
        <translation>Tous les enregistrements sont 100% conformes</translation>
    </message>
    <message>
        <source>Wszystkie statystyki</source>
        <translation>Toutes les statistiques</translation>
    </message>
    <message>
        <source>Wybierz rocznik</source>
        <translation>Choisir l&apos;année</translation>
    </message>
    <message>
        <source>Wybierz wydruk bierzmowania</source>
        <translation>Sélectionner un certificat de confirmation</translation>
    </message>
    <message>
        <source>Wybierz wydruk chrztu</source>
        <translation>Sélectionner un certificat de baptême</translation>
    </message>
    <message>
        <source>Wybierz wydruk małżeństwa</source>
        <translation>Sélectionner un certificat de mariage</translation>
    </message>
    <message>
        <source>Wybierz wydruk pogrzebu</source>
        <translation>Sélectionner un certificat de sépulture</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Zobacz wszystkie intencje</source>
        <translation>Voir toutes les intentions</translation>
    </message>
    <message>
        <source>Zobacz wszystkie księgi</source>
        <translation>Consulter tous les registres</translation>
    </message>
    <message>
        <source>brak</source>
        <translation>aucune</translation>
    </message>
    <message>
        <source>Śluby</source>
        <translation>Mariages</translation>
    </message>
</context>
<context>
    <name>DashboardUi</name>
    <message>
        <source>Parafia</source>
        <translation>Paroisse</translation>
    </message>
</context>
<context>
    <name>DataQualityProviders</name>
    <message>
        <source>Raport dotyczy innej parafii; sprawdź dane ponownie.</source>
        <translation>Le rapport concerne une autre paroisse ; vérifiez à nouveau les données.</translation>
    </message>
</context>
<context>
    <name>DataQualityRepairDialog</name>
    <message>
        <source>%1% spójności</source>
        <translation>%1 % de cohérence</translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Asystent</source>
        <translation>Assistant</translation>
    </message>
    <message>
        <source>Automatycznie zastosuj proponowaną poprawkę</source>
        <translation>Appliquer automatiquement la correction proposée</translation>
    </message>
    <message>
        <source>Autopoprawka</source>
        <translation>Correction automatique</translation>
    </message>
    <message>
        <source>Baza danych w 100% uporządkowana!</source>
        <translation>Base de données 100% ordonnée !</translation>
    </message>
    <message>
        <source>Brak wpisów dla wybranego filtra</source>
        <translation>Aucune entrée pour le filtre sélectionné</translation>
    </message>
    <message>
        <source>Błąd podczas masowej naprawy: %1</source>
        <translation>Erreur lors de la correction groupée : %1</translation>
    </message>
    <message>
        <source>Błąd podczas zapisu: %1</source>
        <translation>Erreur lors de l&apos;enregistrement : %1</translation>
    </message>
    <message>
        <source>Do naprawy zbiorczej</source>
        <translation>Inclure dans la correction groupée</translation>
    </message>
    <message>
        <source>Głęboka analiza z Inteligentnym Asystentem. Poza komputer (do modelu językowego w OpenRouter) trafia najwyżej 10 wartości do poprawy: imiona, nazwiska, miejscowości, kody pocztowe, godziny i ulice bez numerów domów. Telefony, adresy e-mail, daty, kwoty i identyfikatory rekordów zostają na komputerze.</source>
        <translation>Analyse approfondie avec l&apos;assistant intelligent. Au plus 10 valeurs à corriger quittent l&apos;ordinateur (vers un modèle de langage chez OpenRouter) : prénoms, noms, localités, codes postaux, heures et rues sans numéro. Téléphones, adresses e-mail, dates, montants et identifiants d&apos;enregistrements restent sur l&apos;ordinateur.</translation>
    </message>
    <message>
        <source>Inteligentna weryfikacja, standaryzacja i szybkie poprawki</source>
        <translation>Vérification intelligente, standardisation et corrections rapides</translation>
    </message>
    <message>
        <source>Napraw zaznaczone (%1)</source>
        <translation>Corriger les cochées (%1)</translation>
    </message>
    <message>
        <source>Naprawiono!</source>
        <translation>Corrigé !</translation>
    </message>
    <message>
        <source>Odśwież</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Pole: %1</source>
        <translation>Champ : %1</translation>
    </message>
    <message>
        <source>Pomyślnie uporządkowano %1 rekordów w lokalnej bazie danych!</source>
        <translation>%1 enregistrements de la base locale ont été mis en ordre.</translation>
    </message>
    <message>
        <source>Popraw</source>
        <translation>Corriger</translation>
    </message>
    <message>
        <source>Porównaj z wcześniejszym wpisem: %1</source>
        <translation>Comparer avec l&apos;entrée antérieure : %1</translation>
    </message>
    <message>
        <source>Proszę podać wartość lub anulować</source>
        <translation>Saisissez une valeur ou annulez</translation>
    </message>
    <message>
        <source>Przeanalizowano %1 wpisów w kartotekach, księgach metrykalnych, intencjach i ofiarach. Wszystkie dane są w pełni ustandaryzowane i spójne.</source>
        <translation>%1 entrées des fichiers, registres, intentions et offrandes ont été analysées. Toutes les données sont entièrement normalisées et cohérentes.</translation>
    </message>
    <message>
        <source>Przeanalizowano %1 wpisów • Widoczne sugestie: %2 (z %3)</source>
        <translation>%1 entrées analysées • Suggestions affichées : %2 (sur %3)</translation>
    </message>
    <message>
        <source>Przeskanuj bazę lokalnie</source>
        <translation>Analyser la base localement</translation>
    </message>
    <message>
        <source>Przeskanuj ponownie</source>
        <translation>Analyser à nouveau</translation>
    </message>
    <message>
        <source>Ręcznie wprowadź brakujące dane</source>
        <translation>Saisir à la main les données manquantes</translation>
    </message>
    <message>
        <source>Skanowanie bazy danych pod kątem spójności...</source>
        <translation>Analyse de la base de données pour la cohérence...</translation>
    </message>
    <message>
        <source>Spróbuj ponownie</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Sugerowana wartość:</source>
        <translation>Valeur suggérée :</translation>
    </message>
    <message>
        <source>Szybkie autopoprawki (%1)</source>
        <translation>Corrections automatiques rapides (%1)</translation>
    </message>
    <message>
        <source>Szybkie szablony i propozycje:</source>
        <translation>Modèles et suggestions rapides :</translation>
    </message>
    <message>
        <source>Ten numer ma już inny akt w księdze. Wpisz nowy numer tego aktu.</source>
        <translation>Un autre acte du registre porte ce numéro. Saisissez le nouveau numéro de cet acte.</translation>
    </message>
    <message>
        <source>Trwa zapis...</source>
        <translation>Enregistrement en cours...</translation>
    </message>
    <message>
        <source>Uporządkowanie danych w bazie</source>
        <translation>Organisation des données</translation>
    </message>
    <message>
        <source>Uzupełnij</source>
        <translation>Compléter</translation>
    </message>
    <message>
        <source>Uzupełnij dane w bazie</source>
        <translation>Compléter les données dans la base</translation>
    </message>
    <message>
        <source>Uzupełniono: %1</source>
        <translation>Complété : %1</translation>
    </message>
    <message>
        <source>Weryfikacja ksiąg metrykalnych, intencji, ofiar i kartotek</source>
        <translation>Vérification des registres paroissiaux, intentions, offrandes et dossiers</translation>
    </message>
    <message>
        <source>Wpis nie istnieje już w bazie — nic nie zapisano.</source>
        <translation>L&apos;enregistrement n&apos;existe plus — rien n&apos;a été enregistré.</translation>
    </message>
    <message>
        <source>Wskazówka Asystenta: %1</source>
        <translation>Conseil de l&apos;assistant : %1</translation>
    </message>
    <message>
        <source>Wszystkie (%1)</source>
        <translation>Toutes (%1)</translation>
    </message>
    <message>
        <source>Wszystkie bezpieczne autopoprawki zostały zastosowane.</source>
        <translation>Toutes les corrections automatiques sécurisées ont été appliquées.</translation>
    </message>
    <message>
        <source>Wszystkie elementy z tej kategorii zostały uporządkowane lub nie wymagają korekty.</source>
        <translation>Tous les éléments de cette catégorie sont ordonnés ou ne nécessitent aucune correction.</translation>
    </message>
    <message>
        <source>Wymaga adnotacji</source>
        <translation>Annotation requise</translation>
    </message>
    <message>
        <source>Wymaga uzupełnienia</source>
        <translation>Nécessite d&apos;être complété</translation>
    </message>
    <message>
        <source>Wystąpił błąd podczas analizy bazy danych</source>
        <translation>Une erreur est survenue lors de l&apos;analyse de la base</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Zapis...</source>
        <translation>Enregistrement...</translation>
    </message>
    <message>
        <source>Zapisz</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Zaznacz widoczne (%1)</source>
        <translation>Cocher les visibles (%1)</translation>
    </message>
    <message>
        <source>[Brak wartości w bazie]</source>
        <translation>[Aucune valeur dans la base]</translation>
    </message>
    <message>
        <source>aktu</source>
        <translation>de l&apos;acte</translation>
    </message>
    <message>
        <source>„Asystent” wysyła poza komputer do 10 nazw, miejscowości i ulic bez numerów domów – nigdy telefonów, e-maili, dat ani kwot.</source>
        <translation>« Assistant » envoie hors de l&apos;ordinateur jusqu&apos;à 10 noms, localités et rues sans numéro – jamais de téléphones, d&apos;e-mails, de dates ni de montants.</translation>
    </message>
</context>
<context>
    <name>DataQualityTexts</name>
    <message>
        <source>Adnotacje kanoniczne i metrykalne</source>
        <translation>Annotations canoniques et de registre</translation>
    </message>
    <message>
        <source>Adresy i kody pocztowe</source>
        <translation>Adresses et codes postaux</translation>
    </message>
    <message>
        <source>Brakujące dane w księgach</source>
        <translation>Données manquantes des registres</translation>
    </message>
    <message>
        <source>Format tekstu i literówki</source>
        <translation>Format du texte et coquilles</translation>
    </message>
    <message>
        <source>Kartoteka Parafianina</source>
        <translation>Fiche du paroissien</translation>
    </message>
    <message>
        <source>Kartoteka Rodziny</source>
        <translation>Fiche de la famille</translation>
    </message>
    <message>
        <source>Kasa i Ofiary</source>
        <translation>Caisse et offrandes</translation>
    </message>
    <message>
        <source>Księga Bierzmowanych</source>
        <translation>Registre des confirmations</translation>
    </message>
    <message>
        <source>Księga Chrztów</source>
        <translation>Registre des baptêmes</translation>
    </message>
    <message>
        <source>Księga I Komunii Świętej</source>
        <translation>Registre de la première communion</translation>
    </message>
    <message>
        <source>Księga Intencji Mszalnych</source>
        <translation>Livre des intentions de messe</translation>
    </message>
    <message>
        <source>Księga Małżeństw</source>
        <translation>Registre des mariages</translation>
    </message>
    <message>
        <source>Księga Zmarłych</source>
        <translation>Registre des défunts</translation>
    </message>
    <message>
        <source>Niezgodności chronologiczne dat</source>
        <translation>Incohérences de dates</translation>
    </message>
    <message>
        <source>Numery kontaktowe</source>
        <translation>Numéros de contact</translation>
    </message>
    <message>
        <source>Podejrzenia duplikatów</source>
        <translation>Doublons présumés</translation>
    </message>
    <message>
        <source>Stypendia i finanse</source>
        <translation>Honoraires et finances</translation>
    </message>
    <message>
        <source>Wpisz adnotację kanoniczną (bierzmowanie, ślub, święcenia, śluby zakonne)</source>
        <translation>Saisissez l&apos;annotation canonique (confirmation, mariage, ordination, vœux religieux)</translation>
    </message>
    <message>
        <source>Wpisz dane chrzestnego / chrzestnej</source>
        <translation>Saisissez les données du parrain / de la marraine</translation>
    </message>
    <message>
        <source>Wpisz nazwisko lub godność szafarza</source>
        <translation>Saisissez le nom ou le titre du ministre</translation>
    </message>
    <message>
        <source>Wpisz zaopatrzenie sakramentami świętymi</source>
        <translation>Saisissez les sacrements reçus</translation>
    </message>
    <message>
        <source>Wpisz zawiadomienie do parafii chrztu lub dyspensę kurii</source>
        <translation>Saisissez l&apos;avis à la paroisse du baptême ou la dispense de la curie</translation>
    </message>
    <message>
        <source>Wprowadź poprawną wartość</source>
        <translation>Saisissez une valeur valide</translation>
    </message>
    <message>
        <source>np. +48501234567</source>
        <translation>p. ex. +48501234567</translation>
    </message>
    <message>
        <source>np. 100.00</source>
        <translation>p. ex. 100.00</translation>
    </message>
    <message>
        <source>np. 142/2024 lub USC/WAR/01/2024</source>
        <translation>p. ex. 142/2024 ou USC/WAR/01/2024</translation>
    </message>
    <message>
        <source>np. 15/2024</source>
        <translation>p. ex. 15/2024</translation>
    </message>
    <message>
        <source>np. 15/2024 (nowy unikalny numer) lub potwierdź usunięcie</source>
        <translation>p. ex. 15/2024 (nouveau numéro unique) ou confirmez la suppression</translation>
    </message>
    <message>
        <source>np. 24.12.2024</source>
        <translation>p. ex. 24.12.2024</translation>
    </message>
    <message>
        <source>np. Cmentarz Parafialny, sektor B, grób 12</source>
        <translation>p. ex. cimetière paroissial, secteur B, tombe 12</translation>
    </message>
</context>
<context>
    <name>DatabaseErrorHandler</name>
    <message>
        <source>Aktualizacja struktury danych</source>
        <translation>Mise à jour de la structure des données</translation>
    </message>
    <message>
        <source>Brak aktywnego połączenia z serwerem synchronizacji Sarvel. Twoje dane zostały bezpiecznie zapisane na urządzeniu.</source>
        <translation>Aucune connexion active au serveur de synchronisation Sarvel. Vos données ont été enregistrées en toute sécurité sur l&apos;appareil.</translation>
    </message>
    <message>
        <source>Brak powiązania w kartotece</source>
        <translation>Lien manquant dans le registre</translation>
    </message>
    <message>
        <source>Brak wymaganych danych w rekordzie</source>
        <translation>Données obligatoires manquantes dans l’enregistrement</translation>
    </message>
    <message>
        <source>Importowany wpis odwołuje się do elementu (np. kategorii ofiary lub profilu kapłana), który nie istnieje w systemie.</source>
        <translation>Une entrée importée renvoie à un élément (par exemple une catégorie d’offrande ou le profil d’un prêtre) qui n’existe pas dans le système.</translation>
    </message>
    <message>
        <source>Informacja o operacji</source>
        <translation>À propos de l’opération</translation>
    </message>
    <message>
        <source>Jeden z importowanych wpisów nie posiada wszystkich wymaganych informacji formalnych lub identyfikatora parafii.</source>
        <translation>L’une des entrées importées ne contient pas toutes les informations formelles requises ou l’identifiant de la paroisse.</translation>
    </message>
    <message>
        <source>Jeśli wpisujesz nowy akt, użyj innego numeru (np. kolejnego w danym roku).</source>
        <translation>Si vous saisissez un nouvel acte, utilisez un autre numéro (par exemple le suivant de l’année).</translation>
    </message>
    <message>
        <source>Możesz bezpiecznie kontynuować pracę lokalną.</source>
        <translation>Vous pouvez continuer à travailler localement en toute sécurité.</translation>
    </message>
    <message>
        <source>Możesz pobrać oficjalny szablon Sarvel ze wzorcowymi formatami pól.</source>
        <translation>Vous pouvez télécharger le modèle officiel Sarvel avec les formats de champs de référence.</translation>
    </message>
    <message>
        <source>Nie wczytano żadnego wiersza pliku.</source>
        <translation>Aucune ligne du fichier n’a été lue.</translation>
    </message>
    <message>
        <source>Niejednolity format daty w pliku</source>
        <translation>Format de date incohérent dans le fichier</translation>
    </message>
    <message>
        <source>Numer aktu chrztu już istnieje w tej parafii. Każdy numer aktu w kartotece parafialnej musi być unikalny.</source>
        <translation>Ce numéro d’acte de baptême existe déjà dans cette paroisse. Chaque numéro d’acte du registre paroissial doit être unique.</translation>
    </message>
    <message>
        <source>Numer aktu małżeństwa już istnieje w tej parafii. Każdy numer aktu w kartotece parafialnej musi być unikalny.</source>
        <translation>Ce numéro d’acte de mariage existe déjà dans cette paroisse. Chaque numéro d’acte du registre paroissial doit être unique.</translation>
    </message>
    <message>
        <source>Numer aktu zgonu / pogrzebu już istnieje w tej parafii. Każdy numer aktu w kartotece parafialnej musi być unikalny.</source>
        <translation>Ce numéro d’acte de décès / d’obsèques existe déjà dans cette paroisse. Chaque numéro d’acte du registre paroissial doit être unique.</translation>
    </message>
    <message>
        <source>Numer zaświadczenia / aktu I Komunii Świętej już istnieje w tej parafii. Każdy numer w kartotece parafialnej musi być unikalny.</source>
        <translation>Ce numéro de certificat / d’acte de première communion existe déjà dans cette paroisse. Chaque numéro du registre paroissial doit être unique.</translation>
    </message>
    <message>
        <source>Numer świadectwa bierzmowania już istnieje w tej parafii. Każdy numer aktu w kartotece parafialnej musi być unikalny.</source>
        <translation>Ce numéro de certificat de confirmation existe déjà dans cette paroisse. Chaque numéro d’acte du registre paroissial doit être unique.</translation>
    </message>
    <message>
        <source>Operacja nie mogła zostać sfinalizowana w całości. Wszystkie dotychczasowe dane w systemie Sarvel pozostają bezpieczne.</source>
        <translation>L’opération n’a pas pu être menée à son terme. Toutes les données déjà présentes dans Sarvel restent en sécurité.</translation>
    </message>
    <message>
        <source>Pobierz gotowy szablon CSV przygotowany specjalnie dla tej kartoteki.</source>
        <translation>Téléchargez le modèle CSV prêt à l’emploi conçu pour ce registre.</translation>
    </message>
    <message>
        <source>Pobierz oficjalny wzorzec CSV systemu Sarvel (%1), aby upewnić się o zgodności kolumn.</source>
        <translation>Téléchargez le modèle CSV officiel de Sarvel (%1) pour vérifier que les colonnes correspondent.</translation>
    </message>
    <message>
        <source>Popraw wskazane wiersze w arkuszu i zaimportuj plik ponownie.</source>
        <translation>Corrigez les lignes indiquées dans la feuille de calcul et importez à nouveau le fichier.</translation>
    </message>
    <message>
        <source>Praca w trybie lokalnym (offline)</source>
        <translation>Travail en mode local (hors ligne)</translation>
    </message>
    <message>
        <source>Rodzina o tym identyfikatorze została już zarejestrowana w kartotece.</source>
        <translation>Une famille avec cet identifiant est déjà enregistrée dans le fichier.</translation>
    </message>
    <message>
        <source>Sprawdź poprawność wprowadzonych danych lub pliku źródłowego.</source>
        <translation>Vérifiez les données saisies ou le fichier source.</translation>
    </message>
    <message>
        <source>Sprawdź zgodność nazw powiązanych obiektów w pliku źródłowym.</source>
        <translation>Vérifiez que les noms des éléments liés dans le fichier source correspondent.</translation>
    </message>
    <message>
        <source>Sprawdź, czy komórki w arkuszu Excel nie zawierają pustych spacji lub znaków specjalnych.</source>
        <translation>Vérifiez que les cellules de la feuille ne contiennent pas d’espaces superflus ni de caractères spéciaux.</translation>
    </message>
    <message>
        <source>Sprawdź, czy w pliku lub kartotece nie ma zdublowanego numeru aktu/metryki.</source>
        <translation>Vérifiez si le fichier ou le registre ne contient pas deux fois le même numéro d’acte.</translation>
    </message>
    <message>
        <source>Struktura tabeli jest synchronizowana. Wszystkie dane lokalne na tym urządzeniu są w 100% bezpieczne.</source>
        <translation>La structure de la table est en cours de synchronisation. Toutes les données locales de cet appareil sont entièrement en sécurité.</translation>
    </message>
    <message>
        <source>Synchronizacja z chmurą nastąpi automatycznie.</source>
        <translation>La synchronisation avec le cloud se fera automatiquement.</translation>
    </message>
    <message>
        <source>System automatycznie wyśle zmiany do chmury po przywróceniu połączenia internetowego.</source>
        <translation>Le système enverra automatiquement les modifications vers le cloud dès le retour de la connexion Internet.</translation>
    </message>
    <message>
        <source>Ta operacja wymaga zalogowania z uprawnieniami administratora parafii lub proboszcza.</source>
        <translation>Cette opération nécessite une connexion avec les droits d’administrateur de la paroisse ou de curé.</translation>
    </message>
    <message>
        <source>Twoja baza danych pozostaje stabilna i bezpieczna.</source>
        <translation>Votre base de données reste stable et en sécurité.</translation>
    </message>
    <message>
        <source>Twoje dotychczasowe dane w parafii nie zostały zmienione.</source>
        <translation>Les données existantes de votre paroisse n’ont pas été modifiées.</translation>
    </message>
    <message>
        <source>Twoje dotychczasowe dane w parafii są w 100% nienaruszone i bezpieczne.</source>
        <translation>Les données existantes de votre paroisse sont entièrement intactes et en sécurité.</translation>
    </message>
    <message>
        <source>Układ kolumn w przesłanym pliku różni się od standardu wymaganego przez kartotekę kancelaryjną.</source>
        <translation>La disposition des colonnes du fichier diffère de celle exigée par le registre paroissial.</translation>
    </message>
    <message>
        <source>Upewnij się, że daty są zapisane w formacie DD.MM.RRRR (np. 15.05.2023) lub RRRR-MM-DD.</source>
        <translation>Assurez-vous que les dates sont écrites au format JJ.MM.AAAA (par exemple 15.05.2023) ou AAAA-MM-JJ.</translation>
    </message>
    <message>
        <source>Upewnij się, że jesteś zalogowany na właściwe konto parafialne w Sarvel.</source>
        <translation>Assurez-vous d’être connecté au bon compte paroissial dans Sarvel.</translation>
    </message>
    <message>
        <source>Upewnij się, że odpowiednie kategorie lub profile zostały wcześniej skonfigurowane w systemie.</source>
        <translation>Assurez-vous que les catégories ou profils concernés ont d’abord été configurés dans le système.</translation>
    </message>
    <message>
        <source>Upewnij się, że w pliku CSV wypełniono wszystkie podstawowe kolumny (imiona, nazwiska, daty).</source>
        <translation>Assurez-vous que toutes les colonnes de base du fichier CSV sont remplies (prénoms, noms, dates).</translation>
    </message>
    <message>
        <source>W jednym z wierszy data została zapisana w formacie, którego system nie mógł jednoznacznie zweryfikować.</source>
        <translation>Dans l’une des lignes, une date est écrite dans un format que le système n’a pas pu vérifier sans ambiguïté.</translation>
    </message>
    <message>
        <source>W przypadku dalszych pytań, pomoc techniczna Sarvel służy wsparciem.</source>
        <translation>Pour toute autre question, l’assistance technique de Sarvel est à votre disposition.</translation>
    </message>
    <message>
        <source>W razie potrzeby pobierz oficjalny wzorzec CSV (%1).</source>
        <translation>Si nécessaire, téléchargez le modèle CSV officiel (%1).</translation>
    </message>
    <message>
        <source>W razie potrzeby skontaktuj się ze wsparciem technicznym: %1.</source>
        <translation>Si nécessaire, contactez l’assistance technique : %1.</translation>
    </message>
    <message>
        <source>Weryfikacja uprawnień kancelarii</source>
        <translation>Vérification des droits du secrétariat</translation>
    </message>
    <message>
        <source>Wklej dane do pobranego szablonu z zachowaniem nazw kolumn w pierwszym wierszu.</source>
        <translation>Collez les données dans le modèle téléchargé en conservant les noms de colonnes dans la première ligne.</translation>
    </message>
    <message>
        <source>Wpis w kartotece &quot;%1&quot; o tym samym numerze aktu już istnieje w bazie danych parafii. Każdy numer musi być unikalny.</source>
        <translation>Une entrée du registre « %1 » avec le même numéro d’acte existe déjà dans la base de données de la paroisse. Chaque numéro doit être unique.</translation>
    </message>
    <message>
        <source>Wprowadzony numer aktu lub identyfikator już istnieje w bazie danych tej parafii. Każdy numer musi być unikalny.</source>
        <translation>Le numéro d’acte ou l’identifiant saisi existe déjà dans la base de données de cette paroisse. Chaque numéro doit être unique.</translation>
    </message>
    <message>
        <source>Wszystkie dotychczasowe wpisy w kancelarii są dostępne lokalnie.</source>
        <translation>Toutes les entrées du secrétariat restent disponibles localement.</translation>
    </message>
    <message>
        <source>Wykryto powtórzony numer wpisu</source>
        <translation>Numéro d’entrée en double détecté</translation>
    </message>
    <message>
        <source>Wymagane dopasowanie kolumn pliku</source>
        <translation>Les colonnes du fichier doivent être mises en correspondance</translation>
    </message>
    <message>
        <source>Zapisz plik w formacie CSV (kodowanie UTF-8, rozdzielany przecinkami lub średnikami).</source>
        <translation>Enregistrez le fichier au format CSV (encodage UTF-8, séparé par des virgules ou des points-virgules).</translation>
    </message>
    <message>
        <source>Żaden wiersz pliku nie został zaimportowany</source>
        <translation>Aucune ligne du fichier n’a été importée</translation>
    </message>
</context>
<context>
    <name>DescribedTexts</name>
    <message>
        <source>(powiązany z wcześniejszym aktem dla:</source>
        <translation>(lié à un acte antérieur pour :</translation>
    </message>
    <message>
        <source>(powiązany z wcześniejszym wpisem dla:</source>
        <translation>(lié à une inscription antérieure pour :</translation>
    </message>
    <message>
        <source>, powiązany z aktem #</source>
        <translation>, lié à l&apos;acte n° </translation>
    </message>
    <message>
        <source>, powiązany z wpisem #</source>
        <translation>, lié à l&apos;inscription n° </translation>
    </message>
    <message>
        <source>Adnotacja kanoniczna chrztu</source>
        <translation>Annotation canonique du baptême</translation>
    </message>
    <message>
        <source>Adres Matki</source>
        <translation>Adresse de la mère</translation>
    </message>
    <message>
        <source>Adres Matki Chrzestnej</source>
        <translation>Adresse de la marraine</translation>
    </message>
    <message>
        <source>Adres Ojca</source>
        <translation>Adresse du père</translation>
    </message>
    <message>
        <source>Adres Ojca Chrzestnego</source>
        <translation>Adresse du parrain</translation>
    </message>
    <message>
        <source>Adres chrzestnego</source>
        <translation>Adresse du parrain</translation>
    </message>
    <message>
        <source>Adres chrzestnej</source>
        <translation>Adresse de la marraine</translation>
    </message>
    <message>
        <source>Adres e-mail</source>
        <translation>Adresse e-mail</translation>
    </message>
    <message>
        <source>Adres e-mail kancelarii</source>
        <translation>Adresse e-mail du secrétariat</translation>
    </message>
    <message>
        <source>Adres e-mail parafii</source>
        <translation>Adresse e-mail de la paroisse</translation>
    </message>
    <message>
        <source>Adres matki</source>
        <translation>Adresse de la mère</translation>
    </message>
    <message>
        <source>Adres ojca</source>
        <translation>Adresse du père</translation>
    </message>
    <message>
        <source>Akt Bierzmowania #</source>
        <translation>Acte de confirmation n° </translation>
    </message>
    <message>
        <source>Akt Chrztu #</source>
        <translation>Acte de baptême n° </translation>
    </message>
    <message>
        <source>Akt Zgonu #</source>
        <translation>Acte de décès n° </translation>
    </message>
    <message>
        <source>Akt Ślubu #</source>
        <translation>Acte de mariage n° </translation>
    </message>
    <message>
        <source>Aplikacja mobilna i portal wiernego: rezerwacja intencji, ofiary online, podgląd ogłoszeń i transmisji parafii domowej.</source>
        <translation>Application mobile et portail du fidèle : réservation d&apos;intentions, offrandes en ligne, annonces et retransmissions de la paroisse.</translation>
    </message>
    <message>
        <source>Asystujący kapłan</source>
        <translation>Prêtre assistant</translation>
    </message>
    <message>
        <source>Asystujący kapłan i świadkowie</source>
        <translation>Prêtre assistant et témoins</translation>
    </message>
    <message>
        <source>Baza danych i Chmura</source>
        <translation>Base de données et cloud</translation>
    </message>
    <message>
        <source>Bierzmowania</source>
        <translation>Confirmations</translation>
    </message>
    <message>
        <source>Biskup / Szafarz</source>
        <translation>Évêque / ministre</translation>
    </message>
    <message>
        <source>Biskup udzielający</source>
        <translation>Évêque célébrant</translation>
    </message>
    <message>
        <source>Brak wpisanego cmentarza lub miejsca pochówku w księdze zmarłych</source>
        <translation>Aucun cimetière ni lieu d&apos;inhumation dans le registre des défunts</translation>
    </message>
    <message>
        <source>Brak wpisanego imienia patrona bierzmowania</source>
        <translation>Le nom de confirmation manque</translation>
    </message>
    <message>
        <source>Brak wpisanego numeru aktu urodzenia z Urzędu Stanu Cywilnego</source>
        <translation>Le numéro d&apos;acte de naissance de l&apos;état civil manque</translation>
    </message>
    <message>
        <source>Brakująca lub zbyt krótka treść intencji mszalnej</source>
        <translation>Le texte de l&apos;intention de messe manque ou est trop court</translation>
    </message>
    <message>
        <source>Brakujący numer aktu ślubu w księdze metrykalnej</source>
        <translation>Le numéro d&apos;acte de mariage manque dans le registre</translation>
    </message>
    <message>
        <source>Błąd podczas aktualizacji danych parafii</source>
        <translation>Échec de la mise à jour des données de la paroisse</translation>
    </message>
    <message>
        <source>Błąd podczas czyszczenia pustych instancji parafialnych</source>
        <translation>Échec de la suppression des instances vides</translation>
    </message>
    <message>
        <source>Błąd podczas procedury przywracania danych parafii</source>
        <translation>Échec de la restauration des données de la paroisse</translation>
    </message>
    <message>
        <source>Błąd podczas uruchamiania masowych kopii</source>
        <translation>Échec du lancement des sauvegardes groupées</translation>
    </message>
    <message>
        <source>Celebrans / Kapłan udzielający Komunii</source>
        <translation>Célébrant / Prêtre donnant la communion</translation>
    </message>
    <message>
        <source>Celebrans odprawiający Mszę św.</source>
        <translation>Célébrant de la messe</translation>
    </message>
    <message>
        <source>Ceremonia pogrzebowa</source>
        <translation>Cérémonie des obsèques</translation>
    </message>
    <message>
        <source>Chrzty</source>
        <translation>Baptêmes</translation>
    </message>
    <message>
        <source>Co tydzień</source>
        <translation>Chaque semaine</translation>
    </message>
    <message>
        <source>Codziennie</source>
        <translation>Chaque jour</translation>
    </message>
    <message>
        <source>Czw</source>
        <translation>Jeu</translation>
    </message>
    <message>
        <source>Członkowie Rodzin</source>
        <translation>Membres des familles</translation>
    </message>
    <message>
        <source>Dane</source>
        <translation>Données</translation>
    </message>
    <message>
        <source>Dane Parafii</source>
        <translation>Données de la paroisse</translation>
    </message>
    <message>
        <source>Dane bierzmowanego</source>
        <translation>Personne confirmée</translation>
    </message>
    <message>
        <source>Dane dziecka</source>
        <translation>Enfant</translation>
    </message>
    <message>
        <source>Dane ochrzczonego</source>
        <translation>Personne baptisée</translation>
    </message>
    <message>
        <source>Dane ofiary / wpłaty</source>
        <translation>Offrande / versement</translation>
    </message>
    <message>
        <source>Dane podmiotu aktu</source>
        <translation>Sujet de l&apos;acte</translation>
    </message>
    <message>
        <source>Dane rodziny</source>
        <translation>Famille</translation>
    </message>
    <message>
        <source>Dane zmarłego</source>
        <translation>Défunt</translation>
    </message>
    <message>
        <source>Darczyńca</source>
        <translation>Donateur</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Data I Komunii</source>
        <translation>Date de la première communion</translation>
    </message>
    <message>
        <source>Data I Komunii jest wcześniejsza niż data urodzenia (</source>
        <translation>La date de la première communion précède la date de naissance (</translation>
    </message>
    <message>
        <source>Data bierzmowania</source>
        <translation>Date de la confirmation</translation>
    </message>
    <message>
        <source>Data chrztu</source>
        <translation>Date du baptême</translation>
    </message>
    <message>
        <source>Data chrztu jest wcześniejsza niż data urodzenia dziecka (</source>
        <translation>La date du baptême précède la date de naissance de l&apos;enfant (</translation>
    </message>
    <message>
        <source>Data modyfikacji</source>
        <translation>Date de modification</translation>
    </message>
    <message>
        <source>Data pogrzebu</source>
        <translation>Date des obsèques</translation>
    </message>
    <message>
        <source>Data pogrzebu jest wcześniejsza niż data zgonu (</source>
        <translation>La date des obsèques précède la date du décès (</translation>
    </message>
    <message>
        <source>Data sakramentu / zdarzenia</source>
        <translation>Date du sacrement / de l&apos;événement</translation>
    </message>
    <message>
        <source>Data ur. męża</source>
        <translation>Date de naissance de l&apos;époux</translation>
    </message>
    <message>
        <source>Data ur. żony</source>
        <translation>Date de naissance de l&apos;épouse</translation>
    </message>
    <message>
        <source>Data urodzenia</source>
        <translation>Date de naissance</translation>
    </message>
    <message>
        <source>Data urodzenia męża</source>
        <translation>Date de naissance de l&apos;époux</translation>
    </message>
    <message>
        <source>Data urodzenia żony</source>
        <translation>Date de naissance de l&apos;épouse</translation>
    </message>
    <message>
        <source>Data utworzenia</source>
        <translation>Date de création</translation>
    </message>
    <message>
        <source>Data zawarcia małżeństwa znajduje się w przyszłości</source>
        <translation>La date du mariage est dans le futur</translation>
    </message>
    <message>
        <source>Data zgonu</source>
        <translation>Date du décès</translation>
    </message>
    <message>
        <source>Data ślubu</source>
        <translation>Date du mariage</translation>
    </message>
    <message>
        <source>Dekanat</source>
        <translation>Doyenné</translation>
    </message>
    <message>
        <source>Diecezja</source>
        <translation>Diocèse</translation>
    </message>
    <message>
        <source>Diecezje</source>
        <translation>Diocèses</translation>
    </message>
    <message>
        <source>Dni powszednie</source>
        <translation>Jours de semaine</translation>
    </message>
    <message>
        <source>Domownicy / Dzieci (oddzieleni przecinkami)</source>
        <translation>Membres du foyer / Enfants (séparés par des virgules)</translation>
    </message>
    <message>
        <source>Duplikat aktu I Komunii</source>
        <translation>Inscription de première communion en double</translation>
    </message>
    <message>
        <source>Duplikat aktu bierzmowania</source>
        <translation>Acte de confirmation en double</translation>
    </message>
    <message>
        <source>Duplikat aktu chrztu</source>
        <translation>Acte de baptême en double</translation>
    </message>
    <message>
        <source>Duplikat aktu zgonu</source>
        <translation>Acte de décès en double</translation>
    </message>
    <message>
        <source>Duplikat aktu ślubu</source>
        <translation>Acte de mariage en double</translation>
    </message>
    <message>
        <source>Duplikat kartoteki</source>
        <translation>Fiche en double</translation>
    </message>
    <message>
        <source>Duszpasterze</source>
        <translation>Prêtres</translation>
    </message>
    <message>
        <source>Elegancki Pasek Liquid Glass (Zalecany)</source>
        <translation>Barre élégante effet verre liquide (recommandée)</translation>
    </message>
    <message>
        <source>Filtruj wpisy Bierzmowania</source>
        <translation>Filtrer les actes de confirmation</translation>
    </message>
    <message>
        <source>Filtruj wpisy Chrztu</source>
        <translation>Filtrer les actes de baptême</translation>
    </message>
    <message>
        <source>Filtruj wpisy I Komunii</source>
        <translation>Filtrer les actes de première communion</translation>
    </message>
    <message>
        <source>Filtruj wpisy Małżeństw</source>
        <translation>Filtrer les actes de mariage</translation>
    </message>
    <message>
        <source>Filtruj wpisy Pogrzebów</source>
        <translation>Filtrer les actes de funérailles</translation>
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
        <translation>Heure</translation>
    </message>
    <message>
        <source>Godzina mszy</source>
        <translation>Heure de la messe</translation>
    </message>
    <message>
        <source>Grafik Mszy</source>
        <translation>Horaire des messes</translation>
    </message>
    <message>
        <source>Gregoriańska (30)</source>
        <translation>Grégorienne (30)</translation>
    </message>
    <message>
        <source>Harmonogram Mszy</source>
        <translation>Horaire des messes</translation>
    </message>
    <message>
        <source>I Komunia Święta (</source>
        <translation>Première communion (</translation>
    </message>
    <message>
        <source>I Komunii</source>
        <translation>premières communions</translation>
    </message>
    <message>
        <source>ID Parafii</source>
        <translation>ID de la paroisse</translation>
    </message>
    <message>
        <source>ID rekordu</source>
        <translation>ID de l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Imię</source>
        <translation>Prénom</translation>
    </message>
    <message>
        <source>Imię Matki</source>
        <translation>Prénom de la mère</translation>
    </message>
    <message>
        <source>Imię Matki Chrzestnej</source>
        <translation>Prénom de la marraine</translation>
    </message>
    <message>
        <source>Imię Ojca</source>
        <translation>Prénom du père</translation>
    </message>
    <message>
        <source>Imię Ojca Chrzestnego</source>
        <translation>Prénom du parrain</translation>
    </message>
    <message>
        <source>Imię bierzmowanego</source>
        <translation>Prénom du confirmé</translation>
    </message>
    <message>
        <source>Imię chrzestnego</source>
        <translation>Prénom du parrain</translation>
    </message>
    <message>
        <source>Imię chrzestnej</source>
        <translation>Prénom de la marraine</translation>
    </message>
    <message>
        <source>Imię dziecka</source>
        <translation>Prénom de l&apos;enfant</translation>
    </message>
    <message>
        <source>Imię głowy rodziny / Małżonków</source>
        <translation>Prénom du chef de famille / des époux</translation>
    </message>
    <message>
        <source>Imię matki</source>
        <translation>Prénom de la mère</translation>
    </message>
    <message>
        <source>Imię męża</source>
        <translation>Prénom de l&apos;époux</translation>
    </message>
    <message>
        <source>Imię ochrzczonego</source>
        <translation>Prénom du baptisé</translation>
    </message>
    <message>
        <source>Imię ojca</source>
        <translation>Prénom du père</translation>
    </message>
    <message>
        <source>Imię parafianina</source>
        <translation>Prénom du paroissien</translation>
    </message>
    <message>
        <source>Imię patrona (bierzmowania)</source>
        <translation>Nom de confirmation</translation>
    </message>
    <message>
        <source>Imię szafarza</source>
        <translation>Prénom du ministre</translation>
    </message>
    <message>
        <source>Imię z bierzmowania</source>
        <translation>Nom de confirmation</translation>
    </message>
    <message>
        <source>Imię z bierzmowania (Patron)</source>
        <translation>Nom de confirmation (patron)</translation>
    </message>
    <message>
        <source>Imię zmarłego</source>
        <translation>Prénom du défunt</translation>
    </message>
    <message>
        <source>Imię żony</source>
        <translation>Prénom de l&apos;épouse</translation>
    </message>
    <message>
        <source>Informacje finansowe</source>
        <translation>Informations financières</translation>
    </message>
    <message>
        <source>Intencja mszalna (</source>
        <translation>Intention de messe (</translation>
    </message>
    <message>
        <source>Intencje</source>
        <translation>Intentions</translation>
    </message>
    <message>
        <source>Intencje Mszalne</source>
        <translation>Intentions de messe</translation>
    </message>
    <message>
        <source>Intencje mszalne</source>
        <translation>Intentions de messe</translation>
    </message>
    <message>
        <source>Jednorazowa</source>
        <translation>Unique</translation>
    </message>
    <message>
        <source>Kandydat</source>
        <translation>Candidat</translation>
    </message>
    <message>
        <source>Kapłan prowadzący pogrzeb</source>
        <translation>Prêtre célébrant les obsèques</translation>
    </message>
    <message>
        <source>Kapłani</source>
        <translation>Prêtres</translation>
    </message>
    <message>
        <source>Kartoteka Rodzin</source>
        <translation>Fichier des familles</translation>
    </message>
    <message>
        <source>Kartoteka rodzin</source>
        <translation>Fichier des familles</translation>
    </message>
    <message>
        <source>Kartoteka rodzin i adresy</source>
        <translation>Fichier des familles et adresses</translation>
    </message>
    <message>
        <source>Kartoteka wiernych i parafianie</source>
        <translation>Fichier des fidèles et paroissiens</translation>
    </message>
    <message>
        <source>Klasa</source>
        <translation>Classe</translation>
    </message>
    <message>
        <source>Klasyczny Dostojny Miernik Kwotowy</source>
        <translation>Jauge classique du montant</translation>
    </message>
    <message>
        <source>Kod parafii (np. GD-OKS)</source>
        <translation>Code de la paroisse (p. ex. GD-OKS)</translation>
    </message>
    <message>
        <source>Kod pocztowy</source>
        <translation>Code postal</translation>
    </message>
    <message>
        <source>Konta</source>
        <translation>Comptes</translation>
    </message>
    <message>
        <source>Kopie zapasowe</source>
        <translation>Sauvegardes</translation>
    </message>
    <message>
        <source>Korekta pisowni nazwiska kapłana udzielającego chrztu</source>
        <translation>Corriger l&apos;orthographe du nom du prêtre qui a baptisé</translation>
    </message>
    <message>
        <source>Korekta pisowni, wielkości liter lub polskich znaków w nazwie miasta</source>
        <translation>Corriger l&apos;orthographe, les majuscules ou les lettres polonaises du nom de la ville</translation>
    </message>
    <message>
        <source>Korekta wielkości liter w imieniu</source>
        <translation>Corriger les majuscules du prénom</translation>
    </message>
    <message>
        <source>Korekta wielkości liter w imieniu dziecka</source>
        <translation>Corriger les majuscules du prénom de l&apos;enfant</translation>
    </message>
    <message>
        <source>Korekta wielkości liter w nazwisku</source>
        <translation>Corriger les majuscules du nom</translation>
    </message>
    <message>
        <source>Korekta wielkości liter w nazwisku dziecka</source>
        <translation>Corriger les majuscules du nom de l&apos;enfant</translation>
    </message>
    <message>
        <source>Korekta wielkości liter w nazwisku rodziny</source>
        <translation>Corriger les majuscules du nom de la famille</translation>
    </message>
    <message>
        <source>Kościół / Parafia bierzmowania</source>
        <translation>Église / Paroisse de la confirmation</translation>
    </message>
    <message>
        <source>Kraj</source>
        <translation>Pays</translation>
    </message>
    <message>
        <source>Kryteria wyszukiwania księgi bierzmowanych</source>
        <translation>Critères de recherche du registre des confirmations</translation>
    </message>
    <message>
        <source>Kryteria wyszukiwania księgi ochrzczonych</source>
        <translation>Critères de recherche du registre des baptêmes</translation>
    </message>
    <message>
        <source>Kryteria wyszukiwania księgi pierwszokomunijnej</source>
        <translation>Critères de recherche du registre des premières communions</translation>
    </message>
    <message>
        <source>Kryteria wyszukiwania księgi zaślubionych</source>
        <translation>Critères de recherche du registre des mariages</translation>
    </message>
    <message>
        <source>Kryteria wyszukiwania księgi zmarłych</source>
        <translation>Critères de recherche du registre des défunts</translation>
    </message>
    <message>
        <source>Księga Bierzmowanych</source>
        <translation>Registre des confirmations</translation>
    </message>
    <message>
        <source>Księga Chrztów</source>
        <translation>Registre des baptêmes</translation>
    </message>
    <message>
        <source>Księga Intencji Mszalnych</source>
        <translation>Livre des intentions de messe</translation>
    </message>
    <message>
        <source>Księga Małżeństw</source>
        <translation>Registre des mariages</translation>
    </message>
    <message>
        <source>Księga Zmarłych</source>
        <translation>Registre des défunts</translation>
    </message>
    <message>
        <source>Księga intencji mszalnych</source>
        <translation>Livre des intentions de messe</translation>
    </message>
    <message>
        <source>Księga ofiar</source>
        <translation>Livre des offrandes</translation>
    </message>
    <message>
        <source>Księga Ślubów</source>
        <translation>Registre des mariages</translation>
    </message>
    <message>
        <source>Księgi metrykalne (chrzty, śluby, zgony)</source>
        <translation>Registres (baptêmes, mariages, décès)</translation>
    </message>
    <message>
        <source>Księża</source>
        <translation>Prêtres</translation>
    </message>
    <message>
        <source>Księża i Duszpasterze</source>
        <translation>Prêtres</translation>
    </message>
    <message>
        <source>Kuria</source>
        <translation>Curie</translation>
    </message>
    <message>
        <source>Kuria Diecezjalna / Biskup</source>
        <translation>Curie diocésaine / évêque</translation>
    </message>
    <message>
        <source>Kwota ofiary</source>
        <translation>Montant de l&apos;offrande</translation>
    </message>
    <message>
        <source>Kwota stypendium</source>
        <translation>Montant des honoraires</translation>
    </message>
    <message>
        <source>Liczba Bierzmowań</source>
        <translation>Confirmations</translation>
    </message>
    <message>
        <source>Liczba Chrztów</source>
        <translation>Baptêmes</translation>
    </message>
    <message>
        <source>Liczba Pogrzebów</source>
        <translation>Obsèques</translation>
    </message>
    <message>
        <source>Liczba Ślubów</source>
        <translation>Mariages</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>Logo</translation>
    </message>
    <message>
        <source>Logo Parafii</source>
        <translation>Logo de la paroisse</translation>
    </message>
    <message>
        <source>Masowe usunięcie</source>
        <translation>Suppression groupée</translation>
    </message>
    <message>
        <source>Matka</source>
        <translation>Mère</translation>
    </message>
    <message>
        <source>Matka (imię)</source>
        <translation>Mère (prénom)</translation>
    </message>
    <message>
        <source>Matka / Powiązany 2</source>
        <translation>Mère / Personne liée 2</translation>
    </message>
    <message>
        <source>Małżeństwa</source>
        <translation>Mariages</translation>
    </message>
    <message>
        <source>Miejsce bierzmowania</source>
        <translation>Lieu de la confirmation</translation>
    </message>
    <message>
        <source>Miejsce chrztu / Parafia</source>
        <translation>Lieu du baptême / Paroisse</translation>
    </message>
    <message>
        <source>Miejsce pochówku</source>
        <translation>Lieu d&apos;inhumation</translation>
    </message>
    <message>
        <source>Miejsce urodzenia</source>
        <translation>Lieu de naissance</translation>
    </message>
    <message>
        <source>Miejsce urodzenia męża</source>
        <translation>Lieu de naissance de l&apos;époux</translation>
    </message>
    <message>
        <source>Miejsce urodzenia żony</source>
        <translation>Lieu de naissance de l&apos;épouse</translation>
    </message>
    <message>
        <source>Miejsce zgonu / Cmentarz</source>
        <translation>Lieu du décès / Cimetière</translation>
    </message>
    <message>
        <source>Miejsce ślubu</source>
        <translation>Lieu du mariage</translation>
    </message>
    <message>
        <source>Miejscowość</source>
        <translation>Localité</translation>
    </message>
    <message>
        <source>Miejscowość / Kod</source>
        <translation>Localité / Code postal</translation>
    </message>
    <message>
        <source>Miejscowość / Miasto</source>
        <translation>Localité / ville</translation>
    </message>
    <message>
        <source>Miejscowość / Parafia</source>
        <translation>Localité / Paroisse</translation>
    </message>
    <message>
        <source>Miejscowość / Parafia chrztu</source>
        <translation>Localité / Paroisse du baptême</translation>
    </message>
    <message>
        <source>Minimalistyczny Pasek Prosty</source>
        <translation>Barre simple et minimaliste</translation>
    </message>
    <message>
        <source>Msze</source>
        <translation>Messes</translation>
    </message>
    <message>
        <source>Msze Święte</source>
        <translation>Messes</translation>
    </message>
    <message>
        <source>Narzeczona (Żona)</source>
        <translation>Fiancée (épouse)</translation>
    </message>
    <message>
        <source>Narzeczony (Mąż)</source>
        <translation>Fiancé (époux)</translation>
    </message>
    <message>
        <source>Nazwa Parafii / Kościoła*</source>
        <translation>Nom de la paroisse / de l&apos;église*</translation>
    </message>
    <message>
        <source>Nazwa rodziny</source>
        <translation>Nom de la famille</translation>
    </message>
    <message>
        <source>Nazwa skrócona (do nagłówków i menu)</source>
        <translation>Nom abrégé (en-têtes et menu)</translation>
    </message>
    <message>
        <source>Nazwa szkoły</source>
        <translation>Nom de l&apos;école</translation>
    </message>
    <message>
        <source>Nazwisko</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Nazwisko Matki</source>
        <translation>Nom de la mère</translation>
    </message>
    <message>
        <source>Nazwisko Matki Chrzestnej</source>
        <translation>Nom de la marraine</translation>
    </message>
    <message>
        <source>Nazwisko Ojca</source>
        <translation>Nom du père</translation>
    </message>
    <message>
        <source>Nazwisko Ojca Chrzestnego</source>
        <translation>Nom du parrain</translation>
    </message>
    <message>
        <source>Nazwisko bierzmowanego</source>
        <translation>Nom du confirmé</translation>
    </message>
    <message>
        <source>Nazwisko chrzestnego</source>
        <translation>Nom du parrain</translation>
    </message>
    <message>
        <source>Nazwisko chrzestnej</source>
        <translation>Nom de la marraine</translation>
    </message>
    <message>
        <source>Nazwisko dziecka</source>
        <translation>Nom de l&apos;enfant</translation>
    </message>
    <message>
        <source>Nazwisko matki (panieńskie)</source>
        <translation>Nom de jeune fille de la mère</translation>
    </message>
    <message>
        <source>Nazwisko małżonka</source>
        <translation>Nom du conjoint</translation>
    </message>
    <message>
        <source>Nazwisko męża</source>
        <translation>Nom de l&apos;époux</translation>
    </message>
    <message>
        <source>Nazwisko ochrzczonego</source>
        <translation>Nom du baptisé</translation>
    </message>
    <message>
        <source>Nazwisko ojca</source>
        <translation>Nom du père</translation>
    </message>
    <message>
        <source>Nazwisko panieńskie matki</source>
        <translation>Nom de jeune fille de la mère</translation>
    </message>
    <message>
        <source>Nazwisko parafianina</source>
        <translation>Nom du paroissien</translation>
    </message>
    <message>
        <source>Nazwisko rodowe żony</source>
        <translation>Nom de naissance de l&apos;épouse</translation>
    </message>
    <message>
        <source>Nazwisko rodziny</source>
        <translation>Nom de la famille</translation>
    </message>
    <message>
        <source>Nazwisko szafarza</source>
        <translation>Nom du ministre</translation>
    </message>
    <message>
        <source>Nazwisko zmarłego</source>
        <translation>Nom du défunt</translation>
    </message>
    <message>
        <source>Nazwisko żony</source>
        <translation>Nom de l&apos;épouse</translation>
    </message>
    <message>
        <source>Nazwisko żony (panieńskie)</source>
        <translation>Nom de jeune fille de l&apos;épouse</translation>
    </message>
    <message>
        <source>Nie udało się utworzyć kopii zapasowej</source>
        <translation>Impossible de créer la sauvegarde</translation>
    </message>
    <message>
        <source>Nie udało się wyeksportować danych parafii</source>
        <translation>Impossible d&apos;exporter les données de la paroisse</translation>
    </message>
    <message>
        <source>Nie udało się zaimportować danych parafii</source>
        <translation>Impossible d&apos;importer les données de la paroisse</translation>
    </message>
    <message>
        <source>Niedz</source>
        <translation>Dim</translation>
    </message>
    <message>
        <source>Nieoczekiwana odpowiedź procedury przepisania parafii</source>
        <translation>Réponse inattendue du transfert de la paroisse</translation>
    </message>
    <message>
        <source>Nieoczekiwana odpowiedź procedury zdjęcia blokady</source>
        <translation>Réponse inattendue lors de la levée du verrou</translation>
    </message>
    <message>
        <source>Nieoczekiwana odpowiedź przy przypisywaniu parafii</source>
        <translation>Réponse inattendue lors du rattachement des paroisses</translation>
    </message>
    <message>
        <source>Nieoczekiwana odpowiedź przy tworzeniu konta</source>
        <translation>Réponse inattendue lors de la création du compte</translation>
    </message>
    <message>
        <source>Nieznany</source>
        <translation>Inconnu</translation>
    </message>
    <message>
        <source>Normalizacja numeru komórkowego do formatu +48XXXXXXXXX</source>
        <translation>Normaliser le numéro de portable au format +48XXXXXXXXX</translation>
    </message>
    <message>
        <source>Nr aktu</source>
        <translation>N° d&apos;acte</translation>
    </message>
    <message>
        <source>Nr aktu chrztu</source>
        <translation>N° d&apos;acte de baptême</translation>
    </message>
    <message>
        <source>Nr aktu urodzenia (USC)</source>
        <translation>N° d&apos;acte de naissance (état civil)</translation>
    </message>
    <message>
        <source>Nr domu</source>
        <translation>N° de maison</translation>
    </message>
    <message>
        <source>Nr mieszkania</source>
        <translation>N° d&apos;appartement</translation>
    </message>
    <message>
        <source>Numer aktu</source>
        <translation>Numéro d&apos;acte</translation>
    </message>
    <message>
        <source>Numer aktu / zaświadczenia</source>
        <translation>Numéro d&apos;acte / de certificat</translation>
    </message>
    <message>
        <source>Numer aktu USC</source>
        <translation>Numéro d&apos;acte d&apos;état civil</translation>
    </message>
    <message>
        <source>Numer aktu bierzmowania</source>
        <translation>Numéro d&apos;acte de confirmation</translation>
    </message>
    <message>
        <source>Numer aktu ślubu</source>
        <translation>Numéro d&apos;acte de mariage</translation>
    </message>
    <message>
        <source>Numer konta bankowego (IBAN)</source>
        <translation>Numéro de compte bancaire (IBAN)</translation>
    </message>
    <message>
        <source>Numer księgi (Tom)</source>
        <translation>Numéro du registre (tome)</translation>
    </message>
    <message>
        <source>Numer rachunku bankowego (IBAN)</source>
        <translation>Numéro de compte bancaire (IBAN)</translation>
    </message>
    <message>
        <source>Numer strony (Folium)</source>
        <translation>Numéro de page (folio)</translation>
    </message>
    <message>
        <source>Numer telefonu</source>
        <translation>Numéro de téléphone</translation>
    </message>
    <message>
        <source>Numer telefonu kancelarii</source>
        <translation>Téléphone du secrétariat</translation>
    </message>
    <message>
        <source>Numer wpisu (Pozycja)</source>
        <translation>Numéro d&apos;inscription (position)</translation>
    </message>
    <message>
        <source>Numer wpisu w księdze</source>
        <translation>Numéro d&apos;inscription au registre</translation>
    </message>
    <message>
        <source>Ofiara (PLN)</source>
        <translation>Offrande (PLN)</translation>
    </message>
    <message>
        <source>Ofiarodawca / Darczyńca</source>
        <translation>Donateur</translation>
    </message>
    <message>
        <source>Ofiary</source>
        <translation>Offrandes</translation>
    </message>
    <message>
        <source>Ofiary / Finanse</source>
        <translation>Offrandes / finances</translation>
    </message>
    <message>
        <source>Ofiary i Zbiórki</source>
        <translation>Offrandes et collectes</translation>
    </message>
    <message>
        <source>Ojciec</source>
        <translation>Père</translation>
    </message>
    <message>
        <source>Ojciec (imię i nazwisko)</source>
        <translation>Père (nom complet)</translation>
    </message>
    <message>
        <source>Ojciec / Powiązany 1</source>
        <translation>Père / Personne liée 1</translation>
    </message>
    <message>
        <source>Opłacono</source>
        <translation>Payé</translation>
    </message>
    <message>
        <source>Osoba zamawiająca intencję</source>
        <translation>Personne demandant l&apos;intention</translation>
    </message>
    <message>
        <source>Osoby powiązane</source>
        <translation>Personnes liées</translation>
    </message>
    <message>
        <source>Parafia / Kościół ślubu</source>
        <translation>Paroisse / Église du mariage</translation>
    </message>
    <message>
        <source>Parafia pochodzenia świadka</source>
        <translation>Paroisse d&apos;origine du parrain</translation>
    </message>
    <message>
        <source>Parafia świadka</source>
        <translation>Paroisse du parrain / de la marraine</translation>
    </message>
    <message>
        <source>Parafianie</source>
        <translation>Paroissiens</translation>
    </message>
    <message>
        <source>Parafie</source>
        <translation>Paroisses</translation>
    </message>
    <message>
        <source>Pełna nazwa parafii *</source>
        <translation>Nom complet de la paroisse *</translation>
    </message>
    <message>
        <source>Pełna nazwa parafii pw.</source>
        <translation>Nom complet de la paroisse</translation>
    </message>
    <message>
        <source>Pierwsza Komunia</source>
        <translation>Première communion</translation>
    </message>
    <message>
        <source>Pobrano (Sync)</source>
        <translation>Téléchargé (synchro)</translation>
    </message>
    <message>
        <source>Podpis</source>
        <translation>Signature</translation>
    </message>
    <message>
        <source>Podpis Proboszcza</source>
        <translation>Signature du curé</translation>
    </message>
    <message>
        <source>Podsumowanie</source>
        <translation>Résumé</translation>
    </message>
    <message>
        <source>Pogrzeby</source>
        <translation>Obsèques</translation>
    </message>
    <message>
        <source>Pon</source>
        <translation>Lun</translation>
    </message>
    <message>
        <source>Pozycja w księdze</source>
        <translation>Entrée dans le registre</translation>
    </message>
    <message>
        <source>Proboszcz</source>
        <translation>Curé</translation>
    </message>
    <message>
        <source>Proboszcz (Administrator Parafii)</source>
        <translation>Curé (administrateur de la paroisse)</translation>
    </message>
    <message>
        <source>Proboszcz / Administrator</source>
        <translation>Curé / administrateur</translation>
    </message>
    <message>
        <source>Prowadzenie ksiąg metrykalnych (chrzty, śluby, pogrzeby), wprowadzanie intencji i kartoteki rodzin bez uprawnień finansowych Stripe.</source>
        <translation>Tient les registres (baptêmes, mariages, obsèques), saisit les intentions et les fiches familiales, sans droits financiers Stripe.</translation>
    </message>
    <message>
        <source>Przegląd</source>
        <translation>Vue d&apos;ensemble</translation>
    </message>
    <message>
        <source>Przyczyna zgonu</source>
        <translation>Cause du décès</translation>
    </message>
    <message>
        <source>Przyrost Naturalny Parafii</source>
        <translation>Solde naturel de la paroisse</translation>
    </message>
    <message>
        <source>Przywrócono wersję (Cofnięto)</source>
        <translation>Version restaurée (annulée)</translation>
    </message>
    <message>
        <source>Przywrócono z kosza</source>
        <translation>Restauré depuis la corbeille</translation>
    </message>
    <message>
        <source>Pt</source>
        <translation>Ven</translation>
    </message>
    <message>
        <source>RRRR-MM-DD lub DD.MM.RRRR</source>
        <translation>AAAA-MM-JJ ou JJ.MM.AAAA</translation>
    </message>
    <message>
        <source>Rejestr ofiar i transakcji</source>
        <translation>Offrandes et transactions</translation>
    </message>
    <message>
        <source>Rodzice chrzestni (oddzieleni przecinkami)</source>
        <translation>Parrain et marraine (séparés par des virgules)</translation>
    </message>
    <message>
        <source>Rodzice i szafarz</source>
        <translation>Parents et ministre</translation>
    </message>
    <message>
        <source>Rodzina (ID:</source>
        <translation>Famille (ID :</translation>
    </message>
    <message>
        <source>Rodzina / Zgłaszający zgon</source>
        <translation>Famille / Déclarant du décès</translation>
    </message>
    <message>
        <source>Rodziny</source>
        <translation>Familles</translation>
    </message>
    <message>
        <source>Skrócona nazwa (do menu)</source>
        <translation>Nom court (pour le menu)</translation>
    </message>
    <message>
        <source>Sob</source>
        <translation>Sam</translation>
    </message>
    <message>
        <source>Standaryzacja formatu godziny do formatu GG:MM</source>
        <translation>Normaliser l&apos;heure au format HH:MM</translation>
    </message>
    <message>
        <source>Standaryzacja formatu kodu pocztowego do formatu XX-XXX</source>
        <translation>Normaliser le code postal au format XX-XXX</translation>
    </message>
    <message>
        <source>Standaryzacja imienia i nazwiska szafarza</source>
        <translation>Normaliser le nom du ministre</translation>
    </message>
    <message>
        <source>Standaryzacja imienia matki</source>
        <translation>Normaliser le prénom de la mère</translation>
    </message>
    <message>
        <source>Standaryzacja imienia ojca</source>
        <translation>Normaliser le prénom du père</translation>
    </message>
    <message>
        <source>Standaryzacja pisowni i polskich znaków w nazwie miasta</source>
        <translation>Normaliser l&apos;orthographe et les lettres polonaises du nom de la ville</translation>
    </message>
    <message>
        <source>Standaryzacja wielkości liter i prefiksu nazwy ulicy</source>
        <translation>Normaliser les majuscules et le préfixe du nom de rue</translation>
    </message>
    <message>
        <source>Standaryzacja wielkości liter w danych zamawiającego</source>
        <translation>Normaliser les majuscules des données du demandeur</translation>
    </message>
    <message>
        <source>Standaryzacja wielkości liter w nazwie szkoły</source>
        <translation>Normaliser les majuscules du nom de l&apos;école</translation>
    </message>
    <message>
        <source>Standaryzacja wielkości liter w nazwisku darczyńcy</source>
        <translation>Normaliser les majuscules du nom du donateur</translation>
    </message>
    <message>
        <source>Strona WWW parafii</source>
        <translation>Site web de la paroisse</translation>
    </message>
    <message>
        <source>Suma Ofiar i Wpływów</source>
        <translation>Total des offrandes et recettes</translation>
    </message>
    <message>
        <source>Suplikacyjna (7)</source>
        <translation>Supplicatoire (7)</translation>
    </message>
    <message>
        <source>Szablony Mszy</source>
        <translation>Modèles de messe</translation>
    </message>
    <message>
        <source>Szafarz</source>
        <translation>Ministre</translation>
    </message>
    <message>
        <source>Szafarz (Biskup / Delegat)</source>
        <translation>Ministre (évêque / délégué)</translation>
    </message>
    <message>
        <source>Szafarz / Celebrans</source>
        <translation>Ministre / célébrant</translation>
    </message>
    <message>
        <source>Szafarz / Kapłan</source>
        <translation>Ministre / prêtre</translation>
    </message>
    <message>
        <source>Szafarz chrztu (kapłan)</source>
        <translation>Ministre du baptême (prêtre)</translation>
    </message>
    <message>
        <source>Szafarz sakramentu</source>
        <translation>Ministre du sacrement</translation>
    </message>
    <message>
        <source>Szczegóły intencji mszalnej</source>
        <translation>Détails de l&apos;intention de messe</translation>
    </message>
    <message>
        <source>Szkoła</source>
        <translation>École</translation>
    </message>
    <message>
        <source>Szkoła i katecheza</source>
        <translation>École et catéchèse</translation>
    </message>
    <message>
        <source>Tej pozycji nie można poprawić wpisaną wartością; popraw wpis bezpośrednio w księdze lub kartotece.</source>
        <translation>Cet élément ne peut pas être corrigé par une valeur saisie ; corrigez l&apos;inscription directement dans le registre ou le fichier.</translation>
    </message>
    <message>
        <source>Telefon kancelarii</source>
        <translation>Téléphone du secrétariat</translation>
    </message>
    <message>
        <source>Tom / Księga</source>
        <translation>Tome / Registre</translation>
    </message>
    <message>
        <source>Treść intencji</source>
        <translation>Texte de l&apos;intention</translation>
    </message>
    <message>
        <source>Treść intencji mszalnej</source>
        <translation>Texte de l&apos;intention de messe</translation>
    </message>
    <message>
        <source>Tytuł wpłaty / Kategoria ofiary</source>
        <translation>Motif du versement / Catégorie d&apos;offrande</translation>
    </message>
    <message>
        <source>Ujemna wartość ofiary</source>
        <translation>Offrande négative</translation>
    </message>
    <message>
        <source>Ujemna wartość stypendium mszalnego</source>
        <translation>Honoraires de messe négatifs</translation>
    </message>
    <message>
        <source>Ulica</source>
        <translation>Rue</translation>
    </message>
    <message>
        <source>Ulica i numer</source>
        <translation>Rue et numéro</translation>
    </message>
    <message>
        <source>Ulica i numer domu / lokalu</source>
        <translation>Rue et numéro / appartement</translation>
    </message>
    <message>
        <source>Ustawienia Parafii</source>
        <translation>Paramètres de la paroisse</translation>
    </message>
    <message>
        <source>Usunięcie zduplikowanego aktu</source>
        <translation>Suppression de l&apos;acte en double</translation>
    </message>
    <message>
        <source>Usunięto</source>
        <translation>Supprimé</translation>
    </message>
    <message>
        <source>Usunięty (soft-delete)</source>
        <translation>Supprimé (suppression logique)</translation>
    </message>
    <message>
        <source>Utworzono</source>
        <translation>Créé</translation>
    </message>
    <message>
        <source>Uwagi / Notatki</source>
        <translation>Remarques / notes</translation>
    </message>
    <message>
        <source>Uwagi duszpasterskie</source>
        <translation>Notes pastorales</translation>
    </message>
    <message>
        <source>Uzupełniono z dyktowania</source>
        <translation>Rempli par la dictée</translation>
    </message>
    <message>
        <source>Uzupełniono ze skanu</source>
        <translation>Rempli depuis un scan</translation>
    </message>
    <message>
        <source>Weryfikacja scalenia z:</source>
        <translation>Vérifier la fusion avec :</translation>
    </message>
    <message>
        <source>Wgląd w statystyki sakramentalne diecezji, nadzór nad wizytacjami dziekańskimi, powiadomienia kurialne.</source>
        <translation>Consulte les statistiques sacramentelles du diocèse, supervise les visites décanales, reçoit les avis de la curie.</translation>
    </message>
    <message>
        <source>Wiek Matki</source>
        <translation>Âge de la mère</translation>
    </message>
    <message>
        <source>Wiek Matki Chrzestnej</source>
        <translation>Âge de la marraine</translation>
    </message>
    <message>
        <source>Wiek Ojca</source>
        <translation>Âge du père</translation>
    </message>
    <message>
        <source>Wiek Ojca Chrzestnego</source>
        <translation>Âge du parrain</translation>
    </message>
    <message>
        <source>Wierny / Parafianin</source>
        <translation>Fidèle / paroissien</translation>
    </message>
    <message>
        <source>Wikariusz</source>
        <translation>Vicaire</translation>
    </message>
    <message>
        <source>Wikariusz / Duszpasterz</source>
        <translation>Vicaire / prêtre</translation>
    </message>
    <message>
        <source>Witaj</source>
        <translation>Bienvenue</translation>
    </message>
    <message>
        <source>Witaj w Sarvel</source>
        <translation>Bienvenue dans Sarvel</translation>
    </message>
    <message>
        <source>Wpisana data chrztu znajduje się w przyszłości</source>
        <translation>La date du baptême est dans le futur</translation>
    </message>
    <message>
        <source>Wpisz datę w postaci DD.MM.RRRR, np. 24.12.2024.</source>
        <translation>Saisissez la date au format JJ.MM.AAAA, p. ex. 24.12.2024.</translation>
    </message>
    <message>
        <source>Wskazana weryfikacja adnotacji marginesowej (bierzmowanie, ślub lub stan wolny dla osoby powyżej 14 lat)</source>
        <translation>Vérifier l&apos;annotation marginale (confirmation, mariage ou célibat pour une personne de plus de 14 ans)</translation>
    </message>
    <message>
        <source>Wszystkie</source>
        <translation>Tous</translation>
    </message>
    <message>
        <source>Wt</source>
        <translation>Mar</translation>
    </message>
    <message>
        <source>Wykryto zbieżność fonetyczną nazwiska i identyczne imię w kartotece</source>
        <translation>Un nom à la prononciation proche et un prénom identique ont été trouvés dans le fichier</translation>
    </message>
    <message>
        <source>Wykryto zduplikowany akt dla tej samej osoby (</source>
        <translation>Un acte en double pour la même personne a été trouvé (</translation>
    </message>
    <message>
        <source>Wykryto zduplikowany akt dla tej samej osoby bierzmowanej (</source>
        <translation>Un acte en double pour la même personne confirmée a été trouvé (</translation>
    </message>
    <message>
        <source>Wykryto zduplikowany akt dla tej samej osoby zmarłej (</source>
        <translation>Un acte en double pour le même défunt a été trouvé (</translation>
    </message>
    <message>
        <source>Wykryto zduplikowany akt dla tych samych małżonków (</source>
        <translation>Un acte en double pour les mêmes époux a été trouvé (</translation>
    </message>
    <message>
        <source>Wykryto zduplikowany numer aktu #</source>
        <translation>Numéro d&apos;acte en double n° </translation>
    </message>
    <message>
        <source>Wykryto zduplikowany wpis I Komunii dla tego samego dziecka (</source>
        <translation>Une inscription de première communion en double pour le même enfant a été trouvée (</translation>
    </message>
    <message>
        <source>Wymaga uwagi</source>
        <translation>Demande de l&apos;attention</translation>
    </message>
    <message>
        <source>Wyznanie Matki</source>
        <translation>Religion de la mère</translation>
    </message>
    <message>
        <source>Wyznanie Matki Chrzestnej</source>
        <translation>Religion de la marraine</translation>
    </message>
    <message>
        <source>Wyznanie Ojca</source>
        <translation>Religion du père</translation>
    </message>
    <message>
        <source>Wyznanie Ojca Chrzestnego</source>
        <translation>Religion du parrain</translation>
    </message>
    <message>
        <source>Wyznanie chrzestnego</source>
        <translation>Religion du parrain</translation>
    </message>
    <message>
        <source>Wyznanie chrzestnej</source>
        <translation>Religion de la marraine</translation>
    </message>
    <message>
        <source>Wyznanie matki</source>
        <translation>Religion de la mère</translation>
    </message>
    <message>
        <source>Wyznanie męża</source>
        <translation>Religion de l&apos;époux</translation>
    </message>
    <message>
        <source>Wyznanie ojca</source>
        <translation>Religion du père</translation>
    </message>
    <message>
        <source>Wyznanie żony</source>
        <translation>Religion de l&apos;épouse</translation>
    </message>
    <message>
        <source>Zaimportowano</source>
        <translation>Importé</translation>
    </message>
    <message>
        <source>Zakres dat I Komunii:</source>
        <translation>Période des premières communions :</translation>
    </message>
    <message>
        <source>Zakres dat bierzmowania:</source>
        <translation>Période des confirmations :</translation>
    </message>
    <message>
        <source>Zakres dat chrztu:</source>
        <translation>Période des baptêmes :</translation>
    </message>
    <message>
        <source>Zakres dat pogrzebu:</source>
        <translation>Période des funérailles :</translation>
    </message>
    <message>
        <source>Zakres dat ślubu:</source>
        <translation>Période des mariages :</translation>
    </message>
    <message>
        <source>Zaktualizowano (Sync)</source>
        <translation>Mis à jour (synchro)</translation>
    </message>
    <message>
        <source>Zamawiający</source>
        <translation>Demandeur</translation>
    </message>
    <message>
        <source>Zamówione Intencje Mszalne</source>
        <translation>Intentions de messe demandées</translation>
    </message>
    <message>
        <source>Zaopatrzenie sakramentami</source>
        <translation>Derniers sacrements reçus</translation>
    </message>
    <message>
        <source>Zarządca dóbr i ksiąg metrykalnych, dysponent subkonta Stripe Connect, pełny eksport/import i zatwierdzanie intencji.</source>
        <translation>Gère les biens et les registres, dispose du sous-compte Stripe Connect, export/import complet et validation des intentions.</translation>
    </message>
    <message>
        <source>Zgony</source>
        <translation>Décès</translation>
    </message>
    <message>
        <source>Zmodyfikowano</source>
        <translation>Modifié</translation>
    </message>
    <message>
        <source>Zsynchronizowany</source>
        <translation>Synchronisé</translation>
    </message>
    <message>
        <source>Związek rodziców</source>
        <translation>Union des parents</translation>
    </message>
    <message>
        <source>[Weryfikacja daty]</source>
        <translation>[Vérifier la date]</translation>
    </message>
    <message>
        <source>[Wymaga poprawy]</source>
        <translation>[À corriger]</translation>
    </message>
    <message>
        <source>[Wymaga uzupełnienia]</source>
        <translation>[À compléter]</translation>
    </message>
    <message>
        <source>[Wymaga weryfikacji]</source>
        <translation>[À vérifier]</translation>
    </message>
    <message>
        <source>aktów</source>
        <translation>actes</translation>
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
        <translation>solde</translation>
    </message>
    <message>
        <source>chrztu</source>
        <translation>baptême</translation>
    </message>
    <message>
        <source>chrztów</source>
        <translation>baptêmes</translation>
    </message>
    <message>
        <source>intencji</source>
        <translation>intentions</translation>
    </message>
    <message>
        <source>małżeństw</source>
        <translation>mariages</translation>
    </message>
    <message>
        <source>małżeństwa</source>
        <translation>mariage</translation>
    </message>
    <message>
        <source>np. 12/2026</source>
        <translation>p. ex. 12/2026</translation>
    </message>
    <message>
        <source>np. 3</source>
        <translation>p. ex. 3</translation>
    </message>
    <message>
        <source>np. 3A</source>
        <translation>p. ex. 3A</translation>
    </message>
    <message>
        <source>np. 45</source>
        <translation>p. ex. 45</translation>
    </message>
    <message>
        <source>np. Archidiecezja Gdańska</source>
        <translation>p. ex. Archidiocèse de Varsovie</translation>
    </message>
    <message>
        <source>np. Archidiecezja Poznańska</source>
        <translation>p. ex. Archidiecezja Poznańska</translation>
    </message>
    <message>
        <source>np. Dekanat Poznań-Stare Miasto</source>
        <translation>p. ex. Dekanat Poznań-Stare Miasto</translation>
    </message>
    <message>
        <source>np. Gdańsk</source>
        <translation>p. ex. Varsovie</translation>
    </message>
    <message>
        <source>np. Gdańsk-Śródmieście</source>
        <translation>p. ex. Varsovie-Centre</translation>
    </message>
    <message>
        <source>np. I, II, 1980-1990</source>
        <translation>p. ex. I, II, 1980-1990</translation>
    </message>
    <message>
        <source>np. Kowalski</source>
        <translation>p. ex. Kowalski</translation>
    </message>
    <message>
        <source>np. Parafia Rzymskokatolicka pw. św. Wojciecha</source>
        <translation>p. ex. Parafia Rzymskokatolicka pw. św. Wojciecha</translation>
    </message>
    <message>
        <source>np. Parafia pw. św. Barbary lub zacznij pisać...</source>
        <translation>p. ex. Paroisse Sainte-Barbe, ou commencez à écrire...</translation>
    </message>
    <message>
        <source>np. Parafia św. Barbary</source>
        <translation>p. ex. Sainte-Barbe</translation>
    </message>
    <message>
        <source>np. Parafia św. Wojciecha</source>
        <translation>p. ex. Parafia św. Wojciecha</translation>
    </message>
    <message>
        <source>np. Poznań</source>
        <translation>p. ex. Poznań</translation>
    </message>
    <message>
        <source>np. Szkoła Podstawowa nr 1</source>
        <translation>p. ex. École primaire n° 1</translation>
    </message>
    <message>
        <source>np. bp Jan Kowalski</source>
        <translation>p. ex. Mgr Jan Kowalski</translation>
    </message>
    <message>
        <source>np. ks. Jan Kowalski</source>
        <translation>p. ex. abbé Jan Kowalski</translation>
    </message>
    <message>
        <source>np. ul. Długa 1</source>
        <translation>p. ex. ul. Dluga 1</translation>
    </message>
    <message>
        <source>np. ul. Kościelna 1</source>
        <translation>p. ex. ul. Kościelna 1</translation>
    </message>
    <message>
        <source>osób</source>
        <translation>personnes</translation>
    </message>
    <message>
        <source>pogrzebu</source>
        <translation>funérailles</translation>
    </message>
    <message>
        <source>pogrzebów</source>
        <translation>funérailles</translation>
    </message>
    <message>
        <source>rodzin</source>
        <translation>familles</translation>
    </message>
    <message>
        <source>szablonu pogrzebów</source>
        <translation>modèle des funérailles</translation>
    </message>
    <message>
        <source>szablonu rodzin</source>
        <translation>le modèle des familles</translation>
    </message>
    <message>
        <source>wpisu I Komunii</source>
        <translation>inscription de première communion</translation>
    </message>
    <message>
        <source>Śr</source>
        <translation>Mer</translation>
    </message>
    <message>
        <source>Świadek</source>
        <translation>Parrain / marraine</translation>
    </message>
    <message>
        <source>Świadek bierzmowania</source>
        <translation>Parrain de confirmation</translation>
    </message>
    <message>
        <source>Świadek i szafarz sakramentu</source>
        <translation>Parrain et ministre du sacrement</translation>
    </message>
    <message>
        <source>Świadek męża</source>
        <translation>Témoin de l&apos;époux</translation>
    </message>
    <message>
        <source>Świadek żony</source>
        <translation>Témoin de l&apos;épouse</translation>
    </message>
    <message>
        <source>Świadkowie / Osoby towarzyszące</source>
        <translation>Témoins / Accompagnants</translation>
    </message>
    <message>
        <source>Świadkowie ślubu (oddzieleni przecinkami)</source>
        <translation>Témoins du mariage (séparés par des virgules)</translation>
    </message>
    <message>
        <source>⛪ Kuria / Biskup (Diecezja)</source>
        <translation>⛪ Curie / évêque (diocèse)</translation>
    </message>
    <message>
        <source>✝️ Wikariusz / Duszpasterz</source>
        <translation>✝️ Vicaire / prêtre</translation>
    </message>
    <message>
        <source>🏛️ Parafia / Proboszcz (Administrator)</source>
        <translation>🏛️ Paroisse / curé (administrateur)</translation>
    </message>
    <message>
        <source>👤 Parafianin (Wierny)</source>
        <translation>👤 Paroissien (fidèle)</translation>
    </message>
    <message>
        <source>📝 Kancelista / Sekretarz</source>
        <translation>📝 Employé du secrétariat / secrétaire</translation>
    </message>
    <message>
        <source>🛡️ Administrator techniczny</source>
        <translation>🛡️ Administrateur technique</translation>
    </message>
    <message>
        <source>wpisów pogrzebów</source>
        <translation>entrées d&apos;obsèques</translation>
    </message>
</context>
<context>
    <name>DualPassOcrVerifier</name>
    <message>
        <source>Brak imienia w odczytanym akcie.</source>
        <translation>Prénom manquant dans l&apos;acte extrait.</translation>
    </message>
    <message>
        <source>Brak nazwiska w odczytanym akcie.</source>
        <translation>Nom manquant dans l&apos;acte extrait.</translation>
    </message>
    <message>
        <source>Uwaga: Data pogrzebu wyprzedza datę zgonu.</source>
        <translation>Attention : La date des obsèques précède la date du décès.</translation>
    </message>
    <message>
        <source>Uwaga: Data wydarzenia wyprzedza datę urodzenia.</source>
        <translation>Attention : La date de l&apos;événement précède la date de naissance.</translation>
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
        <translation>Adresse du secrétariat et de l&apos;église</translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Błąd zapisu: %1</source>
        <translation>Échec de l&apos;enregistrement : %1</translation>
    </message>
    <message>
        <source>Diecezja</source>
        <translation>Diocèse</translation>
    </message>
    <message>
        <source>Edycja danych parafii</source>
        <translation>Modifier les données de la paroisse</translation>
    </message>
    <message>
        <source>Identyfikacja instancji</source>
        <translation>Identification de l&apos;instance</translation>
    </message>
    <message>
        <source>Kontakt, zarządca i finanse</source>
        <translation>Contact, administrateur et finances</translation>
    </message>
    <message>
        <source>Nazwa parafii nie może być pusta.</source>
        <translation>Le nom de la paroisse ne peut pas être vide.</translation>
    </message>
    <message>
        <source>Panel zarządzania danymi parafialnymi Sarvel</source>
        <translation>Gestion des données paroissiales Sarvel</translation>
    </message>
    <message>
        <source>Wybierz diecezję...</source>
        <translation>Choisissez un diocèse...</translation>
    </message>
    <message>
        <source>Zapisz zmiany</source>
        <translation>Enregistrer les modifications</translation>
    </message>
</context>
<context>
    <name>ErrorHandlers</name>
    <message>
        <source>Wystąpił krytyczny błąd aplikacji</source>
        <translation>Une erreur critique de l&apos;application s&apos;est produite</translation>
    </message>
</context>
<context>
    <name>ExploreParishesPage</name>
    <message>
        <source>Baza połączona z centralnym rejestrem parafii w chmurze Sarvel.</source>
        <translation>Base reliée au registre central des paroisses dans le cloud Sarvel.</translation>
    </message>
    <message>
        <source>Chmura Sarvel</source>
        <translation>Cloud Sarvel</translation>
    </message>
    <message>
        <source>Eksploruj Parafie w Polsce</source>
        <translation>Explorer les paroisses de Pologne</translation>
    </message>
    <message>
        <source>Harmonogram Mszy</source>
        <translation>Horaire des messes</translation>
    </message>
    <message>
        <source>Live Stream</source>
        <translation>Diffusion en direct</translation>
    </message>
    <message>
        <source>Msze św. Niedziela: 7:00, 9:00, 10:30, 12:00, 18:00 • Dni powszednie: 7:00, 18:00</source>
        <translation>Messes le dimanche : 7:00, 9:00, 10:30, 12:00, 18:00 • En semaine : 7:00, 18:00</translation>
    </message>
    <message>
        <source>Nie znaleziono parafii w wybranym kryterium.</source>
        <translation>Aucune paroisse ne correspond aux critères choisis.</translation>
    </message>
    <message>
        <source>Odwiedź tę parafię</source>
        <translation>Visiter cette paroisse</translation>
    </message>
    <message>
        <source>Odśwież dane z chmury</source>
        <translation>Actualiser les données du cloud</translation>
    </message>
    <message>
        <source>Ofiara online</source>
        <translation>Offrande en ligne</translation>
    </message>
    <message>
        <source>Przekierowanie do modułu ofiar online...</source>
        <translation>Ouverture des offrandes en ligne...</translation>
    </message>
    <message>
        <source>Przełączono aktywny widok parafii na: %1</source>
        <translation>La vue de paroisse active est maintenant : %1</translation>
    </message>
    <message>
        <source>TWOJA DOMOWA</source>
        <translation>VOTRE PAROISSE</translation>
    </message>
    <message>
        <source>Twoja Parafia Domowa (Aktywna)</source>
        <translation>Votre paroisse (active)</translation>
    </message>
    <message>
        <source>Wpisz miasto (np. Kraków, Poznań, Wrocław), nazwę parafii lub ulicę...</source>
        <translation>Saisissez une ville (p. ex. Kraków, Poznań, Wrocław), un nom de paroisse ou une rue...</translation>
    </message>
    <message>
        <source>Wszystkie diecezje</source>
        <translation>Tous les diocèses</translation>
    </message>
    <message>
        <source>Wyczyść filtry</source>
        <translation>Effacer les filtres</translation>
    </message>
    <message>
        <source>Wyniki (%1)</source>
        <translation>Résultats (%1)</translation>
    </message>
    <message>
        <source>Wyszukaj i Odwiedź Inne Parafie w Polsce</source>
        <translation>Trouver et visiter d’autres paroisses en Pologne</translation>
    </message>
    <message>
        <source>Zamów intencję</source>
        <translation>Demander l&apos;intention</translation>
    </message>
    <message>
        <source>Załaduj więcej parafii</source>
        <translation>Charger plus de paroisses</translation>
    </message>
    <message>
        <source>✓ Połączona z kancelarią</source>
        <translation>✓ Reliée au secrétariat</translation>
    </message>
</context>
<context>
    <name>FamiliesListBody</name>
    <message>
        <source>Bez notatek</source>
        <translation>Sans remarques</translation>
    </message>
    <message>
        <source>Brak adresu</source>
        <translation>Sans adresse</translation>
    </message>
    <message>
        <source>Miasto (A → Z)</source>
        <translation>Ville (A → Z)</translation>
    </message>
    <message>
        <source>Miasto (Z → A)</source>
        <translation>Ville (Z → A)</translation>
    </message>
    <message>
        <source>Nazwisko (A → Z)</source>
        <translation>Nom (A → Z)</translation>
    </message>
    <message>
        <source>Nazwisko (Z → A)</source>
        <translation>Nom (Z → A)</translation>
    </message>
    <message>
        <source>Ostatnio aktualizowane</source>
        <translation>Mis à jour récemment</translation>
    </message>
    <message>
        <source>Wszystkie</source>
        <translation>Toutes</translation>
    </message>
    <message>
        <source>Wymagają uwagi</source>
        <translation>À vérifier</translation>
    </message>
    <message>
        <source>Z notatkami</source>
        <translation>Avec remarques</translation>
    </message>
</context>
<context>
    <name>FamiliesListPage</name>
    <message>
        <source>Adres</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Akcje</source>
        <translation>Actions</translation>
    </message>
    <message>
        <source>Brak rodzin do wyeksportowania.</source>
        <translation>Aucune famille à exporter.</translation>
    </message>
    <message>
        <source>Brak rodzin w kartotece</source>
        <translation>Aucune famille dans le fichier</translation>
    </message>
    <message>
        <source>Błąd: %1</source>
        <translation>Erreur : %1</translation>
    </message>
    <message>
        <source>Czy na pewno chcesz usunąć %1 rodzin? Akcję można cofnąć z kosza.</source>
        <translation>Voulez-vous vraiment supprimer %1 familles ? L&apos;action peut être annulée depuis la corbeille.</translation>
    </message>
    <message>
        <source>Czy na pewno chcesz usunąć rodzinę: %1</source>
        <translation>Voulez-vous vraiment supprimer la famille : %1</translation>
    </message>
    <message>
        <source>Czy na pewno chcesz usunąć tę rodzinę?</source>
        <translation>Voulez-vous vraiment supprimer cette famille ?</translation>
    </message>
    <message>
        <source>Dane</source>
        <translation>Données</translation>
    </message>
    <message>
        <source>Dodaj rodzinę</source>
        <translation>Ajouter une famille</translation>
    </message>
    <message>
        <source>Drukuj listę (PDF)</source>
        <translation>Imprimer la liste (PDF)</translation>
    </message>
    <message>
        <source>Dyktuj akt</source>
        <translation>Dicter</translation>
    </message>
    <message>
        <source>Eksportuj do CSV</source>
        <translation>Exporter en CSV</translation>
    </message>
    <message>
        <source>Importuj z CSV</source>
        <translation>Importer depuis un CSV</translation>
    </message>
    <message>
        <source>Kartoteka parafian i rodzin</source>
        <translation>Fichier des paroissiens et des familles</translation>
    </message>
    <message>
        <source>Nazwisko</source>
        <translation>Nom</translation>
    </message>
    <message numerus="yes">
        <source>Nie udało się zapisać %n rodzin ze skanu.</source>
        <translation>
            <numerusform>%n famille du scan n&apos;a pas pu être enregistrée.</numerusform>
            <numerusform>%n familles du scan n&apos;ont pas pu être enregistrées.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nie znaleziono pasujących wpisów</source>
        <translation>Aucune fiche correspondante</translation>
    </message>
    <message>
        <source>Oczekiwanie na parafię</source>
        <translation>En attente de la paroisse</translation>
    </message>
    <message>
        <source>Planer kolędy</source>
        <translation>Planning des visites pastorales</translation>
    </message>
    <message>
        <source>Planowanie wizyty duszpasterskiej</source>
        <translation>Planification de la visite pastorale</translation>
    </message>
    <message>
        <source>Pobierz szablon CSV</source>
        <translation>Télécharger le modèle CSV</translation>
    </message>
    <message>
        <source>Podyktuj głosowo treść nowego aktu</source>
        <translation>Dicter une nouvelle fiche à voix haute</translation>
    </message>
    <message>
        <source>Pokaż wszystkie</source>
        <translation>Tout afficher</translation>
    </message>
    <message numerus="yes">
        <source>Pomyślnie dodano %n rodzin do kartoteki.</source>
        <translation>
            <numerusform>%n famille ajoutée au fichier.</numerusform>
            <numerusform>%n familles ajoutées au fichier.</numerusform>
        </translation>
    </message>
    <message>
        <source>Potwierdź usunięcie</source>
        <translation>Confirmer la suppression</translation>
    </message>
    <message>
        <source>Rodziny</source>
        <translation>Familles</translation>
    </message>
    <message>
        <source>Rodziny ze skanu są już w kartotece: %1.</source>
        <translation>Les familles du scan figurent déjà au fichier : %1.</translation>
    </message>
    <message>
        <source>Sortowanie rodzin</source>
        <translation>Trier les familles</translation>
    </message>
    <message>
        <source>Spróbuj zmienić kryteria wyszukiwania.</source>
        <translation>Essayez d&apos;autres critères de recherche.</translation>
    </message>
    <message>
        <source>Szukaj wpisu...</source>
        <translation>Rechercher...</translation>
    </message>
    <message>
        <source>Trwa ładowanie danych Twojej parafii...</source>
        <translation>Chargement des données de votre paroisse...</translation>
    </message>
    <message>
        <source>Usunięto %1 rodzin.</source>
        <translation>Supprimé : %1 familles.</translation>
    </message>
    <message>
        <source>Usunięto rodzinę (</source>
        <translation>Famille supprimée (</translation>
    </message>
    <message>
        <source>Usuwanie wielu rodzin</source>
        <translation>Suppression de plusieurs familles</translation>
    </message>
    <message>
        <source>Uwagi</source>
        <translation>Remarques</translation>
    </message>
    <message>
        <source>Wczytaj ze zdjęcia lub skanu</source>
        <translation>Lire depuis une photo ou un scan</translation>
    </message>
    <message>
        <source>Wybierz lub skonfiguruj parafię przed dodaniem wpisu.</source>
        <translation>Choisissez ou configurez une paroisse avant d&apos;ajouter une fiche.</translation>
    </message>
    <message>
        <source>Wystąpił nieznany błąd</source>
        <translation>Une erreur inconnue s&apos;est produite</translation>
    </message>
    <message>
        <source>Zmień kartotekę lub dodaj nowy wpis.</source>
        <translation>Changez de vue ou ajoutez une nouvelle fiche.</translation>
    </message>
</context>
<context>
    <name>FamilyAnalyticsPage</name>
    <message>
        <source>Analityka</source>
        <translation>Analyses</translation>
    </message>
    <message>
        <source>Brak danych</source>
        <translation>Aucune donnée</translation>
    </message>
    <message>
        <source>Błąd ładowania analityki: %1</source>
        <translation>Erreur de chargement des analyses : %1</translation>
    </message>
    <message>
        <source>Funkcje w rodzinie</source>
        <translation>Rôles dans la famille</translation>
    </message>
    <message>
        <source>Liczba mieszkańców</source>
        <translation>Habitants</translation>
    </message>
    <message>
        <source>Liczba rodzin</source>
        <translation>Familles</translation>
    </message>
    <message>
        <source>Odśwież</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Spróbuj ponownie</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Status życia</source>
        <translation>État de vie</translation>
    </message>
    <message>
        <source>Struktura wiekowa</source>
        <translation>Pyramide des âges</translation>
    </message>
    <message>
        <source>Wymagają uwagi</source>
        <translation>À vérifier</translation>
    </message>
    <message>
        <source>Wzrost liczby rodzin (ostatnie 12 m-cy)</source>
        <translation>Croissance des familles (12 derniers mois)</translation>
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
        <translation>Actuelle</translation>
    </message>
    <message>
        <source>Brak wersji kartoteki</source>
        <translation>Aucune version de la fiche</translation>
    </message>
    <message>
        <source>Brak wpisów w historii</source>
        <translation>Aucune entrée dans l&apos;historique</translation>
    </message>
    <message>
        <source>Błąd: %1</source>
        <translation>Erreur : %1</translation>
    </message>
    <message>
        <source>Data do</source>
        <translation>Date de fin</translation>
    </message>
    <message>
        <source>Data od</source>
        <translation>Date de début</translation>
    </message>
    <message>
        <source>Do: %1</source>
        <translation>Au : %1</translation>
    </message>
    <message>
        <source>Historia kartoteki rodzinnej</source>
        <translation>Historique de la fiche familiale</translation>
    </message>
    <message>
        <source>Historia wersji</source>
        <translation>Historique de la version</translation>
    </message>
    <message>
        <source>Historia zmian</source>
        <translation>Historique des modifications</translation>
    </message>
    <message>
        <source>Liczba małżeństw</source>
        <translation>Couples</translation>
    </message>
    <message>
        <source>Liczba osób</source>
        <translation>Personnes</translation>
    </message>
    <message>
        <source>Notatki</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Od: %1</source>
        <translation>Du : %1</translation>
    </message>
    <message>
        <source>Ostatnia aktualizacja</source>
        <translation>Dernière mise à jour</translation>
    </message>
    <message>
        <source>Podsumowanie stanu kartoteki</source>
        <translation>Résumé de la fiche</translation>
    </message>
    <message>
        <source>Rok %1</source>
        <translation>Année %1</translation>
    </message>
    <message>
        <source>Szczegóły wersji %1</source>
        <translation>Détails de la version %1</translation>
    </message>
    <message>
        <source>Typ encji</source>
        <translation>Type d&apos;élément</translation>
    </message>
    <message>
        <source>Utworzono</source>
        <translation>Créée</translation>
    </message>
    <message>
        <source>Utworzono: %1</source>
        <translation>Créée : %1</translation>
    </message>
    <message>
        <source>Użytkownik: %1</source>
        <translation>Utilisateur : %1</translation>
    </message>
    <message>
        <source>Wczytywanie...</source>
        <translation>Chargement...</translation>
    </message>
    <message>
        <source>Wersje archiwalne i rejestr zmian</source>
        <translation>Versions archivées et journal des modifications</translation>
    </message>
    <message>
        <source>Wersje kartoteki</source>
        <translation>Versions de la fiche</translation>
    </message>
    <message>
        <source>Wizyta duszpasterska</source>
        <translation>Visite pastorale</translation>
    </message>
    <message>
        <source>Wizyta: %1</source>
        <translation>Visite : %1</translation>
    </message>
    <message>
        <source>Wszystkie</source>
        <translation>Toutes</translation>
    </message>
    <message>
        <source>Wyczyść filtry</source>
        <translation>Effacer les filtres</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>FamilyCardSheetView</name>
    <message>
        <source>ADRES ZAMIESZKANIA</source>
        <translation>ADRESSE</translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Bierzm.: %1</source>
        <translation>Conf. : %1</translation>
    </message>
    <message>
        <source>Brak adresu w kartotece</source>
        <translation>Aucune adresse sur la fiche</translation>
    </message>
    <message>
        <source>Brak innych domowników wpisanych pod tym adresem.</source>
        <translation>Aucun autre membre du foyer à cette adresse.</translation>
    </message>
    <message>
        <source>Brak odnotowanych wizyt duszpasterskich w kartotece.</source>
        <translation>Aucune visite pastorale notée sur la fiche.</translation>
    </message>
    <message>
        <source>Brak wpisanych dzieci w kartotece rodziny.</source>
        <translation>Aucun enfant sur la fiche familiale.</translation>
    </message>
    <message>
        <source>Brak wpisu dla: %1</source>
        <translation>Aucune fiche pour : %1</translation>
    </message>
    <message>
        <source>Błąd historii kolęd: %1</source>
        <translation>Erreur de l&apos;historique des visites : %1</translation>
    </message>
    <message>
        <source>Błąd wczytywania danych: %1</source>
        <translation>Erreur de chargement des données : %1</translation>
    </message>
    <message>
        <source>Czy na pewno chcesz usunąć członka rodziny: %1</source>
        <translation>Voulez-vous vraiment retirer le membre de la famille : %1</translation>
    </message>
    <message>
        <source>DATA I MIEJSCE URODZ.</source>
        <translation>DATE ET LIEU DE NAISSANCE</translation>
    </message>
    <message>
        <source>DATA URODZENIA</source>
        <translation>DATE DE NAISSANCE</translation>
    </message>
    <message>
        <source>DATA ŚLUBU KOŚCIELNEGO</source>
        <translation>DATE DU MARIAGE RELIGIEUX</translation>
    </message>
    <message>
        <source>DZIECI</source>
        <translation>ENFANTS</translation>
    </message>
    <message>
        <source>Data wizyty</source>
        <translation>Date de la visite</translation>
    </message>
    <message>
        <source>Data wizyty: %1</source>
        <translation>Date de la visite : %1</translation>
    </message>
    <message>
        <source>Dodaj Męża / Ojca</source>
        <translation>Ajouter le mari / père</translation>
    </message>
    <message>
        <source>Dodaj domownika</source>
        <translation>Ajouter un membre du foyer</translation>
    </message>
    <message>
        <source>Dodaj dziecko</source>
        <translation>Ajouter un enfant</translation>
    </message>
    <message>
        <source>Dodaj Żonę / Matkę</source>
        <translation>Ajouter l&apos;épouse / mère</translation>
    </message>
    <message>
        <source>Drukuj</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Drukuj kartę rodziny</source>
        <translation>Imprimer la fiche familiale</translation>
    </message>
    <message>
        <source>Drzewo</source>
        <translation>Arbre</translation>
    </message>
    <message>
        <source>Drzewo genealogiczne rodziny</source>
        <translation>Arbre généalogique de la famille</translation>
    </message>
    <message>
        <source>Edytuj</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Edytuj dane osoby</source>
        <translation>Modifier la personne</translation>
    </message>
    <message>
        <source>Edytuj domownika</source>
        <translation>Modifier le membre du foyer</translation>
    </message>
    <message>
        <source>Edytuj dziecko</source>
        <translation>Modifier l&apos;enfant</translation>
    </message>
    <message>
        <source>Edytuj nagłówek i adres</source>
        <translation>Modifier l&apos;en-tête et l&apos;adresse</translation>
    </message>
    <message>
        <source>Edytuj nagłówek i adres rodziny</source>
        <translation>Modifier l&apos;en-tête et l&apos;adresse de la famille</translation>
    </message>
    <message>
        <source>Historia</source>
        <translation>Historique</translation>
    </message>
    <message>
        <source>Historia zmian (Dziennik audytu)</source>
        <translation>Historique des modifications (journal d&apos;audit)</translation>
    </message>
    <message>
        <source>INNI DOMOWNICY / DALSZA RODZINA</source>
        <translation>AUTRES MEMBRES DU FOYER / FAMILLE ÉLARGIE</translation>
    </message>
    <message>
        <source>KOLĘDA %1</source>
        <translation>VISITE %1</translation>
    </message>
    <message>
        <source>Kod pocztowy</source>
        <translation>Code postal</translation>
    </message>
    <message>
        <source>M.</source>
        <translation>M.</translation>
    </message>
    <message>
        <source>Miejscowość / Miasto</source>
        <translation>Localité / Ville</translation>
    </message>
    <message>
        <source>MĄŻ / OJCIEC</source>
        <translation>MARI / PÈRE</translation>
    </message>
    <message>
        <source>NAZWISKO RODZINY</source>
        <translation>NOM DE LA FAMILLE</translation>
    </message>
    <message>
        <source>Nazwisko rodziny *</source>
        <translation>Nom de la famille *</translation>
    </message>
    <message>
        <source>Nie udało się zapisać zmian rodziny.</source>
        <translation>Impossible d&apos;enregistrer les modifications de la famille.</translation>
    </message>
    <message>
        <source>Nieobecni</source>
        <translation>Absents</translation>
    </message>
    <message>
        <source>Nr domu</source>
        <translation>N° de maison</translation>
    </message>
    <message>
        <source>Nr lokalu</source>
        <translation>N° d&apos;appartement</translation>
    </message>
    <message>
        <source>Odmowa</source>
        <translation>Refus</translation>
    </message>
    <message>
        <source>Odnotuj kolędę</source>
        <translation>Noter une visite</translation>
    </message>
    <message>
        <source>Odnotuj wizytę duszpasterską</source>
        <translation>Noter une visite pastorale</translation>
    </message>
    <message>
        <source>Odnotuj wizytę duszpasterską (Kolędę)</source>
        <translation>Noter une visite pastorale</translation>
    </message>
    <message>
        <source>Oznacz flagą uwagi duszpasterskiej</source>
        <translation>Signaler pour attention pastorale</translation>
    </message>
    <message>
        <source>Potwierdź usunięcie</source>
        <translation>Confirmer la suppression</translation>
    </message>
    <message>
        <source>Przełożona</source>
        <translation>Reportée</translation>
    </message>
    <message>
        <source>Przyjęto</source>
        <translation>Reçue</translation>
    </message>
    <message>
        <source>RODZICE / GŁOWA DOMU (MAŁŻONKOWIE)</source>
        <translation>PARENTS / CHEF DE FAMILLE (ÉPOUX)</translation>
    </message>
    <message>
        <source>Rok kolędy</source>
        <translation>Année de la visite</translation>
    </message>
    <message>
        <source>SZKOŁA / PRACA / GRUPA</source>
        <translation>ÉCOLE / TRAVAIL / GROUPE</translation>
    </message>
    <message>
        <source>Status wizyty:</source>
        <translation>Statut de la visite :</translation>
    </message>
    <message>
        <source>Ulica</source>
        <translation>Rue</translation>
    </message>
    <message>
        <source>Ustalenia kolędowe / Uwagi</source>
        <translation>Décisions / Remarques</translation>
    </message>
    <message>
        <source>Usuń</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Usuń domownika</source>
        <translation>Retirer le membre du foyer</translation>
    </message>
    <message>
        <source>Usuń dziecko</source>
        <translation>Retirer l&apos;enfant</translation>
    </message>
    <message>
        <source>Usuń osobę</source>
        <translation>Retirer la personne</translation>
    </message>
    <message>
        <source>Uwaga</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>Uwagi duszpasterskie / Inne dane</source>
        <translation>Remarques pastorales / Autres données</translation>
    </message>
    <message>
        <source>Uwagi duszpasterskie: %1</source>
        <translation>Remarques pastorales : %1</translation>
    </message>
    <message>
        <source>WIZYTY DUSZPASTERSKIE (KOLĘDA)</source>
        <translation>VISITES PASTORALES</translation>
    </message>
    <message>
        <source>Wczytywanie...</source>
        <translation>Chargement...</translation>
    </message>
    <message>
        <source>Wymaga uwagi duszpasterskiej</source>
        <translation>Nécessite une attention pastorale</translation>
    </message>
    <message>
        <source>Wyróżnia rodzinę na liście kartotek</source>
        <translation>Met la famille en évidence dans la liste des fiches</translation>
    </message>
    <message>
        <source>ZAWÓD / UWAGI</source>
        <translation>PROFESSION / REMARQUES</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Zapisz kolędę</source>
        <translation>Enregistrer la visite</translation>
    </message>
    <message>
        <source>Zapisz zmiany</source>
        <translation>Enregistrer les modifications</translation>
    </message>
    <message>
        <source>np. Błogosławieństwo domu, rozmowa o bierzmowaniu, intencje</source>
        <translation>p. ex. bénédiction de la maison, entretien sur la confirmation, intentions</translation>
    </message>
    <message>
        <source>np. wizyty chorych, sytuacja rodzinna, kontakt</source>
        <translation>p. ex. visites aux malades, situation familiale, contact</translation>
    </message>
    <message>
        <source>Ż.</source>
        <translation>É.</translation>
    </message>
    <message>
        <source>ŻONA / MATKA (panieńskie)</source>
        <translation>ÉPOUSE / MÈRE (nom de jeune fille)</translation>
    </message>
    <message>
        <source>† Zmarły %1</source>
        <translation>† Décédé %1</translation>
    </message>
    <message>
        <source>Uzupełnij (%1)</source>
        <translation>Compléter (%1)</translation>
    </message>
</context>
<context>
    <name>FamilyCsvDatasource</name>
    <message>
        <source>Wiersz %1: Nazwisko rodziny jest wymagane.</source>
        <translation>Ligne %1 : Le nom de famille est obligatoire.</translation>
    </message>
</context>
<context>
    <name>FamilyDetailsPage</name>
    <message>
        <source>&lt;b&gt;Karta Rodziny: %1</source>
        <translation>&lt;b&gt;Fiche familiale : %1</translation>
    </message>
    <message>
        <source>Błąd eksportu: %1</source>
        <translation>Erreur d&apos;exportation : %1</translation>
    </message>
    <message>
        <source>Czy na pewno chcesz bezpowrotnie usunąć kartotekę rodziny: %1</source>
        <translation>Voulez-vous vraiment supprimer définitivement la fiche familiale : %1</translation>
    </message>
    <message>
        <source>Drukuj</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Drukuj kartotekę (PDF)</source>
        <translation>Imprimer la fiche (PDF)</translation>
    </message>
    <message>
        <source>Eksportuj do CSV</source>
        <translation>Exporter en CSV</translation>
    </message>
    <message>
        <source>Historia</source>
        <translation>Historique</translation>
    </message>
    <message>
        <source>Historia zmian (Dziennik audytu)</source>
        <translation>Historique des modifications (journal d&apos;audit)</translation>
    </message>
    <message>
        <source>Nie znaleziono rodziny o podanym identyfikatorze.</source>
        <translation>Aucune famille avec cet identifiant.</translation>
    </message>
    <message>
        <source>Ponów próbę</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Potwierdź usunięcie</source>
        <translation>Confirmer la suppression</translation>
    </message>
    <message>
        <source>Powrót do listy kartotek</source>
        <translation>Retour à la liste des fiches</translation>
    </message>
    <message>
        <source>Szczegóły rodziny</source>
        <translation>Détails de la famille</translation>
    </message>
    <message>
        <source>Usuń rodzinę</source>
        <translation>Supprimer la famille</translation>
    </message>
    <message>
        <source>Wczytywanie rodziny...</source>
        <translation>Chargement de la famille...</translation>
    </message>
    <message>
        <source>Więcej opcji</source>
        <translation>Plus d&apos;options</translation>
    </message>
    <message>
        <source>Wyeksportowano do: %1</source>
        <translation>Exporté vers : %1</translation>
    </message>
    <message>
        <source>⚠ Nie udało się wczytać danych rodziny: %1</source>
        <translation>⚠ Impossible de charger les données de la famille : %1</translation>
    </message>
</context>
<context>
    <name>FamilyEditDialog</name>
    <message numerus="yes">
        <source>%n osób).</source>
        <translation>
            <numerusform>%n personne).</numerusform>
            <numerusform>%n personnes).</numerusform>
        </translation>
    </message>
    <message>
        <source>, m. ur. %1</source>
        <translation>, né(e) à %1</translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Brak innych domowników pod tym adresem.</source>
        <translation>Aucun autre membre du foyer à cette adresse.</translation>
    </message>
    <message>
        <source>Brak wpisanych dzieci w kartotece rodziny. Kliknij przycisk powyżej, aby dodać dziecko.</source>
        <translation>Aucun enfant sur la fiche familiale. Cliquez sur le bouton ci-dessus pour en ajouter un.</translation>
    </message>
    <message>
        <source>Brak wpisu dla: %1</source>
        <translation>Aucune fiche pour : %1</translation>
    </message>
    <message>
        <source>Błąd podczas zapisywania: %1</source>
        <translation>Erreur lors de l&apos;enregistrement : %1</translation>
    </message>
    <message>
        <source>Czy na pewno chcesz usunąć z kartoteki: %1</source>
        <translation>Voulez-vous vraiment retirer de la fiche : %1</translation>
    </message>
    <message>
        <source>DANE KARTOTEKI I ADRES ZAMIESZKANIA</source>
        <translation>FICHE DE LA FAMILLE ET ADRESSE</translation>
    </message>
    <message>
        <source>DZIECI (</source>
        <translation>ENFANTS (</translation>
    </message>
    <message>
        <source>Data ślubu kościelnego</source>
        <translation>Date du mariage religieux</translation>
    </message>
    <message>
        <source>Data ślubu: %1</source>
        <translation>Date du mariage : %1</translation>
    </message>
    <message>
        <source>Dodaj domownika</source>
        <translation>Ajouter un membre du foyer</translation>
    </message>
    <message>
        <source>Dodaj dziecko</source>
        <translation>Ajouter un enfant</translation>
    </message>
    <message>
        <source>Edycja Kartoteki Rodziny</source>
        <translation>Modification de la fiche familiale</translation>
    </message>
    <message>
        <source>Edytuj dane</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>INNI DOMOWNICY / DALSZA RODZINA (</source>
        <translation>AUTRES MEMBRES DU FOYER / FAMILLE ÉLARGIE (</translation>
    </message>
    <message>
        <source>Kod pocztowy</source>
        <translation>Code postal</translation>
    </message>
    <message>
        <source>M.</source>
        <translation>M.</translation>
    </message>
    <message>
        <source>Miejscowość</source>
        <translation>Localité</translation>
    </message>
    <message>
        <source>MĄŻ / OJCIEC</source>
        <translation>MARI / PÈRE</translation>
    </message>
    <message>
        <source>Nazwisko Rodziny *</source>
        <translation>Nom de la famille *</translation>
    </message>
    <message>
        <source>Nazwisko rodziny jest wymagane.</source>
        <translation>Le nom de la famille est obligatoire.</translation>
    </message>
    <message>
        <source>Nowa Karta Rodziny</source>
        <translation>Nouvelle fiche familiale</translation>
    </message>
    <message>
        <source>Nr domu</source>
        <translation>N° de maison</translation>
    </message>
    <message>
        <source>Nr lokalu</source>
        <translation>N° d&apos;appartement</translation>
    </message>
    <message>
        <source>Oficjalna Karta Parafialna / Karta Kolędowa</source>
        <translation>Fiche paroissiale officielle / fiche de visite pastorale</translation>
    </message>
    <message>
        <source>Pomyślnie utworzono kartotekę rodziny: %1</source>
        <translation>Fiche familiale créée : %1</translation>
    </message>
    <message>
        <source>Potwierdź usunięcie</source>
        <translation>Confirmer la suppression</translation>
    </message>
    <message>
        <source>RODZICE / GŁOWA DOMU (MAŁŻONKOWIE)</source>
        <translation>PARENTS / CHEF DE FAMILLE (ÉPOUX)</translation>
    </message>
    <message>
        <source>Szczególna uwaga — Wymaga troski duszpasterskiej</source>
        <translation>Attention particulière — besoin d&apos;accompagnement pastoral</translation>
    </message>
    <message>
        <source>Ulica</source>
        <translation>Rue</translation>
    </message>
    <message>
        <source>Usuń</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Usuń osobę</source>
        <translation>Retirer la personne</translation>
    </message>
    <message>
        <source>Utwórz kartotekę</source>
        <translation>Créer la fiche</translation>
    </message>
    <message>
        <source>Uwagi duszpasterskie / Notatki</source>
        <translation>Remarques pastorales / Notes</translation>
    </message>
    <message>
        <source>Uzupełnij (</source>
        <translation>Compléter (</translation>
    </message>
    <message>
        <source>Uzupełniono</source>
        <translation>Rempli</translation>
    </message>
    <message>
        <source>Uzupełniono z asystenta</source>
        <translation>Rempli par l&apos;assistant</translation>
    </message>
    <message>
        <source>Zaktualizowano kartotekę rodziny: %1</source>
        <translation>Fiche familiale mise à jour : %1</translation>
    </message>
    <message>
        <source>Zapisz zmiany</source>
        <translation>Enregistrer les modifications</translation>
    </message>
    <message>
        <source>np. KOWALSCY / NOWAKOWIE</source>
        <translation>p. ex. KOWALSKI / NOWAK</translation>
    </message>
    <message>
        <source>Ż.</source>
        <translation>É.</translation>
    </message>
    <message>
        <source>ŻONA / MATKA (panieńskie)</source>
        <translation>ÉPOUSE / MÈRE (nom de jeune fille)</translation>
    </message>
    <message>
        <source>† Zm.</source>
        <translation>† Décédé(e)</translation>
    </message>
</context>
<context>
    <name>FamilyFormTexts</name>
    <message>
        <source>(%1 l.)</source>
        <translation>(%1 ans)</translation>
    </message>
</context>
<context>
    <name>FamilyFunctions</name>
    <message>
        <source>Babcia / Dziadek / Lokator</source>
        <translation>Grand-parent / Locataire</translation>
    </message>
    <message>
        <source>Członek</source>
        <translation>Membre</translation>
    </message>
    <message>
        <source>Domownik</source>
        <translation>Membre du foyer</translation>
    </message>
    <message>
        <source>Dziadek/Babcia</source>
        <translation>Grand-parent</translation>
    </message>
    <message>
        <source>Dziecko</source>
        <translation>Enfant</translation>
    </message>
    <message>
        <source>Matka / Żona</source>
        <translation>Mère / Épouse</translation>
    </message>
    <message>
        <source>Ojciec / Mąż</source>
        <translation>Père / Mari</translation>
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
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Data urodzenia</source>
        <translation>Date de naissance</translation>
    </message>
    <message>
        <source>Data ślubu</source>
        <translation>Date du mariage</translation>
    </message>
    <message>
        <source>Data śmierci</source>
        <translation>Date du décès</translation>
    </message>
    <message>
        <source>Dziadkowie</source>
        <translation>Grands-parents</translation>
    </message>
    <message>
        <source>Dzieci</source>
        <translation>Enfants</translation>
    </message>
    <message>
        <source>Edytuj członka rodziny</source>
        <translation>Modifier un membre de la famille</translation>
    </message>
    <message>
        <source>Funkcja</source>
        <translation>Rôle dans la famille</translation>
    </message>
    <message>
        <source>Grupa</source>
        <translation>Groupe</translation>
    </message>
    <message>
        <source>Grupa: %1</source>
        <translation>Groupe : %1</translation>
    </message>
    <message>
        <source>Imię *</source>
        <translation>Prénom *</translation>
    </message>
    <message>
        <source>Inni</source>
        <translation>Autres</translation>
    </message>
    <message>
        <source>Kontakt / uwagi</source>
        <translation>Contact / remarques</translation>
    </message>
    <message>
        <source>Miejsce urodzenia</source>
        <translation>Lieu de naissance</translation>
    </message>
    <message>
        <source>Nazwisko *</source>
        <translation>Nom *</translation>
    </message>
    <message>
        <source>Osoba zmarła</source>
        <translation>Personne décédée</translation>
    </message>
    <message>
        <source>Rodzice</source>
        <translation>Parents</translation>
    </message>
    <message>
        <source>Zakończono kartotekę osoby.</source>
        <translation>La fiche de la personne est close.</translation>
    </message>
    <message>
        <source>Zapisz</source>
        <translation>Enregistrer</translation>
    </message>
</context>
<context>
    <name>FamilyPreviewDialog</name>
    <message>
        <source>%1 domowników</source>
        <translation>%1 membres du foyer</translation>
    </message>
    <message>
        <source>0 domowników</source>
        <translation>0 membres du foyer</translation>
    </message>
    <message>
        <source>Adnotacje materialne / ofiary</source>
        <translation>Notes matérielles / offrandes</translation>
    </message>
    <message>
        <source>Adres: %1</source>
        <translation>Adresse : %1</translation>
    </message>
    <message>
        <source>Brak przypisanych członków rodziny w bazie.</source>
        <translation>Aucun membre de la famille n&apos;est enregistré.</translation>
    </message>
    <message>
        <source>Członek</source>
        <translation>Membre</translation>
    </message>
    <message>
        <source>Członkowie rodziny (</source>
        <translation>Membres de la famille (</translation>
    </message>
    <message>
        <source>Dane adresowe i lokalizacyjne</source>
        <translation>Adresse et localisation</translation>
    </message>
    <message>
        <source>Edytuj dane rodziny</source>
        <translation>Modifier la famille</translation>
    </message>
    <message>
        <source>Karta Rodziny</source>
        <translation>Fiche de la famille</translation>
    </message>
    <message>
        <source>Karta standardowa</source>
        <translation>Fiche standard</translation>
    </message>
    <message>
        <source>Kartoteka rodziny zsynchronizowana z bazą w chmurze</source>
        <translation>Fiche familiale synchronisée avec la base en ligne</translation>
    </message>
    <message>
        <source>Kliknij, aby natychmiast wysłać tę rodzinę do bazy w chmurze</source>
        <translation>Cliquez pour envoyer cette famille vers la base en ligne</translation>
    </message>
    <message>
        <source>Miejscowość i kod pocztowy</source>
        <translation>Localité et code postal</translation>
    </message>
    <message>
        <source>Nazwisko rodziny</source>
        <translation>Nom de la famille</translation>
    </message>
    <message>
        <source>Nie udało się zsynchronizować rodziny. Sprawdź połączenie z siecią.</source>
        <translation>La famille n&apos;a pas pu être synchronisée. Vérifiez la connexion.</translation>
    </message>
    <message>
        <source>Notatki kolędowe i duszpasterskie</source>
        <translation>Notes de visite et notes pastorales</translation>
    </message>
    <message>
        <source>Notatki kolędowe i spostrzeżenia</source>
        <translation>Notes de visite et observations</translation>
    </message>
    <message>
        <source>Otwórz pełną kartotekę</source>
        <translation>Ouvrir la fiche complète</translation>
    </message>
    <message>
        <source>Pełny adres</source>
        <translation>Adresse complète</translation>
    </message>
    <message>
        <source>Rodzina %1</source>
        <translation>Famille %1</translation>
    </message>
    <message>
        <source>Rodzina została zsynchronizowana z bazą w chmurze.</source>
        <translation>La famille a été synchronisée avec la base en ligne.</translation>
    </message>
    <message>
        <source>Rodzina: %1</source>
        <translation>Famille : %1</translation>
    </message>
    <message>
        <source>Sakramenty osoby</source>
        <translation>Sacrements de la personne</translation>
    </message>
    <message>
        <source>Status duszpasterski</source>
        <translation>Statut pastoral</translation>
    </message>
    <message>
        <source>Tel./Kontakt: %1</source>
        <translation>Tél./contact : %1</translation>
    </message>
    <message>
        <source>Ulica i numer</source>
        <translation>Rue et numéro</translation>
    </message>
    <message>
        <source>Ur.: %1</source>
        <translation>Né(e) : %1</translation>
    </message>
    <message>
        <source>Uwaga duszpasterska / powód szczególnej troski</source>
        <translation>Note pastorale / motif d&apos;une attention particulière</translation>
    </message>
    <message>
        <source>Wymaga szczególnej uwagi duszpasterskiej</source>
        <translation>Requiert une attention pastorale particulière</translation>
    </message>
    <message>
        <source>Wymaga uwagi</source>
        <translation>Attention requise</translation>
    </message>
    <message>
        <source>Wystąpił błąd podczas synchronizacji rodziny.</source>
        <translation>Une erreur s&apos;est produite lors de la synchronisation de la famille.</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Ślub: %1</source>
        <translation>Mariage : %1</translation>
    </message>
</context>
<context>
    <name>FamilyProviders</name>
    <message numerus="yes">
        <source>Cofnij import rodzin (%n rekordów)</source>
        <translation>
            <numerusform>Annuler l&apos;importation des familles (%n enregistrement)</numerusform>
            <numerusform>Annuler l&apos;importation des familles (%n enregistrements)</numerusform>
        </translation>
    </message>
    <message>
        <source>Usunięto rodzinę</source>
        <translation>Famille supprimée</translation>
    </message>
</context>
<context>
    <name>FeastDays</name>
    <message>
        <source>Boże Ciało</source>
        <translation>Fête-Dieu</translation>
    </message>
    <message>
        <source>Boże Narodzenie</source>
        <translation>Noël</translation>
    </message>
    <message>
        <source>Objawienie Pańskie</source>
        <translation>Épiphanie</translation>
    </message>
    <message>
        <source>Poniedziałek Wielkanocny</source>
        <translation>Lundi de Pâques</translation>
    </message>
    <message>
        <source>Wniebowzięcie NMP</source>
        <translation>Assomption</translation>
    </message>
    <message>
        <source>Wszystkich Świętych</source>
        <translation>Toussaint</translation>
    </message>
    <message>
        <source>drugi dzień Bożego Narodzenia</source>
        <translation>Saint Étienne</translation>
    </message>
    <message>
        <source>Świętej Bożej Rodzicielki</source>
        <translation>Sainte Marie, Mère de Dieu</translation>
    </message>
</context>
<context>
    <name>Feedback</name>
    <message>
        <source>Błąd eksportu %1</source>
        <translation>Erreur d&apos;exportation : %1</translation>
    </message>
    <message>
        <source>Pomyślnie wyeksportowano %1 do: %2</source>
        <translation>Exportation réussie : %1 vers : %2</translation>
    </message>
    <message numerus="yes">
        <source>Pomyślnie wyeksportowano %n bierzmowań do: %1</source>
        <translation>
            <numerusform>Exportation réussie : %n confirmation vers : %1</numerusform>
            <numerusform>Exportation réussie : %n confirmations vers : %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Pomyślnie wyeksportowano %n chrztów do: %1</source>
        <translation>
            <numerusform>Exportation réussie : %n baptême vers : %1</numerusform>
            <numerusform>Exportation réussie : %n baptêmes vers : %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Pomyślnie wyeksportowano %n intencji do: %1</source>
        <translation>
            <numerusform>Exportation réussie : %n intention vers : %1</numerusform>
            <numerusform>Exportation réussie : %n intentions vers : %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Pomyślnie wyeksportowano %n małżeństw do: %1</source>
        <translation>
            <numerusform>Exportation réussie : %n mariage vers : %1</numerusform>
            <numerusform>Exportation réussie : %n mariages vers : %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Pomyślnie wyeksportowano %n pogrzebów do: %1</source>
        <translation>
            <numerusform>Exportation réussie : %n acte d&apos;obsèques vers : %1</numerusform>
            <numerusform>Exportation réussie : %n actes d&apos;obsèques vers : %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Pomyślnie wyeksportowano %n rodzin do: %1</source>
        <translation>
            <numerusform>Exportation réussie : %n famille vers : %1</numerusform>
            <numerusform>Exportation réussie : %n familles vers : %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Pomyślnie wyeksportowano %n wpisów I Komunii do: %1</source>
        <translation>
            <numerusform>Exportation réussie : %n inscription de première communion vers : %1</numerusform>
            <numerusform>Exportation réussie : %n inscriptions de première communion vers : %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Zaimportowano %1: nowe %2, zaktualizowane %3, błędy %4.</source>
        <translation>Importé %1 : nouveaux %2, mis à jour %3, erreurs %4.</translation>
    </message>
</context>
<context>
    <name>FieldMergeReport</name>
    <message numerus="yes">
        <source>%n</source>
        <comment>filled fields, %1 of: Uzupełniono %1, poprawiono %2</comment>
        <translation>
            <numerusform>%n champ</numerusform>
            <numerusform>%n champs</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pól</source>
        <comment>corrected fields, %2 of: Uzupełniono %1, poprawiono %2</comment>
        <translation>
            <numerusform>%n champ</numerusform>
            <numerusform>%n champs</numerusform>
        </translation>
    </message>
    <message>
        <source>Nie rozpoznano danych do uzupełnienia.</source>
        <translation>Aucune donnée reconnue à remplir.</translation>
    </message>
    <message numerus="yes">
        <source>Nie zmieniono żadnego pola. Pozostawiono bez zmian: %n pól.</source>
        <translation>
            <numerusform>Aucun champ modifié ; %n champ conservé tel quel.</numerusform>
            <numerusform>Aucun champ modifié ; %n champs conservés tels quels.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Pozostawiono bez zmian: %n pól.</source>
        <translation>
            <numerusform>%n champ conservé tel quel.</numerusform>
            <numerusform>%n champs conservés tels quels.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>⚡ Poprawiono %n pól z dyktowania.</source>
        <translation>
            <numerusform>⚡ Corrigé %n champ depuis la dictée.</numerusform>
            <numerusform>⚡ Corrigé %n champs depuis la dictée.</numerusform>
        </translation>
    </message>
    <message>
        <source>⚡ Uzupełniono %1, poprawiono %2 z dyktowania.</source>
        <translation>⚡ Rempli %1, corrigé %2 depuis la dictée.</translation>
    </message>
    <message numerus="yes">
        <source>⚡ Uzupełniono %n z dyktowania.</source>
        <translation>
            <numerusform>⚡ Rempli %n champ depuis la dictée.</numerusform>
            <numerusform>⚡ Rempli %n champs depuis la dictée.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FirstCommunionDialogs</name>
    <message>
        <source>Adres zamieszkania rodziców i dziecka</source>
        <translation>Adresse de résidence des parents et de l&apos;enfant</translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Automatycznie uzupełni dane dziecka oraz datę chrztu</source>
        <translation>Remplit automatiquement les données de l&apos;enfant et la date du baptême</translation>
    </message>
    <message>
        <source>Błąd pobierania chrztów: %1</source>
        <translation>Erreur de lecture des baptêmes : %1</translation>
    </message>
    <message>
        <source>Błąd pobierania danych: %1</source>
        <translation>Erreur de lecture des données : %1</translation>
    </message>
    <message>
        <source>Błąd ładowania chrztów: %1</source>
        <translation>Erreur de chargement des baptêmes : %1</translation>
    </message>
    <message>
        <source>Dane kandydata i uroczystości</source>
        <translation>Données du candidat et de la cérémonie</translation>
    </message>
    <message>
        <source>Data I Komunii Świętej</source>
        <translation>Date de la Première Communion</translation>
    </message>
    <message>
        <source>Data chrztu</source>
        <translation>Date du baptême</translation>
    </message>
    <message>
        <source>Data chrztu (opcjonalnie)</source>
        <translation>Date du baptême (optionnel)</translation>
    </message>
    <message>
        <source>Data urodzenia</source>
        <translation>Date de naissance</translation>
    </message>
    <message>
        <source>Generuj pamiątkę</source>
        <translation>Générer le Souvenir</translation>
    </message>
    <message>
        <source>Generuj zgodę (A4)</source>
        <translation>Générer autorisation (A4)</translation>
    </message>
    <message>
        <source>Imię i nazwisko dziecka *</source>
        <translation>Nom et prénom de l&apos;enfant *</translation>
    </message>
    <message>
        <source>Imię matki (ew. panieńskie)</source>
        <translation>Nom de la mère (nom de jeune fille)</translation>
    </message>
    <message>
        <source>Imię ojca</source>
        <translation>Nom du père</translation>
    </message>
    <message>
        <source>Miejsce chrztu (opcjonalnie)</source>
        <translation>Lieu du baptême (optionnel)</translation>
    </message>
    <message>
        <source>Miejsce urodzenia</source>
        <translation>Lieu de naissance</translation>
    </message>
    <message>
        <source>Nazwa parafii *</source>
        <translation>Nom de la paroisse *</translation>
    </message>
    <message>
        <source>Nie określono (kliknij, aby wybrać)</source>
        <translation>Non spécifié (cliquer pour choisir)</translation>
    </message>
    <message>
        <source>Nr aktu chrztu</source>
        <translation>N° acte de baptême</translation>
    </message>
    <message>
        <source>Oficjalny dokument A4 (PL / Łacina) z pieczęcią i podpisem proboszcza</source>
        <translation>Document officiel A4 avec sceau et signature du curé</translation>
    </message>
    <message>
        <source>Pamiątka I Komunii Świętej</source>
        <translation>Souvenir de Première Communion</translation>
    </message>
    <message>
        <source>Parafia chrztu</source>
        <translation>Paroisse du baptême</translation>
    </message>
    <message>
        <source>Parafia docelowa I Komunii Świętej</source>
        <translation>Paroisse de destination de la Première Communion</translation>
    </message>
    <message>
        <source>Pobierz dane z kartoteki ochrzczonych</source>
        <translation>Récupérer les données du registre des baptêmes</translation>
    </message>
    <message>
        <source>Szafarz / Proboszcz</source>
        <translation>Célébrant / Curé</translation>
    </message>
    <message>
        <source>Wpis ręczny</source>
        <translation>Saisie manuelle</translation>
    </message>
    <message>
        <source>Wprowadź imię i nazwisko</source>
        <translation>Entrez le nom et prénom</translation>
    </message>
    <message>
        <source>Wprowadź imię i nazwisko dziecka</source>
        <translation>Entrez le nom et prénom de l&apos;enfant</translation>
    </message>
    <message>
        <source>Wprowadź parafię</source>
        <translation>Entrez la paroisse</translation>
    </message>
    <message>
        <source>Wybierz datę</source>
        <translation>Sélectionner la date</translation>
    </message>
    <message>
        <source>Wybierz dziecko z kartoteki I Komunii</source>
        <translation>Sélectionner l&apos;enfant du registre Première Communion</translation>
    </message>
    <message>
        <source>Wybierz dziecko z kartoteki ochrzczonych</source>
        <translation>Sélectionner l&apos;enfant du registre des baptêmes</translation>
    </message>
    <message>
        <source>Wybierz ochrzczone dziecko</source>
        <translation>Sélectionner l&apos;enfant baptisé</translation>
    </message>
    <message>
        <source>Wypełnij dane dziecka i uroczystości do druku pamiątki</source>
        <translation>Remplissez les détails de l&apos;enfant et de la cérémonie pour l&apos;impression</translation>
    </message>
    <message>
        <source>Z Chrztów</source>
        <translation>Des Baptêmes</translation>
    </message>
    <message>
        <source>Z I Komunii</source>
        <translation>De Première Communion</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Zgoda na I Komunię poza parafią</source>
        <translation>Autorisation de Première Communion hors paroisse</translation>
    </message>
    <message>
        <source>np. Parafia pw. św. Wojciecha w Gnieźnie</source>
        <translation>p. ex. la paroisse Saint-Adalbert de Gniezno</translation>
    </message>
</context>
<context>
    <name>FirstCommunionFormDialog</name>
    <message>
        <source>Dodaj I Komunię Świętą</source>
        <translation>Ajouter une première communion</translation>
    </message>
    <message>
        <source>Edytuj I Komunię Świętą</source>
        <translation>Modifier la première communion</translation>
    </message>
    <message>
        <source>Nie wybrano aktywnej parafii.</source>
        <translation>Aucune paroisse active n&apos;est choisie.</translation>
    </message>
    <message>
        <source>Wybierz datę I Komunii Świętej</source>
        <translation>Choisissez la date de la première communion</translation>
    </message>
    <message>
        <source>Wystąpił błąd zapisu</source>
        <translation>L&apos;enregistrement a échoué</translation>
    </message>
    <message>
        <source>Zaktualizowano wpis I Komunii</source>
        <translation>Inscription de première communion mise à jour</translation>
    </message>
    <message>
        <source>Zapisano wpis I Komunii</source>
        <translation>Inscription de première communion enregistrée</translation>
    </message>
</context>
<context>
    <name>FirstCommunionListProviders</name>
    <message>
        <source>Brak ID parafii do pobrania wpisów I Komunii.</source>
        <translation>Aucun identifiant de paroisse pour charger les actes de première communion.</translation>
    </message>
    <message numerus="yes">
        <source>Cofnij import I Komunii (%n rekordów)</source>
        <translation>
            <numerusform>Annuler l&apos;importation des premières communions (%n enregistrement)</numerusform>
            <numerusform>Annuler l&apos;importation des premières communions (%n enregistrements)</numerusform>
        </translation>
    </message>
    <message>
        <source>Nie udało się cofnąć zmiany w kartotece I Komunii.</source>
        <translation>Impossible d&apos;annuler la modification du registre des premières communions.</translation>
    </message>
    <message>
        <source>Usunięto wpis I Komunii</source>
        <translation>Première communion supprimée</translation>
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
        <translation>Annotations du registre et remarques</translation>
    </message>
    <message>
        <source>Akt I Komunii Świętej</source>
        <translation>Acte de première communion</translation>
    </message>
    <message>
        <source>Akt I Komunii Świętej został zsynchronizowany z bazą w chmurze.</source>
        <translation>L&apos;acte de première communion a été synchronisé avec la base en ligne.</translation>
    </message>
    <message>
        <source>Akt I Komunii Świętej zsynchronizowany z bazą w chmurze</source>
        <translation>Acte de première communion synchronisé avec la base en ligne</translation>
    </message>
    <message>
        <source>Dane dziecka</source>
        <translation>L&apos;enfant</translation>
    </message>
    <message>
        <source>Data Chrztu</source>
        <translation>Date du baptême</translation>
    </message>
    <message>
        <source>Data I Komunii Świętej</source>
        <translation>Date de la première communion</translation>
    </message>
    <message>
        <source>Data urodzenia</source>
        <translation>Date de naissance</translation>
    </message>
    <message>
        <source>Edytuj wpis</source>
        <translation>Modifier l&apos;acte</translation>
    </message>
    <message>
        <source>I Komunia: %1</source>
        <translation>Première communion : %1</translation>
    </message>
    <message>
        <source>Imię i nazwisko</source>
        <translation>Nom complet</translation>
    </message>
    <message>
        <source>Kliknij, aby natychmiast zsynchronizować ten akt z bazą w chmurze</source>
        <translation>Cliquez pour synchroniser cet acte avec la base en ligne</translation>
    </message>
    <message>
        <source>Matka</source>
        <translation>Mère</translation>
    </message>
    <message>
        <source>Miejsce uroczystości</source>
        <translation>Lieu de la célébration</translation>
    </message>
    <message>
        <source>Miejsce urodzenia</source>
        <translation>Lieu de naissance</translation>
    </message>
    <message>
        <source>Nazwisko panieńskie matki</source>
        <translation>Nom de jeune fille de la mère</translation>
    </message>
    <message>
        <source>Nie udało się zsynchronizować aktu I Komunii. Sprawdź połączenie z siecią.</source>
        <translation>L&apos;acte de première communion n&apos;a pas pu être synchronisé. Vérifiez la connexion.</translation>
    </message>
    <message>
        <source>Numer aktu chrztu</source>
        <translation>Numéro de l&apos;acte de baptême</translation>
    </message>
    <message>
        <source>Numer księgi</source>
        <translation>Numéro du registre</translation>
    </message>
    <message>
        <source>Ojciec</source>
        <translation>Père</translation>
    </message>
    <message>
        <source>Pamiątka / Zaświadczenie</source>
        <translation>Souvenir / attestation</translation>
    </message>
    <message>
        <source>Parafia Chrztu</source>
        <translation>Paroisse du baptême</translation>
    </message>
    <message>
        <source>Pozycja / Nr wpisu</source>
        <translation>Rang / numéro d&apos;inscription</translation>
    </message>
    <message>
        <source>Rejestracja w księdze metrykalnej</source>
        <translation>Inscription au registre paroissial</translation>
    </message>
    <message>
        <source>Rodzice dziecka</source>
        <translation>Parents de l&apos;enfant</translation>
    </message>
    <message>
        <source>Strona w księdze</source>
        <translation>Page du registre</translation>
    </message>
    <message>
        <source>Szafarz / Celebrans</source>
        <translation>Ministre / célébrant</translation>
    </message>
    <message>
        <source>Szkoła i klasa</source>
        <translation>École et classe</translation>
    </message>
    <message>
        <source>Uwagi i adnotacje</source>
        <translation>Notes et annotations</translation>
    </message>
    <message>
        <source>Weryfikacja Chrztu Świętego</source>
        <translation>Vérification du baptême</translation>
    </message>
    <message>
        <source>Wystąpił błąd podczas synchronizacji aktu I Komunii.</source>
        <translation>Une erreur s&apos;est produite lors de la synchronisation de l&apos;acte de première communion.</translation>
    </message>
    <message>
        <source>Zaświadczenie I Komunii Świętej nr %1 • Data: %2</source>
        <translation>Attestation de première communion n° %1 • Date : %2</translation>
    </message>
    <message>
        <source>Zaświadczenie nr: %1</source>
        <translation>Attestation n° : %1</translation>
    </message>
</context>
<context>
    <name>FirstCommunionsListPage</name>
    <message>
        <source>Brak I Komunii w kartotece</source>
        <translation>Aucune Première Communion dans le registre</translation>
    </message>
    <message>
        <source>Brak wpisów I Komunii do wydruku.</source>
        <translation>Aucune entrée de première communion à imprimer.</translation>
    </message>
    <message>
        <source>Brak wpisów I Komunii do wyeksportowania.</source>
        <translation>Aucun acte de première communion à exporter.</translation>
    </message>
    <message>
        <source>Data I Komunii: %1</source>
        <translation>Date de la première communion : %1</translation>
    </message>
    <message>
        <source>Księga I Komunii (PDF)</source>
        <translation>Registre des premières communions (PDF)</translation>
    </message>
    <message>
        <source>Miejsce: %1</source>
        <translation>Lieu : %1</translation>
    </message>
    <message>
        <source>Nie znaleziono pasujących I Komunii</source>
        <translation>Aucune Première Communion correspondante trouvée</translation>
    </message>
    <message>
        <source>Numer aktu I Komunii: %1</source>
        <translation>Numéro d’acte de première communion : %1</translation>
    </message>
    <message numerus="yes">
        <source>Pomyślnie dodano %n osób ze zdjęcia.</source>
        <translation>
            <numerusform>%n personne ajoutée depuis la photo.</numerusform>
            <numerusform>%n personnes ajoutées depuis la photo.</numerusform>
        </translation>
    </message>
    <message>
        <source>Przyjmujący I Komunię: %1</source>
        <translation>Premier communiant : %1</translation>
    </message>
    <message>
        <source>Rodzice: %1</source>
        <translation>Parents : %1</translation>
    </message>
    <message>
        <source>Szkoła: %1</source>
        <translation>École : %1</translation>
    </message>
    <message>
        <source>Wybierz dokument do wygenerowania dla wybranej kartoteki I Komunii.</source>
        <translation>Choisissez le document à générer pour la fiche de première communion choisie.</translation>
    </message>
    <message>
        <source>Wybierz wydruk I Komunii</source>
        <translation>Choisir une impression de première communion</translation>
    </message>
    <message>
        <source>Wydruki I Komunii Świętej</source>
        <translation>Impressions de première communion</translation>
    </message>
    <message>
        <source>Zestawienie całej kartoteki I Komunii (A4)</source>
        <translation>Liste de tout le fichier des premières communions (A4)</translation>
    </message>
</context>
<context>
    <name>FloatingAiFab</name>
    <message>
        <source>Asystent Kancelarii</source>
        <translation>Secrétaire de Chancellerie</translation>
    </message>
    <message>
        <source>Dzień dobry! Służę pomocą w prawie kanonicznym, księgach i sprawach kancelarii.</source>
        <translation>À votre service pour droit canonique, registres et secrétariat.</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>ForgotPasswordDialog</name>
    <message>
        <source>Adres e-mail</source>
        <translation>Adresse e-mail</translation>
    </message>
    <message>
        <source>Instrukcje resetowania hasła zostały wysłane na podany email.</source>
        <translation>Les instructions de réinitialisation du mot de passe ont été envoyées à l&apos;adresse indiquée.</translation>
    </message>
    <message>
        <source>Podaj prawidłowy email</source>
        <translation>Saisissez une adresse e-mail valide</translation>
    </message>
    <message>
        <source>Resetuj hasło</source>
        <translation>Réinitialiser le mot de passe</translation>
    </message>
    <message>
        <source>Wprowadź adres e-mail przypisany do Twojej parafii</source>
        <translation>Saisissez l&apos;adresse e-mail de votre paroisse</translation>
    </message>
    <message>
        <source>Wyślij</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>FormValidators</name>
    <message>
        <source>%1 jest wymagane</source>
        <translation>%1 est obligatoire</translation>
    </message>
    <message>
        <source>%1 może zawierać tylko litery, spacje, myślniki i kropki</source>
        <translation>%1 ne peut contenir que des lettres, des espaces, des tirets et des points</translation>
    </message>
    <message>
        <source>%1 musi mieć co najmniej %2 znaków</source>
        <translation>%1 doit comporter au moins %2 caractères</translation>
    </message>
    <message>
        <source>%1 musi mieć co najmniej 2 znaki</source>
        <translation>%1 doit comporter au moins 2 caractères</translation>
    </message>
    <message>
        <source>Notatki nie mogą być dłuższe niż 1000 znaków</source>
        <translation>Les notes ne peuvent pas dépasser 1000 caractères</translation>
    </message>
    <message>
        <source>Numer %1 jest wymagany</source>
        <translation>Le numéro %1 est obligatoire</translation>
    </message>
    <message>
        <source>Numer %1 może zawierać tylko cyfry, litery, myślniki i ukośniki</source>
        <translation>Le numéro %1 ne peut contenir que des chiffres, des lettres, des tirets et des barres obliques</translation>
    </message>
    <message>
        <source>Numer aktu urodzenia jest wymagany</source>
        <translation>Le numéro de l&apos;acte de naissance est obligatoire</translation>
    </message>
    <message>
        <source>Numer aktu urodzenia może zawierać tylko litery, cyfry, spacje, myślniki, kropki i ukośniki</source>
        <translation>Le numéro de l&apos;acte de naissance ne peut contenir que des lettres, des chiffres, des espaces, des tirets, des points et des barres obliques</translation>
    </message>
    <message>
        <source>Wiek musi być liczbą</source>
        <translation>L&apos;âge doit être un nombre</translation>
    </message>
    <message>
        <source>Wiek musi być między 0 a 150</source>
        <translation>L&apos;âge doit être compris entre 0 et 150</translation>
    </message>
</context>
<context>
    <name>FullSyncPage</name>
    <message>
        <source>%1  czas: %2 ms  błędy: %3</source>
        <translation>%1  durée : %2 ms  erreurs : %3</translation>
    </message>
    <message>
        <source>Brak danych metryk</source>
        <translation>Aucune mesure</translation>
    </message>
    <message>
        <source>Czas pełnej synchronizacji: %1 ms</source>
        <translation>Durée de la synchronisation complète : %1 ms</translation>
    </message>
    <message>
        <source>Malejąco</source>
        <translation>Décroissant</translation>
    </message>
    <message>
        <source>Ostatnia synchronizacja: upserts=</source>
        <translation>Dernière synchronisation : upserts=</translation>
    </message>
    <message>
        <source>Prosimy o chwilę cierpliwości, trwa ładowanie danych</source>
        <translation>Merci de patienter un instant, les données se chargent</translation>
    </message>
    <message>
        <source>Sortuj po czasie</source>
        <translation>Trier par durée</translation>
    </message>
    <message>
        <source>Sortuj po pobranych</source>
        <translation>Trier par téléchargés</translation>
    </message>
    <message>
        <source>Sortuj po upsertach</source>
        <translation>Trier par upserts</translation>
    </message>
    <message>
        <source>Spróbuj ponownie</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Synchronizuj ponownie</source>
        <translation>Synchroniser à nouveau</translation>
    </message>
    <message>
        <source>Tylko zmienione</source>
        <translation>Modifiés seulement</translation>
    </message>
    <message>
        <source>Zapisz raport CSV</source>
        <translation>Enregistrer le rapport CSV</translation>
    </message>
</context>
<context>
    <name>FundraisingAssistantTexts</name>
    <message>
        <source>1. Informacje o celu zbiórki</source>
        <translation>1. Informations sur la collecte</translation>
    </message>
    <message>
        <source>2. Przygotowane propozycje tekstów</source>
        <translation>2. Propositions de textes préparées</translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Cel zbiórki (np. Remont zabytkowych organów / dach)</source>
        <translation>Objet de la collecte (p. ex. rénovation de l&apos;orgue historique / toiture)</translation>
    </message>
    <message>
        <source>Ciepły, duszpasterski i życzliwy</source>
        <translation>Chaleureux, pastoral et bienveillant</translation>
    </message>
    <message>
        <source>Drodzy Parafianie i Przyjaciele naszej parafii! Pragniemy wspólnie zrealizować ważne dzieło dla naszej świątyni: %1. Wierzymy, że połączone siły i otwartość serc pozwolą osiągnąć ten cel.</source>
        <translation>Chers paroissiens et amis de notre paroisse ! Nous souhaitons réaliser ensemble un projet important : %1. Nous croyons que l&apos;union de nos cœurs permettra d&apos;atteindre cet objectif.</translation>
    </message>
    <message>
        <source>Drodzy Parafianie! Stajemy przed pilną potrzebą wykonania niezbędnych prac: %1. Wyrażam głęboką wdzięczność za dotychczasową życzliwość i bardzo proszę o wsparcie tej pilnej inicjatywy podczas dzisiejszej tacy oraz w płatnościach online na %2. Bóg zapłać!</source>
        <translation>Chers Paroissiens ! Nous sommes confrontés à un besoin urgent : %1. Nous vous remercions chaleureusement pour votre générosité et sollicitons votre soutien lors de la quête et en ligne sur %2. Que Dieu vous bénisse !</translation>
    </message>
    <message>
        <source>Drodzy Siostry i Bracia! Rozpoczynamy nową zbiórkę parafialną z przeznaczeniem na: %1. Każdy gest otwartego serca buduje naszą wspólnotę. Ofiary można składać do puszek, na tacę oraz bezpiecznie przez internet na %2. Bóg zapłać!</source>
        <translation>Chers frères et sœurs ! Nous lançons une nouvelle collecte paroissiale pour : %1. Chaque geste de générosité renforce notre communauté. Dons possibles à l&apos;église et en ligne sur %2. Que Dieu vous bénisse !</translation>
    </message>
    <message>
        <source>Drodzy Siostry i Bracia! Z całego serca dziękuję za Waszą stałą troskę o naszą świątynię i wspólnotę. Dzięki Waszemu wsparciu realizujemy cel: %1. Niech Pan Bóg wynagrodzi Waszą hojność swoim błogosławieństwem. Bóg zapłać!</source>
        <translation>Chers frères et sœurs ! Nous vous remercions de tout cœur pour votre dévouement envers notre communauté. Grâce à votre soutien, nous réalisons : %1. Que le Seigneur récompense votre générosité. Que Dieu vous bénisse !</translation>
    </message>
    <message>
        <source>Dziękczynny, podsumowujący owoce wsparcia</source>
        <translation>Action de grâce, fruits du soutien</translation>
    </message>
    <message>
        <source>Inteligentny moduł redagowania apelu, opisu i ogłoszeń</source>
        <translation>Module intelligent de rédaction d&apos;appels, de descriptions et d&apos;annonces</translation>
    </message>
    <message>
        <source>Kopiuj tekst</source>
        <translation>Copier le texte</translation>
    </message>
    <message>
        <source>Kwota docelowa (PLN)</source>
        <translation>Montant cible</translation>
    </message>
    <message>
        <source>Opis zbiórki na stronę internetową</source>
        <translation>Description de la collecte pour le site web</translation>
    </message>
    <message>
        <source>Opisz krótko na co zbieramy fundusze...</source>
        <translation>Décrivez brièvement le but de la collecte...</translation>
    </message>
    <message>
        <source>Pełny sukces zbiórki</source>
        <translation>Plein succès de la collecte</translation>
    </message>
    <message>
        <source>Pierwsza ćwierć celu</source>
        <translation>Premier quart de l&apos;objectif</translation>
    </message>
    <message>
        <source>Pilny apel o pomoc (remont / awaria)</source>
        <translation>Appel urgent à l&apos;aide (rénovation / panne)</translation>
    </message>
    <message>
        <source>Proponowany tytuł (opcjonalnie)</source>
        <translation>Titre proposé (facultatif)</translation>
    </message>
    <message>
        <source>Półmetek zbiórki</source>
        <translation>Mi-parcours de la collecte</translation>
    </message>
    <message>
        <source>Redagowanie...</source>
        <translation>Rédaction en cours...</translation>
    </message>
    <message>
        <source>Skopiowano tekst ogłoszeń!</source>
        <translation>Texte des annonces copié !</translation>
    </message>
    <message>
        <source>Składamy serdeczne podziękowania wszystkim ofiarodawcom wspierającym cel: %1. Dzięki Waszej ofiarności i otwartym sercom to dzieło staje się rzeczywistością.</source>
        <translation>Nous exprimons notre profonde gratitude à tous les donateurs qui soutiennent : %1. Grâce à votre générosité, cette œuvre devient réalité.</translation>
    </message>
    <message>
        <source>Styl wypowiedzi duszpasterskiej</source>
        <translation>Ton pastoral</translation>
    </message>
    <message>
        <source>Tekst na ogłoszenia z ambony</source>
        <translation>Texte des annonces en chaire</translation>
    </message>
    <message>
        <source>Treść apelu zbiórki</source>
        <translation>Texte de l&apos;appel de collecte</translation>
    </message>
    <message>
        <source>Uroczysta msza św. w intencji darczyńców zbiórki</source>
        <translation>Messe solennelle aux intentions des donateurs</translation>
    </message>
    <message>
        <source>Uroczyste poświęcenie dzieła i spotkanie wspólnotowe</source>
        <translation>Bénédiction solennelle de l&apos;œuvre et rencontre communautaire</translation>
    </message>
    <message>
        <source>Wieczór uwielbienia i adoracja dziękczynna</source>
        <translation>Soirée de louange et adoration d&apos;action de grâce</translation>
    </message>
    <message>
        <source>Wpisz cel zbiórki, aby przygotować treść.</source>
        <translation>Saisissez l&apos;objet de la collecte pour préparer le texte.</translation>
    </message>
    <message>
        <source>Wspólnotowy (młodzież / Caritas / festyn)</source>
        <translation>Communautaire (jeunes / Caritas / kermesse)</translation>
    </message>
    <message>
        <source>Zastosuj treści</source>
        <translation>Appliquer les textes</translation>
    </message>
    <message>
        <source>Zbiórka parafialna na %1</source>
        <translation>Collecte paroissiale pour %1</translation>
    </message>
    <message>
        <source>Zredaguj apel duszpasterski</source>
        <translation>Rédiger l&apos;appel pastoral</translation>
    </message>
    <message>
        <source>Zwracamy się z gorącą prośbą o pomoc w realizacji pilnego celu: %1. Niezbędne prace wymagają nakładów finansowych, których parafia nie jest w stanie pokryć z bieżących środków. Zapraszamy do wspólnego podjęcia tego wyzwania za pośrednictwem bezpiecznych płatności elektronicznych.</source>
        <translation>Nous sollicitons chaleureusement votre aide pour réaliser un projet paroissial urgent : %1. Les travaux nécessaires dépassent le budget ordinaire. Nous vous invitons à participer en ligne en toute sécurité.</translation>
    </message>
</context>
<context>
    <name>FundraisingCampaignsPage</name>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; PLN z &lt;b&gt;%2&lt;/b&gt; PLN</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; PLN sur &lt;b&gt;%2&lt;/b&gt; PLN</translation>
    </message>
    <message>
        <source>Aktywne zbiórki</source>
        <translation>Collectes actives</translation>
    </message>
    <message>
        <source>Brak aktywnych zbiórek parafialnych.</source>
        <translation>Aucune collecte paroissiale active.</translation>
    </message>
    <message>
        <source>Błąd zapisu zbiórki w bazie: %1</source>
        <translation>Échec de l&apos;enregistrement de la collecte : %1</translation>
    </message>
    <message>
        <source>Najpierw wybierz lub skonfiguruj parafię.</source>
        <translation>Choisissez ou configurez d&apos;abord une paroisse.</translation>
    </message>
    <message>
        <source>Nowa zbiórka</source>
        <translation>Nouvelle collecte</translation>
    </message>
    <message>
        <source>Pomyślnie utworzono i opublikowano nową zbiórkę celową!</source>
        <translation>La nouvelle collecte a été créée et publiée.</translation>
    </message>
    <message>
        <source>Szczegóły i kod WWW</source>
        <translation>Détails et code web</translation>
    </message>
    <message>
        <source>Utwórz pierwszą celową zbiórkę parafialną, aby wierni mogli składać ofiary online.</source>
        <translation>Créez la première collecte paroissiale pour que les fidèles puissent donner en ligne.</translation>
    </message>
    <message>
        <source>Utwórz zbiórkę</source>
        <translation>Créer une collecte</translation>
    </message>
    <message>
        <source>Wszystkie Zbiórki i Inwestycje</source>
        <translation>Toutes les collectes et projets</translation>
    </message>
    <message>
        <source>Zbiórka zapisana na tym komputerze. Zostanie opublikowana po połączeniu z serwerem.</source>
        <translation>La collecte est enregistrée sur cet ordinateur. Elle sera publiée dès la connexion au serveur.</translation>
    </message>
    <message>
        <source>Zbiórki parafialne</source>
        <translation>Collectes paroissiales</translation>
    </message>
    <message>
        <source>Łącznie zebrano (PLN)</source>
        <translation>Total collecté (PLN)</translation>
    </message>
</context>
<context>
    <name>FundraisingDetailPage</name>
    <message>
        <source>% celu</source>
        <translation> % de l&apos;objectif</translation>
    </message>
    <message>
        <source>Anonimowy Darczyńca</source>
        <translation>Donateur anonyme</translation>
    </message>
    <message>
        <source>Brak wpłat online. Pierwsza wpłata pojawi się tutaj natychmiast po jej dokonaniu!</source>
        <translation>Aucun don en ligne pour l&apos;instant. Le premier apparaîtra ici dès qu&apos;il sera fait.</translation>
    </message>
    <message>
        <source>Cel: %1</source>
        <translation>Objectif : %1</translation>
    </message>
    <message>
        <source>Integracja z witryną internetową parafii</source>
        <translation>Intégration au site de la paroisse</translation>
    </message>
    <message>
        <source>Intencja: &quot;</source>
        <translation>Intention : &quot;</translation>
    </message>
    <message>
        <source>Kod krótki (WordPress / Joomla / CMS):</source>
        <translation>Code court (WordPress / Joomla / CMS) :</translation>
    </message>
    <message>
        <source>Kod modułu HTML (dowolna strona www):</source>
        <translation>Code HTML du module (tout site web) :</translation>
    </message>
    <message>
        <source>Kod modułu będzie dostępny po zapisaniu zbiórki.</source>
        <translation>Le code du module sera disponible une fois la collecte enregistrée.</translation>
    </message>
    <message>
        <source>Kod na stronę parafii</source>
        <translation>Code pour le site de la paroisse</translation>
    </message>
    <message>
        <source>Kod udostępnienia zbiórki</source>
        <translation>Code de partage de la collecte</translation>
    </message>
    <message>
        <source>Kopiuj kod</source>
        <translation>Copier le code</translation>
    </message>
    <message>
        <source>Kopiuj kod krótki</source>
        <translation>Copier le code court</translation>
    </message>
    <message>
        <source>Kopiuj kod modułu</source>
        <translation>Copier le code du module</translation>
    </message>
    <message>
        <source>Kopiuj na ogłoszenia</source>
        <translation>Copier pour les annonces</translation>
    </message>
    <message>
        <source>Moduł na stronę parafii</source>
        <translation>Module pour le site de la paroisse</translation>
    </message>
    <message>
        <source>Nie można utworzyć kodu modułu: w ustawieniach programu brak adresu panelu parafii (PRODUCT_DASHBOARD_HOST).</source>
        <translation>Impossible de créer le code du module : les paramètres du programme n&apos;indiquent pas l&apos;adresse du panneau paroissial (PRODUCT_DASHBOARD_HOST).</translation>
    </message>
    <message>
        <source>Parafianin</source>
        <translation>Paroissien</translation>
    </message>
    <message>
        <source>Skopiowano kod do schowka</source>
        <translation>Le code a été copié dans le presse-papiers</translation>
    </message>
    <message>
        <source>Skopiowano kod modułu do schowka</source>
        <translation>Le code du module a été copié dans le presse-papiers</translation>
    </message>
    <message>
        <source>Skopiowano kod modułu!</source>
        <translation>Le code du module a été copié.</translation>
    </message>
    <message>
        <source>Skopiowano kod zbiórki!</source>
        <translation>Le code de la collecte a été copié.</translation>
    </message>
    <message>
        <source>Skopiowano treść apelu!</source>
        <translation>Le texte de l&apos;appel a été copié.</translation>
    </message>
    <message>
        <source>Styl: %1</source>
        <translation>Style : %1</translation>
    </message>
    <message>
        <source>Udostępnianie na stronie parafii</source>
        <translation>Partage sur le site de la paroisse</translation>
    </message>
    <message>
        <source>Udostępnij kod na stronę</source>
        <translation>Partager le code pour le site</translation>
    </message>
    <message>
        <source>Wygenerowany apel na niedzielne msze</source>
        <translation>Appel généré pour les messes du dimanche</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Zebrano dotychczas</source>
        <translation>Collecté à ce jour</translation>
    </message>
    <message>
        <source>Ściana Darczyńców i Intencji (%1)</source>
        <translation>Mur des donateurs et des intentions (%1)</translation>
    </message>
</context>
<context>
    <name>FundraisingWizardDialog</name>
    <message>
        <source>Aktywuj polski BLIK i karty Stripe</source>
        <translation>Activer BLIK polonais et les cartes Stripe</translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Asystent apelu</source>
        <translation>Assistant d&apos;appel</translation>
    </message>
    <message>
        <source>Bezpośrednia wpłata na konto parafii</source>
        <translation>Versement direct sur le compte de la paroisse</translation>
    </message>
    <message>
        <source>Cel zbiórki (Tytuł publiczny)</source>
        <translation>Objet de la collecte (titre public)</translation>
    </message>
    <message>
        <source>Drodzy Parafianie, serdecznie dziękujemy za wszelkie ofiary złożone na renowację dachu naszej świątyni. Składamy staropolskie Bóg zapłać za Waszą troskę o wspólny dom modlitwy.</source>
        <translation>Chers paroissiens, merci de tout cœur pour chaque offrande donnée pour la restauration de la toiture de notre église. Que Dieu vous rende votre soin de notre maison de prière commune.</translation>
    </message>
    <message>
        <source>Dziękujemy za wsparcie zbiórki na ogrzewanie kościoła. Dzięki Waszym ofiarom nasza świątynia będzie ciepła i otwarta dla wszystkich wiernych.</source>
        <translation>Merci de soutenir la collecte pour le chauffage de l&apos;église. Grâce à vos offrandes, notre église sera chaude et ouverte à tous les fidèles.</translation>
    </message>
    <message>
        <source>Instalacja nowoczesnych promienników ciepła pod ławkami oraz uszczelnienie zabytkowych okien witrażowych.</source>
        <translation>Installation de radiateurs modernes sous les bancs et calfeutrage des vitraux historiques.</translation>
    </message>
    <message>
        <source>Konserwacja i Renowacja Zabytkowego Dachu Świątyni</source>
        <translation>Conservation et restauration de la toiture historique de l&apos;église</translation>
    </message>
    <message>
        <source>Krótkie wyjaśnienie dlaczego ta inwestycja jest ważna dla wspólnoty...</source>
        <translation>Une brève explication de l&apos;importance de ce projet pour la communauté...</translation>
    </message>
    <message>
        <source>Kwota docelowa (PLN)</source>
        <translation>Montant visé (PLN)</translation>
    </message>
    <message>
        <source>Modernizacja Ogrzewania i Termomodernizacja Kościoła</source>
        <translation>Modernisation du chauffage et isolation de l&apos;église</translation>
    </message>
    <message>
        <source>Nieprawidłowa kwota</source>
        <translation>Montant invalide</translation>
    </message>
    <message>
        <source>Nowa Zbiórka Parafialna</source>
        <translation>Nouvelle collecte paroissiale</translation>
    </message>
    <message>
        <source>Np. 35000</source>
        <translation>P. ex. 35000</translation>
    </message>
    <message>
        <source>Np. Renowacja zabytkowego ołtarza głównego</source>
        <translation>P. ex. restauration du maître-autel historique</translation>
    </message>
    <message>
        <source>Opis celu dla parafian (widoczny na stronie)</source>
        <translation>Description pour les paroissiens (visible sur le site)</translation>
    </message>
    <message>
        <source>Podaj kwotę</source>
        <translation>Saisissez un montant</translation>
    </message>
    <message>
        <source>Prace zabezpieczające poszycie dachowe kościoła przed okresem zimowym oraz wymiana rynien miedzianych.</source>
        <translation>Travaux de protection de la toiture de l&apos;église avant l&apos;hiver et remplacement des gouttières en cuivre.</translation>
    </message>
    <message>
        <source>Publikacja zbiórki na stronie WWW z płatnością Stripe, BLIK, Apple Pay i kartami.</source>
        <translation>Publication de la collecte sur le site avec paiement Stripe, BLIK, Apple Pay et cartes.</translation>
    </message>
    <message>
        <source>Styl paska postępu na stronie WWW</source>
        <translation>Style de la barre de progression sur le site</translation>
    </message>
    <message>
        <source>Szybkie szablony celów parafialnych (opcjonalnie):</source>
        <translation>Modèles rapides d&apos;objectifs paroissiaux (facultatif) :</translation>
    </message>
    <message>
        <source>Tekst, który proboszcz może odczytać w niedzielę...</source>
        <translation>Un texte que le curé peut lire le dimanche...</translation>
    </message>
    <message>
        <source>Treść ogłoszenia duszpasterskiego / podziękowania z ambony</source>
        <translation>Annonce pastorale / remerciements en chaire</translation>
    </message>
    <message>
        <source>Wpisz cel zbiórki</source>
        <translation>Saisissez l&apos;objet de la collecte</translation>
    </message>
    <message>
        <source>Wsparcie Parafialnego Koła Caritas i Osób Potrzebujących</source>
        <translation>Soutien à la Caritas paroissiale et aux personnes dans le besoin</translation>
    </message>
    <message>
        <source>Zapisz zbiórkę</source>
        <translation>Enregistrer la collecte</translation>
    </message>
    <message>
        <source>Zbiórka na paczki żywnościowe, zakup leków dla seniorów oraz wyprawki szkolne dla dzieci z najuboższych rodzin naszej parafii.</source>
        <translation>Une collecte pour des colis alimentaires, des médicaments pour les aînés et des fournitures scolaires pour les enfants des familles les plus pauvres de notre paroisse.</translation>
    </message>
    <message>
        <source>„Wszystko, co uczyniliście jednemu z tych braci moich najmniejszych, Mnieście uczynili”. Dziękujemy za każdy dar serca na rzecz potrzebujących z naszej wspólnoty.</source>
        <translation>« Chaque fois que vous l&apos;avez fait à l&apos;un de ces plus petits de mes frères, c&apos;est à moi que vous l&apos;avez fait. » Merci pour chaque don du cœur en faveur des personnes dans le besoin de notre communauté.</translation>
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
        <translation>Ajouter des obsèques</translation>
    </message>
    <message>
        <source>Edycja pogrzebu</source>
        <translation>Modifier les obsèques</translation>
    </message>
    <message>
        <source>Nie udało się pobrać ID parafii. Spróbuj ponownie.</source>
        <translation>Impossible de lire la paroisse. Réessayez.</translation>
    </message>
    <message>
        <source>Odczyt ze zdjęcia: Wprowadzono dane aktu zgonu do formularza.</source>
        <translation>Lecture de la photo : les données de l&apos;acte de décès sont dans le formulaire.</translation>
    </message>
    <message>
        <source>Wystąpił błąd podczas zapisu aktu zgonu.</source>
        <translation>Une erreur s&apos;est produite lors de l&apos;enregistrement de l&apos;acte de décès.</translation>
    </message>
</context>
<context>
    <name>FuneralPreviewDialog</name>
    <message numerus="yes">
        <source>%n lat</source>
        <translation>
            <numerusform>%n an</numerusform>
            <numerusform>%n ans</numerusform>
        </translation>
    </message>
    <message>
        <source>Akt Zgonu</source>
        <translation>Acte de décès</translation>
    </message>
    <message>
        <source>Akt nr: %1</source>
        <translation>Acte n° : %1</translation>
    </message>
    <message>
        <source>Akt zgonu jest widoczny na stronie parafii w nekrologach</source>
        <translation>L&apos;acte de décès figure dans les avis de décès du site de la paroisse</translation>
    </message>
    <message>
        <source>Akt zgonu nr %1 • Zmarł(a): %2 (wiek: %3</source>
        <translation>Acte de décès n° %1 • Décédé(e) : %2 (âge : %3</translation>
    </message>
    <message>
        <source>Akt zgonu został zsynchronizowany z bazą w chmurze.</source>
        <translation>L&apos;acte de décès a été synchronisé avec la base en ligne.</translation>
    </message>
    <message>
        <source>Akt zgonu zsynchronizowany z bazą w chmurze</source>
        <translation>Acte de décès synchronisé avec la base en ligne</translation>
    </message>
    <message>
        <source>Cmentarz i miejsce pochówku</source>
        <translation>Cimetière et lieu d&apos;inhumation</translation>
    </message>
    <message>
        <source>Dane osoby zmarłej</source>
        <translation>La personne décédée</translation>
    </message>
    <message>
        <source>Data urodzenia (Wiek)</source>
        <translation>Date de naissance (âge)</translation>
    </message>
    <message>
        <source>Edytuj pogrzeb</source>
        <translation>Modifier les funérailles</translation>
    </message>
    <message>
        <source>Imię i nazwisko</source>
        <translation>Nom complet</translation>
    </message>
    <message>
        <source>Intencje online</source>
        <translation>Intentions en ligne</translation>
    </message>
    <message>
        <source>Kliknij, aby natychmiast zsynchronizować ten akt zgonu z bazą w chmurze</source>
        <translation>Cliquez pour synchroniser cet acte de décès avec la base en ligne</translation>
    </message>
    <message>
        <source>Liturgia pogrzebowa</source>
        <translation>Liturgie des funérailles</translation>
    </message>
    <message>
        <source>Lokalny</source>
        <translation>Local</translation>
    </message>
    <message>
        <source>Nie udało się zsynchronizować aktu zgonu. Sprawdź połączenie z siecią.</source>
        <translation>L&apos;acte de décès n&apos;a pas pu être synchronisé. Vérifiez la connexion.</translation>
    </message>
    <message>
        <source>Nie — tylko kancelaria</source>
        <translation>Non — secrétariat seulement</translation>
    </message>
    <message>
        <source>Notatki kancelaryjne i duszpasterskie</source>
        <translation>Notes du secrétariat et notes pastorales</translation>
    </message>
    <message>
        <source>Opublikowano na WWW</source>
        <translation>Publié sur le site</translation>
    </message>
    <message>
        <source>Pogrzeb: %1</source>
        <translation>Funérailles : %1</translation>
    </message>
    <message>
        <source>Publikacja internetowa i uwagi duszpasterskie</source>
        <translation>Publication en ligne et notes pastorales</translation>
    </message>
    <message>
        <source>Strona WWW parafii</source>
        <translation>Site de la paroisse</translation>
    </message>
    <message>
        <source>Tak — opublikowano</source>
        <translation>Oui — publié</translation>
    </message>
    <message>
        <source>Wystąpił błąd podczas synchronizacji aktu zgonu.</source>
        <translation>Une erreur s&apos;est produite lors de la synchronisation de l&apos;acte de décès.</translation>
    </message>
    <message>
        <source>Wyłączone</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>Włączone (aktywne)</source>
        <translation>Activé</translation>
    </message>
    <message>
        <source>Zgon: %1</source>
        <translation>Décès : %1</translation>
    </message>
    <message>
        <source>Zsynchronizowano</source>
        <translation>Synchronisé</translation>
    </message>
</context>
<context>
    <name>FuneralProviders</name>
    <message numerus="yes">
        <source>Cofnij import pogrzebów (%n rekordów)</source>
        <translation>
            <numerusform>Annuler l&apos;importation des obsèques (%n enregistrement)</numerusform>
            <numerusform>Annuler l&apos;importation des obsèques (%n enregistrements)</numerusform>
        </translation>
    </message>
    <message>
        <source>Nie udało się cofnąć importu pogrzebów.</source>
        <translation>Impossible d&apos;annuler l&apos;importation des obsèques.</translation>
    </message>
    <message>
        <source>Nie udało się przywrócić usuniętych wpisów pogrzebów.</source>
        <translation>Impossible de rétablir les actes d&apos;obsèques supprimés.</translation>
    </message>
    <message>
        <source>Usunięto pogrzeb</source>
        <translation>Obsèques supprimées</translation>
    </message>
</context>
<context>
    <name>FuneralsListPage</name>
    <message>
        <source>Brak pogrzebów do wydruku.</source>
        <translation>Aucunes obsèques à imprimer.</translation>
    </message>
    <message>
        <source>Brak pogrzebów do wyeksportowania.</source>
        <translation>Aucunes obsèques à exporter.</translation>
    </message>
    <message>
        <source>Data pogrzebu: %1</source>
        <translation>Date des obsèques : %1</translation>
    </message>
    <message>
        <source>Kapłan: %1</source>
        <translation>Prêtre : %1</translation>
    </message>
    <message>
        <source>Miejsce pogrzebu: %1</source>
        <translation>Lieu de l’inhumation : %1</translation>
    </message>
    <message>
        <source>Numer Aktu: %1</source>
        <translation>Numéro d’acte : %1</translation>
    </message>
    <message numerus="yes">
        <source>Pomyślnie dodano %n aktów zgonu do księgi.</source>
        <translation>
            <numerusform>%n acte de décès ajouté au registre.</numerusform>
            <numerusform>%n actes de décès ajoutés au registre.</numerusform>
        </translation>
    </message>
    <message>
        <source>Zmarły: %1</source>
        <translation>Défunt : %1</translation>
    </message>
    <message>
        <source>Wydruki pogrzebów</source>
        <translation>Impressions d&apos;obsèques</translation>
    </message>
    <message>
        <source>Wybierz dokument do wygenerowania dla wybranej kartoteki pogrzebów.</source>
        <translation>Choisissez le document à générer pour la fiche d&apos;obsèques choisie.</translation>
    </message>
    <message>
        <source>Wybierz wydruk pogrzebu</source>
        <translation>Choisir une impression d&apos;obsèques</translation>
    </message>
</context>
<context>
    <name>GenealogicalTreeWidget</name>
    <message>
        <source>Brak danych do wyświetlenia drzewa genealogicznego</source>
        <translation>Aucune donnée pour afficher l&apos;arbre généalogique</translation>
    </message>
    <message>
        <source>Pokolenie %1</source>
        <translation>Génération %1</translation>
    </message>
</context>
<context>
    <name>GregorianSeriesWizardDialog</name>
    <message numerus="yes">
        <source>%n kolizji</source>
        <translation>
            <numerusform>%n conflit</numerusform>
            <numerusform>%n conflits</numerusform>
        </translation>
    </message>
    <message>
        <source>1. Dane i intencja</source>
        <translation>1. Données et intention</translation>
    </message>
    <message>
        <source>2. Harmonogram 30 dni</source>
        <translation>2. Calendrier des 30 jours</translation>
    </message>
    <message>
        <source>3. Zapis i Karta PDF</source>
        <translation>3. Enregistrement et fiche PDF</translation>
    </message>
    <message>
        <source>30 intencji</source>
        <translation>30 intentions</translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Błąd generowania harmonogramu: %1</source>
        <translation>Erreur lors de la génération du calendrier : %1</translation>
    </message>
    <message>
        <source>Błąd rozwiązywania kolizji: %1</source>
        <translation>Erreur lors de la résolution des conflits : %1</translation>
    </message>
    <message>
        <source>Błąd sprawdzania kolizji: %1</source>
        <translation>Erreur lors de la vérification des conflits : %1</translation>
    </message>
    <message>
        <source>Błąd zapisu serii: %1</source>
        <translation>Erreur lors de l&apos;enregistrement de la série : %1</translation>
    </message>
    <message>
        <source>Cykl 30 kolejnych dni za zmarłego (Deklaracja Kongregacji Soboru 1967 r.)</source>
        <translation>Un cycle de 30 jours consécutifs pour le défunt (Déclaration de la Congrégation du Concile, 1967)</translation>
    </message>
    <message>
        <source>Dni powszednie (pn–sb):</source>
        <translation>Jours de semaine (lun–sam) :</translation>
    </message>
    <message>
        <source>Dowolny kapłan</source>
        <translation>Tout prêtre</translation>
    </message>
    <message>
        <source>Dowolny kapłan / wg grafiku</source>
        <translation>Tout prêtre / selon le planning</translation>
    </message>
    <message>
        <source>Drukuj kartę</source>
        <translation>Imprimer la fiche</translation>
    </message>
    <message>
        <source>Drukuj kartę PDF</source>
        <translation>Imprimer la fiche PDF</translation>
    </message>
    <message>
        <source>Dzień %1/30: Wybór celebransa</source>
        <translation>Jour %1/30 : choix du célébrant</translation>
    </message>
    <message>
        <source>Generuj 30 dni</source>
        <translation>Générer 30 jours</translation>
    </message>
    <message>
        <source>Godzina: %1 · %2</source>
        <translation>Heure : %1 · %2</translation>
    </message>
    <message>
        <source>Główny celebrans (Opcjonalnie)</source>
        <translation>Célébrant principal (facultatif)</translation>
    </message>
    <message>
        <source>Harmonogram 30 dni</source>
        <translation>Calendrier des 30 jours</translation>
    </message>
    <message>
        <source>Imię i nazwisko zmarłego *</source>
        <translation>Nom complet du défunt *</translation>
    </message>
    <message>
        <source>Intencja: śp. %1
Zamawiający: %2
Okres: %3 – %4
Identyfikator serii: %5</source>
        <translation>Intention : feu %1
Demandée par : %2
Période : %3 – %4
Identifiant de la série : %5</translation>
    </message>
    <message>
        <source>Kreator Mszy Świętych Gregoriańskich</source>
        <translation>Assistant des messes grégoriennes</translation>
    </message>
    <message>
        <source>Na tę godzinę (%1) istnieje już inna intencja w parafii</source>
        <translation>Une autre intention de la paroisse est déjà prévue à cette heure (%1)</translation>
    </message>
    <message>
        <source>Niedziela</source>
        <translation>Dimanche</translation>
    </message>
    <message>
        <source>Niedziele i święta:</source>
        <translation>Dimanches et fêtes :</translation>
    </message>
    <message>
        <source>Nowa seria</source>
        <translation>Nouvelle série</translation>
    </message>
    <message>
        <source>Ofiara za całą serię została opłacona (stypendium przyjęte w całości)</source>
        <translation>L&apos;offrande pour toute la série a été payée (honoraire reçu en totalité)</translation>
    </message>
    <message>
        <source>Początek cyklu gregoriańskiego (Dzień 1/30):</source>
        <translation>Début du cycle grégorien (jour 1/30) :</translation>
    </message>
    <message>
        <source>Pomyślnie utworzono 30 Mszy Gregoriańskich</source>
        <translation>30 messes grégoriennes créées</translation>
    </message>
    <message>
        <source>Pomyślnie zaplanowano i zapisano cykl 30 Mszy Gregoriańskich</source>
        <translation>Le cycle de 30 messes grégoriennes a été planifié et enregistré</translation>
    </message>
    <message numerus="yes">
        <source>Pozostało %n kolizji wymagających ręcznej zmiany godziny</source>
        <translation>
            <numerusform>Il reste %n conflit qui demande de changer l&apos;heure à la main</numerusform>
            <numerusform>Il reste %n conflits qui demandent de changer l&apos;heure à la main</numerusform>
        </translation>
    </message>
    <message>
        <source>Rozwiąż kolizje</source>
        <translation>Résoudre les conflits</translation>
    </message>
    <message>
        <source>Suma ofiary za 30 mszy (PLN)</source>
        <translation>Offrande totale pour 30 messes (PLN)</translation>
    </message>
    <message>
        <source>Wprowadź imię i nazwisko zmarłego</source>
        <translation>Saisissez le nom complet du défunt</translation>
    </message>
    <message>
        <source>Wprowadź zamawiającego</source>
        <translation>Saisissez le demandeur de l&apos;intention</translation>
    </message>
    <message>
        <source>Wstecz</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Wszystkie kolizje zostały pomyślnie rozwiązane</source>
        <translation>Tous les conflits ont été résolus</translation>
    </message>
    <message>
        <source>Zakończenie (Dzień 30/30): %1</source>
        <translation>Fin (jour 30/30) : %1</translation>
    </message>
    <message>
        <source>Zamawiający intencję *</source>
        <translation>Demandée par *</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Zapisz serię</source>
        <translation>Enregistrer la série</translation>
    </message>
    <message>
        <source>Zmień datę</source>
        <translation>Changer la date</translation>
    </message>
    <message>
        <source>Zmień godzinę Mszy</source>
        <translation>Changer l&apos;heure de la messe</translation>
    </message>
    <message>
        <source>Zmień kapłana</source>
        <translation>Changer de prêtre</translation>
    </message>
    <message>
        <source>ks.</source>
        <translation>P.</translation>
    </message>
    <message>
        <source>nieznany błąd</source>
        <translation>erreur inconnue</translation>
    </message>
    <message>
        <source>np. śp. Jan Kowalski</source>
        <translation>p. ex. feu Jean Dupont</translation>
    </message>
    <message>
        <source>np. Żona z dziećmi</source>
        <translation>p. ex. Son épouse et ses enfants</translation>
    </message>
    <message>
        <source>Średnie stypendium: %1 PLN / Msza Św. (30 intencji)</source>
        <translation>Honoraire moyen : %1 PLN / messe (30 intentions)</translation>
    </message>
    <message>
        <source>— Dowolny kapłan / wg grafiku parafii —</source>
        <translation>— Tout prêtre / selon le planning de la paroisse —</translation>
    </message>
    <message>
        <source>✔ Wszystkie 30 terminów wolne</source>
        <translation>✔ Les 30 dates sont libres</translation>
    </message>
</context>
<context>
    <name>HelpAndSupportPage</name>
    <message>
        <source>
Dotknij, aby skopiować</source>
        <translation>
Cliquez pour copier</translation>
    </message>
    <message>
        <source>%1 zgł.</source>
        <translation>%1 demandes</translation>
    </message>
    <message>
        <source>Adres e-mail</source>
        <translation>Adresse e-mail</translation>
    </message>
    <message>
        <source>Baza Wiedzy &amp; Najczęstsze Pytania (FAQ)</source>
        <translation>Base de connaissances &amp; questions fréquentes (FAQ)</translation>
    </message>
    <message>
        <source>Brak zgłoszeń.</source>
        <translation>Aucune demande.</translation>
    </message>
    <message>
        <source>Błąd wczytywania zgłoszeń: %1</source>
        <translation>Échec du chargement des demandes : %1</translation>
    </message>
    <message>
        <source>Błąd: %1</source>
        <translation>Erreur : %1</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Gdzie generowane są raporty statystyczne KPK 535 dla Kurii Diecezjalnej?</source>
        <translation>Où sont produits les rapports statistiques du canon 535 pour la curie diocésaine ?</translation>
    </message>
    <message>
        <source>ID parafii: %1</source>
        <translation>ID de la paroisse : %1</translation>
    </message>
    <message>
        <source>Imię i nazwisko</source>
        <translation>Nom et prénom</translation>
    </message>
    <message>
        <source>Informacje kontaktowe</source>
        <translation>Coordonnées</translation>
    </message>
    <message>
        <source>Jak wydać odpis lub świadectwo chrztu i małżeństwa?</source>
        <translation>Comment délivrer un extrait ou un certificat de baptême ou de mariage ?</translation>
    </message>
    <message>
        <source>Jak wykonać i zabezpieczyć kopię zapasową bazy danych?</source>
        <translation>Comment faire et protéger une sauvegarde de la base de données ?</translation>
    </message>
    <message>
        <source>Kategoria</source>
        <translation>Catégorie</translation>
    </message>
    <message>
        <source>Każdy wpis zapisuje się od razu w bazie lokalnej na tym komputerze. Gdy połączenie wróci, zmiany same synchronizują się z chmurą parafii.</source>
        <translation>Chaque saisie est enregistrée aussitôt dans la base locale de cet ordinateur. Dès que la connexion revient, les modifications se synchronisent d&apos;elles-mêmes avec le cloud de la paroisse.</translation>
    </message>
    <message>
        <source>Masz pytania lub potrzebujesz pomocy? Wypełnij formularz, a my skontaktujemy się z Tobą najszybciej, jak to możliwe.</source>
        <translation>Des questions ou besoin d&apos;aide ? Remplissez le formulaire et nous vous répondrons au plus vite.</translation>
    </message>
    <message>
        <source>Nie można otworzyć %1</source>
        <translation>Impossible d&apos;ouvrir %1</translation>
    </message>
    <message>
        <source>Nowy</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>Otwórz księgę chrztów lub małżeństw, wyszukaj osobę i na karcie podglądu użyj przycisku drukowania lub świadectwa. Urzędowy formularz powstaje z danymi parafii i podpisem proboszcza.</source>
        <translation>Ouvrez le registre des baptêmes ou des mariages, recherchez la personne et utilisez le bouton d&apos;impression ou de certificat sur la fiche d&apos;aperçu. Le formulaire officiel reprend les données de la paroisse et la signature du curé.</translation>
    </message>
    <message>
        <source>Pełne ID: %1</source>
        <translation>ID complet : %1</translation>
    </message>
    <message>
        <source>Proszę podać poprawny adres e-mail</source>
        <translation>Veuillez saisir une adresse e-mail valide</translation>
    </message>
    <message>
        <source>Przeglądaj historię zgłoszeń serwisowych</source>
        <translation>Parcourir l&apos;historique de vos demandes d&apos;assistance</translation>
    </message>
    <message>
        <source>Przez system korespondencji w module komunikacji: wybierz szablon duszpasterski, dopasuj go z pomocą asystenta i zaplanuj wysyłkę do parafian, którzy się zapisali.</source>
        <translation>Par la messagerie du module de communication : choisissez un modèle pastoral, adaptez-le avec l&apos;aide de l&apos;assistant et planifiez l&apos;envoi aux paroissiens inscrits.</translation>
    </message>
    <message>
        <source>Skopiowano ID parafii do schowka</source>
        <translation>L&apos;ID de la paroisse a été copié dans le presse-papiers</translation>
    </message>
    <message>
        <source>Szybkie odpowiedzi na codzienne pytania dotyczące prowadzenia kancelarii</source>
        <translation>Des réponses rapides aux questions quotidiennes sur la tenue du secrétariat paroissial</translation>
    </message>
    <message>
        <source>Telefon</source>
        <translation>Téléphone</translation>
    </message>
    <message>
        <source>Temat</source>
        <translation>Objet</translation>
    </message>
    <message>
        <source>To pole jest wymagane</source>
        <translation>Ce champ est obligatoire</translation>
    </message>
    <message>
        <source>Twoje zgłoszenia</source>
        <translation>Vos demandes</translation>
    </message>
    <message>
        <source>W jaki sposób działa system w przypadku braku połączenia z internetem?</source>
        <translation>Comment le système fonctionne-t-il sans connexion internet ?</translation>
    </message>
    <message>
        <source>W jaki sposób wysyłać ogłoszenia i biuletyny do parafian?</source>
        <translation>Comment envoyer des annonces et des bulletins aux paroissiens ?</translation>
    </message>
    <message>
        <source>W module analiz i w zestawieniach kancelarii: tam powstaje roczne sprawozdanie duszpasterskie i z ksiąg, do wydruku lub wysłania do kurii diecezjalnej.</source>
        <translation>Dans le module d&apos;analyses et les récapitulatifs du secrétariat : c&apos;est là qu&apos;est établi le rapport annuel pastoral et des registres, à imprimer ou à envoyer à la curie diocésaine.</translation>
    </message>
    <message>
        <source>W trakcie</source>
        <translation>En cours</translation>
    </message>
    <message>
        <source>W ustawieniach, w sekcji kopii zapasowych, w każdej chwili pobierzesz zaszyfrowany plik z pełnymi księgami i konfiguracją. Chmura przechowuje też codzienne kopie przez 7 dni.</source>
        <translation>Dans les paramètres, rubrique sauvegardes, vous téléchargez à tout moment un fichier chiffré contenant tous les registres et la configuration. Le cloud conserve aussi des copies quotidiennes pendant 7 jours.</translation>
    </message>
    <message>
        <source>Wczytywanie…</source>
        <translation>Chargement…</translation>
    </message>
    <message>
        <source>Wiadomość</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Wsparcie IT</source>
        <translation>Assistance informatique</translation>
    </message>
    <message>
        <source>Wysyłanie...</source>
        <translation>Envoi...</translation>
    </message>
    <message>
        <source>Wyślij wiadomość</source>
        <translation>Envoyer le message</translation>
    </message>
    <message>
        <source>Wyślij zgłoszenie do zespołu wsparcia Sarvel</source>
        <translation>Envoyer la demande à l&apos;équipe d&apos;assistance Sarvel</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Zamknięty</source>
        <translation>Fermé</translation>
    </message>
    <message>
        <source>Zgłoszenie zostało wysłane! Dziękujemy.</source>
        <translation>La demande a été envoyée. Merci !</translation>
    </message>
</context>
<context>
    <name>IhsIcon</name>
    <message>
        <source>I Komunia Święta (IHS)</source>
        <translation>Première communion (IHS)</translation>
    </message>
</context>
<context>
    <name>ImportDialogI18n</name>
    <message>
        <source>%1 / %2 rek.</source>
        <translation>%1 / %2 enreg.</translation>
    </message>
    <message>
        <source>Akt %1: %2</source>
        <translation>Acte %1: %2</translation>
    </message>
    <message>
        <source>Błąd podczas aktualizacji powtórzeń: %1</source>
        <translation>Erreur lors de la mise à jour des doublons : %1</translation>
    </message>
    <message>
        <source>Błędy</source>
        <translation>Erreurs</translation>
    </message>
    <message>
        <source>I Komunii</source>
        <comment>register name</comment>
        <translation>Premières Communions</translation>
    </message>
    <message>
        <source>Importowanie %1</source>
        <translation>Importation %1</translation>
    </message>
    <message>
        <source>Nadpisz powtórzenia</source>
        <translation>Écraser les doublons</translation>
    </message>
    <message>
        <source>Nie wszystkie wiersze pliku zostały zaimportowane: powody są wymienione powyżej.</source>
        <translation>Toutes les lignes du fichier n’ont pas été importées : les raisons sont indiquées ci-dessus.</translation>
    </message>
    <message>
        <source>Nowe rekordy (%1) zostały dodane. Rekordy o istniejących numerach aktów (%2) pozostawiono bez zmian.</source>
        <translation>Les nouveaux actes (%1) ont été ajoutés. Les actes avec des numéros existants (%2) sont restés inchangés.</translation>
    </message>
    <message>
        <source>Odczyt pliku...</source>
        <translation>Lecture du fichier...</translation>
    </message>
    <message>
        <source>Operacja importu zakończona.</source>
        <translation>Opération d&apos;importation terminée.</translation>
    </message>
    <message>
        <source>Podsumowanie importu</source>
        <translation>Résumé de l&apos;importation</translation>
    </message>
    <message>
        <source>Pominięte</source>
        <translation>Ignorés</translation>
    </message>
    <message>
        <source>Pominięte wiersze pliku:</source>
        <translation>Lignes du fichier ignorées :</translation>
    </message>
    <message>
        <source>Pomyślnie przetworzono wszystkie rekordy (%1%).</source>
        <translation>Tous les enregistrements ont été traités avec succès (%1%).</translation>
    </message>
    <message numerus="yes">
        <source>Pomyślnie zaktualizowano %n istniejących rekordów.</source>
        <translation>
            <numerusform>%n enregistrement existant mis à jour avec succès.</numerusform>
            <numerusform>%n enregistrements existants mis à jour avec succès.</numerusform>
        </translation>
    </message>
    <message>
        <source>Powtórzenia</source>
        <translation>Doublons</translation>
    </message>
    <message>
        <source>Proszę nie zamykać aplikacji podczas importu.</source>
        <translation>Veuillez ne pas fermer l&apos;application pendant l&apos;importation.</translation>
    </message>
    <message>
        <source>Rejestr: %1</source>
        <translation>Registre: %1</translation>
    </message>
    <message>
        <source>Trwa bezpieczne wprowadzanie i weryfikacja danych.</source>
        <translation>Importation et vérification sécurisées des données.</translation>
    </message>
    <message>
        <source>Trwa finalizacja i synchronizacja...</source>
        <translation>Finalisation et synchronisation...</translation>
    </message>
    <message>
        <source>Wczytywanie i analiza pliku...</source>
        <translation>Lecture et analyse du fichier...</translation>
    </message>
    <message>
        <source>Wpis bez numeru aktu: %1</source>
        <translation>Un acte sans numéro: %1</translation>
    </message>
    <message>
        <source>Wszystkie pozycje o unikalnych numerach aktów zostały pomyślnie zaimportowane.</source>
        <translation>Tous les actes avec des numéros uniques ont été importés avec succès.</translation>
    </message>
    <message>
        <source>Wybierz „Zostaw obecne dane”, aby zachować dotychczasowe wpisy, lub „Nadpisz powtórzenia”, aby zaktualizować je danymi z pliku.</source>
        <translation>Choisissez &quot;Conserver données existantes&quot; pour garder les entrées actuelles, ou &quot;Écraser les doublons&quot; pour les actualiser.</translation>
    </message>
    <message>
        <source>Wykryto powtórzenia (%1)</source>
        <translation>Doublons détectés (%1)</translation>
    </message>
    <message>
        <source>Zaimportowano</source>
        <translation>Importés</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Fermer</translation>
    </message>
    <message numerus="yes">
        <source>Zapisano %1 z %n rekordów (%2%)...</source>
        <translation>
            <numerusform>Enregistré %1 sur %n entrée (%2%)...</numerusform>
            <numerusform>Enregistré %1 sur %n entrées (%2%)...</numerusform>
        </translation>
    </message>
    <message>
        <source>Zostaw obecne dane</source>
        <translation>Garder données existantes</translation>
    </message>
    <message>
        <source>bierzmowań</source>
        <comment>register name</comment>
        <translation>Confirmations</translation>
    </message>
    <message>
        <source>chrztów</source>
        <comment>register name</comment>
        <translation>Baptêmes</translation>
    </message>
    <message>
        <source>małżeństw</source>
        <comment>register name</comment>
        <translation>Mariages</translation>
    </message>
    <message>
        <source>odpowiada usuniętemu wpisowi (ten sam identyfikator)</source>
        <translation>correspond à un acte supprimé (même identifiant)</translation>
    </message>
    <message>
        <source>odpowiada usuniętemu wpisowi (ten sam numer aktu)</source>
        <translation>correspond à un acte supprimé (même numéro)</translation>
    </message>
    <message>
        <source>oznaczony w pliku jako usunięty</source>
        <translation>marqué comme supprimé dans le fichier</translation>
    </message>
    <message>
        <source>pogrzebów</source>
        <comment>register name</comment>
        <translation>Obsèques</translation>
    </message>
    <message>
        <source>rodzin</source>
        <comment>register name</comment>
        <translation>Familles</translation>
    </message>
    <message>
        <source>… i jeszcze %1</source>
        <translation>… et encore %1</translation>
    </message>
</context>
<context>
    <name>ImportErrorDialog</name>
    <message>
        <source>Asystent importu: %1</source>
        <translation>Assistant d&apos;importation : %1</translation>
    </message>
    <message>
        <source>Dane parafii są bezpieczne</source>
        <translation>Les données de la paroisse sont en sécurité</translation>
    </message>
    <message>
        <source>Kod błędu / Wyjątek:</source>
        <translation>Code d&apos;erreur / Exception :</translation>
    </message>
    <message>
        <source>Kopiuj log</source>
        <translation>Copier le journal</translation>
    </message>
    <message>
        <source>Pobierz szablon CSV</source>
        <translation>Télécharger le modèle CSV</translation>
    </message>
    <message>
        <source>Pokaż szczegóły diagnostyczne dla wsparcia IT</source>
        <translation>Afficher les détails de diagnostic pour le support informatique</translation>
    </message>
    <message>
        <source>Skopiowano</source>
        <translation>Copié</translation>
    </message>
    <message>
        <source>Ukryj szczegóły diagnostyczne</source>
        <translation>Masquer les détails de diagnostic</translation>
    </message>
    <message>
        <source>Zalecane kroki postępowania:</source>
        <translation>Étapes recommandées :</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>ImportExportMenuButton</name>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Import / Eksport CSV</source>
        <translation>Importer / Exporter en CSV</translation>
    </message>
</context>
<context>
    <name>ImportFeedback</name>
    <message>
        <source>Asystent importu: %1</source>
        <translation>Assistant d&apos;importation : %1</translation>
    </message>
    <message>
        <source>Błąd eksportu %1: %2</source>
        <translation>Erreur d&apos;exportation (%1) : %2</translation>
    </message>
</context>
<context>
    <name>ImprovedSyncService</name>
    <message>
        <source>Brak połączenia z internetem</source>
        <translation>Pas de connexion Internet</translation>
    </message>
    <message>
        <source>Synchronizacja wstrzymana z powodu awarii połączenia (Circuit Breaker OPEN). Nastąpi automatyczne wznowienie po ustabilizowaniu sieci.</source>
        <translation>Synchronisation suspendue après des pannes de connexion (disjoncteur ouvert). Elle reprendra d&apos;elle-même quand le réseau sera stable.</translation>
    </message>
</context>
<context>
    <name>InlineDictationButton</name>
    <message>
        <source>Anuluj (Esc)</source>
        <translation>Annuler (Échap)</translation>
    </message>
    <message>
        <source>Brak mikrofonu: wpisz treść aktu w polu poniżej.</source>
        <translation>Aucun micro : saisissez l&apos;acte dans la zone ci-dessous.</translation>
    </message>
    <message>
        <source>Brak modelu mowy dla tego języka: wpisz treść aktu w polu dyktowania.</source>
        <translation>Aucun modèle vocal pour cette langue : saisissez l&apos;acte dans la zone de dictée.</translation>
    </message>
    <message>
        <source>Błyskawiczne nanoszenie pól...</source>
        <translation>Remplissage instantané des champs...</translation>
    </message>
    <message>
        <source>Cofnij</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Cofnięto naniesienie podyktowanych danych formularza.</source>
        <translation>Remplissage des champs de la dictée annulé.</translation>
    </message>
    <message>
        <source>Dyktuj dane członka rodziny</source>
        <translation>Dicter les données du membre de la famille</translation>
    </message>
    <message>
        <source>Dyktuj intencję mszalną</source>
        <translation>Dicter l&apos;intention de messe</translation>
    </message>
    <message>
        <source>Dyktuj kartotekę rodziny lub osoby</source>
        <translation>Dicter la fiche de famille ou fidèle</translation>
    </message>
    <message>
        <source>Dyktuj ofiarę lub darowiznę</source>
        <translation>Dicter l&apos;offrande ou don</translation>
    </message>
    <message>
        <source>Dyktuj treść aktu</source>
        <translation>Dicter le contenu de l&apos;acte</translation>
    </message>
    <message>
        <source>Dyktuj treść aktu I Komunii Świętej</source>
        <translation>Dicter l&apos;acte de Première Communion</translation>
    </message>
    <message>
        <source>Dyktuj treść aktu bierzmowania</source>
        <translation>Dicter l&apos;acte de confirmation</translation>
    </message>
    <message>
        <source>Dyktuj treść aktu chrztu</source>
        <translation>Dicter l&apos;acte de baptême</translation>
    </message>
    <message>
        <source>Dyktuj treść aktu małżeństwa</source>
        <translation>Dicter l&apos;acte de mariage</translation>
    </message>
    <message>
        <source>Dyktuj treść aktu zgonu</source>
        <translation>Dicter l&apos;acte de décès et obsèques</translation>
    </message>
    <message>
        <source>Inicjalizacja mikrofonu...</source>
        <translation>Initialisation du microphone...</translation>
    </message>
    <message>
        <source>Mów swobodnie treść aktu (dane osoby, rodziców, chrzestnych, daty, uwagi)...</source>
        <translation>Dictez librement le contenu de l&apos;acte (personne, parents, parrains, dates, remarques)...</translation>
    </message>
    <message>
        <source>Nie udało się wyodrębnić danych. Spróbuj podyktować ponownie.</source>
        <translation>Impossible d&apos;extraire les données. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>Nie zarejestrowano głosu. Spróbuj podyktować ponownie.</source>
        <translation>Aucune voix enregistrée. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>Pozostało:</source>
        <translation>Restant :</translation>
    </message>
    <message>
        <source>SŁUCHAM</source>
        <translation>À L&apos;ÉCOUTE</translation>
    </message>
    <message>
        <source>Słucham...</source>
        <translation>À l&apos;écoute...</translation>
    </message>
    <message>
        <source>Słucham... Mów wyraźnie po polsku</source>
        <translation>À l&apos;écoute... Parlez clairement</translation>
    </message>
    <message>
        <source>Uzupełniono %1 pól z dyktowania</source>
        <translation>%1 champs renseignés à partir de la dictée</translation>
    </message>
    <message>
        <source>WPISYWANIE</source>
        <translation>SAISIE</translation>
    </message>
    <message>
        <source>Wpisz treść aktu (dane osoby, rodziców, chrzestnych, daty, uwagi)...</source>
        <translation>Saisissez le contenu de l&apos;acte (personne, parents, parrains, dates, remarques)...</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Zatrzymaj i uzupełnij natychmiast (Stop)</source>
        <translation>Arrêter et remplir immédiatement (Stop)</translation>
    </message>
    <message>
        <source>⚡ Pola uzupełnione natychmiast. Asystent Cyfrowy weryfikuje szczegóły w tle...</source>
        <translation>⚡ Champs renseignés instantanément. L&apos;Assistant Numérique affine les détails en arrière-plan...</translation>
    </message>
    <message>
        <source>⚡ Uzupełniono natychmiast %1 pól. Trwa doprecyzowywanie...</source>
        <translation>⚡ %1 champs renseignés instantanément. Affinement...</translation>
    </message>
</context>
<context>
    <name>InlineEditRecordDialog</name>
    <message>
        <source>Anuluj</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Identyfikacja w księdze parafialnej</source>
        <translation>Identification dans le registre paroissial</translation>
    </message>
    <message>
        <source>Sprawdź i popraw dane</source>
        <translation>Vérifier et corriger les données</translation>
    </message>
    <message>
        <source>Upewnij się, że dane są poprawne przed zapisaniem • Pewność odczytu: %1</source>
        <translation>Vérifiez que les données sont correctes avant l&apos;enregistrement • Fiabilité de lecture : %1</translation>
    </message>
    <message>
        <source>Uwagi / adnotacje marginesowe / formuły</source>
        <translation>Remarques / annotations marginales / formules</translation>
    </message>
    <message>
        <source>Uwagi i formuły kanoniczne</source>
        <translation>Remarques et formules canoniques</translation>
    </message>
    <message>
        <source>Wszelkie dodatkowe informacje odczytane ze strony</source>
        <translation>Toute autre information lue sur la page</translation>
    </message>
    <message>
        <source>Zapisz skorygowany wpis i oznacz jako zweryfikowany</source>
        <translation>Enregistrer l&apos;entrée corrigée et la marquer comme vérifiée</translation>
    </message>
    <message>
        <source>Zatwierdź</source>
        <translation>Valider</translation>
    </message>
</context>
<context>
    <name>InputValidator</name>
    <message>
        <source>Email jest wymagany</source>
        <translation>L&apos;e-mail est obligatoire</translation>
    </message>
    <message>
        <source>Email jest za długi</source>
        <translation>L&apos;e-mail est trop long</translation>
    </message>
    <message>
        <source>Hasło musi mieć co najmniej 8 znaków</source>
        <translation>Le mot de passe doit comporter au moins 8 caractères</translation>
    </message>
    <message>
        <source>Hasło musi zawierać co najmniej jedną cyfrę</source>
        <translation>Le mot de passe doit contenir au moins un chiffre</translation>
    </message>
    <message>
        <source>Hasło musi zawierać co najmniej jedną małą literę</source>
        <translation>Le mot de passe doit contenir au moins une minuscule</translation>
    </message>
    <message>
        <source>Hasło musi zawierać co najmniej jedną wielką literę</source>
        <translation>Le mot de passe doit contenir au moins une majuscule</translation>
    </message>
    <message>
        <source>Nieprawidłowy format email</source>
        <translation>Format d&apos;e-mail invalide</translation>
    </message>
    <message>
        <source>Nieprawidłowy format numeru telefonu</source>
        <translation>Format de numéro de téléphone invalide</translation>
    </message>
    <message>
        <source>Proszę wprowadzić hasło</source>
        <translation>Veuillez saisir votre mot de passe</translation>
    </message>
    <message>
        <source>To hasło jest zbyt popularne. Użyj bezpieczniejszego hasła.</source>
        <translation>Ce mot de passe est trop courant. Choisissez-en un plus sûr.</translation>
    </message>
</context>
<context>
    <name>IntentionCalendarState</name>
    <message numerus="yes">
        <source>Cofnij import intencji (%n rekordów)</source>
        <translation>
            <numerusform>Annuler l&apos;importation des intentions (%n enregistrement)</numerusform>
            <numerusform>Annuler l&apos;importation des intentions (%n enregistrements)</numerusform>
        </translation>
    </message>
    <message>
        <source>Błąd ładowania danych: %1</source>
        <translation>Erreur de chargement des données : %1</translation>
    </message>
    <message>
        <source>Usunięto intencję</source>
        <translation>Intention supprimée</translation>
    </message>
</context>
<context>
    <name>IntentionDayView</name>
    <message>
        <source>+ Dodaj intencję</source>
        <translation>+ Ajouter une intention</translation>
    </message>
    <message>
        <source>Brak intencji dla tej mszy.</source>
        <translation>Aucune intention pour cette messe.</translation>
    </message>
    <message>
        <source>Brak mszy i intencji na ten dzień.</source>
        <translation>Aucune messe ni intention ce jour-là.</translation>
    </message>
    <message>
        <source>Dodaj intencję</source>
        <translation>Ajouter une intention</translation>
    </message>
    <message>
        <source>Dodaj intencję do tej mszy</source>
        <translation>Ajouter une intention à cette messe</translation>
    </message>
    <message>
        <source>Dodaj intencję na %1</source>
        <translation>Ajouter une intention à %1</translation>
    </message>
    <message>
        <source>Dostępne godziny z harmonogramu:</source>
        <translation>Horaires disponibles du planning :</translation>
    </message>
    <message>
        <source>Edytuj</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Godziny z harmonogramu (dla wybranego dnia):</source>
        <translation>Horaires du planning (pour le jour choisi) :</translation>
    </message>
    <message>
        <source>Intencje bez mszy</source>
        <translation>Intentions sans messe</translation>
    </message>
    <message>
        <source>Msza o %1</source>
        <translation>Messe à %1</translation>
    </message>
    <message>
        <source>Parafianin</source>
        <translation>Paroissien</translation>
    </message>
    <message>
        <source>Powiadomienia i Potwierdzenie (SMS / E-mail / Bilet)</source>
        <translation>Avis et confirmation (SMS / e-mail / billet)</translation>
    </message>
    <message>
        <source>Stypendium nieopłacone (Przeciągnij w prawo, aby opłacić)</source>
        <translation>Offrande non acquittée (glissez vers la droite pour l&apos;acquitter)</translation>
    </message>
    <message>
        <source>Stypendium opłacone (Przeciągnij w prawo, aby zmienić)</source>
        <translation>Offrande acquittée (glissez vers la droite pour changer)</translation>
    </message>
    <message>
        <source>Usuń</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Usuń intencję 🗑</source>
        <translation>Supprimer l&apos;intention 🗑</translation>
    </message>
    <message>
        <source>Zamówiona przez: %1</source>
        <translation>Demandée par : %1</translation>
    </message>
    <message>
        <source>☰ Intencje bez dopasowanej mszy</source>
        <translation>☰ Intentions sans messe correspondante</translation>
    </message>
    <message>
        <source>✔ Oznacz jako nieopłacone</source>
        <translation>✔ Marquer comme non acquittée</translation>
    </message>
    <message>
        <source>✔ Oznacz jako opłacone</source>
        <translation>✔ Marquer comme acquittée</translation>
    </message>
</context>
<context>
    <name>IntentionFormAssistants</name>
    <message>
        <source>Za zmarłych (Za śp. ... z prośbą o łaskę nieba)</source>
        <translation>Pour les défunts (Pour feu ... en demandant la grâce du ciel)</translation>
    </message>
    <message>
        <source>Dziękczynno-błagalna (Podziękowanie za łaski)</source>
        <translation>Action de grâce et supplication (Remerciement pour les grâces)</translation>
    </message>
    <message>
        <source>O zdrowie i opiekę Matki Bożej</source>
        <translation>Pour la santé et la protection de la Mère de Dieu</translation>
    </message>
    <message>
        <source>Jubileuszowa / Małżeńska</source>
        <translation>Jubilé / Mariage</translation>
    </message>
    <message>
        <source>Sformułuj intencję według tradycyjnej formuły liturgicznej i poprawnej polszczyzny:</source>
        <translation>Formulez l&apos;intention selon la formule liturgique traditionnelle et en polonais correct :</translation>
    </message>
    <message>
        <source>Wybierz typ sformułowania</source>
        <translation>Choisissez le type de formulation</translation>
    </message>
    <message>
        <source>Treść intencji</source>
        <translation>Texte de l&apos;intention</translation>
    </message>
    <message>
        <source>Formatuj liturgicznie</source>
        <translation>Mettre en forme liturgique</translation>
    </message>
    <message>
        <source>Za śp. Jana Kowalskiego</source>
        <translation>Pour feu Jan Kowalski</translation>
    </message>
    <message>
        <source>Za śp. Jana Kowalskiego z prośbą o łaskę nieba i życie wieczne</source>
        <translation>Pour feu Jan Kowalski, en demandant la grâce du ciel et la vie éternelle</translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Użyj tej intencji</source>
        <translation>Utiliser cette intention</translation>
    </message>
    <message>
        <source>Asystent Formuły Liturgicznej</source>
        <translation>Assistant de formule liturgique</translation>
    </message>
    <message>
        <source>Poprawna forma według tradycji Kościoła</source>
        <translation>La forme correcte selon la tradition de l&apos;Église</translation>
    </message>
    <message>
        <source>Wpisz lub podyktuj treść intencji językiem naturalnym. System automatycznie rozpozna datę, godzinę, zamawiającego oraz kwotę ofiary.</source>
        <translation>Saisissez ou dictez l&apos;intention en langage courant. Le système reconnaît la date, l&apos;heure, le demandeur et le montant de l&apos;offrande.</translation>
    </message>
    <message>
        <source>np. W niedzielę o 11:30 za śp. Józefa Kowalskiego od syna z rodziną, ofiara 100 zł</source>
        <translation>p. ex. Dimanche à 11 h 30 pour feu Józef Kowalski, de la part de son fils et de sa famille, offrande 100 PLN</translation>
    </message>
    <message>
        <source>Za śp. zmarłego</source>
        <translation>Pour un défunt</translation>
    </message>
    <message>
        <source>Dziękczynna</source>
        <translation>Action de grâce</translation>
    </message>
    <message>
        <source>W niedzielę o 11:30 za śp. Jana Kowalskiego od rodziny, ofiara 100 zł</source>
        <translation>Dimanche à 11 h 30 pour feu Jan Kowalski, de la part de la famille, offrande 100 PLN</translation>
    </message>
    <message>
        <source>W intencji dziękczynnej z okazji 25-lecia małżeństwa Anny i Piotra, ofiara 150 zł</source>
        <translation>En action de grâce pour les 25 ans de mariage d&apos;Anna et Piotr, offrande 150 PLN</translation>
    </message>
    <message>
        <source>Uzupełnij formularz</source>
        <translation>Remplir le formulaire</translation>
    </message>
    <message>
        <source>Inteligentne uzupełnienie</source>
        <translation>Remplissage intelligent</translation>
    </message>
    <message>
        <source>Automatyczne rozpoznawanie treści intencji i ofiary</source>
        <translation>Reconnaissance automatique de l&apos;intention et de l&apos;offrande</translation>
    </message>
</context>
<context>
    <name>IntentionFormDialog</name>
    <message>
        <source>

Święta w tej serii, w które porządek Mszy może być inny niż w grafiku: %1</source>
        <translation>

Fêtes de cette série, où l&apos;ordre des messes peut différer de l&apos;horaire : %1</translation>
    </message>
    <message>
        <source>%1 (zajęta)</source>
        <translation>%1 (occupée)</translation>
    </message>
    <message>
        <source>%1 r.</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>+ Zapisz rodzaj</source>
        <translation>+ Enregistrer le type</translation>
    </message>
    <message>
        <source>, godz. %1</source>
        <translation>, %1</translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Autouzupełnianie</source>
        <translation>Remplissage auto</translation>
    </message>
    <message>
        <source>Brak kapłana</source>
        <translation>Aucun prêtre</translation>
    </message>
    <message>
        <source>Brak typu</source>
        <translation>Aucun type</translation>
    </message>
    <message>
        <source>Brak zdefiniowanych godzin mszy dla tego dnia. Dodaj harmonogram w Ustawieniach.</source>
        <translation>Aucune heure de messe n&apos;est définie pour ce jour. Ajoutez un horaire dans les paramètres.</translation>
    </message>
    <message>
        <source>Błąd ładowania godzin mszy: %1</source>
        <translation>Erreur de chargement des heures de messe : %1</translation>
    </message>
    <message>
        <source>Błąd ładowania typów: %1</source>
        <translation>Erreur de chargement des types : %1</translation>
    </message>
    <message>
        <source>Czy na pewno chcesz utworzyć cykl %1 intencji mszalnych w kalendarzu od %2 do %3?</source>
        <translation>Voulez-vous créer une série de %1 intentions de messe dans le calendrier du %2 au %3 ?</translation>
    </message>
    <message>
        <source>Częstotliwość w kalendarzu:</source>
        <translation>Fréquence dans le calendrier :</translation>
    </message>
    <message>
        <source>Dodaj</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Dodaj intencję mszalną</source>
        <translation>Ajouter une intention de messe</translation>
    </message>
    <message>
        <source>Edytuj intencję</source>
        <translation>Modifier l&apos;intention</translation>
    </message>
    <message>
        <source>Formatowanie liturgiczne</source>
        <translation>Mise en forme liturgique</translation>
    </message>
    <message>
        <source>Godzina %1 ma już intencję — wybierz inną godzinę albo zapisz intencję zbiorczą o tej godzinie.</source>
        <translation>%1 a déjà une intention — choisissez une autre heure ou enregistrez une intention collective à cette heure.</translation>
    </message>
    <message>
        <source>Godzina %1 nie występuje w stałym grafiku mszy w tym dniu tygodnia (np. msza okolicznościowa, ślubna lub pogrzebowa).</source>
        <translation>L&apos;heure %1 ne figure pas dans l&apos;horaire habituel de ce jour de la semaine (p. ex. messe de circonstance, de mariage ou d&apos;obsèques).</translation>
    </message>
    <message>
        <source>Godzina Mszy *</source>
        <translation>Heure de la messe *</translation>
    </message>
    <message>
        <source>Harmonogram %1 Mszy: od %2 do %3</source>
        <translation>Programme de %1 messes : du %2 au %3</translation>
    </message>
    <message>
        <source>Imię i nazwisko osoby zamawiającej</source>
        <translation>Nom de la personne qui la demande</translation>
    </message>
    <message>
        <source>Inne</source>
        <translation>Autre</translation>
    </message>
    <message>
        <source>Kapłan</source>
        <translation>Prêtre</translation>
    </message>
    <message>
        <source>Kwota ofiary (zł)</source>
        <translation>Offrande (PLN)</translation>
    </message>
    <message>
        <source>Msza Święta
</source>
        <translation>Sainte Messe
</translation>
    </message>
    <message>
        <source>Na %1 przyjęto już intencję: &quot;%2&quot;. Możesz zapisać intencję jako zbiorczą lub wybrać inną godzinę.</source>
        <translation>Une intention est déjà inscrite à %1 : « %2 ». Vous pouvez l&apos;enregistrer comme intention collective ou choisir une autre heure.</translation>
    </message>
    <message>
        <source>Nazwa może mieć maksymalnie 120 znaków</source>
        <translation>Le nom peut comporter au plus 120 caractères</translation>
    </message>
    <message>
        <source>Odczyt ze zdjęcia: Wprowadzono dane intencji do formularza.</source>
        <translation>Lecture de la photo : les données de l&apos;intention sont dans le formulaire.</translation>
    </message>
    <message>
        <source>Opis intencji *</source>
        <translation>Intention *</translation>
    </message>
    <message>
        <source>Opłacona</source>
        <translation>Payée</translation>
    </message>
    <message>
        <source>Otwórz Zaawansowany Kreator Serii 30 Dni</source>
        <translation>Ouvrir l&apos;assistant avancé de série de 30 jours</translation>
    </message>
    <message>
        <source>Podaj nazwę rodzaju intencji</source>
        <translation>Indiquez le nom du type</translation>
    </message>
    <message>
        <source>Pomyślnie uzupełniono formularz przez Asystenta Kancelarii!</source>
        <translation>L&apos;assistant du secrétariat a rempli le formulaire.</translation>
    </message>
    <message>
        <source>Rodzaj intencji</source>
        <translation>Type d&apos;intention</translation>
    </message>
    <message>
        <source>Rodzaj wpisu / cykl intencji:</source>
        <translation>Type d&apos;inscription / série :</translation>
    </message>
    <message>
        <source>Taki rodzaj już istnieje</source>
        <translation>Ce type existe déjà</translation>
    </message>
    <message>
        <source>Utwórz %1 Mszy</source>
        <translation>Créer %1 messes</translation>
    </message>
    <message>
        <source>Utwórz cykl mszy: Gregoriańskich (30)</source>
        <translation>Créer une série : messes grégoriennes (30)</translation>
    </message>
    <message>
        <source>Utwórz cykl mszy: Suplikacyjnych (7)</source>
        <translation>Créer une série : messes supplicatoires (7)</translation>
    </message>
    <message>
        <source>Wczytaj dane z dokumentu lub skanu papierowego</source>
        <translation>Lire les données d&apos;un document ou d&apos;un scan papier</translation>
    </message>
    <message>
        <source>Wczytaj ze skanu</source>
        <translation>Lire depuis un scan</translation>
    </message>
    <message>
        <source>Wolne godziny w tym dniu z porządku nabożeństw:</source>
        <translation>Heures libres de l&apos;horaire ce jour-là :</translation>
    </message>
    <message>
        <source>Wpisana w księdze</source>
        <translation>Inscrite au registre</translation>
    </message>
    <message>
        <source>Wpisz rodzaj intencji</source>
        <translation>Saisissez le type d&apos;intention</translation>
    </message>
    <message>
        <source>Wybierz godzinę Mszy</source>
        <translation>Choisissez l&apos;heure de la messe</translation>
    </message>
    <message>
        <source>Wybierz kapłana</source>
        <translation>Choisissez le prêtre</translation>
    </message>
    <message>
        <source>Wybierz rodzaj intencji</source>
        <translation>Choisissez le type d&apos;intention</translation>
    </message>
    <message>
        <source>Wykryto kolizję terminu Mszy Świętej!</source>
        <translation>Cette messe a déjà une intention !</translation>
    </message>
    <message>
        <source>Zamawiający *</source>
        <translation>Demandée par *</translation>
    </message>
    <message>
        <source>Zapisywanie...</source>
        <translation>Enregistrement...</translation>
    </message>
    <message>
        <source>Zapisz intencję</source>
        <translation>Enregistrer l&apos;intention</translation>
    </message>
    <message>
        <source>Zapisz zmiany</source>
        <translation>Enregistrer les modifications</translation>
    </message>
    <message>
        <source>np. Błagalna o zdrowie</source>
        <translation>p. ex. Pour la santé</translation>
    </message>
    <message>
        <source>np. Za śp. Jana Kowalskiego...</source>
        <translation>p. ex. Pour le défunt Jan Kowalski...</translation>
    </message>
    <message>
        <source>pl</source>
        <translation>fr</translation>
    </message>
    <message>
        <source>⚠ Godzina poza stałym porządkiem nabożeństw</source>
        <translation>⚠ Heure hors de l&apos;horaire habituel des messes</translation>
    </message>
    <message>
        <source>✔ Termin wolny — zgodny z porządkiem nabożeństw parafii.</source>
        <translation>✔ Libre — conforme à l&apos;horaire des messes de la paroisse.</translation>
    </message>
    <message>
        <source>

Bez Mszy o %1 w porządku nabożeństw (%2 dni): %3. W te dni intencja zostanie zapisana na najbliższą Mszę tego dnia.</source>
        <translation>

Aucune messe à %1 dans l&apos;horaire (%2 jours) : %3. Ces jours-là, l&apos;intention sera enregistrée à la messe la plus proche du jour.</translation>
    </message>
    <message>
        <source>

Bez żadnej Mszy w porządku nabożeństw (%1 dni): %2. Te intencje zostaną zapisane na %3 i pokażą się wśród intencji bez dopasowanej mszy; można je potem przenieść na inną godzinę.</source>
        <translation>

Aucune messe dans l&apos;horaire (%1 jours) : %2. Ces intentions seront enregistrées à %3 et apparaîtront parmi les intentions sans messe correspondante ; elles pourront être déplacées à une autre heure plus tard.</translation>
    </message>
    <message>
        <source>Kwota ofiary to ofiara za cały cykl: dzieli się ją na %1 Mszy.</source>
        <translation>L&apos;offrande est celle de toute la série : elle est répartie entre ses %1 messes.</translation>
    </message>
</context>
<context>
    <name>IntentionFormState</name>
    <message>
        <source>Na wybraną godzinę istnieje już intencja.</source>
        <translation>Une intention existe déjà à l’heure choisie.</translation>
    </message>
    <message>
        <source>Wybierz godzinę Mszy Świętej</source>
        <translation>Choisissez l’heure de la messe</translation>
    </message>
    <message>
        <source>Dodano intencję</source>
        <translation>Intention ajoutée</translation>
    </message>
    <message>
        <source>Zaktualizowano intencję</source>
        <translation>Intention mise à jour</translation>
    </message>
</context>
<context>
    <name>IntentionNotificationDialog</name>
    <message>
        <source>Bilet / Bloczek PDF</source>
        <translation>Billet / reçu PDF</translation>
    </message>
    <message>
        <source>Brak danych parafii</source>
        <translation>Aucune donnée de paroisse</translation>
    </message>
    <message>
        <source>Drukuj bezpośrednio</source>
        <translation>Imprimer directement</translation>
    </message>
    <message>
        <source>E-mail zamawiającego</source>
        <translation>E-mail du demandeur</translation>
    </message>
    <message>
        <source>Elektroniczne potwierdzenie intencji</source>
        <translation>Confirmation électronique de l’intention</translation>
    </message>
    <message>
        <source>Format A6 (Karta)</source>
        <translation>Format A6 (carte)</translation>
    </message>
    <message>
        <source>Kopiuj E-mail</source>
        <translation>Copier l’e-mail</translation>
    </message>
    <message>
        <source>Kopiuj treść</source>
        <translation>Copier le texte</translation>
    </message>
    <message>
        <source>Nie odnaleziono aktywnej konfiguracji parafii.</source>
        <translation>Aucune configuration de paroisse active n’a été trouvée.</translation>
    </message>
    <message>
        <source>Nie udało się wysłać potwierdzenia: %1</source>
        <translation>La confirmation n’a pas pu être envoyée : %1</translation>
    </message>
    <message>
        <source>Nr telefonu zamawiającego</source>
        <translation>Téléphone du demandeur</translation>
    </message>
    <message>
        <source>Parafianin</source>
        <translation>Paroissien</translation>
    </message>
    <message>
        <source>Podaj adres e-mail zamawiającego.</source>
        <translation>Saisissez l’adresse e-mail du demandeur.</translation>
    </message>
    <message>
        <source>Podgląd PDF</source>
        <translation>Aperçu PDF</translation>
    </message>
    <message>
        <source>Potwierdzenie i Ofiara</source>
        <translation>Confirmation et offrande</translation>
    </message>
    <message>
        <source>Potwierdzenie intencji czeka w Chmurze Sarvel na wysłanie na adres %1.</source>
        <translation>La confirmation de l’intention attend dans le cloud Sarvel d’être envoyée à %1.</translation>
    </message>
    <message>
        <source>Potwierdzenie intencji zostało pomyślnie wysłane przez Chmurę Sarvel na adres %1.</source>
        <translation>La confirmation de l’intention a été envoyée via le cloud Sarvel à %1.</translation>
    </message>
    <message>
        <source>Program pocztowy</source>
        <translation>Logiciel de messagerie</translation>
    </message>
    <message>
        <source>Przypomnienie przed Mszą</source>
        <translation>Rappel avant la messe</translation>
    </message>
    <message>
        <source>Serwer poczty nie przyjął potwierdzenia dla %1.</source>
        <translation>Le serveur de messagerie n’a pas accepté la confirmation pour %1.</translation>
    </message>
    <message>
        <source>Skopiowano SMS do schowka (brak domyślnej aplikacji SMS).</source>
        <translation>Le SMS a été copié dans le presse-papiers (aucune application SMS par défaut).</translation>
    </message>
    <message>
        <source>Skopiowano treść przypomnienia do schowka.</source>
        <translation>Le texte du rappel a été copié dans le presse-papiers.</translation>
    </message>
    <message>
        <source>Skopiowano treść wiadomości e-mail.</source>
        <translation>Le texte de l’e-mail a été copié.</translation>
    </message>
    <message>
        <source>Temat: %1</source>
        <translation>Objet : %1</translation>
    </message>
    <message>
        <source>Termiczny 80mm</source>
        <translation>Thermique 80 mm</translation>
    </message>
    <message>
        <source>Termin: %1 %2 · %3</source>
        <translation>Date : %1 %2 · %3</translation>
    </message>
    <message>
        <source>Treść przypomnienia (SMS / Komunikator):</source>
        <translation>Texte du rappel (SMS / messagerie) :</translation>
    </message>
    <message>
        <source>Wyślij SMS</source>
        <translation>Envoyer un SMS</translation>
    </message>
    <message>
        <source>Wyślij przez Chmurę Sarvel</source>
        <translation>Envoyer via le cloud Sarvel</translation>
    </message>
    <message>
        <source>np. jan.kowalski@example.com</source>
        <translation>p. ex. jean.dupont@example.com</translation>
    </message>
    <message>
        <source>✉ Powiadomienia i Potwierdzenia Intencji</source>
        <translation>✉ Avis et confirmations d’intention</translation>
    </message>
    <message>
        <source>Generuje estetyczny bloczek z kodem QR, podsumowaniem stypendium mszalnego i pieczęcią kancelarii.</source>
        <translation>Génère un reçu soigné avec un code QR, le récapitulatif de l&apos;offrande de messe et le cachet du secrétariat.</translation>
    </message>
</context>
<context>
    <name>IntentionPrintActions</name>
    <message>
        <source>Błąd generowania PDF: %1</source>
        <translation>Erreur de génération du PDF : %1</translation>
    </message>
    <message>
        <source>Seria: %1</source>
        <translation>Série : %1</translation>
    </message>
</context>
<context>
    <name>IntentionRequestDialog</name>
    <message>
        <source>Anuluj</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Dzień Mszy Świętej</source>
        <translation>Jour de la messe</translation>
    </message>
    <message>
        <source>Godzina (GG:MM), jeśli znana</source>
        <translation>Heure (HH:MM), si connue</translation>
    </message>
    <message>
        <source>Godzina Mszy</source>
        <translation>Heure de la messe</translation>
    </message>
    <message>
        <source>Kancelaria parafialna potwierdzi termin</source>
        <translation>Le secrétariat paroissial confirmera la date</translation>
    </message>
    <message>
        <source>Na przykład: Za śp. Jana Kowalskiego w 1. rocznicę śmierci</source>
        <translation>Par exemple : Pour feu Jean Dupont, pour le premier anniversaire de sa mort</translation>
    </message>
    <message>
        <source>Nie udało się zamówić intencji: %1</source>
        <translation>Impossible de demander l&apos;intention : %1</translation>
    </message>
    <message>
        <source>Podaj godzinę w postaci GG:MM.</source>
        <translation>Indiquez l&apos;heure au format HH:MM.</translation>
    </message>
    <message>
        <source>Treść intencji</source>
        <translation>Texte de l&apos;intention</translation>
    </message>
    <message>
        <source>Wpisz treść intencji.</source>
        <translation>Saisissez le texte de l&apos;intention.</translation>
    </message>
    <message>
        <source>Zamów intencję</source>
        <translation>Demander l&apos;intention</translation>
    </message>
    <message>
        <source>Zamów intencję mszalną</source>
        <translation>Demander une intention de messe</translation>
    </message>
</context>
<context>
    <name>IntentionsCalendarPage</name>
    <message>
        <source>+ Nowa intencja</source>
        <translation>+ Nouvelle intention</translation>
    </message>
    <message>
        <source>Brak intencji do wyeksportowania.</source>
        <translation>Aucune intention à exporter.</translation>
    </message>
    <message>
        <source>Błąd usuwania: %1</source>
        <translation>Échec de la suppression : %1</translation>
    </message>
    <message>
        <source>Czy na pewno chcesz usunąć tę intencję?</source>
        <translation>Voulez-vous vraiment supprimer cette intention ?</translation>
    </message>
    <message>
        <source>Czy na pewno chcesz usunąć tę intencję? Tego nie można cofnąć.</source>
        <translation>Voulez-vous vraiment supprimer cette intention ? Cette action est irréversible.</translation>
    </message>
    <message>
        <source>Dodaj intencję</source>
        <translation>Ajouter une intention</translation>
    </message>
    <message>
        <source>Dodaj nową intencję mszalną</source>
        <translation>Ajouter une nouvelle intention de messe</translation>
    </message>
    <message>
        <source>Dyktuj intencję</source>
        <translation>Dicter une intention</translation>
    </message>
    <message>
        <source>Dzisiaj</source>
        <translation>Aujourd&apos;hui</translation>
    </message>
    <message>
        <source>Dziś</source>
        <translation>Aujourd&apos;hui</translation>
    </message>
    <message>
        <source>Eksportuj do CSV</source>
        <translation>Exporter en CSV</translation>
    </message>
    <message>
        <source>Filtruj intencje</source>
        <translation>Filtrer les intentions</translation>
    </message>
    <message>
        <source>Grafik intencji (PDF)</source>
        <translation>Planning des intentions (PDF)</translation>
    </message>
    <message>
        <source>Harmonogram i rezerwacja intencji mszalnych</source>
        <translation>Planning et réservation des intentions de messe</translation>
    </message>
    <message>
        <source>Importuj z CSV</source>
        <translation>Importer depuis un CSV</translation>
    </message>
    <message>
        <source>Intencja usunięta.</source>
        <translation>Intention supprimée.</translation>
    </message>
    <message>
        <source>Intencja została zapisana.</source>
        <translation>L&apos;intention a été enregistrée.</translation>
    </message>
    <message>
        <source>Intencje Mszalne</source>
        <translation>Intentions de Messe</translation>
    </message>
    <message>
        <source>Intencje i zaświadczenia zamówione przez parafian</source>
        <translation>Intentions et certificats demandés par les paroissiens</translation>
    </message>
    <message>
        <source>Kalendarz</source>
        <translation>Calendrier</translation>
    </message>
    <message>
        <source>Lista</source>
        <translation>Liste</translation>
    </message>
    <message>
        <source>Następny miesiąc</source>
        <translation>Mois suivant</translation>
    </message>
    <message>
        <source>Nieopłacone</source>
        <translation>Non acquittées</translation>
    </message>
    <message>
        <source>Opłacone</source>
        <translation>Acquittées</translation>
    </message>
    <message>
        <source>Pobierz szablon CSV</source>
        <translation>Télécharger le modèle CSV</translation>
    </message>
    <message>
        <source>Podyktuj głosowo treść nowej intencji</source>
        <translation>Dictez le texte d&apos;une nouvelle intention</translation>
    </message>
    <message numerus="yes">
        <source>Pomyślnie dodano %n intencji mszalnych ze skanu.</source>
        <translation>
            <numerusform>%n intention de messe ajoutée depuis le scan.</numerusform>
            <numerusform>%n intentions de messe ajoutées depuis le scan.</numerusform>
        </translation>
    </message>
    <message>
        <source>Poprzedni miesiąc</source>
        <translation>Mois précédent</translation>
    </message>
    <message>
        <source>Potwierdzenie intencji</source>
        <translation>Confirmation d&apos;intention</translation>
    </message>
    <message>
        <source>Potwierdzenie intencji (Gregoriańskie / Suplikacyjne)</source>
        <translation>Confirmation d&apos;intention (grégoriennes / supplicatoires)</translation>
    </message>
    <message>
        <source>Powiadomienia i przypomnienia</source>
        <translation>Avis et rappels</translation>
    </message>
    <message>
        <source>Powiadomienia i przypomnienia na dzień</source>
        <translation>Avis et rappels du jour</translation>
    </message>
    <message>
        <source>Prosimy o chwilę cierpliwości, wczytujemy teraz Twoje dane...</source>
        <translation>Merci de patienter, vos données sont en cours de chargement...</translation>
    </message>
    <message>
        <source>Przypomnienia</source>
        <translation>Rappels</translation>
    </message>
    <message>
        <source>Status ofiary</source>
        <translation>Statut de l&apos;offrande</translation>
    </message>
    <message>
        <source>Stypendium oznaczone jako NIEOPŁACONE.</source>
        <translation>Offrande marquée comme NON ACQUITTÉE.</translation>
    </message>
    <message>
        <source>Stypendium oznaczone jako OPŁACONE.</source>
        <translation>Offrande marquée comme ACQUITTÉE.</translation>
    </message>
    <message>
        <source>Szukaj intencji...</source>
        <translation>Rechercher des intentions...</translation>
    </message>
    <message>
        <source>Tylko nieopłacone</source>
        <translation>En attente d&apos;offrande</translation>
    </message>
    <message>
        <source>Tylko opłacone</source>
        <translation>Offrandes acquittées uniquement</translation>
    </message>
    <message>
        <source>Usuń</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Usuń intencję</source>
        <translation>Supprimer l&apos;intention</translation>
    </message>
    <message>
        <source>Wczytaj ze zdjęcia lub pliku</source>
        <translation>Charger depuis une photo ou un fichier</translation>
    </message>
    <message>
        <source>Wczytaj ze zdjęcia lub skanu</source>
        <translation>Charger depuis une photo ou un scan</translation>
    </message>
    <message>
        <source>Wczytywanie intencji mszalnych...</source>
        <translation>Chargement des intentions de messe...</translation>
    </message>
    <message>
        <source>Więcej opcji (Import/Eksport/Wydruki)</source>
        <translation>Plus d&apos;options (import/export/impressions)</translation>
    </message>
    <message>
        <source>Wnioski parafian</source>
        <translation>Demandes des paroissiens</translation>
    </message>
    <message>
        <source>Wszystkie</source>
        <translation>Tous</translation>
    </message>
    <message>
        <source>Wydruki</source>
        <translation>Impressions</translation>
    </message>
    <message>
        <source>Wydruki intencji</source>
        <translation>Impressions des intentions</translation>
    </message>
    <message>
        <source>Wydruki intencji mszalnych</source>
        <translation>Impressions des intentions de messe</translation>
    </message>
</context>
<context>
    <name>IntentionsListPdf</name>
    <message>
        <source>nieznany błąd</source>
        <translation>erreur inconnue</translation>
    </message>
    <message>
        <source>Błąd generowania PDF: %1</source>
        <translation>Erreur de génération du PDF : %1</translation>
    </message>
    <message>
        <source>Podgląd %1</source>
        <translation>Aperçu %1</translation>
    </message>
</context>
<context>
    <name>KiodoInfoDialog</name>
    <message>
        <source>Administrator danych</source>
        <translation>Responsable du traitement</translation>
    </message>
    <message>
        <source>Bezpieczne przechowywanie sekretów w magazynach systemowych (Keychain/Keystore) tam, gdzie jest to dostępne.</source>
        <translation>Stockage sécurisé des secrets dans les trousseaux système (Keychain / Keystore).</translation>
    </message>
    <message>
        <source>Cele i zakres przetwarzania</source>
        <translation>Finalités et portée du traitement</translation>
    </message>
    <message>
        <source>Drukuj deklarację (PDF)</source>
        <translation>Imprimer la déclaration (PDF)</translation>
    </message>
    <message>
        <source>Generowanie dokumentów i zestawień (np. wydruki, eksporty).</source>
        <translation>Génération de documents officiels, certificats et exports.</translation>
    </message>
    <message>
        <source>Informacje o Ochronie Danych (KIODO / RODO)</source>
        <translation>Protection des données personnelles (RGPD / Église)</translation>
    </message>
    <message>
        <source>Jeżeli potrzebujesz pełnej informacji lub realizacji praw osoby, której dane dotyczą, skontaktuj się z administratorem danych (parafią).</source>
        <translation>Pour toute information complète ou pour exercer vos droits, veuillez contacter le responsable du traitement (la paroisse).</translation>
    </message>
    <message>
        <source>Kontakt: %1</source>
        <translation>Contact : %1</translation>
    </message>
    <message>
        <source>Kontrola dostępu po stronie serwera (polityki uprawnień i izolacja danych).</source>
        <translation>Contrôle d&apos;accès côté serveur (politiques d&apos;autorisation et isolation des données).</translation>
    </message>
    <message>
        <source>Kopiuj informacje</source>
        <translation>Copier les informations</translation>
    </message>
    <message>
        <source>Mechanizmy uwierzytelniania, w tym możliwość 2FA (TOTP) i biometrii zależnie od platformy.</source>
        <translation>Mécanismes d&apos;authentification, y compris 2FA (TOTP) et biométrie.</translation>
    </message>
    <message>
        <source>Najważniejsze zabezpieczenia</source>
        <translation>Principales mesures de sécurité</translation>
    </message>
    <message>
        <source>Obsługa kancelarii parafialnej i prowadzenie ewidencji zgodnie z zadaniami parafii.</source>
        <translation>Gestion du secrétariat paroissial et tenue des registres canoniques.</translation>
    </message>
    <message>
        <source>Parafia (brak nazwy w konfiguracji)</source>
        <translation>Paroisse (nom non configuré)</translation>
    </message>
    <message>
        <source>Podmiot przetwarzający / dostawca systemu</source>
        <translation>Sous-traitant / Fournisseur du système</translation>
    </message>
    <message>
        <source>Poniżej znajduje się skrócona informacja o przetwarzaniu danych i zabezpieczeniach w aplikacji Sarvel.</source>
        <translation>Voici un résumé sur le traitement des données et les mesures de sécurité dans l&apos;application Sarvel.</translation>
    </message>
    <message>
        <source>Rejestrowanie zdarzeń administracyjnych i operacji na danych (audit log) dla rozliczalności.</source>
        <translation>Journalisation des événements administratifs et opérations sur les données (audit log).</translation>
    </message>
    <message>
        <source>Sanityzacja logów aplikacji w celu ograniczania ujawniania danych wrażliwych.</source>
        <translation>Nettoyage des journaux applicatifs pour protéger les données sensibles.</translation>
    </message>
    <message>
        <source>Sarvel (dostawca systemu)</source>
        <translation>Sarvel (fournisseur du système)</translation>
    </message>
    <message>
        <source>Skopiowano informacje o KIODO do schowka</source>
        <translation>Informations sur la protection des données copiées dans le presse-papiers</translation>
    </message>
    <message>
        <source>Szyfrowane połączenia z usługami zewnętrznymi (TLS).</source>
        <translation>Connexions chiffrées aux services cloud (TLS).</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Zarządzanie użytkownikami i uprawnieniami dostępu do danych.</source>
        <translation>Gestion des utilisateurs et des autorisations d&apos;accès aux données.</translation>
    </message>
</context>
<context>
    <name>LiquidParishSelector</name>
    <message>
        <source>Parafia</source>
        <translation>Paroisse</translation>
    </message>
</context>
<context>
    <name>ListStates</name>
    <message>
        <source>Prosimy o chwilę cierpliwości, wczytujemy teraz Twoje dane...</source>
        <translation>Veuillez patienter un instant, chargement de vos données...</translation>
    </message>
    <message>
        <source>Synchronizacja z bazą</source>
        <translation>Synchronisation avec la base</translation>
    </message>
    <message>
        <source>Wczytywanie...</source>
        <translation>Chargement...</translation>
    </message>
</context>
<context>
    <name>LocalAssistantEngine</name>
    <message>
        <source>

**Podsumowanie finansowe i status:**
</source>
        <translation>

**Récapitulatif financier et statut :**
</translation>
    </message>
    <message>
        <source>

*Czy terminy i godzina 18:00 odpowiadają? Proszę podać treści intencji, np. „1. Za śp. Jana Kowalskiego, 2. O zdrowie dla rodziny, 3. Dziękczynna”, albo wybrać jedną z propozycji poniżej.*</source>
        <translation>

*Ces dates et l&apos;heure de 18:00 vous conviennent-elles ? Indiquez les textes des intentions, par exemple « 1. Pour le repos de l&apos;âme de Jan Kowalski, 2. Pour la santé de la famille, 3. Action de grâce », ou choisissez une des propositions ci-dessous.*</translation>
    </message>
    <message>
        <source>### ☁️ Niezawodny Tryb Offline i Synchronizacja Sarvel

- Sarvel działa w trybie offline-first: cała baza parafii jest na tym urządzeniu.
- Brak internetu niczego nie blokuje: wpisy, wydruki i wyszukiwanie działają dalej.
- Zmiany synchronizują się w tle, gdy połączenie wróci.
- Żadne dane nie giną.</source>
        <translation>### ☁️ Mode hors ligne fiable et synchronisation Sarvel

- Sarvel fonctionne d&apos;abord hors ligne : toute la base de la paroisse est sur cet appareil.
- Sans Internet, rien n&apos;est bloqué : saisies, impressions et recherche continuent.
- Les modifications se synchronisent en arrière-plan au retour de la connexion.
- Aucune donnée n&apos;est perdue.</translation>
    </message>
    <message>
        <source>### ⚖️ Pogrzeb kościelny (kan. 1176 § 3, 1183–1185 KPK)

- Kremacja jest dozwolona, o ile nie wybrano jej z pobudek sprzecznych z wiarą.
- Prawo do pogrzebu kościelnego mają wierni zmarli, a także katechumeni i dzieci, których rodzice chcieli je ochrzcić.
- Pozbawia się go jawnych apostatów, heretyków i schizmatyków, tych, którzy wybrali kremację z pobudek przeciwnych wierze, i jawnych grzeszników, gdy pogrzeb wywołałby zgorszenie.</source>
        <translation>### ⚖️ Funérailles ecclésiastiques (can. 1176 § 3, 1183–1185 CIC)

- La crémation est permise, sauf si elle a été choisie pour des raisons contraires à la foi.
- Les fidèles défunts ont droit aux funérailles ecclésiastiques, de même que les catéchumènes et les enfants que leurs parents voulaient faire baptiser.
- Elles sont refusées aux apostats, hérétiques et schismatiques notoires, à ceux qui ont choisi la crémation pour des raisons contraires à la foi et aux pécheurs manifestes quand elles causeraient un scandale.</translation>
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
        <translation>### ⚖️ Empêchements dirimants du mariage (can. 1083–1094 CIC)

1. L&apos;âge (16 ans pour l&apos;homme, 14 pour la femme ; 18 en Pologne).
2. L&apos;impuissance.
3. Le lien d&apos;un mariage antérieur.
4. La disparité de culte.
5. L&apos;ordre sacré.
6. Le vœu public perpétuel de chasteté.
7. Le rapt.
8. Le crime.
9. La consanguinité (en ligne directe toujours, en ligne collatérale jusqu&apos;au quatrième degré).
10. L&apos;affinité en ligne directe.
11. L&apos;honnêteté publique et la parenté légale.</translation>
    </message>
    <message>
        <source>### ⚖️ Wymogi dla rodziców chrzestnych (kan. 874 § 1 i § 2 KPK)

- wyznaczony przez rodziców (lub proboszcza) i gotowy pełnić to zadanie,
- ukończone 16 lat, chyba że biskup lub proboszcz postanowi inaczej,
- katolik bierzmowany, po Pierwszej Komunii, prowadzący życie zgodne z wiarą,
- wolny od kar kanonicznych,
- nie jest ojcem ani matką chrzczonego,
- ochrzczony niekatolik może być tylko świadkiem chrztu obok chrzestnego katolika.</source>
        <translation>### ⚖️ Conditions pour les parrains (can. 874 § 1 et § 2 CIC)

- désigné par les parents (ou le curé) et disposé à remplir cette charge,
- âgé de 16 ans accomplis, sauf autre décision de l&apos;évêque ou du curé,
- catholique confirmé, ayant reçu l&apos;Eucharistie et menant une vie de foi,
- libre de toute peine canonique,
- n&apos;est ni le père ni la mère du baptisé,
- un baptisé non catholique ne peut être que témoin, aux côtés d&apos;un parrain catholique.</translation>
    </message>
    <message>
        <source>### ✅ Weryfikator Spójności i Jakości Bazy Parafialnej

- brakujące daty, dane rodziców i numery aktów,
- zdublowane osoby i rodziny,
- wiek chrzestnych i świadków bierzmowania (kan. 874),
- mieszkańcy bez rodziny lub bez ulicy.</source>
        <translation>### ✅ Vérification de la cohérence et de la qualité de la base paroissiale

- dates, données des parents et numéros d&apos;actes manquants,
- personnes et familles en double,
- âge des parrains de baptême et de confirmation (can. 874),
- habitants sans famille ou sans rue.</translation>
    </message>
    <message numerus="yes">
        <source>### ✍️ Rejestracja Intencji Mszalnych (%n mszy św. · %1 %2 / intencja)

</source>
        <translation>
            <numerusform>### ✍️ Enregistrement des intentions de messe (%n messe · %1 %2 / intention)

</numerusform>
            <numerusform>### ✍️ Enregistrement des intentions de messe (%n messes · %1 %2 / intention)

</numerusform>
        </translation>
    </message>
    <message>
        <source>### 🏠 Ogłoszenie: Wizyta Duszpasterska (Kolęda)

Rozpoczynamy coroczną wizytę duszpasterską. Prosimy przygotować biały obrus, krzyż, zapalone świece, wodę święconą z kropidłem, Pismo Święte oraz zeszyty do katechezy dzieci.

Plan kolędy publikujemy w gablocie, na stronie parafii i w ogłoszeniach niedzielnych.</source>
        <translation>### 🏠 Annonce : la visite pastorale

Nous commençons la visite pastorale annuelle. Merci de préparer une nappe blanche, une croix, des bougies allumées, de l&apos;eau bénite avec un goupillon, la Bible et les cahiers de catéchisme des enfants.

Le plan des visites est affiché au panneau, sur le site de la paroisse et dans les annonces du dimanche.</translation>
    </message>
    <message>
        <source>### 👪 Kartoteka Rodzin i Mieszkańców Parafii

- rodziny według ulic, miejscowości i numerów domów,
- role domowników z historią sakramentów,
- historia kolęd z notatkami, datami i ofiarami,
- wydruk karty parafialnej.</source>
        <translation>### 👪 Fichier des familles et des habitants de la paroisse

- familles par rue, localité et numéro de maison,
- rôles du foyer avec l&apos;historique des sacrements,
- visites pastorales avec notes, dates et offrandes,
- impression de la fiche paroissiale.</translation>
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
        <translation>### 💍 Documents requis pour le dossier de mariage

Les fiancés se présentent au moins 3 mois avant le mariage et apportent :
- les certificats de baptême annotés de la confirmation et de l&apos;état libre (valables 6 mois),
- les certificats de confirmation si l&apos;annotation manque,
- les pièces d&apos;identité,
- le certificat de l&apos;état civil en 3 exemplaires pour un mariage concordataire (valable 6 mois),
- l&apos;attestation de préparation au mariage,
- les données des témoins.</translation>
    </message>
    <message>
        <source>### 📖 Rejestracja Nowego Sakramentu i Aktu Metrykalnego

1. Wybierz księgę w menu bocznym albo wpisz *Nowy chrzest* po naciśnięciu ⌘+K.
2. Naciśnij „Nowy akt” / „Dodaj wpis” w prawym górnym rogu.
3. Wypełnij formularz: system sprawdza wiek rodziców chrzestnych zgodnie z kan. 874.
4. Wpis zostaje powiązany z kartoteką rodziny.
5. Zaraz po zapisie wydrukujesz świadectwo A4 w PDF.</source>
        <translation>### 📖 Enregistrer un nouveau sacrement

1. Choisissez le registre dans le menu latéral, ou tapez *Nouveau baptême* après ⌘+K.
2. Appuyez sur « Nouvel acte » / « Ajouter une entrée » en haut à droite.
3. Remplissez le formulaire : le système vérifie l&apos;âge des parrains selon le can. 874.
4. L&apos;entrée est liée au fichier de la famille.
5. Juste après l&apos;enregistrement, vous imprimez le certificat A4 en PDF.</translation>
    </message>
    <message>
        <source>### 📜 Przewodnik po łacinie w księgach metrykalnych

</source>
        <translation>### 📜 Guide du latin des registres paroissiaux

</translation>
    </message>
    <message numerus="yes">
        <source>### 📝 Przygotowano do zapisu %n intencji mszalnych w systemie Sarvel

</source>
        <translation>
            <numerusform>### 📝 Prêt à enregistrer : %n intention de messe dans Sarvel

</numerusform>
            <numerusform>### 📝 Prêt à enregistrer : %n intentions de messe dans Sarvel

</numerusform>
        </translation>
    </message>
    <message>
        <source>### 📢 Zapowiedzi przedślubne (kan. 1067 KPK)

- Głosi się je w parafiach obojga narzeczonych w co najmniej 2 niedziele lub święta nakazane.
- Ich celem jest ujawnienie ewentualnych przeszkód.
- Możliwa dyspensa całkowita lub do jednej niedzieli.
- Po zapowiedziach wydaje się świadectwo ogłoszenia zapowiedzi.</source>
        <translation>### 📢 Les bans de mariage (can. 1067 CIC)

- Ils sont publiés dans les paroisses des deux fiancés au moins 2 dimanches ou fêtes d&apos;obligation.
- Leur but est de révéler d&apos;éventuels empêchements.
- Une dispense est possible, totale ou réduite à un dimanche.
- Après la publication, un certificat de publication des bans est délivré.</translation>
    </message>
    <message>
        <source>### 📣 Propozycja Ogłoszeń Duszpasterskich na Niedzielę

1. **Liturgia:** w dni powszednie Msze św. o 7:00 i 18:00.
2. **Nabożeństwa:** w środę nowenna po wieczornej Mszy św., w piątek adoracja od 17:00 z okazją do spowiedzi.
3. **Kancelaria:** wtorek i czwartek 16:00–17:30, sobota 9:00–10:30.
4. **Podziękowania:** dziękujemy za ofiary i pomoc przy kościele. Życzymy błogosławionej niedzieli!</source>
        <translation>### 📣 Proposition d&apos;annonces paroissiales pour le dimanche

1. **Liturgie :** en semaine, messes à 7h00 et 18h00.
2. **Dévotions :** le mercredi, neuvaine après la messe du soir ; le vendredi, adoration dès 17h00 avec possibilité de se confesser.
3. **Secrétariat :** mardi et jeudi 16h00–17h30, samedi 9h00–10h30.
4. **Remerciements :** merci pour vos offrandes et votre aide à l&apos;église. Nous vous souhaitons un dimanche béni !</translation>
    </message>
    <message>
        <source>### 📷 Cyfryzacja i OCR: Wczytywanie danych ze zdjęć starych ksiąg

1. Sfotografuj stronę księgi.
2. System automatycznie odczyta imiona, nazwiska i daty.
3. Sprawdź odczyt obok formularza.
4. Naciśnij „Zatwierdź”.</source>
        <translation>### 📷 Numérisation et OCR : lire les données des photos d&apos;anciens registres

1. Photographiez une page du registre.
2. Le système lit les prénoms, noms et dates.
3. Vérifiez la lecture à côté du formulaire.
4. Appuyez sur « Valider ».</translation>
    </message>
    <message>
        <source>### 🔎 Globalna Wyszukiwarka Spotlight (⌘+K / Ctrl+K)

- Otwierasz ją z każdego miejsca: **⌘+K** na macOS, **Ctrl+K** na Windows i Linux.
- Wpisz nazwisko, a zobaczysz wyniki ze wszystkich ksiąg naraz: chrzty, śluby, zgony, bierzmowania, rodziny, mieszkańcy i intencje.
- Polecenia: „Nowy chrzest”, „Nowy ślub”, „Wystaw zaświadczenie”, „Kopia zapasowa”, „Wydruki A4”, „Skanuj jakość bazy”.
- Strzałkami wybierasz wynik, **Enter** go otwiera.
- Szuka w lokalnej bazie, więc działa także bez internetu.</source>
        <translation>### 🔎 Recherche globale Spotlight (⌘+K / Ctrl+K)

- Elle s&apos;ouvre depuis n&apos;importe où : **⌘+K** sur macOS, **Ctrl+K** sur Windows et Linux.
- Tapez un nom de famille pour voir les résultats de tous les registres à la fois : baptêmes, mariages, décès, confirmations, familles, habitants et intentions.
- Commandes : « Nouveau baptême », « Nouveau mariage », « Délivrer un certificat », « Sauvegarde », « Impressions A4 », « Vérifier la qualité des données ».
- Les flèches choisissent un résultat, **Entrée** l&apos;ouvre.
- Elle cherche dans la base locale et fonctionne donc aussi sans Internet.</translation>
    </message>
    <message>
        <source>### 🔐 Zasady Wydawania Świadectw Metrykalnych (Dekret KEP o Ochronie Danych / RODO)

- Świadectwo otrzymuje tylko osoba, której dotyczy (pełnoletnia), rodzice lub opiekunowie małoletniego, a inni wyłącznie z pisemnym pełnomocnictwem.
- Wydaje się je w kancelarii po okazaniu dokumentu tożsamości ze zdjęciem.
- Skanów z danymi wrażliwymi nie wysyła się niezabezpieczoną prywatną pocztą.
- Notyfikacje do innych parafii idą oficjalnie, z pieczęcią parafii.</source>
        <translation>### 🔐 Règles de délivrance des certificats (décret de la Conférence épiscopale sur la protection des données / RGPD)

- Le certificat n&apos;est remis qu&apos;à la personne concernée (majeure), aux parents ou tuteurs d&apos;un mineur, et aux autres seulement sur procuration écrite.
- Il est remis au secrétariat sur présentation d&apos;une pièce d&apos;identité avec photo.
- Les scans contenant des données sensibles ne sont jamais envoyés par une messagerie privée non sécurisée.
- Les notifications aux autres paroisses partent officiellement, avec le sceau de la paroisse.</translation>
    </message>
    <message>
        <source>### 🖨️ Moduł Oficjalnych Wydruków i Świadectw A4

Dokumenty odpowiadają wzorom Konferencji Episkopatu Polski: świadectwa sakramentów, dokumenty przedślubne (protokół, zapowiedzi, licencja), notyfikacje do parafii chrztu i grafik intencji.

1. Otwórz **Wydruki A4**.
2. Wybierz dokument i osobę.
3. Naciśnij „Drukuj PDF”.</source>
        <translation>### 🖨️ Impressions officielles et certificats A4

Les documents suivent les modèles de la Conférence épiscopale polonaise : certificats de sacrements, documents de préparation au mariage (dossier, bans, licence), notifications à la paroisse du baptême et calendrier des intentions.

1. Ouvrez **Impressions A4**.
2. Choisissez le document et la personne.
3. Appuyez sur « Imprimer le PDF ».</translation>
    </message>
    <message>
        <source>### 🙏 Apel Duszpasterski: Zbiórka na Cel Inwestycyjny / Ogrzewanie

Drodzy Parafianie, zwracamy się z prośbą o wsparcie ogrzewania i utrzymania naszego kościoła. „Każdy niech przeznaczy tyle, ile postanowił w sercu” (2 Kor 9,7).

W każdą pierwszą niedzielę miesiąca odprawiamy Mszę św. w intencji wszystkich ofiarodawców. Bóg zapłać!</source>
        <translation>### 🙏 Appel pastoral : collecte pour le chauffage et l&apos;entretien de l&apos;église

Chers paroissiens, nous vous demandons de soutenir le chauffage et l&apos;entretien de notre église. « Que chacun donne comme il a décidé dans son cœur » (2 Co 9,7).

Chaque premier dimanche du mois, nous célébrons la messe pour tous les donateurs. Que Dieu vous le rende !</translation>
    </message>
    <message>
        <source>### 🛡️ Kopia Zapasowa i Bezpieczeństwo Danych Parafii

- Plik kopii to pełny zapis ksiąg, kartotek, intencji i konfiguracji.
- Kopia jest szyfrowana, jak wymaga ochrona danych w Kościele.
- Eksport: **Ustawienia / Kopia zapasowa**, na dysk lub pendrive.
- Przywrócenie jednym kliknięciem.</source>
        <translation>### 🛡️ Sauvegarde et sécurité des données de la paroisse

- Le fichier de sauvegarde contient tous les registres, fichiers, intentions et réglages.
- La sauvegarde est chiffrée, comme l&apos;exige la protection des données dans l&apos;Église.
- Export : **Réglages / Sauvegarde**, vers un disque ou une clé USB.
- Restauration en un clic.</translation>
    </message>
    <message numerus="yes">
        <source>%n intencji za zmarłych z rodziny</source>
        <translation>
            <numerusform>%n intention pour les défunts de la famille</numerusform>
            <numerusform>%n intentions pour les défunts de la famille</numerusform>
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

Je vous aide volontiers pour tout travail de la paroisse :
- 📅 enregistrement et calendrier des intentions de messe,
- ⚖️ droit canonique (CIC),
- 📜 le latin des registres paroissiaux,
- 🗂️ documents du secrétariat et fichier des familles,
- 🖨️ impressions et certificats A4.

Comment puis-je vous aider aujourd&apos;hui au secrétariat paroissial ?</translation>
    </message>
    <message>
        <source>**Chrzty:**</source>
        <translation>**Baptêmes :**</translation>
    </message>
    <message>
        <source>**Zgony:**</source>
        <translation>**Décès :**</translation>
    </message>
    <message>
        <source>**Śluby:**</source>
        <translation>**Mariages :**</translation>
    </message>
    <message>
        <source>- **Msza %1**: %2 (%3) o godz. **%4**</source>
        <translation>- **Messe %1** : %2 (%3) à **%4**</translation>
    </message>
    <message>
        <source>- Nic nie zostało jeszcze zapisane: rekordy są przygotowane do zapisu w lokalnej bazie danych.
</source>
        <translation>- Rien n&apos;est encore enregistré : les fiches sont prêtes à être enregistrées dans la base locale.
</translation>
    </message>
    <message>
        <source>- Po zapisie grafik mszy będzie gotowy do wydruku w biuletynie parafialnym lub wygenerowania potwierdzenia A4 dla parafianina.
</source>
        <translation>- Une fois enregistré, le calendrier des messes pourra être imprimé dans le bulletin paroissial ou comme confirmation A4 pour le paroissien.
</translation>
    </message>
    <message>
        <source>- Łączna suma ofiar: **%1** (do zapisu jako opłacone)
</source>
        <translation>- Total des offrandes : **%1** (à enregistrer comme payées)
</translation>
    </message>
    <message>
        <source>1. Za śp. Jana Kowalskiego, 2. O zdrowie i Boże błogosławieństwo dla rodziny, 3. Dziękczynna za odebrane łaski. Zamawia Rodzina Kowalskich, terminy pasują.</source>
        <translation>1. Pour le repos de l&apos;âme de Jan Kowalski, 2. Pour la santé et la bénédiction de Dieu sur la famille, 3. En action de grâce pour les grâces reçues. Demandeur : famille Kowalski, les dates conviennent.</translation>
    </message>
    <message>
        <source>1. Za śp. Jana, 2. O zdrowie, 3. Dziękczynna</source>
        <translation>1. Pour feu Jan, 2. Pour la santé, 3. Action de grâce</translation>
    </message>
    <message>
        <source>1. 📝 **Treść poszczególnych intencji** (za kogo lub w jakiej intencji)
</source>
        <translation>1. 📝 **Le texte de chaque intention** (pour qui ou à quelle intention)
</translation>
    </message>
    <message>
        <source>2. 👤 **Zamawiający** (kto zamawia i składa ofiarę)
</source>
        <translation>2. 👤 **Demandeur** (qui commande et fait l&apos;offrande)
</translation>
    </message>
    <message>
        <source>3. 📅 **Proponowane najbliższe wolne terminy w grafiku**:
</source>
        <translation>3. 📅 **Prochaines dates libres proposées dans le calendrier** :
</translation>
    </message>
    <message>
        <source>Aby poprawnie i kompletnie zarejestrować je w **Księdze Intencji Sarvel**, uprzejmie proszę o doprecyzowanie:

</source>
        <translation>Pour les enregistrer correctement et complètement dans le **registre des intentions Sarvel**, merci de préciser :

</translation>
    </message>
    <message>
        <source>Dodaj intencje mszalne</source>
        <translation>Ajouter des intentions de messe</translation>
    </message>
    <message>
        <source>Dodaj mi 3 intencje mszalne każda po 100 zł w najbliższym terminie.</source>
        <translation>Ajoute 3 intentions de messe à 100 PLN chacune aux prochaines dates.</translation>
    </message>
    <message>
        <source>Drukuj Intencje</source>
        <translation>Imprimer les intentions</translation>
    </message>
    <message>
        <source>Drukuj Potwierdzenie A4</source>
        <translation>Imprimer la confirmation A4</translation>
    </message>
    <message>
        <source>Drukuj Zapowiedzi A4</source>
        <translation>Imprimer les bans A4</translation>
    </message>
    <message>
        <source>Dziękczynna za odebrane łaski (%1/%2)</source>
        <translation>En action de grâce pour les grâces reçues (%1/%2)</translation>
    </message>
    <message>
        <source>Jak działa globalne wyszukiwanie Spotlight (Cmd+K / Ctrl+K)?</source>
        <translation>Comment fonctionne la recherche globale Spotlight (Cmd+K / Ctrl+K) ?</translation>
    </message>
    <message>
        <source>Jak działa tryb offline i synchronizacja danych w Sarvel?</source>
        <translation>Comment fonctionnent le mode hors ligne et la synchronisation dans Sarvel ?</translation>
    </message>
    <message>
        <source>Jak zarejestrować nowy chrzest lub ślub w aplikacji Sarvel?</source>
        <translation>Comment enregistrer un nouveau baptême ou mariage dans Sarvel ?</translation>
    </message>
    <message>
        <source>Jakie są wymogi prawa kanonicznego dla rodziców chrzestnych?</source>
        <translation>Quelles sont les exigences du droit canonique pour les parrains ?</translation>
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
        <translation>Je suis l&apos;**assistant du secrétariat Sarvel**. Je vous aide dans l&apos;utilisation quotidienne de l&apos;application, les démarches du secrétariat et le travail pastoral.

Vous pouvez m&apos;interroger sur :
- 💻 l&apos;utilisation du programme,
- ⚡ les actions rapides et la navigation,
- 📚 les registres et fichiers,
- ✍️ les textes pastoraux,
- ⚖️ le droit canonique,
- 📜 le latin des registres.

*Choisissez une des suggestions ci-dessous ou tapez votre question :*</translation>
    </message>
    <message>
        <source>Jutro</source>
        <translation>Demain</translation>
    </message>
    <message>
        <source>Kartoteka Rodzin</source>
        <translation>Fichier des familles</translation>
    </message>
    <message>
        <source>Kopiuj Raport</source>
        <translation>Copier le rapport</translation>
    </message>
    <message>
        <source>Kopiuj apel</source>
        <translation>Copier l&apos;appel</translation>
    </message>
    <message>
        <source>Kopiuj instrukcję</source>
        <translation>Copier les instructions</translation>
    </message>
    <message>
        <source>Kopiuj kanon KPK</source>
        <translation>Copier le canon</translation>
    </message>
    <message>
        <source>Kopiuj objaśnienie</source>
        <translation>Copier l&apos;explication</translation>
    </message>
    <message>
        <source>Kopiuj przeszkody KPK</source>
        <translation>Copier les empêchements</translation>
    </message>
    <message>
        <source>Kopiuj treść ogłoszeń</source>
        <translation>Copier les annonces</translation>
    </message>
    <message>
        <source>Kopiuj zapowiedź kolędy</source>
        <translation>Copier l&apos;annonce de la visite</translation>
    </message>
    <message>
        <source>Kopiuj zestawienie</source>
        <translation>Copier la liste</translation>
    </message>
    <message>
        <source>Księga</source>
        <translation>Registre</translation>
    </message>
    <message>
        <source>Księga Chrztów</source>
        <translation>Registre des baptêmes</translation>
    </message>
    <message>
        <source>Księga Intencji</source>
        <translation>Registre des intentions</translation>
    </message>
    <message>
        <source>Księga Pogrzebów</source>
        <translation>Registre des funérailles</translation>
    </message>
    <message>
        <source>Księga Zmarłych</source>
        <translation>Registre des défunts</translation>
    </message>
    <message>
        <source>Księga Ślubów</source>
        <translation>Registre des mariages</translation>
    </message>
    <message>
        <source>Księgi Sakramentalne</source>
        <translation>Registres des sacrements</translation>
    </message>
    <message>
        <source>Liczba %1 w tym miesiącu (%2)</source>
        <translation>Nombre de %1 ce mois-ci (%2)</translation>
    </message>
    <message>
        <source>Liczba %1 w tym roku (%2)</source>
        <translation>Nombre de %1 cette année (%2)</translation>
    </message>
    <message>
        <source>Liczba %1 w zeszłym roku (%2)</source>
        <translation>Nombre de %1 l&apos;année dernière (%2)</translation>
    </message>
    <message>
        <source>Liczba %1 zapisanych w księdze parafii</source>
        <translation>Nombre de %1 inscrits au registre de la paroisse</translation>
    </message>
    <message>
        <source>MM.yyyy</source>
        <translation>MM/yyyy</translation>
    </message>
    <message>
        <source>Najbliższe:</source>
        <translation>Les prochaines :</translation>
    </message>
    <message>
        <source>O zdrowie i Boże błogosławieństwo dla rodziny</source>
        <translation>Pour la santé et la bénédiction de Dieu sur la famille</translation>
    </message>
    <message>
        <source>Obsługa aplikacji Sarvel</source>
        <translation>Utiliser Sarvel</translation>
    </message>
    <message>
        <source>Otwieram **Kartotekę Rodzin**. Są tu rodziny, adresy, historia sakramentów domowników i notatki duszpasterskie.</source>
        <translation>J&apos;ouvre le **fichier des familles**. Vous y trouvez les familles, les adresses, l&apos;historique des sacrements des membres du foyer et les notes pastorales.</translation>
    </message>
    <message>
        <source>Otwieram **Księgę Intencji Mszalnych**. Możesz tu przeglądać grafik mszy, przyjmować nowe zamówienia i drukować intencje na wybrany okres.</source>
        <translation>J&apos;ouvre le **registre des intentions de messe**. Vous pouvez y consulter le calendrier des messes, prendre de nouvelles demandes et imprimer les intentions d&apos;une période.</translation>
    </message>
    <message>
        <source>Otwieram **Moduł Wydruków Oficjalnych A4**. Są tu generatory świadectw, intencji, zapowiedzi i notyfikacji.</source>
        <translation>J&apos;ouvre les **impressions officielles A4**. Vous y trouvez les générateurs de certificats, d&apos;intentions, de bans et de notifications.</translation>
    </message>
    <message>
        <source>Otwórz Kartotekę Rodzin</source>
        <translation>Ouvrir le fichier des familles</translation>
    </message>
    <message>
        <source>Otwórz Księgę Bierzmowania</source>
        <translation>Ouvrir le registre des confirmations</translation>
    </message>
    <message>
        <source>Otwórz Księgę Chrztów</source>
        <translation>Ouvrir le registre des baptêmes</translation>
    </message>
    <message>
        <source>Otwórz Księgę Intencji</source>
        <translation>Ouvrir le registre des intentions</translation>
    </message>
    <message>
        <source>Otwórz Księgę Pogrzebów</source>
        <translation>Ouvrir le registre des funérailles</translation>
    </message>
    <message>
        <source>Otwórz Księgę Ślubów</source>
        <translation>Ouvrir le registre des mariages</translation>
    </message>
    <message>
        <source>Otwórz Newslettery</source>
        <translation>Ouvrir les lettres d&apos;information</translation>
    </message>
    <message>
        <source>Otwórz Wydruki A4</source>
        <translation>Ouvrir les impressions A4</translation>
    </message>
    <message>
        <source>Otwórz księgę</source>
        <translation>Ouvrir le registre</translation>
    </message>
    <message>
        <source>Pierwszych Komunii</source>
        <translation>premières communions</translation>
    </message>
    <message>
        <source>Pojutrze</source>
        <translation>Après-demain</translation>
    </message>
    <message>
        <source>Praca offline i sync</source>
        <translation>Travail hors ligne et synchro</translation>
    </message>
    <message>
        <source>Przechodzę do **Księgi Bierzmowanych**. Prowadzisz tu roczniki, świadków bierzmowania i notyfikacje do parafii chrztu.</source>
        <translation>Je passe au **registre des confirmations**. Vous y tenez les promotions, les parrains de confirmation et les notifications à la paroisse du baptême.</translation>
    </message>
    <message>
        <source>Przechodzę do **Księgi Chrztów Świętych**. Dodasz tu nowy akt, dane rodziców chrzestnych i wystawisz świadectwo.</source>
        <translation>Je passe au **registre des saints baptêmes**. Vous y ajoutez un nouvel acte, les parrain et marraine, et délivrez un certificat.</translation>
    </message>
    <message>
        <source>Przechodzę do **Księgi Małżeństw (Ślubów)**. Znajdziesz tu protokół przedślubny, zapowiedzi i świadectwa.</source>
        <translation>Je passe au **registre des mariages**. Vous y trouvez le dossier de préparation au mariage, les bans et les certificats.</translation>
    </message>
    <message>
        <source>Przechodzę do **Księgi Zmarłych (Pogrzebów)**. Zapiszesz tu akt zgonu, przyjęte sakramenty i miejsce pochówku.</source>
        <translation>Je passe au **registre des funérailles**. Vous y inscrivez le décès, les sacrements reçus et le lieu d&apos;inhumation.</translation>
    </message>
    <message>
        <source>Przejdź do Chrztów</source>
        <translation>Aller aux baptêmes</translation>
    </message>
    <message>
        <source>Przejdź do Druków A4</source>
        <translation>Aller aux impressions A4</translation>
    </message>
    <message>
        <source>Przejdź do Wydruków</source>
        <translation>Aller aux impressions</translation>
    </message>
    <message>
        <source>Przykład</source>
        <translation>Exemple</translation>
    </message>
    <message>
        <source>Rodzina parafian</source>
        <translation>Famille paroissiale</translation>
    </message>
    <message>
        <source>Sprawdź terminy i treści. Intencje trafią do **Księgi Intencji Mszalnych** dopiero po naciśnięciu **Zapisz** pod tą wiadomością:

</source>
        <translation>Vérifiez les dates et les textes. Les intentions n&apos;entrent dans le **registre des intentions de messe** qu&apos;après avoir appuyé sur **Enregistrer** sous ce message :

</translation>
    </message>
    <message>
        <source>Szczęść Boże! Jako **Doradca Wsparcia i Asystent Kancelarii Sarvel** specjalizuję się wyłącznie w sprawach kancelarii parafialnej, prawie kanonicznym (KPK) oraz obsłudze systemu **Sarvel** (</source>
        <translation>Que Dieu vous bénisse ! En tant que **conseiller et assistant du secrétariat Sarvel**, je traite uniquement du secrétariat paroissial, du droit canonique (CIC) et de l&apos;utilisation du système **Sarvel** (</translation>
    </message>
    <message numerus="yes">
        <source>Szczęść Boże! Z przyjemnością przygotuję rejestrację **%n intencji mszalnych** o stypendium **%1 %2** każda w najbliższym dostępnym grafiku mszy.

</source>
        <translation>
            <numerusform>Que Dieu vous bénisse ! Je prépare volontiers l&apos;enregistrement de **%n intention de messe** avec une offrande de **%1 %2** chacune aux prochaines messes disponibles.

</numerusform>
            <numerusform>Que Dieu vous bénisse ! Je prépare volontiers l&apos;enregistrement de **%n intentions de messe** avec une offrande de **%1 %2** chacune aux prochaines messes disponibles.

</numerusform>
        </translation>
    </message>
    <message>
        <source>W intencji Bogu wiadomej</source>
        <translation>À une intention connue de Dieu</translation>
    </message>
    <message>
        <source>W najbliższych 7 dniach nie ma wolnych godzin Mszy w grafiku parafii.</source>
        <translation>L&apos;horaire de la paroisse n&apos;a aucune heure de messe libre dans les 7 prochains jours.</translation>
    </message>
    <message>
        <source>Wolne godziny Mszy w najbliższych 7 dniach:</source>
        <translation>Heures de messe libres dans les 7 prochains jours :</translation>
    </message>
    <message numerus="yes">
        <source>Wszystkie %n intencji: Za zmarłych z rodziny Kowalskich i Nowaków. Zamawia Rodzina Kowalskich. Terminy pasują.</source>
        <translation>
            <numerusform>Toutes les intentions (%n) : Pour les défunts des familles Kowalski et Nowak. Demandeur : famille Kowalski. Les dates conviennent.</numerusform>
            <numerusform>Toutes les %n intentions : Pour les défunts des familles Kowalski et Nowak. Demandeur : famille Kowalski. Les dates conviennent.</numerusform>
        </translation>
    </message>
    <message>
        <source>Wydruki A4</source>
        <translation>Impressions A4</translation>
    </message>
    <message>
        <source>Wydruki Protokołów</source>
        <translation>Impression des dossiers</translation>
    </message>
    <message>
        <source>Wymogi dla chrzestnych</source>
        <translation>Conditions pour les parrains</translation>
    </message>
    <message>
        <source>Wyszukiwarka Spotlight ⌘+K</source>
        <translation>Recherche Spotlight ⌘+K</translation>
    </message>
    <message>
        <source>Za %1 dni</source>
        <translation>Dans %1 jours</translation>
    </message>
    <message>
        <source>Za zmarłych z rodziny (%1/%2)</source>
        <translation>Pour les défunts de la famille (%1/%2)</translation>
    </message>
    <message numerus="yes">
        <source>Zapisz %n intencji w księdze</source>
        <translation>
            <numerusform>Enregistrer %n intention dans le registre</numerusform>
            <numerusform>Enregistrer %n intentions dans le registre</numerusform>
        </translation>
    </message>
    <message>
        <source>Zaplanowane intencje od dziś: **%1**.</source>
        <translation>Intentions prévues à partir d&apos;aujourd&apos;hui : **%1**.</translation>
    </message>
    <message>
        <source>Znaczenie</source>
        <translation>Signification</translation>
    </message>
    <message>
        <source>Zobacz grafik mszy</source>
        <translation>Voir le calendrier des messes</translation>
    </message>
    <message>
        <source>Związane</source>
        <translation>Voir aussi</translation>
    </message>
    <message>
        <source>bierzmowań</source>
        <translation>confirmations</translation>
    </message>
    <message>
        <source>chrztów</source>
        <translation>baptêmes</translation>
    </message>
    <message>
        <source>intencji</source>
        <translation>intentions</translation>
    </message>
    <message>
        <source>pogrzebów</source>
        <translation>funérailles</translation>
    </message>
    <message>
        <source>poniedziałek|wtorek|środa|czwartek|piątek|sobota|niedziela</source>
        <translation>lundi|mardi|mercredi|jeudi|vendredi|samedi|dimanche</translation>
    </message>
    <message>
        <source>rodzin</source>
        <translation>familles</translation>
    </message>
    <message>
        <source>zł</source>
        <translation>PLN</translation>
    </message>
    <message>
        <source>| Lp. | Termin Mszy św. | Treść intencji | Ofiara | Zamawiający | Status |
</source>
        <translation>| N° | Date de la messe | Intention | Offrande | Demandeur | Statut |
</translation>
    </message>
    <message>
        <source>ślubów</source>
        <translation>mariages</translation>
    </message>
    <message>
        <source>„%1”</source>
        <translation>« %1 »</translation>
    </message>
    <message>
        <source>„Ochrzczony / Został ochrzczony”</source>
        <translation>« Baptisé / Il a été baptisé »</translation>
    </message>
    <message>
        <source>„Rodzice chrzestni / Trzymający do chrztu”</source>
        <translation>« Parrain et marraine / Ceux qui ont tenu l&apos;enfant au baptême »</translation>
    </message>
    <message>
        <source>„Syn prawowity / Córka prawowita”</source>
        <translation>« Fils légitime / Fille légitime »</translation>
    </message>
    <message>
        <source>„Zaopatrzony / zaopatrzona świętymi sakramentami”</source>
        <translation>« Muni / munie des saints sacrements »</translation>
    </message>
    <message>
        <source>„Zmarły / Zmarła”</source>
        <translation>« Le défunt / La défunte »</translation>
    </message>
    <message>
        <source>„Zostali złączeni / połączeni węzłem małżeńskim”</source>
        <translation>« Ils ont été unis par le lien du mariage »</translation>
    </message>
    <message>
        <source>⏳ Do zapisu</source>
        <translation>⏳ À enregistrer</translation>
    </message>
    <message>
        <source>Dzień %1 już minął: intencji nie można na nim zapisać.</source>
        <translation>Le jour %1 est passé : aucune intention ne peut y être inscrite.</translation>
    </message>
    <message>
        <source>W grafiku parafii nie ma wolnej Mszy w dniu %1 o godz. %2.</source>
        <translation>L&apos;horaire de la paroisse n&apos;a aucune messe libre le %1 à %2.</translation>
    </message>
    <message>
        <source>W grafiku parafii nie ma wolnej godziny Mszy w dniu %1.</source>
        <translation>L&apos;horaire de la paroisse n&apos;a aucune heure de messe libre le %1.</translation>
    </message>
    <message>
        <source>W grafiku parafii nie ma wolnej godziny Mszy w najbliższych dniach.</source>
        <translation>L&apos;horaire de la paroisse n&apos;a aucune heure de messe libre dans les prochains jours.</translation>
    </message>
    <message>
        <source>Wolne godziny Mszy w dniu %1: %2</source>
        <translation>Heures de messe libres le %1 : %2</translation>
    </message>
</context>
<context>
    <name>LogoNotifier</name>
    <message>
        <source>Logo jest zbyt duże (%1×%2). Maksymalnie 800×800 px.</source>
        <translation>Le logo est trop grand (%1×%2). Maximum 800×800 px.</translation>
    </message>
    <message>
        <source>Nie udało się usunąć logo: %1</source>
        <translation>Impossible de supprimer le logo : %1</translation>
    </message>
    <message>
        <source>Nie udało się usunąć podpisu: %1</source>
        <translation>Impossible de supprimer la signature : %1</translation>
    </message>
    <message>
        <source>Nie udało się zapisać logo: %1</source>
        <translation>Impossible d&apos;enregistrer le logo : %1</translation>
    </message>
    <message>
        <source>Nie udało się zapisać podpisu: %1</source>
        <translation>Impossible d&apos;enregistrer la signature : %1</translation>
    </message>
    <message>
        <source>Nie udało się zweryfikować logo: %1</source>
        <translation>Impossible de vérifier le logo : %1</translation>
    </message>
    <message>
        <source>Nie udało się zweryfikować logo: nie można odczytać obrazu.</source>
        <translation>Impossible de vérifier le logo : l&apos;image est illisible.</translation>
    </message>
    <message>
        <source>Nieobsługiwany format logo: %1. Dozwolone: PNG/JPEG/WebP/SVG.</source>
        <translation>Format de logo non pris en charge : %1. Autorisés : PNG/JPEG/WebP/SVG.</translation>
    </message>
    <message>
        <source>Plik logo przekracza 2MB. Zmniejsz rozmiar i spróbuj ponownie.</source>
        <translation>Le fichier du logo dépasse 2 Mo. Réduisez sa taille et réessayez.</translation>
    </message>
    <message>
        <source>nie można odczytać pliku.</source>
        <translation>le fichier est illisible.</translation>
    </message>
</context>
<context>
    <name>ManualAccountCreationDialog</name>
    <message>
        <source>Adres e-mail</source>
        <translation>Adresse e-mail</translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Brak przypisania (ogólne)</source>
        <translation>Sans rattachement (général)</translation>
    </message>
    <message>
        <source>Diecezja</source>
        <translation>Diocèse</translation>
    </message>
    <message>
        <source>Hasło (min. 8 znaków)</source>
        <translation>Mot de passe (8 caractères min.)</translation>
    </message>
    <message>
        <source>Hasło musi mieć co najmniej 8 znaków innych niż spacje</source>
        <translation>Le mot de passe doit comporter au moins 8 caractères hors espaces</translation>
    </message>
    <message>
        <source>Imię i nazwisko</source>
        <translation>Nom et prénom</translation>
    </message>
    <message>
        <source>Imię i nazwisko biskupa / kanclerza</source>
        <translation>Nom et prénom de l&apos;évêque / du chancelier</translation>
    </message>
    <message>
        <source>Imię i nazwisko proboszcza</source>
        <translation>Nom et prénom du curé</translation>
    </message>
    <message>
        <source>Nazwa kurii (np. Kuria Metropolitalna)</source>
        <translation>Nom de la curie (p. ex. curie métropolitaine)</translation>
    </message>
    <message>
        <source>Nazwa parafii (np. Parafia św. Jana)</source>
        <translation>Nom de la paroisse (p. ex. paroisse Saint-Jean)</translation>
    </message>
    <message>
        <source>Nowe konto</source>
        <translation>Nouveau compte</translation>
    </message>
    <message>
        <source>Podaj poprawny email</source>
        <translation>Saisissez un e-mail valide</translation>
    </message>
    <message>
        <source>Pole Imię i nazwisko jest wymagane</source>
        <translation>Le nom et prénom sont obligatoires</translation>
    </message>
    <message>
        <source>Pole Nazwa jednostki jest wymagane</source>
        <translation>Le nom de l&apos;entité est obligatoire</translation>
    </message>
    <message>
        <source>Przypisana parafia:</source>
        <translation>Paroisse attribuée :</translation>
    </message>
    <message>
        <source>Rola</source>
        <translation>Rôle</translation>
    </message>
    <message>
        <source>Ręczne utworzenie konta użytkownika w systemie</source>
        <translation>Création manuelle d&apos;un compte utilisateur</translation>
    </message>
    <message>
        <source>Telefon (opcjonalnie)</source>
        <translation>Téléphone (facultatif)</translation>
    </message>
    <message>
        <source>Tworzenie...</source>
        <translation>Création...</translation>
    </message>
    <message>
        <source>Typ konta:</source>
        <translation>Type de compte :</translation>
    </message>
    <message>
        <source>Utwórz konto</source>
        <translation>Créer le compte</translation>
    </message>
    <message>
        <source>Wybierz diecezję</source>
        <translation>Choisissez un diocèse</translation>
    </message>
    <message>
        <source>Wybierz diecezję...</source>
        <translation>Choisissez un diocèse...</translation>
    </message>
    <message>
        <source>Wybierz parafię...</source>
        <translation>Choisissez une paroisse...</translation>
    </message>
</context>
<context>
    <name>MarketingAiChatPanel</name>
    <message>
        <source>+ Cytat z Pisma Św.</source>
        <translation>+ Citation d&apos;Évangile</translation>
    </message>
    <message>
        <source>Biuletyn niedzielny</source>
        <translation>Bulletin dominical</translation>
    </message>
    <message>
        <source>Dodaj ciepłe słowa podziękowania za dotychczasowe ofiary i zaangażowanie parafian.</source>
        <translation>Ajoutez de chaleureux remerciements pour les dons et l&apos;engagement des paroissiens.</translation>
    </message>
    <message>
        <source>Dodaj do treści pasujący krótki cytat z Ewangelii lub Pisma Świętego.</source>
        <translation>Ajoutez une courte citation de l&apos;Évangile ou de la Bible adaptée au texte.</translation>
    </message>
    <message>
        <source>Fotowoltaika</source>
        <translation>Panneaux solaires</translation>
    </message>
    <message>
        <source>Inteligentny Asystent Biuletynu</source>
        <translation>Assistant Intelligent du Bulletin</translation>
    </message>
    <message>
        <source>Kancelaria</source>
        <translation>Chancellerie</translation>
    </message>
    <message>
        <source>Napisz serdeczne zaproszenie dla parafian na nadchodzące rekolekcje parafialne.</source>
        <translation>Rédigez une chaleureuse invitation à la retraite paroissiale à venir.</translation>
    </message>
    <message>
        <source>Ogrzewanie kościoła</source>
        <translation>Chauffage de l&apos;église</translation>
    </message>
    <message>
        <source>Paczka Caritas</source>
        <translation>Colis Caritas</translation>
    </message>
    <message>
        <source>Podziękowania dla ofiarodawców</source>
        <translation>Remerciements</translation>
    </message>
    <message>
        <source>Potrzebuję biuletynu na tę niedzielę ze słowem proboszcza i ogłoszeniami duszpasterskimi.</source>
        <translation>Besoin d&apos;un bulletin pour ce dimanche avec le mot du curé et les annonces.</translation>
    </message>
    <message>
        <source>Przepisz treść, aby miała bardziej uroczysty, głęboki i duszpasterski charakter.</source>
        <translation>Réécrivez le texte avec un ton plus solennel, profond et pastoral.</translation>
    </message>
    <message>
        <source>Przygotuj plan i zapowiedź wizyty duszpasterskiej (kolędy) w domach parafian.</source>
        <translation>Préparez le calendrier et l&apos;annonce des visites pastorales aux familles.</translation>
    </message>
    <message>
        <source>Przygotuj zbiórkę celową na pilny remont dachu i renowację świątyni.</source>
        <translation>Préparez une collecte ciblée pour la réparation urgente du toit de l&apos;église.</translation>
    </message>
    <message>
        <source>Przygotuj zbiórkę na instalację paneli fotowoltaicznych na kościele.</source>
        <translation>Préparez une collecte pour l&apos;installation de panneaux photovoltaïques sur l&apos;église.</translation>
    </message>
    <message>
        <source>Rekolekcje parafialne</source>
        <translation>Retraite paroissiale</translation>
    </message>
    <message>
        <source>Remont dachu</source>
        <translation>Rénovation toiture</translation>
    </message>
    <message>
        <source>Skróć do punktów</source>
        <translation>Points clés</translation>
    </message>
    <message>
        <source>Skróć treść do 3-4 zwięzłych, przejrzystych punktów z najważniejszymi informacjami.</source>
        <translation>Raccourcissez le contenu en 3-4 points concis et clairs.</translation>
    </message>
    <message>
        <source>Stwórz apel o wsparcie świątecznej paczki Caritas dla potrzebujących rodzin.</source>
        <translation>Créez un appel de soutien pour les colis alimentaires Caritas aux familles défavorisées.</translation>
    </message>
    <message>
        <source>Trwa redagowanie treści komunikatu...</source>
        <translation>Rédaction du message en cours...</translation>
    </message>
    <message>
        <source>Uroczysty ton</source>
        <translation>Ton solennel</translation>
    </message>
    <message>
        <source>Wizyta duszpasterska</source>
        <translation>Visite pastorale</translation>
    </message>
    <message>
        <source>Wpisz instrukcję lub treść (np. dodaj cel 10 000 zł i cytat)...</source>
        <translation>Entrez des instructions ou du texte (ex. objectif 2 500 € et citation)...</translation>
    </message>
    <message>
        <source>Wpisz własną intencję lub skorzystaj z szybkich tematów</source>
        <translation>Saisissez votre sujet ou choisissez parmi les thèmes rapides</translation>
    </message>
    <message>
        <source>Zbieram na ogrzewanie kościoła na zimę, przygotuj apel duszpasterski, cel zbiórki i newsletter.</source>
        <translation>Collecte pour le chauffage d&apos;hiver de l&apos;église, préparez un appel pastoral, un objectif et un bulletin.</translation>
    </message>
</context>
<context>
    <name>MarketingCampaignsTab</name>
    <message>
        <source>Aktywne Cele Finansowe i Zbiórki Online</source>
        <translation>Objectifs financiers actifs et collectes en ligne</translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Brak aktywnych zbiórek celowych.</source>
        <translation>Aucune collecte ciblée active.</translation>
    </message>
    <message>
        <source>Brak wysłanych kampanii</source>
        <translation>Aucune campagne envoyée</translation>
    </message>
    <message>
        <source>Bramka BLIK Aktywna</source>
        <translation>Passerelle en ligne active</translation>
    </message>
    <message>
        <source>Czy na pewno chcesz usunąć %1 z historii wysyłek? Statystyki tej kampanii zostaną usunięte z widoku.</source>
        <translation>Voulez-vous vraiment supprimer %1 de l&apos;historique d&apos;envoi ? Les statistiques seront supprimées.</translation>
    </message>
    <message>
        <source>Historia Wysłanych Kampanii i Statystyki Otwieralności</source>
        <translation>Historique des campagnes envoyées et statistiques</translation>
    </message>
    <message>
        <source>Kliknięcia</source>
        <translation>Taux de clics</translation>
    </message>
    <message>
        <source>Kliknięcia (Click Rate):</source>
        <translation>Taux de clics (Click Rate) :</translation>
    </message>
    <message>
        <source>Kopiuj kod</source>
        <translation>Copier code</translation>
    </message>
    <message>
        <source>Kopiuj kod zbiórki na stronę internetową parafii</source>
        <translation>Copier le code du widget pour le site web paroissial</translation>
    </message>
    <message>
        <source>Odśwież</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Odśwież statystyki z serwera mailingowego Sarvel</source>
        <translation>Actualiser les statistiques du système de messagerie Sarvel</translation>
    </message>
    <message>
        <source>Otwarcia</source>
        <translation>Taux d&apos;ouverture</translation>
    </message>
    <message>
        <source>Podgląd treści:</source>
        <translation>Aperçu du contenu :</translation>
    </message>
    <message>
        <source>Skopiowano kod zbiórki na stronę parafii!</source>
        <translation>Code d&apos;intégration de la collecte copié dans le presse-papiers !</translation>
    </message>
    <message numerus="yes">
        <source>Temat: &quot;%1&quot; • Do %n odbiorców</source>
        <translation>
            <numerusform>Objet : &quot;%1&quot; • À %n destinataire</numerusform>
            <numerusform>Objet : &quot;%1&quot; • À %n destinataires</numerusform>
        </translation>
    </message>
    <message>
        <source>Temat: %1</source>
        <translation>Objet : %1</translation>
    </message>
    <message>
        <source>Uruchom cel lub zbiórkę celową w generatorze biuletynów.</source>
        <translation>Lancez un objectif ou une collecte dans le générateur de bulletins.</translation>
    </message>
    <message>
        <source>Usunięto kampanię %1.</source>
        <translation>Campagne %1 supprimée.</translation>
    </message>
    <message>
        <source>Usunąć kampanię z historii?</source>
        <translation>Supprimer la campagne de l&apos;historique ?</translation>
    </message>
    <message>
        <source>Usuń kampanię</source>
        <translation>Supprimer la campagne</translation>
    </message>
    <message>
        <source>Usuń kampanię z historii</source>
        <translation>Supprimer la campagne de l&apos;historique</translation>
    </message>
    <message>
        <source>Wczytaj do Generatora</source>
        <translation>Charger dans le générateur</translation>
    </message>
    <message>
        <source>Wczytaj do edytora generatora</source>
        <translation>Charger dans l&apos;éditeur du bulletin</translation>
    </message>
    <message>
        <source>Wczytano treść kampanii do edytora generatora.</source>
        <translation>Contenu chargé dans le générateur.</translation>
    </message>
    <message>
        <source>Wczytano treść kampanii do edytora generatora.</source>
        <comment>Campaign loaded into bulletin generator.</comment>
        <translation>Contenu de la campagne chargé dans le générateur.</translation>
    </message>
    <message>
        <source>Wskaźnik otwarć (Open Rate):</source>
        <translation>Taux d&apos;ouverture (Open Rate) :</translation>
    </message>
    <message>
        <source>Wspólny cel parafialny • Płatności online BLIK/Karta</source>
        <translation>Objectif paroissial commun • Paiements en ligne par carte</translation>
    </message>
    <message>
        <source>Wysłane biuletyny parafialne i apele duszpasterskie pojawią się w tym miejscu wraz ze statystykami otwarć i kliknięć.</source>
        <translation>Les bulletins paroissiaux et appels envoyés apparaîtront ici avec les taux d&apos;ouverture et de clics.</translation>
    </message>
    <message>
        <source>Wysłano do:</source>
        <translation>Envoyé à :</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Zsynchronizowano statystyki z systemu mailingowego Sarvel.</source>
        <translation>Statistiques synchronisées depuis le système de messagerie Sarvel.</translation>
    </message>
    <message>
        <source>ofiarodawców</source>
        <translation>donateurs</translation>
    </message>
    <message>
        <source>parafian</source>
        <translation>paroissiens</translation>
    </message>
</context>
<context>
    <name>MarketingCanvaPreview</name>
    <message>
        <source>Anuluj</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Biuletyn nie został wysłany: żaden kanał pocztowy go nie przyjął (symulacja lokalna).</source>
        <translation>Le bulletin n&apos;a pas été envoyé : aucun canal de messagerie ne l&apos;a accepté (simulation locale).</translation>
    </message>
    <message>
        <source>Biuletyn został pomyślnie wysłany do %1 parafian!</source>
        <translation>Le bulletin a bien été envoyé à %1 paroissiens !</translation>
    </message>
    <message>
        <source>Brak odbiorców na liście wysyłkowej. Dodaj odbiorców lub zaimportuj ich z kartoteki parafialnej.</source>
        <translation>Aucun destinataire sur la liste d&apos;envoi. Ajoutez des destinataires ou importez-les du fichier paroissial.</translation>
    </message>
    <message>
        <source>Czy na pewno chcesz wysłać tę wiadomość do %1 aktywnych odbiorców parafii?</source>
        <translation>Voulez-vous vraiment envoyer ce message à %1 destinataires actifs de la paroisse ?</translation>
    </message>
    <message>
        <source>Druk A4</source>
        <translation>Impression A4</translation>
    </message>
    <message>
        <source>Druk na tablicę ogłoszeń</source>
        <translation>Impression pour le panneau d&apos;affichage</translation>
    </message>
    <message>
        <source>Drukuj na tablicę ogłoszeń (A4)</source>
        <translation>Imprimer pour le panneau d&apos;affichage (A4)</translation>
    </message>
    <message>
        <source>Format A4 do gabloty lub kruchty kościoła</source>
        <translation>Format A4 pour la vitrine ou le porche de l&apos;église</translation>
    </message>
    <message>
        <source>Klasyczny granat parafialny</source>
        <translation>Bleu marine paroissial classique</translation>
    </message>
    <message>
        <source>Kod WWW</source>
        <translation>Code web</translation>
    </message>
    <message>
        <source>Kod modułu na stronę www</source>
        <translation>Code du module pour le site web</translation>
    </message>
    <message>
        <source>Kod widgetu na stronę WWW</source>
        <translation>Code du widget pour le site web</translation>
    </message>
    <message>
        <source>Kopiuj kod</source>
        <translation>Copier le code</translation>
    </message>
    <message>
        <source>Kopiuj ogłoszenia na ambonę</source>
        <translation>Copier les annonces pour l&apos;ambon</translation>
    </message>
    <message>
        <source>Kwota ofiary (PLN)</source>
        <translation>Montant de l&apos;offrande (PLN)</translation>
    </message>
    <message>
        <source>Maryjny (uroczystości Matki Bożej)</source>
        <translation>Marial (fêtes de la Vierge Marie)</translation>
    </message>
    <message>
        <source>Na ambonę</source>
        <translation>Pour l&apos;ambon</translation>
    </message>
    <message>
        <source>Okres zwykły</source>
        <translation>Temps ordinaire</translation>
    </message>
    <message>
        <source>Parafia: %1</source>
        <translation>Paroisse : %1</translation>
    </message>
    <message>
        <source>Pobierz PDF (A4)</source>
        <translation>Télécharger le PDF (A4)</translation>
    </message>
    <message>
        <source>Pobierz plik PDF</source>
        <translation>Télécharger le fichier PDF</translation>
    </message>
    <message>
        <source>Podgląd aktywnego linku rezygnacji (unsubscribe).</source>
        <translation>Aperçu du lien de désinscription actif.</translation>
    </message>
    <message>
        <source>Podgląd formularza wpłaty dla parafianina</source>
        <translation>Aperçu du formulaire de don du paroissien</translation>
    </message>
    <message>
        <source>Podgląd i wysyłka</source>
        <translation>Aperçu et envoi</translation>
    </message>
    <message>
        <source>Potwierdzenie wysyłki</source>
        <translation>Confirmation d&apos;envoi</translation>
    </message>
    <message>
        <source>Przygotowano wydruk PDF biuletynu A4 do pobrania!</source>
        <translation>Le PDF A4 du bulletin est prêt à être téléchargé !</translation>
    </message>
    <message>
        <source>Skopiowano kod widgetu do schowka!</source>
        <translation>Code du widget copié dans le presse-papiers !</translation>
    </message>
    <message>
        <source>Skopiowano treść ogłoszeń do schowka!</source>
        <translation>Annonces copiées dans le presse-papiers !</translation>
    </message>
    <message>
        <source>Skopiuj kod widgetu do schowka</source>
        <translation>Copier le code du widget dans le presse-papiers</translation>
    </message>
    <message>
        <source>Symulacja płatności</source>
        <translation>Simulation de paiement</translation>
    </message>
    <message>
        <source>Symulacja wpłaty %1 zł zakończona pomyślnie!</source>
        <translation>Simulation d&apos;un paiement de %1 zł réussie !</translation>
    </message>
    <message>
        <source>Symuluj wpłatę BLIK</source>
        <translation>Simuler un paiement BLIK</translation>
    </message>
    <message>
        <source>Szata i kolor liturgiczny</source>
        <translation>Habit et couleur liturgique</translation>
    </message>
    <message>
        <source>Tak wygląda formularz wpłaty dla parafianina po kliknięciu w link w biuletynie:</source>
        <translation>Voici le formulaire de don que voit un paroissien après avoir cliqué sur le lien du bulletin :</translation>
    </message>
    <message>
        <source>Temat wiadomości e-mail</source>
        <translation>Objet de l&apos;e-mail</translation>
    </message>
    <message>
        <source>Treść wiadomości</source>
        <translation>Contenu du message</translation>
    </message>
    <message>
        <source>Tytuł: %1</source>
        <translation>Titre : %1</translation>
    </message>
    <message>
        <source>Wielki Post i Adwent</source>
        <translation>Carême et Avent</translation>
    </message>
    <message>
        <source>Wklej ten kod na stronę parafii, aby automatycznie zbierać zgłoszenia parafian</source>
        <translation>Collez ce code sur le site de la paroisse pour recueillir automatiquement les inscriptions des paroissiens</translation>
    </message>
    <message>
        <source>Wsparcie online / BLIK</source>
        <translation>Soutien en ligne / BLIK</translation>
    </message>
    <message>
        <source>Wysyłka biuletynu do bazy parafian</source>
        <translation>Envoi du bulletin aux paroissiens</translation>
    </message>
    <message>
        <source>Wyślij biuletyn do parafian</source>
        <translation>Envoyer le bulletin aux paroissiens</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Zatwierdź i wyślij</source>
        <translation>Valider et envoyer</translation>
    </message>
    <message>
        <source>Zesłanie Ducha Świętego i męczennicy</source>
        <translation>Pentecôte et martyrs</translation>
    </message>
    <message>
        <source>Żaden odbiorca na liście nie ma zapisanej zgody RODO. Uzupełnij zgody w zakładce odbiorców.</source>
        <translation>Aucun destinataire de la liste n&apos;a de consentement RGPD enregistré. Complétez les consentements dans l&apos;onglet des destinataires.</translation>
    </message>
    <message>
        <source>• Automatyczne podziękowanie i potwierdzenie</source>
        <translation>• Remerciement et confirmation automatiques</translation>
    </message>
    <message>
        <source>• Bezpośrednio na rachunek parafii</source>
        <translation>• Directement sur le compte de la paroisse</translation>
    </message>
    <message>
        <source>• Płatność: BLIK / Szybki Przelew</source>
        <translation>• Paiement : BLIK / virement instantané</translation>
    </message>
    <message>
        <source>• Szata graficzna: %1</source>
        <translation>• Thème graphique : %1</translation>
    </message>
    <message>
        <source>• Temat: &quot;</source>
        <translation>• Objet : &quot;</translation>
    </message>
    <message>
        <source>• Zgodność z RODO i stopka Sarvel: Tak (100%)</source>
        <translation>• Conformité RGPD et pied de page Sarvel : Oui (100 %)</translation>
    </message>
    <message>
        <source>✎ Edytuj ręcznie</source>
        <translation>✎ Modifier à la main</translation>
    </message>
    <message>
        <source>✓ Zapisz zmiany</source>
        <translation>✓ Enregistrer</translation>
    </message>
    <message>
        <source>Wyślij (%1)</source>
        <translation>Envoyer (%1)</translation>
    </message>
</context>
<context>
    <name>MarketingHubPage</name>
    <message>
        <source>Baza newsletterów</source>
        <translation>Modèles de bulletins</translation>
    </message>
    <message>
        <source>Biuletyn &amp; Generator</source>
        <translation>Bulletin &amp; Générateur</translation>
    </message>
    <message>
        <source>Historia &amp; Zbiórki (%1)</source>
        <translation>Historique &amp; Collectes (%1)</translation>
    </message>
    <message>
        <source>Newslettery</source>
        <translation>Bulletins</translation>
    </message>
    <message>
        <source>Nowy pomysł</source>
        <translation>Nouvelle idée</translation>
    </message>
    <message>
        <source>Odbiorcy (%1)</source>
        <translation>Destinataires (%1)</translation>
    </message>
    <message>
        <source>Otwórz bazę gotowych newsletterów parafialnych</source>
        <translation>Ouvrir les modèles de bulletins paroissiaux</translation>
    </message>
    <message>
        <source>Studio Newslettera Sarvel</source>
        <translation>Studio Newsletter Sarvel</translation>
    </message>
    <message>
        <source>Twórz biuletyny, zbiórki celowe i wysyłaj wiadomości do parafian</source>
        <translation>Créez des bulletins, collectes de fonds et envoyez des messages aux paroissiens</translation>
    </message>
    <message>
        <source>Wróć do ekranu głównego newslettera</source>
        <translation>Retour à l&apos;accueil du bulletin</translation>
    </message>
</context>
<context>
    <name>MarketingHubProvider</name>
    <message>
        <source>Aktualizacja lokalna</source>
        <translation>Mise à jour locale</translation>
    </message>
    <message>
        <source>Asystent Sarvel</source>
        <translation>Assistant Sarvel</translation>
    </message>
    <message>
        <source>Gotowy</source>
        <translation>Prêt</translation>
    </message>
    <message>
        <source>Symulacja</source>
        <translation>Simulation</translation>
    </message>
    <message>
        <source>Szczęść Boże! Wpisz polecenie (np. *„Biuletyn na niedzielę”* lub *„Zbiórka na ogrzewanie”*), aby przygotować treść wiadomości z gotowym wzorcem Sarvel.</source>
        <translation>Que Dieu vous bénisse ! Saisissez une demande (p. ex. *« Bulletin du dimanche »* ou *« Collecte pour le chauffage »*) pour préparer le message à partir d&apos;un modèle Sarvel.</translation>
    </message>
    <message>
        <source>Wysłano</source>
        <translation>Envoyé</translation>
    </message>
    <message>
        <source>Wzorzec załadowany</source>
        <translation>Modèle chargé</translation>
    </message>
    <message>
        <source>Zaktualizowano projekt biuletynu parafialnego na podstawie podanych wytycznych.</source>
        <translation>Le projet de bulletin paroissial a été mis à jour selon vos consignes.</translation>
    </message>
    <message>
        <source>Zastosowano wzorzec **„%1”**. Zaktualizowano treść wiadomości, temat i moduł wpłat w podglądzie. Możesz teraz dostosować tekst lub przejść do wysyłki.</source>
        <translation>Modèle **« %1 »** appliqué. Le contenu, l&apos;objet et le module de dons ont été mis à jour dans l&apos;aperçu. Vous pouvez maintenant ajuster le texte ou passer à l&apos;envoi.</translation>
    </message>
    <message>
        <source>⚠️ **Biuletyn nie został wysłany.** Żaden kanał pocztowy nie przyjął wiadomości – była to tylko symulacja lokalna (0 z %1 odbiorców). Sprawdź konfigurację serwera mailingowego Sarvel.</source>
        <translation>⚠️ **Le bulletin n&apos;a pas été envoyé.** Aucun canal de messagerie n&apos;a accepté le message – ce n&apos;était qu&apos;une simulation locale (0 sur %1 destinataires). Vérifiez la configuration du serveur d&apos;envoi Sarvel.</translation>
    </message>
    <message>
        <source>🎉 **Biuletyn został pomyślnie wysłany do %1 odbiorców!**

Wiadomość trafiła do skrzynek parafian zgodnie ze standardem `%2` i linkami RODO. Statystyki otwarć i doręczeń są monitorowane w zakładce *Historia i Zbiórki*.</source>
        <translation>🎉 **Le bulletin a bien été envoyé à %1 destinataires !**

Le message est arrivé dans les boîtes des paroissiens selon la norme `%2` avec les liens RGPD. Les statistiques d&apos;ouverture et de remise sont suivies dans l&apos;onglet *Historique &amp; Collectes*.</translation>
    </message>
</context>
<context>
    <name>MarketingSubscribersTab</name>
    <message>
        <source>Adres e-mail</source>
        <translation>Adresse e-mail</translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Baza newslettera jest pusta. Dodaj pierwszego odbiorcę lub zaimportuj parafian bezpośrednio z kartoteki.</source>
        <translation>La liste de diffusion est vide. Ajoutez un premier destinataire ou importez directement depuis le registre paroissial.</translation>
    </message>
    <message>
        <source>Brak odbiorców biuletynu</source>
        <translation>Aucun destinataire du bulletin</translation>
    </message>
    <message>
        <source>Brak odbiorców do wyeksportowania.</source>
        <translation>Aucun destinataire à exporter.</translation>
    </message>
    <message>
        <source>Brak rodzin w kartotece parafialnej do zaimportowania.</source>
        <translation>Aucune famille trouvée dans le registre paroissial à importer.</translation>
    </message>
    <message>
        <source>Brak wyników wyszukiwania</source>
        <translation>Aucun résultat</translation>
    </message>
    <message>
        <source>Brak zgody RODO</source>
        <translation>Pas de consentement RGPD</translation>
    </message>
    <message>
        <source>Błąd wysyłki wiadomości testowej.</source>
        <translation>Échec de l&apos;envoi de l&apos;e-mail de test.</translation>
    </message>
    <message>
        <source>Czy na pewno chcesz usunąć %1</source>
        <translation>Voulez-vous vraiment supprimer %1</translation>
    </message>
    <message>
        <source>Darczyńcy</source>
        <translation>Donateurs</translation>
    </message>
    <message>
        <source>Dodaj Odbiorcę do Biuletynu</source>
        <translation>Ajouter un destinataire au bulletin</translation>
    </message>
    <message>
        <source>Dodaj nowego odbiorcę biuletynu</source>
        <translation>Ajouter un nouveau destinataire au bulletin</translation>
    </message>
    <message>
        <source>Dodaj odbiorcę</source>
        <translation>Ajouter destinataire</translation>
    </message>
    <message>
        <source>Dodaj odbiorcę</source>
        <comment>Add recipient</comment>
        <translation>Ajouter le destinataire</translation>
    </message>
    <message>
        <source>Dodano odbiorcę do bazy biuletynu!</source>
        <translation>Destinataire ajouté à la liste du bulletin !</translation>
    </message>
    <message>
        <source>Dodano w kancelarii</source>
        <translation>Ajouté au secrétariat</translation>
    </message>
    <message>
        <source>Dzisiaj</source>
        <translation>Aujourd&apos;hui</translation>
    </message>
    <message>
        <source>Edytuj Dane Odbiorcy</source>
        <translation>Modifier les détails du destinataire</translation>
    </message>
    <message>
        <source>Edytuj dane odbiorcy</source>
        <translation>Modifier les données du destinataire</translation>
    </message>
    <message>
        <source>Eksport</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Eksportuj listę odbiorców do CSV</source>
        <translation>Exporter la liste des destinataires en CSV</translation>
    </message>
    <message>
        <source>Grupa parafialna</source>
        <translation>Groupe paroissial</translation>
    </message>
    <message>
        <source>Grupy modlitewne</source>
        <translation>Groupes de prière</translation>
    </message>
    <message>
        <source>Imię i nazwisko</source>
        <translation>Nom et prénom</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Import z Kartoteki</source>
        <translation>Import du Registre</translation>
    </message>
    <message>
        <source>Importuj parafian z kartoteki</source>
        <translation>Importer les paroissiens depuis le registre</translation>
    </message>
    <message>
        <source>Importuj z Kartoteki</source>
        <translation>Importer du Registre</translation>
    </message>
    <message>
        <source>Kartoteka Parafialna</source>
        <translation>Fichier paroissial</translation>
    </message>
    <message>
        <source>Nie znaleziono odbiorców odpowiadających podanym kryteriom.</source>
        <translation>Aucun destinataire ne correspond aux critères de recherche.</translation>
    </message>
    <message>
        <source>Parafianie</source>
        <translation>Paroissiens</translation>
    </message>
    <message>
        <source>Pomyślnie zaimportowano %1 nowych adresów e-mail z kartoteki parafialnej!</source>
        <translation>Importation réussie de %1 nouvelles adresses e-mail depuis le registre !</translation>
    </message>
    <message>
        <source>Rada Parafialna</source>
        <translation>Conseil Paroissial</translation>
    </message>
    <message>
        <source>Skopiowano listę subskrybentów CSV do schowka!</source>
        <translation>Liste des abonnés CSV copiée dans le presse-papiers !</translation>
    </message>
    <message>
        <source>Szukaj odbiorcy po nazwisku, e-mailu lub grupie...</source>
        <translation>Rechercher un destinataire par nom, e-mail ou groupe...</translation>
    </message>
    <message>
        <source>Usunięto %1 z listy odbiorców.</source>
        <translation>Suppression de %1 de la liste des destinataires effectuée.</translation>
    </message>
    <message>
        <source>Usunąć odbiorcę?</source>
        <translation>Supprimer le destinataire ?</translation>
    </message>
    <message>
        <source>Usuń odbiorcę</source>
        <translation>Supprimer le destinataire</translation>
    </message>
    <message>
        <source>Usuń odbiorcę</source>
        <comment>Remove recipient</comment>
        <translation>Supprimer le destinataire</translation>
    </message>
    <message>
        <source>Wprowadź dane odbiorcy biuletynu</source>
        <translation>Saisissez les coordonnées du destinataire du bulletin</translation>
    </message>
    <message>
        <source>Wspólnoty i Grupy</source>
        <translation>Communautés et Groupes</translation>
    </message>
    <message>
        <source>Wszyscy odbiorcy</source>
        <translation>Tous les destinataires</translation>
    </message>
    <message>
        <source>Wszyscy parafianie z podanymi adresami e-mail znajdują się już w bazie biuletynu.</source>
        <translation>Tous les paroissiens avec adresse e-mail sont déjà dans la liste de diffusion.</translation>
    </message>
    <message>
        <source>Wszystkie</source>
        <translation>Tous</translation>
    </message>
    <message>
        <source>Wysłano wiadomość testową na adres: %1</source>
        <translation>E-mail de test envoyé à : %1</translation>
    </message>
    <message>
        <source>Wyślij testowy biuletyn do tego odbiorcy</source>
        <translation>Envoyer un bulletin de test à ce destinataire</translation>
    </message>
    <message>
        <source>Zaktualizowano dane odbiorcy!</source>
        <translation>Données du destinataire mises à jour !</translation>
    </message>
    <message>
        <source>Zapisz</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Zarządzanie kancelarii</source>
        <translation>Gestion du secrétariat</translation>
    </message>
    <message>
        <source>Zgoda RODO potwierdzona przez odbiorcę</source>
        <translation>Consentement RGPD confirmé par le destinataire</translation>
    </message>
    <message>
        <source>Zgody RODO</source>
        <translation>Consentements RGPD</translation>
    </message>
    <message>
        <source>z bazy newslettera?</source>
        <translation>de la liste du bulletin ?</translation>
    </message>
    <message>
        <source>Źródło</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>✓ RODO OK</source>
        <translation>✓ RGPD OK</translation>
    </message>
    <message>
        <source>Brak zgody RODO – biuletyn nie zostanie wysłany</source>
        <translation>Pas de consentement RGPD – le bulletin ne sera pas envoyé</translation>
    </message>
    <message>
        <source>Biuletyn trafia tylko do odbiorców z potwierdzoną zgodą RODO.</source>
        <translation>Le bulletin n’est envoyé qu’aux destinataires ayant confirmé leur consentement RGPD.</translation>
    </message>
</context>
<context>
    <name>MarriageCertificateTestWidget</name>
    <message>
        <source>Test numeru świadectwa małżeństwa</source>
        <translation>Test du numéro de certificat de mariage</translation>
    </message>
    <message>
        <source>Wprowadź testowe dane i sprawdź czy numer świadectwa jest poprawnie zapisywany w bazie danych.</source>
        <translation>Saisissez des données de test et vérifiez que le numéro de certificat est correctement enregistré dans la base de données.</translation>
    </message>
    <message>
        <source>Numer świadectwa</source>
        <translation>Numéro de certificat</translation>
    </message>
    <message>
        <source>Wprowadź numer świadectwa do testu</source>
        <translation>Saisissez un numéro de certificat à tester</translation>
    </message>
    <message>
        <source>Testowanie...</source>
        <translation>Test en cours...</translation>
    </message>
    <message>
        <source>Uruchom test</source>
        <translation>Lancer le test</translation>
    </message>
    <message>
        <source>Test zapisze w księdze małżeństw prawdziwy wpis testowy (Test Husband i Test Wife), który pozostanie w rejestrze do ręcznego usunięcia.</source>
        <translation>Le test enregistre une vraie entrée de test (Test Husband et Test Wife) dans le registre des mariages, qui y reste jusqu&apos;à sa suppression manuelle.</translation>
    </message>
    <message>
        <source>Zapis testowego małżeństwa</source>
        <translation>Enregistrement d&apos;un mariage de test</translation>
    </message>
    <message>
        <source>Zapis odrzucony: %1</source>
        <translation>Enregistrement refusé : %1</translation>
    </message>
    <message>
        <source>✅ Małżeństwo zapisane pomyślnie!
ID: %1
Numer świadectwa: %2</source>
        <translation>✅ Mariage enregistré avec succès !
ID : %1
Numéro de certificat : %2</translation>
    </message>
    <message>
        <source>Nieoczekiwany błąd: %1</source>
        <translation>Erreur inattendue : %1</translation>
    </message>
    <message>
        <source>Błąd weryfikacji: %1</source>
        <translation>Erreur de vérification : %1</translation>
    </message>
    <message>
        <source>🔍 WERYFIKACJA ZAKOŃCZONA: ✅ WSZYSTKO SIĘ ZGADZA
Numer świadectwa: ✅ %1</source>
        <translation>🔍 VÉRIFICATION TERMINÉE : ✅ TOUT CONCORDE
Numéro de certificat : ✅ %1</translation>
    </message>
    <message>
        <source>🔍 WERYFIKACJA ZAKOŃCZONA: ❌ NIEZGODNOŚCI
Numer świadectwa: ❌ %1</source>
        <translation>🔍 VÉRIFICATION TERMINÉE : ❌ DIVERGENCES
Numéro de certificat : ❌ %1</translation>
    </message>
    <message>
        <source>Błąd podczas weryfikacji: %1</source>
        <translation>Erreur pendant la vérification : %1</translation>
    </message>
</context>
<context>
    <name>MarriageEditDialog</name>
    <message>
        <source>Bieżąca parafia</source>
        <translation>Paroisse actuelle</translation>
    </message>
    <message>
        <source>Brak ID parafii! Ukończ konfigurację parafii.</source>
        <translation>Aucun identifiant de paroisse ! Terminez la configuration de la paroisse.</translation>
    </message>
    <message>
        <source>Dodaj wpis ślubu</source>
        <translation>Ajouter un acte de mariage</translation>
    </message>
    <message>
        <source>Edytuj wpis ślubu</source>
        <translation>Modifier l&apos;acte de mariage</translation>
    </message>
    <message>
        <source>Inne</source>
        <translation>Autre</translation>
    </message>
    <message>
        <source>Inny</source>
        <translation>Autre</translation>
    </message>
    <message>
        <source>Kapłan (parafia)</source>
        <translation>Prêtre (paroisse)</translation>
    </message>
    <message>
        <source>Kapłan udzielający</source>
        <translation>Prêtre célébrant</translation>
    </message>
    <message>
        <source>Miejsce ślubu</source>
        <translation>Lieu du mariage</translation>
    </message>
    <message>
        <source>Pan Młody (Imię i nazwisko)</source>
        <translation>Marié (nom et prénom)</translation>
    </message>
    <message>
        <source>Panna Młoda (Imię i nazwisko)</source>
        <translation>Mariée (nom et prénom)</translation>
    </message>
    <message>
        <source>nazwa, adres</source>
        <translation>nom, adresse</translation>
    </message>
</context>
<context>
    <name>MarriagePreviewDialog</name>
    <message>
        <source>%1 i %2</source>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>Adnotacje metrykalne, dyspensy i licencje</source>
        <translation>Annotations, dispenses et licences</translation>
    </message>
    <message>
        <source>Akt Małżeństwa</source>
        <translation>Acte de mariage</translation>
    </message>
    <message>
        <source>Akt małżeństwa nr %1 • Data ślubu: %2</source>
        <translation>Acte de mariage n° %1 • Date du mariage : %2</translation>
    </message>
    <message>
        <source>Akt małżeństwa został zsynchronizowany z bazą w chmurze.</source>
        <translation>L&apos;acte de mariage a été synchronisé avec la base en ligne.</translation>
    </message>
    <message>
        <source>Akt małżeństwa zsynchronizowany z bazą w chmurze</source>
        <translation>Acte de mariage synchronisé avec la base en ligne</translation>
    </message>
    <message>
        <source>Akt nr: %1</source>
        <translation>Acte n° : %1</translation>
    </message>
    <message>
        <source>Brak odnotowanych dat zapowiedzi</source>
        <translation>Aucune date de publication des bans</translation>
    </message>
    <message>
        <source>Dane sakramentu małżeństwa</source>
        <translation>Le sacrement du mariage</translation>
    </message>
    <message>
        <source>Data urodzenia</source>
        <translation>Date de naissance</translation>
    </message>
    <message>
        <source>Data ślubu</source>
        <translation>Date du mariage</translation>
    </message>
    <message>
        <source>Daty ogłoszenia zapowiedzi przedślubnych</source>
        <translation>Dates de publication des bans</translation>
    </message>
    <message>
        <source>Edytuj małżeństwo</source>
        <translation>Modifier le mariage</translation>
    </message>
    <message>
        <source>Imię i nazwisko</source>
        <translation>Nom complet</translation>
    </message>
    <message>
        <source>Kliknij, aby natychmiast zsynchronizować ten akt z bazą w chmurze</source>
        <translation>Cliquez pour synchroniser cet acte avec la base en ligne</translation>
    </message>
    <message>
        <source>Miejsce urodzenia</source>
        <translation>Lieu de naissance</translation>
    </message>
    <message>
        <source>Miejsce zawarcia małżeństwa</source>
        <translation>Lieu du mariage</translation>
    </message>
    <message>
        <source>Nie udało się zsynchronizować aktu małżeństwa. Sprawdź połączenie z siecią.</source>
        <translation>L&apos;acte de mariage n&apos;a pas pu être synchronisé. Vérifiez la connexion.</translation>
    </message>
    <message>
        <source>Numer aktu małżeństwa</source>
        <translation>Numéro de l&apos;acte de mariage</translation>
    </message>
    <message>
        <source>Oblubienica (Żona)</source>
        <translation>Épouse</translation>
    </message>
    <message>
        <source>Oblubieniec (Mąż)</source>
        <translation>Époux</translation>
    </message>
    <message>
        <source>Szafarz sakramentu (Kapłan)</source>
        <translation>Ministre du sacrement (prêtre)</translation>
    </message>
    <message>
        <source>Wystąpił błąd podczas synchronizacji aktu małżeństwa.</source>
        <translation>Une erreur s&apos;est produite lors de la synchronisation de l&apos;acte de mariage.</translation>
    </message>
    <message>
        <source>Wyznanie</source>
        <translation>Religion</translation>
    </message>
    <message>
        <source>Zapowiedzi przedślubne i adnotacje kanoniczne</source>
        <translation>Bans et annotations canoniques</translation>
    </message>
    <message>
        <source>Ślub: %1</source>
        <translation>Mariage : %1</translation>
    </message>
    <message>
        <source>Świadek męża</source>
        <translation>Témoin de l&apos;époux</translation>
    </message>
    <message>
        <source>Świadek żony</source>
        <translation>Témoin de l&apos;épouse</translation>
    </message>
    <message>
        <source>Świadkowie ślubu</source>
        <translation>Témoins du mariage</translation>
    </message>
</context>
<context>
    <name>MarriageProviders</name>
    <message>
        <source>Brak skonfigurowanej parafii – nie można wczytać małżeństw.</source>
        <translation>Aucune paroisse configurée – impossible de charger les mariages.</translation>
    </message>
    <message numerus="yes">
        <source>Cofnij import małżeństw (%n rekordów)</source>
        <translation>
            <numerusform>Annuler l&apos;importation des mariages (%n enregistrement)</numerusform>
            <numerusform>Annuler l&apos;importation des mariages (%n enregistrements)</numerusform>
        </translation>
    </message>
    <message>
        <source>Nie udało się cofnąć importu małżeństw.</source>
        <translation>Impossible d&apos;annuler l&apos;importation des mariages.</translation>
    </message>
    <message>
        <source>Nie udało się przywrócić usuniętych wpisów małżeństw.</source>
        <translation>Impossible de rétablir les actes de mariage supprimés.</translation>
    </message>
    <message>
        <source>Usunięto małżeństwo</source>
        <translation>Mariage supprimé</translation>
    </message>
</context>
<context>
    <name>MarriagesListPage</name>
    <message>
        <source>Brak małżeństw do wydruku.</source>
        <translation>Aucun mariage à imprimer.</translation>
    </message>
    <message>
        <source>Brak małżeństw do wyeksportowania.</source>
        <translation>Aucun mariage à exporter.</translation>
    </message>
    <message>
        <source>Błąd generowania: %1</source>
        <translation>Erreur de génération : %1</translation>
    </message>
    <message>
        <source>Dane małżeństw nie są jeszcze załadowane.</source>
        <translation>Les mariages ne sont pas encore chargés.</translation>
    </message>
    <message>
        <source>Data ślubu: %1</source>
        <translation>Date du mariage : %1</translation>
    </message>
    <message>
        <source>Kapłan: %1</source>
        <translation>Prêtre : %1</translation>
    </message>
    <message>
        <source>Lista małżeństw (PDF)</source>
        <translation>Liste des mariages (PDF)</translation>
    </message>
    <message>
        <source>Miejsce: %1</source>
        <translation>Lieu : %1</translation>
    </message>
    <message>
        <source>Mąż: %1</source>
        <translation>Époux : %1</translation>
    </message>
    <message>
        <source>Numer aktu małżeństwa: %1</source>
        <translation>Numéro d’acte de mariage : %1</translation>
    </message>
    <message numerus="yes">
        <source>Pomyślnie dodano %n aktów małżeństwa do księgi.</source>
        <translation>
            <numerusform>%n acte de mariage ajouté au registre.</numerusform>
            <numerusform>%n actes de mariage ajoutés au registre.</numerusform>
        </translation>
    </message>
    <message>
        <source>Wybierz dokument do wygenerowania dla wybranej kartoteki małżeństw.</source>
        <translation>Choisissez le document à générer pour la fiche de mariage choisie.</translation>
    </message>
    <message>
        <source>Wybierz wydruk małżeństwa</source>
        <translation>Choisir une impression de mariage</translation>
    </message>
    <message>
        <source>Wydruki małżeństw</source>
        <translation>Impressions de mariage</translation>
    </message>
    <message>
        <source>Zestawienie całej kartoteki (A4)</source>
        <translation>Liste de tout le fichier (A4)</translation>
    </message>
    <message>
        <source>Żona: %1</source>
        <translation>Épouse : %1</translation>
    </message>
</context>
<context>
    <name>MarriagesPrintScope</name>
    <message>
        <source>Anuluj</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Cała księga</source>
        <translation>Registre entier</translation>
    </message>
    <message>
        <source>Drukuj listę małżeństw</source>
        <translation>Imprimer la liste des mariages</translation>
    </message>
    <message>
        <source>Przefiltrowana lista</source>
        <translation>Liste filtrée</translation>
    </message>
    <message numerus="yes">
        <source>Tylko aktualnie widoczne pozycje (%n rekordów)</source>
        <translation>
            <numerusform>Uniquement les entrées affichées (%n enregistrement)</numerusform>
            <numerusform>Uniquement les entrées affichées (%n enregistrements)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Wszystkie akty małżeństwa (%n rekordów)</source>
        <translation>
            <numerusform>Tous les actes de mariage (%n enregistrement)</numerusform>
            <numerusform>Tous les actes de mariage (%n enregistrements)</numerusform>
        </translation>
    </message>
    <message>
        <source>Wybór zakresu danych do zestawienia PDF</source>
        <translation>Étendue des données de la liste PDF</translation>
    </message>
    <message>
        <source>Wykryto aktywne filtry wyszukiwania. Wybierz zakres danych do wydruku:</source>
        <translation>Des filtres de recherche sont actifs. Choisissez les données à imprimer :</translation>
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
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Brak wybranej parafii</source>
        <translation>Aucune paroisse choisie</translation>
    </message>
    <message>
        <source>Błąd zapisu: %1</source>
        <translation>Échec de l&apos;enregistrement : %1</translation>
    </message>
    <message>
        <source>Czw</source>
        <translation>Jeu</translation>
    </message>
    <message>
        <source>Data do (opcjonalnie)</source>
        <translation>Date de fin (facultative)</translation>
    </message>
    <message>
        <source>Data od</source>
        <translation>Date de début</translation>
    </message>
    <message>
        <source>Dni tygodnia *</source>
        <translation>Jours de la semaine *</translation>
    </message>
    <message>
        <source>Dodaj mszę świętą</source>
        <translation>Ajouter une messe</translation>
    </message>
    <message>
        <source>Edytuj mszę świętą</source>
        <translation>Modifier la messe</translation>
    </message>
    <message>
        <source>Godzina jest wymagana</source>
        <translation>L&apos;heure est obligatoire</translation>
    </message>
    <message>
        <source>Harmonogram stałych i okresowych nabożeństw</source>
        <translation>Horaire des offices réguliers et saisonniers</translation>
    </message>
    <message>
        <source>Nazwa / opis (np. Msza dla dzieci)</source>
        <translation>Nom / description (p. ex. messe des enfants)</translation>
    </message>
    <message>
        <source>Nd</source>
        <translation>Dim</translation>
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
        <translation>Sam</translation>
    </message>
    <message>
        <source>Wt</source>
        <translation>Mar</translation>
    </message>
    <message>
        <source>Wybierz co najmniej jeden dzień tygodnia</source>
        <translation>Choisissez au moins un jour de la semaine</translation>
    </message>
    <message>
        <source>Wybierz godzinę *</source>
        <translation>Choisir l&apos;heure *</translation>
    </message>
    <message>
        <source>Zapisano. Dodaj kolejną.</source>
        <translation>Enregistré. Ajoutez la suivante.</translation>
    </message>
    <message>
        <source>Zapisz i dodaj kolejną</source>
        <translation>Enregistrer et en ajouter une autre</translation>
    </message>
    <message>
        <source>Zapisz mszę</source>
        <translation>Enregistrer la messe</translation>
    </message>
    <message>
        <source>nieznany błąd</source>
        <translation>erreur inconnue</translation>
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
        <translation>Active</translation>
    </message>
    <message>
        <source>Brak wybranej parafii</source>
        <translation>Aucune paroisse choisie</translation>
    </message>
    <message>
        <source>Błąd zapisu: %1</source>
        <translation>Échec de l&apos;enregistrement : %1</translation>
    </message>
    <message>
        <source>Data do (opcjonalnie)</source>
        <translation>Date de fin (facultative)</translation>
    </message>
    <message>
        <source>Data od</source>
        <translation>Date de début</translation>
    </message>
    <message>
        <source>Dni tygodnia *</source>
        <translation>Jours de la semaine *</translation>
    </message>
    <message>
        <source>Dodaj godzinę Mszy</source>
        <translation>Ajouter un horaire de messe</translation>
    </message>
    <message>
        <source>Edytuj godzinę Mszy</source>
        <translation>Modifier l&apos;horaire de la messe</translation>
    </message>
    <message>
        <source>Godzina jest wymagana</source>
        <translation>L&apos;heure est obligatoire</translation>
    </message>
    <message>
        <source>Godzina mszy *</source>
        <translation>Heure de la messe *</translation>
    </message>
    <message>
        <source>Okres obowiązywania</source>
        <translation>Période de validité</translation>
    </message>
    <message>
        <source>Wybierz</source>
        <translation>Choisir</translation>
    </message>
    <message>
        <source>Wybierz co najmniej jeden dzień tygodnia</source>
        <translation>Choisissez au moins un jour de la semaine</translation>
    </message>
    <message>
        <source>Wybierz godzinę</source>
        <translation>Choisir l&apos;heure</translation>
    </message>
    <message>
        <source>Zapisz</source>
        <translation>Enregistrer</translation>
    </message>
</context>
<context>
    <name>MassScheduleStore</name>
    <message>
        <source>Codziennie</source>
        <translation>Tous les jours</translation>
    </message>
    <message>
        <source>Dni powszednie (Pon–Sob)</source>
        <translation>Jours de semaine (lun.–sam.)</translation>
    </message>
    <message>
        <source>Niedziele i uroczystości</source>
        <translation>Dimanches et solennités</translation>
    </message>
</context>
<context>
    <name>MassTimePicker</name>
    <message>
        <source>Anuluj</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Podaj godzinę jako GG:MM</source>
        <translation>Indiquez l&apos;heure au format HH:MM</translation>
    </message>
    <message>
        <source>Wybierz godzinę</source>
        <translation>Choisir l&apos;heure</translation>
    </message>
</context>
<context>
    <name>MassesListPage</name>
    <message>
        <source>Brak mszy w grafiku</source>
        <translation>Aucune messe au planning</translation>
    </message>
    <message>
        <source>Dodaj mszę</source>
        <translation>Ajouter une messe</translation>
    </message>
    <message>
        <source>Dodaj nową godzinę mszy świętej</source>
        <translation>Ajouter un nouvel horaire de messe</translation>
    </message>
    <message>
        <source>Edytuj</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Godziny i grafik Mszy Świętych</source>
        <translation>Horaires et planning des messes</translation>
    </message>
    <message>
        <source>Godziny mszy świętych</source>
        <translation>Horaires des messes</translation>
    </message>
    <message>
        <source>Oczekiwanie na parafię</source>
        <translation>En attente de la paroisse</translation>
    </message>
    <message>
        <source>Od</source>
        <translation>Du</translation>
    </message>
    <message>
        <source>Pomyślnie zapisano godzinę mszy świętej.</source>
        <translation>Horaire de messe enregistré avec succès.</translation>
    </message>
    <message>
        <source>Prosimy o chwilę cierpliwości, wczytujemy teraz Twoje dane...</source>
        <translation>Veuillez patienter un instant, chargement de vos données...</translation>
    </message>
    <message>
        <source>Trwa ładowanie danych Twojej parafii...</source>
        <translation>Chargement des données de votre paroisse...</translation>
    </message>
    <message>
        <source>Ustawienia zostały pomyślnie zapisane</source>
        <translation>Paramètres enregistrés avec succès</translation>
    </message>
    <message>
        <source>Usuń</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Wczytywanie godzin mszy...</source>
        <translation>Chargement des horaires des messes...</translation>
    </message>
    <message>
        <source>Wyłącz</source>
        <translation>Désactiver</translation>
    </message>
    <message>
        <source>Zarządzaj grafikiem</source>
        <translation>Gérer les horaires</translation>
    </message>
    <message>
        <source>Zdefiniuj stały grafik nabożeństw i mszy świętych.</source>
        <translation>Définissez les horaires réguliers des offices et des saintes messes.</translation>
    </message>
    <message>
        <source>do</source>
        <translation>au</translation>
    </message>
</context>
<context>
    <name>MassesManagementDialog</name>
    <message>
        <source>Brak Mszy spełniających wybrane kryterium filtra.</source>
        <translation>Aucune messe ne correspond au filtre choisi.</translation>
    </message>
    <message>
        <source>Brak godzin Mszy Świętych</source>
        <translation>Aucun horaire de messe</translation>
    </message>
    <message>
        <source>Czy na pewno chcesz usunąć Mszę Świętą o godz. %1?
Ta operacja usunie ją z harmonogramu parafii.</source>
        <translation>Voulez-vous vraiment supprimer la messe de %1 ?
Elle sera retirée de l&apos;horaire de la paroisse.</translation>
    </message>
    <message>
        <source>Dni powszednie</source>
        <translation>Jours de semaine</translation>
    </message>
    <message>
        <source>Do %1</source>
        <translation>Jusqu&apos;au %1</translation>
    </message>
    <message>
        <source>Dodaj pierwszą Mszę</source>
        <translation>Ajouter la première messe</translation>
    </message>
    <message>
        <source>Edytuj parametry Mszy</source>
        <translation>Modifier les paramètres de la messe</translation>
    </message>
    <message>
        <source>Godzina Mszy została usunięta</source>
        <translation>L&apos;horaire de la messe a été supprimé</translation>
    </message>
    <message>
        <source>Godziny i grafik Mszy Świętych</source>
        <translation>Horaires et planning des messes</translation>
    </message>
    <message>
        <source>Harmonogram stałych nabożeństw parafialnych dla kancelarii i wiernych</source>
        <translation>Les offices réguliers de la paroisse, pour le secrétariat et les fidèles</translation>
    </message>
    <message>
        <source>Kliknij, aby aktywować</source>
        <translation>Cliquez pour l&apos;activer</translation>
    </message>
    <message>
        <source>Kliknij, aby zawiesić tę Mszę</source>
        <translation>Cliquez pour suspendre cette messe</translation>
    </message>
    <message>
        <source>Msza niedzielna</source>
        <translation>Messe dominicale</translation>
    </message>
    <message>
        <source>Msza św. powszednia</source>
        <translation>Messe de semaine</translation>
    </message>
    <message>
        <source>Niedziela</source>
        <translation>Dimanche</translation>
    </message>
    <message>
        <source>Niedziele</source>
        <translation>Dimanches</translation>
    </message>
    <message>
        <source>Nowa Msza</source>
        <translation>Nouvelle messe</translation>
    </message>
    <message>
        <source>Pobieranie harmonogramu parafialnego</source>
        <translation>Récupération de l&apos;horaire paroissial</translation>
    </message>
    <message>
        <source>Pomyślnie dodano godzinę Mszy Świętej</source>
        <translation>L&apos;horaire de la messe a été ajouté</translation>
    </message>
    <message>
        <source>Usunięcie godziny Mszy</source>
        <translation>Suppression d&apos;un horaire de messe</translation>
    </message>
    <message>
        <source>Usuń</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Usuń z grafiku</source>
        <translation>Retirer de l&apos;horaire</translation>
    </message>
    <message>
        <source>W parafii nie skonfigurowano jeszcze stałego grafiku nabożeństw.</source>
        <translation>La paroisse n&apos;a pas encore d&apos;horaire régulier des offices.</translation>
    </message>
    <message>
        <source>Wczytywanie godzin Mszy...</source>
        <translation>Chargement des horaires des messes...</translation>
    </message>
    <message>
        <source>Wszystkie</source>
        <translation>Toutes</translation>
    </message>
    <message>
        <source>Wybierz lub skonfiguruj parafię, aby zarządzać Mszami.</source>
        <translation>Choisissez ou configurez une paroisse pour gérer ses messes.</translation>
    </message>
    <message>
        <source>Zaktualizowano harmonogram Mszy Świętej</source>
        <translation>L&apos;horaire de la messe a été mis à jour</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>MassesStep</name>
    <message>
        <source>Brak wybranej parafii</source>
        <translation>Aucune paroisse choisie</translation>
    </message>
    <message>
        <source>Dodaj mszę</source>
        <translation>Ajouter une messe</translation>
    </message>
    <message>
        <source>Dodaj nową stałą godzinę mszy św.</source>
        <translation>Ajouter une nouvelle heure de messe habituelle</translation>
    </message>
    <message>
        <source>Edytuj</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Godziny Mszy Świętych</source>
        <translation>Heures des messes</translation>
    </message>
    <message>
        <source>Od %1</source>
        <translation>Du %1</translation>
    </message>
    <message>
        <source>Skonfiguruj stały porządek nabożeństw i mszy św. w parafii. Godziny posłużą jako baza do rezerwacji intencji mszalnych.</source>
        <translation>Configurez l&apos;horaire habituel des messes de la paroisse. Les heures servent de base aux réservations d&apos;intentions.</translation>
    </message>
    <message>
        <source>Usuń</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Wyłącz</source>
        <translation>Désactiver</translation>
    </message>
    <message>
        <source>Włącz</source>
        <translation>Activer</translation>
    </message>
    <message>
        <source>Zapisano godzinę mszy</source>
        <translation>Heure de messe enregistrée</translation>
    </message>
    <message>
        <source>Zapisano zmiany</source>
        <translation>Modifications enregistrées</translation>
    </message>
    <message>
        <source>do %1</source>
        <translation>au %1</translation>
    </message>
    <message>
        <source>pl</source>
        <translation>fr</translation>
    </message>
</context>
<context>
    <name>MinisterChoice</name>
    <message>
        <source>(proboszcz)</source>
        <translation>(curé)</translation>
    </message>
</context>
<context>
    <name>ModalRoute</name>
    <message>
        <source>Zamknij</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>NewsletterEditorPage</name>
    <message>
        <source>
Kliknij &quot;Dodaj subskrybenta&quot; powyżej, aby wprowadzić odbiorców biuletynu.</source>
        <translation>
Cliquez sur « Ajouter un destinataire » ci-dessus pour saisir les destinataires du bulletin.</translation>
    </message>
    <message>
        <source>
Po zatwierdzeniu i wysłaniu biuletynu w zakładce &quot;Edytor&quot; jego statystyki pojawią się w tym miejscu.</source>
        <translation>
Une fois un bulletin validé et envoyé depuis l&apos;onglet « Éditeur », ses statistiques apparaîtront ici.</translation>
    </message>
    <message>
        <source>1. Liturgia</source>
        <translation>1. Liturgie</translation>
    </message>
    <message>
        <source>2. Duszpasterstwo</source>
        <translation>2. Pastorale</translation>
    </message>
    <message>
        <source>3. Kancelaria &amp; Inwestycje</source>
        <translation>3. Secrétariat &amp; travaux</translation>
    </message>
    <message>
        <source>4. Podziękowania</source>
        <translation>4. Remerciements</translation>
    </message>
    <message>
        <source>Adres e-mail</source>
        <translation>Adresse e-mail</translation>
    </message>
    <message>
        <source>Akapit Tekstu</source>
        <translation>Paragraphe de texte</translation>
    </message>
    <message>
        <source>Aktywni Subskrybenci (</source>
        <translation>Destinataires actifs (</translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Biuletyn</source>
        <translation>Bulletin</translation>
    </message>
    <message>
        <source>Brak subskrybentów na liście</source>
        <translation>Aucun destinataire sur la liste</translation>
    </message>
    <message>
        <source>Brak wysłanych biuletynów w historii</source>
        <translation>Aucun bulletin envoyé dans l&apos;historique</translation>
    </message>
    <message>
        <source>Czy na pewno chcesz wysłać newsletter do %1 aktywnych subskrybentów?</source>
        <translation>Voulez-vous vraiment envoyer le bulletin à %1 destinataires actifs ?</translation>
    </message>
    <message>
        <source>Data: %1 • Status: %2</source>
        <translation>Date : %1 • Statut : %2</translation>
    </message>
    <message>
        <source>Dodaj odbiorcę</source>
        <translation>Ajouter le destinataire</translation>
    </message>
    <message>
        <source>Dodaj pierwszy blok z przybornika po prawej stronie</source>
        <translation>Ajoutez votre premier bloc depuis la boîte à outils à droite</translation>
    </message>
    <message>
        <source>Dodaj przynajmniej jeden blok treści przed wysyłką.</source>
        <translation>Ajoutez au moins un bloc de contenu avant l&apos;envoi.</translation>
    </message>
    <message>
        <source>Dodawanie odbiorcy do biuletynu parafialnego</source>
        <translation>Ajout d&apos;un destinataire au bulletin paroissial</translation>
    </message>
    <message>
        <source>Edytor</source>
        <translation>Éditeur</translation>
    </message>
    <message>
        <source>Formatowanie notatek według standardu KEP</source>
        <translation>Mise en forme des notes selon la norme de la Conférence épiscopale polonaise</translation>
    </message>
    <message>
        <source>Generator Ogłoszeń</source>
        <translation>Générateur d&apos;annonces</translation>
    </message>
    <message>
        <source>Generuj i wstaw</source>
        <translation>Générer et insérer</translation>
    </message>
    <message>
        <source>Grupa parafialna</source>
        <translation>Groupe paroissial</translation>
    </message>
    <message>
        <source>Historia</source>
        <translation>Historique</translation>
    </message>
    <message>
        <source>Imię i nazwisko</source>
        <translation>Nom et prénom</translation>
    </message>
    <message>
        <source>Lektorzy</source>
        <translation>Lecteurs</translation>
    </message>
    <message>
        <source>Nagłówek / Tytuł</source>
        <translation>En-tête / Titre</translation>
    </message>
    <message>
        <source>Nazwa robocza biuletynu</source>
        <translation>Titre de travail du bulletin</translation>
    </message>
    <message>
        <source>Newsletter dodano do kolejki – nie został jeszcze wysłany do odbiorców.</source>
        <translation>Le bulletin a été mis en file d&apos;attente – il n&apos;a pas encore été envoyé aux destinataires.</translation>
    </message>
    <message>
        <source>Nowy subskrybent</source>
        <translation>Nouveau destinataire</translation>
    </message>
    <message>
        <source>Odbiorcy</source>
        <translation>Destinataires</translation>
    </message>
    <message>
        <source>Odbiorcy: %1</source>
        <translation>Destinataires : %1</translation>
    </message>
    <message>
        <source>Ogłoszenia KEP</source>
        <translation>Annonces</translation>
    </message>
    <message>
        <source>Otwartość: %1 | Kliknięcia: %2</source>
        <translation>Taux d&apos;ouverture : %1 | Clics : %2</translation>
    </message>
    <message>
        <source>Parafianie</source>
        <translation>Paroissiens</translation>
    </message>
    <message>
        <source>Podgląd biuletynu</source>
        <translation>Aperçu du bulletin</translation>
    </message>
    <message>
        <source>Podgląd wiadomości</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Przybornik Bloków</source>
        <translation>Boîte à outils de blocs</translation>
    </message>
    <message>
        <source>Przycisk Akcji / Link</source>
        <translation>Bouton d&apos;action / Lien</translation>
    </message>
    <message>
        <source>Przycisk akcji: %1</source>
        <translation>Bouton d&apos;action : %1</translation>
    </message>
    <message>
        <source>Rada Parafialna</source>
        <translation>Conseil paroissial</translation>
    </message>
    <message>
        <source>Schola</source>
        <translation>Schola</translation>
    </message>
    <message>
        <source>Stopka RODO: %1</source>
        <translation>Pied de page RGPD : %1</translation>
    </message>
    <message>
        <source>Szukaj subskrybenta po nazwisku, e-mailu lub grupie...</source>
        <translation>Rechercher un destinataire par nom, e-mail ou groupe...</translation>
    </message>
    <message>
        <source>Temat e-maila dla parafian</source>
        <translation>Objet du courriel pour les paroissiens</translation>
    </message>
    <message>
        <source>Temat: %1</source>
        <translation>Objet : %1</translation>
    </message>
    <message>
        <source>Wpisz notatki (np. środa Popielec msze 8, 10, 18; piątek Droga Krzyżowa 17:15; zbiórka ministrantów w sobotę o 10; taca na dach w niedzielę; podziękowanie za sprzątanie kościoła)...</source>
        <translation>Saisissez des notes (p. ex. mercredi des Cendres messes 8, 10, 18 ; vendredi chemin de croix 17:15 ; réunion des servants samedi à 10 ; quête pour le toit dimanche ; merci pour le ménage de l&apos;église)...</translation>
    </message>
    <message>
        <source>Wpisz treść wiadomości duszpasterskiej...</source>
        <translation>Saisissez le contenu du message pastoral...</translation>
    </message>
    <message>
        <source>Wprowadź luźne notatki lub punkty z życia parafii. Asystent Sarvel sformatuje je w 4 kanoniczne sekcje Konferencji Episkopatu Polski:</source>
        <translation>Saisissez des notes libres ou des points de la vie paroissiale. L&apos;assistant Sarvel les mettra en forme dans les 4 sections canoniques de la Conférence épiscopale polonaise :</translation>
    </message>
    <message>
        <source>Wstępny widok przygotowanej wiadomości e-mail</source>
        <translation>Aperçu de l&apos;e-mail préparé</translation>
    </message>
    <message>
        <source>Wygenerowano ogłoszenia w 4 kanonicznych sekcjach KEP!</source>
        <translation>Annonces générées dans les 4 sections canoniques !</translation>
    </message>
    <message>
        <source>Wysyłka biuletynu</source>
        <translation>Envoi du bulletin</translation>
    </message>
    <message>
        <source>Wyślij biuletyn</source>
        <translation>Envoyer le bulletin</translation>
    </message>
    <message>
        <source>Wyślij biuletyn</source>
        <comment>Send Newsletter</comment>
        <translation>Envoyer le bulletin</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Zdjęcie / Grafika</source>
        <translation>Image / Graphique</translation>
    </message>
    <message>
        <source>Zdjęcie w biuletynie (dopasowane do ekranu)</source>
        <translation>Image du bulletin (adaptée à l&apos;écran)</translation>
    </message>
    <message>
        <source>Zrealizowane Kampanie i Statystyki</source>
        <translation>Campagnes terminées et statistiques</translation>
    </message>
    <message>
        <source>Żywy Różaniec</source>
        <translation>Rosaire vivant</translation>
    </message>
    <message>
        <source>📋 Wklej przykładowe punkty</source>
        <translation>📋 Coller des exemples</translation>
    </message>
    <message>
        <source>Biuletyn Niedzielny</source>
        <translation>Bulletin du dimanche</translation>
    </message>
    <message>
        <source>Słowo Proboszcza i Ogłoszenia Duszpasterskie</source>
        <translation>Mot du curé et annonces paroissiales</translation>
    </message>
    <message>
        <source>👆 Przycisk z linkiem: %1</source>
        <translation>👆 Bouton avec lien : %1</translation>
    </message>
</context>
<context>
    <name>NewsletterHeroInputView</name>
    <message>
        <source>Baza gotowych newsletterów parafialnych</source>
        <translation>Banque de modèles de bulletins paroissiaux</translation>
    </message>
    <message>
        <source>Baza wzorców</source>
        <translation>Modèles</translation>
    </message>
    <message>
        <source>Biuletyn niedzielny</source>
        <translation>Bulletin dominical</translation>
    </message>
    <message>
        <source>Cyfrowy Asystent Biuletynu Parafialnego</source>
        <translation>Assistant Numérique du Bulletin Paroissial</translation>
    </message>
    <message>
        <source>Cyfrowy Asystent redaguje treść biuletynu...</source>
        <translation>L&apos;Assistant Numérique rédige le bulletin...</translation>
    </message>
    <message>
        <source>Generuj biuletyn</source>
        <translation>Générer le bulletin</translation>
    </message>
    <message>
        <source>Ogrzewanie kościoła</source>
        <translation>Chauffage église</translation>
    </message>
    <message>
        <source>Paczka Caritas</source>
        <translation>Colis Caritas</translation>
    </message>
    <message>
        <source>Potrzebuję biuletynu na tę niedzielę ze słowem proboszcza i ogłoszeniami duszpasterskimi.</source>
        <translation>Besoin d&apos;un bulletin pour ce dimanche avec le mot du curé et les annonces.</translation>
    </message>
    <message>
        <source>Przygotuj plan i zapowiedź wizyty duszpasterskiej (kolędy) w domach parafian.</source>
        <translation>Préparez le calendrier et l&apos;annonce des visites pastorales aux familles.</translation>
    </message>
    <message>
        <source>Przygotuj zbiórkę celową na pilny remont dachu i renowację świątyni.</source>
        <translation>Préparez une collecte ciblée pour la réparation urgente du toit de l&apos;église.</translation>
    </message>
    <message>
        <source>Remont dachu</source>
        <translation>Rénovation toiture</translation>
    </message>
    <message>
        <source>Stwórz apel o wsparcie świątecznej paczki Caritas dla potrzebujących rodzin.</source>
        <translation>Créez un appel de soutien pour les colis alimentaires Caritas aux familles défavorisées.</translation>
    </message>
    <message>
        <source>Tutaj wpisz własny pomysł na newsletter parafialny lub wybierz go z bazy gotowych newsletterów</source>
        <translation>Saisissez votre idée de bulletin paroissial ici ou choisissez un modèle prêt</translation>
    </message>
    <message>
        <source>Wizyta duszpasterska</source>
        <translation>Visite pastorale</translation>
    </message>
    <message>
        <source>Zbieram na ogrzewanie kościoła na zimę, przygotuj apel duszpasterski, cel zbiórki i newsletter.</source>
        <translation>Collecte pour le chauffage d&apos;hiver de l&apos;église, préparez un appel pastoral, un objectif et un bulletin.</translation>
    </message>
    <message>
        <source>np. Apel o wsparcie zbiórki na ogrzewanie kościoła na zimowe miesiące...</source>
        <translation>p. ex. Appel à soutenir la collecte pour le chauffage de l&apos;église en hiver...</translation>
    </message>
    <message>
        <source>np. Informacje organizacyjne dla rodziców dzieci I Komunii Świętej i bierzmowania...</source>
        <translation>p. ex. Informations pratiques pour les parents des enfants de la première communion et de la confirmation...</translation>
    </message>
    <message>
        <source>np. Montaż paneli fotowoltaicznych – budujemy samowystarczalną eko-parafię...</source>
        <translation>p. ex. Installation de panneaux solaires – vers une paroisse écologique autonome...</translation>
    </message>
    <message>
        <source>np. Niedzielny biuletyn ze słowem proboszcza i ogłoszeniami duszpasterskimi...</source>
        <translation>p. ex. Bulletin dominical avec le mot du curé et les annonces paroissiales...</translation>
    </message>
    <message>
        <source>np. Podziękowanie parafianom za ofiary na renowację organów piszczałkowych...</source>
        <translation>p. ex. Remerciements aux paroissiens pour leurs dons pour la restauration de l&apos;orgue...</translation>
    </message>
    <message>
        <source>np. Zapowiedź wizyty duszpasterskiej (kolędy) i plan spotkań z rodzinami...</source>
        <translation>p. ex. Annonce de la visite pastorale dans les foyers et planning des rencontres avec les familles...</translation>
    </message>
    <message>
        <source>np. Zaproszenie młodzieży i rodziców na rekolekcje parafialne...</source>
        <translation>p. ex. Invitation des jeunes et des parents à la retraite paroissiale...</translation>
    </message>
    <message>
        <source>np. Zaproszenie na odpust parafialny i festyn integracyjny przy plebanii...</source>
        <translation>p. ex. Invitation à la fête patronale et à la kermesse près du presbytère...</translation>
    </message>
    <message>
        <source>np. Zbiórka celowa na pilny remont zabytkowego dachu i wieży kościoła...</source>
        <translation>p. ex. Collecte pour la réparation urgente du toit historique et du clocher...</translation>
    </message>
    <message>
        <source>np. Świąteczna paczka Caritas i pomoc dla potrzebujących rodzin...</source>
        <translation>p. ex. Colis de Noël Caritas et aide aux familles dans le besoin...</translation>
    </message>
</context>
<context>
    <name>NewsletterTemplatesDialog</name>
    <message>
        <source>%1 gotowych wzorów</source>
        <translation>%1 modèles prêts</translation>
    </message>
    <message>
        <source>Baza Gotowych Newsletterów</source>
        <translation>Bulletins prêts à l&apos;emploi</translation>
    </message>
    <message>
        <source>Biuletyny</source>
        <translation>Bulletins</translation>
    </message>
    <message>
        <source>Caritas i Pomoc</source>
        <translation>Caritas et entraide</translation>
    </message>
    <message>
        <source>Duszpasterstwo</source>
        <translation>Pastorale</translation>
    </message>
    <message>
        <source>Inwestycje</source>
        <translation>Travaux</translation>
    </message>
    <message>
        <source>Nie znaleziono wzorców dla podanych kryteriów</source>
        <translation>Aucun modèle ne correspond à ces critères</translation>
    </message>
    <message>
        <source>Stałe Wsparcie</source>
        <translation>Soutien régulier</translation>
    </message>
    <message>
        <source>Szukaj wzorca (np. ogrzewanie, dach, kolęda)...</source>
        <translation>Rechercher un modèle (p. ex. chauffage, toit, visite pastorale)...</translation>
    </message>
    <message>
        <source>Wszystkie</source>
        <translation>Tous</translation>
    </message>
    <message>
        <source>Wybierz sprawdzony wzorzec duszpasterski, zbiórkę celową lub biuletyn</source>
        <translation>Choisissez un modèle pastoral éprouvé, une collecte ou un bulletin</translation>
    </message>
    <message>
        <source>Wybierz szablon</source>
        <translation>Choisir le modèle</translation>
    </message>
    <message>
        <source>Zbiórki Celowe</source>
        <translation>Collectes</translation>
    </message>
    <message>
        <source>Cel: %1 zł</source>
        <translation>Objectif : %1 PLN</translation>
    </message>
</context>
<context>
    <name>NotificationSettingsDialog</name>
    <message>
        <source>Aplikacje urządzenia</source>
        <translation>Applications de l&apos;appareil</translation>
    </message>
    <message>
        <source>Bramka SMS API</source>
        <translation>Passerelle SMS API</translation>
    </message>
    <message>
        <source>Chmura Sarvel</source>
        <translation>Cloud Sarvel</translation>
    </message>
    <message>
        <source>Dla administratorów IT parafii: podłącz własną skrzynkę pocztową parafii oraz własną bramkę SMS.</source>
        <translation>Pour les administrateurs informatiques : connectez votre boîte paroissiale et passerelle SMS.</translation>
    </message>
    <message>
        <source>Dołącza w stopce elegancką informację o wygenerowaniu wiadomości przez Sarvel na zlecenie parafii.</source>
        <translation>Inclut une note élégante de bas de page indiquant que le message a été généré par Sarvel pour la paroisse.</translation>
    </message>
    <message>
        <source>Hasło / hasło aplikacji</source>
        <translation>Mot de passe / mot de passe d&apos;application</translation>
    </message>
    <message>
        <source>Kanał powiadomień</source>
        <translation>Canal de notifications</translation>
    </message>
    <message>
        <source>Konfiguracja SMTP</source>
        <translation>Configuration SMTP</translation>
    </message>
    <message>
        <source>Nie udało się zapisać haseł w pęku kluczy systemu: %1</source>
        <translation>Impossible d&apos;enregistrer les mots de passe dans le trousseau du système : %1</translation>
    </message>
    <message>
        <source>Otwiera domyślny program pocztowy lub systemową aplikację wiadomości na telefonie z przygotowaną treścią.</source>
        <translation>Ouvre le client de messagerie par défaut ou l&apos;application de messagerie de l&apos;appareil avec le contenu préparé.</translation>
    </message>
    <message>
        <source>Pole nadawcy</source>
        <translation>Champ expéditeur</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port SMTP</translation>
    </message>
    <message>
        <source>Połączenie z serwerem mailingowym Sarvel aktywne i w 100 % sprawne ✓</source>
        <translation>Connexion au serveur de messagerie Sarvel active et opérationnelle à 100 % ✓</translation>
    </message>
    <message>
        <source>Prestiżowa stopka duszpasterska Sarvel</source>
        <translation>Pied de page pastoral Sarvel</translation>
    </message>
    <message>
        <source>Serwer SMTP (host)</source>
        <translation>Serveur SMTP (hôte)</translation>
    </message>
    <message>
        <source>Testuj połączenie</source>
        <translation>Tester la connexion</translation>
    </message>
    <message>
        <source>Token / klucz API SMS</source>
        <translation>Jeton / clé API SMS</translation>
    </message>
    <message>
        <source>Ustawienia kanału powiadomień zostały pomyślnie zapisane.</source>
        <translation>Les paramètres du canal de notification ont été enregistrés avec succès.</translation>
    </message>
    <message>
        <source>Użytkownik / e-mail</source>
        <translation>Utilisateur / e-mail</translation>
    </message>
    <message>
        <source>Wewnętrzny silnik powiadomień Sarvel nie odpowiada bezpośrednio – aktywny automatyczny tryb awaryjny.</source>
        <translation>Le moteur de notification Sarvel interne ne répond pas directement – mode de secours automatique actif.</translation>
    </message>
    <message>
        <source>Wybierz sposób doręczania wiadomości e-mail i SMS do zamawiających intencje parafian.</source>
        <translation>Choisissez le mode d&apos;envoi des e-mails et SMS aux paroissiens demandant des intentions.</translation>
    </message>
    <message>
        <source>Wysyłka natychmiastowa w tle bezpośrednio z certyfikowanych serwerów Sarvel. Gwarancja 100 % dostarczalności (SPF/DKIM/DMARC) bez lądowania w spamie. Zero konfiguracji technicznej – działa od razu.</source>
        <translation>Envoi instantané en arrière-plan directement depuis les serveurs certifiés Sarvel. Garantie de délivrabilité à 100 % (SPF/DKIM/DMARC) sans atterrissage dans les spams. Zéro configuration technique – fonctionne immédiatement.</translation>
    </message>
    <message>
        <source>Własny serwer SMTP i SMS</source>
        <translation>Serveur SMTP et SMS personnalisé</translation>
    </message>
    <message>
        <source>ZALECANE DLA PARAFII</source>
        <translation>RECOMMANDÉ POUR LA PAROISSE</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Zapisz</source>
        <translation>Enregistrer</translation>
    </message>
</context>
<context>
    <name>NotificationSettingsProviders</name>
    <message>
        <source>Brak dostępu do pęku kluczy systemu.</source>
        <translation>Le trousseau du système n&apos;est pas accessible.</translation>
    </message>
</context>
<context>
    <name>OcrRecognitionService</name>
    <message>
        <source>Błąd przetwarzania: %1</source>
        <translation>Erreur de traitement : %1</translation>
    </message>
</context>
<context>
    <name>OcrRemoteDatasource</name>
    <message>
        <source>Nie ustawiono serwera OCR ani klucza modelu wizyjnego. %1</source>
        <translation>Aucun serveur OCR ni clé de modèle de vision n&apos;est défini. %1</translation>
    </message>
    <message>
        <source>Podaj adres serwera OCR w Ustawieniach (OCR) albo ustaw klucz GEMINI_API_KEY lub OPENROUTER_API_KEY w zmiennych środowiskowych lub w pęku kluczy systemu.</source>
        <translation>Indiquez l&apos;adresse du serveur OCR dans Paramètres (OCR), ou définissez GEMINI_API_KEY ou OPENROUTER_API_KEY dans l&apos;environnement ou le trousseau du système.</translation>
    </message>
    <message>
        <source>Serwer OCR nie odpowiada, a nie ustawiono klucza modelu wizyjnego. %1</source>
        <translation>Le serveur OCR ne répond pas et aucune clé de modèle de vision n&apos;est définie. %1</translation>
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
        <translation>Lecture : serveur OCR %1</translation>
    </message>
    <message>
        <source>Odczyt: wbudowany silnik wizyjny (Gemini / OpenRouter)</source>
        <translation>Lecture : moteur de vision intégré (Gemini / OpenRouter)</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Hors ligne</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>En ligne</translation>
    </message>
    <message>
        <source>Sprawdzanie...</source>
        <translation>Vérification...</translation>
    </message>
    <message>
        <source>Sprawdź odczytywanie zdjęć</source>
        <translation>Tester la lecture des photos</translation>
    </message>
    <message>
        <source>Status serwisu</source>
        <translation>État du service</translation>
    </message>
    <message>
        <source>Wybierz zdjęcie do odczytania</source>
        <translation>Choisir une photo à lire</translation>
    </message>
</context>
<context>
    <name>OcrUploadSheet</name>
    <message>
        <source>Akt %1</source>
        <translation>Acte %1</translation>
    </message>
    <message>
        <source>Akt %1 (%2)</source>
        <translation>Acte %1 (%2)</translation>
    </message>
    <message>
        <source>Akt %1/%2: %3</source>
        <translation>Acte %1/%2: %3</translation>
    </message>
    <message>
        <source>Automatyczne odczytywanie danych ze skanu lub zdjęcia metryki</source>
        <translation>Lecture automatique des données d&apos;un scan ou d&apos;une photo d&apos;acte</translation>
    </message>
    <message>
        <source>Bierzmowanie</source>
        <translation>Confirmation</translation>
    </message>
    <message>
        <source>Brak wykrytych aktów na stronie.</source>
        <translation>Aucun acte détecté sur la page.</translation>
    </message>
    <message>
        <source>Chrzest</source>
        <translation>Baptême</translation>
    </message>
    <message>
        <source>Chrzestni</source>
        <translation>Parrain et marraine</translation>
    </message>
    <message>
        <source>Cyfryzacja ze skanu</source>
        <translation>Numérisation à partir d&apos;un scan</translation>
    </message>
    <message>
        <source>Data sakramentu</source>
        <translation>Date du sacrement</translation>
    </message>
    <message>
        <source>Data urodzenia</source>
        <translation>Date de naissance</translation>
    </message>
    <message>
        <source>I Komunia</source>
        <translation>Première communion</translation>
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
        <translation>Mère</translation>
    </message>
    <message>
        <source>Miejscowość / Parafia</source>
        <translation>Localité / Paroisse</translation>
    </message>
    <message>
        <source>Nieznany</source>
        <translation>Inconnu</translation>
    </message>
    <message>
        <source>Odczytany tekst:</source>
        <translation>Texte lu :</translation>
    </message>
    <message>
        <source>Odczytywanie danych...</source>
        <translation>Lecture des données...</translation>
    </message>
    <message>
        <source>Ofiary</source>
        <translation>Offrandes</translation>
    </message>
    <message>
        <source>Ojciec</source>
        <translation>Père</translation>
    </message>
    <message>
        <source>Pewność %1</source>
        <translation>Fiabilité %1</translation>
    </message>
    <message>
        <source>Pokaż surowy tekst odczytany z księgi</source>
        <translation>Afficher le texte brut lu dans le registre</translation>
    </message>
    <message>
        <source>Pokaż tekst</source>
        <translation>Afficher le texte</translation>
    </message>
    <message>
        <source>Rodzina</source>
        <translation>Famille</translation>
    </message>
    <message>
        <source>Skanuj</source>
        <translation>Scanner</translation>
    </message>
    <message>
        <source>Sprawdź odczytywanie zdjęć</source>
        <translation>Tester la lecture des photos</translation>
    </message>
    <message>
        <source>Ukryj surowy tekst odczytany z księgi</source>
        <translation>Masquer le texte brut lu dans le registre</translation>
    </message>
    <message>
        <source>Ukryj tekst</source>
        <translation>Masquer le texte</translation>
    </message>
    <message>
        <source>Uwagi</source>
        <translation>Remarques</translation>
    </message>
    <message>
        <source>Weryfikacja</source>
        <translation>Vérification</translation>
    </message>
    <message>
        <source>Wstaw akt %1</source>
        <translation>Insérer l&apos;acte %1</translation>
    </message>
    <message>
        <source>Wstaw do chrztów</source>
        <translation>Insérer dans les baptêmes</translation>
    </message>
    <message>
        <source>Wstaw odczytany akt do formularza księgi chrztów</source>
        <translation>Insérer l&apos;acte lu dans le formulaire des baptêmes</translation>
    </message>
    <message>
        <source>Wstaw wszystkie (%1)</source>
        <translation>Tout insérer (%1)</translation>
    </message>
    <message>
        <source>Wstaw wszystkie wykryte akty do księgi parafialnej</source>
        <translation>Insérer tous les actes détectés dans le registre paroissial</translation>
    </message>
    <message>
        <source>Wybierz z Galerii</source>
        <translation>Choisir dans la galerie</translation>
    </message>
    <message>
        <source>Wysoka</source>
        <translation>Élevée</translation>
    </message>
    <message>
        <source>Zgon</source>
        <translation>Décès</translation>
    </message>
    <message>
        <source>Ślub</source>
        <translation>Mariage</translation>
    </message>
    <message>
        <source>Świadkowie</source>
        <translation>Témoins</translation>
    </message>
    <message>
        <source>⚠ Genealogiczne ostrzeżenia / anomalie:
</source>
        <translation>⚠ Avertissements généalogiques / anomalies :
</translation>
    </message>
</context>
<context>
    <name>OfferingCsvDatasource</name>
    <message>
        <source>Nieczytelna data: %1</source>
        <translation>Date illisible : %1</translation>
    </message>
    <message>
        <source>Nieczytelna kwota: %1</source>
        <translation>Montant illisible : %1</translation>
    </message>
</context>
<context>
    <name>OfferingFormDialog</name>
    <message>
        <source>Anuluj</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Błąd: %1</source>
        <translation>Erreur : %1</translation>
    </message>
    <message>
        <source>Data ofiary</source>
        <translation>Date de l&apos;offrande</translation>
    </message>
    <message>
        <source>Data ofiary musi być między %1 a %2</source>
        <translation>La date de l&apos;offrande doit être entre le %1 et le %2</translation>
    </message>
    <message>
        <source>Dodaj</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Edytuj ofiarę</source>
        <translation>Modifier l&apos;offrande</translation>
    </message>
    <message>
        <source>Kategoria</source>
        <translation>Catégorie</translation>
    </message>
    <message>
        <source>Kwota (PLN)</source>
        <translation>Montant (PLN)</translation>
    </message>
    <message>
        <source>Kwota musi być &gt; 0</source>
        <translation>Le montant doit être &gt; 0</translation>
    </message>
    <message>
        <source>Metoda płatności</source>
        <translation>Mode de paiement</translation>
    </message>
    <message>
        <source>Nowa ofiara</source>
        <translation>Nouvelle offrande</translation>
    </message>
    <message>
        <source>Ofiarodawca (opcjonalnie)</source>
        <translation>Donateur (facultatif)</translation>
    </message>
    <message>
        <source>Opis (opcjonalnie)</source>
        <translation>Description (facultatif)</translation>
    </message>
    <message>
        <source>Podaj kwotę</source>
        <translation>Saisissez le montant</translation>
    </message>
    <message>
        <source>Wybierz kategorię</source>
        <translation>Choisissez une catégorie</translation>
    </message>
    <message>
        <source>Zapisz</source>
        <translation>Enregistrer</translation>
    </message>
</context>
<context>
    <name>OfferingProviders</name>
    <message>
        <source>Dodano ofiarę</source>
        <translation>Offrande ajoutée</translation>
    </message>
    <message>
        <source>Zaktualizowano ofiarę</source>
        <translation>Offrande mise à jour</translation>
    </message>
</context>
<context>
    <name>OfferingsPage</name>
    <message>
        <source>%1 — %2 (%3% całego wolumenu)</source>
        <translation>%1 — %2 (%3 % du total)</translation>
    </message>
    <message>
        <source>Bez kategorii</source>
        <translation>Sans catégorie</translation>
    </message>
    <message>
        <source>Bieżące wpływy</source>
        <translation>Recettes courantes</translation>
    </message>
    <message>
        <source>Bieżące wpływy, ofiary ze strony WWW oraz z intencji</source>
        <translation>Recettes courantes, offrandes du site web et des intentions</translation>
    </message>
    <message>
        <source>Brak przypisanych celów w wybranym okresie.</source>
        <translation>Aucune destination sur la période choisie.</translation>
    </message>
    <message>
        <source>Brak transakcji w wybranym okresie.</source>
        <translation>Aucune transaction sur la période choisie.</translation>
    </message>
    <message>
        <source>Brak wyników wyszukiwania</source>
        <translation>Aucun résultat</translation>
    </message>
    <message>
        <source>Błąd eksportu ofiar: %1</source>
        <translation>Erreur d&apos;exportation des offrandes : %1</translation>
    </message>
    <message>
        <source>Błąd eksportu szablonu ofiar: %1</source>
        <translation>Erreur d&apos;exportation du modèle : %1</translation>
    </message>
    <message numerus="yes">
        <source>Cofnij import ofiar (%n rekordów)</source>
        <translation>
            <numerusform>Annuler l&apos;importation des offrandes (%n enregistrement)</numerusform>
            <numerusform>Annuler l&apos;importation des offrandes (%n enregistrements)</numerusform>
        </translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Dodaj ofiarę</source>
        <translation>Ajouter une offrande</translation>
    </message>
    <message>
        <source>Dyktuj ofiarę</source>
        <translation>Dicter une offrande</translation>
    </message>
    <message>
        <source>Dziś</source>
        <translation>Aujourd&apos;hui</translation>
    </message>
    <message>
        <source>Gotówka (kancelaria)</source>
        <translation>Espèces (secrétariat)</translation>
    </message>
    <message>
        <source>Gotówka (wpłata bezpośrednia w kancelarii)</source>
        <translation>Espèces (versées au secrétariat)</translation>
    </message>
    <message>
        <source>Inna forma wpłaty</source>
        <translation>Autre moyen de paiement</translation>
    </message>
    <message>
        <source>Intencja</source>
        <translation>Intention</translation>
    </message>
    <message>
        <source>Intencja mszalna</source>
        <translation>Intention de messe</translation>
    </message>
    <message>
        <source>Kanał wpłaty</source>
        <translation>Canal</translation>
    </message>
    <message>
        <source>Kanały i metody wpłat</source>
        <translation>Canaux et moyens de paiement</translation>
    </message>
    <message>
        <source>Karty płatnicze (Stripe)</source>
        <translation>Cartes de paiement (Stripe)</translation>
    </message>
    <message>
        <source>Księga ofiar</source>
        <translation>Registre des offrandes</translation>
    </message>
    <message>
        <source>Księga ofiar jest pusta</source>
        <translation>Le registre des offrandes est vide</translation>
    </message>
    <message>
        <source>Kwota</source>
        <translation>Montant</translation>
    </message>
    <message>
        <source>Nie udało się cofnąć importu ofiar.</source>
        <translation>Impossible d&apos;annuler l&apos;importation des offrandes.</translation>
    </message>
    <message>
        <source>Nie udało się przywrócić importu ofiar.</source>
        <translation>Impossible de rétablir l&apos;importation des offrandes.</translation>
    </message>
    <message>
        <source>Odczyt ofiar: dodano %1, błędy %2</source>
        <translation>Lecture des offrandes : %1 ajoutées, %2 erreurs</translation>
    </message>
    <message>
        <source>Ofiara anonimowa</source>
        <translation>Offrande anonyme</translation>
    </message>
    <message>
        <source>Ofiarodawca</source>
        <translation>Donateur</translation>
    </message>
    <message>
        <source>Ofiary i wpływy</source>
        <translation>Offrandes et recettes</translation>
    </message>
    <message>
        <source>Ogólna</source>
        <translation>Générale</translation>
    </message>
    <message>
        <source>Podsumowanie i wpływy</source>
        <translation>Résumé et recettes</translation>
    </message>
    <message>
        <source>Podyktuj głosowo treść nowej ofiary</source>
        <translation>Dicter une nouvelle offrande à voix haute</translation>
    </message>
    <message>
        <source>Pomyślnie wyeksportowano ofiar do: %1</source>
        <translation>Offrandes exportées vers : %1</translation>
    </message>
    <message>
        <source>Pomyślnie wyeksportowano szablonu ofiar do: %1</source>
        <translation>Modèle des offrandes exporté vers : %1</translation>
    </message>
    <message>
        <source>Przelew bankowy</source>
        <translation>Virement bancaire</translation>
    </message>
    <message>
        <source>Przeznaczenie</source>
        <translation>Destination</translation>
    </message>
    <message>
        <source>Przeznaczenie i cele ofiar</source>
        <translation>Destination des offrandes</translation>
    </message>
    <message>
        <source>Płatność BLIK</source>
        <translation>Paiement BLIK</translation>
    </message>
    <message>
        <source>Szukaj ofiarodawcy, opisu, kwoty, numeru operacji...</source>
        <translation>Rechercher donateur, description, montant, n° d&apos;opération...</translation>
    </message>
    <message>
        <source>Tytuł i opis</source>
        <translation>Titre et description</translation>
    </message>
    <message>
        <source>W tym miesiącu</source>
        <translation>Ce mois-ci</translation>
    </message>
    <message>
        <source>W tym roku</source>
        <translation>Cette année</translation>
    </message>
    <message>
        <source>W tym tygodniu</source>
        <translation>Cette semaine</translation>
    </message>
    <message>
        <source>WWW (Karty / Stripe)</source>
        <translation>Web (cartes / Stripe)</translation>
    </message>
    <message>
        <source>Wczytaj ze zdjęcia lub pliku</source>
        <translation>Lire depuis une photo ou un fichier</translation>
    </message>
    <message>
        <source>Widok kart (Apple Card)</source>
        <translation>Vue en cartes</translation>
    </message>
    <message>
        <source>Widok tabelaryczny</source>
        <translation>Vue en tableau</translation>
    </message>
    <message>
        <source>Wpisy: %1 · Razem: %2</source>
        <translation>Entrées : %1 · Total : %2</translation>
    </message>
    <message>
        <source>Wszystkie</source>
        <translation>Toutes</translation>
    </message>
    <message>
        <source>Wszystkie cele</source>
        <translation>Toutes les destinations</translation>
    </message>
    <message>
        <source>Wybierz parafię przed importem ofiar.</source>
        <translation>Choisissez une paroisse avant d&apos;importer les offrandes.</translation>
    </message>
    <message>
        <source>Wyczyść filtry</source>
        <translation>Effacer les filtres</translation>
    </message>
    <message>
        <source>Zapis lokalny</source>
        <translation>Enregistré localement</translation>
    </message>
    <message>
        <source>Zarejestruj nową ofiarę lub wpływ</source>
        <translation>Enregistrer une nouvelle offrande ou recette</translation>
    </message>
    <message>
        <source>Zsynchronizowano</source>
        <translation>Synchronisé</translation>
    </message>
    <message>
        <source>🌐 Ze strony WWW</source>
        <translation>🌐 Depuis le site web</translation>
    </message>
    <message>
        <source>💵 Gotówka</source>
        <translation>💵 Espèces</translation>
    </message>
    <message>
        <source>🔄 Zsynchronizowane</source>
        <translation>🔄 Synchronisées</translation>
    </message>
    <message>
        <source>🕯️ Z intencji</source>
        <translation>🕯️ Des intentions</translation>
    </message>
</context>
<context>
    <name>OfficeTexts</name>
    <message>
        <source>Kancelaria</source>
        <translation>Chancellerie</translation>
    </message>
    <message>
        <source>Rejestr</source>
        <translation>Registre</translation>
    </message>
</context>
<context>
    <name>ParishDataTransferDialog</name>
    <message>
        <source>Anuluj</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Błąd eksportu: %1</source>
        <translation>Échec de l&apos;export : %1</translation>
    </message>
    <message>
        <source>Błąd importu: %1</source>
        <translation>Échec de l&apos;import : %1</translation>
    </message>
    <message>
        <source>Eksport</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Eksport danych</source>
        <translation>Export des données</translation>
    </message>
    <message>
        <source>Eksport danych / Import danych</source>
        <translation>Export / import des données</translation>
    </message>
    <message>
        <source>Eksportuj</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Generowanie zrzutu bazy danych parafii...</source>
        <translation>Génération de l&apos;export de la base paroissiale...</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Import danych</source>
        <translation>Import des données</translation>
    </message>
    <message>
        <source>Import zakończony sukcesem! %1 (zaimportowano rekordów: %2</source>
        <translation>Import réussi. %1 (enregistrements importés : %2</translation>
    </message>
    <message>
        <source>Importuj</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Kopiuj JSON</source>
        <translation>Copier le JSON</translation>
    </message>
    <message>
        <source>Niepoprawny format JSON: %1</source>
        <translation>JSON invalide : %1</translation>
    </message>
    <message>
        <source>Parafia zrzutu: %1</source>
        <translation>Paroisse de l&apos;export : %1</translation>
    </message>
    <message>
        <source>Pomyślnie wygenerowano pakiet danych!
Tabel: %1, Data: %2</source>
        <translation>Le paquet de données a été généré.
Tables : %1, date : %2</translation>
    </message>
    <message>
        <source>Weryfikacja schematu i importowanie rekordów...</source>
        <translation>Vérification du schéma et import des enregistrements...</translation>
    </message>
    <message>
        <source>Wklej lub załaduj zrzut JSON danych parafii.</source>
        <translation>Collez ou chargez un export JSON des données de la paroisse.</translation>
    </message>
    <message>
        <source>Wklej zrzut danych JSON:</source>
        <translation>Collez l&apos;export de données JSON :</translation>
    </message>
    <message>
        <source>Wpisz nazwę parafii...</source>
        <translation>Saisissez le nom de la paroisse...</translation>
    </message>
    <message>
        <source>Wpisz pełną nazwę parafii docelowej, aby potwierdzić import zrzutu innej parafii.</source>
        <translation>Saisissez le nom complet de la paroisse cible pour confirmer l&apos;import de l&apos;export d&apos;une autre paroisse.</translation>
    </message>
    <message>
        <source>Zakres tabel:</source>
        <translation>Tables :</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Zestawienie wyeksportowanych rekordów:</source>
        <translation>Enregistrements exportés :</translation>
    </message>
    <message>
        <source>Zrzut bazy danych JSON został pomyślnie skopiowany do schowka!</source>
        <translation>L&apos;export JSON de la base a été copié dans le presse-papiers.</translation>
    </message>
    <message>
        <source>Zrzut pochodzi z innej parafii. Aby zapisać go w parafii „%1”, wpisz jej pełną nazwę:</source>
        <translation>L&apos;export provient d&apos;une autre paroisse. Pour l&apos;enregistrer dans la paroisse « %1 », saisissez son nom complet :</translation>
    </message>
    <message>
        <source>inna niż docelowa (</source>
        <translation>autre que la cible (</translation>
    </message>
    <message>
        <source>⚠️ Uwaga: Import nadpisze lub scali rekordy zgodnie z identyfikatorami UUID w bazie.</source>
        <translation>⚠️ Attention : l&apos;import écrase ou fusionne les enregistrements selon leurs UUID.</translation>
    </message>
</context>
<context>
    <name>ParishDetailsStep</name>
    <message>
        <source>%1   Wybierz</source>
        <translation>%1   Choisir</translation>
    </message>
    <message>
        <source>Adres i lokalizacja</source>
        <translation>Adresse et localisation</translation>
    </message>
    <message>
        <source>Błąd: %1</source>
        <translation>Erreur : %1</translation>
    </message>
    <message>
        <source>Dane podstawowe</source>
        <translation>Données de base</translation>
    </message>
    <message>
        <source>Jeśli jesteś prawowitym administratorem lub proboszczem parafii:</source>
        <translation>Si vous êtes l&apos;administrateur légitime ou le curé de la paroisse :</translation>
    </message>
    <message>
        <source>Kompletność danych:</source>
        <translation>Données complètes :</translation>
    </message>
    <message>
        <source>Konto dla tej parafii zostało już utworzone przez innego administratora.</source>
        <translation>Un autre administrateur a déjà créé le compte de cette paroisse.</translation>
    </message>
    <message>
        <source>Nie udało się otworzyć programu pocztowego, więc zgłoszenie nie zostało wysłane. Napisz na adres %1, podając nazwę parafii, miejscowość i adres konta.</source>
        <translation>Le programme de messagerie n&apos;a pas pu s&apos;ouvrir : le signalement n&apos;a pas été envoyé. Écrivez à %1 en indiquant le nom de la paroisse, la localité et l&apos;adresse du compte.</translation>
    </message>
    <message>
        <source>Parafia jest już zarejestrowana w Sarvel</source>
        <translation>La paroisse est déjà enregistrée dans Sarvel</translation>
    </message>
    <message>
        <source>Podpowiedzi z bazy (%1):</source>
        <translation>Suggestions de l&apos;annuaire (%1) :</translation>
    </message>
    <message>
        <source>Skontaktuj się z administratorem w celu weryfikacji tożsamości</source>
        <translation>Contactez l&apos;administrateur pour vérifier votre identité</translation>
    </message>
    <message>
        <source>Superadministrator Sarvel po weryfikacji dekretu biskupa / tożsamości odblokuje rejestrację konta parafii na Twój adres e-mail.</source>
        <translation>Après vérification du décret de l&apos;évêque ou de votre identité, le superadministrateur Sarvel débloque l&apos;inscription du compte de la paroisse pour votre adresse e-mail.</translation>
    </message>
    <message>
        <source>Uzupełniono dane: %1</source>
        <translation>Données remplies : %1</translation>
    </message>
    <message>
        <source>Weryfikacja parafii</source>
        <translation>Vérification de la paroisse</translation>
    </message>
    <message>
        <source>Wyślij zgłoszenie</source>
        <translation>Envoyer le signalement</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Zgłoszenie do Superadministratora Sarvel</source>
        <translation>Signalement au superadministrateur Sarvel</translation>
    </message>
    <message>
        <source>Zgłoszenie weryfikacji zostało przekazane do Superadmina.</source>
        <translation>La demande de vérification a été transmise au superadmin.</translation>
    </message>
    <message>
        <source>Zgłoś do Superadmina</source>
        <translation>Signaler au superadmin</translation>
    </message>
    <message>
        <source>Zmień dane</source>
        <translation>Modifier les données</translation>
    </message>
    <message>
        <source>☎ Kontakt i finanse</source>
        <translation>☎ Contact et finances</translation>
    </message>
</context>
<context>
    <name>ParishImagePreview</name>
    <message>
        <source>Brak możliwości wczytania podpisu.</source>
        <translation>Impossible de lire la signature.</translation>
    </message>
    <message>
        <source>Nie udało się pobrać logo z podanego adresu sieciowego.</source>
        <translation>Impossible de télécharger le logo depuis l&apos;adresse indiquée.</translation>
    </message>
    <message>
        <source>Nie udało się wczytać logo (format Base64).</source>
        <translation>Impossible de lire le logo (Base64).</translation>
    </message>
    <message>
        <source>Nie udało się wczytać pliku logo z dysku.</source>
        <translation>Impossible de lire le fichier du logo.</translation>
    </message>
    <message>
        <source>Nie udało się wczytać podpisu (format Base64).</source>
        <translation>Impossible de lire la signature (Base64).</translation>
    </message>
    <message>
        <source>Nie udało się wyświetlić podpisu.</source>
        <translation>Impossible d&apos;afficher la signature.</translation>
    </message>
</context>
<context>
    <name>ParishImageSteps</name>
    <message>
        <source>Anuluj</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Brak przypisanego logo</source>
        <translation>Aucun logo</translation>
    </message>
    <message>
        <source>Brak przypisanego podpisu</source>
        <translation>Aucune signature</translation>
    </message>
    <message>
        <source>Czy na pewno chcesz usunąć aktualne logo parafii? Operacji nie można cofnąć.</source>
        <translation>Supprimer le logo de la paroisse ? L&apos;opération est définitive.</translation>
    </message>
    <message>
        <source>Czy na pewno chcesz usunąć obecny podpis proboszcza? Operacji nie można cofnąć.</source>
        <translation>Supprimer la signature du curé ? L&apos;opération est définitive.</translation>
    </message>
    <message>
        <source>Dodaj cyfrowy podpis lub faksymile proboszcza w formacie PNG z przezroczystością, aby automatycznie umieszczać go na generowanych metrykach i zaświadczeniach sakramentalnych.</source>
        <translation>Ajoutez la signature ou le fac-similé du curé en PNG transparent pour le placer sur les actes générés.</translation>
    </message>
    <message>
        <source>Dodaj oficjalny herb lub logo parafii, aby automatycznie personalizować wydruki metryk, kancelarię i dokumenty.</source>
        <translation>Ajoutez le blason ou le logo de la paroisse pour personnaliser ses actes, son secrétariat et ses documents.</translation>
    </message>
    <message>
        <source>Dodaj podpis</source>
        <translation>Ajouter la signature</translation>
    </message>
    <message>
        <source>Logo Parafialne</source>
        <translation>Logo de la paroisse</translation>
    </message>
    <message>
        <source>Podgląd aktywnego logo</source>
        <translation>Logo actuel</translation>
    </message>
    <message>
        <source>Podgląd aktywnego podpisu</source>
        <translation>Signature actuelle</translation>
    </message>
    <message>
        <source>Podpis Proboszcza</source>
        <translation>Signature du curé</translation>
    </message>
    <message>
        <source>Usunięcie logo</source>
        <translation>Suppression du logo</translation>
    </message>
    <message>
        <source>Usunięcie podpisu</source>
        <translation>Suppression de la signature</translation>
    </message>
    <message>
        <source>Usuń aktualne logo</source>
        <translation>Supprimer le logo actuel</translation>
    </message>
    <message>
        <source>Usuń aktualny podpis proboszcza</source>
        <translation>Supprimer la signature du curé</translation>
    </message>
    <message>
        <source>Usuń logo</source>
        <translation>Supprimer le logo</translation>
    </message>
    <message>
        <source>Usuń podpis</source>
        <translation>Supprimer la signature</translation>
    </message>
    <message>
        <source>Wgraj nowy plik podpisu</source>
        <translation>Charger un nouveau fichier de signature</translation>
    </message>
    <message>
        <source>Wgraj plik graficzny z dysku</source>
        <translation>Charger une image depuis le disque</translation>
    </message>
    <message>
        <source>Wgraj plik z podpisem</source>
        <translation>Charger le fichier de signature</translation>
    </message>
    <message>
        <source>Wgraj podpis lub faksymile w formacie PNG (najlepiej z przezroczystością), aby automatycznie sygnować wydawane dokumenty.</source>
        <translation>Chargez la signature ou le fac-similé en PNG (de préférence transparent) pour signer les documents délivrés.</translation>
    </message>
    <message>
        <source>Wybierz logo</source>
        <translation>Choisir le logo</translation>
    </message>
    <message>
        <source>Wybierz nowy plik graficzny</source>
        <translation>Choisir une nouvelle image</translation>
    </message>
    <message>
        <source>Zalecany format: PNG z przezroczystością, maks. 800×800 px. Plik zostanie zapisany lokalnie na urządzeniu i zsynchronizowany po zapisaniu konfiguracji.</source>
        <translation>Format conseillé : PNG transparent, 800×800 px au plus. Le fichier est gardé sur l&apos;appareil et synchronisé après l&apos;enregistrement.</translation>
    </message>
    <message>
        <source>Zmień logo</source>
        <translation>Changer le logo</translation>
    </message>
    <message>
        <source>Zmień podpis</source>
        <translation>Changer la signature</translation>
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
        <translation>Choisir le logo</translation>
    </message>
    <message>
        <source>Wybierz podpis</source>
        <translation>Choisir la signature</translation>
    </message>
</context>
<context>
    <name>ParishLogoManagementTile</name>
    <message>
        <source>Aktywne logo parafii</source>
        <translation>Logo de la paroisse actif</translation>
    </message>
    <message>
        <source>Aktywny podpis cyfrowy</source>
        <translation>Signature numérique active</translation>
    </message>
    <message>
        <source>Błąd dekodowania obrazu</source>
        <translation>Erreur de décodage de l&apos;image</translation>
    </message>
    <message>
        <source>Błąd ładowania podpisu</source>
        <translation>Erreur de chargement de la signature</translation>
    </message>
    <message>
        <source>Gotowe</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Herb lub logo parafii</source>
        <translation>Blason ou logo de la paroisse</translation>
    </message>
    <message>
        <source>Kliknij tutaj, aby wybrać plik podpisu lub pieczęci</source>
        <translation>Cliquez ici pour choisir un fichier de signature ou de cachet</translation>
    </message>
    <message>
        <source>Logo Parafii</source>
        <translation>Logo de la paroisse</translation>
    </message>
    <message>
        <source>PNG, JPG, WebP • przezroczyste tło zalecane • max 2MB</source>
        <translation>PNG, JPG, WebP • fond transparent recommandé • max. 2 Mo</translation>
    </message>
    <message>
        <source>PNG, JPG, WebP, SVG • max 2MB • do 800×800 px</source>
        <translation>PNG, JPG, WebP, SVG • max. 2 Mo • jusqu&apos;à 800×800 px</translation>
    </message>
    <message>
        <source>Podpis Cyfrowy</source>
        <translation>Signature numérique</translation>
    </message>
    <message>
        <source>Ponów</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Przetwarzanie pliku...</source>
        <translation>Traitement du fichier...</translation>
    </message>
    <message>
        <source>Spróbuj ponownie</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Ukryj błąd</source>
        <translation>Masquer l&apos;erreur</translation>
    </message>
    <message>
        <source>Usuń</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Wgraj logo</source>
        <translation>Importer le logo</translation>
    </message>
    <message>
        <source>Wgraj podpis cyfrowy</source>
        <translation>Importer la signature numérique</translation>
    </message>
    <message>
        <source>Wybierz oficjalny plik graficzny z dysku</source>
        <translation>Choisissez le fichier image officiel sur le disque</translation>
    </message>
    <message>
        <source>Wyświetlane w nagłówkach generowanych dokumentów</source>
        <translation>Affiché dans l&apos;en-tête des documents générés</translation>
    </message>
    <message>
        <source>Wyświetlany na dole generowanych zaświadczeń i dokumentów</source>
        <translation>Affichée au bas des certificats et documents générés</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Zmień logo</source>
        <translation>Changer le logo</translation>
    </message>
    <message>
        <source>Zmień podpis</source>
        <translation>Changer la signature</translation>
    </message>
</context>
<context>
    <name>ParishPlaceholder</name>
    <message>
        <source>Oczekiwanie na parafię</source>
        <translation>En attente de la paroisse</translation>
    </message>
    <message>
        <source>Trwa ładowanie danych Twojej parafii...</source>
        <translation>Chargement des données de votre paroisse...</translation>
    </message>
</context>
<context>
    <name>ParishRecordProcessNotifier</name>
    <message>
        <source>Błąd przetwarzania: %1</source>
        <translation>Erreur de traitement : %1</translation>
    </message>
    <message>
        <source>Błąd przetwarzania: nieznany błąd</source>
        <translation>Erreur de traitement : erreur inconnue</translation>
    </message>
    <message>
        <source>Etap 1/2: Cyfrowy odczyt i analiza pisma...</source>
        <translation>Étape 1/2 : lecture numérique et analyse de l&apos;écriture...</translation>
    </message>
    <message>
        <source>Etap 2/2: Podwójna weryfikacja i strukturyzacja pól...</source>
        <translation>Étape 2/2 : double vérification et structuration des champs...</translation>
    </message>
    <message>
        <source>Ukończono</source>
        <translation>Terminé</translation>
    </message>
</context>
<context>
    <name>ParishSetupProvider</name>
    <message>
        <source>Brak danych konfiguracji do zapisu</source>
        <translation>Aucune donnée de configuration à enregistrer</translation>
    </message>
    <message>
        <source>Nazwa parafii jest wymagana</source>
        <translation>Le nom de la paroisse est obligatoire</translation>
    </message>
    <message>
        <source>Użytkownik nie jest zalogowany</source>
        <translation>Aucun utilisateur n&apos;est connecté</translation>
    </message>
</context>
<context>
    <name>ParishSetupStepperPage</name>
    <message>
        <source>Błąd: %1</source>
        <translation>Erreur : %1</translation>
    </message>
    <message>
        <source>Dane parafii</source>
        <translation>Données de la paroisse</translation>
    </message>
    <message>
        <source>Godziny mszy</source>
        <translation>Heures des messes</translation>
    </message>
    <message>
        <source>Księża</source>
        <translation>Prêtres</translation>
    </message>
    <message>
        <source>Ustawienia parafii</source>
        <translation>Paramètres de la paroisse</translation>
    </message>
    <message>
        <source>Zapisano ustawienia parafii</source>
        <translation>Paramètres de la paroisse enregistrés</translation>
    </message>
    <message>
        <source>Zapisywanie...</source>
        <translation>Enregistrement...</translation>
    </message>
    <message>
        <source>Zapisz zmiany</source>
        <translation>Enregistrer les modifications</translation>
    </message>
</context>
<context>
    <name>ParishSetupWizardDialog</name>
    <message>
        <source>Dalej</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Konfiguracja</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <source>Konfiguracja parafii</source>
        <translation>Configuration de la paroisse</translation>
    </message>
    <message>
        <source>Krok %1 z %2</source>
        <translation>Étape %1 sur %2</translation>
    </message>
    <message>
        <source>Przejdź do następnego kroku</source>
        <translation>Passer à l&apos;étape suivante</translation>
    </message>
    <message>
        <source>Przerwanie konfiguracji</source>
        <translation>Interrompre la configuration</translation>
    </message>
    <message>
        <source>Przerwij i zamknij</source>
        <translation>Interrompre et fermer</translation>
    </message>
    <message>
        <source>System Kancelarii Parafialnej Sarvel</source>
        <translation>Système de secrétariat paroissial Sarvel</translation>
    </message>
    <message>
        <source>Wróć do konfiguratora</source>
        <translation>Revenir à la configuration</translation>
    </message>
    <message>
        <source>Wróć do poprzedniego kroku</source>
        <translation>Revenir à l&apos;étape précédente</translation>
    </message>
    <message>
        <source>Wstecz</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Zamknij konfigurator</source>
        <translation>Fermer la configuration</translation>
    </message>
    <message>
        <source>Zamykając konfigurator nie będziesz mógł korzystać z aplikacji, dopóki podstawowa konfiguracja parafii nie zostanie ukończona.</source>
        <translation>Si vous fermez la configuration, vous ne pourrez pas utiliser l&apos;application tant que la configuration de base de la paroisse n&apos;est pas terminée.</translation>
    </message>
    <message>
        <source>Zapisz</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Zapisz dane parafii bez przechodzenia dalej</source>
        <translation>Enregistrer les données de la paroisse sans continuer</translation>
    </message>
    <message>
        <source>Zapisz i zakończ</source>
        <translation>Enregistrer et terminer</translation>
    </message>
    <message>
        <source>Zapisz konfigurację parafii i rozpocznij pracę</source>
        <translation>Enregistrer la configuration et commencer</translation>
    </message>
</context>
<context>
    <name>ParishSwitchDialog</name>
    <message>
        <source>ADRES I KONTAKT</source>
        <translation>ADRESSE ET CONTACT</translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Brak skonfigurowanej parafii</source>
        <translation>Aucune paroisse configurée</translation>
    </message>
    <message>
        <source>Błąd podczas tworzenia parafii: %1</source>
        <translation>Erreur lors de la création de la paroisse : %1</translation>
    </message>
    <message>
        <source>Błąd ładowania listy parafii: %1</source>
        <translation>Erreur de chargement de la liste des paroisses : %1</translation>
    </message>
    <message>
        <source>DANE GŁÓWNE</source>
        <translation>DONNÉES PRINCIPALES</translation>
    </message>
    <message>
        <source>Dodaj nową parafię lub kościół</source>
        <translation>Ajouter une nouvelle paroisse ou église</translation>
    </message>
    <message>
        <source>Dodaj nową parafię lub kościół filialny do konta</source>
        <translation>Ajouter une nouvelle paroisse ou une église filiale au compte</translation>
    </message>
    <message>
        <source>GŁÓWNA PARAFIA</source>
        <translation>PAROISSE PRINCIPALE</translation>
    </message>
    <message>
        <source>Nowa parafia</source>
        <translation>Nouvelle paroisse</translation>
    </message>
    <message>
        <source>Podaj nazwę parafii</source>
        <translation>Saisissez le nom de la paroisse</translation>
    </message>
    <message>
        <source>Pomyślnie dodano parafię „%1”.</source>
        <translation>Paroisse « %1 » ajoutée.</translation>
    </message>
    <message>
        <source>Powstanie osobna jednostka duszpasterska z własnymi księgami.</source>
        <translation>Une unité pastorale distincte avec ses propres registres sera créée.</translation>
    </message>
    <message>
        <source>Przełączono parafię na: %1</source>
        <translation>Paroisse changée : %1</translation>
    </message>
    <message>
        <source>Szukaj parafii lub miejscowości...</source>
        <translation>Rechercher une paroisse ou une localité...</translation>
    </message>
    <message>
        <source>Ta parafia wczytuje się automatycznie przy każdym uruchomieniu aplikacji. Aby zarządzać drugą parafią lub kościołem filialnym, kliknij „Nowa parafia”.</source>
        <translation>Cette paroisse se charge à chaque démarrage de l&apos;application. Pour gérer une deuxième paroisse ou une église filiale, cliquez sur « Nouvelle paroisse ».</translation>
    </message>
    <message>
        <source>Utwórz parafię</source>
        <translation>Créer la paroisse</translation>
    </message>
    <message>
        <source>Wybierz aktywną parafię lub dodaj nową jednostkę duszpasterską</source>
        <translation>Choisissez la paroisse active ou ajoutez une nouvelle unité pastorale</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Zarządzanie parafiami i filiami</source>
        <translation>Gestion des paroisses et succursales</translation>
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
        <translation>1. Code prêt pour le site paroissial :</translation>
    </message>
    <message>
        <source>2. Uniwersalny kod na stronę:</source>
        <translation>2. Code universel pour un site :</translation>
    </message>
    <message>
        <source>Bezpieczne ofiary od parafian bez ręcznego sprawdzania wyciągów. Środki trafiają bezpośrednio na rachunek parafii, a wpisy w Sarvel tworzą się samoczynnie.</source>
        <translation>Des offrandes sûres sans vérifier les relevés à la main. Les fonds arrivent directement sur le compte de la paroisse et Sarvel crée les entrées tout seul.</translation>
    </message>
    <message>
        <source>Bezpieczny moduł ofiar online dla witryny parafialnej</source>
        <translation>Un module sûr d&apos;offrandes en ligne pour le site paroissial</translation>
    </message>
    <message>
        <source>Brak odpowiedzi</source>
        <translation>Pas de réponse</translation>
    </message>
    <message>
        <source>Instrukcja oraz kody instalacji na stronie parafii</source>
        <translation>Instructions et codes d&apos;installation pour le site paroissial</translation>
    </message>
    <message>
        <source>Integracja ze stroną parafii</source>
        <translation>Intégration au site de la paroisse</translation>
    </message>
    <message>
        <source>Kopiuj</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Ofiary online w tym miesiącu:</source>
        <translation>Offrandes en ligne ce mois-ci :</translation>
    </message>
    <message>
        <source>Ostatni test: %1</source>
        <translation>Dernier test : %1</translation>
    </message>
    <message>
        <source>Połączono</source>
        <translation>Connecté</translation>
    </message>
    <message>
        <source>Skopiowano kod na stronę</source>
        <translation>Code du site copié</translation>
    </message>
    <message>
        <source>Skopiowano kod na stronę parafii</source>
        <translation>Code du site paroissial copié</translation>
    </message>
    <message>
        <source>Sprawdź odpowiedź witryny</source>
        <translation>Vérifier la réponse du site</translation>
    </message>
    <message>
        <source>Sprawdź stan</source>
        <translation>Vérifier l&apos;état</translation>
    </message>
    <message>
        <source>Strona parafii</source>
        <translation>Site de la paroisse</translation>
    </message>
    <message>
        <source>Synchronizacja ze stroną parafialną</source>
        <translation>Synchronisation avec le site paroissial</translation>
    </message>
    <message>
        <source>Witryna docelowa: %1 · Zgodność z bankowym standardem szyfrowania SSL</source>
        <translation>Site cible : %1 · Conforme au standard de chiffrement SSL bancaire</translation>
    </message>
    <message>
        <source>Witryna: %1 · Kanały: BLIK, szybkie przelewy, karty płatnicze</source>
        <translation>Site : %1 · Canaux : BLIK, virements instantanés, cartes de paiement</translation>
    </message>
    <message>
        <source>Wpływy internetowe:</source>
        <translation>Recettes en ligne :</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>ParishWizardLogic</name>
    <message>
        <source>Nazwa parafii jest wymagana</source>
        <translation>Le nom de la paroisse est obligatoire</translation>
    </message>
    <message>
        <source>Pn,Wt,Śr,Cz,Pt,So,Nd</source>
        <translation>Lun,Mar,Mer,Jeu,Ven,Sam,Dim</translation>
    </message>
    <message>
        <source>Ta parafia jest już zarejestrowana w Sarvel.</source>
        <translation>Cette paroisse est déjà enregistrée dans Sarvel.</translation>
    </message>
    <message>
        <source>Wprowadź poprawny adres e-mail</source>
        <translation>Saisissez une adresse e-mail valide</translation>
    </message>
    <message>
        <source>Zbyt krótki numer konta</source>
        <translation>Le numéro de compte est trop court</translation>
    </message>
</context>
<context>
    <name>ParishionerDashboardPage</name>
    <message>
        <source>%1 do %2</source>
        <translation>%1 – %2</translation>
    </message>
    <message numerus="yes">
        <source>%n osób modli się</source>
        <translation>
            <numerusform>%n intention confiée</numerusform>
            <numerusform>%n intentions confiées</numerusform>
        </translation>
    </message>
    <message>
        <source>30 minut przed Mszą</source>
        <translation>Avant la messe</translation>
    </message>
    <message>
        <source>Anonimowo</source>
        <translation>Anonyme</translation>
    </message>
    <message>
        <source>Dołącz do intencji</source>
        <translation>Intentions portées par la communauté paroissiale</translation>
    </message>
    <message>
        <source>Dzisiaj nie ma już Mszy</source>
        <translation>Plus de messe aujourd&apos;hui</translation>
    </message>
    <message>
        <source>Dzisiaj o %1</source>
        <translation>Aujourd&apos;hui à %1</translation>
    </message>
    <message>
        <source>Godziny Mszy poda kancelaria parafii</source>
        <translation>Horaires auprès du secrétariat paroissial</translation>
    </message>
    <message>
        <source>Jutro o %1</source>
        <translation>Demain à %1</translation>
    </message>
    <message>
        <source>Moje sakramenty</source>
        <translation>Mes sacrements</translation>
    </message>
    <message>
        <source>Msza święta</source>
        <translation>Intention confiée pour la célébration eucharistique</translation>
    </message>
    <message>
        <source>Najbliższa Msza</source>
        <translation>Prochaine messe</translation>
    </message>
    <message>
        <source>Najbliższa Msza Święta i Spowiedź</source>
        <translation>Prochaine messe et confessions</translation>
    </message>
    <message>
        <source>Ofiarę na rzecz parafii złożysz w kancelarii parafialnej lub przelewem na konto parafii.</source>
        <translation>Vous pouvez faire une offrande au secrétariat ou par virement sur le compte de la paroisse.</translation>
    </message>
    <message>
        <source>Parafia odwiedzana</source>
        <translation>Paroisse visitée</translation>
    </message>
    <message>
        <source>Pozostało około %1 godz.</source>
        <translation>Dans %1 h</translation>
    </message>
    <message>
        <source>Pozostało około %1 min</source>
        <translation>Dans %1 min</translation>
    </message>
    <message>
        <source>Prośba o intencję trafiła do kancelarii parafialnej.</source>
        <translation>La demande a été transmise au secrétariat paroissial.</translation>
    </message>
    <message>
        <source>Spowiedź Święta</source>
        <translation>Sacrement de réconciliation</translation>
    </message>
    <message>
        <source>Szaty: %1</source>
        <translation>Ornements : %1</translation>
    </message>
    <message>
        <source>Szybkie sprawy parafialne</source>
        <translation>Démarches paroissiales rapides</translation>
    </message>
    <message>
        <source>Słowo Boże na dziś</source>
        <translation>Évangile du jour</translation>
    </message>
    <message>
        <source>Wczytywanie godzin Mszy…</source>
        <translation>Chargement des horaires…</translation>
    </message>
    <message>
        <source>Wirtualna taca</source>
        <translation>Offrande pour la messe</translation>
    </message>
    <message>
        <source>Wsparcie parafii</source>
        <translation>Soutien et vie matérielle de la paroisse</translation>
    </message>
    <message>
        <source>Wszystkie czytania</source>
        <translation>Toutes les lectures</translation>
    </message>
    <message>
        <source>Wszystkie intencje</source>
        <translation>Toutes les prières</translation>
    </message>
    <message>
        <source>Zamów intencję</source>
        <translation>Commander une intention</translation>
    </message>
    <message>
        <source>Zaświadczenia</source>
        <translation>Édition des certificats et attestations de sacrements</translation>
    </message>
    <message>
        <source>Ściana modlitwy</source>
        <translation>Mur de prière</translation>
    </message>
    <message>
        <source>Ściana modlitwy wspólnoty</source>
        <translation>Mur de prière paroissial</translation>
    </message>
</context>
<context>
    <name>ParishionerIntentionsAndSacramentsPage</name>
    <message>
        <source>Anuluj</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Brak zamówionych intencji w tej parafii</source>
        <translation>Aucune intention demandée dans cette paroisse</translation>
    </message>
    <message>
        <source>Brak złożonych wniosków</source>
        <translation>Aucune demande déposée</translation>
    </message>
    <message>
        <source>Dla: %1 • Złożono: %2</source>
        <translation>Pour : %1 • Déposée le : %2</translation>
    </message>
    <message>
        <source>Elektroniczne zgłoszenie do kancelarii parafialnej</source>
        <translation>Demande électronique au secrétariat paroissial</translation>
    </message>
    <message>
        <source>Historia Twoich intencji mszalnych</source>
        <translation>Historique de vos intentions de messe</translation>
    </message>
    <message>
        <source>Imię i nazwisko osoby przyjmującej sakrament</source>
        <translation>Nom complet de la personne recevant le sacrement</translation>
    </message>
    <message>
        <source>Moje Intencje i Sakramenty</source>
        <translation>Mes intentions et sacrements</translation>
    </message>
    <message>
        <source>Na przykład: Jan Kowalski</source>
        <translation>Par exemple : Jean Dupont</translation>
    </message>
    <message>
        <source>Nie udało się złożyć wniosku: %1</source>
        <translation>Impossible d&apos;envoyer la demande : %1</translation>
    </message>
    <message>
        <source>Oczekuje na przygotowanie w kancelarii</source>
        <translation>En attente de préparation par le secrétariat</translation>
    </message>
    <message>
        <source>Oczekuje na weryfikację w kancelarii</source>
        <translation>En attente de vérification par le secrétariat</translation>
    </message>
    <message>
        <source>Odpis aktu chrztu świętego</source>
        <translation>Extrait d&apos;acte de baptême</translation>
    </message>
    <message>
        <source>Potwierdzona</source>
        <translation>Confirmée</translation>
    </message>
    <message>
        <source>Rodzaj zaświadczenia</source>
        <translation>Type de certificat</translation>
    </message>
    <message>
        <source>Status: %1</source>
        <translation>Statut : %1</translation>
    </message>
    <message>
        <source>Twoje zamówione i opłacone intencje mszalne pojawią się tutaj wraz ze statusem ich zatwierdzenia przez kancelarię.</source>
        <translation>Vos intentions de messe demandées et réglées apparaîtront ici avec leur statut de validation par le secrétariat.</translation>
    </message>
    <message>
        <source>Weryfikacja</source>
        <translation>En vérification</translation>
    </message>
    <message>
        <source>Wniosek o zaświadczenie</source>
        <translation>Demande de certificat</translation>
    </message>
    <message>
        <source>Wniosek został złożony pomyślnie. Kancelaria parafialna przygotuje dokument.</source>
        <translation>La demande a été envoyée. Le secrétariat paroissial préparera le document.</translation>
    </message>
    <message>
        <source>Wnioski o zaświadczenia sakramentalne</source>
        <translation>Demandes de certificats sacramentels</translation>
    </message>
    <message>
        <source>Zamów Mszę</source>
        <translation>Demander une messe</translation>
    </message>
    <message>
        <source>Zamów intencję mszalną w tej parafii</source>
        <translation>Demander une intention de messe dans cette paroisse</translation>
    </message>
    <message>
        <source>Zamów intencję w parafii</source>
        <translation>Demander une intention à la paroisse</translation>
    </message>
    <message>
        <source>Zamówione intencje</source>
        <translation>Intentions demandées</translation>
    </message>
    <message>
        <source>Zaświadczenia kancelaryjne</source>
        <translation>Certificats du secrétariat</translation>
    </message>
    <message>
        <source>Zaświadczenie dla chrzestnego</source>
        <translation>Certificat pour un parrain ou une marraine</translation>
    </message>
    <message>
        <source>Zaświadczenie dla świadka bierzmowania</source>
        <translation>Certificat pour un parrain de confirmation</translation>
    </message>
    <message>
        <source>Złożone przez Ciebie wnioski o odpisy aktów i zaświadczenia do chrztu/bierzmowania pojawią się na tej liście.</source>
        <translation>Vos demandes de copies d&apos;actes et de certificats de baptême/confirmation apparaîtront dans cette liste.</translation>
    </message>
    <message>
        <source>Złożone wnioski (%1)</source>
        <translation>Demandes déposées (%1)</translation>
    </message>
    <message>
        <source>Złóż nowy wniosek</source>
        <translation>Nouvelle demande</translation>
    </message>
    <message>
        <source>Złóż wniosek</source>
        <translation>Envoyer la demande</translation>
    </message>
    <message>
        <source>Złóż wniosek o zaświadczenie do chrztu lub bierzmowania bez stania w kolejce w kancelarii. Dokument zostanie przygotowany przez kancelarię.</source>
        <translation>Demandez un certificat de baptême ou de confirmation sans faire la queue au secrétariat. Le secrétariat préparera le document.</translation>
    </message>
    <message>
        <source>Złóż wniosek o zaświadczenie sakramentalne</source>
        <translation>Demander un certificat sacramentel</translation>
    </message>
</context>
<context>
    <name>ParishionerRequestService</name>
    <message>
        <source>Oczekuje</source>
        <translation>En attente</translation>
    </message>
    <message>
        <source>Odrzucony</source>
        <translation>Refusée</translation>
    </message>
    <message>
        <source>Przyjęty</source>
        <translation>Acceptée</translation>
    </message>
    <message>
        <source>Zrealizowany</source>
        <translation>Traitée</translation>
    </message>
</context>
<context>
    <name>ParishionerRequestsOfficePage</name>
    <message>
        <source>Dla: %1</source>
        <translation>Pour : %1</translation>
    </message>
    <message>
        <source>Intencja mszalna</source>
        <translation>Intention de messe</translation>
    </message>
    <message>
        <source>Intencje mszalne i zaświadczenia, o które parafianie poprosili przez portal parafii.</source>
        <translation>Intentions de messe et certificats demandés par les paroissiens via le portail de la paroisse.</translation>
    </message>
    <message>
        <source>Nie udało się wczytać wniosków: %1</source>
        <translation>Impossible de charger les demandes : %1</translation>
    </message>
    <message>
        <source>Nie udało się zmienić wniosku: %1</source>
        <translation>Impossible de modifier la demande : %1</translation>
    </message>
    <message>
        <source>Nie wybrano parafii.</source>
        <translation>Aucune paroisse choisie.</translation>
    </message>
    <message>
        <source>Odrzuć</source>
        <translation>Refuser</translation>
    </message>
    <message>
        <source>Odśwież</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Parafianie nie złożyli jeszcze żadnego wniosku.</source>
        <translation>Les paroissiens n&apos;ont encore déposé aucune demande.</translation>
    </message>
    <message>
        <source>Przyjmij</source>
        <translation>Accepter</translation>
    </message>
    <message>
        <source>Termin: %1</source>
        <translation>Date : %1</translation>
    </message>
    <message>
        <source>Wczytaj wnioski ponownie</source>
        <translation>Recharger les demandes</translation>
    </message>
    <message>
        <source>Wczytywanie…</source>
        <translation>Chargement…</translation>
    </message>
    <message>
        <source>Wniosek: %1</source>
        <translation>Demande : %1</translation>
    </message>
    <message>
        <source>Wnioski parafian</source>
        <translation>Demandes des paroissiens</translation>
    </message>
    <message>
        <source>Zrealizowano</source>
        <translation>Traitée</translation>
    </message>
    <message>
        <source>Złożone wnioski (%1)</source>
        <translation>Demandes déposées (%1)</translation>
    </message>
    <message>
        <source>Złożono: %1</source>
        <translation>Déposée le : %1</translation>
    </message>
</context>
<context>
    <name>PasskeyService</name>
    <message>
        <source>Autoryzacja biometryczna anulowana przez użytkownika</source>
        <translation>L&apos;autorisation biométrique a été annulée par l&apos;utilisateur</translation>
    </message>
    <message>
        <source>Autoryzuj dodanie nowego klucza Passkey do Kancelarii Sarvel</source>
        <translation>Autorisez l&apos;ajout d&apos;une nouvelle clé d&apos;accès au secrétariat Sarvel</translation>
    </message>
</context>
<context>
    <name>PasswordChangeRequiredPage</name>
    <message>
        <source>Hasło jest zbyt słabe: %1</source>
        <translation>Le mot de passe est trop faible : %1</translation>
    </message>
    <message>
        <source>Hasło zostało zmienione. Zaloguj się nowym hasłem.</source>
        <translation>Le mot de passe a été changé. Connectez-vous avec le nouveau mot de passe.</translation>
    </message>
    <message>
        <source>Konto zostało założone przez administratora z hasłem tymczasowym. Zanim zaczniesz pracę, ustaw własne hasło, znane tylko Tobie.</source>
        <translation>Le compte a été créé par l&apos;administrateur avec un mot de passe temporaire. Avant de commencer, définissez votre propre mot de passe, connu de vous seul.</translation>
    </message>
    <message>
        <source>Minimum 8 znaków, wielka i mała litera oraz cyfra</source>
        <translation>Au moins 8 caractères, une majuscule, une minuscule et un chiffre</translation>
    </message>
    <message>
        <source>Nie udało się zmienić hasła: %1</source>
        <translation>Le mot de passe n&apos;a pas pu être changé : %1</translation>
    </message>
    <message>
        <source>Nowe hasło musi się różnić od hasła otrzymanego od administratora.</source>
        <translation>Le nouveau mot de passe doit être différent de celui donné par l&apos;administrateur.</translation>
    </message>
    <message>
        <source>Ustaw własne hasło</source>
        <translation>Définissez votre mot de passe</translation>
    </message>
    <message>
        <source>Wróć do logowania</source>
        <translation>Retour à la connexion</translation>
    </message>
    <message>
        <source>Zapisz hasło i wejdź</source>
        <translation>Enregistrer et entrer</translation>
    </message>
</context>
<context>
    <name>PastoralVisitsPage</name>
    <message>
        <source>, Odmowy: %1</source>
        <translation>, refus : %1</translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Brak rodzin na wybranej trasie kolędowej.</source>
        <translation>Aucune famille sur l&apos;itinéraire choisi.</translation>
    </message>
    <message>
        <source>Brak zdefiniowanych ulic</source>
        <translation>Aucune rue définie</translation>
    </message>
    <message>
        <source>Czas/rodzina:</source>
        <translation>Temps par famille :</translation>
    </message>
    <message>
        <source>Duszpasterz</source>
        <translation>Prêtre</translation>
    </message>
    <message>
        <source>Eksport CSV</source>
        <translation>Export CSV</translation>
    </message>
    <message>
        <source>Eksportuj trasę do arkusza CSV</source>
        <translation>Exporter l&apos;itinéraire en CSV</translation>
    </message>
    <message>
        <source>Godzina rozpoczęcia kolędy</source>
        <translation>Heure de début des visites</translation>
    </message>
    <message>
        <source>Gotowe Ogłoszenie Duszpasterskie na Ambonę / Biuletyn</source>
        <translation>Annonce prête pour la chaire / le bulletin</translation>
    </message>
    <message>
        <source>Kartoteka</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Konfiguracja Dnia i Trasy Kolędowej</source>
        <translation>Journée et itinéraire des visites</translation>
    </message>
    <message>
        <source>Kopiuj ogłoszenie</source>
        <translation>Copier l&apos;annonce</translation>
    </message>
    <message>
        <source>Liczba Rodzin</source>
        <translation>Familles</translation>
    </message>
    <message>
        <source>Malejąco (50, 49, 48...)</source>
        <translation>Décroissant (50, 49, 48...)</translation>
    </message>
    <message>
        <source>Na zaplanowanej trasie</source>
        <translation>Sur l&apos;itinéraire prévu</translation>
    </message>
    <message>
        <source>Nieobecni</source>
        <translation>Absents</translation>
    </message>
    <message>
        <source>Nieobecni (</source>
        <translation>Absents (</translation>
    </message>
    <message>
        <source>Nieobecni / Odmowy</source>
        <translation>Absents / Refus</translation>
    </message>
    <message>
        <source>Nieobecni: %1</source>
        <translation>Absents : %1</translation>
    </message>
    <message>
        <source>Nieparzyste -&gt; Parzyste</source>
        <translation>Impairs -&gt; Pairs</translation>
    </message>
    <message>
        <source>Notatka duszpasterska</source>
        <translation>Note pastorale</translation>
    </message>
    <message>
        <source>Notatka: %1</source>
        <translation>Note : %1</translation>
    </message>
    <message>
        <source>Oczekuje</source>
        <translation>En attente</translation>
    </message>
    <message>
        <source>Oczekuje (</source>
        <translation>En attente (</translation>
    </message>
    <message>
        <source>Od %1</source>
        <translation>Dès %1</translation>
    </message>
    <message>
        <source>Odmowa</source>
        <translation>Refus</translation>
    </message>
    <message>
        <source>Odmowa (</source>
        <translation>Refus (</translation>
    </message>
    <message>
        <source>Otwórz kartotekę rodziny</source>
        <translation>Ouvrir la fiche familiale</translation>
    </message>
    <message>
        <source>Przełożona</source>
        <translation>Reportée</translation>
    </message>
    <message>
        <source>Przyjęto (</source>
        <translation>Reçue (</translation>
    </message>
    <message>
        <source>Przyjęto Kolędę</source>
        <translation>Visites reçues</translation>
    </message>
    <message>
        <source>Przyjęto kolędę</source>
        <translation>Visite reçue</translation>
    </message>
    <message>
        <source>Rosnąco (1, 2, 3...)</source>
        <translation>Croissant (1, 2, 3...)</translation>
    </message>
    <message>
        <source>Skopiowano plan kolędy do schowka.</source>
        <translation>Le plan des visites a été copié dans le presse-papiers.</translation>
    </message>
    <message>
        <source>Skopiuj treść ogłoszenia do schowka</source>
        <translation>Copier l&apos;annonce dans le presse-papiers</translation>
    </message>
    <message>
        <source>Strategia numeracji</source>
        <translation>Ordre des numéros</translation>
    </message>
    <message>
        <source>Szacowany Czas</source>
        <translation>Durée estimée</translation>
    </message>
    <message>
        <source>Szukaj po nazwisku, numerze domu lub notatce...</source>
        <translation>Rechercher par nom, numéro ou note...</translation>
    </message>
    <message>
        <source>Trasa według kolejności wizyt (</source>
        <translation>Itinéraire dans l&apos;ordre des visites (</translation>
    </message>
    <message>
        <source>Trasy Kolędowe i Wizyty Duszpasterskie</source>
        <translation>Itinéraires et visites pastorales</translation>
    </message>
    <message>
        <source>Treść ogłoszenia na ambonę skopiowana do schowka!</source>
        <translation>L&apos;annonce a été copiée dans le presse-papiers !</translation>
    </message>
    <message>
        <source>Ulica kolędowa</source>
        <translation>Rue des visites</translation>
    </message>
    <message>
        <source>Wizyt zrealizowanych</source>
        <translation>Visites effectuées</translation>
    </message>
    <message>
        <source>Wpisz ustalenia z wizyty kolędowej, prośby o modlitwę, uwagi duszpasterskie...</source>
        <translation>Saisissez les décisions de la visite, les demandes de prière, les remarques pastorales...</translation>
    </message>
    <message>
        <source>Wróć do kartoteki rodzin</source>
        <translation>Retour au fichier des familles</translation>
    </message>
    <message>
        <source>Wszystkie</source>
        <translation>Toutes</translation>
    </message>
    <message>
        <source>Wybierz datę kolędy</source>
        <translation>Choisir la date des visites</translation>
    </message>
    <message>
        <source>Wybierz inną ulicę lub dodaj adresy w Kartotece Rodzin.</source>
        <translation>Choisissez une autre rue ou ajoutez des adresses au fichier des familles.</translation>
    </message>
    <message>
        <source>Wyeksportowano plan trasy do: %1</source>
        <translation>Plan de l&apos;itinéraire exporté vers : %1</translation>
    </message>
    <message>
        <source>Zapisz</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Zapisz notatkę duszpasterską</source>
        <translation>Enregistrer la note pastorale</translation>
    </message>
    <message>
        <source>nr %1</source>
        <translation>n° %1</translation>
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
        <translation>Espèces</translation>
    </message>
    <message>
        <source>Inna</source>
        <translation>Autre</translation>
    </message>
    <message>
        <source>Przelew</source>
        <translation>Virement bancaire</translation>
    </message>
    <message>
        <source>Stripe</source>
        <translation>Carte (Stripe)</translation>
    </message>
</context>
<context>
    <name>PdfGeneratorNotifier</name>
    <message>
        <source>Nieoczekiwany błąd podczas generowania PDF: %1</source>
        <translation>Erreur inattendue lors de la génération du PDF : %1</translation>
    </message>
    <message>
        <source>Błąd zmiany języka dokumentu: %1</source>
        <translation>Erreur lors du changement de langue du document : %1</translation>
    </message>
    <message>
        <source>Błąd zmiany stylu dokumentu: %1</source>
        <translation>Erreur lors du changement de style du document : %1</translation>
    </message>
    <message>
        <source>Błąd zapisu pliku: %1</source>
        <translation>Erreur d&apos;écriture du fichier : %1</translation>
    </message>
    <message>
        <source>Nie można zapisać pliku PDF: %1</source>
        <translation>Impossible d&apos;enregistrer le fichier PDF : %1</translation>
    </message>
</context>
<context>
    <name>PdfPreviewDialog</name>
    <message>
        <source>Klasyczny</source>
        <translation>Classique</translation>
    </message>
    <message>
        <source>Tradycyjny styl z ozdobnymi elementami</source>
        <translation>Style traditionnel avec éléments décoratifs</translation>
    </message>
    <message>
        <source>Nowoczesny</source>
        <translation>Moderne</translation>
    </message>
    <message>
        <source>Czysty i elegancki design</source>
        <translation>Design épuré et élégant</translation>
    </message>
    <message>
        <source>Minimalistyczny</source>
        <translation>Minimaliste</translation>
    </message>
    <message>
        <source>Maksymalna prostota i czytelność</source>
        <translation>Simplicité et lisibilité maximales</translation>
    </message>
    <message>
        <source>WYDRUK SYSTEMOWY • %1</source>
        <translation>IMPRESSION SYSTÈME • %1</translation>
    </message>
    <message>
        <source>Drukuj</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Drukuj dokument</source>
        <translation>Imprimer le document</translation>
    </message>
    <message>
        <source>Styl</source>
        <translation>Style</translation>
    </message>
    <message>
        <source>Zmień styl PDF</source>
        <translation>Changer le style du PDF</translation>
    </message>
    <message>
        <source>Pobierz</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>Pobierz PDF</source>
        <translation>Télécharger le PDF</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Zamknij podgląd</source>
        <translation>Fermer l&apos;aperçu</translation>
    </message>
    <message>
        <source>Błąd podglądu</source>
        <translation>Erreur d&apos;aperçu</translation>
    </message>
    <message>
        <source>Wystąpił problem z wygenerowanym dokumentem</source>
        <translation>Un problème est survenu avec le document généré</translation>
    </message>
    <message>
        <source>Brak danych PDF do podglądu</source>
        <translation>Aucune donnée PDF à prévisualiser</translation>
    </message>
    <message>
        <source>Generowanie gotowego dokumentu...</source>
        <translation>Génération du document...</translation>
    </message>
    <message>
        <source>Renderowanie podglądu...</source>
        <translation>Rendu de l&apos;aperçu...</translation>
    </message>
    <message>
        <source>Błąd wyświetlania PDF</source>
        <translation>Erreur d&apos;affichage du PDF</translation>
    </message>
    <message>
        <source>Świadectwo / Dokument PDF</source>
        <translation>Certificat / Document PDF</translation>
    </message>
    <message>
        <source>Błąd drukowania: %1</source>
        <translation>Erreur d&apos;impression : %1</translation>
    </message>
    <message>
        <source>Nie udało się zapisać pliku PDF</source>
        <translation>Impossible d&apos;enregistrer le fichier PDF</translation>
    </message>
    <message>
        <source>PDF pobrany: %1</source>
        <translation>PDF téléchargé : %1</translation>
    </message>
    <message>
        <source>Wybierz styl i przeładuj podgląd:</source>
        <translation>Choisissez un style et rechargez l&apos;aperçu :</translation>
    </message>
    <message>
        <source>Styl dokumentu PDF</source>
        <translation>Style du document PDF</translation>
    </message>
    <message>
        <source>Wybór szablonu wizualnego świadectw i wydruków</source>
        <translation>Choix du modèle visuel des certificats et impressions</translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Karta rodziny</source>
        <translation>Fiche familiale</translation>
    </message>
    <message>
        <source>Karta Mszy Gregoriańskich</source>
        <translation>Fiche des messes grégoriennes</translation>
    </message>
    <message>
        <source>Potwierdzenie Przyjęcia Intencji Mszalnej</source>
        <translation>Reçu d&apos;intention de messe</translation>
    </message>
    <message>
        <source>Potwierdzenie Mszy Gregoriańskich</source>
        <translation>Reçu des messes grégoriennes</translation>
    </message>
    <message>
        <source>Potwierdzenie Mszy Suplikacyjnych</source>
        <translation>Reçu des messes de supplication</translation>
    </message>
    <message>
        <source>Potwierdzenie Intencji Zbiorczej</source>
        <translation>Reçu d&apos;intention collective</translation>
    </message>
    <message>
        <source>Księga ochrzczonych</source>
        <translation>Registre des baptisés</translation>
    </message>
    <message>
        <source>Księga małżeństw</source>
        <translation>Registre des mariages</translation>
    </message>
    <message>
        <source>Księga zmarłych</source>
        <translation>Registre des défunts</translation>
    </message>
    <message>
        <source>Księga bierzmowanych</source>
        <translation>Registre des confirmés</translation>
    </message>
    <message>
        <source>Księga I Komunii Świętej</source>
        <translation>Registre de la première communion</translation>
    </message>
    <message>
        <source>Księga wypominkowa</source>
        <translation>Livre des défunts recommandés</translation>
    </message>
    <message>
        <source>Zapowiedzi przedślubne</source>
        <translation>Bans de mariage</translation>
    </message>
    <message>
        <source>Sprawozdanie kurialne</source>
        <translation>Rapport à la curie</translation>
    </message>
    <message>
        <source>Księga Chrztów</source>
        <translation>Registre des baptêmes</translation>
    </message>
    <message>
        <source>Lista bierzmowań</source>
        <translation>Liste des confirmations</translation>
    </message>
    <message>
        <source>Księga Bierzmowań</source>
        <translation>Registre des confirmations</translation>
    </message>
    <message>
        <source>Księga pogrzebów</source>
        <translation>Registre des obsèques</translation>
    </message>
    <message>
        <source>Lista małżeństw</source>
        <translation>Liste des mariages</translation>
    </message>
    <message>
        <source>Księga Małżeństw</source>
        <translation>Registre des mariages</translation>
    </message>
</context>
<context>
    <name>PdfPreviewPage</name>
    <message>
        <source>Brak wygenerowanego dokumentu PDF</source>
        <translation>Aucun document PDF généré</translation>
    </message>
    <message>
        <source>Błąd drukowania: %1</source>
        <translation>Erreur d&apos;impression: %1</translation>
    </message>
    <message>
        <source>Błąd udostępniania: %1</source>
        <translation>Erreur de partage: %1</translation>
    </message>
    <message>
        <source>Dokument</source>
        <translation>Document</translation>
    </message>
    <message>
        <source>Dokument PDF z systemu Sarvel</source>
        <translation>Document PDF du système Sarvel</translation>
    </message>
    <message>
        <source>Drukuj</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Generowanie gotowego dokumentu...</source>
        <translation>Génération du document...</translation>
    </message>
    <message>
        <source>Nie udało się zapisać pliku: %1</source>
        <translation>Échec de l&apos;enregistrement du fichier: %1</translation>
    </message>
    <message>
        <source>Pobierz</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>Udostępnij</source>
        <translation>Partager</translation>
    </message>
    <message>
        <source>Udostępnij dokument</source>
        <translation>Partager le document</translation>
    </message>
    <message>
        <source>WYDRUK SYSTEMOWY</source>
        <translation>IMPRESSION SYSTÈME</translation>
    </message>
    <message>
        <source>Wróć</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Zamknij podgląd (Esc)</source>
        <translation>Fermer l&apos;aperçu (Esc)</translation>
    </message>
    <message>
        <source>Zapisano: %1</source>
        <translation>Enregistré: %1</translation>
    </message>
    <message>
        <source>Załączam wygenerowany dokument PDF (</source>
        <translation>Veuillez trouver ci-joint le document PDF généré (</translation>
    </message>
    <message>
        <source>Świadectwo / Dokument PDF</source>
        <translation>Certificat / Document PDF</translation>
    </message>
    <message>
        <source>Zmień styl PDF</source>
        <translation>Changer le style du PDF</translation>
    </message>
    <message>
        <source>Nie można wyświetlić dokumentu.</source>
        <translation>Impossible d&apos;afficher le document.</translation>
    </message>
    <message>
        <source>Tradycyjny styl z ozdobnymi elementami</source>
        <translation>Style traditionnel avec éléments décoratifs</translation>
    </message>
    <message>
        <source>Czysty i elegancki design</source>
        <translation>Design épuré et élégant</translation>
    </message>
    <message>
        <source>Maksymalna prostota i czytelność</source>
        <translation>Simplicité et lisibilité maximales</translation>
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
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Analityka rodzin</source>
        <translation>Statistiques des familles</translation>
    </message>
    <message>
        <source>Bierzmowania</source>
        <translation>Confirmations</translation>
    </message>
    <message>
        <source>Chrzty</source>
        <translation>Baptêmes</translation>
    </message>
    <message>
        <source>Czytania dnia</source>
        <translation>Lectures du jour</translation>
    </message>
    <message>
        <source>Dziennik zmian</source>
        <translation>Journal des modifications</translation>
    </message>
    <message>
        <source>Edytor newslettera</source>
        <translation>Éditeur de bulletin</translation>
    </message>
    <message>
        <source>I Komunie</source>
        <translation>Premières Communions</translation>
    </message>
    <message>
        <source>Intencje</source>
        <translation>Intentions de Messe</translation>
    </message>
    <message>
        <source>Intencje i sakramenty</source>
        <translation>Intentions et sacrements</translation>
    </message>
    <message>
        <source>Karta rodziny</source>
        <translation>Fiche familiale</translation>
    </message>
    <message>
        <source>Kolęda</source>
        <translation>Visites pastorales</translation>
    </message>
    <message>
        <source>Konfiguracja parafii</source>
        <translation>Configuration de la paroisse</translation>
    </message>
    <message>
        <source>Msza święta</source>
        <translation>Messe</translation>
    </message>
    <message>
        <source>Msze święte</source>
        <translation>Messes</translation>
    </message>
    <message>
        <source>Narzędzia deweloperskie</source>
        <translation>Outils de développement</translation>
    </message>
    <message>
        <source>Newslettery</source>
        <translation>Bulletins paroissiaux</translation>
    </message>
    <message>
        <source>Odkryj parafie</source>
        <translation>Explorer les paroisses</translation>
    </message>
    <message>
        <source>Ofiary</source>
        <translation>Offrandes et honoraires</translation>
    </message>
    <message>
        <source>Parafia</source>
        <translation>Paroisse</translation>
    </message>
    <message>
        <source>Pełna synchronizacja</source>
        <translation>Synchronisation complète</translation>
    </message>
    <message>
        <source>Podgląd PDF</source>
        <translation>Aperçu PDF</translation>
    </message>
    <message>
        <source>Pogrzeby</source>
        <translation>Obsèques</translation>
    </message>
    <message>
        <source>Pomoc</source>
        <translation>Aide et Assistance</translation>
    </message>
    <message>
        <source>Pulpit</source>
        <translation>Tableau de bord</translation>
    </message>
    <message>
        <source>Rodziny</source>
        <translation>Familles</translation>
    </message>
    <message>
        <source>Ta część aplikacji nie jest jeszcze dostępna w tej wersji.</source>
        <translation>Cette partie de l&apos;application n&apos;est pas encore disponible dans cette version.</translation>
    </message>
    <message>
        <source>Ta strona</source>
        <translation>Cette page</translation>
    </message>
    <message>
        <source>Test OCR</source>
        <translation>Test OCR</translation>
    </message>
    <message>
        <source>Test platformy</source>
        <translation>Test de plateforme</translation>
    </message>
    <message>
        <source>Ustawienia</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Wydruki</source>
        <translation>Impressions et certificats</translation>
    </message>
    <message>
        <source>Zarejestrowani wierni</source>
        <translation>Paroissiens inscrits</translation>
    </message>
    <message>
        <source>Zbiórki i inwestycje</source>
        <translation>Campagnes et dons</translation>
    </message>
    <message>
        <source>Ściana modlitwy</source>
        <translation>Mur de prière</translation>
    </message>
    <message>
        <source>Śluby</source>
        <translation>Mariages</translation>
    </message>
</context>
<context>
    <name>PriestsManagementDialog</name>
    <message>
        <source>Anuluj</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Brak wprowadzonych kapłanów w parafii</source>
        <translation>Aucun prêtre enregistré dans la paroisse</translation>
    </message>
    <message>
        <source>Czy chcesz ustanowić %1 głównym proboszczem i zarządcą parafii?

Otrzyma on pełne uprawnienia autoryzacji metryk i zostanie wyznaczony jako domyślny podpisujący.</source>
        <translation>Voulez-vous nommer %1 curé et administrateur de la paroisse ?

Il recevra tous les droits de validation des actes et deviendra le signataire par défaut.</translation>
    </message>
    <message>
        <source>Czy na pewno chcesz usunąć księdza %1?

Ta operacja przeniesie wpis do kosza.</source>
        <translation>Voulez-vous vraiment retirer le prêtre %1 ?

Cette action déplacera l&apos;entrée dans la corbeille.</translation>
    </message>
    <message>
        <source>Dodaj duszpasterza</source>
        <translation>Ajouter un prêtre</translation>
    </message>
    <message>
        <source>Dodaj nowego kapłana</source>
        <translation>Ajouter un prêtre</translation>
    </message>
    <message>
        <source>Dodaj pierwszego kapłana w formularzu powyżej</source>
        <translation>Ajoutez le premier prêtre via le formulaire ci-dessus</translation>
    </message>
    <message>
        <source>Edycja danych kapłana</source>
        <translation>Modifier les données du prêtre</translation>
    </message>
    <message>
        <source>Edytuj</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Główny zarządca kancelarii i domyślny podpisujący świadectwa sakramentalne</source>
        <translation>Responsable du secrétariat paroissial et signataire par défaut des certificats sacramentels</translation>
    </message>
    <message>
        <source>Imię *</source>
        <translation>Prénom *</translation>
    </message>
    <message>
        <source>Kapłani i Duszpasterze Parafii</source>
        <translation>Gestion des prêtres et vicaires</translation>
    </message>
    <message>
        <source>Lista kapłanów (</source>
        <translation>Prêtres enregistrés (</translation>
    </message>
    <message>
        <source>Mianuj proboszczem</source>
        <translation>Nommer curé</translation>
    </message>
    <message>
        <source>Nazwisko *</source>
        <translation>Nom *</translation>
    </message>
    <message>
        <source>Proboszcz (Zarządca)</source>
        <translation>Curé (administrateur)</translation>
    </message>
    <message>
        <source>Przeciągnij, aby zmienić kolejność</source>
        <translation>Glisser pour réorganiser</translation>
    </message>
    <message>
        <source>Ten ksiądz jest obecnie oznaczony jako proboszcz parafii.</source>
        <translation>Ce prêtre est actuellement désigné comme curé de la paroisse.</translation>
    </message>
    <message>
        <source>Tytuł</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>Tytuł:</source>
        <translation>Titre :</translation>
    </message>
    <message>
        <source>Uprawniony do prowadzenia ksiąg metrykalnych i intencji mszalnych</source>
        <translation>Habilité à tenir les registres paroissiaux et les intentions de messe</translation>
    </message>
    <message>
        <source>Ustanowienie Proboszcza</source>
        <translation>Nomination du curé</translation>
    </message>
    <message>
        <source>Ustanów proboszczem</source>
        <translation>Nommer curé</translation>
    </message>
    <message>
        <source>Usuń</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Wikariusz / Duszpasterz</source>
        <translation>Vicaire / Prêtre</translation>
    </message>
    <message>
        <source>Wikariusz / Kapłan</source>
        <translation>Vicaire / Prêtre</translation>
    </message>
    <message>
        <source>Wymagane</source>
        <translation>Requis</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Zapisz</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Zarządzanie księżmi, proboszczem i personelem duszpasterskim</source>
        <translation>Gestion des prêtres, du curé et de l&apos;équipe pastorale</translation>
    </message>
    <message>
        <source>★ Proboszcz parafii (Zarządca)</source>
        <translation>★ Curé de la paroisse (administrateur)</translation>
    </message>
    <message>
        <source>⚠ Błąd: %1</source>
        <translation>⚠ Erreur : %1</translation>
    </message>
</context>
<context>
    <name>PriestsStep</name>
    <message>
        <source>Anuluj</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Brak dodanych pozostałych księży.</source>
        <translation>Aucun autre prêtre.</translation>
    </message>
    <message>
        <source>Błąd podczas zapisywania: %1</source>
        <translation>Erreur lors de l&apos;enregistrement : %1</translation>
    </message>
    <message>
        <source>Błąd: %1</source>
        <translation>Erreur : %1</translation>
    </message>
    <message>
        <source>Czy na pewno chcesz usunąć księdza %1?

Ta operacja przeniesie wpis do kosza.</source>
        <translation>Supprimer le prêtre %1 ?

L&apos;entrée part à la corbeille.</translation>
    </message>
    <message>
        <source>Dodaj księdza</source>
        <translation>Ajouter un prêtre</translation>
    </message>
    <message>
        <source>Dodaj wikariusza lub rezydenta</source>
        <translation>Ajouter un vicaire ou un résident</translation>
    </message>
    <message>
        <source>Edytuj</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Edytuj dane księdza</source>
        <translation>Modifier le prêtre</translation>
    </message>
    <message>
        <source>Ewidencja duszpasterzy posługujących w parafii</source>
        <translation>Les prêtres au service de la paroisse</translation>
    </message>
    <message>
        <source>Główny Proboszcz</source>
        <translation>Curé</translation>
    </message>
    <message>
        <source>Imię</source>
        <translation>Prénom</translation>
    </message>
    <message>
        <source>Imię*</source>
        <translation>Prénom*</translation>
    </message>
    <message>
        <source>Kapłan</source>
        <translation>Prêtre</translation>
    </message>
    <message>
        <source>Nazwisko</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Nazwisko*</source>
        <translation>Nom*</translation>
    </message>
    <message>
        <source>Pozostali księża i wikariusze</source>
        <translation>Autres prêtres et vicaires</translation>
    </message>
    <message>
        <source>Proboszcz</source>
        <translation>Curé</translation>
    </message>
    <message>
        <source>Proboszcz parafii</source>
        <translation>Curé de la paroisse</translation>
    </message>
    <message>
        <source>Proboszcz zapisany</source>
        <translation>Curé enregistré</translation>
    </message>
    <message>
        <source>Proszę poprawić błędy w formularzu.</source>
        <translation>Veuillez corriger les erreurs du formulaire.</translation>
    </message>
    <message>
        <source>Tytuł (np. Ks., O.)</source>
        <translation>Titre (p. ex. P.)</translation>
    </message>
    <message>
        <source>Usuń</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Usuń kapłana</source>
        <translation>Supprimer le prêtre</translation>
    </message>
    <message>
        <source>Uzupełnij wszystkie dane proboszcza!</source>
        <translation>Remplissez toutes les données du curé !</translation>
    </message>
    <message>
        <source>Zapisz</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Zapisz dane proboszcza</source>
        <translation>Enregistrer les données du curé</translation>
    </message>
    <message>
        <source>Zapisz konfigurację parafii, aby móc zapisać proboszcza.</source>
        <translation>Enregistrez la configuration de la paroisse avant le curé.</translation>
    </message>
    <message>
        <source>Zapisz proboszcza</source>
        <translation>Enregistrer le curé</translation>
    </message>
    <message>
        <source>Zdefiniuj dane księdza proboszcza oraz pozostałych wikariuszy i rezydentów. Dane te są wykorzystywane przy wystawianiu dokumentów kancelaryjnych.</source>
        <translation>Saisissez le curé, les vicaires et les résidents. Ces données servent aux documents du secrétariat.</translation>
    </message>
    <message>
        <source>Zespół Duszpasterski</source>
        <translation>Équipe pastorale</translation>
    </message>
</context>
<context>
    <name>PrintIntentionReceiptDialog</name>
    <message>
        <source>Anuluj</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Brak skonfigurowanej parafii.</source>
        <translation>Aucune paroisse n&apos;est configurée.</translation>
    </message>
    <message>
        <source>Błąd generowania PDF: %1</source>
        <translation>Erreur de génération du PDF : %1</translation>
    </message>
    <message>
        <source>Co tydzień</source>
        <translation>Chaque semaine</translation>
    </message>
    <message>
        <source>Codziennie</source>
        <translation>Tous les jours</translation>
    </message>
    <message>
        <source>Częstotliwość odprawiania Mszy świętych:</source>
        <translation>Fréquence de célébration des messes :</translation>
    </message>
    <message>
        <source>Data rozpoczęcia</source>
        <translation>Date de début</translation>
    </message>
    <message>
        <source>Dni powszednie (bez niedziel)</source>
        <translation>Jours de semaine (sans dimanches)</translation>
    </message>
    <message>
        <source>Druk potwierdzenia intencji</source>
        <translation>Impression de la confirmation d&apos;intention</translation>
    </message>
    <message>
        <source>Generowanie...</source>
        <translation>Génération...</translation>
    </message>
    <message>
        <source>Generuj Druk PDF</source>
        <translation>Générer le PDF</translation>
    </message>
    <message>
        <source>Godzina Mszy św.</source>
        <translation>Heure de la messe</translation>
    </message>
    <message>
        <source>Gregoriańskie (30)</source>
        <translation>Grégoriennes (30)</translation>
    </message>
    <message>
        <source>Rodzaj intencji mszalnej:</source>
        <translation>Type d&apos;intention de messe :</translation>
    </message>
    <message>
        <source>Suplikacyjne (7)</source>
        <translation>De supplication (7)</translation>
    </message>
    <message>
        <source>Treść intencji mszalnej</source>
        <translation>Texte de l&apos;intention de messe</translation>
    </message>
    <message>
        <source>Wpisz treść intencji</source>
        <translation>Saisissez le texte de l&apos;intention</translation>
    </message>
    <message>
        <source>Wpisz zamawiającego</source>
        <translation>Indiquez le demandeur</translation>
    </message>
    <message>
        <source>Wygeneruj pokwitowanie z harmonogramem i pouczeniem KKK</source>
        <translation>Générer un reçu avec le calendrier et la note du Catéchisme</translation>
    </message>
    <message>
        <source>Zamawiający (Ofiarodawca)</source>
        <translation>Demandeur (donateur)</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Zbiorcze</source>
        <translation>Collectives</translation>
    </message>
    <message>
        <source>Złożona ofiara / stypendium (PLN) - opcjonalnie</source>
        <translation>Offrande / honoraire versé (PLN) - facultatif</translation>
    </message>
    <message>
        <source>nieznany błąd</source>
        <translation>erreur inconnue</translation>
    </message>
    <message>
        <source>np. 2000</source>
        <translation>p. ex. 2000</translation>
    </message>
    <message>
        <source>np. Janina Kowalska z rodziną</source>
        <translation>p. ex. Janina Kowalska et sa famille</translation>
    </message>
    <message>
        <source>np. O pokój wieczny i dar nieba dla śp. Wincentego Kowalskiego</source>
        <translation>p. ex. Pour le repos éternel de feu Wincenty Kowalski</translation>
    </message>
</context>
<context>
    <name>PrintIntentionsDialog</name>
    <message>
        <source>nieznany błąd</source>
        <translation>erreur inconnue</translation>
    </message>
    <message>
        <source>Drukuj intencje mszalne</source>
        <translation>Imprimer les intentions de messe</translation>
    </message>
    <message>
        <source>Wybierz okres do wygenerowania zestawienia intencji (PDF / Wydruk)</source>
        <translation>Choisissez la période de la liste des intentions (PDF / impression)</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Zakres czasowy intencji</source>
        <translation>Période des intentions</translation>
    </message>
    <message>
        <source>Zmień daty</source>
        <translation>Modifier les dates</translation>
    </message>
    <message>
        <source>Bieżący tydzień</source>
        <translation>Cette semaine</translation>
    </message>
    <message>
        <source>Przyszły tydzień</source>
        <translation>Semaine prochaine</translation>
    </message>
    <message>
        <source>Bieżący miesiąc</source>
        <translation>Ce mois-ci</translation>
    </message>
    <message>
        <source>Zakres niestandardowy</source>
        <translation>Période personnalisée</translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Wybrany okres: %1 – %2</source>
        <translation>Période choisie : %1 – %2</translation>
    </message>
    <message>
        <source>Generowanie...</source>
        <translation>Génération...</translation>
    </message>
    <message>
        <source>Generuj zestawienie PDF</source>
        <translation>Générer la liste PDF</translation>
    </message>
    <message>
        <source>Błąd pobierania intencji: %1</source>
        <translation>Erreur de récupération des intentions : %1</translation>
    </message>
    <message>
        <source>Brak intencji w wybranym okresie</source>
        <translation>Aucune intention dans la période choisie</translation>
    </message>
    <message>
        <source>Błąd generowania: %1</source>
        <translation>Erreur de génération : %1</translation>
    </message>
</context>
<context>
    <name>PrintoutsPage</name>
    <message>
        <source>A4 Poziom</source>
        <translation>A4 paysage</translation>
    </message>
    <message>
        <source>Aby korzystać z generatora dokumentów, najpierw uzupełnij dane swojej parafii w ustawieniach.</source>
        <translation>Pour utiliser le générateur de documents, complétez d&apos;abord les informations de votre paroisse dans les paramètres.</translation>
    </message>
    <message>
        <source>Ad sacra</source>
        <translation>Extrait ad sacra</translation>
    </message>
    <message>
        <source>Bierzmowania</source>
        <translation>Confirmations</translation>
    </message>
    <message>
        <source>Chrzty</source>
        <translation>Baptêmes</translation>
    </message>
    <message>
        <source>Cykle 30 kolejnych Mszy świętych</source>
        <translation>Cycles de 30 Messes consécutives</translation>
    </message>
    <message>
        <source>Dokument dla rodziców chrzestnych (2x A5)</source>
        <translation>Document pour les parrains et marraines (2x A5)</translation>
    </message>
    <message>
        <source>Dokumenty dla rodziców i chrzestnych (4x A5)</source>
        <translation>Documents pour parents et parrains (4x A5)</translation>
    </message>
    <message>
        <source>Kancelaryjna karta chrztu świętego</source>
        <translation>Fiche paroissiale de baptême</translation>
    </message>
    <message>
        <source>Księga I Komunii Świętej</source>
        <translation>Livre des Premières Communions</translation>
    </message>
    <message>
        <source>Księga Małżeństw</source>
        <translation>Livre des mariages</translation>
    </message>
    <message>
        <source>Księga Ochrzczonych</source>
        <translation>Livre des baptêmes</translation>
    </message>
    <message>
        <source>Księga Zmarłych</source>
        <translation>Livre des défunts</translation>
    </message>
    <message>
        <source>Księga bierzmowanych</source>
        <translation>Registre des confirmés</translation>
    </message>
    <message>
        <source>Księga wypominków</source>
        <translation>Livre des recommandations</translation>
    </message>
    <message>
        <source>Księga zapowiedzi przedślubnych</source>
        <translation>Registre des bans de mariage</translation>
    </message>
    <message>
        <source>Księgi Kancelaryjne</source>
        <translation>Registres paroissiaux</translation>
    </message>
    <message>
        <source>Kurialny A4</source>
        <translation>Curie A4</translation>
    </message>
    <message>
        <source>Małżeństwa</source>
        <translation>Mariages</translation>
    </message>
    <message>
        <source>Msze gregoriańskie</source>
        <translation>Messes Grégoriennes</translation>
    </message>
    <message>
        <source>Oficjalna synteza duszpasterska, ruch naturalny i wskaźniki ISKK/KEP (podgląd i kopiowanie)</source>
        <translation>Synthèse pastorale officielle, mouvement naturel et indicateurs ISKK/KEP (aperçu et copie)</translation>
    </message>
    <message>
        <source>Oficjalna zgoda proboszcza na chrzest w innej parafii</source>
        <translation>Autorisation canonique du curé pour une autre paroisse</translation>
    </message>
    <message>
        <source>Oficjalne zaświadczenie o przyjęciu sakramentu (A4)</source>
        <translation>Attestation officielle du sacrement (A4)</translation>
    </message>
    <message>
        <source>Oficjalny akt ślubu kościelnego (A4)</source>
        <translation>Certificat officiel de mariage religieux (A4)</translation>
    </message>
    <message>
        <source>Oficjalny dokument z pieczęcią parafii (A4)</source>
        <translation>Document officiel avec sceau paroissial (A4)</translation>
    </message>
    <message>
        <source>Pamiątkowy dokument przystąpienia do sakramentu (A4)</source>
        <translation>Certificat commémoratif du sacrement (A4)</translation>
    </message>
    <message>
        <source>Pełna księga z protokołem wizytacji biskupiej</source>
        <translation>Registre complet avec procès-verbal de visite épiscopale</translation>
    </message>
    <message>
        <source>Pierwsza Komunia</source>
        <translation>Première Communion</translation>
    </message>
    <message>
        <source>Pogrzeby</source>
        <translation>Obsèques</translation>
    </message>
    <message>
        <source>Powiadomienie do parafii chrztu małżonków (A4)</source>
        <translation>Notification aux paroisses de baptême des époux (A4)</translation>
    </message>
    <message>
        <source>Prosty formularz kancelaryjny (A5)</source>
        <translation>Formulaire de chancellerie simple (A5)</translation>
    </message>
    <message>
        <source>Przygotowanie do chrztu świętego</source>
        <translation>Préparation au baptême</translation>
    </message>
    <message>
        <source>Publikacja zapowiedzi w gablocie i ogłoszeniach</source>
        <translation>Publication des bans aux annonces dominicales</translation>
    </message>
    <message>
        <source>Resetuj</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Resetuj filtry i wyszukiwanie</source>
        <translation>Réinitialiser les filtres et la recherche</translation>
    </message>
    <message>
        <source>Sprawozdanie roczne do kurii</source>
        <translation>Rapport annuel diocésain</translation>
    </message>
    <message>
        <source>Statystyki sakramentów, wiernych i duszpasterstwa</source>
        <translation>Statistiques des sacrements, fidèles et pastorale</translation>
    </message>
    <message>
        <source>Synteza duszpasterska do Kurii</source>
        <translation>Synthèse pastorale pour la Curie</translation>
    </message>
    <message>
        <source>Szukaj dokumentu lub księgi...</source>
        <translation>Rechercher un document ou un registre...</translation>
    </message>
    <message>
        <source>Tekst / ISKK</source>
        <translation>Texte / ISKK</translation>
    </message>
    <message>
        <source>Wszystkie</source>
        <translation>Tous</translation>
    </message>
    <message>
        <source>Wyciąg z aktu chrztu (A4)</source>
        <translation>Extrait de l&apos;acte de baptême (A4)</translation>
    </message>
    <message>
        <source>Wydruki</source>
        <translation>Impressions et certificats</translation>
    </message>
    <message>
        <source>Wydruki niedostępne</source>
        <translation>Impressions indisponibles</translation>
    </message>
    <message>
        <source>Wypominki roczne i oktawalne za zmarłych</source>
        <translation>Recommandations annuelles et de l&apos;octave des défunts</translation>
    </message>
    <message>
        <source>Zawiadomienie o zawarciu małżeństwa</source>
        <translation>Notification de mariage</translation>
    </message>
    <message>
        <source>Zaświadczenie dla świadka (2x A5)</source>
        <translation>Attestation pour le témoin (2x A5)</translation>
    </message>
    <message>
        <source>Zaświadczenie o katolickim pochówku (A4)</source>
        <translation>Attestation de sépulture chrétienne (A4)</translation>
    </message>
    <message>
        <source>Zaświadczenie o pogrzebie</source>
        <translation>Attestation d&apos;obsèques</translation>
    </message>
    <message>
        <source>Zezwolenie na przystąpienie do sakramentu w innej parafii</source>
        <translation>Permission de recevoir le sacrement dans une autre paroisse</translation>
    </message>
    <message>
        <source>Zgoda na I Komunię poza parafią</source>
        <translation>Autorisation de Première Communion hors paroisse</translation>
    </message>
    <message>
        <source>Zgoda na chrzest poza parafią zamieszkania</source>
        <translation>Autorisation de baptême hors paroisse</translation>
    </message>
    <message>
        <source>Zgoda na pochówek na innym cmentarzu lub w innej parafii</source>
        <translation>Permission d&apos;inhumation dans une autre paroisse ou cimetière</translation>
    </message>
    <message>
        <source>Zgoda na pogrzeb poza parafią</source>
        <translation>Autorisation d&apos;obsèques hors paroisse</translation>
    </message>
    <message>
        <source>Świadectwo I Komunii Świętej</source>
        <translation>Certificat de Première Communion</translation>
    </message>
    <message>
        <source>Świadectwo bierzmowania</source>
        <translation>Certificat de confirmation</translation>
    </message>
    <message>
        <source>Świadectwo chrztu</source>
        <translation>Certificat de baptême</translation>
    </message>
    <message>
        <source>Świadectwo rodzica chrzestnego</source>
        <translation>Certificat de parrain ou marraine</translation>
    </message>
    <message>
        <source>Świadectwo ślubu</source>
        <translation>Certificat de mariage</translation>
    </message>
    <message>
        <source>Świadectwo świadka bierzmowania</source>
        <translation>Certificat de témoin de confirmation</translation>
    </message>
    <message>
        <source>Brak szablonów spełniających kryteria</source>
        <translation>Aucun modèle ne correspond aux critères</translation>
    </message>
    <message>
        <source>Spróbuj zmienić wyszukiwaną frazę lub kategorię.</source>
        <translation>Essayez de modifier la recherche ou la catégorie.</translation>
    </message>
</context>
<context>
    <name>PrintoutsPageHandlers</name>
    <message>
        <source>Błąd: %1</source>
        <translation>Erreur : %1</translation>
    </message>
    <message>
        <source>Format kancelaryjny (Landscape)</source>
        <translation>Format de bureau (paysage)</translation>
    </message>
    <message>
        <source>Wypominki roczne i oktawalne</source>
        <translation>Recommandations annuelles et de l&apos;octave</translation>
    </message>
    <message>
        <source>Rok %1 · Formularz KEP</source>
        <translation>Année %1 · Formulaire de la Conférence épiscopale</translation>
    </message>
    <message>
        <source>Błąd generowania sprawozdania: %1</source>
        <translation>Erreur de génération du rapport : %1</translation>
    </message>
    <message>
        <source>Błąd przygotowania syntezy: %1</source>
        <translation>Erreur de préparation de la synthèse : %1</translation>
    </message>
    <message>
        <source>Brak rekordów do wygenerowania księgi</source>
        <translation>Aucun enregistrement pour générer le registre</translation>
    </message>
</context>
<context>
    <name>QuickAssetTestWidget</name>
    <message>
        <source>Brak</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Dodaj testowe logo</source>
        <translation>Ajouter un logo de test</translation>
    </message>
    <message>
        <source>Dodaj testowy podpis</source>
        <translation>Ajouter une signature de test</translation>
    </message>
    <message>
        <source>Logo: %1</source>
        <translation>Logo : %1</translation>
    </message>
    <message>
        <source>Po dodaniu assetów, wygeneruj dokument aby zobaczyć czy logo i podpis się pojawiają.</source>
        <translation>Après avoir ajouté les images, générez un document pour voir si le logo et la signature apparaissent.</translation>
    </message>
    <message>
        <source>Podpis: %1</source>
        <translation>Signature : %1</translation>
    </message>
    <message>
        <source>Przywrócono poprzednie logo i podpis.</source>
        <translation>Le logo et la signature précédents ont été rétablis.</translation>
    </message>
    <message>
        <source>Przywróć poprzednie</source>
        <translation>Rétablir les précédents</translation>
    </message>
    <message>
        <source>Status konfiguracji: %1</source>
        <translation>État de la configuration : %1</translation>
    </message>
    <message>
        <source>Testowe logo</source>
        <translation>Logo de test</translation>
    </message>
    <message>
        <source>Testowy podpis</source>
        <translation>Signature de test</translation>
    </message>
    <message>
        <source>Zapisz test</source>
        <translation>Enregistrer le test</translation>
    </message>
    <message>
        <source>✅ Testowe logo dodane!</source>
        <translation>✅ Logo de test ajouté !</translation>
    </message>
    <message>
        <source>✅ Testowy podpis dodany!</source>
        <translation>✅ Signature de test ajoutée !</translation>
    </message>
    <message>
        <source>❌ Błąd: %1</source>
        <translation>❌ Erreur : %1</translation>
    </message>
    <message>
        <source>🧪 Szybkie testowanie assetów</source>
        <translation>🧪 Test rapide des images</translation>
    </message>
    <message>
        <source>Testowe logo zastąpi logo parafii na wszystkich dokumentach. Poprzednie logo będzie można przywrócić przyciskiem „Przywróć poprzednie”.</source>
        <translation>Le logo de test remplacera le logo de la paroisse sur tous les documents. L&apos;ancien logo pourra être rétabli avec le bouton « Rétablir le précédent ».</translation>
    </message>
    <message>
        <source>Testowy podpis zastąpi podpis proboszcza na wszystkich dokumentach. Poprzedni podpis będzie można przywrócić przyciskiem „Przywróć poprzednie”.</source>
        <translation>La signature de test remplacera la signature du curé sur tous les documents. L&apos;ancienne signature pourra être rétablie avec le bouton « Rétablir le précédent ».</translation>
    </message>
</context>
<context>
    <name>RealtimeSyncTestWidget</name>
    <message>
        <source>%1 temu • %2</source>
        <translation>il y a %1 • %2</translation>
    </message>
    <message>
        <source>BRAK POŁĄCZENIA</source>
        <translation>NON CONNECTÉ</translation>
    </message>
    <message>
        <source>Brak zdarzeń</source>
        <translation>Aucun événement</translation>
    </message>
    <message>
        <source>Błąd aktualizacji: %1</source>
        <translation>Erreur de mise à jour : %1</translation>
    </message>
    <message>
        <source>Błąd czyszczenia danych: %1</source>
        <translation>Erreur d’effacement des données : %1</translation>
    </message>
    <message>
        <source>Błąd połączenia: %1</source>
        <translation>Erreur de connexion : %1</translation>
    </message>
    <message>
        <source>Błąd synchronizacji dokumentów: %1</source>
        <translation>Erreur de synchronisation des documents : %1</translation>
    </message>
    <message>
        <source>Błąd synchronizacji modułów: %1</source>
        <translation>Erreur de synchronisation des modules : %1</translation>
    </message>
    <message>
        <source>Błąd synchronizacji: %1</source>
        <translation>Erreur de synchronisation : %1</translation>
    </message>
    <message>
        <source>Dane Zdarzenia</source>
        <translation>Données de l’événement</translation>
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
        <translation>Intégration</translation>
    </message>
    <message>
        <source>Odebrano aktualizację konfiguracji</source>
        <translation>Mise à jour de la configuration reçue</translation>
    </message>
    <message>
        <source>Odebrano aktualizację modułów</source>
        <translation>Mise à jour des modules reçue</translation>
    </message>
    <message>
        <source>POŁĄCZONO</source>
        <translation>CONNECTÉ</translation>
    </message>
    <message>
        <source>Połączono z bazą danych</source>
        <translation>Connecté à la base de données</translation>
    </message>
    <message>
        <source>Rozpoczynam test aktualizacji konfiguracji...</source>
        <translation>Démarrage du test de mise à jour de la configuration...</translation>
    </message>
    <message>
        <source>Rozpoczynam test synchronizacji dokumentów...</source>
        <translation>Démarrage du test de synchronisation des documents...</translation>
    </message>
    <message>
        <source>Rozpoczynam test synchronizacji modułów...</source>
        <translation>Démarrage du test de synchronisation des modules...</translation>
    </message>
    <message>
        <source>Synchronizacja</source>
        <translation>Synchronisation</translation>
    </message>
    <message>
        <source>Synchronizacja Realtime</source>
        <translation>Synchronisation en temps réel</translation>
    </message>
    <message>
        <source>Szczegóły payloadu synchronizacji w czasie rzeczywistym</source>
        <translation>Détails du contenu de la synchronisation en temps réel</translation>
    </message>
    <message>
        <source>Test Dokumentów</source>
        <translation>Test des documents</translation>
    </message>
    <message>
        <source>Test Konfiguracji</source>
        <translation>Test de la configuration</translation>
    </message>
    <message>
        <source>Test Modułów</source>
        <translation>Test des modules</translation>
    </message>
    <message>
        <source>Urządzenie: %1</source>
        <translation>Appareil : %1</translation>
    </message>
    <message>
        <source>Wyczyszczono dane testowe</source>
        <translation>Données de test effacées</translation>
    </message>
    <message>
        <source>Wyczyść</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Wysłano aktualizację konfiguracji</source>
        <translation>Mise à jour de la configuration envoyée</translation>
    </message>
    <message>
        <source>Wysłano aktualizację modułów</source>
        <translation>Mise à jour des modules envoyée</translation>
    </message>
    <message>
        <source>Wysłano ustawienia dokumentów</source>
        <translation>Paramètres des documents envoyés</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Zasoby</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>Zdarzenia Synchronizacji:</source>
        <translation>Événements de synchronisation :</translation>
    </message>
</context>
<context>
    <name>RecentSacramentListView</name>
    <message>
        <source>Brak danych.</source>
        <translation>Aucune donnée disponible</translation>
    </message>
    <message>
        <source>Błąd podczas ładowania danych</source>
        <translation>Erreur lors du chargement des données</translation>
    </message>
</context>
<context>
    <name>RecordHistoryDialog</name>
    <message>
        <source>Anuluj</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Bieżąca</source>
        <translation>Actuelle</translation>
    </message>
    <message>
        <source>Brak szczegółowych danych pól dla tego wpisu.</source>
        <translation>Aucun détail des champs pour cette entrée.</translation>
    </message>
    <message>
        <source>Brak zarejestrowanych wcześniejszych wersji dla tego rekordu.</source>
        <translation>Aucune version antérieure n&apos;est enregistrée pour cet enregistrement.</translation>
    </message>
    <message>
        <source>Błąd cofania wersji: %1</source>
        <translation>Échec de la restauration de la version : %1</translation>
    </message>
    <message>
        <source>Błąd pobierania historii: %1</source>
        <translation>Échec du chargement de l&apos;historique : %1</translation>
    </message>
    <message>
        <source>Czy na pewno chcesz przywrócić stan rekordu z dnia %1?

Obecny stan zostanie zarchiwizowany i nadpisany danymi z wybranej wersji.</source>
        <translation>Voulez-vous vraiment restaurer l&apos;enregistrement tel qu&apos;il était le %1 ?

L&apos;état actuel sera archivé et remplacé par les données de la version choisie.</translation>
    </message>
    <message>
        <source>Historia edycji rekordu (do 10 wersji wstecz)</source>
        <translation>Historique des modifications (jusqu&apos;à 10 versions)</translation>
    </message>
    <message>
        <source>Pomyślnie przywrócono wybraną wersję rekordu!</source>
        <translation>La version choisie de l&apos;enregistrement a été restaurée.</translation>
    </message>
    <message>
        <source>Potwierdzenie przywrócenia wersji</source>
        <translation>Confirmer la restauration de la version</translation>
    </message>
    <message>
        <source>Przywróć tę wersję</source>
        <translation>Restaurer cette version</translation>
    </message>
    <message>
        <source>Przywróć wersję</source>
        <translation>Restaurer la version</translation>
    </message>
    <message>
        <source>Szczegóły wybranej wersji</source>
        <translation>Détails de la version choisie</translation>
    </message>
    <message>
        <source>Wczytywanie historii...</source>
        <translation>Chargement de l&apos;historique...</translation>
    </message>
    <message>
        <source>Wersja #%1</source>
        <translation>Version n° %1</translation>
    </message>
    <message>
        <source>Zapisany stan pól w tej wersji:</source>
        <translation>Les champs tels qu&apos;enregistrés dans cette version :</translation>
    </message>
    <message>
        <source>Zmodyfikowano przez: %1</source>
        <translation>Modifié par : %1</translation>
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
        <translation>Évêque célébrant</translation>
    </message>
    <message>
        <source>Celebrans (Kapłan)</source>
        <translation>Célébrant (prêtre)</translation>
    </message>
    <message>
        <source>Cmentarz i miejsce pochówku</source>
        <translation>Cimetière et lieu d&apos;inhumation</translation>
    </message>
    <message>
        <source>Dane osoby zmarłej</source>
        <translation>Le défunt</translation>
    </message>
    <message>
        <source>Dane w księdze</source>
        <translation>Registre</translation>
    </message>
    <message>
        <source>Data I Komunii Świętej</source>
        <translation>Date de la première communion</translation>
    </message>
    <message>
        <source>Data bierzmowania</source>
        <translation>Date de la confirmation</translation>
    </message>
    <message>
        <source>Data chrztu</source>
        <translation>Date du baptême</translation>
    </message>
    <message>
        <source>Data i godzina pogrzebu</source>
        <translation>Date et heure des obsèques</translation>
    </message>
    <message>
        <source>Data pogrzebu</source>
        <translation>Date des obsèques</translation>
    </message>
    <message>
        <source>Data urodzenia</source>
        <translation>Date de naissance</translation>
    </message>
    <message>
        <source>Data urodzenia Pana Młodego</source>
        <translation>Date de naissance du marié</translation>
    </message>
    <message>
        <source>Data urodzenia Panny Młodej</source>
        <translation>Date de naissance de la mariée</translation>
    </message>
    <message>
        <source>Data zgonu</source>
        <translation>Date du décès</translation>
    </message>
    <message>
        <source>Data ślubu</source>
        <translation>Date du mariage</translation>
    </message>
    <message>
        <source>Diecezja / Parafia</source>
        <translation>Diocèse / paroisse</translation>
    </message>
    <message>
        <source>Dziecko</source>
        <translation>Enfant</translation>
    </message>
    <message>
        <source>I Komunia Święta</source>
        <translation>Première communion</translation>
    </message>
    <message>
        <source>Imię</source>
        <translation>Prénom</translation>
    </message>
    <message>
        <source>Imię dziecka</source>
        <translation>Prénom de l&apos;enfant</translation>
    </message>
    <message>
        <source>Imię i nazwisko ojca</source>
        <translation>Nom et prénom du père</translation>
    </message>
    <message>
        <source>Imię i nazwisko świadka</source>
        <translation>Nom et prénom du parrain</translation>
    </message>
    <message>
        <source>Imię matki</source>
        <translation>Prénom de la mère</translation>
    </message>
    <message>
        <source>Imię z bierzmowania (Patron)</source>
        <translation>Nom de confirmation (patron)</translation>
    </message>
    <message>
        <source>Imię zmarłego</source>
        <translation>Prénom du défunt</translation>
    </message>
    <message>
        <source>Kandydat</source>
        <translation>Candidat</translation>
    </message>
    <message>
        <source>Kapłan</source>
        <translation>Prêtre</translation>
    </message>
    <message>
        <source>Kapłan / Celebrans (z tytułem)</source>
        <translation>Prêtre / célébrant (avec titre)</translation>
    </message>
    <message>
        <source>Kapłan odprawiający</source>
        <translation>Prêtre célébrant</translation>
    </message>
    <message>
        <source>Klasa</source>
        <translation>Classe</translation>
    </message>
    <message>
        <source>Kondolencje i intencje online</source>
        <translation>Condoléances et intentions en ligne</translation>
    </message>
    <message>
        <source>Kwatera / Rząd / Grób</source>
        <translation>Carré / rang / tombe</translation>
    </message>
    <message>
        <source>Liturgia pogrzebowa</source>
        <translation>Liturgie des funérailles</translation>
    </message>
    <message>
        <source>Miejsce pochówku</source>
        <translation>Lieu d&apos;inhumation</translation>
    </message>
    <message>
        <source>Miejsce pochówku (Cmentarz)</source>
        <translation>Lieu d&apos;inhumation (cimetière)</translation>
    </message>
    <message>
        <source>Miejsce pochówku (ogólne)</source>
        <translation>Lieu d&apos;inhumation (général)</translation>
    </message>
    <message>
        <source>Miejsce uroczystości</source>
        <translation>Lieu de la cérémonie</translation>
    </message>
    <message>
        <source>Miejsce urodzenia</source>
        <translation>Lieu de naissance</translation>
    </message>
    <message>
        <source>Miejsce urodzenia Pana Młodego</source>
        <translation>Lieu de naissance du marié</translation>
    </message>
    <message>
        <source>Miejsce urodzenia Panny Młodej</source>
        <translation>Lieu de naissance de la mariée</translation>
    </message>
    <message>
        <source>Miejsce zgonu</source>
        <translation>Lieu du décès</translation>
    </message>
    <message>
        <source>Modlitwa różańcowa</source>
        <translation>Prière du chapelet</translation>
    </message>
    <message>
        <source>Modlitwa różańcowa (data/godzina)</source>
        <translation>Chapelet (date/heure)</translation>
    </message>
    <message>
        <source>Msza św. w kościele</source>
        <translation>Messe à l&apos;église</translation>
    </message>
    <message>
        <source>Msza św. w kościele (data/godzina)</source>
        <translation>Messe à l&apos;église (date/heure)</translation>
    </message>
    <message>
        <source>Nazwa cmentarza</source>
        <translation>Nom du cimetière</translation>
    </message>
    <message>
        <source>Nazwisko</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Nazwisko dziecka</source>
        <translation>Nom de l&apos;enfant</translation>
    </message>
    <message>
        <source>Nazwisko panieńskie matki</source>
        <translation>Nom de jeune fille de la mère</translation>
    </message>
    <message>
        <source>Nazwisko zmarłego</source>
        <translation>Nom du défunt</translation>
    </message>
    <message>
        <source>Notatki</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Nr aktu chrztu</source>
        <translation>N° de l&apos;acte de baptême</translation>
    </message>
    <message>
        <source>Nr aktu zgonu</source>
        <translation>N° d&apos;acte de décès</translation>
    </message>
    <message>
        <source>Numer aktu</source>
        <translation>Numéro de l&apos;acte</translation>
    </message>
    <message>
        <source>Numer aktu zgonu</source>
        <translation>Numéro de l&apos;acte de décès</translation>
    </message>
    <message>
        <source>Numer księgi</source>
        <translation>Numéro du registre</translation>
    </message>
    <message>
        <source>Numer strony</source>
        <translation>Numéro de page</translation>
    </message>
    <message>
        <source>Numer wpisu w księdze</source>
        <translation>Numéro d&apos;inscription</translation>
    </message>
    <message>
        <source>Pan Młody</source>
        <translation>Marié</translation>
    </message>
    <message>
        <source>Panna Młoda</source>
        <translation>Mariée</translation>
    </message>
    <message>
        <source>Parafia chrztu</source>
        <translation>Paroisse du baptême</translation>
    </message>
    <message>
        <source>Parafia pochodzenia świadka</source>
        <translation>Paroisse d&apos;origine du parrain</translation>
    </message>
    <message>
        <source>Przyczyna zgonu</source>
        <translation>Cause du décès</translation>
    </message>
    <message>
        <source>Przyczyna zgonu (opcjonalnie)</source>
        <translation>Cause du décès (facultatif)</translation>
    </message>
    <message>
        <source>Publikacja na stronie WWW</source>
        <translation>Publication sur le site web</translation>
    </message>
    <message>
        <source>Rodzice</source>
        <translation>Parents</translation>
    </message>
    <message>
        <source>Szafarz / Celebrans</source>
        <translation>Ministre / Célébrant</translation>
    </message>
    <message>
        <source>Szkoła podstawowa</source>
        <translation>École primaire</translation>
    </message>
    <message>
        <source>Tytuł kapłana</source>
        <translation>Titre du prêtre</translation>
    </message>
    <message>
        <source>Uwagi</source>
        <translation>Remarques</translation>
    </message>
    <message>
        <source>Uwagi / adnotacje kanoniczne</source>
        <translation>Remarques / annotations canoniques</translation>
    </message>
    <message>
        <source>Uwagi i adnotacje</source>
        <translation>Remarques et annotations</translation>
    </message>
    <message>
        <source>Uwagi i informacje dodatkowe</source>
        <translation>Remarques et informations complémentaires</translation>
    </message>
    <message>
        <source>Weryfikacja Chrztu Świętego</source>
        <translation>Vérification du baptême</translation>
    </message>
    <message>
        <source>Wyznanie Pana Młodego</source>
        <translation>Religion du marié</translation>
    </message>
    <message>
        <source>Wyznanie Panny Młodej</source>
        <translation>Religion de la mariée</translation>
    </message>
    <message>
        <source>aktu zgonu</source>
        <translation>de l&apos;acte de décès</translation>
    </message>
    <message>
        <source>np. 1</source>
        <translation>ex. 1</translation>
    </message>
    <message>
        <source>np. 123</source>
        <translation>ex. 123</translation>
    </message>
    <message>
        <source>np. 15</source>
        <translation>ex. 15</translation>
    </message>
    <message>
        <source>np. 18.05.2024 17:30</source>
        <translation>ex. 18.05.2024 17:30</translation>
    </message>
    <message>
        <source>np. 19.05.2024 11:00</source>
        <translation>ex. 19.05.2024 11:00</translation>
    </message>
    <message>
        <source>np. 34</source>
        <translation>ex. 34</translation>
    </message>
    <message>
        <source>np. 3A</source>
        <translation>ex. 3A</translation>
    </message>
    <message>
        <source>np. 45</source>
        <translation>ex. 45</translation>
    </message>
    <message>
        <source>np. 45/2017</source>
        <translation>ex. 45/2017</translation>
    </message>
    <message>
        <source>np. Cmentarz Komunalny</source>
        <translation>ex. Cimetière communal</translation>
    </message>
    <message>
        <source>np. Cmentarz parafialny w Pucku</source>
        <translation>ex. Cimetière paroissial de Puck</translation>
    </message>
    <message>
        <source>np. Kościół parafialny</source>
        <translation>ex. Église paroissiale</translation>
    </message>
    <message>
        <source>np. Kwatera B, rząd 2, grób 15</source>
        <translation>ex. Carré B, rang 2, tombe 15</translation>
    </message>
    <message>
        <source>np. Parafia Św. Marii</source>
        <translation>ex. Paroisse Sainte-Marie</translation>
    </message>
    <message>
        <source>np. Parafia św. Jana Chrzciciela w Krakowie</source>
        <translation>ex. Paroisse Saint-Jean-Baptiste, Cracovie</translation>
    </message>
    <message>
        <source>np. SP nr 3 w Warszawie</source>
        <translation>ex. École primaire n° 3, Varsovie</translation>
    </message>
    <message>
        <source>np. Szpital Miejski, Gdańsk</source>
        <translation>ex. Hôpital municipal, Gdańsk</translation>
    </message>
    <message>
        <source>np. Warszawa</source>
        <translation>ex. Varsovie</translation>
    </message>
    <message>
        <source>np. Wiek, sakramenty, pozostawiona rodzina</source>
        <translation>ex. âge, sacrements, famille</translation>
    </message>
    <message>
        <source>np. Zakopane</source>
        <translation>ex. Zakopane</translation>
    </message>
    <message>
        <source>np. ks. Jan Kowalski, Proboszcz</source>
        <translation>ex. P. Jan Kowalski, curé</translation>
    </message>
    <message>
        <source>np. ks. Proboszcz Jan Kowalski</source>
        <translation>ex. P. Jan Kowalski, curé</translation>
    </message>
    <message>
        <source>np. ze starości, niewydolność krążenia</source>
        <translation>ex. vieillesse, insuffisance cardiaque</translation>
    </message>
    <message>
        <source>zaświadczenia</source>
        <translation>du certificat</translation>
    </message>
    <message>
        <source>Ślub</source>
        <translation>Mariage</translation>
    </message>
    <message>
        <source>Świadek</source>
        <translation>Parrain ou marraine</translation>
    </message>
    <message>
        <source>Świadek I</source>
        <translation>Premier témoin</translation>
    </message>
    <message>
        <source>Świadek II</source>
        <translation>Second témoin</translation>
    </message>
    <message>
        <source>Świadkowie</source>
        <translation>Témoins</translation>
    </message>
    <message>
        <source>świadectwa</source>
        <translation>du certificat</translation>
    </message>
</context>
<context>
    <name>RecordPicker</name>
    <message>
        <source>Błąd ładowania danych: %1</source>
        <translation>Erreur de chargement des données : %1</translation>
    </message>
</context>
<context>
    <name>RecordPreviewModal</name>
    <message>
        <source>Drukuj</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Historia zmian</source>
        <translation>Historique des modifications</translation>
    </message>
    <message>
        <source>Podgląd wpisu</source>
        <translation>Aperçu de l&apos;acte</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>RecordPreviewSection</name>
    <message>
        <source>Brak dodatkowych uwag w rejestrze.</source>
        <translation>Aucune autre remarque au registre.</translation>
    </message>
    <message>
        <source>Skopiowano: %1</source>
        <translation>Copié : %1</translation>
    </message>
</context>
<context>
    <name>RecordPrintFlow</name>
    <message>
        <source>Czy chcesz dołączyć dodatkowe uwagi (notatki) zapisane w bazie danych do generowanego wydruku?</source>
        <translation>Souhaitez-vous inclure les mentions marginales et remarques enregistrées dans le document généré ?</translation>
    </message>
    <message>
        <source>Czy dołączyć uwagi?</source>
        <translation>Inclure les Notes / Annotations ?</translation>
    </message>
    <message>
        <source>Dołącz uwagi</source>
        <translation>Inclure les notes</translation>
    </message>
    <message>
        <source>Nie dołączaj</source>
        <translation>Ne pas inclure</translation>
    </message>
    <message>
        <source>Brak konfiguracji parafii. Uzupełnij dane w ustawieniach.</source>
        <translation>Aucune configuration de paroisse. Complétez les données dans les paramètres.</translation>
    </message>
    <message>
        <source>Błąd generowania: %1</source>
        <translation>Erreur de génération : %1</translation>
    </message>
</context>
<context>
    <name>RecordRollbackService</name>
    <message>
        <source>Brak identyfikatora rekordu.</source>
        <translation>L&apos;enregistrement n&apos;a pas d&apos;identifiant.</translation>
    </message>
    <message>
        <source>Brak uprawnień do zmiany rekordów tej parafii.</source>
        <translation>Vous n&apos;avez pas le droit de modifier les enregistrements de cette paroisse.</translation>
    </message>
    <message>
        <source>Brak zachowanych danych historycznych dla tej wersji.</source>
        <translation>Aucune donnée historique n&apos;est conservée pour cette version.</translation>
    </message>
    <message>
        <source>Błąd przywracania wersji: %1</source>
        <translation>Échec de la restauration de la version : %1</translation>
    </message>
    <message>
        <source>Błąd przywracania wersji: nieznany błąd</source>
        <translation>Échec de la restauration de la version : erreur inconnue</translation>
    </message>
    <message>
        <source>Nie przywrócono tej wersji: rekord nie może przyjąć jej wartości w polach: %1. Rekord pozostał bez zmian.</source>
        <translation>Cette version n’a pas été restaurée : l’enregistrement ne peut pas reprendre ses valeurs dans les champs : %1. L’enregistrement est resté inchangé.</translation>
    </message>
    <message>
        <source>Nie wybrano bieżącej parafii.</source>
        <translation>Aucune paroisse courante n&apos;est choisie.</translation>
    </message>
    <message>
        <source>Numer aktu %1 jest już używany przez inny wpis tej parafii.</source>
        <translation>Le numéro d&apos;acte %1 est déjà utilisé par une autre inscription de cette paroisse.</translation>
    </message>
    <message>
        <source>Przywracanie wersji dla tabeli &quot;%1&quot; nie jest wspierane.</source>
        <translation>La restauration de versions de la table « %1 » n&apos;est pas prise en charge.</translation>
    </message>
    <message>
        <source>Rekord należy do innej parafii niż bieżąca.</source>
        <translation>L&apos;enregistrement appartient à une autre paroisse que la paroisse courante.</translation>
    </message>
    <message>
        <source>Rekord nie istnieje w lokalnej bazie danych.</source>
        <translation>L&apos;enregistrement n&apos;existe pas dans la base locale.</translation>
    </message>
</context>
<context>
    <name>RecordScanService</name>
    <message>
        <source>. Dozwolone formaty: PDF, JPG, PNG, WEBP, HEIC.</source>
        <translation>. Formats autorisés : PDF, JPG, PNG, WEBP, HEIC.</translation>
    </message>
    <message>
        <source>Możesz dodać maksymalnie 50 plików w jednej partii.</source>
        <translation>Vous pouvez ajouter au maximum 50 fichiers par lot.</translation>
    </message>
    <message>
        <source>Na zdjęciu nie odczytano tekstu. Sprawdź, czy skan jest ostry, prosty i dobrze oświetlony.</source>
        <translation>Aucun texte n&apos;a été lu sur la photo. Vérifiez que le scan est net, droit et bien éclairé.</translation>
    </message>
    <message>
        <source>Nie rozpoznano żadnych pozycji na wgranych skanach. Upewnij się, że strony są doświetlone i czytelne.</source>
        <translation>Aucune entrée n&apos;a été reconnue sur les scans importés. Vérifiez que les pages sont bien éclairées et lisibles.</translation>
    </message>
    <message>
        <source>Nie udało się odczytać zdjęcia: %1</source>
        <translation>Impossible de lire la photo : %1</translation>
    </message>
    <message>
        <source>Nie udało się przetworzyć pliku: %1</source>
        <translation>Échec du traitement du fichier : %1</translation>
    </message>
    <message>
        <source>Nie wybrano żadnych plików do przetworzenia.</source>
        <translation>Aucun fichier n&apos;a été choisi pour le traitement.</translation>
    </message>
    <message>
        <source>Niedozwolone rozszerzenie pliku %1</source>
        <translation>Extension de fichier non autorisée : %1</translation>
    </message>
    <message>
        <source>Odczytano tekst zdjęcia, ale nie rozpoznano w nim pól aktu. Wpisz dane ręcznie albo zeskanuj sam akt.</source>
        <translation>Le texte de la photo a été lu, mais aucun champ d&apos;acte n&apos;y a été trouvé. Saisissez les données ou scannez l&apos;acte seul.</translation>
    </message>
    <message>
        <source>Plik %1 jest uszkodzony lub pusty (mniej niż 32 bajty).</source>
        <translation>Le fichier %1 est endommagé ou vide (moins de 32 octets).</translation>
    </message>
    <message>
        <source>Plik %1 ma nieprawidłową sygnaturę binarną lub niezgodny format wewnętrzny.</source>
        <translation>Le fichier %1 a une signature binaire invalide ou un format interne incohérent.</translation>
    </message>
    <message>
        <source>Plik %1 przekracza dopuszczalny limit 25 MB.</source>
        <translation>Le fichier %1 dépasse la limite de 25 Mo.</translation>
    </message>
    <message>
        <source>Przetwarzanie księgi parafialnej</source>
        <translation>Traitement du registre paroissial</translation>
    </message>
    <message>
        <source>Przetwarzanie: %1</source>
        <translation>Traitement : %1</translation>
    </message>
    <message>
        <source>Strona: %1 / %2 (%3%)</source>
        <translation>Page : %1 / %2 (%3%)</translation>
    </message>
    <message>
        <source>Wczytywanie danych ze zdjęcia</source>
        <translation>Lecture des données de la photo</translation>
    </message>
    <message>
        <source>Wczytywanie ze zdjęcia...</source>
        <translation>Lecture de la photo...</translation>
    </message>
    <message numerus="yes">
        <source>Wykryto: %n aktów</source>
        <translation>
            <numerusform>Détectés : %n acte</numerusform>
            <numerusform>Détectés : %n actes</numerusform>
        </translation>
    </message>
    <message>
        <source>Zakończ partię i przejdź do weryfikacji</source>
        <translation>Terminer le lot et passer à la vérification</translation>
    </message>
    <message>
        <source>Zatrzymaj i zobacz dotychczasowe</source>
        <translation>Arrêter et voir le résultat</translation>
    </message>
    <message>
        <source>usługa rozpoznawania skanów nie jest skonfigurowana</source>
        <translation>le service de reconnaissance n&apos;est pas configuré</translation>
    </message>
    <message>
        <source>Łączny rozmiar załączników przekracza bezpieczny limit 150 MB.</source>
        <translation>La taille totale des pièces jointes dépasse la limite de sécurité de 150 Mo.</translation>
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
        <translation>Synchronisé</translation>
    </message>
</context>
<context>
    <name>RecordsDataMenuButton</name>
    <message>
        <source>Drukuj listę (PDF)</source>
        <translation>Imprimer la liste (PDF)</translation>
    </message>
    <message>
        <source>Eksportuj do CSV</source>
        <translation>Exporter au format CSV</translation>
    </message>
    <message>
        <source>Importuj z CSV</source>
        <translation>Importer depuis un fichier CSV</translation>
    </message>
    <message>
        <source>Księga</source>
        <translation>Registre</translation>
    </message>
    <message>
        <source>Pobierz szablon CSV</source>
        <translation>Télécharger le modèle CSV</translation>
    </message>
    <message>
        <source>Wczytaj ze zdjęcia lub skanu</source>
        <translation>Importer depuis photo ou scan</translation>
    </message>
</context>
<context>
    <name>RecordsRowActions</name>
    <message>
        <source>Drukuj</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Edytuj</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Eksport</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Podgląd</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Usuń</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Więcej</source>
        <translation>Plus</translation>
    </message>
</context>
<context>
    <name>RecordsSelection</name>
    <message>
        <source>Drukuj zaznaczone rekordy (</source>
        <translation>Imprimer les enregistrements sélectionnés (</translation>
    </message>
    <message>
        <source>Eksportuj zaznaczone rekordy (</source>
        <translation>Exporter les enregistrements sélectionnés (</translation>
    </message>
    <message>
        <source>Odznacz wpis</source>
        <translation>Désélectionner l&apos;entrée</translation>
    </message>
    <message>
        <source>Odznacz wszystkie</source>
        <translation>Tout désélectionner</translation>
    </message>
    <message>
        <source>Usuń zaznaczone rekordy (</source>
        <translation>Supprimer les enregistrements sélectionnés (</translation>
    </message>
    <message>
        <source>Zaznacz wpis</source>
        <translation>Sélectionner l&apos;entrée</translation>
    </message>
    <message>
        <source>Zaznacz wszystkie</source>
        <translation>Tout sélectionner</translation>
    </message>
</context>
<context>
    <name>RecordsSelectionWidgets</name>
    <message>
        <source>Zaznacz wszystkie</source>
        <translation>Tout sélectionner</translation>
    </message>
</context>
<context>
    <name>RegisterActNumberClashes</name>
    <message>
        <source>, ten numer aktu ma też inny wpis: nadaj temu wpisowi nowy numer</source>
        <translation>, un autre acte porte aussi ce numéro : donnez un nouveau numéro à cet acte</translation>
    </message>
    <message>
        <source>numer powtórzony</source>
        <translation>numéro en double</translation>
    </message>
</context>
<context>
    <name>RegisterBookPreviews</name>
    <message>
        <source>Brak danych bierzmowań w bazie danych</source>
        <translation>Aucune confirmation dans la base de données</translation>
    </message>
    <message>
        <source>Brak danych chrztów w bazie danych</source>
        <translation>Aucun baptême dans la base de données</translation>
    </message>
    <message>
        <source>Brak danych małżeństw w bazie danych</source>
        <translation>Aucun mariage dans la base de données</translation>
    </message>
    <message>
        <source>Brak danych pogrzebów w bazie danych</source>
        <translation>Aucunes obsèques dans la base de données</translation>
    </message>
    <message>
        <source>Brak konfiguracji parafii. Skonfiguruj parafię w ustawieniach.</source>
        <translation>Aucune configuration de paroisse. Configurez la paroisse dans les paramètres.</translation>
    </message>
    <message>
        <source>Błąd generowania PDF: %1</source>
        <translation>Erreur de génération du PDF : %1</translation>
    </message>
    <message>
        <source>Błąd generowania księgi bierzmowania: %1</source>
        <translation>Erreur de génération du livre des confirmations : %1</translation>
    </message>
    <message>
        <source>Błąd generowania księgi małżeństw: %1</source>
        <translation>Erreur de génération du livre des mariages : %1</translation>
    </message>
    <message>
        <source>Błąd generowania księgi pogrzebów: %1</source>
        <translation>Erreur de génération du livre des obsèques : %1</translation>
    </message>
    <message>
        <source>Błąd pobierania danych bierzmowań: %1</source>
        <translation>Erreur de lecture des confirmations : %1</translation>
    </message>
    <message>
        <source>Błąd pobierania danych chrztów: %1</source>
        <translation>Erreur de lecture des baptêmes : %1</translation>
    </message>
    <message>
        <source>Błąd pobierania danych małżeństw: %1</source>
        <translation>Erreur de lecture des mariages : %1</translation>
    </message>
    <message>
        <source>Błąd pobierania danych pogrzebów: %1</source>
        <translation>Erreur de lecture des obsèques : %1</translation>
    </message>
    <message>
        <source>Generowanie PDF...</source>
        <translation>Génération du PDF...</translation>
    </message>
    <message>
        <source>Inicjalizacja...</source>
        <translation>Initialisation...</translation>
    </message>
    <message>
        <source>Księga Bierzmowania</source>
        <translation>Livre des confirmations</translation>
    </message>
    <message>
        <source>Księga Małżeństw</source>
        <translation>Livre des mariages</translation>
    </message>
    <message>
        <source>Księga Pogrzebów</source>
        <translation>Livre des obsèques</translation>
    </message>
    <message numerus="yes">
        <source>Lista %n bierzmowanych</source>
        <translation>
            <numerusform>Liste de %n confirmé</numerusform>
            <numerusform>Liste de %n confirmés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Lista %n chrztów</source>
        <translation>
            <numerusform>Liste de %n baptême</numerusform>
            <numerusform>Liste de %n baptêmes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Lista %n małżeństw</source>
        <translation>
            <numerusform>Liste de %n mariage</numerusform>
            <numerusform>Liste de %n mariages</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Lista %n pogrzebów</source>
        <translation>
            <numerusform>Liste de %n obsèques</numerusform>
            <numerusform>Liste de %n obsèques</numerusform>
        </translation>
    </message>
    <message>
        <source>Lista Chrztów</source>
        <translation>Liste des baptêmes</translation>
    </message>
    <message>
        <source>Pobieranie danych chrztów...</source>
        <translation>Lecture des baptêmes...</translation>
    </message>
    <message>
        <source>Pobieranie danych z bazy...</source>
        <translation>Lecture des données de la base...</translation>
    </message>
    <message>
        <source>Pobieranie danych...</source>
        <translation>Lecture des données...</translation>
    </message>
    <message>
        <source>Podgląd Księgi Bierzmowania</source>
        <translation>Aperçu du livre des confirmations</translation>
    </message>
    <message>
        <source>Podgląd Księgi Małżeństw</source>
        <translation>Aperçu du livre des mariages</translation>
    </message>
    <message>
        <source>Podgląd Księgi Pogrzebów</source>
        <translation>Aperçu du livre des obsèques</translation>
    </message>
    <message>
        <source>Podgląd Wszystkie rekordy</source>
        <translation>Aperçu : tous les enregistrements</translation>
    </message>
    <message>
        <source>Przetwarzanie danych...</source>
        <translation>Traitement des données...</translation>
    </message>
</context>
<context>
    <name>RegisterCsvFile</name>
    <message>
        <source>Brak wymaganej wartości w kolumnie &quot;%1&quot;.</source>
        <translation>La colonne obligatoire « %1 » est vide.</translation>
    </message>
    <message>
        <source>Nieprawidłowa wartość w kolumnie &quot;%1&quot;: &quot;%2&quot; (%3).</source>
        <translation>Valeur invalide dans la colonne « %1 » : « %2 » (%3).</translation>
    </message>
</context>
<context>
    <name>RegisterFilterDialog</name>
    <message>
        <source>Data do</source>
        <translation>Date de fin</translation>
    </message>
    <message>
        <source>Data od</source>
        <translation>Date de début</translation>
    </message>
    <message>
        <source>Do: %1</source>
        <translation>Au : %1</translation>
    </message>
    <message>
        <source>Filtruj</source>
        <translation>Filtrer</translation>
    </message>
    <message>
        <source>Od: %1</source>
        <translation>Du : %1</translation>
    </message>
    <message>
        <source>Resetuj wszystkie kryteria filtrów</source>
        <translation>Réinitialiser tous les critères</translation>
    </message>
    <message>
        <source>Wyczyść</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Wyczyść datę końcową</source>
        <translation>Effacer la date de fin</translation>
    </message>
    <message>
        <source>Wyczyść datę początkową</source>
        <translation>Effacer la date de début</translation>
    </message>
    <message>
        <source>Zastosuj wybrane filtry</source>
        <translation>Appliquer les filtres choisis</translation>
    </message>
</context>
<context>
    <name>RegisterFormDialog</name>
    <message>
        <source>Anuluj</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Dodaj</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Odrzucić zmiany?</source>
        <translation>Abandonner les modifications ?</translation>
    </message>
    <message>
        <source>Odrzuć zmiany</source>
        <translation>Abandonner</translation>
    </message>
    <message>
        <source>Wczytaj dane z dokumentu lub skanu papierowego</source>
        <translation>Lire les données d&apos;un document ou d&apos;un registre papier scanné</translation>
    </message>
    <message>
        <source>Wczytaj ze skanu</source>
        <translation>Lire depuis un scan</translation>
    </message>
    <message>
        <source>Wprowadzone dane nie zostały zapisane. Zamknięcie formularza usunie je.</source>
        <translation>Les données saisies ne sont pas enregistrées. Fermer le formulaire les supprime.</translation>
    </message>
    <message>
        <source>Wróć do formularza</source>
        <translation>Continuer la saisie</translation>
    </message>
    <message>
        <source>Zapisywanie...</source>
        <translation>Enregistrement...</translation>
    </message>
    <message>
        <source>Zapisz</source>
        <translation>Enregistrer</translation>
    </message>
</context>
<context>
    <name>RegisterFormFields</name>
    <message>
        <source>%1 jest wymagane</source>
        <translation>%1 est obligatoire</translation>
    </message>
    <message>
        <source>%1 ma nieprawidłowy format (dd.MM.rrrr)</source>
        <translation>%1 a un format incorrect (jj.MM.aaaa)</translation>
    </message>
</context>
<context>
    <name>RegisterListCore</name>
    <message>
        <source>Błąd bazy danych: %1</source>
        <translation>Erreur de base de données : %1</translation>
    </message>
    <message>
        <source>Błąd pamięci podręcznej: %1</source>
        <translation>Erreur de cache : %1</translation>
    </message>
    <message>
        <source>Błąd serwera: %1</source>
        <translation>Erreur du serveur : %1</translation>
    </message>
    <message>
        <source>Nieoczekiwany błąd</source>
        <translation>Erreur inattendue</translation>
    </message>
</context>
<context>
    <name>RegisterListPage</name>
    <message>
        <source>Brak rekordów do wyeksportowania.</source>
        <translation>Aucun enregistrement à exporter.</translation>
    </message>
    <message>
        <source>Brak wpisów</source>
        <translation>Aucun acte</translation>
    </message>
    <message>
        <source>Błąd eksportu szablonu %1</source>
        <translation>Impossible d&apos;exporter le modèle des %1</translation>
    </message>
    <message numerus="yes">
        <source>Czy na pewno chcesz usunąć %n rekordów?</source>
        <translation>
            <numerusform>Voulez-vous vraiment supprimer %n enregistrement ?</numerusform>
            <numerusform>Voulez-vous vraiment supprimer %n enregistrements ?</numerusform>
        </translation>
    </message>
    <message>
        <source>Czy na pewno chcesz usunąć ten wpis?</source>
        <translation>Êtes-vous sûr de vouloir supprimer cet acte ?</translation>
    </message>
    <message>
        <source>Czy na pewno chcesz usunąć wpis nr „%1”?</source>
        <translation>Êtes-vous sûr de vouloir supprimer l&apos;acte n° « %1 » ?</translation>
    </message>
    <message>
        <source>Dane nie są jeszcze załadowane.</source>
        <translation>Les données ne sont pas encore chargées.</translation>
    </message>
    <message>
        <source>Potwierdź usunięcie</source>
        <translation>Confirmer la suppression</translation>
    </message>
    <message>
        <source>Spróbuj ponownie</source>
        <translation>Réessayer</translation>
    </message>
    <message numerus="yes">
        <source>Usunięto %n rekordów.</source>
        <translation>
            <numerusform>%n enregistrement supprimé.</numerusform>
            <numerusform>%n enregistrements supprimés.</numerusform>
        </translation>
    </message>
    <message>
        <source>Wpis został usunięty.</source>
        <translation>L&apos;acte a été supprimé.</translation>
    </message>
    <message>
        <source>Wyeksportowano szablon %1 do: %2</source>
        <translation>Modèle exporté : %1 vers : %2</translation>
    </message>
    <message>
        <source>Błąd generowania: %1</source>
        <translation>Erreur de génération : %1</translation>
    </message>
    <message>
        <source>PDF został wygenerowany pomyślnie</source>
        <translation>Le PDF a été généré avec succès</translation>
    </message>
</context>
<context>
    <name>RegisterListPrint</name>
    <message>
        <source>Brak rekordów do wydruku.</source>
        <translation>Aucun enregistrement à imprimer.</translation>
    </message>
</context>
<context>
    <name>RegisterPageTexts</name>
    <message>
        <source>%1 i %2</source>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>Akt: %1</source>
        <translation>Acte : %1</translation>
    </message>
    <message>
        <source>Brak biskupa</source>
        <translation>Aucun évêque</translation>
    </message>
    <message>
        <source>Brak konfiguracji parafii. Uzupełnij dane w ustawieniach.</source>
        <translation>Aucune configuration de la paroisse. Complétez les données dans les paramètres.</translation>
    </message>
    <message>
        <source>Brak miejsca</source>
        <translation>Aucun lieu</translation>
    </message>
    <message>
        <source>Brak wyników dla wybranego filtra</source>
        <translation>Aucun résultat pour le filtre sélectionné</translation>
    </message>
    <message>
        <source>Brak wyników odpowiadających zapytaniu &quot;%1&quot;.</source>
        <translation>Aucun résultat ne correspond à la recherche &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Oczekiwanie na parafię</source>
        <translation>En attente de la paroisse</translation>
    </message>
    <message>
        <source>Trwa ładowanie danych Twojej parafii...</source>
        <translation>Chargement des données de votre paroisse...</translation>
    </message>
    <message>
        <source>Wczytywanie kartoteki I Komunii...</source>
        <translation>Chargement du registre des Premières Communions...</translation>
    </message>
    <message>
        <source>Wczytywanie kartoteki bierzmowań...</source>
        <translation>Chargement du registre des confirmations...</translation>
    </message>
    <message>
        <source>Wczytywanie kartoteki chrztów...</source>
        <translation>Chargement du registre des baptêmes...</translation>
    </message>
    <message>
        <source>Wczytywanie kartoteki pogrzebów...</source>
        <translation>Chargement du registre des obsèques...</translation>
    </message>
    <message>
        <source>Wczytywanie kartoteki rodzin...</source>
        <translation>Chargement du registre des familles...</translation>
    </message>
    <message>
        <source>Wczytywanie kartoteki ślubów...</source>
        <translation>Chargement du registre des mariages...</translation>
    </message>
    <message>
        <source>Wybierz lub skonfiguruj parafię przed dodaniem wpisu.</source>
        <translation>Sélectionnez ou configurez une paroisse avant d&apos;ajouter un acte.</translation>
    </message>
    <message>
        <source>Wystąpił błąd pobierania danych</source>
        <translation>Une erreur s&apos;est produite lors du chargement des données</translation>
    </message>
    <message>
        <source>Zmień aktywny filtr widoku, aby zobaczyć pozostałe wpisy.</source>
        <translation>Changez le filtre actif de la vue pour voir les autres actes.</translation>
    </message>
</context>
<context>
    <name>RegisterTexts</name>
    <message>
        <source>Błąd aktualizacji bierzmowania</source>
        <translation>Erreur de mise à jour de la confirmation</translation>
    </message>
    <message>
        <source>Błąd aktualizacji chrztu</source>
        <translation>Erreur de mise à jour du baptême</translation>
    </message>
    <message>
        <source>Błąd aktualizacji członka rodziny</source>
        <translation>Erreur de mise à jour du membre de la famille</translation>
    </message>
    <message>
        <source>Błąd aktualizacji intencji</source>
        <translation>Erreur de mise à jour de l’intention</translation>
    </message>
    <message>
        <source>Błąd aktualizacji małżeństwa</source>
        <translation>Erreur de mise à jour du mariage</translation>
    </message>
    <message>
        <source>Błąd aktualizacji ofiary</source>
        <translation>Erreur de mise à jour de l’offrande</translation>
    </message>
    <message>
        <source>Błąd aktualizacji pogrzebu</source>
        <translation>Erreur de mise à jour des obsèques</translation>
    </message>
    <message>
        <source>Błąd aktualizacji rodziny</source>
        <translation>Erreur de mise à jour de la famille</translation>
    </message>
    <message>
        <source>Błąd aktualizacji wpisu I Komunii</source>
        <translation>Erreur de mise à jour de l’entrée de première communion</translation>
    </message>
    <message>
        <source>Błąd dodawania bierzmowania</source>
        <translation>Erreur d’ajout de la confirmation</translation>
    </message>
    <message>
        <source>Błąd dodawania chrztu</source>
        <translation>Erreur d’ajout du baptême</translation>
    </message>
    <message>
        <source>Błąd dodawania członka rodziny</source>
        <translation>Erreur d’ajout du membre de la famille</translation>
    </message>
    <message>
        <source>Błąd dodawania intencji</source>
        <translation>Erreur d’ajout de l’intention</translation>
    </message>
    <message>
        <source>Błąd dodawania małżeństwa</source>
        <translation>Erreur d’ajout du mariage</translation>
    </message>
    <message>
        <source>Błąd dodawania ofiary</source>
        <translation>Erreur d’ajout de l’offrande</translation>
    </message>
    <message>
        <source>Błąd dodawania pogrzebu</source>
        <translation>Erreur d’ajout des obsèques</translation>
    </message>
    <message>
        <source>Błąd dodawania rodziny</source>
        <translation>Erreur d’ajout de la famille</translation>
    </message>
    <message>
        <source>Błąd dodawania wielu bierzmowań</source>
        <translation>Erreur d’ajout de plusieurs confirmations</translation>
    </message>
    <message>
        <source>Błąd dodawania wielu chrztów</source>
        <translation>Erreur d’ajout de plusieurs baptêmes</translation>
    </message>
    <message>
        <source>Błąd dodawania wielu małżeństw</source>
        <translation>Erreur d’ajout de plusieurs mariages</translation>
    </message>
    <message>
        <source>Błąd dodawania wielu ofiar</source>
        <translation>Erreur d’ajout de plusieurs offrandes</translation>
    </message>
    <message>
        <source>Błąd dodawania wielu pogrzebów</source>
        <translation>Erreur d’ajout de plusieurs obsèques</translation>
    </message>
    <message>
        <source>Błąd dodawania wielu wpisów I Komunii</source>
        <translation>Erreur d’ajout de plusieurs entrées de première communion</translation>
    </message>
    <message>
        <source>Błąd dodawania wpisu I Komunii</source>
        <translation>Erreur d’ajout de l’entrée de première communion</translation>
    </message>
    <message>
        <source>Błąd importu rodzin</source>
        <translation>Erreur d’importation des familles</translation>
    </message>
    <message>
        <source>Błąd liczenia sum według formy płatności</source>
        <translation>Erreur de calcul des totaux par mode de paiement</translation>
    </message>
    <message>
        <source>Błąd liczenia sum według kategorii</source>
        <translation>Erreur de calcul des totaux par catégorie</translation>
    </message>
    <message>
        <source>Błąd liczenia sumy ofiar</source>
        <translation>Erreur de calcul du total des offrandes</translation>
    </message>
    <message>
        <source>Błąd masowego usuwania bierzmowań</source>
        <translation>Erreur de suppression groupée des confirmations</translation>
    </message>
    <message>
        <source>Błąd masowego usuwania chrztów</source>
        <translation>Erreur de suppression groupée des baptêmes</translation>
    </message>
    <message>
        <source>Błąd masowego usuwania małżeństw</source>
        <translation>Erreur de suppression groupée des mariages</translation>
    </message>
    <message>
        <source>Błąd masowego usuwania pogrzebów</source>
        <translation>Erreur de suppression groupée des obsèques</translation>
    </message>
    <message>
        <source>Błąd masowego usuwania rodzin</source>
        <translation>Erreur de suppression groupée des familles</translation>
    </message>
    <message>
        <source>Błąd masowego usuwania wpisów I Komunii</source>
        <translation>Erreur de suppression groupée des entrées de première communion</translation>
    </message>
    <message>
        <source>Błąd pobierania bierzmowania</source>
        <translation>Erreur de lecture de la confirmation</translation>
    </message>
    <message>
        <source>Błąd pobierania chrztu</source>
        <translation>Erreur de lecture du baptême</translation>
    </message>
    <message>
        <source>Błąd pobierania członków</source>
        <translation>Erreur de lecture des membres</translation>
    </message>
    <message>
        <source>Błąd pobierania intencji</source>
        <translation>Erreur de lecture de l’intention</translation>
    </message>
    <message>
        <source>Błąd pobierania intencji dnia</source>
        <translation>Erreur de lecture des intentions du jour</translation>
    </message>
    <message>
        <source>Błąd pobierania intencji z okresu</source>
        <translation>Erreur de lecture des intentions de la période</translation>
    </message>
    <message>
        <source>Błąd pobierania kategorii ofiar</source>
        <translation>Erreur de lecture des catégories d’offrandes</translation>
    </message>
    <message>
        <source>Błąd pobierania małżeństwa</source>
        <translation>Erreur de lecture du mariage</translation>
    </message>
    <message>
        <source>Błąd pobierania najbliższych intencji</source>
        <translation>Erreur de lecture des prochaines intentions</translation>
    </message>
    <message>
        <source>Błąd pobierania ofiary</source>
        <translation>Erreur de lecture de l’offrande</translation>
    </message>
    <message>
        <source>Błąd pobierania pogrzebu</source>
        <translation>Erreur de lecture des obsèques</translation>
    </message>
    <message>
        <source>Błąd pobierania rodziny</source>
        <translation>Erreur de lecture de la famille</translation>
    </message>
    <message>
        <source>Błąd pobierania wpisu I Komunii</source>
        <translation>Erreur de lecture de l’entrée de première communion</translation>
    </message>
    <message>
        <source>Błąd pobierania wszystkich intencji</source>
        <translation>Erreur de lecture de toutes les intentions</translation>
    </message>
    <message>
        <source>Błąd tworzenia serii intencji: %1</source>
        <translation>Erreur de création de la série d’intentions : %1</translation>
    </message>
    <message>
        <source>Błąd usuwania bierzmowania</source>
        <translation>Erreur de suppression de la confirmation</translation>
    </message>
    <message>
        <source>Błąd usuwania chrztu</source>
        <translation>Erreur de suppression du baptême</translation>
    </message>
    <message>
        <source>Błąd usuwania członka</source>
        <translation>Erreur de suppression du membre</translation>
    </message>
    <message>
        <source>Błąd usuwania intencji</source>
        <translation>Erreur de suppression de l’intention</translation>
    </message>
    <message>
        <source>Błąd usuwania małżeństwa</source>
        <translation>Erreur de suppression du mariage</translation>
    </message>
    <message>
        <source>Błąd usuwania ofiary</source>
        <translation>Erreur de suppression de l’offrande</translation>
    </message>
    <message>
        <source>Błąd usuwania rodziny</source>
        <translation>Erreur de suppression de la famille</translation>
    </message>
    <message>
        <source>Błąd usuwania wpisu I Komunii</source>
        <translation>Erreur de suppression de l’entrée de première communion</translation>
    </message>
    <message>
        <source>Błąd zakładania kategorii systemowych</source>
        <translation>Erreur de création des catégories système</translation>
    </message>
    <message>
        <source>Numer aktu chrztu &quot;%1&quot; już istnieje w tej kartotece parafialnej. Każdy numer aktu w parafii musi być unikalny.</source>
        <translation>Le numéro d’acte de baptême « %1 » existe déjà dans ce registre paroissial. Chaque numéro d’acte de la paroisse doit être unique.</translation>
    </message>
    <message>
        <source>Numer aktu małżeństwa &quot;%1&quot; już istnieje w tej kartotece parafialnej. Każdy numer aktu w parafii musi być unikalny.</source>
        <translation>Le numéro d’acte de mariage « %1 » existe déjà dans ce registre paroissial. Chaque numéro d’acte de la paroisse doit être unique.</translation>
    </message>
    <message>
        <source>Numer aktu zgonu / pogrzebu &quot;%1&quot; już istnieje w tej kartotece parafialnej. Każdy numer aktu w parafii musi być unikalny.</source>
        <translation>Le numéro d’acte de décès / d’obsèques « %1 » existe déjà dans ce registre paroissial. Chaque numéro d’acte de la paroisse doit être unique.</translation>
    </message>
    <message>
        <source>Numer zaświadczenia / aktu I Komunii &quot;%1&quot; już istnieje w tej kartotece parafialnej. Każdy numer aktu w parafii musi być unikalny.</source>
        <translation>Le numéro de certificat / d’acte de première communion « %1 » existe déjà dans ce registre paroissial. Chaque numéro d’acte de la paroisse doit être unique.</translation>
    </message>
    <message>
        <source>Numer świadectwa bierzmowania &quot;%1&quot; już istnieje w tej kartotece parafialnej. Każdy numer aktu w parafii musi być unikalny.</source>
        <translation>Le numéro de certificat de confirmation « %1 » existe déjà dans ce registre paroissial. Chaque numéro d’acte de la paroisse doit être unique.</translation>
    </message>
</context>
<context>
    <name>RegisteredParishionersPage</name>
    <message>
        <source>Adres: %1</source>
        <translation>Adresse : %1</translation>
    </message>
    <message>
        <source>Aktywne intencje: 0 • Karta: %1</source>
        <translation>Intentions actives : 0 • Fiche : %1</translation>
    </message>
    <message>
        <source>Brak adresu e-mail</source>
        <translation>Pas d&apos;adresse e-mail</translation>
    </message>
    <message>
        <source>Brak podanego adresu</source>
        <translation>Aucune adresse indiquée</translation>
    </message>
    <message>
        <source>Brak telefonu</source>
        <translation>Pas de téléphone</translation>
    </message>
    <message>
        <source>Brak zarejestrowanych rodzin w kartotece parafialnej.
Wszystkie dane pochodzą bezpośrednio z lokalnej i chmurowej bazy danych kancelarii.</source>
        <translation>Aucune famille inscrite dans le fichier paroissial.
Toutes les données viennent de la base locale et en ligne du secrétariat.</translation>
    </message>
    <message>
        <source>Domownicy (%1): %2</source>
        <translation>Membres du foyer (%1) : %2</translation>
    </message>
    <message>
        <source>Eksport CSV</source>
        <translation>Export CSV</translation>
    </message>
    <message>
        <source>Eksportuj listę wiernych do CSV</source>
        <translation>Exporter la liste des fidèles en CSV</translation>
    </message>
    <message>
        <source>Karta</source>
        <translation>Fiche</translation>
    </message>
    <message>
        <source>Konta zarejestrowane w parafii</source>
        <translation>Comptes inscrits dans la paroisse</translation>
    </message>
    <message>
        <source>Lista Parafian (</source>
        <translation>Paroissiens (</translation>
    </message>
    <message>
        <source>Nie znaleziono parafian spełniających kryteria.
Zmień frazę wyszukiwania lub filtry.</source>
        <translation>Aucun paroissien ne correspond aux critères.
Modifiez la recherche ou les filtres.</translation>
    </message>
    <message>
        <source>Nowe konta do potwierdzenia</source>
        <translation>Nouveaux comptes à confirmer</translation>
    </message>
    <message>
        <source>Oczekuje na potwierdzenie</source>
        <translation>En attente de confirmation</translation>
    </message>
    <message>
        <source>Oczekujący</source>
        <translation>En attente</translation>
    </message>
    <message>
        <source>Oczekujący (%1)</source>
        <translation>En attente (%1)</translation>
    </message>
    <message>
        <source>Otwórz Kartotekę Rodzin</source>
        <translation>Ouvrir le fichier des familles</translation>
    </message>
    <message>
        <source>Otwórz kartotekę rodzin</source>
        <translation>Ouvrir le fichier des familles</translation>
    </message>
    <message>
        <source>Parafianin / Rodzina #</source>
        <translation>Paroissien / famille n° </translation>
    </message>
    <message>
        <source>Połączeni z kartoteką kancelarii</source>
        <translation>Liés au fichier du secrétariat</translation>
    </message>
    <message>
        <source>Rodzina %1</source>
        <translation>Famille %1</translation>
    </message>
    <message>
        <source>Status rekordu zweryfikowany w kartotece parafialnej.</source>
        <translation>Le statut de l&apos;enregistrement a été vérifié dans le fichier paroissial.</translation>
    </message>
    <message>
        <source>Szukaj parafianina po nazwisku, emailu, telefonie lub ulicy...</source>
        <translation>Rechercher un paroissien par nom, e-mail, téléphone ou rue...</translation>
    </message>
    <message>
        <source>Wszyscy</source>
        <translation>Tous</translation>
    </message>
    <message>
        <source>Wszyscy Parafianie</source>
        <translation>Tous les paroissiens</translation>
    </message>
    <message>
        <source>Wyeksportowano %1 rekordów do CSV i skopiowano do schowka.</source>
        <translation>%1 enregistrements exportés en CSV et copiés dans le presse-papiers.</translation>
    </message>
    <message>
        <source>Zarejestrowani Parafianie</source>
        <translation>Paroissiens inscrits</translation>
    </message>
    <message>
        <source>Zarejestrowany: %1</source>
        <translation>Inscrit : %1</translation>
    </message>
    <message>
        <source>Zweryfikowani</source>
        <translation>Vérifiés</translation>
    </message>
    <message>
        <source>Zweryfikowani (%1)</source>
        <translation>Vérifiés (%1)</translation>
    </message>
    <message>
        <source>Zweryfikowany</source>
        <translation>Vérifié</translation>
    </message>
    <message>
        <source>Zweryfikuj</source>
        <translation>Vérifier</translation>
    </message>
</context>
<context>
    <name>ReportYearDialogs</name>
    <message>
        <source>Analiza kanoniczno-statystyczna za rok %1 · Parafia %2</source>
        <translation>Analyse canonique et statistique pour %1 · Paroisse %2</translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Bilans chrztów do pogrzebów</source>
        <translation>Bilan baptêmes / obsèques</translation>
    </message>
    <message>
        <source>Chrzty niemowląt</source>
        <translation>Baptêmes de nourrissons</translation>
    </message>
    <message>
        <source>Drukuj PDF</source>
        <translation>Imprimer le PDF</translation>
    </message>
    <message>
        <source>Kopiuj tekst</source>
        <translation>Copier le texte</translation>
    </message>
    <message>
        <source>Rok %1   ›</source>
        <translation>Année %1   ›</translation>
    </message>
    <message>
        <source>Rok sprawozdawczy</source>
        <translation>Année du rapport</translation>
    </message>
    <message>
        <source>Synteza duszpasterska do Kurii</source>
        <translation>Synthèse pastorale pour la Curie</translation>
    </message>
    <message>
        <source>Synteza duszpasterska została skopiowana do schowka</source>
        <translation>La synthèse pastorale a été copiée dans le presse-papiers</translation>
    </message>
    <message>
        <source>Wybierz rok kalendarzowy do kalkulacji statystyk diecezjalnych</source>
        <translation>Choisissez l&apos;année civile des statistiques diocésaines</translation>
    </message>
    <message>
        <source>Wybierz rok kalendarzowy do sporządzenia syntezy duszpasterskiej</source>
        <translation>Choisissez l&apos;année civile de la synthèse pastorale</translation>
    </message>
    <message>
        <source>Wybór roku sprawozdawczego</source>
        <translation>Choix de l&apos;année du rapport</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Zmarli zaopatrzeni sakramentami</source>
        <translation>Défunts munis des sacrements</translation>
    </message>
</context>
<context>
    <name>SacramentDataTable</name>
    <message>
        <source>Odznacz wszystkie</source>
        <translation>Tout désélectionner</translation>
    </message>
    <message>
        <source>Zaznacz wszystkie</source>
        <translation>Tout sélectionner</translation>
    </message>
</context>
<context>
    <name>SacramentLinkDialog</name>
    <message>
        <source>Akt bierzmowania nr: %1</source>
        <translation>Acte de confirmation n° : %1</translation>
    </message>
    <message>
        <source>Akt chrztu nr: %1</source>
        <translation>Acte de baptême n° : %1</translation>
    </message>
    <message>
        <source>Akt małżeństwa nr: %1</source>
        <translation>Acte de mariage n° : %1</translation>
    </message>
    <message>
        <source>Akt zgonu / pogrzebu nr: %1</source>
        <translation>Acte de décès / d&apos;obsèques n° : %1</translation>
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
        <translation>Aucun acte de confirmation au registre paroissial</translation>
    </message>
    <message>
        <source>Brak aktu chrztu w księdze parafialnej</source>
        <translation>Aucun acte de baptême au registre paroissial</translation>
    </message>
    <message>
        <source>Brak aktu zgonu w księdze zmarłych parafii.</source>
        <translation>Aucun acte de décès au registre des défunts.</translation>
    </message>
    <message>
        <source>Brak aktu ślubu w księdze małżeństw</source>
        <translation>Aucun acte de mariage au registre des mariages</translation>
    </message>
    <message>
        <source>Brak wpisu I Komunii Świętej w księdze parafialnej</source>
        <translation>Aucune première communion au registre paroissial</translation>
    </message>
    <message>
        <source>Chrzest</source>
        <translation>Baptême</translation>
    </message>
    <message>
        <source>Chrzty</source>
        <translation>Baptêmes</translation>
    </message>
    <message>
        <source>Cmentarz / Miejsce spoczynku: %1</source>
        <translation>Cimetière / lieu de sépulture : %1</translation>
    </message>
    <message>
        <source>Data chrztu: %1</source>
        <translation>Date du baptême : %1</translation>
    </message>
    <message>
        <source>Data pogrzebu: %1</source>
        <translation>Date des obsèques : %1</translation>
    </message>
    <message>
        <source>Data zgonu w kartotece: %1</source>
        <translation>Date du décès sur la fiche : %1</translation>
    </message>
    <message>
        <source>Data ślubu: %1</source>
        <translation>Date du mariage : %1</translation>
    </message>
    <message>
        <source>Data: %1</source>
        <translation>Date : %1</translation>
    </message>
    <message>
        <source>I Komunia</source>
        <translation>Première communion</translation>
    </message>
    <message>
        <source>I Komunia Święta</source>
        <translation>Première communion</translation>
    </message>
    <message>
        <source>Imię z bierzmowania: %1</source>
        <translation>Nom de confirmation : %1</translation>
    </message>
    <message>
        <source>Małżeństwa</source>
        <translation>Mariages</translation>
    </message>
    <message>
        <source>Miejsce urodzenia: %1</source>
        <translation>Lieu de naissance : %1</translation>
    </message>
    <message>
        <source>Miejsce zgonu: %1</source>
        <translation>Lieu du décès : %1</translation>
    </message>
    <message>
        <source>Miejsce ślubu: %1</source>
        <translation>Lieu du mariage : %1</translation>
    </message>
    <message>
        <source>Miejsce: %1</source>
        <translation>Lieu : %1</translation>
    </message>
    <message>
        <source>Osoba mogła przystąpić do I Komunii w innej parafii lub wpis nie został jeszcze wprowadzony do księgi.</source>
        <translation>La personne a pu faire sa première communion dans une autre paroisse, ou la fiche n&apos;est pas encore saisie.</translation>
    </message>
    <message>
        <source>Osoba może być ochrzczona w innej parafii lub akt nie został jeszcze wprowadzony do księgi.</source>
        <translation>La personne a pu être baptisée dans une autre paroisse, ou l&apos;acte n&apos;est pas encore saisi.</translation>
    </message>
    <message>
        <source>Osoba oznaczona jako zmarła (brak wpisu w księdze)</source>
        <translation>Personne marquée comme décédée (aucun acte au registre)</translation>
    </message>
    <message>
        <source>Osoba żyjąca</source>
        <translation>Personne vivante</translation>
    </message>
    <message>
        <source>Oznacz jako zmarłą / podaj datę zgonu</source>
        <translation>Marquer comme décédée / indiquer la date du décès</translation>
    </message>
    <message>
        <source>Pogrzeby</source>
        <translation>Obsèques</translation>
    </message>
    <message>
        <source>Przyczyna zgonu: %1</source>
        <translation>Cause du décès : %1</translation>
    </message>
    <message>
        <source>Sakrament mógł zostać przyjęty w innej parafii lub oczekuje na wpis.</source>
        <translation>Le sacrement a pu être reçu dans une autre paroisse, ou il attend d&apos;être saisi.</translation>
    </message>
    <message>
        <source>Sakramenty: %1</source>
        <translation>Sacrements : %1</translation>
    </message>
    <message>
        <source>Szafarz: %1</source>
        <translation>Ministre : %1</translation>
    </message>
    <message>
        <source>Uwagi: %1</source>
        <translation>Remarques : %1</translation>
    </message>
    <message>
        <source>Wczytywanie...</source>
        <translation>Chargement...</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Zaświadczenie nr: %1</source>
        <translation>Certificat n° : %1</translation>
    </message>
    <message>
        <source>Zgon / Pogrzeb</source>
        <translation>Décès / Obsèques</translation>
    </message>
    <message>
        <source>Zmień datę zgonu</source>
        <translation>Modifier la date du décès</translation>
    </message>
    <message>
        <source>Ślub</source>
        <translation>Mariage</translation>
    </message>
    <message>
        <source>Ślub kościelny mógł zostać zawarty w innej parafii lub osoba jest stanu wolnego.</source>
        <translation>Le mariage religieux a pu avoir lieu dans une autre paroisse, ou la personne est célibataire.</translation>
    </message>
    <message>
        <source>Świadek: %1</source>
        <translation>Parrain : %1</translation>
    </message>
    <message>
        <source>• Data urodzenia: %1</source>
        <translation>• Date de naissance : %1</translation>
    </message>
    <message>
        <source>• Data zgonu: %1</source>
        <translation>• Date du décès : %1</translation>
    </message>
    <message>
        <source>• Małżonkowie: %1</source>
        <translation>• Époux : %1</translation>
    </message>
    <message>
        <source>• Rodzice: %1</source>
        <translation>• Parents : %1</translation>
    </message>
</context>
<context>
    <name>SacramentPrintActions</name>
    <message>
        <source>Akt zgonu (Świadectwo pogrzebu)</source>
        <translation>Acte de décès (certificat d&apos;obsèques)</translation>
    </message>
    <message>
        <source>Dokument dla rodziców chrzestnych (2x A5)</source>
        <translation>Document pour les parrains et marraines (2x A5)</translation>
    </message>
    <message>
        <source>Dokument zgody na pogrzeb w innej parafii (A4)</source>
        <translation>Autorisation d&apos;obsèques dans une autre paroisse (A4)</translation>
    </message>
    <message>
        <source>Dokument zgody na przyjęcie chrztu poza parafią (A4)</source>
        <translation>Autorisation de recevoir le baptême dans une autre paroisse (A4)</translation>
    </message>
    <message>
        <source>Dokumenty dla rodziców i rodziców chrzestnych (4x A5)</source>
        <translation>Documents pour les parents, parrains et marraines (4x A5)</translation>
    </message>
    <message>
        <source>Elegancka pamiątka I Komunii Świętej (A4)</source>
        <translation>Un élégant souvenir de première communion (A4)</translation>
    </message>
    <message>
        <source>Kancelaryjna karta chrztu świętego</source>
        <translation>Fiche paroissiale de baptême</translation>
    </message>
    <message>
        <source>Oficjalny dokument z pieczęcią parafii (A4)</source>
        <translation>Document officiel avec le sceau de la paroisse (A4)</translation>
    </message>
    <message>
        <source>Pamiątka I Komunii Świętej</source>
        <translation>Souvenir de première communion</translation>
    </message>
    <message>
        <source>Prosty formularz kancelaryjny (A5)</source>
        <translation>Formulaire simple du secrétariat (A5)</translation>
    </message>
    <message>
        <source>Przygotowanie do chrztu świętego</source>
        <translation>Préparation au baptême</translation>
    </message>
    <message>
        <source>Wyciąg z aktu chrztu (A4)</source>
        <translation>Extrait de l&apos;acte de baptême (A4)</translation>
    </message>
    <message>
        <source>Zawiadomienie dla parafii chrztu małżonków (A4)</source>
        <translation>Notification aux paroisses de baptême des époux (A4)</translation>
    </message>
    <message>
        <source>Zawiadomienie o zawarciu małżeństwa</source>
        <translation>Notification de mariage</translation>
    </message>
    <message>
        <source>Zaświadczenie dla świadka bierzmowania</source>
        <translation>Attestation pour le parrain de confirmation</translation>
    </message>
    <message>
        <source>Zaświadczenie dla świadka bierzmowania (2x A5)</source>
        <translation>Attestation pour le parrain de confirmation (2x A5)</translation>
    </message>
    <message>
        <source>Zgoda na I Komunię poza parafią</source>
        <translation>Autorisation de première communion hors de la paroisse</translation>
    </message>
    <message>
        <source>Zgoda na chrzest poza parafią zamieszkania</source>
        <translation>Autorisation de baptême hors de la paroisse</translation>
    </message>
    <message>
        <source>Zgoda na pogrzeb poza parafią zamieszkania</source>
        <translation>Autorisation d&apos;obsèques hors de la paroisse</translation>
    </message>
    <message>
        <source>Zgoda proboszcza na przystąpienie do I Komunii poza parafią (A4)</source>
        <translation>Autorisation du curé pour la première communion dans une autre paroisse (A4)</translation>
    </message>
    <message>
        <source>Świadectwo bierzmowania</source>
        <translation>Certificat de confirmation</translation>
    </message>
    <message>
        <source>Świadectwo chrztu</source>
        <translation>Certificat de baptême</translation>
    </message>
    <message>
        <source>Świadectwo rodzica chrzestnego</source>
        <translation>Certificat de parrain / marraine</translation>
    </message>
    <message>
        <source>Świadectwo ślubu</source>
        <translation>Certificat de mariage</translation>
    </message>
    <message>
        <source>Chrzest: %1</source>
        <translation>Baptême : %1</translation>
    </message>
    <message>
        <source>Świadectwo Chrztu</source>
        <translation>Certificat de baptême</translation>
    </message>
    <message>
        <source>Kancelaryjna Karta Chrztu Świętego</source>
        <translation>Fiche de bureau du saint baptême</translation>
    </message>
    <message>
        <source>Karta chrztu</source>
        <translation>Fiche de baptême</translation>
    </message>
    <message>
        <source>AD SACRA Wyciąg z aktu chrztu</source>
        <translation>AD SACRA Extrait de l&apos;acte de baptême</translation>
    </message>
    <message>
        <source>Ad Sacra</source>
        <translation>Ad Sacra</translation>
    </message>
    <message>
        <source>Świadectwo Rodzica Chrzestnego</source>
        <translation>Certificat de parrain ou marraine</translation>
    </message>
    <message>
        <source>Świadectwo chrzestnego</source>
        <translation>Certificat de parrainage</translation>
    </message>
    <message>
        <source>Przygotowanie do Chrztu Świętego</source>
        <translation>Préparation au saint baptême</translation>
    </message>
    <message>
        <source>Przygotowanie chrztu</source>
        <translation>Préparation au baptême</translation>
    </message>
    <message>
        <source>Zgoda na przyjęcie Sakramentu Chrztu poza parafią zamieszkania</source>
        <translation>Autorisation de recevoir le sacrement du baptême hors de la paroisse de résidence</translation>
    </message>
    <message>
        <source>Zgoda na chrzest</source>
        <translation>Autorisation de baptême</translation>
    </message>
    <message>
        <source>Świadectwo Bierzmowania</source>
        <translation>Certificat de confirmation</translation>
    </message>
    <message>
        <source>Świadectwo Świadka Kandydata do Bierzmowania</source>
        <translation>Certificat du parrain d&apos;un confirmand</translation>
    </message>
    <message>
        <source>Świadek bierzmowania</source>
        <translation>Parrain de confirmation</translation>
    </message>
    <message>
        <source>Świadek: %1</source>
        <translation>Parrain : %1</translation>
    </message>
    <message>
        <source>Brak danych</source>
        <translation>Aucune donnée</translation>
    </message>
    <message>
        <source>%1 i %2</source>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>Świadectwo Ślubu</source>
        <translation>Certificat de mariage</translation>
    </message>
    <message>
        <source>Świadectwo Pogrzebu</source>
        <translation>Certificat d&apos;obsèques</translation>
    </message>
    <message>
        <source>Świadectwo pogrzebu</source>
        <translation>Certificat d&apos;obsèques</translation>
    </message>
    <message>
        <source>Zgoda na pogrzeb poza parafią mieszkania</source>
        <translation>Autorisation d&apos;obsèques hors de la paroisse de résidence</translation>
    </message>
    <message>
        <source>Zgoda pogrzebowa</source>
        <translation>Autorisation d&apos;obsèques</translation>
    </message>
    <message>
        <source>Dziecko: %1</source>
        <translation>Enfant : %1</translation>
    </message>
    <message>
        <source>Zgoda: %1</source>
        <translation>Autorisation : %1</translation>
    </message>
</context>
<context>
    <name>SacramentPrintActionsSelect</name>
    <message>
        <source>Anuluj</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Wybierz</source>
        <translation>Choisir</translation>
    </message>
</context>
<context>
    <name>SacramentVisuals</name>
    <message>
        <source>I Komunia Święta (IHS)</source>
        <translation>Première communion (IHS)</translation>
    </message>
</context>
<context>
    <name>SarvelToast</name>
    <message>
        <source>Cofnij</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>SavedViewPreset</name>
    <message>
        <source>Bez miejsca chrztu</source>
        <translation>Sans lieu du baptême</translation>
    </message>
    <message>
        <source>Bez notatek</source>
        <translation>Sans notes</translation>
    </message>
    <message>
        <source>Bieżący rok</source>
        <translation>Année en cours</translation>
    </message>
    <message>
        <source>Brak cmentarza</source>
        <translation>Sans cimetière</translation>
    </message>
    <message>
        <source>Brak nr aktu</source>
        <translation>N° acte manquant</translation>
    </message>
    <message>
        <source>Wszystkie</source>
        <translation>Tous</translation>
    </message>
    <message>
        <source>Z imieniem patrona</source>
        <translation>Avec nom de saint</translation>
    </message>
    <message>
        <source>Z notatkami</source>
        <translation>Avec notes</translation>
    </message>
    <message>
        <source>Ze szkołą</source>
        <translation>Avec école</translation>
    </message>
    <message>
        <source>Ze świadkiem</source>
        <translation>Avec témoin</translation>
    </message>
</context>
<context>
    <name>SavedViewsFilterBar</name>
    <message>
        <source>Wybierz widok</source>
        <translation>Choisir la vue</translation>
    </message>
</context>
<context>
    <name>ScaffoldWithNavigation</name>
    <message>
        <source>Intencje</source>
        <translation>Intentions de Messe</translation>
    </message>
    <message>
        <source>Pulpit</source>
        <translation>Tableau de bord</translation>
    </message>
    <message>
        <source>Rodziny</source>
        <translation>Familles</translation>
    </message>
    <message>
        <source>Ustawienia</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Wydruki</source>
        <translation>Impressions et certificats</translation>
    </message>
</context>
<context>
    <name>ScanCard</name>
    <message>
        <source>%1 • Zaszyfrowano AES-256</source>
        <translation>%1 • Chiffré AES-256</translation>
    </message>
    <message>
        <source>&lt;span style=&apos;color:#c62828;font-size:28px&apos;&gt;PDF&lt;/span&gt;&lt;br&gt;Dokument PDF</source>
        <translation>&lt;span style=&apos;color:#c62828;font-size:28px&apos;&gt;PDF&lt;/span&gt;&lt;br&gt;Document PDF</translation>
    </message>
    <message>
        <source>&lt;span style=&apos;font-size:28px&apos;&gt;🖼&lt;/span&gt;&lt;br&gt;Podgląd skanu</source>
        <translation>&lt;span style=&apos;font-size:28px&apos;&gt;🖼&lt;/span&gt;&lt;br&gt;Aperçu du scan</translation>
    </message>
    <message>
        <source>Bezpieczny kontener: %1</source>
        <translation>Conteneur sécurisé : %1</translation>
    </message>
    <message>
        <source>Błąd wyświetlania obrazu</source>
        <translation>Erreur d&apos;affichage de l&apos;image</translation>
    </message>
    <message>
        <source>Masowe (%1)</source>
        <translation>En masse (%1)</translation>
    </message>
    <message numerus="yes">
        <source>Odczytano %n pozycji z tego skanu.</source>
        <translation>
            <numerusform>Lu %n entrée de ce scan.</numerusform>
            <numerusform>Lu %n entrées de ce scan.</numerusform>
        </translation>
    </message>
    <message>
        <source>Plik typu %1</source>
        <translation>Fichier de type %1</translation>
    </message>
    <message>
        <source>Pobierz kopię</source>
        <translation>Télécharger une copie</translation>
    </message>
    <message>
        <source>Pobierz oryginał</source>
        <translation>Télécharger l&apos;original</translation>
    </message>
    <message>
        <source>Podgląd</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Pojedynczy</source>
        <translation>Unitaire</translation>
    </message>
    <message>
        <source>Usuń z archiwum</source>
        <translation>Supprimer de l&apos;archive</translation>
    </message>
    <message>
        <source>Wczytywanie...</source>
        <translation>Chargement...</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>⬇ Pobierz plik na dysk</source>
        <translation>⬇ Télécharger le fichier sur le disque</translation>
    </message>
    <message>
        <source>🔍 Powiększ</source>
        <translation>🔍 Agrandir</translation>
    </message>
</context>
<context>
    <name>ScanDownloadAuthDialog</name>
    <message>
        <source>). Wprowadź hasło konta, aby potwierdzić tożsamość.</source>
        <translation>). Saisissez le mot de passe du compte pour confirmer votre identité.</translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Autoryzacja biometryczna nie powiodła się.</source>
        <translation>L&apos;autorisation biométrique a échoué.</translation>
    </message>
    <message>
        <source>Autoryzacja eksportu wrażliwego skanu księgi parafialnej</source>
        <translation>Autorisation de l&apos;export d&apos;un scan sensible du registre paroissial</translation>
    </message>
    <message>
        <source>Błąd biometrii: %1</source>
        <translation>Erreur biométrique : %1</translation>
    </message>
    <message>
        <source>Błąd uwierzytelnienia: %1</source>
        <translation>Erreur d&apos;authentification : %1</translation>
    </message>
    <message>
        <source>Duszpasterz (zalogowany)</source>
        <translation>Prêtre (connecté)</translation>
    </message>
    <message>
        <source>Hasło konta</source>
        <translation>Mot de passe du compte</translation>
    </message>
    <message>
        <source>Niepoprawne hasło konta. Dostęp zablokowany.</source>
        <translation>Mot de passe du compte incorrect. Accès bloqué.</translation>
    </message>
    <message>
        <source>Niepoprawne hasło. Podaj prawidłowe hasło, aby pobrać skan.</source>
        <translation>Mot de passe incorrect. Saisissez le bon mot de passe pour télécharger le scan.</translation>
    </message>
    <message>
        <source>Ochrona danych osobowych ksiąg parafialnych</source>
        <translation>Protection des données personnelles des registres paroissiaux</translation>
    </message>
    <message>
        <source>Pobierasz niezaszyfrowaną kopię pliku skanu: „</source>
        <translation>Vous téléchargez une copie non chiffrée du fichier de scan « </translation>
    </message>
    <message>
        <source>Pokaż hasło</source>
        <translation>Afficher le mot de passe</translation>
    </message>
    <message>
        <source>Potwierdź i pobierz</source>
        <translation>Confirmer et télécharger</translation>
    </message>
    <message>
        <source>Ukryj hasło</source>
        <translation>Masquer le mot de passe</translation>
    </message>
    <message>
        <source>Użyj biometrii (Touch ID / PIN)</source>
        <translation>Utiliser la biométrie (Touch ID / PIN)</translation>
    </message>
    <message>
        <source>Weryfikacja...</source>
        <translation>Vérification...</translation>
    </message>
    <message>
        <source>Wprowadź hasło swojego konta.</source>
        <translation>Saisissez le mot de passe de votre compte.</translation>
    </message>
    <message>
        <source>Wprowadź hasło...</source>
        <translation>Saisissez le mot de passe...</translation>
    </message>
    <message>
        <source>Wymagana autoryzacja</source>
        <translation>Autorisation requise</translation>
    </message>
    <message>
        <source>Wystąpił błąd podczas sprawdzania hasła: %1</source>
        <translation>Une erreur s&apos;est produite lors de la vérification du mot de passe : %1</translation>
    </message>
    <message>
        <source>Zbyt wiele nieudanych prób. Spróbuj ponownie za %1</source>
        <translation>Trop de tentatives infructueuses. Réessayez dans %1</translation>
    </message>
    <message>
        <source>” (</source>
        <translation> » (</translation>
    </message>
</context>
<context>
    <name>SecurityPageFrame</name>
    <message>
        <source>Wstecz</source>
        <translation>Retour</translation>
    </message>
</context>
<context>
    <name>SecuritySettingsPage</name>
    <message>
        <source>&quot;? Nie będzie można użyć go do logowania.</source>
        <translation> » ? Elle ne pourra plus servir à se connecter.</translation>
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
        <translation>5 minutes (par défaut)</translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Automatyczne wylogowanie</source>
        <translation>Déconnexion automatique</translation>
    </message>
    <message>
        <source>Automatyczne wylogowanie po bezczynności</source>
        <translation>Déconnexion automatique après inactivité</translation>
    </message>
    <message>
        <source>Automatyczne wylogowanie ustawione na: %1 min</source>
        <translation>Déconnexion automatique réglée sur : %1 min</translation>
    </message>
    <message>
        <source>Automatyczne wylogowanie wyłączone</source>
        <translation>Déconnexion automatique désactivée</translation>
    </message>
    <message>
        <source>Autoryzuj i dodaj</source>
        <translation>Autoriser et ajouter</translation>
    </message>
    <message>
        <source>Bezpieczeństwo i logowanie</source>
        <translation>Sécurité et connexion</translation>
    </message>
    <message>
        <source>Biometria</source>
        <translation>Biométrie</translation>
    </message>
    <message>
        <source>Biometria niedostępna na tym urządzeniu</source>
        <translation>Biométrie indisponible sur cet appareil</translation>
    </message>
    <message>
        <source>Brak zarejestrowanych kluczy Passkey. Kliknij „Nowy klucz”, aby dodać to urządzenie.</source>
        <translation>Aucune clé d&apos;accès enregistrée. Cliquez sur « Nouvelle clé » pour ajouter cet appareil.</translation>
    </message>
    <message>
        <source>Błąd odczytu kluczy: %1</source>
        <translation>Impossible de lire les clés : %1</translation>
    </message>
    <message>
        <source>Błąd podczas weryfikacji: %1</source>
        <translation>Erreur de vérification : %1</translation>
    </message>
    <message>
        <source>Czy na pewno chcesz usunąć klucz &quot;</source>
        <translation>Voulez-vous vraiment supprimer la clé « </translation>
    </message>
    <message>
        <source>Czy na pewno chcesz wyłączyć dwuskładnikową autoryzację? Logowanie będzie chronione wyłącznie hasłem głównym.</source>
        <translation>Voulez-vous vraiment désactiver la double authentification ? La connexion ne sera protégée que par le mot de passe principal.</translation>
    </message>
    <message>
        <source>Dodaj sprzętowy klucz uwierzytelniający (FIDO2 / WebAuthn) powiązany z biometrią urządzenia lub fizycznym tokenem.</source>
        <translation>Ajoutez une clé d&apos;authentification matérielle (FIDO2 / WebAuthn) liée à la biométrie de l&apos;appareil ou à un jeton physique.</translation>
    </message>
    <message>
        <source>Dodano: %1</source>
        <translation>Ajoutée : %1</translation>
    </message>
    <message>
        <source>Dziennik aktywności i audyt</source>
        <translation>Journal d&apos;activité et audit</translation>
    </message>
    <message>
        <source>Generuj nowe</source>
        <translation>Générer</translation>
    </message>
    <message>
        <source>Klucz Passkey został pomyślnie zarejestrowany ✓</source>
        <translation>La clé d&apos;accès a été enregistrée ✓</translation>
    </message>
    <message>
        <source>Klucz Passkey został usunięty</source>
        <translation>La clé d&apos;accès a été supprimée</translation>
    </message>
    <message>
        <source>Klucz Sarvel</source>
        <translation>Clé Sarvel</translation>
    </message>
    <message>
        <source>Klucz USB</source>
        <translation>Clé USB</translation>
    </message>
    <message>
        <source>Klucze fizyczne i logowanie bezhasłowe</source>
        <translation>Clés physiques et connexion sans mot de passe</translation>
    </message>
    <message>
        <source>Klucze zabezpieczeń i Passkey (FIDO2 / WebAuthn)</source>
        <translation>Clés de sécurité et clés d&apos;accès (FIDO2 / WebAuthn)</translation>
    </message>
    <message>
        <source>Kontrola sesji</source>
        <translation>Contrôle des sessions</translation>
    </message>
    <message>
        <source>Logowanie biometryczne</source>
        <translation>Connexion biométrique</translation>
    </message>
    <message>
        <source>Loguj się błyskawicznie kluczem Touch ID, Face ID, Windows Hello lub tokenem USB (YubiKey)</source>
        <translation>Connectez-vous instantanément avec Touch ID, Face ID, Windows Hello ou un jeton USB (YubiKey)</translation>
    </message>
    <message>
        <source>Nazwa klucza / urządzenia</source>
        <translation>Nom de la clé / de l&apos;appareil</translation>
    </message>
    <message>
        <source>Nie udało się zarejestrować klucza: %1</source>
        <translation>Impossible d&apos;enregistrer la clé : %1</translation>
    </message>
    <message>
        <source>Niepoprawny kod 2FA. Spróbuj ponownie.</source>
        <translation>Code 2FA incorrect. Réessayez.</translation>
    </message>
    <message>
        <source>Nigdy (Nie zalecane)</source>
        <translation>Jamais (déconseillé)</translation>
    </message>
    <message>
        <source>Nowe kody zapasowe</source>
        <translation>Nouveaux codes de secours</translation>
    </message>
    <message>
        <source>Nowy klucz</source>
        <translation>Nouvelle clé</translation>
    </message>
    <message>
        <source>Ostatnio: %1</source>
        <translation>Dernière utilisation : %1</translation>
    </message>
    <message>
        <source>Potwierdź</source>
        <translation>Confirmer</translation>
    </message>
    <message>
        <source>Potwierdź aktualnym kodem</source>
        <translation>Confirmer avec le code actuel</translation>
    </message>
    <message>
        <source>Przeglądaj dziennik zdarzeń</source>
        <translation>Consulter le journal des événements</translation>
    </message>
    <message>
        <source>Rejestr logowań i operacji na danych parafii</source>
        <translation>Registre des connexions et des opérations sur les données</translation>
    </message>
    <message>
        <source>Sprawdzanie dostępności biometrii…</source>
        <translation>Vérification de la biométrie…</translation>
    </message>
    <message>
        <source>Szybkie logowanie odciskiem palca lub skanem twarzy</source>
        <translation>Connexion rapide par empreinte digitale ou visage</translation>
    </message>
    <message>
        <source>Usunąć klucz Passkey?</source>
        <translation>Supprimer la clé d&apos;accès ?</translation>
    </message>
    <message>
        <source>Usuń klucz</source>
        <translation>Supprimer la clé</translation>
    </message>
    <message>
        <source>Usuń klucz Passkey</source>
        <translation>Supprimer la clé d&apos;accès</translation>
    </message>
    <message>
        <source>Weryfikacja dwuetapowa (2FA)</source>
        <translation>Validation en deux étapes (2FA)</translation>
    </message>
    <message>
        <source>Weryfikacja dwuetapowa została wyłączona</source>
        <translation>La validation en deux étapes a été désactivée</translation>
    </message>
    <message>
        <source>Wpisz aktualny kod z aplikacji uwierzytelniającej lub jeden z kodów zapasowych.</source>
        <translation>Saisissez le code actuel de l&apos;application d&apos;authentification ou un des codes de secours.</translation>
    </message>
    <message>
        <source>Wszystkie wcześniej wygenerowane kody zapasowe przestaną działać natychmiast po utworzeniu nowych.</source>
        <translation>Tous les codes de secours générés auparavant cesseront de fonctionner dès la création des nouveaux.</translation>
    </message>
    <message>
        <source>Wybierz czas bezczynności, po którym nastąpi wylogowanie z systemu:</source>
        <translation>Choisissez la durée d&apos;inactivité avant la déconnexion :</translation>
    </message>
    <message>
        <source>Wygenerować nowe kody zapasowe?</source>
        <translation>Générer de nouveaux codes de secours ?</translation>
    </message>
    <message>
        <source>Wygeneruj nowe kody zapasowe</source>
        <translation>Générer de nouveaux codes de secours</translation>
    </message>
    <message>
        <source>Wymagaj kodu jednorazowego przy każdym logowaniu</source>
        <translation>Exiger un code à usage unique à chaque connexion</translation>
    </message>
    <message>
        <source>Wyłącz 2FA</source>
        <translation>Désactiver la 2FA</translation>
    </message>
    <message>
        <source>Wyłączyć weryfikację 2FA?</source>
        <translation>Désactiver la 2FA ?</translation>
    </message>
    <message>
        <source>Włącz %1</source>
        <translation>Activer %1</translation>
    </message>
    <message>
        <source>Zabezpiecz aplikację w razie odejścia od stanowiska</source>
        <translation>Protège l&apos;application quand vous quittez votre poste</translation>
    </message>
    <message>
        <source>Zaloguj się, aby zarejestrować klucz Passkey</source>
        <translation>Connectez-vous pour enregistrer une clé d&apos;accès</translation>
    </message>
    <message>
        <source>Zapisałem kody</source>
        <translation>J&apos;ai noté les codes</translation>
    </message>
    <message>
        <source>Zapisz</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Zapisz te kody w bezpiecznym miejscu. Każdy kod może być użyty tylko raz:</source>
        <translation>Conservez ces codes en lieu sûr. Chaque code ne sert qu&apos;une fois :</translation>
    </message>
    <message>
        <source>Zarejestruj klucz Passkey</source>
        <translation>Enregistrer une clé d&apos;accès</translation>
    </message>
    <message>
        <source>Zastąp dotychczasowe kody odzyskiwania dostępu</source>
        <translation>Remplace les codes de récupération actuels</translation>
    </message>
    <message>
        <source>Zbyt wiele nieudanych prób. Spróbuj ponownie za %1 s.</source>
        <translation>Trop de tentatives échouées. Réessayez dans %1 s.</translation>
    </message>
    <message>
        <source>np. MacBook Pro Touch ID, YubiKey 5 NFC</source>
        <translation>ex. MacBook Pro Touch ID, YubiKey 5 NFC</translation>
    </message>
</context>
<context>
    <name>SelectRecordDialogs</name>
    <message>
        <source>%1 i %2</source>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>Akt nr %1</source>
        <translation>Acte n° %1</translation>
    </message>
    <message>
        <source>Brak aktów chrztu w księdze</source>
        <translation>Aucun acte de baptême dans le registre</translation>
    </message>
    <message>
        <source>Brak aktów małżeństwa w księdze</source>
        <translation>Aucun acte de mariage dans le registre</translation>
    </message>
    <message>
        <source>Brak aktów zgonu w księdze</source>
        <translation>Aucun acte de décès dans le registre</translation>
    </message>
    <message>
        <source>Brak bierzmowań w księdze</source>
        <translation>Aucun acte de confirmation dans le registre</translation>
    </message>
    <message>
        <source>Cmentarz: %1</source>
        <translation>Cimetière : %1</translation>
    </message>
    <message>
        <source>Data chrztu: %1 • Rodzice: %2 i %3</source>
        <translation>Date du baptême : %1 • Parents : %2 et %3</translation>
    </message>
    <message>
        <source>Data ślubu: %1</source>
        <translation>Date du mariage : %1</translation>
    </message>
    <message>
        <source>Data: %1</source>
        <translation>Date : %1</translation>
    </message>
    <message>
        <source>Miejsce: %1</source>
        <translation>Lieu : %1</translation>
    </message>
    <message>
        <source>Nie znaleziono pasujących aktów chrztu</source>
        <translation>Aucun acte de baptême correspondant trouvé</translation>
    </message>
    <message>
        <source>Nie znaleziono pasujących aktów małżeństwa</source>
        <translation>Aucun acte de mariage correspondant trouvé</translation>
    </message>
    <message>
        <source>Nie znaleziono pasujących aktów zgonu</source>
        <translation>Aucun acte de décès correspondant trouvé</translation>
    </message>
    <message>
        <source>Nie znaleziono pasujących bierzmowań</source>
        <translation>Aucun acte de confirmation correspondant trouvé</translation>
    </message>
    <message>
        <source>Parafia bierzmowania</source>
        <translation>Paroisse de confirmation</translation>
    </message>
    <message>
        <source>Pogrzeb: %1</source>
        <translation>Obsèques : %1</translation>
    </message>
    <message>
        <source>Spróbuj zmienić zapytanie wyszukiwania</source>
        <translation>Essayez de modifier votre recherche</translation>
    </message>
    <message>
        <source>Szafarz: %1</source>
        <translation>Ministre : %1</translation>
    </message>
    <message>
        <source>Szukaj po imieniu, nazwisku lub numerze aktu...</source>
        <translation>Rechercher par prénom, nom ou numéro d&apos;acte...</translation>
    </message>
    <message>
        <source>Szukaj po nazwisku męża, żony lub numerze aktu...</source>
        <translation>Rechercher par époux, épouse ou numéro d&apos;acte...</translation>
    </message>
    <message>
        <source>Szukaj po nazwisku zmarłego lub numerze aktu...</source>
        <translation>Rechercher par nom du défunt ou numéro d&apos;acte...</translation>
    </message>
    <message>
        <source>Wprowadź nowy akt bierzmowania w module Bierzmowań</source>
        <translation>Ajoutez un nouvel acte dans le module Confirmations</translation>
    </message>
    <message>
        <source>Wprowadź nowy akt chrztu w module Chrztów</source>
        <translation>Ajoutez un nouvel acte dans le module Baptêmes</translation>
    </message>
    <message>
        <source>Wprowadź nowy akt pogrzebu w module Pogrzebów</source>
        <translation>Ajoutez un nouvel acte dans le module Obsèques</translation>
    </message>
    <message>
        <source>Wprowadź nowy akt ślubu w module Ślubów</source>
        <translation>Ajoutez un nouvel acte dans le module Mariages</translation>
    </message>
    <message>
        <source>Wybierz akt bierzmowania do wygenerowania zaświadczenia lub świadectwa</source>
        <translation>Sélectionnez l&apos;acte de confirmation pour générer le certificat</translation>
    </message>
    <message>
        <source>Wybierz akt chrztu z księgi parafialnej do wygenerowania dokumentu</source>
        <translation>Sélectionnez l&apos;acte de baptême dans le registre paroissial pour générer le document</translation>
    </message>
    <message>
        <source>Wybierz akt małżeństwa z księgi parafialnej do wygenerowania dokumentu</source>
        <translation>Sélectionnez l&apos;acte de mariage dans le registre paroissial pour générer le document</translation>
    </message>
    <message>
        <source>Wybierz akt zgonu/pogrzebu z księgi parafialnej do wygenerowania dokumentu</source>
        <translation>Sélectionnez l&apos;acte de décès/sépulture dans le registre paroissial</translation>
    </message>
    <message>
        <source>Wybierz bierzmowanie</source>
        <translation>Sélectionner la confirmation</translation>
    </message>
    <message>
        <source>Wybierz chrzest</source>
        <translation>Sélectionner le baptême</translation>
    </message>
    <message>
        <source>Wybierz małżeństwo</source>
        <translation>Sélectionner le mariage</translation>
    </message>
    <message>
        <source>Wybierz pogrzeb</source>
        <translation>Sélectionner les obsèques</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Zgon: %1</source>
        <translation>Décès : %1</translation>
    </message>
    <message>
        <source>imię: %1</source>
        <translation>nom : %1</translation>
    </message>
</context>
<context>
    <name>SessionIdleMonitor</name>
    <message numerus="yes">
        <source>Od %n min nie było żadnej aktywności. Otwarte okno może zawierać niezapisane dane: wylogowanie je zamknie.</source>
        <translation>
            <numerusform>Aucune activité depuis %n min. Une fenêtre ouverte peut contenir des données non enregistrées : la déconnexion la fermera.</numerusform>
            <numerusform>Aucune activité depuis %n min. Une fenêtre ouverte peut contenir des données non enregistrées : la déconnexion la fermera.</numerusform>
        </translation>
    </message>
    <message>
        <source>Wyloguj</source>
        <translation>Déconnexion</translation>
    </message>
    <message>
        <source>Pozostań zalogowany</source>
        <translation>Rester connecté</translation>
    </message>
    <message>
        <source>Automatyczne wylogowanie</source>
        <translation>Déconnexion automatique</translation>
    </message>
</context>
<context>
    <name>SettingsPage</name>
    <message>
        <source>Administrator danych i standardy bezpieczeństwa.</source>
        <translation>Responsable du traitement et normes de sécurité.</translation>
    </message>
    <message>
        <source>Aktywna: Aplikacje na urządzeniu (Program pocztowy / SMS / WhatsApp)</source>
        <translation>Actif : Applications de l&apos;appareil (Client de messagerie / SMS / WhatsApp)</translation>
    </message>
    <message>
        <source>Aktywna: Chmura Sarvel (Zalecane – wysyłka w tle bez konfiguracji)</source>
        <translation>Actif : Chmura Sarvel (Recommandé – envoi en arrière-plan sans configuration)</translation>
    </message>
    <message>
        <source>Aktywna: Własny serwer SMTP i bramka SMS API</source>
        <translation>Actif : Serveur SMTP personnalisé et passerelle SMS</translation>
    </message>
    <message>
        <source>Archiwum i podgląd skanów przetworzonych w kartotekach</source>
        <translation>Archive et aperçu des scans traités dans les fiches</translation>
    </message>
    <message>
        <source>Baza danych</source>
        <translation>Base de données</translation>
    </message>
    <message>
        <source>Bezpieczeństwo i logowanie</source>
        <translation>Sécurité et connexion</translation>
    </message>
    <message>
        <source>Ciemny</source>
        <translation>Sombre</translation>
    </message>
    <message>
        <source>Dane parafii</source>
        <translation>Données de la paroisse</translation>
    </message>
    <message>
        <source>Drukuj ściągawkę skrótów</source>
        <translation>Imprimer la feuille de raccourcis</translation>
    </message>
    <message>
        <source>Duszpasterze</source>
        <translation>Clergé et prêtres</translation>
    </message>
    <message>
        <source>Dziennik zdarzeń</source>
        <translation>Journal d&apos;audit</translation>
    </message>
    <message>
        <source>E‑mail, hasło i wylogowanie.</source>
        <translation>E-mail, mot de passe et déconnexion.</translation>
    </message>
    <message>
        <source>Godziny Mszy</source>
        <translation>Horaires des messes</translation>
    </message>
    <message>
        <source>Historia operacji, edycji i usunięć, podgląd zmian oraz przywracanie wersji.</source>
        <translation>Historique des opérations, modifications, suppressions et restauration des versions.</translation>
    </message>
    <message>
        <source>Jasny</source>
        <translation>Clair</translation>
    </message>
    <message>
        <source>Język</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>KIODO i prywatność</source>
        <translation>Protection des données et confidentialité</translation>
    </message>
    <message>
        <source>Konfiguracja stałego grafiku mszy świętych w parafii.</source>
        <translation>Configuration des horaires réguliers des messes de la paroisse.</translation>
    </message>
    <message>
        <source>Konto i bezpieczeństwo</source>
        <translation>Compte et sécurité</translation>
    </message>
    <message>
        <source>Kopie zapasowe</source>
        <translation>Sauvegardes</translation>
    </message>
    <message>
        <source>Lista księży i dane kontaktowe.</source>
        <translation>Liste des prêtres et coordonnées.</translation>
    </message>
    <message>
        <source>Logo parafii</source>
        <translation>Armoiries / Logo paroissial</translation>
    </message>
    <message>
        <source>Logo wyświetlane na górze dokumentów.</source>
        <translation>Logo affiché en en-tête des documents.</translation>
    </message>
    <message>
        <source>Moduły, dane parafii i ustawienia dokumentów.</source>
        <translation>Modules, coordonnées de la paroisse et paramètres des documents.</translation>
    </message>
    <message>
        <source>Motyw</source>
        <translation>Thème</translation>
    </message>
    <message>
        <source>Narzędzia Dev</source>
        <translation>Outils de développement</translation>
    </message>
    <message>
        <source>Narzędzia deweloperskie są dostępne tylko w trybie debug.</source>
        <translation>Les outils de développement ne sont disponibles qu&apos;en mode débogage.</translation>
    </message>
    <message>
        <source>Niedostępne na tym komputerze: powiadomienia push działają w aplikacji na telefonie.</source>
        <translation>Indisponibles sur cet ordinateur : les notifications push fonctionnent dans l&apos;application mobile.</translation>
    </message>
    <message>
        <source>Otrzymuj informacje o nowych ofiarach i intencjach.</source>
        <translation>Recevez les notifications pour les nouvelles offrandes et intentions.</translation>
    </message>
    <message>
        <source>Paleta komend</source>
        <translation>Palette de commandes</translation>
    </message>
    <message>
        <source>Pamięć podręczna</source>
        <translation>Mémoire cache</translation>
    </message>
    <message>
        <source>Parafia</source>
        <translation>Paroisse</translation>
    </message>
    <message>
        <source>Pełna lista skrótów klawiszowych</source>
        <translation>Liste complète des raccourcis clavier</translation>
    </message>
    <message>
        <source>Podgląd wydruków, formularze, poruszanie się po programie i wczytywanie ze zdjęć.</source>
        <translation>Aperçu avant impression (Ctrl/⌘+P, S), formulaires, navigation et numérisation des registres.</translation>
    </message>
    <message>
        <source>Podpis cyfrowy</source>
        <translation>Signature numérique</translation>
    </message>
    <message>
        <source>Podpis używany w generowanych dokumentach.</source>
        <translation>Signature apposée sur les documents générés.</translation>
    </message>
    <message>
        <source>Powiadomienia</source>
        <translation>Notifications</translation>
    </message>
    <message>
        <source>Powiadomienia push</source>
        <translation>Notifications push</translation>
    </message>
    <message>
        <source>Skróty klawiszowe</source>
        <translation>Raccourcis clavier</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Système</translation>
    </message>
    <message>
        <source>Szybka wyszukiwarka akcji, formularzy i nawigacja klawiaturą.</source>
        <translation>Recherche rapide d&apos;actions, formulaires et navigation clavier.</translation>
    </message>
    <message>
        <source>Szybkie lokalne kopie bazy danych.</source>
        <translation>Sauvegardes locales rapides de la base de données.</translation>
    </message>
    <message>
        <source>Ta część ustawień nie jest jeszcze dostępna w tej wersji.</source>
        <translation>Cette partie des paramètres n&apos;est pas encore disponible dans cette version.</translation>
    </message>
    <message>
        <source>Ustawienia</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Ustawienia konta</source>
        <translation>Paramètres du compte</translation>
    </message>
    <message>
        <source>Usuń tymczasowe pliki i skany robocze z dysku.</source>
        <translation>Supprimer les fichiers temporaires et les numérisations de travail du disque.</translation>
    </message>
    <message>
        <source>Weryfikacja dwuetapowa (2FA), logowanie biometryczne i kontrola sesji.</source>
        <translation>Authentification à deux facteurs (2FA), connexion biométrique et gestion des sessions.</translation>
    </message>
    <message>
        <source>Wgrane skany ksiąg</source>
        <translation>Scans de registres téléversés</translation>
    </message>
    <message>
        <source>Wyczyszczono %1 tymczasowych plików skanów.</source>
        <translation>Cache vidé avec succès (%1 éléments supprimés)</translation>
    </message>
    <message>
        <source>Wygeneruj dokument A4 ze skrótami klawiszowymi do powieszenia w kancelarii.</source>
        <translation>Générer un document A4 avec les raccourcis pour le bureau paroissial.</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>Setup2faPage</name>
    <message>
        <source>2FA zostało włączone pomyślnie!</source>
        <translation>La double authentification est activée !</translation>
    </message>
    <message>
        <source>Błąd podczas weryfikacji: %1</source>
        <translation>Erreur de vérification : %1</translation>
    </message>
    <message>
        <source>Dwuskładnikowa autoryzacja</source>
        <translation>Double authentification</translation>
    </message>
    <message>
        <source>Kod 6-cyfrowy</source>
        <translation>Code à 6 chiffres</translation>
    </message>
    <message>
        <source>Kody zapasowe skopiowane do schowka</source>
        <translation>Codes de secours copiés dans le presse-papiers</translation>
    </message>
    <message>
        <source>Konfiguracja 2FA</source>
        <translation>Configuration 2FA</translation>
    </message>
    <message>
        <source>Kopiuj kody</source>
        <translation>Copier les codes</translation>
    </message>
    <message>
        <source>Nie udało się przygotować 2FA na serwerze: %1</source>
        <translation>Impossible de préparer la 2FA sur le serveur : %1</translation>
    </message>
    <message>
        <source>Nieprawidłowy kod. Spróbuj ponownie.</source>
        <translation>Code invalide. Réessayez.</translation>
    </message>
    <message>
        <source>Użyj aplikacji Google Authenticator lub podobnej</source>
        <translation>Utilisez Google Authenticator ou une application similaire</translation>
    </message>
    <message>
        <source>Weryfikuj i włącz 2FA</source>
        <translation>Vérifier et activer la 2FA</translation>
    </message>
    <message>
        <source>Wprowadź 6-cyfrowy kod</source>
        <translation>Saisissez le code à 6 chiffres</translation>
    </message>
    <message>
        <source>Wprowadź kod weryfikacyjny</source>
        <translation>Saisissez le code de vérification</translation>
    </message>
    <message>
        <source>Zapisz kody zapasowe</source>
        <translation>Notez les codes de secours</translation>
    </message>
    <message>
        <source>Zapisz te kody w bezpiecznym miejscu. Użyjesz ich gdy stracisz dostęp do aplikacji 2FA.</source>
        <translation>Conservez ces codes en lieu sûr. Ils servent si vous perdez l&apos;accès à l&apos;application 2FA.</translation>
    </message>
    <message>
        <source>Zeskanuj kod QR</source>
        <translation>Scannez le code QR</translation>
    </message>
    <message>
        <source>Zwiększ bezpieczeństwo swojego konta dodając drugi czynnik autoryzacji</source>
        <translation>Renforcez la sécurité de votre compte en ajoutant un second facteur</translation>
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
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>ShortcutsInfoDialog</name>
    <message>
        <source>Cofnij ostatnią zmianę w formularzu (Undo)</source>
        <translation>Annuler la dernière modification (Undo)</translation>
    </message>
    <message>
        <source>Cyfryzacja ksiąg</source>
        <translation>Numérisation des registres</translation>
    </message>
    <message>
        <source>Dostosowane do systemu Linux</source>
        <translation>Adapté pour Linux</translation>
    </message>
    <message>
        <source>Dostosowane do systemu Windows</source>
        <translation>Adapté pour Windows</translation>
    </message>
    <message>
        <source>Dostosowane do systemu macOS / iPadOS</source>
        <translation>Adapté pour macOS / iPadOS</translation>
    </message>
    <message>
        <source>Drukuj dokument bezpośrednio z podglądu</source>
        <translation>Imprimer le document directement depuis l&apos;aperçu</translation>
    </message>
    <message>
        <source>Drukuj ściągawkę (PDF)</source>
        <translation>Imprimer la fiche des raccourcis</translation>
    </message>
    <message>
        <source>Ekran zakrystii</source>
        <translation>Écran de la sacristie</translation>
    </message>
    <message>
        <source>Eksportuj aktywną księgę do pliku Excel / CSV</source>
        <translation>Exporter le registre actif vers Excel / CSV</translation>
    </message>
    <message>
        <source>Formularze</source>
        <translation>Formulaires</translation>
    </message>
    <message>
        <source>Harmonogram 30 mszy gregoriańskich</source>
        <translation>Calendrier des 30 messes grégoriennes</translation>
    </message>
    <message>
        <source>Natywny arkusz udostępniania (WhatsApp, Gmail, AirDrop, Dysk)</source>
        <translation>Volet de partage natif (WhatsApp, Mail, AirDrop, Drive)</translation>
    </message>
    <message>
        <source>Nawigacja</source>
        <translation>Navigation</translation>
    </message>
    <message>
        <source>Nawigacja po wynikach wyszukiwania i listach</source>
        <translation>Naviguer dans les résultats de recherche et listes</translation>
    </message>
    <message>
        <source>Nowa intencja mszalna (przez Paletę Komend)</source>
        <translation>Nouvelle intention de messe (via palette de commandes)</translation>
    </message>
    <message>
        <source>Otwórz Paletę Komend z dowolnego miejsca w aplikacji</source>
        <translation>Ouvrir la palette de commandes depuis n&apos;importe où</translation>
    </message>
    <message>
        <source>Otwórz skaner ksiąg metrykalnych</source>
        <translation>Ouvrir le scanner des registres paroissiaux</translation>
    </message>
    <message>
        <source>Pobierz i zapisz plik PDF na dysku</source>
        <translation>Télécharger et enregistrer le fichier PDF sur le disque</translation>
    </message>
    <message>
        <source>Podgląd wydruku</source>
        <translation>Aperçu avant impression</translation>
    </message>
    <message>
        <source>Ponów cofniętą zmianę (Redo)</source>
        <translation>Rétablir la modification annulée (Redo)</translation>
    </message>
    <message>
        <source>Przejdź do następnego pola formularza</source>
        <translation>Passer au champ de formulaire suivant</translation>
    </message>
    <message>
        <source>Skróty Klawiszowe Sarvel</source>
        <translation>Raccourcis clavier</translation>
    </message>
    <message>
        <source>Szybkie oznaczenie stypendium jako opłacone / nieopłacone</source>
        <translation>Marquer rapidement l&apos;honoraire comme payé / non payé</translation>
    </message>
    <message>
        <source>Szybkie usuwanie intencji z natychmiastowym cofaniem (Undo)</source>
        <translation>Suppression rapide de l&apos;intention avec annulation immédiate (Undo)</translation>
    </message>
    <message>
        <source>Udostępnij</source>
        <translation>Partager</translation>
    </message>
    <message>
        <source>Wróć do poprzedniego pola formularza</source>
        <translation>Revenir au champ de formulaire précédent</translation>
    </message>
    <message>
        <source>Wybierz podświetloną opcję lub akcję</source>
        <translation>Sélectionner l&apos;option ou l&apos;action en surbrillance</translation>
    </message>
    <message>
        <source>Wyszukaj w aktywnej księdze lub kartotece</source>
        <translation>Rechercher dans le registre actif ou le fichier paroissial</translation>
    </message>
    <message>
        <source>Włącz Ekran Zakrystii (Tryb Kiosku pełnoekranowy)</source>
        <translation>Activer l&apos;écran sacristie (mode kiosque plein écran)</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Zamknij aktywne okno dialogowe lub paletę komend</source>
        <translation>Fermer la boîte de dialogue active ou la palette de commandes</translation>
    </message>
    <message>
        <source>Zamknij podgląd i wróć do listy dokumentów</source>
        <translation>Fermer l&apos;aperçu et revenir à la liste des documents</translation>
    </message>
    <message>
        <source>Zapisz aktywny formularz / akt w księdze</source>
        <translation>Enregistrer le formulaire actif / l&apos;acte dans le registre</translation>
    </message>
</context>
<context>
    <name>SideMenu</name>
    <message>
        <source>Aktywna</source>
        <translation>Actif</translation>
    </message>
    <message>
        <source>Bierzmowania</source>
        <translation>Confirmations</translation>
    </message>
    <message>
        <source>Chrzty</source>
        <translation>Baptêmes</translation>
    </message>
    <message>
        <source>Finanse i ofiary</source>
        <translation>Finances et Dons</translation>
    </message>
    <message>
        <source>I Komunie</source>
        <translation>Premières Communions</translation>
    </message>
    <message>
        <source>Intencje</source>
        <translation>Intentions de Messe</translation>
    </message>
    <message>
        <source>Kancelaria</source>
        <translation>CHANCELLERIE</translation>
    </message>
    <message>
        <source>Kartoteki</source>
        <translation>REGISTRES</translation>
    </message>
    <message>
        <source>Komunikacja</source>
        <translation>COMMUNICATION</translation>
    </message>
    <message>
        <source>Księga intencji</source>
        <translation>Livre des intentions</translation>
    </message>
    <message>
        <source>Newslettery</source>
        <translation>Bulletins paroissiaux</translation>
    </message>
    <message>
        <source>Ofiary</source>
        <translation>Offrandes et honoraires</translation>
    </message>
    <message>
        <source>PARAFIA</source>
        <translation>PAROISSE</translation>
    </message>
    <message>
        <source>Parafia</source>
        <translation>Paroisse</translation>
    </message>
    <message>
        <source>Pogrzeby</source>
        <translation>Obsèques</translation>
    </message>
    <message>
        <source>Połączono</source>
        <translation>Connecté</translation>
    </message>
    <message>
        <source>Pulpit</source>
        <translation>Tableau de bord</translation>
    </message>
    <message>
        <source>Pulpit wiernego</source>
        <translation>Espace paroissien</translation>
    </message>
    <message>
        <source>Rodziny</source>
        <translation>Familles</translation>
    </message>
    <message>
        <source>Statystyki</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Superadmin</source>
        <translation>Superadministrateur</translation>
    </message>
    <message>
        <source>Wierny</source>
        <translation>Fidèle</translation>
    </message>
    <message>
        <source>Wydruki</source>
        <translation>Impressions et certificats</translation>
    </message>
    <message>
        <source>Zamów intencję</source>
        <translation>Commander une intention</translation>
    </message>
    <message>
        <source>Zbiórki i inwestycje</source>
        <translation>Campagnes et dons</translation>
    </message>
    <message>
        <source>Śluby</source>
        <translation>Mariages</translation>
    </message>
</context>
<context>
    <name>SignInPage</name>
    <message>
        <source>Biometria</source>
        <translation>Biométrie</translation>
    </message>
    <message>
        <source>Email lub numer telefonu</source>
        <translation>E-mail ou numéro de téléphone</translation>
    </message>
    <message>
        <source>Hasło</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Hasło musi mieć co najmniej 6 znaków</source>
        <translation>Le mot de passe doit comporter au moins 6 caractères</translation>
    </message>
    <message>
        <source>LUB ZALOGUJ SIĘ PRZEZ</source>
        <translation>OU CONNECTEZ-VOUS AVEC</translation>
    </message>
    <message>
        <source>Nie masz konta parafii? Zarejestruj się</source>
        <translation>Pas de compte ? Inscrivez-vous</translation>
    </message>
    <message>
        <source>Nie pamiętasz hasła?</source>
        <translation>Mot de passe oublié ?</translation>
    </message>
    <message>
        <source>Nieprawidłowy format numeru telefonu</source>
        <translation>Format de numéro de téléphone invalide</translation>
    </message>
    <message>
        <source>Podaj email lub numer telefonu</source>
        <translation>Saisissez un e-mail ou un numéro de téléphone</translation>
    </message>
    <message>
        <source>Proszę wprowadzić hasło</source>
        <translation>Veuillez saisir votre mot de passe</translation>
    </message>
    <message>
        <source>Witaj ponownie!</source>
        <translation>Bon retour !</translation>
    </message>
    <message>
        <source>Zaloguj się</source>
        <translation>Se connecter</translation>
    </message>
    <message>
        <source>Zaloguj się do swojego konta</source>
        <translation>Connectez-vous à votre compte</translation>
    </message>
</context>
<context>
    <name>SignUpPage</name>
    <message>
        <source>10 cyfr</source>
        <translation>10 chiffres</translation>
    </message>
    <message>
        <source>9 lub 14 cyfr</source>
        <translation>9 ou 14 chiffres</translation>
    </message>
    <message>
        <source>Adresy email muszą być identyczne.</source>
        <translation>Les adresses e-mail doivent être identiques.</translation>
    </message>
    <message>
        <source>Adresy email nie są identyczne</source>
        <translation>Les adresses e-mail ne correspondent pas</translation>
    </message>
    <message>
        <source>Akceptuję &lt;a href=&quot;/regulamin&quot; style=&quot;color:%1&quot;&gt;Regulamin Sarvel&lt;/a&gt; oraz politykę ochrony danych (&lt;a href=&quot;/polityka-prywatnosci&quot; style=&quot;color:%1&quot;&gt;RODO i KIOD&lt;/a&gt;)</source>
        <translation>J&apos;accepte les &lt;a href=&quot;/regulamin&quot; style=&quot;color:%1&quot;&gt;Conditions de Sarvel&lt;/a&gt; et la politique de protection des données (&lt;a href=&quot;/polityka-prywatnosci&quot; style=&quot;color:%1&quot;&gt;RGPD et KIOD&lt;/a&gt;)</translation>
    </message>
    <message>
        <source>Błąd rejestracji
</source>
        <translation>Erreur d&apos;inscription
</translation>
    </message>
    <message>
        <source>Dane kancelaryjne uzupełnione przez Inteligentnego Asystenta.</source>
        <translation>Données du secrétariat complétées par l&apos;Assistant intelligent.</translation>
    </message>
    <message>
        <source>Dekanat</source>
        <translation>Doyenné</translation>
    </message>
    <message>
        <source>Diecezja</source>
        <translation>Diocèse</translation>
    </message>
    <message>
        <source>Diecezja / Archidiecezja</source>
        <translation>Diocèse / Archidiocèse</translation>
    </message>
    <message>
        <source>Dostępna</source>
        <translation>Disponible</translation>
    </message>
    <message>
        <source>Email: %1</source>
        <translation>E-mail : %1</translation>
    </message>
    <message>
        <source>G  Zaloguj przez Google</source>
        <translation>G  Se connecter avec Google</translation>
    </message>
    <message>
        <source>Hasła muszą być identyczne.</source>
        <translation>Les mots de passe doivent être identiques.</translation>
    </message>
    <message>
        <source>Hasła nie pasują do siebie</source>
        <translation>Les mots de passe ne correspondent pas</translation>
    </message>
    <message>
        <source>Hasło</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Hasło dostępu do konta</source>
        <translation>Mot de passe du compte</translation>
    </message>
    <message>
        <source>Inteligentna wyszukiwarka parafii (ponad 10 240 parafii)</source>
        <translation>Recherche intelligente de paroisses (plus de 10 240 paroisses)</translation>
    </message>
    <message>
        <source>Kod pocztowy</source>
        <translation>Code postal</translation>
    </message>
    <message>
        <source>LUB</source>
        <translation>OU</translation>
    </message>
    <message>
        <source>Masz już konto? Zaloguj się</source>
        <translation>Déjà un compte ? Connectez-vous</translation>
    </message>
    <message>
        <source>Miejscowość</source>
        <translation>Localité</translation>
    </message>
    <message>
        <source>Minimum 8 znaków</source>
        <translation>Au moins 8 caractères</translation>
    </message>
    <message>
        <source>Musisz zaakceptować regulamin oraz zgodę RODO.</source>
        <translation>Vous devez accepter les conditions et le consentement RGPD.</translation>
    </message>
    <message>
        <source>NIP parafii (opcjonalnie)</source>
        <translation>NIP (facultatif)</translation>
    </message>
    <message>
        <source>Nazwa parafii</source>
        <translation>Nom de la paroisse</translation>
    </message>
    <message>
        <source>Nazwa skrócona</source>
        <translation>Nom court</translation>
    </message>
    <message>
        <source>Numer konta bankowego parafii (NRB 26 cyfr)</source>
        <translation>Numéro de compte bancaire (NRB, 26 chiffres)</translation>
    </message>
    <message>
        <source>Numer telefonu (do weryfikacji)</source>
        <translation>Téléphone (pour la vérification)</translation>
    </message>
    <message>
        <source>Oficjalny email kancelarii</source>
        <translation>E-mail officiel du secrétariat</translation>
    </message>
    <message>
        <source>Pełna oficjalna nazwa parafii</source>
        <translation>Nom officiel complet de la paroisse</translation>
    </message>
    <message>
        <source>Potwierdź hasło</source>
        <translation>Confirmer le mot de passe</translation>
    </message>
    <message>
        <source>Powtórz email</source>
        <translation>Répéter l&apos;e-mail</translation>
    </message>
    <message>
        <source>Powtórz hasło</source>
        <translation>Répétez le mot de passe</translation>
    </message>
    <message>
        <source>Proszę potwierdzić hasło</source>
        <translation>Veuillez confirmer le mot de passe</translation>
    </message>
    <message>
        <source>Proszę powtórzyć adres email</source>
        <translation>Veuillez répéter l&apos;adresse e-mail</translation>
    </message>
    <message>
        <source>Przynajmniej 1 cyfra (0-9)</source>
        <translation>Au moins 1 chiffre (0-9)</translation>
    </message>
    <message>
        <source>REGON parafii (opcjonalnie)</source>
        <translation>REGON (facultatif)</translation>
    </message>
    <message>
        <source>Rejestracja parafii</source>
        <translation>Inscription de la paroisse</translation>
    </message>
    <message>
        <source>Skrócona nazwa</source>
        <translation>Nom court</translation>
    </message>
    <message>
        <source>Tel: %1</source>
        <translation>Tél. : %1</translation>
    </message>
    <message>
        <source>Ulica i numer</source>
        <translation>Rue et numéro</translation>
    </message>
    <message>
        <source>W Sarvel</source>
        <translation>Dans Sarvel</translation>
    </message>
    <message>
        <source>Wielka i mała litera (A-Z, a-z)</source>
        <translation>Majuscule et minuscule (A-Z, a-z)</translation>
    </message>
    <message>
        <source>Wpisz nazwę, miasto lub adres, aby automatycznie uzupełnić wszystkie dane kancelaryjne:</source>
        <translation>Saisissez un nom, une ville ou une adresse pour compléter automatiquement les données :</translation>
    </message>
    <message>
        <source>Wpisz ponownie adres email</source>
        <translation>Saisissez à nouveau l&apos;adresse e-mail</translation>
    </message>
    <message>
        <source>Wymogi bezpieczeństwa hasła:</source>
        <translation>Exigences du mot de passe :</translation>
    </message>
    <message>
        <source>Zarejestruj parafię i utwórz konto kancelarii Sarvel</source>
        <translation>Inscrivez la paroisse et créez le compte Sarvel du secrétariat</translation>
    </message>
    <message>
        <source>Zarejestruj się</source>
        <translation>S&apos;inscrire</translation>
    </message>
    <message>
        <source>np. +48 600 123 456</source>
        <translation>p. ex. +48 600 123 456</translation>
    </message>
    <message>
        <source>np. 12 1020 1026 0000 1234 5678 9012</source>
        <translation>p. ex. 12 1020 1026 0000 1234 5678 9012</translation>
    </message>
    <message>
        <source>np. Archidiecezja Warszawska</source>
        <translation>ex. Archidiocèse de Varsovie</translation>
    </message>
    <message>
        <source>np. Dekanat Śródmiejski</source>
        <translation>ex. Doyenné de Śródmieście</translation>
    </message>
    <message>
        <source>np. Parafia św. Krzyża</source>
        <translation>ex. Paroisse Sainte-Croix</translation>
    </message>
    <message>
        <source>np. Rzymskokatolicka Parafia pw. Świętego Krzyża</source>
        <translation>ex. Paroisse catholique de la Sainte-Croix</translation>
    </message>
    <message>
        <source>np. Warszawa</source>
        <translation>ex. Varsovie</translation>
    </message>
    <message>
        <source>np. Warszawa Zbawiciela, Kraków Mariacki, Bytom św. Anny...</source>
        <translation>ex. Warszawa Zbawiciela, Kraków Mariacki, Bytom św. Anny...</translation>
    </message>
    <message>
        <source>np. kancelaria@parafia.pl lub parafia.krzyz@diecezja.pl</source>
        <translation>ex. kancelaria@parafia.pl ou parafia.krzyz@diecezja.pl</translation>
    </message>
    <message>
        <source>np. ul. Krakowskie Przedmieście 3</source>
        <translation>ex. ul. Krakowskie Przedmieście 3</translation>
    </message>
    <message>
        <source>✅ Rejestracja parafii pomyślna!
Sprawdź skrzynkę email i potwierdź adres kancelarii.</source>
        <translation>✅ Paroisse inscrite !
Consultez votre boîte e-mail et confirmez l&apos;adresse du secrétariat.</translation>
    </message>
</context>
<context>
    <name>SplashPage</name>
    <message>
        <source>System Kancelaryjny Sarvel</source>
        <translation>Sarvel, le secrétariat paroissial</translation>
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
        <translation>Aucun résultat</translation>
    </message>
    <message>
        <source>Chrzty</source>
        <translation>Baptêmes</translation>
    </message>
    <message>
        <source>I Komunie</source>
        <translation>Premières communions</translation>
    </message>
    <message>
        <source>Intencje</source>
        <translation>Intentions</translation>
    </message>
    <message>
        <source>Kategoria</source>
        <translation>Catégorie</translation>
    </message>
    <message>
        <source>Mieszkańcy</source>
        <translation>Habitants</translation>
    </message>
    <message>
        <source>Nawigacja</source>
        <translation>Navigation</translation>
    </message>
    <message>
        <source>Otwórz</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Rodziny</source>
        <translation>Familles</translation>
    </message>
    <message>
        <source>Spróbuj wpisać inne nazwisko, numer aktu, ulicę lub nazwę akcji.</source>
        <translation>Essayez un autre nom, numéro d&apos;acte, rue ou nom d&apos;action.</translation>
    </message>
    <message>
        <source>Szukaj w parafii lub wpisz akcję (np. Kowalski, Chrzest, Jakość bazy)...</source>
        <translation>Rechercher dans la paroisse ou saisir une action (p. ex. Kowalski, Baptême, Qualité des données)...</translation>
    </message>
    <message>
        <source>Wszystko</source>
        <translation>Tout</translation>
    </message>
    <message>
        <source>Wyczyść</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Wystąpił błąd wyszukiwania: %1</source>
        <translation>Une erreur de recherche s&apos;est produite : %1</translation>
    </message>
    <message>
        <source>Wyszukiwanie...</source>
        <translation>Recherche...</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Zgony</source>
        <translation>Décès</translation>
    </message>
    <message>
        <source>Śluby</source>
        <translation>Mariages</translation>
    </message>
</context>
<context>
    <name>SpotlightSearchService</name>
    <message>
        <source>%1 Data chrztu: %2</source>
        <translation>%1 Date du baptême : %2</translation>
    </message>
    <message>
        <source>(Św. %1)</source>
        <translation>(St %1)</translation>
    </message>
    <message>
        <source>Adres: %1</source>
        <translation>Adresse : %1</translation>
    </message>
    <message>
        <source>Akt: %1</source>
        <translation>Acte : %1</translation>
    </message>
    <message>
        <source>Bierzmowanie</source>
        <translation>Confirmation</translation>
    </message>
    <message>
        <source>Brak adresu</source>
        <translation>Pas d&apos;adresse</translation>
    </message>
    <message>
        <source>Chrzest</source>
        <translation>Baptême</translation>
    </message>
    <message>
        <source>Cmentarz: %1</source>
        <translation>Cimetière : %1</translation>
    </message>
    <message>
        <source>Data I Komunii: %1</source>
        <translation>Date de la première communion : %1</translation>
    </message>
    <message>
        <source>Data zgonu: %1</source>
        <translation>Date du décès : %1</translation>
    </message>
    <message>
        <source>Data ślubu: %1</source>
        <translation>Date du mariage : %1</translation>
    </message>
    <message>
        <source>Data: %1</source>
        <translation>Date : %1</translation>
    </message>
    <message>
        <source>Dodaj nowy wpis do Księgi Ochrzczonych</source>
        <translation>Ajouter une fiche au registre des baptêmes</translation>
    </message>
    <message>
        <source>Dodaj wpis do Księgi Bierzmowanych</source>
        <translation>Ajouter une fiche au registre des confirmations</translation>
    </message>
    <message>
        <source>Dodaj wpis do Księgi Małżeństw</source>
        <translation>Ajouter une fiche au registre des mariages</translation>
    </message>
    <message>
        <source>Dodaj wpis do Księgi Pierwszych Komunii</source>
        <translation>Ajouter une fiche au registre des premières communions</translation>
    </message>
    <message>
        <source>Dodaj wpis do Księgi Zmarłych</source>
        <translation>Ajouter une fiche au registre des défunts</translation>
    </message>
    <message>
        <source>Formularz</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>I Komunia</source>
        <translation>Première communion</translation>
    </message>
    <message>
        <source>Imienny spis wszystkich mieszkańców parafii</source>
        <translation>Tous les habitants de la paroisse, par nom</translation>
    </message>
    <message>
        <source>Intencja</source>
        <translation>Intention</translation>
    </message>
    <message>
        <source>Intencje Mszalne i Kalendarz</source>
        <translation>Intentions de messe et calendrier</translation>
    </message>
    <message>
        <source>Jakość i Spójność Bazy Danych</source>
        <translation>Qualité et cohérence de la base</translation>
    </message>
    <message>
        <source>Kartoteka Mieszkańców i Parafian</source>
        <translation>Habitants et paroissiens</translation>
    </message>
    <message>
        <source>Kartoteka Rodzin</source>
        <translation>Fichier des familles</translation>
    </message>
    <message>
        <source>Konfiguracja, dane parafii i zabezpieczenia</source>
        <translation>Configuration, données de la paroisse et sécurité</translation>
    </message>
    <message>
        <source>Księga Bierzmowanych</source>
        <translation>Registre des confirmations</translation>
    </message>
    <message>
        <source>Księga I Komunii Świętej</source>
        <translation>Registre des premières communions</translation>
    </message>
    <message>
        <source>Księga Małżeństw</source>
        <translation>Registre des mariages</translation>
    </message>
    <message>
        <source>Księga Ochrzczonych</source>
        <translation>Registre des baptêmes</translation>
    </message>
    <message>
        <source>Księga Zmarłych</source>
        <translation>Registre des défunts</translation>
    </message>
    <message>
        <source>Księgi i Zaświadczenia (Wydruki PDF)</source>
        <translation>Registres et certificats (impressions PDF)</translation>
    </message>
    <message>
        <source>Mieszkaniec • Data ur.: %1</source>
        <translation>Habitant • Né(e) le : %1</translation>
    </message>
    <message>
        <source>Msza</source>
        <translation>Messe</translation>
    </message>
    <message>
        <source>Msza Święta o godz. %1</source>
        <translation>Sainte Messe à %1</translation>
    </message>
    <message>
        <source>Narzędzie</source>
        <translation>Outil</translation>
    </message>
    <message>
        <source>Nawigacja</source>
        <translation>Navigation</translation>
    </message>
    <message>
        <source>Nowa I komunia</source>
        <translation>Nouvelle première communion</translation>
    </message>
    <message>
        <source>Nowa Intencja Mszalna</source>
        <translation>Nouvelle intention de messe</translation>
    </message>
    <message>
        <source>Nowa rodzina</source>
        <translation>Nouvelle famille</translation>
    </message>
    <message>
        <source>Nowe bierzmowanie</source>
        <translation>Nouvelle confirmation</translation>
    </message>
    <message>
        <source>Nowy chrzest</source>
        <translation>Nouveau baptême</translation>
    </message>
    <message>
        <source>Nowy pogrzeb / zgon</source>
        <translation>Nouvelles obsèques / décès</translation>
    </message>
    <message>
        <source>Nowy ślub</source>
        <translation>Nouveau mariage</translation>
    </message>
    <message>
        <source>Pamiątki sakramentów, księgi metrykalne i zaświadczenia parafialne</source>
        <translation>Souvenirs de sacrements, registres et certificats paroissiaux</translation>
    </message>
    <message>
        <source>Parafianin</source>
        <translation>Paroissien</translation>
    </message>
    <message>
        <source>Podsumowanie parafii, finanse i kalendarz</source>
        <translation>Aperçu de la paroisse, finances et calendrier</translation>
    </message>
    <message>
        <source>Pogrzeb</source>
        <translation>Obsèques</translation>
    </message>
    <message>
        <source>Przejdź do ewidencji pogrzebów i zmarłych</source>
        <translation>Aller au registre des obsèques et des défunts</translation>
    </message>
    <message>
        <source>Przejdź do ewidencji ślubów</source>
        <translation>Aller au registre des mariages</translation>
    </message>
    <message>
        <source>Przejdź do kartoteki bierzmowań</source>
        <translation>Aller au registre des confirmations</translation>
    </message>
    <message>
        <source>Przejdź do kartoteki pierwszych komunii</source>
        <translation>Aller au registre des premières communions</translation>
    </message>
    <message>
        <source>Przejdź do pełnej kartoteki chrztów</source>
        <translation>Aller au registre complet des baptêmes</translation>
    </message>
    <message>
        <source>Przejdź do spisu rodzin i adresów</source>
        <translation>Aller à la liste des familles et des adresses</translation>
    </message>
    <message>
        <source>Pulpit Główny</source>
        <translation>Tableau de bord</translation>
    </message>
    <message>
        <source>Rodzice: %1</source>
        <translation>Parents : %1</translation>
    </message>
    <message>
        <source>Rodzina</source>
        <translation>Famille</translation>
    </message>
    <message>
        <source>Rodzina %1</source>
        <translation>Famille %1</translation>
    </message>
    <message>
        <source>Skanuj bazy parafialne w poszukiwaniu anomalii i napraw błędy</source>
        <translation>Analyser les registres de la paroisse et corriger les erreurs</translation>
    </message>
    <message>
        <source>Statystyki Rodzin</source>
        <translation>Statistiques des familles</translation>
    </message>
    <message>
        <source>Statystyki i Analizy Parafii</source>
        <translation>Statistiques et analyses de la paroisse</translation>
    </message>
    <message>
        <source>Struktura rodzin, wielkość gospodarstw i kolęda</source>
        <translation>Composition des familles, taille des foyers et visites</translation>
    </message>
    <message>
        <source>Szafarz: %1</source>
        <translation>Ministre : %1</translation>
    </message>
    <message>
        <source>Szkoła: %1</source>
        <translation>École : %1</translation>
    </message>
    <message>
        <source>Tel/Kontakt: %1</source>
        <translation>Tél./contact : %1</translation>
    </message>
    <message>
        <source>Terminarz intencji i grafiki celebracji</source>
        <translation>Agenda des intentions et horaire des célébrations</translation>
    </message>
    <message>
        <source>Ustawienia Parafii i Kopia Zapasowa</source>
        <translation>Paramètres de la paroisse et sauvegarde</translation>
    </message>
    <message>
        <source>Utwórz nową kartotekę rodzinną</source>
        <translation>Créer une nouvelle fiche familiale</translation>
    </message>
    <message>
        <source>Wydruki</source>
        <translation>Impressions</translation>
    </message>
    <message>
        <source>Wykresy sakramentów, intencji, ofiar i rodzin</source>
        <translation>Graphiques des sacrements, intentions, offrandes et familles</translation>
    </message>
    <message>
        <source>Zamawia: %1</source>
        <translation>Demandée par : %1</translation>
    </message>
    <message>
        <source>Zapisz nową intencję mszalną w kalendarzu</source>
        <translation>Inscrire une nouvelle intention de messe au calendrier</translation>
    </message>
    <message>
        <source>m. %1</source>
        <translation>app. %1</translation>
    </message>
    <message>
        <source>o godz. %1</source>
        <translation>à %1</translation>
    </message>
    <message>
        <source>Ślub</source>
        <translation>Mariage</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Brak konfiguracji</source>
        <translation>Configuration manquante</translation>
    </message>
    <message>
        <source>Błąd konfiguracji Supabase</source>
        <translation>Erreur de configuration Supabase</translation>
    </message>
    <message>
        <source>Błąd zabezpieczeń</source>
        <translation>Erreur de sécurité</translation>
    </message>
    <message>
        <source>Nie udało się połączyć z bazą danych.
</source>
        <translation>Impossible de se connecter à la base de données.
</translation>
    </message>
    <message>
        <source>Nie udało się zainicjować modułu szyfrowania.
</source>
        <translation>Impossible d&apos;initialiser le module de chiffrement.
</translation>
    </message>
    <message>
        <source>Nie znaleziono zmiennych środowiskowych SUPABASE_URL lub SUPABASE_ANON_KEY.
Utwórz plik .env lub skonfiguruj zmienne systemowe.</source>
        <translation>Les variables d&apos;environnement SUPABASE_URL ou SUPABASE_ANON_KEY sont introuvables.
Créez un fichier .env ou définissez les variables système.</translation>
    </message>
    <message>
        <source>Pęk kluczy systemu jest niedostępny. Zalogowanie obowiązuje do zamknięcia aplikacji.</source>
        <translation>Le trousseau du système est indisponible. La connexion dure jusqu&apos;à la fermeture de l&apos;application.</translation>
    </message>
</context>
<context>
    <name>SummaryStep</name>
    <message>
        <source>Adres:</source>
        <translation>Adresse :</translation>
    </message>
    <message>
        <source>Brak danych konfiguracji do wyświetlenia.</source>
        <translation>Aucune donnée de configuration à afficher.</translation>
    </message>
    <message>
        <source>Brak danych parafii</source>
        <translation>Aucune donnée de paroisse</translation>
    </message>
    <message>
        <source>Brak dodanych księży.</source>
        <translation>Aucun prêtre ajouté.</translation>
    </message>
    <message>
        <source>Brak skonfigurowanych godzin mszy</source>
        <translation>Aucune heure de messe configurée</translation>
    </message>
    <message>
        <source>Brak zaplanowanych mszy</source>
        <translation>Aucune messe prévue</translation>
    </message>
    <message>
        <source>Błąd: %1</source>
        <translation>Erreur : %1</translation>
    </message>
    <message>
        <source>Dane parafii</source>
        <translation>Données de la paroisse</translation>
    </message>
    <message>
        <source>Dekanat:</source>
        <translation>Doyenné :</translation>
    </message>
    <message>
        <source>Diecezja:</source>
        <translation>Diocèse :</translation>
    </message>
    <message>
        <source>Dodaj pierwszą stałą godzinę mszy, aby móc rezerwować intencje w kalendarzu.</source>
        <translation>Ajoutez la première heure de messe habituelle pour réserver des intentions.</translation>
    </message>
    <message>
        <source>Harmonogram mszy</source>
        <translation>Horaire des messes</translation>
    </message>
    <message>
        <source>Herb / Logo</source>
        <translation>Blason / logo</translation>
    </message>
    <message>
        <source>Konto:</source>
        <translation>Compte :</translation>
    </message>
    <message>
        <source>Musisz wybrać preferowany styl PDF.</source>
        <translation>Choisissez le style PDF préféré.</translation>
    </message>
    <message>
        <source>Nazwa parafii jest wymagana.</source>
        <translation>Le nom de la paroisse est obligatoire.</translation>
    </message>
    <message>
        <source>Nazwa:</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <source>Po kliknięciu „Zapisz i zakończ”, konfiguracja zostanie natychmiast zsynchronizowana i uzyskasz pełny dostęp do kancelarii.</source>
        <translation>Après « Enregistrer et terminer », la configuration est synchronisée aussitôt et tout le secrétariat vous est ouvert.</translation>
    </message>
    <message>
        <source>Podano</source>
        <translation>Indiqué</translation>
    </message>
    <message>
        <source>Podpis / Pieczęć</source>
        <translation>Signature / sceau</translation>
    </message>
    <message>
        <source>Telefon:</source>
        <translation>Téléphone :</translation>
    </message>
    <message>
        <source>Tożsamość i pieczęć</source>
        <translation>Identité et sceau</translation>
    </message>
    <message>
        <source>Trwa zapisywanie i synchronizacja...</source>
        <translation>Enregistrement et synchronisation...</translation>
    </message>
    <message>
        <source>Więcej informacji o wdrożeniach i ofercie na %1</source>
        <translation>Plus d&apos;informations sur les déploiements et l&apos;offre sur %1</translation>
    </message>
    <message>
        <source>Zespół duszpasterski</source>
        <translation>Équipe pastorale</translation>
    </message>
    <message>
        <source>✦ Podsumowanie i Gotowość do Startu</source>
        <translation>✦ Résumé, prêt à démarrer</translation>
    </message>
</context>
<context>
    <name>SuperadminDashboardPage</name>
    <message>
        <source>%1 parafii</source>
        <translation>%1 paroisses</translation>
    </message>
    <message>
        <source>%1 parafii w Sarvel (%2 aktywnych, %3 wdrożenie) • Sakramenty: %4 • Rodziny: %5</source>
        <translation>%1 paroisses dans Sarvel (%2 actives, %3 en déploiement) • Sacrements : %4 • Familles : %5</translation>
    </message>
    <message>
        <source>%1 rekordów • Kopie: %2/7 dni</source>
        <translation>%1 enregistrements • Sauvegardes : %1/7 jours</translation>
    </message>
    <message>
        <source>%1 wdrożenia • %2 aktywnych</source>
        <translation>%1 en déploiement • %2 actives</translation>
    </message>
    <message>
        <source>%1 z %2 z aktywnym 2FA</source>
        <translation>%1 sur %2 avec la 2FA active</translation>
    </message>
    <message>
        <source>(dekanat %1)</source>
        <translation>(doyenné %1)</translation>
    </message>
    <message>
        <source>, Dekanat %1</source>
        <translation>, doyenné %1</translation>
    </message>
    <message>
        <source>, ul. %1</source>
        <translation>, %1</translation>
    </message>
    <message>
        <source>2FA włączone</source>
        <translation>2FA activée</translation>
    </message>
    <message>
        <source>Administracja Sarvel</source>
        <translation>Administration Sarvel</translation>
    </message>
    <message>
        <source>Adres</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Aktywna</source>
        <translation>Active</translation>
    </message>
    <message>
        <source>Aktywne (%1)</source>
        <translation>Actives (%1)</translation>
    </message>
    <message>
        <source>Aktywne kartoteki parafialne</source>
        <translation>Fichiers paroissiaux actifs</translation>
    </message>
    <message>
        <source>Aktywne subkonta wypłat bankowych</source>
        <translation>Sous-comptes de versement actifs</translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Baza danych podłączona • Aktywne bazy parafii: %1</source>
        <translation>Base connectée • Bases paroissiales actives : %1</translation>
    </message>
    <message>
        <source>Brak</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Brak 2FA</source>
        <translation>Pas de 2FA</translation>
    </message>
    <message>
        <source>Brak diecezji</source>
        <translation>Aucun diocèse</translation>
    </message>
    <message>
        <source>Brak przypisanego proboszcza</source>
        <translation>Aucun curé attribué</translation>
    </message>
    <message>
        <source>Brak telefonu</source>
        <translation>Pas de téléphone</translation>
    </message>
    <message>
        <source>Błąd incydentów: %1</source>
        <translation>Échec du chargement des incidents : %1</translation>
    </message>
    <message>
        <source>Błąd podczas czyszczenia: %1</source>
        <translation>Échec de la purge : %1</translation>
    </message>
    <message>
        <source>Błąd podczas porządkowania: %1</source>
        <translation>Échec du nettoyage : %1</translation>
    </message>
    <message>
        <source>Błąd podczas tworzenia kopii: %1</source>
        <translation>Échec de la sauvegarde : %1</translation>
    </message>
    <message>
        <source>Błąd ładowania danych administratora: %1</source>
        <translation>Échec du chargement des données d&apos;administration : %1</translation>
    </message>
    <message>
        <source>Błąd ładowania danych finansowych: %1</source>
        <translation>Échec du chargement des données financières : %1</translation>
    </message>
    <message>
        <source>Błąd ładowania kont: %1</source>
        <translation>Échec du chargement des comptes : %1</translation>
    </message>
    <message>
        <source>Błąd: %1</source>
        <translation>Erreur : %1</translation>
    </message>
    <message>
        <source>Czy na pewno chcesz uporządkować instancje parafii?

Wszystkie puste, nieaktywne lub porzucone instancje testowe, które nie posiadają żadnych wpisów metrykalnych, zostaną bezpiecznie zarchiwizowane (soft-delete).</source>
        <translation>Voulez-vous vraiment nettoyer les instances de paroisse ?

Toutes les instances de test vides, inactives ou abandonnées, sans aucune inscription, seront archivées en toute sécurité (suppression logique).</translation>
    </message>
    <message>
        <source>Czy na pewno chcesz wykonać natychmiastowy snapshot baz wszystkich aktywnych parafii do 7-dniowego rejestru przywracania?</source>
        <translation>Voulez-vous vraiment créer maintenant un instantané des bases de toutes les paroisses actives dans le registre de restauration de 7 jours ?</translation>
    </message>
    <message>
        <source>Dostępne punkty przywracania 7D: %1/7 dni • Ostatni snapshot: %2</source>
        <translation>Points de restauration 7 jours : %1/7 • Dernier instantané : %2</translation>
    </message>
    <message>
        <source>Eksport / Import danych</source>
        <translation>Export / import des données</translation>
    </message>
    <message>
        <source>Eksport / import danych</source>
        <translation>Export / import des données</translation>
    </message>
    <message>
        <source>Eksport raportu</source>
        <translation>Exporter le rapport</translation>
    </message>
    <message>
        <source>Eksportuj lub importuj dane</source>
        <translation>Exporter ou importer des données</translation>
    </message>
    <message>
        <source>Eksportuj rzeczywisty raport diecezjalny do CSV</source>
        <translation>Exporter le rapport diocésain en CSV</translation>
    </message>
    <message>
        <source>Incydent został oznaczony jako rozwiązany.</source>
        <translation>L&apos;incident a été marqué comme résolu.</translation>
    </message>
    <message>
        <source>Incydenty</source>
        <translation>Incidents</translation>
    </message>
    <message>
        <source>Jurysdykcja</source>
        <translation>Juridiction</translation>
    </message>
    <message>
        <source>Kartoteki rodzin: %1 • Rezerwacje intencji: %2
</source>
        <translation>Fiches familiales : %1 • Réservations d&apos;intentions : %2
</translation>
    </message>
    <message>
        <source>Klastry platformy Sarvel aktywne (%1 zarejestrowanych parafii w chmurze)</source>
        <translation>Clusters de la plateforme Sarvel actifs (%1 paroisses enregistrées dans le cloud)</translation>
    </message>
    <message>
        <source>Konto administratora</source>
        <translation>Compte administrateur</translation>
    </message>
    <message>
        <source>Konto bankowe</source>
        <translation>Compte bancaire</translation>
    </message>
    <message>
        <source>Kopia zapasowa</source>
        <translation>Sauvegarde</translation>
    </message>
    <message>
        <source>Kopie 7D</source>
        <translation>Sauvegardes 7 j</translation>
    </message>
    <message>
        <source>Kopie 7D: %1% parafii zabezpieczonych</source>
        <translation>Sauvegardes 7 jours : %1 % des paroisses protégées</translation>
    </message>
    <message>
        <source>Kopie zapasowe 7D</source>
        <translation>Sauvegardes 7 jours</translation>
    </message>
    <message>
        <source>Kopie zapasowe i przywracanie</source>
        <translation>Sauvegardes et restauration</translation>
    </message>
    <message>
        <source>Księgi, rodziny, intencje</source>
        <translation>Registres, familles, intentions</translation>
    </message>
    <message>
        <source>Księgi: Chrzty (%1), Bierzmowania (%2), Śluby (%3), Zgony (%4)
</source>
        <translation>Registres : baptêmes (%1), confirmations (%2), mariages (%3), décès (%4)
</translation>
    </message>
    <message>
        <source>Kuria: %1</source>
        <translation>Curie : %1</translation>
    </message>
    <message>
        <source>Kurie, proboszczowie, wikariusze</source>
        <translation>Curies, curés, vicaires</translation>
    </message>
    <message>
        <source>Miejscowość</source>
        <translation>Localité</translation>
    </message>
    <message>
        <source>Model uprawnień kancelaryjnych Sarvel</source>
        <translation>Modèle des droits de secrétariat Sarvel</translation>
    </message>
    <message>
        <source>Nie skonfigurowano</source>
        <translation>Non configuré</translation>
    </message>
    <message>
        <source>Nie udało się wczytać katalogu kont</source>
        <translation>Impossible de charger l&apos;annuaire des comptes</translation>
    </message>
    <message>
        <source>Nie znaleziono diecezji spełniających kryteria.</source>
        <translation>Aucun diocèse ne correspond.</translation>
    </message>
    <message>
        <source>Nie znaleziono kont spełniających kryteria wyszukiwania.</source>
        <translation>Aucun compte ne correspond à la recherche.</translation>
    </message>
    <message>
        <source>Nie znaleziono zarejestrowanych parafii spełniających podane kryteria.</source>
        <translation>Aucune paroisse enregistrée ne correspond.</translation>
    </message>
    <message>
        <source>Nieoczekiwana liczba zarchiwizowanych parafii</source>
        <translation>Nombre inattendu de paroisses archivées</translation>
    </message>
    <message>
        <source>Nowe konto</source>
        <translation>Nouveau compte</translation>
    </message>
    <message>
        <source>Nowe konto dla Kurii</source>
        <translation>Nouveau compte de curie</translation>
    </message>
    <message>
        <source>Oczyszczanie</source>
        <translation>Purge</translation>
    </message>
    <message>
        <source>Oczyszczanie wygasłych kopii</source>
        <translation>Purger les copies expirées</translation>
    </message>
    <message>
        <source>Oczyść wygasłe zrzuty starsze niż 7 dni</source>
        <translation>Purger les instantanés de plus de 7 jours</translation>
    </message>
    <message>
        <source>Ofiary na intencje mszalne i tace online</source>
        <translation>Offrandes de messe et quêtes en ligne</translation>
    </message>
    <message>
        <source>Opóźnienie bazy danych: %1ms • Status klastra: %2 • Pula połączeń PostgreSQL: Optymalna</source>
        <translation>Latence de la base : %1 ms • État du cluster : %2 • Pool de connexions PostgreSQL : optimal</translation>
    </message>
    <message>
        <source>Ostatnie zdarzenia</source>
        <translation>Événements récents</translation>
    </message>
    <message>
        <source>Oznacz jako rozwiązany</source>
        <translation>Marquer comme résolu</translation>
    </message>
    <message>
        <source>Parafie</source>
        <translation>Paroisses</translation>
    </message>
    <message>
        <source>Parafie ze świeżą migawką (&lt;24h)</source>
        <translation>Paroisses avec un instantané récent (&lt;24 h)</translation>
    </message>
    <message>
        <source>Personel kancelarii</source>
        <translation>Personnel du secrétariat</translation>
    </message>
    <message>
        <source>Pokaż parafie z tej diecezji</source>
        <translation>Afficher les paroisses de ce diocèse</translation>
    </message>
    <message>
        <source>Pomyślnie uporządkowano parafie: zarchiwizowano %1 pustych instancji.</source>
        <translation>Paroisses nettoyées : %1 instances vides archivées.</translation>
    </message>
    <message>
        <source>Pomyślnie usunięto %1 przedawnionych punktów przywracania (&gt;7 dni).</source>
        <translation>%1 points de restauration expirés ont été supprimés (&gt;7 jours).</translation>
    </message>
    <message>
        <source>Pomyślnie utworzono nowe konto w systemie.</source>
        <translation>Le nouveau compte a été créé.</translation>
    </message>
    <message>
        <source>Porządki</source>
        <translation>Nettoyage</translation>
    </message>
    <message>
        <source>Porządki na parafiach</source>
        <translation>Nettoyage des paroisses</translation>
    </message>
    <message>
        <source>Porządki na parafiach (usuń puste instancje)</source>
        <translation>Nettoyage des paroisses (supprimer les instances vides)</translation>
    </message>
    <message>
        <source>Postęp wdrożenia systemu: %1% • Zgodność KPK Kan. 535: %2%
</source>
        <translation>Avancement du déploiement : %1 % • Conformité au canon 535 : %2 %
</translation>
    </message>
    <message>
        <source>Powrót do Sarvel</source>
        <translation>Retour à Sarvel</translation>
    </message>
    <message>
        <source>Proboszcz</source>
        <translation>Curé</translation>
    </message>
    <message>
        <source>Przypisywanie parafii do diecezji</source>
        <translation>Rattacher des paroisses au diocèse</translation>
    </message>
    <message>
        <source>Przypisz</source>
        <translation>Rattacher</translation>
    </message>
    <message>
        <source>Płatności kartą, BLIK, Apple Pay</source>
        <translation>Paiements par carte, BLIK, Apple Pay</translation>
    </message>
    <message>
        <source>Rejestr anomalii, operacji restore i bezpieczeństwa</source>
        <translation>Journal des anomalies, restaurations et sécurité</translation>
    </message>
    <message>
        <source>Rejestr diecezji w Polsce (41)</source>
        <translation>Diocèses de Pologne (41)</translation>
    </message>
    <message>
        <source>Rozliczenia i bezpieczeństwo płatności</source>
        <translation>Règlements et sécurité des paiements</translation>
    </message>
    <message>
        <source>Rozwiązany</source>
        <translation>Résolu</translation>
    </message>
    <message>
        <source>Rozwiąż</source>
        <translation>Résoudre</translation>
    </message>
    <message>
        <source>Rzeczywista agregacja wdrożeń, kont kurialnych i statystyk sakramentalnych KPK.</source>
        <translation>Agrégation réelle des déploiements, comptes de curie et statistiques sacramentelles.</translation>
    </message>
    <message>
        <source>Rzeczywisty raport diecezjalny wygenerowany w formacie CSV i skopiowany do schowka.</source>
        <translation>Le rapport diocésain a été généré en CSV et copié dans le presse-papiers.</translation>
    </message>
    <message>
        <source>Stan optymalny</source>
        <translation>État optimal</translation>
    </message>
    <message>
        <source>Status: Aktualne</source>
        <translation>Statut : à jour</translation>
    </message>
    <message>
        <source>Status: Bufor / Cron</source>
        <translation>Statut : tampon / cron</translation>
    </message>
    <message>
        <source>Strefa Centralna Superadministratora</source>
        <translation>Espace du super-administrateur</translation>
    </message>
    <message>
        <source>Struktura ról w Sarvel została dostosowana do Kodeksu Prawa Kanonicznego (KPK) i wytycznych KEP w zakresie ochrony danych w Kościele (Dekret KEP o ochronie danych osób fizycznych):</source>
        <translation>Les rôles de Sarvel suivent le Code de droit canonique et les lignes directrices de la Conférence épiscopale polonaise sur la protection des données dans l&apos;Église (décret sur la protection des données personnelles) :</translation>
    </message>
    <message>
        <source>Superadministrator</source>
        <translation>Super-administrateur</translation>
    </message>
    <message>
        <source>Szczegóły</source>
        <translation>Détails</translation>
    </message>
    <message>
        <source>Szczegóły parafii</source>
        <translation>Détails de la paroisse</translation>
    </message>
    <message>
        <source>Szukaj diecezji po nazwie...</source>
        <translation>Rechercher un diocèse par nom...</translation>
    </message>
    <message>
        <source>Szukaj konta po nazwisku, e-mailu lub parafii...</source>
        <translation>Rechercher un compte par nom, e-mail ou paroisse...</translation>
    </message>
    <message>
        <source>Szukaj parafii po nazwie, proboszczu, mieście, ulicy, telefonie lub e-mailu...</source>
        <translation>Rechercher une paroisse par nom, curé, ville, rue, téléphone ou e-mail...</translation>
    </message>
    <message>
        <source>Telefon</source>
        <translation>Téléphone</translation>
    </message>
    <message>
        <source>Ten moduł analityczno-zarządczy jest zarezerwowany wyłącznie dla zweryfikowanych administratorów centralnych platformy Sarvel.</source>
        <translation>Ce module de gestion est réservé aux administrateurs centraux vérifiés de la plateforme Sarvel.</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>Transfert</translation>
    </message>
    <message>
        <source>Tylko diecezje z parafiami w Sarvel</source>
        <translation>Seulement les diocèses ayant des paroisses dans Sarvel</translation>
    </message>
    <message>
        <source>Uporządkuj</source>
        <translation>Nettoyer</translation>
    </message>
    <message>
        <source>Utwórz konto w systemie</source>
        <translation>Créer un compte</translation>
    </message>
    <message>
        <source>Utwórz nowe konto</source>
        <translation>Créer un nouveau compte</translation>
    </message>
    <message>
        <source>Utwórz nowe konto kancelaryjne</source>
        <translation>Créer un nouveau compte de secrétariat</translation>
    </message>
    <message>
        <source>Uwierzytelnienie 2FA</source>
        <translation>Authentification 2FA</translation>
    </message>
    <message>
        <source>Wdrażanie</source>
        <translation>En déploiement</translation>
    </message>
    <message>
        <source>Wdrażanie (%1)</source>
        <translation>En déploiement (%1)</translation>
    </message>
    <message>
        <source>Wdrożenie: %1%</source>
        <translation>Déploiement : %1 %</translation>
    </message>
    <message>
        <source>Weryfikacja telemetrii klastra PostgreSQL... • Bazy parafii: %1</source>
        <translation>Vérification de la télémétrie du cluster PostgreSQL... • Bases paroissiales : %1</translation>
    </message>
    <message>
        <source>Wolumen Stripe</source>
        <translation>Volume Stripe</translation>
    </message>
    <message>
        <source>Wróć do aplikacji</source>
        <translation>Retour à l&apos;application</translation>
    </message>
    <message>
        <source>Wszystkie (%1)</source>
        <translation>Toutes (%1)</translation>
    </message>
    <message>
        <source>Wszystkie bazy są w idealnym porządku — brak pustych instancji do usunięcia.</source>
        <translation>Toutes les bases sont en ordre — aucune instance vide à supprimer.</translation>
    </message>
    <message>
        <source>Wszystkie diecezje (41)</source>
        <translation>Tous les diocèses (41)</translation>
    </message>
    <message>
        <source>Wszystkie ofiary wiernych trafiają bezpośrednio na subkonta Stripe Connect poszczególnych parafii z zachowaniem zgodności z prawem kanonicznym i polskim prawem skarbowym. Platforma nie przetrzymuje środków ofiarodawców.</source>
        <translation>Toutes les offrandes vont directement sur le sous-compte Stripe Connect de chaque paroisse, conformément au droit canonique et au droit fiscal polonais. La plateforme ne détient jamais les fonds des donateurs.</translation>
    </message>
    <message>
        <source>Wyczyść filtry</source>
        <translation>Effacer les filtres</translation>
    </message>
    <message>
        <source>Wygenerowano zrzuty dla %1 parafii. Oczyszczono starszych niż 7d: %2.</source>
        <translation>Instantanés créés pour %1 paroisses. Purgés (plus de 7 jours) : %2.</translation>
    </message>
    <message>
        <source>Wykonaj kopię zapasową</source>
        <translation>Faire une sauvegarde</translation>
    </message>
    <message>
        <source>Wykonaj snapshot</source>
        <translation>Créer l&apos;instantané</translation>
    </message>
    <message>
        <source>Wykonaj zrzuty dla wszystkich instancji</source>
        <translation>Créer un instantané de chaque instance</translation>
    </message>
    <message>
        <source>Wymaga uwagi</source>
        <translation>Demande de l&apos;attention</translation>
    </message>
    <message>
        <source>Wymuszono odświeżenie danych i zresetowano pamięć podręczną statystyk.</source>
        <translation>Les données ont été actualisées et le cache des statistiques réinitialisé.</translation>
    </message>
    <message>
        <source>Wymuś natychmiastowe przeliczenie statystyk z bazy</source>
        <translation>Recalculer immédiatement les statistiques depuis la base</translation>
    </message>
    <message>
        <source>Wymuś odświeżenie</source>
        <translation>Forcer l&apos;actualisation</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Zarejestrowane parafie</source>
        <translation>Paroisses enregistrées</translation>
    </message>
    <message>
        <source>Zarejestrowane parafie: %1 z %2</source>
        <translation>Paroisses enregistrées : %1 sur %2</translation>
    </message>
    <message>
        <source>Zarejestrowane rodziny</source>
        <translation>Familles enregistrées</translation>
    </message>
    <message>
        <source>Zarządzaj kopiami zapasowymi</source>
        <translation>Gérer les sauvegardes</translation>
    </message>
    <message>
        <source>Zarządzanie Parafiami, Diecezjami &amp; Wdrożenia</source>
        <translation>Paroisses, diocèses &amp; déploiements</translation>
    </message>
    <message>
        <source>Zarządzanie kontami (%1)</source>
        <translation>Gestion des comptes (%1)</translation>
    </message>
    <message>
        <source>Ładowanie danych...</source>
        <translation>Chargement des données...</translation>
    </message>
    <message>
        <source>Ładowanie diecezji...</source>
        <translation>Chargement des diocèses...</translation>
    </message>
    <message>
        <source>Ładowanie kont...</source>
        <translation>Chargement des comptes...</translation>
    </message>
    <message>
        <source>Łącznie rekordów w bazie: %1</source>
        <translation>Enregistrements dans la base : %1</translation>
    </message>
    <message>
        <source>Łączny wolumen</source>
        <translation>Volume total</translation>
    </message>
    <message>
        <source>Średnia ofiara</source>
        <translation>Offrande moyenne</translation>
    </message>
    <message>
        <source>✔ Wszystkie systemy działają stabilnie. Brak zarejestrowanych incydentów.</source>
        <translation>✔ Tous les systèmes sont stables. Aucun incident enregistré.</translation>
    </message>
</context>
<context>
    <name>SuperadminParishDetailPage</name>
    <message>
        <source>%1 dni temu</source>
        <translation>%1 jours plus tôt</translation>
    </message>
    <message>
        <source>Administrator: %1</source>
        <translation>Administrateur : %1</translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Baza parafii %1 została pomyślnie przywrócona ze snapshotu z dnia %2! Utworzono kopię ratunkową pre_restore.</source>
        <translation>La base de %1 a été restaurée à partir de l&apos;instantané du %2. Une copie de secours pre_restore a été créée.</translation>
    </message>
    <message>
        <source>Blokada rejestracji została zdjęta.</source>
        <translation>Le verrou d&apos;inscription a été levé.</translation>
    </message>
    <message>
        <source>Brak dostępnych kopii dla tej parafii</source>
        <translation>Aucune sauvegarde pour cette paroisse</translation>
    </message>
    <message>
        <source>Brak wpisów w dzienniku audytowym dla tej parafii.</source>
        <translation>Aucune entrée du journal d&apos;audit pour cette paroisse.</translation>
    </message>
    <message>
        <source>Brak zarejestrowanych incydentów dla tej parafii</source>
        <translation>Aucun incident enregistré pour cette paroisse</translation>
    </message>
    <message>
        <source>Błąd dziennika: %1</source>
        <translation>Échec du chargement du journal : %1</translation>
    </message>
    <message>
        <source>Błąd incydentów: %1</source>
        <translation>Échec du chargement des incidents : %1</translation>
    </message>
    <message>
        <source>Błąd pobierania punktów przywracania: %1</source>
        <translation>Échec du chargement des points de restauration : %1</translation>
    </message>
    <message>
        <source>Błąd podczas odblokowywania: %1</source>
        <translation>Échec du déblocage : %1</translation>
    </message>
    <message>
        <source>Błąd podczas przepisania konta: %1</source>
        <translation>Échec du transfert du compte : %1</translation>
    </message>
    <message>
        <source>Błąd podczas tworzenia kopii: %1</source>
        <translation>Échec de la sauvegarde : %1</translation>
    </message>
    <message>
        <source>Błąd: %1</source>
        <translation>Erreur : %1</translation>
    </message>
    <message>
        <source>Czy chcesz zdjąć blokadę pojedynczej rejestracji dla parafii &quot;%1&quot; w ogólnopolskim katalogu?</source>
        <translation>Voulez-vous lever le verrou d&apos;inscription unique de la paroisse « %1 » dans l&apos;annuaire national ?</translation>
    </message>
    <message>
        <source>Czy na pewno chcesz przenieść zarządzanie parafią &quot;%1&quot; na adres %2?

Dotychczasowy zarządca (%3) utraci bezpośredni dostęp administratora.</source>
        <translation>Voulez-vous vraiment transférer la gestion de la paroisse « %1 » à %2 ?

L&apos;administrateur actuel (%3) perdra son accès direct d&apos;administrateur.</translation>
    </message>
    <message>
        <source>Dane parafii zostały pomyślnie zaktualizowane.</source>
        <translation>Les données de la paroisse ont été mises à jour.</translation>
    </message>
    <message>
        <source>Diecezja n/d</source>
        <translation>Diocèse n/d</translation>
    </message>
    <message>
        <source>Dostęp zabroniony. Wymagane uprawnienia superusera.</source>
        <translation>Accès refusé. Les droits de super-utilisateur sont requis.</translation>
    </message>
    <message>
        <source>Dziennik</source>
        <translation>Journal</translation>
    </message>
    <message>
        <source>Dziś</source>
        <translation>Aujourd&apos;hui</translation>
    </message>
    <message>
        <source>Edytuj dane</source>
        <translation>Modifier les données</translation>
    </message>
    <message>
        <source>Edytuj dane parafii</source>
        <translation>Modifier les données de la paroisse</translation>
    </message>
    <message>
        <source>Godzina zrzutu: %1 • Utworzył: %2</source>
        <translation>Heure de l&apos;instantané : %1 • Créé par : %2</translation>
    </message>
    <message>
        <source>ID Parafii: %1 • Kod: %2</source>
        <translation>ID de la paroisse : %1 • Code : %2</translation>
    </message>
    <message>
        <source>Incydent został pomyślnie oznaczony jako rozwiązany.</source>
        <translation>L&apos;incident a été marqué comme résolu.</translation>
    </message>
    <message>
        <source>Incydenty (%1)</source>
        <translation>Incidents (%1)</translation>
    </message>
    <message>
        <source>Jeśli rejestracja została przerwana, anulowana lub parafia została zresetowana, możesz zwolnić roszczenie (claim) w katalogu 10 000+ parafii, aby umożliwić ponowną konfigurację.</source>
        <translation>Si l&apos;inscription a été interrompue ou annulée, ou la paroisse réinitialisée, vous pouvez libérer sa revendication dans l&apos;annuaire de plus de 10 000 paroisses pour permettre une nouvelle configuration.</translation>
    </message>
    <message>
        <source>Konto i Własność</source>
        <translation>Compte et propriété</translation>
    </message>
    <message>
        <source>Kopia ratunkowa</source>
        <translation>Copie de secours</translation>
    </message>
    <message>
        <source>Kopia zapasowa</source>
        <translation>Sauvegarde</translation>
    </message>
    <message>
        <source>Kopie 7D (%1)</source>
        <translation>Sauvegardes 7 j (%1)</translation>
    </message>
    <message>
        <source>Kopie bazy danych dla tej parafii są utrzymywane przez 7 dni od momentu utworzenia. Każda operacja Restore jest bezpieczna i tworzy natychmiastowy snapshot ratunkowy pre_restore (retencja 14 dni).</source>
        <translation>Les copies de la base de cette paroisse sont conservées 7 jours. Chaque restauration est sûre et crée d&apos;abord un instantané de secours pre_restore (conservé 14 jours).</translation>
    </message>
    <message>
        <source>Kopie dzienne są tworzone automatycznie co noc lub po kliknięciu &quot;Kopia zapasowa&quot;.</source>
        <translation>Les sauvegardes quotidiennes sont faites chaque nuit ou en cliquant sur « Sauvegarde ».</translation>
    </message>
    <message>
        <source>Nowy adres e-mail proboszcza / administratora</source>
        <translation>Nouvel e-mail du curé / de l&apos;administrateur</translation>
    </message>
    <message>
        <source>Odblokowanie w katalogu ogólnopolskim (Reset Claim)</source>
        <translation>Déblocage dans l&apos;annuaire national (reset claim)</translation>
    </message>
    <message>
        <source>Odblokuj</source>
        <translation>Débloquer</translation>
    </message>
    <message>
        <source>Odblokuj parafię</source>
        <translation>Débloquer la paroisse</translation>
    </message>
    <message>
        <source>Odśwież</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Odśwież dane parafii</source>
        <translation>Actualiser les données de la paroisse</translation>
    </message>
    <message>
        <source>Okno odtwarzania 7-dniowego</source>
        <translation>Fenêtre de restauration de 7 jours</translation>
    </message>
    <message>
        <source>Oznacz incydent jako rozwiązany</source>
        <translation>Marquer l&apos;incident comme résolu</translation>
    </message>
    <message>
        <source>Parafia (</source>
        <translation>Paroisse (</translation>
    </message>
    <message>
        <source>Pomyślnie przepisano własność parafii.</source>
        <translation>La propriété de la paroisse a été transférée.</translation>
    </message>
    <message>
        <source>Pomyślnie utworzono natychmiastowy snapshot dla: %1</source>
        <translation>Instantané créé pour : %1</translation>
    </message>
    <message>
        <source>Potwierdzenie przepisania parafii</source>
        <translation>Confirmer le transfert de la paroisse</translation>
    </message>
    <message>
        <source>Powrót do administracji</source>
        <translation>Retour à l&apos;administration</translation>
    </message>
    <message>
        <source>Przepisanie własności parafii (Zmiana zarządcy)</source>
        <translation>Transfert de la propriété de la paroisse (changement d&apos;administrateur)</translation>
    </message>
    <message>
        <source>Przepisz konto</source>
        <translation>Transférer le compte</translation>
    </message>
    <message>
        <source>Przepisz prawa administratora do tej bazy</source>
        <translation>Transférer les droits d&apos;administrateur de cette base</translation>
    </message>
    <message>
        <source>Przywróć</source>
        <translation>Restaurer</translation>
    </message>
    <message>
        <source>Przywróć tę kopię zapasową</source>
        <translation>Restaurer cette sauvegarde</translation>
    </message>
    <message>
        <source>Rozwiązany</source>
        <translation>Résolu</translation>
    </message>
    <message>
        <source>Rozwiąż</source>
        <translation>Résoudre</translation>
    </message>
    <message>
        <source>Utwórz natychmiastową kopię</source>
        <translation>Faire une sauvegarde immédiate</translation>
    </message>
    <message>
        <source>Użyj tej opcji, gdy nastąpiła zmiana proboszcza, administratora kancelarii lub parafia zmieniła oficjalny adres e-mail logowania.</source>
        <translation>Utilisez cette option lors d&apos;un changement de curé ou d&apos;administrateur du secrétariat, ou si la paroisse a changé son e-mail de connexion officiel.</translation>
    </message>
    <message>
        <source>Wczoraj</source>
        <translation>Hier</translation>
    </message>
    <message>
        <source>Wprowadź poprawny adres e-mail nowego właściciela parafii.</source>
        <translation>Saisissez un e-mail valide du nouveau propriétaire de la paroisse.</translation>
    </message>
    <message>
        <source>Wszystkie operacje, integralność i synchronizacja przebiegają prawidłowo.</source>
        <translation>Toutes les opérations, l&apos;intégrité et la synchronisation se déroulent correctement.</translation>
    </message>
    <message>
        <source>Właściciel bazy: %1</source>
        <translation>Propriétaire de la base : %1</translation>
    </message>
    <message>
        <source>Zarejestrowana</source>
        <translation>Enregistrée</translation>
    </message>
    <message>
        <source>Zdejmuje flagę is_claimed z rekordu tej parafii w ogólnopolskiej bazie danych.</source>
        <translation>Retire l&apos;indicateur is_claimed de cette paroisse dans la base nationale.</translation>
    </message>
    <message>
        <source>Zdjęcie blokady katalogu</source>
        <translation>Levée du verrou de l&apos;annuaire</translation>
    </message>
    <message>
        <source>Zgodnie z zasadami bezpieczeństwa i RODO każda parafia w systemie Sarvel posiada unikalnego właściciela w katalogu ogólnopolskim. Zmiana zarządcy wymaga autoryzacji Superadmina.</source>
        <translation>Selon les règles de sécurité et le RGPD, chaque paroisse de Sarvel a un propriétaire unique dans l&apos;annuaire national. Changer d&apos;administrateur exige l&apos;autorisation d&apos;un super-administrateur.</translation>
    </message>
    <message>
        <source>Zwolnij blokadę pojedynczej rejestracji</source>
        <translation>Lever le verrou d&apos;inscription unique</translation>
    </message>
    <message>
        <source>Zwolnij blokadę roszczenia w katalogu</source>
        <translation>Lever le verrou de revendication dans l&apos;annuaire</translation>
    </message>
    <message>
        <source>np. nowy.proboszcz@parafia.pl</source>
        <translation>p. ex. nouveau.cure@paroisse.fr</translation>
    </message>
    <message>
        <source>przez %1</source>
        <translation>par %1</translation>
    </message>
    <message>
        <source>Ładowanie...</source>
        <translation>Chargement...</translation>
    </message>
</context>
<context>
    <name>SuperadminService</name>
    <message>
        <source>Brak uprawnień Superadministratora. Ta operacja jest zarezerwowana wyłącznie dla Konta Centralnego Superadministratora.</source>
        <translation>Vous n&apos;avez pas les droits de super-administrateur. Cette opération est réservée au compte central de super-administrateur.</translation>
    </message>
    <message>
        <source>Dane z %1 • Oczekuje na harmonogram cron lub wymuszenie</source>
        <translation>Données de %1 • En attente du cron ou d&apos;une actualisation forcée</translation>
    </message>
    <message>
        <source>Dane zaktualizowane: %1 • Status: Aktualne (pamięć podręczna)</source>
        <translation>Données mises à jour : %1 • Statut : à jour (cache)</translation>
    </message>
    <message>
        <source>Nie udało się pobrać danych finansowych</source>
        <translation>Impossible de charger les données financières</translation>
    </message>
    <message>
        <source>Nieoczekiwana odpowiedź procedury czyszczenia kopii</source>
        <translation>Réponse inattendue de la purge des sauvegardes</translation>
    </message>
    <message>
        <source>Oczekuje na synchronizację wg harmonogramu (cron)</source>
        <translation>En attente de la synchronisation planifiée (cron)</translation>
    </message>
</context>
<context>
    <name>SupportContactDialog</name>
    <message>
        <source>Anuluj</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Bezpośredni kontakt z inżynierami i dyżurnym administratorem systemu</source>
        <translation>Contact direct avec les ingénieurs et l&apos;administrateur système de permanence</translation>
    </message>
    <message>
        <source>Błąd wysyłania: %1</source>
        <translation>Échec de l&apos;envoi : %1</translation>
    </message>
    <message>
        <source>Do wiadomości zostanie dołączony stan techniczny aplikacji (wersja, status bazy lokalnej, nazwa parafii), co pozwala inżynierom błyskawicznie rozwiązać problem.</source>
        <translation>L&apos;état technique de l&apos;application (version, état de la base locale, nom de la paroisse) est joint au message, ce qui permet aux ingénieurs de résoudre rapidement le problème.</translation>
    </message>
    <message>
        <source>Dołącz bezpieczny zrzut diagnostyczny konfiguracji</source>
        <translation>Joindre un instantané de diagnostic sûr de la configuration</translation>
    </message>
    <message>
        <source>Imię i nazwisko osoby zgłaszającej</source>
        <translation>Nom et prénom du demandeur</translation>
    </message>
    <message>
        <source>Infolinia Techniczna</source>
        <translation>Assistance téléphonique</translation>
    </message>
    <message>
        <source>Kategoria zgłoszenia</source>
        <translation>Catégorie de la demande</translation>
    </message>
    <message>
        <source>Krótki opis, np. Pytanie o eksport do Kurii</source>
        <translation>Brève description, p. ex. question sur l&apos;export pour la curie</translation>
    </message>
    <message>
        <source>LUB WYŚLIJ ZGŁOSZENIE Z APLIKACJI</source>
        <translation>OU ENVOYEZ UNE DEMANDE DEPUIS L&apos;APPLICATION</translation>
    </message>
    <message>
        <source>Oficjalny E-mail</source>
        <translation>E-mail officiel</translation>
    </message>
    <message>
        <source>Opisz szczegółowo sytuację lub pytanie...</source>
        <translation>Décrivez en détail la situation ou la question...</translation>
    </message>
    <message>
        <source>Temat zgłoszenia</source>
        <translation>Objet de la demande</translation>
    </message>
    <message>
        <source>To pole jest wymagane</source>
        <translation>Ce champ est obligatoire</translation>
    </message>
    <message>
        <source>Treść wiadomości / opis problemu</source>
        <translation>Message / description du problème</translation>
    </message>
    <message>
        <source>Wsparcie Techniczne Sarvel</source>
        <translation>Assistance technique Sarvel</translation>
    </message>
    <message>
        <source>Wysyłanie...</source>
        <translation>Envoi...</translation>
    </message>
    <message>
        <source>Wyślij zgłoszenie</source>
        <translation>Envoyer la demande</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Zgłoszenie trafi bezpośrednio do dyżurnego zespołu Sarvel (%1).</source>
        <translation>La demande parvient directement à l&apos;équipe Sarvel de permanence (%1).</translation>
    </message>
    <message>
        <source>Zgłoszenie zostało pomyślnie wysłane do zespołu technicznego Sarvel! Dziękujemy.</source>
        <translation>La demande a bien été envoyée à l&apos;équipe technique Sarvel. Merci !</translation>
    </message>
    <message>
        <source>np. ks. Jan Kowalski</source>
        <translation>p. ex. abbé Jan Kowalski</translation>
    </message>
</context>
<context>
    <name>SupportLinks</name>
    <message>
        <source>Inne</source>
        <translation>Autre</translation>
    </message>
    <message>
        <source>Inne zapytanie</source>
        <translation>Autre question</translation>
    </message>
    <message>
        <source>Nowa funkcja</source>
        <translation>Nouvelle fonction</translation>
    </message>
    <message>
        <source>Problem z synchronizacją</source>
        <translation>Problème de synchronisation</translation>
    </message>
    <message>
        <source>Rozliczenia</source>
        <translation>Facturation</translation>
    </message>
    <message>
        <source>Rozliczenia i Licencja</source>
        <translation>Facturation et licence</translation>
    </message>
    <message>
        <source>Zgłoś błąd</source>
        <translation>Signaler un bug</translation>
    </message>
</context>
<context>
    <name>SupportProviders</name>
    <message>
        <source>Brak zalogowanego użytkownika</source>
        <translation>Aucun utilisateur connecté</translation>
    </message>
    <message>
        <source>Użytkownik nie jest zalogowany.</source>
        <translation>L&apos;utilisateur n&apos;est pas connecté.</translation>
    </message>
    <message>
        <source>Zgłoszenie zostało zapisane. Powiadomienie zespołu technicznego Sarvel czeka jeszcze na wysłanie.</source>
        <translation>La demande a été enregistrée. L’avis à l’équipe technique Sarvel attend encore d’être envoyé.</translation>
    </message>
    <message>
        <source>Zgłoszenie zostało zapisane, ale powiadomienia do zespołu technicznego Sarvel nie udało się wysłać.</source>
        <translation>La demande a été enregistrée, mais l’avis à l’équipe technique Sarvel n’a pas pu être envoyé.</translation>
    </message>
</context>
<context>
    <name>SupportTicketRemoteDatasource</name>
    <message>
        <source>Brak połączenia z serwerem.</source>
        <translation>Pas de connexion au serveur.</translation>
    </message>
    <message>
        <source>Zgłoszenie nie zostało zapisane.</source>
        <translation>La demande n&apos;a pas été enregistrée.</translation>
    </message>
</context>
<context>
    <name>SupportTicketRepositoryImpl</name>
    <message>
        <source>Nieznany błąd</source>
        <translation>Erreur inconnue</translation>
    </message>
</context>
<context>
    <name>SyncStatusIndicator</name>
    <message>
        <source>Błąd synchronizacji</source>
        <translation>Erreur de synchronisation</translation>
    </message>
    <message>
        <source>Nie wysłano zmian: %1</source>
        <translation>Modifications non envoyées : %1</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Hors ligne</translation>
    </message>
    <message>
        <source>Synchronizacja…</source>
        <translation>Synchronisation…</translation>
    </message>
    <message>
        <source>Zmiany do wysłania: %1</source>
        <translation>Modifications à envoyer : %1</translation>
    </message>
    <message>
        <source>do wysłania: %1</source>
        <translation>à envoyer : %1</translation>
    </message>
    <message>
        <source>zmiany zapisywane lokalnie</source>
        <translation>modifications enregistrées localement</translation>
    </message>
</context>
<context>
    <name>TypedDate</name>
    <message>
        <source>Data nie może być z przyszłości</source>
        <translation>La date ne peut pas être dans le futur</translation>
    </message>
    <message>
        <source>Nieprawidłowa data: wpisz dzień, miesiąc i rok (dd.mm.rrrr)</source>
        <translation>Date invalide : saisissez le jour, le mois et l&apos;année (jj.mm.aaaa)</translation>
    </message>
    <message>
        <source>Podaj pełną datę: dzień, miesiąc i rok</source>
        <translation>Indiquez la date complète : jour, mois et année</translation>
    </message>
    <message>
        <source>Taka data nie istnieje</source>
        <translation>Cette date n&apos;existe pas</translation>
    </message>
</context>
<context>
    <name>UndoRedoBar</name>
    <message>
        <source>Brak akcji do cofnięcia</source>
        <translation>Rien à annuler</translation>
    </message>
    <message>
        <source>Brak akcji do ponowienia</source>
        <translation>Rien à rétablir</translation>
    </message>
    <message>
        <source>Cofa ostatnią wykonaną akcję</source>
        <translation>Annule la dernière action</translation>
    </message>
    <message>
        <source>Cofnij (Ctrl+Z)
</source>
        <translation>Annuler (Ctrl+Z)
</translation>
    </message>
    <message>
        <source>Ponawia cofniętą akcję</source>
        <translation>Rétablit l&apos;action annulée</translation>
    </message>
    <message>
        <source>Ponów (Ctrl+Shift+Z)
</source>
        <translation>Rétablir (Ctrl+Maj+Z)
</translation>
    </message>
</context>
<context>
    <name>UniversalImportHandler</name>
    <message>
        <source>Brak aktywnej parafii. Zaloguj się lub uzupełnij konfigurację parafii.</source>
        <translation>Aucune paroisse active. Veuillez vous connecter ou compléter la configuration.</translation>
    </message>
    <message>
        <source>Rozpoczynanie importu...</source>
        <translation>Démarrage de l&apos;importation...</translation>
    </message>
    <message>
        <source>Synchronizacja w tle...</source>
        <translation>Synchronisation en arrière-plan...</translation>
    </message>
</context>
<context>
    <name>UploadedScansArchiveDialog</name>
    <message>
        <source>. Każdy plik zostanie zaszyfrowany dedykowanym kluczem Twojej parafii przed zapisem na dysk.</source>
        <translation>. Chaque fichier sera chiffré avec la clé propre à votre paroisse avant l&apos;écriture sur le disque.</translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Bezpiecznie wyeksportowano plik: %1</source>
        <translation>Fichier exporté en toute sécurité : %1</translation>
    </message>
    <message>
        <source>Brak wgranych skanów spełniających wybrane kryteria</source>
        <translation>Aucun scan importé ne correspond aux critères choisis</translation>
    </message>
    <message>
        <source>Błąd podczas zapisywania skanów: %1</source>
        <translation>Erreur lors de l&apos;enregistrement des scans : %1</translation>
    </message>
    <message>
        <source>Błąd zapisu pliku: %1</source>
        <translation>Erreur d&apos;écriture du fichier : %1</translation>
    </message>
    <message>
        <source>Cyfrowe archiwum skanów i zdjęć przetworzonych w kartotekach kancelaryjnych parafii.</source>
        <translation>Archive numérique des scans et photos traités dans les registres du secrétariat paroissial.</translation>
    </message>
    <message>
        <source>Czy na pewno chcesz usunąć plik „</source>
        <translation>Voulez-vous vraiment supprimer le fichier « </translation>
    </message>
    <message>
        <source>Kartoteka docelowa</source>
        <translation>Registre de destination</translation>
    </message>
    <message>
        <source>Liczba aktów (malejąco)</source>
        <translation>Nombre d&apos;actes (décroissant)</translation>
    </message>
    <message>
        <source>Masowe (księgi 3–8)</source>
        <translation>En masse (registres 3–8)</translation>
    </message>
    <message>
        <source>Najnowsze wgrane</source>
        <translation>Derniers importés</translation>
    </message>
    <message>
        <source>Najstarsze wgrane</source>
        <translation>Premiers importés</translation>
    </message>
    <message>
        <source>Nie udało się odszyfrować pliku do pobrania.</source>
        <translation>Impossible de déchiffrer le fichier à télécharger.</translation>
    </message>
    <message>
        <source>Odśwież</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Odśwież archiwum</source>
        <translation>Actualiser l&apos;archive</translation>
    </message>
    <message>
        <source>Parafia</source>
        <translation>Paroisse</translation>
    </message>
    <message>
        <source>Pojedyncze (formularz)</source>
        <translation>Unitaire (formulaire)</translation>
    </message>
    <message>
        <source>Pomyślnie zaszyfrowano i zapisano %1 skanów w archiwum parafii.</source>
        <translation>Chiffrement et enregistrement réussis de %1 scans dans l&apos;archive de la paroisse.</translation>
    </message>
    <message>
        <source>Razem: %1 skanów</source>
        <translation>Total : %1 scans</translation>
    </message>
    <message>
        <source>Skan został usunięty z archiwum.</source>
        <translation>Le scan a été supprimé de l&apos;archive.</translation>
    </message>
    <message>
        <source>Skany i zdjęcia wgrane w kartotekach podczas wprowadzania aktów lub importu rozkładówek ksiąg pojawią się w tym miejscu automatycznie.</source>
        <translation>Les scans et photos importés dans les registres lors de la saisie des actes ou de l&apos;import de doubles pages apparaîtront ici automatiquement.</translation>
    </message>
    <message>
        <source>Szukaj po nazwie pliku, nazwisku, dacie...</source>
        <translation>Rechercher par nom de fichier, nom, date...</translation>
    </message>
    <message>
        <source>Szyfrowanie AES-256 z izolacją parafii</source>
        <translation>Chiffrement AES-256 avec isolation de la paroisse</translation>
    </message>
    <message>
        <source>Ta operacja usunie wszystkie miniatury i historię wgranych skanów ksiąg tej parafii. Zapisane dane w kartotekach parafialnych NIE zostaną zmienione.</source>
        <translation>Cette opération supprime toutes les miniatures et l&apos;historique des scans importés de cette paroisse. Les données enregistrées dans les registres NE seront PAS modifiées.</translation>
    </message>
    <message>
        <source>Tryb archiwizacji</source>
        <translation>Mode d&apos;archivage</translation>
    </message>
    <message>
        <source>Tryb wgrania:</source>
        <translation>Mode d&apos;import :</translation>
    </message>
    <message>
        <source>Usunąć skan z archiwum?</source>
        <translation>Supprimer le scan de l’archive ?</translation>
    </message>
    <message>
        <source>Usuń skan</source>
        <translation>Supprimer le scan</translation>
    </message>
    <message>
        <source>Wczytywanie archiwum...</source>
        <translation>Chargement de l&apos;archive...</translation>
    </message>
    <message>
        <source>Wgraj skany</source>
        <translation>Importer des scans</translation>
    </message>
    <message>
        <source>Wgrane skany ksiąg</source>
        <translation>Scans des registres importés</translation>
    </message>
    <message>
        <source>Wszystkie kartoteki</source>
        <translation>Tous les registres</translation>
    </message>
    <message>
        <source>Wszystkie tryby</source>
        <translation>Tous les modes</translation>
    </message>
    <message>
        <source>Wybierz lub skonfiguruj parafię przed wgraniem skanów.</source>
        <translation>Choisissez ou configurez une paroisse avant d&apos;importer des scans.</translation>
    </message>
    <message>
        <source>Wyczyszczono archiwum skanów parafii.</source>
        <translation>L&apos;archive des scans de la paroisse a été vidée.</translation>
    </message>
    <message>
        <source>Wyczyścić całe archiwum skanów?</source>
        <translation>Vider toute l’archive des scans ?</translation>
    </message>
    <message>
        <source>Wyczyść archiwum</source>
        <translation>Vider l&apos;archive</translation>
    </message>
    <message>
        <source>Wyczyść wszystko</source>
        <translation>Tout effacer</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Zapisz kopię skanu księgi</source>
        <translation>Enregistrer une copie du scan du registre</translation>
    </message>
    <message>
        <source>Zapisz skany w archiwum</source>
        <translation>Enregistrer les scans dans l&apos;archive</translation>
    </message>
    <message>
        <source>Zaszyfruj i zapisz</source>
        <translation>Chiffrer et enregistrer</translation>
    </message>
    <message>
        <source>Zresetuj filtry</source>
        <translation>Réinitialiser les filtres</translation>
    </message>
    <message>
        <source>” z historii skanów parafii? Wpisy już wprowadzone do księgi pozostaną nienaruszone.</source>
        <translation> » de l&apos;historique des scans de la paroisse ? Les actes déjà saisis dans le registre restent intacts.</translation>
    </message>
    <message>
        <source>👤 Pojedynczy akt</source>
        <translation>👤 Acte unique</translation>
    </message>
    <message>
        <source>📖 Rozkładówka (3-8)</source>
        <translation>📖 Double page (3-8)</translation>
    </message>
    <message>
        <source>🔒 Wybrano plików do wgrania: %1</source>
        <translation>🔒 Fichiers choisis pour l&apos;import : %1</translation>
    </message>
    <message>
        <source>🔒 Zaszyfrowano AES-256 (Klucz parafii)</source>
        <translation>🔒 Chiffré AES-256 (clé de la paroisse)</translation>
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
        <translation>Baptêmes</translation>
    </message>
    <message>
        <source>I Komunia</source>
        <translation>Première communion</translation>
    </message>
    <message>
        <source>Inne</source>
        <translation>Autres</translation>
    </message>
    <message>
        <source>Intencje</source>
        <translation>Intentions</translation>
    </message>
    <message>
        <source>Masowe</source>
        <translation>En masse</translation>
    </message>
    <message>
        <source>Ofiary</source>
        <translation>Offrandes</translation>
    </message>
    <message>
        <source>Pojedyncze</source>
        <translation>Unitaire</translation>
    </message>
    <message>
        <source>Rodziny</source>
        <translation>Familles</translation>
    </message>
    <message>
        <source>Zgony</source>
        <translation>Décès</translation>
    </message>
    <message>
        <source>Śluby</source>
        <translation>Mariages</translation>
    </message>
</context>
<context>
    <name>ValidatedDateField</name>
    <message>
        <source>Anuluj</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Wybierz datę</source>
        <translation>Choisir une date</translation>
    </message>
    <message>
        <source>dd.mm.rrrr</source>
        <translation>jj.mm.aaaa</translation>
    </message>
</context>
<context>
    <name>ValidatedReligionSelectField</name>
    <message>
        <source>%1 (inne)</source>
        <translation>%1 (autre)</translation>
    </message>
    <message>
        <source>Grekokatolickie</source>
        <translation>Grecque-catholique</translation>
    </message>
    <message>
        <source>Inne</source>
        <translation>Autre</translation>
    </message>
    <message>
        <source>Prawosławne</source>
        <translation>Orthodoxe</translation>
    </message>
    <message>
        <source>Rzymskokatolickie</source>
        <translation>Catholique romaine</translation>
    </message>
</context>
<context>
    <name>ValidatedTextField</name>
    <message>
        <source>Numer %1</source>
        <translation>Numéro %1</translation>
    </message>
</context>
<context>
    <name>Validators</name>
    <message>
        <source>Format kodu pocztowego musi mieć postać 00-000</source>
        <translation>Le code postal doit avoir la forme 00-000</translation>
    </message>
    <message>
        <source>Kod pocztowy jest wymagany</source>
        <translation>Le code postal est obligatoire</translation>
    </message>
    <message>
        <source>Niepoprawny numer konta bankowego (błędna suma kontrolna)</source>
        <translation>Numéro de compte bancaire invalide (clé de contrôle erronée)</translation>
    </message>
    <message>
        <source>Numer konta może zawierać tylko cyfry</source>
        <translation>Le numéro de compte ne peut contenir que des chiffres</translation>
    </message>
    <message>
        <source>Numer konta musi zawierać dokładnie 26 cyfr</source>
        <translation>Le numéro de compte doit comporter exactement 26 chiffres</translation>
    </message>
    <message>
        <source>Pole %1 jest wymagane</source>
        <translation>Le champ %1 est obligatoire</translation>
    </message>
</context>
<context>
    <name>Verify2faPage</name>
    <message>
        <source>Błąd podczas weryfikacji: %1</source>
        <translation>Erreur de vérification : %1</translation>
    </message>
    <message>
        <source>Kod TOTP musi mieć 6 cyfr</source>
        <translation>Le code TOTP doit comporter 6 chiffres</translation>
    </message>
    <message>
        <source>Kod zapasowy przyjęty. Weryfikacja dwuetapowa została wyłączona – włącz ją ponownie w ustawieniach bezpieczeństwa.</source>
        <translation>Code de secours accepté. La validation en deux étapes a été désactivée – réactivez-la dans les paramètres de sécurité.</translation>
    </message>
    <message>
        <source>Nie masz dostępu do telefonu? Użyj kodu zapasowego</source>
        <translation>Pas de téléphone ? Utilisez un code de secours</translation>
    </message>
    <message>
        <source>Niepoprawny kod 2FA. Spróbuj ponownie.</source>
        <translation>Code 2FA incorrect. Réessayez.</translation>
    </message>
    <message>
        <source>Niepoprawny lub zużyty kod zapasowy</source>
        <translation>Code de secours incorrect ou déjà utilisé</translation>
    </message>
    <message>
        <source>Potwierdź i wejdź</source>
        <translation>Confirmer et entrer</translation>
    </message>
    <message>
        <source>Użyj kodu z aplikacji TOTP</source>
        <translation>Utiliser un code de l&apos;application TOTP</translation>
    </message>
    <message>
        <source>Weryfikacja dwuskładnikowa</source>
        <translation>Vérification à deux facteurs</translation>
    </message>
    <message>
        <source>Wprowadź 6-cyfrowy kod z aplikacji uwierzytelniającej (Google Authenticator, Authy)</source>
        <translation>Saisissez le code à 6 chiffres de votre application d&apos;authentification (Google Authenticator, Authy)</translation>
    </message>
    <message>
        <source>Wprowadź 8-znakowy kod zapasowy</source>
        <translation>Saisissez le code de secours à 8 caractères</translation>
    </message>
    <message>
        <source>Wprowadź kod uwierzytelniający</source>
        <translation>Saisissez le code d&apos;authentification</translation>
    </message>
    <message>
        <source>Wróć do logowania</source>
        <translation>Retour à la connexion</translation>
    </message>
    <message>
        <source>Zbyt wiele nieudanych prób. Spróbuj ponownie za %1 s.</source>
        <translation>Trop de tentatives échouées. Réessayez dans %1 s.</translation>
    </message>
</context>
<context>
    <name>WelcomeStep</name>
    <message>
        <source>Błyskawiczne odnalezienie parafii</source>
        <translation>Trouvez votre paroisse en un instant</translation>
    </message>
    <message>
        <source>Kliknij „Dalej”, aby rozpocząć prostą konfigurację. Zajmie to mniej niż 2 minuty.</source>
        <translation>Cliquez sur « Suivant » pour commencer une configuration simple. Cela prend moins de 2 minutes.</translation>
    </message>
    <message>
        <source>Nowoczesny, bezpieczny i intuicyjny system wspierający codzienną posługę i zarządzanie parafią.</source>
        <translation>Un système moderne, sûr et intuitif pour le ministère quotidien et la gestion de la paroisse.</translation>
    </message>
    <message>
        <source>Pieczęć, podpis i duszpasterze</source>
        <translation>Sceau, signature et prêtres</translation>
    </message>
    <message>
        <source>Skonfiguruj podpis proboszcza oraz zespół duszpasterski, aby automatycznie drukować gotowe metryki, zaświadczenia i pamiątki sakramentów.</source>
        <translation>Configurez la signature du curé et l&apos;équipe pastorale pour imprimer des actes, certificats et souvenirs de sacrements prêts.</translation>
    </message>
    <message>
        <source>Witaj w Systemie Kancelarii Sarvel</source>
        <translation>Bienvenue dans le système de secrétariat Sarvel</translation>
    </message>
    <message>
        <source>Wpisz nazwę lub miejscowość – system automatycznie uzupełni dane adresowe, diecezję, dekanat, e-mail, telefon i stronę WWW z bazy 10 239 parafii w Polsce.</source>
        <translation>Saisissez le nom ou la localité : l&apos;adresse, le diocèse, le doyenné, l&apos;e-mail, le téléphone et le site sont remplis depuis l&apos;annuaire des 10 239 paroisses de Pologne.</translation>
    </message>
</context>
<context>
    <name>ZizovoruzI18n</name>
    <message>
        <source>Adres</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Akcje</source>
        <translation>Actions</translation>
    </message>
    <message>
        <source>Akt / Małżonkowie</source>
        <translation>Acte / Époux</translation>
    </message>
    <message>
        <source>Akt / Osoba</source>
        <translation>Acte / Personne</translation>
    </message>
    <message>
        <source>Akt / Zmarły</source>
        <translation>Acte / Défunt</translation>
    </message>
    <message>
        <source>Bierzmowania</source>
        <translation>Confirmations</translation>
    </message>
    <message>
        <source>Bierzmowany</source>
        <translation>Confirmé</translation>
    </message>
    <message>
        <source>Brak rodzin w kartotece</source>
        <translation>Aucune famille dans le registre</translation>
    </message>
    <message>
        <source>Brak wpisów w kartotece</source>
        <translation>Aucun acte dans le registre</translation>
    </message>
    <message>
        <source>Chrzty</source>
        <translation>Baptêmes</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Data I Komunii</source>
        <translation>Date de la Communion</translation>
    </message>
    <message>
        <source>Data bierzmowania</source>
        <translation>Date de confirmation</translation>
    </message>
    <message>
        <source>Data chrztu</source>
        <translation>Date du baptême</translation>
    </message>
    <message>
        <source>Data pogrzebu</source>
        <translation>Date des obsèques</translation>
    </message>
    <message>
        <source>Data Ślubu</source>
        <translation>Date du mariage</translation>
    </message>
    <message>
        <source>Dodaj I Komunię</source>
        <translation>Ajouter 1ère Communion</translation>
    </message>
    <message>
        <source>Dodaj bierzmowanie</source>
        <translation>Ajouter une confirmation</translation>
    </message>
    <message>
        <source>Dodaj chrzest</source>
        <translation>Ajouter un baptême</translation>
    </message>
    <message>
        <source>Dodaj pogrzeb</source>
        <translation>Ajouter des obsèques</translation>
    </message>
    <message>
        <source>Dodaj rodzinę</source>
        <translation>Ajouter une famille</translation>
    </message>
    <message>
        <source>Dodaj ślub</source>
        <translation>Ajouter un mariage</translation>
    </message>
    <message>
        <source>Drukuj</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Dyktuj akt</source>
        <translation>Dicter l&apos;acte</translation>
    </message>
    <message>
        <source>Dziecko</source>
        <translation>Enfant</translation>
    </message>
    <message>
        <source>Filtruj</source>
        <translation>Filtrer</translation>
    </message>
    <message>
        <source>I Komunie</source>
        <translation>Premières Communions</translation>
    </message>
    <message>
        <source>Kapłan</source>
        <translation>Prêtre</translation>
    </message>
    <message>
        <source>Kartoteka parafian i rodzin</source>
        <translation>Annuaire des paroissiens et des familles</translation>
    </message>
    <message>
        <source>Księga Bierzmowanych • Ewidencja bierzmowań</source>
        <translation>Livre des confirmés • Registre des confirmations</translation>
    </message>
    <message>
        <source>Księga I Komunii Świętej • Ewidencja komunikantów</source>
        <translation>Livre des Premières Communions • Registre des communiants</translation>
    </message>
    <message>
        <source>Księga Małżeństw • Ewidencja ślubów</source>
        <translation>Livre des mariages • Registre des mariages</translation>
    </message>
    <message>
        <source>Księga Ochrzczonych • Ewidencja chrztów</source>
        <translation>Livre des baptêmes • Registre des baptisés</translation>
    </message>
    <message>
        <source>Księga Zmarłych • Ewidencja odprawionych pogrzebów</source>
        <translation>Livre des défunts • Registre des obsèques</translation>
    </message>
    <message>
        <source>Miejsce</source>
        <translation>Lieu</translation>
    </message>
    <message>
        <source>Miejsce chrztu</source>
        <translation>Lieu du baptême</translation>
    </message>
    <message>
        <source>Miejsce pogrzebu</source>
        <translation>Lieu des obsèques</translation>
    </message>
    <message>
        <source>Mąż</source>
        <translation>Époux</translation>
    </message>
    <message>
        <source>Nazwisko</source>
        <translation>Famille</translation>
    </message>
    <message>
        <source>Nie znaleziono pasujących wpisów</source>
        <translation>Aucun acte correspondant trouvé</translation>
    </message>
    <message>
        <source>Numer Aktu</source>
        <translation>Numéro d&apos;acte</translation>
    </message>
    <message>
        <source>Ochrzczony</source>
        <translation>Baptisé</translation>
    </message>
    <message>
        <source>Podyktuj głosowo treść nowego aktu</source>
        <translation>Dictez vocalement le contenu du nouvel acte</translation>
    </message>
    <message>
        <source>Pogrzeby</source>
        <translation>Obsèques</translation>
    </message>
    <message>
        <source>Pokaż wszystkie</source>
        <translation>Afficher tout</translation>
    </message>
    <message>
        <source>Rodzice</source>
        <translation>Parents</translation>
    </message>
    <message>
        <source>Rodziny</source>
        <translation>Familles de la paroisse</translation>
    </message>
    <message>
        <source>Sortowanie</source>
        <translation>Trier les actes</translation>
    </message>
    <message>
        <source>Sortuj</source>
        <translation>Trier</translation>
    </message>
    <message>
        <source>Spróbuj zmienić kryteria wyszukiwania.</source>
        <translation>Essayez de modifier vos critères de recherche ou vos filtres.</translation>
    </message>
    <message>
        <source>Szafarz</source>
        <translation>Célébrant</translation>
    </message>
    <message>
        <source>Szkoła / Klasa</source>
        <translation>École / Classe</translation>
    </message>
    <message>
        <source>Szukaj wpisu...</source>
        <translation>Rechercher des actes...</translation>
    </message>
    <message>
        <source>Uwagi</source>
        <translation>Remarques</translation>
    </message>
    <message>
        <source>Zmarły</source>
        <translation>Défunt</translation>
    </message>
    <message>
        <source>Zmień kartotekę lub dodaj nowy wpis.</source>
        <translation>Changez de filtre ou ajoutez un nouvel acte.</translation>
    </message>
    <message>
        <source>Śluby</source>
        <translation>Mariages</translation>
    </message>
    <message>
        <source>Święty Patron</source>
        <translation>Saint Patron</translation>
    </message>
    <message>
        <source>Żona</source>
        <translation>Épouse</translation>
    </message>
</context>
</TS>
