<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="de_DE">
<context>
    <name>CZT_Dlg_GUI_Library_Base</name>
    <message>
        <source>Ja</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Datei(en) bereits vorhanden, überschreiben?</source>
        <translation>Datei(en) bereits vorhanden, überschreiben?</translation>
    </message>
    <message>
        <source>Fehler beim Import der Datei</source>
        <translation>Fehler beim Import der Datei</translation>
    </message>
    <message>
        <source>Fehler beim Löschen der Datei</source>
        <translation>Fehler beim Löschen der Datei</translation>
    </message>
    <message>
        <source>Verzeichnis wählen</source>
        <translation>Verzeichnis wählen</translation>
    </message>
</context>
<context>
    <name>CZT_Dlg_GUI_Select_Image</name>
    <message>
        <source>Auswahl Grafik</source>
        <translation>Auswahl Grafik</translation>
    </message>
    <message>
        <source>Suchen</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Neue Grafiken importieren</source>
        <translation>Neue Grafiken importieren</translation>
    </message>
    <message>
        <source>Ausgewählte Grafiken löschen</source>
        <translation>Ausgewählte Grafiken löschen</translation>
    </message>
    <message>
        <source>Grafiken auf Verwendung prüfen</source>
        <translation>Grafiken auf Verwendung prüfen</translation>
    </message>
    <message>
        <source>Aktualisieren</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>V</source>
        <translation>V</translation>
    </message>
    <message>
        <source>Auflösung BxH</source>
        <translation>Auflösung BxH</translation>
    </message>
    <message>
        <source>Größe</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Grafiken wirklich löschen? Vorgang kann nicht rückgängig gemacht werden.</source>
        <translation>Grafiken wirklich löschen? Vorgang kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>Auswahl Grafiken</source>
        <translation>Auswahl Grafiken</translation>
    </message>
    <message>
        <source>Grafiken (*.png *.jpg *.gif)</source>
        <translation>Grafiken (*.png *.jpg *.gif)</translation>
    </message>
</context>
<context>
    <name>CZT_Dlg_GUI_Select_Lng</name>
    <message>
        <source>Auswahl Sprachdateien</source>
        <translation>Auswahl Sprachdateien</translation>
    </message>
    <message>
        <source>Neu</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Bearbeiten</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Exportieren</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Importieren</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Aktuelle Sprache</source>
        <translation>Aktuelle Sprache</translation>
    </message>
    <message>
        <source>Suchen</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Zeile anfügen</source>
        <translation>Zeile anfügen</translation>
    </message>
    <message>
        <source>Fügt eine neue leere Zeile ein</source>
        <translation>Fügt eine neue leere Zeile ein</translation>
    </message>
    <message>
        <source>Ausgangstext</source>
        <translation>Ausgangstext</translation>
    </message>
    <message>
        <source>Übersetzung</source>
        <translation>Übersetzung</translation>
    </message>
    <message>
        <source>Auswahl löschen</source>
        <translation>Auswahl löschen</translation>
    </message>
    <message>
        <source>Löscht aktuelle Zeile</source>
        <translation>Löscht aktuelle Zeile</translation>
    </message>
    <message>
        <source>Synchronisieren</source>
        <translation>Synchronisieren</translation>
    </message>
    <message>
        <source>Neue Texte aus der Visu anfügen</source>
        <translation>Neue Texte aus der Visu anfügen</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>LC</source>
        <translation>LC</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Name GR</source>
        <translation>Name GR</translation>
    </message>
    <message>
        <source>de	Deutsch (Deutsch)</source>
        <translation>de	Deutsch (Deutsch)</translation>
    </message>
    <message>
        <source>en	Englisch (English)</source>
        <translation>en	Englisch (English)</translation>
    </message>
    <message>
        <source>fr	Französisch (français)</source>
        <translation>fr	Französisch (français)</translation>
    </message>
    <message>
        <source>es	Spanisch (español)</source>
        <translation>es	Spanisch (español)</translation>
    </message>
    <message>
        <source>it	Italienisch (italiano)</source>
        <translation>it	Italienisch (italiano)</translation>
    </message>
    <message>
        <source>Weitere Sprachen</source>
        <translation>Weitere Sprachen</translation>
    </message>
    <message>
        <source>Sprache bereits vorhanden</source>
        <translation>Sprache bereits vorhanden</translation>
    </message>
    <message>
        <source>Fehler beim Speichern der Datei</source>
        <translation>Fehler beim Speichern der Datei</translation>
    </message>
    <message>
        <source>Ursprungstext</source>
        <translation>Ursprungstext</translation>
    </message>
    <message>
        <source>Fehler beim Öffnen der Datei</source>
        <translation>Fehler beim Öffnen der Datei</translation>
    </message>
    <message>
        <source>Element wirklich löschen? Vorgang kann nicht rückgängig gemacht werden.</source>
        <translation>Element wirklich löschen? Vorgang kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>Datei speichern</source>
        <translation>Datei speichern</translation>
    </message>
    <message>
        <source>CSV Dateien (*.csv)</source>
        <translation>CSV Dateien (*.csv)</translation>
    </message>
    <message>
        <source>Bitte wählen Sie erst einen Eintrag aus der Liste</source>
        <translation>Bitte wählen Sie erst einen Eintrag aus der Liste</translation>
    </message>
    <message>
        <source>Auswahl Sprachdatei</source>
        <translation>Auswahl Sprachdatei</translation>
    </message>
    <message>
        <source>Ausgewählte Sprache wird mit Inhalt der Datei überschrieben, fortfahren?</source>
        <translation>Ausgewählte Sprache wird mit Inhalt der Datei überschrieben, fortfahren?</translation>
    </message>
    <message>
        <source>Fehler beim Lesen der Datei</source>
        <translation>Fehler beim Lesen der Datei</translation>
    </message>
    <message>
        <source>Anzahl der importierten Texte:</source>
        <translation>Anzahl der importierten Texte:</translation>
    </message>
</context>
<context>
    <name>CZT_Dlg_GUI_Select_Wav</name>
    <message>
        <source>Auswahl Audiodatei</source>
        <translation>Auswahl Audiodatei</translation>
    </message>
    <message>
        <source>Suchen</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Neue Dateien importieren</source>
        <translation>Neue Dateien importieren</translation>
    </message>
    <message>
        <source>Ausgewählte Dateien löschen</source>
        <translation>Ausgewählte Dateien löschen</translation>
    </message>
    <message>
        <source>Dateien auf Verwendung prüfen</source>
        <translation>Dateien auf Verwendung prüfen</translation>
    </message>
    <message>
        <source>Aktualisieren</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>V</source>
        <translation>V</translation>
    </message>
    <message>
        <source>Größe</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Ausgewählte Audiodateien wirklich löschen? Vorgang kann nicht rückgängig gemacht werden.</source>
        <translation>Ausgewählte Audiodateien wirklich löschen? Vorgang kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>Auswahl Adiodatei</source>
        <translation>Auswahl Adiodatei</translation>
    </message>
    <message>
        <source>Klänge (*.wav)</source>
        <translation>Klänge (*.wav)</translation>
    </message>
</context>
</TS>
