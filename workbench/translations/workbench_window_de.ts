<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="de_DE">
<context>
    <name>CZT_Forgel_Main_Init_Gui</name>
    <message>
        <source>Neu</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Öffnen</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Projekt schließen</source>
        <translation>Projekt schließen</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Eigenschaften</source>
        <translation>Eigenschaften</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Steuerung
konfigurieren</source>
        <translation>Steuerung
konfigurieren</translation>
    </message>
    <message>
        <source>Programm
Logikfunktionen</source>
        <translation>Programm
Logikfunktionen</translation>
    </message>
    <message>
        <source>Layout
Visualisierung</source>
        <translation>Layout
Visualisierung</translation>
    </message>
    <message>
        <source>Datenmonitoring</source>
        <translation>Datenmonitoring</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navigation</translation>
    </message>
    <message>
        <source>Toolbar ein- ausblenden</source>
        <translation>Toolbar ein- ausblenden</translation>
    </message>
    <message>
        <source>Diagnose</source>
        <translation>Diagnose</translation>
    </message>
    <message>
        <source>Rückgängig</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Wiederholen</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Kopieren</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Ausschneiden</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Einfügen</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Suchen</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Alles auswählen</source>
        <translation>Alles auswählen</translation>
    </message>
    <message>
        <source>Grafiken</source>
        <translation>Grafiken</translation>
    </message>
    <message>
        <source>Klänge</source>
        <translation>Klänge</translation>
    </message>
    <message>
        <source>Benutzerdefinierte Sprachen</source>
        <translation>Benutzerdefinierte Sprachen</translation>
    </message>
    <message>
        <source>Verbinden</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>Trennen</source>
        <translation>Trennen</translation>
    </message>
    <message>
        <source>Werte anzeigen</source>
        <translation>Werte anzeigen</translation>
    </message>
    <message>
        <source>Ausgänge auf doppelte Verwendung prüfen</source>
        <translation>Ausgänge auf doppelte Verwendung prüfen</translation>
    </message>
    <message>
        <source>Auf ungültige Adressen prüfen</source>
        <translation>Auf ungültige Adressen prüfen</translation>
    </message>
    <message>
        <source>Raster</source>
        <translation>Raster</translation>
    </message>
    <message>
        <source>Links ausrichten</source>
        <translation>Links ausrichten</translation>
    </message>
    <message>
        <source>Oben ausrichten</source>
        <translation>Oben ausrichten</translation>
    </message>
    <message>
        <source>Rechts ausrichten</source>
        <translation>Rechts ausrichten</translation>
    </message>
    <message>
        <source>Unten ausrichten</source>
        <translation>Unten ausrichten</translation>
    </message>
    <message>
        <source>Aufteilen Horizontal</source>
        <translation>Aufteilen Horizontal</translation>
    </message>
    <message>
        <source>Aufteilen Vertikal</source>
        <translation>Aufteilen Vertikal</translation>
    </message>
    <message>
        <source>Bei Drag &amp; Drop aus dem Adressfenster Adresse verknüpfen und Kommentar der Adresse gleichzeitig als Überschrift des Bedienelementes übernehmen (auch möglich mit Alt Taste)</source>
        <translation>Bei Drag &amp; Drop aus dem Adressfenster Adresse verknüpfen und Kommentar der Adresse gleichzeitig als Überschrift des Bedienelementes übernehmen (auch möglich mit Alt Taste)</translation>
    </message>
    <message>
        <source>Gleiche Größe</source>
        <translation>Gleiche Größe</translation>
    </message>
    <message>
        <source>Gleiche Breite</source>
        <translation>Gleiche Breite</translation>
    </message>
    <message>
        <source>Gleiche Höhe</source>
        <translation>Gleiche Höhe</translation>
    </message>
    <message>
        <source>Zentrieren Horizontal</source>
        <translation>Zentrieren Horizontal</translation>
    </message>
    <message>
        <source>Zentrieren Vertikal</source>
        <translation>Zentrieren Vertikal</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Dienst starten</source>
        <translation>Dienst starten</translation>
    </message>
    <message>
        <source>Dienst beenden</source>
        <translation>Dienst beenden</translation>
    </message>
    <message>
        <source>Dienst (neu) installieren</source>
        <translation>Dienst (neu) installieren</translation>
    </message>
    <message>
        <source>Dienst entfernen</source>
        <translation>Dienst entfernen</translation>
    </message>
    <message>
        <source>Zielsystem Auswahl</source>
        <translation>Zielsystem Auswahl</translation>
    </message>
    <message>
        <source>Einloggen	F11</source>
        <translation>Einloggen	F11</translation>
    </message>
    <message>
        <source>Projekt aus Zielsystem laden</source>
        <translation>Projekt aus Zielsystem laden</translation>
    </message>
    <message>
        <source>Login/Play</source>
        <translation>Login/Play</translation>
    </message>
    <message>
        <source>Bootprojekt erzeugen</source>
        <translation>Bootprojekt erzeugen</translation>
    </message>
    <message>
        <source>Aktuelle Werte anfordern</source>
        <translation>Aktuelle Werte anfordern</translation>
    </message>
    <message>
        <source>Persistente Werte speichern</source>
        <translation>Persistente Werte speichern</translation>
    </message>
    <message>
        <source>Bussimulation</source>
        <translation>Bussimulation</translation>
    </message>
    <message>
        <source>An allen Clients Projekt neu laden</source>
        <translation>An allen Clients Projekt neu laden</translation>
    </message>
    <message>
        <source>Neustart</source>
        <translation>Neustart</translation>
    </message>
    <message>
        <source>Urlöschen</source>
        <translation>Urlöschen</translation>
    </message>
    <message>
        <source>Remote Systeminformationen</source>
        <translation>Remote Systeminformationen</translation>
    </message>
    <message>
        <source>Onlinehilfe</source>
        <translation>Onlinehilfe</translation>
    </message>
    <message>
        <source>Handbuch</source>
        <translation>Handbuch</translation>
    </message>
    <message>
        <source>Kontexthilfe</source>
        <translation>Kontexthilfe</translation>
    </message>
    <message>
        <source>Quick Support EU</source>
        <translation>Quick Support EU</translation>
    </message>
    <message>
        <source>Quick Support Schweiz</source>
        <translation>Quick Support Schweiz</translation>
    </message>
    <message>
        <source>Changelog</source>
        <translation>Changelog</translation>
    </message>
    <message>
        <source>Über %1 Forgel</source>
        <translation>Über %1 Forgel</translation>
    </message>
    <message>
        <source>Bedienelemente</source>
        <translation>Bedienelemente</translation>
    </message>
    <message>
        <source>Seite</source>
        <translation>Seite</translation>
    </message>
    <message>
        <source>Bedienelement</source>
        <translation>Bedienelement</translation>
    </message>
    <message>
        <source>Verknüpfungen</source>
        <translation>Verknüpfungen</translation>
    </message>
    <message>
        <source>Programm</source>
        <translation>Programm</translation>
    </message>
    <message>
        <source>Variablen</source>
        <translation>Variablen</translation>
    </message>
    <message>
        <source>Projekt</source>
        <translation>Projekt</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Online</translation>
    </message>
    <message>
        <source>Ansicht oben</source>
        <translation>Ansicht oben</translation>
    </message>
    <message>
        <source>Logik</source>
        <translation>Logik</translation>
    </message>
    <message>
        <source>Designer</source>
        <translation>Designer</translation>
    </message>
    <message>
        <source>Ansicht links</source>
        <translation>Ansicht links</translation>
    </message>
    <message>
        <source>Bearbeiten</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Ansicht</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>Extras</translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Windows Dienst</source>
        <translation>Windows Dienst</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Kein Zielsystem ausgewählt</source>
        <translation>Kein Zielsystem ausgewählt</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Bereit</translation>
    </message>
</context>
<context>
    <name>CZT_Forgel_Main_Dev</name>
    <message>
        <source>Bitte warten...</source>
        <translation>Bitte warten...</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Forgel Verbergen</source>
        <translation>Forgel Verbergen</translation>
    </message>
    <message>
        <source>Forgel Vordergrund</source>
        <translation>Forgel Vordergrund</translation>
    </message>
    <message>
        <source>Windows Dienst</source>
        <translation>Windows Dienst</translation>
    </message>
    <message>
        <source>Bootprojekt erzeugen?</source>
        <translation>Bootprojekt erzeugen?</translation>
    </message>
    <message>
        <source>Projekt speichern?</source>
        <translation>Projekt speichern?</translation>
    </message>
</context>
<context>
    <name>CZT_Dlg_Project_Navi</name>
    <message>
        <source>Programm</source>
        <translation>Programm</translation>
    </message>
    <message>
        <source>Visualisierung</source>
        <translation>Visualisierung</translation>
    </message>
    <message>
        <source>Gebäude</source>
        <translation>Gebäude</translation>
    </message>
    <message>
        <source>Geschoss</source>
        <translation>Geschoss</translation>
    </message>
    <message>
        <source>Raum</source>
        <translation>Raum</translation>
    </message>
    <message>
        <source>löschen</source>
        <translation>löschen</translation>
    </message>
    <message>
        <source>Neues Gebäude</source>
        <translation>Neues Gebäude</translation>
    </message>
    <message>
        <source>Neues Geschoss</source>
        <translation>Neues Geschoss</translation>
    </message>
    <message>
        <source>Neuer Raum</source>
        <translation>Neuer Raum</translation>
    </message>
    <message>
        <source>Reihenfolge. Seite nach oben verschieben</source>
        <translation>Reihenfolge. Seite nach oben verschieben</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>GUID</source>
        <translation>GUID</translation>
    </message>
</context>
<context>
    <name>ZT_Dev_Project</name>
    <message>
        <source>Öffne Projekt...</source>
        <translation>Öffne Projekt...</translation>
    </message>
    <message>
        <source>Die Datei ist kein Projekt: %1</source>
        <translation>Die Datei ist kein Projekt: %1</translation>
    </message>
    <message>
        <source>Fehler beim Öffnen der Datei: </source>
        <translation>Fehler beim Öffnen der Datei: </translation>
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
        <source>Projekt speichern?</source>
        <translation>Projekt speichern?</translation>
    </message>
    <message>
        <source>Seiten mit leerer, fehlerhafter oder doppelter GUID, die eine neue GUID erhielten: %1</source>
        <translation>Seiten mit leerer, fehlerhafter oder doppelter GUID, die eine neue GUID erhielten: %1</translation>
    </message>
    <message>
        <source>Bedienelemente und Logiken mit leerer, fehlerhafter oder doppelter GUID, die eine neue GUID erhielten: %1</source>
        <translation>Bedienelemente und Logiken mit leerer, fehlerhafter oder doppelter GUID, die eine neue GUID erhielten: %1</translation>
    </message>
    <message>
        <source>Elemente einer mehrfach vorhandenen Seiten-GUID, die auf der ersten dieser Seiten liegen: %1</source>
        <translation>Elemente einer mehrfach vorhandenen Seiten-GUID, die auf der ersten dieser Seiten liegen: %1</translation>
    </message>
    <message>
        <source>Bedienelemente einer mehrfach vorhandenen Container-GUID, die im ersten dieser Container liegen: %1</source>
        <translation>Bedienelemente einer mehrfach vorhandenen Container-GUID, die im ersten dieser Container liegen: %1</translation>
    </message>
    <message>
        <source>Bedienelemente, deren Container es auf ihrer Seite nicht gibt, die direkt auf der Seite liegen: %1</source>
        <translation>Bedienelemente, deren Container es auf ihrer Seite nicht gibt, die direkt auf der Seite liegen: %1</translation>
    </message>
    <message>
        <source>Bedienelemente, deren Seite es nicht gibt: %1</source>
        <translation>Bedienelemente, deren Seite es nicht gibt: %1</translation>
    </message>
    <message>
        <source>Logiken, deren Seite es nicht gibt: %1</source>
        <translation>Logiken, deren Seite es nicht gibt: %1</translation>
    </message>
    <message>
        <source>Adresszeilen ohne lesbare Adresse: %1</source>
        <translation>Adresszeilen ohne lesbare Adresse: %1</translation>
    </message>
    <message>
        <source>Adresszeilen, die eine Adresse wiederholen (es gilt die letzte): %1</source>
        <translation>Adresszeilen, die eine Adresse wiederholen (es gilt die letzte): %1</translation>
    </message>
    <message>
        <source>Die Projektdatei enthält Einträge, die nicht so übernommen werden konnten, wie sie gelesen wurden:</source>
        <translation>Die Projektdatei enthält Einträge, die nicht so übernommen werden konnten, wie sie gelesen wurden:</translation>
    </message>
    <message>
        <source>Elemente ohne Seite und Adresszeilen ohne Adresse werden nicht angezeigt; beim Speichern bleiben sie unverändert in der Datei.</source>
        <translation>Elemente ohne Seite und Adresszeilen ohne Adresse werden nicht angezeigt; beim Speichern bleiben sie unverändert in der Datei.</translation>
    </message>
    <message>
        <source>Einzelheiten stehen in der Trace-Ausgabe.</source>
        <translation>Einzelheiten stehen in der Trace-Ausgabe.</translation>
    </message>
</context>
</TS>
