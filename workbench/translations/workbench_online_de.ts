<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="de_DE">
<context>
    <name>ZT_Dev_Online</name>
    <message>
        <source>Übertrage Projekt, bitte warten...</source>
        <translation>Übertrage Projekt, bitte warten...</translation>
    </message>
    <message>
        <source>Keine Route vorhanden, bitte wählen Sie zuerst ein Zielsystem aus.</source>
        <translation>Keine Route vorhanden, bitte wählen Sie zuerst ein Zielsystem aus.</translation>
    </message>
    <message>
        <source>Projekt aus Zielsystem laden?</source>
        <translation>Projekt aus Zielsystem laden?</translation>
    </message>
    <message>
        <source>Warte auf Daten...</source>
        <translation>Warte auf Daten...</translation>
    </message>
    <message>
        <source>Persistente Werte gespeichert.</source>
        <translation>Persistente Werte gespeichert.</translation>
    </message>
    <message>
        <source>Keine Verbindung zur Steuerung</source>
        <translation>Keine Verbindung zur Steuerung</translation>
    </message>
    <message>
        <source>Projekt an allen verbundenen Clients neu laden?</source>
        <translation>Projekt an allen verbundenen Clients neu laden?</translation>
    </message>
    <message>
        <source>Zielsystem neu starten?</source>
        <translation>Zielsystem neu starten?</translation>
    </message>
    <message>
        <source>Zielsystem urlöschen?</source>
        <translation>Zielsystem urlöschen?</translation>
    </message>
    <message>
        <source>Befehl ausgeführt, Steuerung wird nun neu gestartet.</source>
        <translation>Befehl ausgeführt, Steuerung wird nun neu gestartet.</translation>
    </message>
    <message>
        <source>Lokal: %1 (Build: %2)
</source>
        <translation>Lokal: %1 (Build: %2)
</translation>
    </message>
    <message>
        <source>Remote: %1 (Build: %2)
</source>
        <translation>Remote: %1 (Build: %2)
</translation>
    </message>
    <message>
        <source>Vorsicht: Server hat eine höhere Version als %1 Forgel, Verbindung nicht möglich!

</source>
        <translation>Vorsicht: Server hat eine höhere Version als %1 Forgel, Verbindung nicht möglich!

</translation>
    </message>
    <message>
        <source>Vorsicht: Server ist unter Version 2.0, Projekt einspielen nicht möglich!

</source>
        <translation>Vorsicht: Server ist unter Version 2.0, Projekt einspielen nicht möglich!

</translation>
    </message>
    <message>
        <source>Einloggen	F11
%1
%2</source>
        <translation>Einloggen	F11
%1
%2</translation>
    </message>
    <message>
        <source>Verbindung Ok, Empfange Daten...</source>
        <translation>Verbindung Ok, Empfange Daten...</translation>
    </message>
    <message>
        <source>Fehler beim Download der Datei.</source>
        <translation>Fehler beim Download der Datei.</translation>
    </message>
    <message>
        <source>Datei: %1, %2 kB</source>
        <translation>Datei: %1, %2 kB</translation>
    </message>
    <message>
        <source>Aktualisierung...</source>
        <translation>Aktualisierung...</translation>
    </message>
    <message>
        <source>Befehl erfolgreich ausgeführt.</source>
        <translation>Befehl erfolgreich ausgeführt.</translation>
    </message>
    <message>
        <source>Fehler beim Ausführen des Befehls: </source>
        <translation>Fehler beim Ausführen des Befehls: </translation>
    </message>
    <message>
        <source>Steuerung nicht am tarnovalis online Server angemeldet.</source>
        <translation>Steuerung nicht am tarnovalis online Server angemeldet.</translation>
    </message>
    <message>
        <source>Feler default Route</source>
        <translation>Feler default Route</translation>
    </message>
    <message>
        <source>Verbindung Ok, warte auf Login...</source>
        <translation>Verbindung Ok, warte auf Login...</translation>
    </message>
    <message>
        <source>Aus Steuerung laden</source>
        <translation>Aus Steuerung laden</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Projekt an der Steuerung entspricht nicht dem geöffnetem Projekt!</source>
        <translation>Projekt an der Steuerung entspricht nicht dem geöffnetem Projekt!</translation>
    </message>
    <message>
        <source>Auf Steuerung Überschreiben</source>
        <translation>Auf Steuerung Überschreiben</translation>
    </message>
    <message>
        <source>Projekt auf Steuerung überschreiben?</source>
        <translation>Projekt auf Steuerung überschreiben?</translation>
    </message>
    <message>
        <source>Lokales Projekt neuer als an der Steuerung, auf Steuerung überschreiben?</source>
        <translation>Lokales Projekt neuer als an der Steuerung, auf Steuerung überschreiben?</translation>
    </message>
    <message>
        <source>Projekt auf Zielsystem ist neuer als das aktuell geöffnete!</source>
        <translation>Projekt auf Zielsystem ist neuer als das aktuell geöffnete!</translation>
    </message>
    <message>
        <source>Auf Steuerung überschreiben</source>
        <translation>Auf Steuerung überschreiben</translation>
    </message>
    <message>
        <source>Datei speichern</source>
        <translation>Datei speichern</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Lokales Projekt überschreiben?</source>
        <translation>Lokales Projekt überschreiben?</translation>
    </message>
    <message>
        <source>Fehler beim Speichern der Datei.</source>
        <translation>Fehler beim Speichern der Datei.</translation>
    </message>
    <message>
        <source>Fehler beim Öffnen der Datei: </source>
        <translation>Fehler beim Öffnen der Datei: </translation>
    </message>
</context>
</TS>
