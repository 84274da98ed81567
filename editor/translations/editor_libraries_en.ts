<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de_DE">
<context>
    <name>CZT_Dlg_GUI_Library_Base</name>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Datei(en) bereits vorhanden, überschreiben?</source>
        <translation>File(s) already exist. Overwrite?</translation>
    </message>
    <message>
        <source>Fehler beim Import der Datei</source>
        <translation>Error importing the file</translation>
    </message>
    <message>
        <source>Fehler beim Löschen der Datei</source>
        <translation>Error deleting the file</translation>
    </message>
    <message>
        <source>Verzeichnis wählen</source>
        <translation>Choose folder</translation>
    </message>
</context>
<context>
    <name>CZT_Dlg_GUI_Select_Image</name>
    <message>
        <source>Auswahl Grafik</source>
        <translation>Select image</translation>
    </message>
    <message>
        <source>Suchen</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Neue Grafiken importieren</source>
        <translation>Import new images</translation>
    </message>
    <message>
        <source>Ausgewählte Grafiken löschen</source>
        <translation>Delete selected images</translation>
    </message>
    <message>
        <source>Grafiken auf Verwendung prüfen</source>
        <translation>Check images for use</translation>
    </message>
    <message>
        <source>Aktualisieren</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>V</source>
        <translation>U</translation>
    </message>
    <message>
        <source>Auflösung BxH</source>
        <translation>Resolution WxH</translation>
    </message>
    <message>
        <source>Größe</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Grafiken wirklich löschen? Vorgang kann nicht rückgängig gemacht werden.</source>
        <translation>Really delete the images? This cannot be undone.</translation>
    </message>
    <message>
        <source>Auswahl Grafiken</source>
        <translation>Select images</translation>
    </message>
    <message>
        <source>Grafiken (*.png *.jpg *.gif)</source>
        <translation>Images (*.png *.jpg *.gif)</translation>
    </message>
</context>
<context>
    <name>CZT_Dlg_GUI_Select_Lng</name>
    <message>
        <source>Auswahl Sprachdateien</source>
        <translation>Select language files</translation>
    </message>
    <message>
        <source>Neu</source>
        <translation>New</translation>
    </message>
    <message>
        <source>Bearbeiten</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Exportieren</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Importieren</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Aktuelle Sprache</source>
        <translation>Current language</translation>
    </message>
    <message>
        <source>Suchen</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Zeile anfügen</source>
        <translation>Append row</translation>
    </message>
    <message>
        <source>Fügt eine neue leere Zeile ein</source>
        <translation>Appends a new empty row</translation>
    </message>
    <message>
        <source>Ausgangstext</source>
        <translation>Source text</translation>
    </message>
    <message>
        <source>Übersetzung</source>
        <translation>Translation</translation>
    </message>
    <message>
        <source>Auswahl löschen</source>
        <translation>Delete selection</translation>
    </message>
    <message>
        <source>Löscht aktuelle Zeile</source>
        <translation>Deletes the current row</translation>
    </message>
    <message>
        <source>Synchronisieren</source>
        <translation>Synchronise</translation>
    </message>
    <message>
        <source>Neue Texte aus der Visu anfügen</source>
        <translation>Append new texts from the visualisation</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Save</translation>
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
        <translation>Name DE</translation>
    </message>
    <message>
        <source>de	Deutsch (Deutsch)</source>
        <translation>de	German (Deutsch)</translation>
    </message>
    <message>
        <source>en	Englisch (English)</source>
        <translation>en	English (English)</translation>
    </message>
    <message>
        <source>fr	Französisch (français)</source>
        <translation>fr	French (français)</translation>
    </message>
    <message>
        <source>es	Spanisch (español)</source>
        <translation>es	Spanish (español)</translation>
    </message>
    <message>
        <source>it	Italienisch (italiano)</source>
        <translation>it	Italian (italiano)</translation>
    </message>
    <message>
        <source>Weitere Sprachen</source>
        <translation>More languages</translation>
    </message>
    <message>
        <source>Sprache bereits vorhanden</source>
        <translation>Language already present</translation>
    </message>
    <message>
        <source>Fehler beim Speichern der Datei</source>
        <translation>Error saving the file</translation>
    </message>
    <message>
        <source>Ursprungstext</source>
        <translation>Source text</translation>
    </message>
    <message>
        <source>Fehler beim Öffnen der Datei</source>
        <translation>Error opening the file</translation>
    </message>
    <message>
        <source>Element wirklich löschen? Vorgang kann nicht rückgängig gemacht werden.</source>
        <translation>Really delete the item? This cannot be undone.</translation>
    </message>
    <message>
        <source>Datei speichern</source>
        <translation>Save file</translation>
    </message>
    <message>
        <source>CSV Dateien (*.csv)</source>
        <translation>CSV files (*.csv)</translation>
    </message>
    <message>
        <source>Bitte wählen Sie erst einen Eintrag aus der Liste</source>
        <translation>Please choose an entry from the list first</translation>
    </message>
    <message>
        <source>Auswahl Sprachdatei</source>
        <translation>Select language file</translation>
    </message>
    <message>
        <source>Ausgewählte Sprache wird mit Inhalt der Datei überschrieben, fortfahren?</source>
        <translation>The selected language will be overwritten with the file&apos;s content. Continue?</translation>
    </message>
    <message>
        <source>Fehler beim Lesen der Datei</source>
        <translation>Error reading the file</translation>
    </message>
    <message>
        <source>Anzahl der importierten Texte:</source>
        <translation>Number of imported texts:</translation>
    </message>
</context>
<context>
    <name>CZT_Dlg_GUI_Select_Wav</name>
    <message>
        <source>Auswahl Audiodatei</source>
        <translation>Select sound file</translation>
    </message>
    <message>
        <source>Suchen</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Neue Dateien importieren</source>
        <translation>Import new files</translation>
    </message>
    <message>
        <source>Ausgewählte Dateien löschen</source>
        <translation>Delete selected files</translation>
    </message>
    <message>
        <source>Dateien auf Verwendung prüfen</source>
        <translation>Check files for use</translation>
    </message>
    <message>
        <source>Aktualisieren</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>V</source>
        <translation>U</translation>
    </message>
    <message>
        <source>Größe</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Ausgewählte Audiodateien wirklich löschen? Vorgang kann nicht rückgängig gemacht werden.</source>
        <translation>Really delete the selected sound files? This cannot be undone.</translation>
    </message>
    <message>
        <source>Auswahl Adiodatei</source>
        <translation>Select sound file</translation>
    </message>
    <message>
        <source>Klänge (*.wav)</source>
        <translation>Sounds (*.wav)</translation>
    </message>
</context>
</TS>
