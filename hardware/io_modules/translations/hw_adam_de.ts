<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="de_DE">
<context>
    <name>CZT_HW_Settings_Adam</name>
    <message>
        <source>DCON</source>
        <translation>DCON</translation>
    </message>
    <message>
        <source>Verwenden</source>
        <translation>Verwenden</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Bus Fehlercounter aktualisieren</source>
        <translation>Bus Fehlercounter aktualisieren</translation>
    </message>
    <message>
        <source>Bus Fehlercounter zurücksetzen</source>
        <translation>Bus Fehlercounter zurücksetzen</translation>
    </message>
    <message>
        <source>Alle Variablen neu genrieren</source>
        <translation>Alle Variablen neu genrieren</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Priorität</source>
        <translation>Priorität</translation>
    </message>
    <message>
        <source>Beschreibung</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Fehlercounter</source>
        <translation>Fehlercounter</translation>
    </message>
    <message>
        <source>GUID</source>
        <translation>GUID</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Schnittstelle</source>
        <translation>Schnittstelle</translation>
    </message>
    <message>
        <source>tarnovalis CPU Onboard</source>
        <translation>tarnovalis CPU Onboard</translation>
    </message>
    <message>
        <source>tarnovalis CPU USB-Stick 1</source>
        <translation>tarnovalis CPU USB-Stick 1</translation>
    </message>
    <message>
        <source>tarnovalis CPU USB-Stick 2</source>
        <translation>tarnovalis CPU USB-Stick 2</translation>
    </message>
    <message>
        <source>tarnovalis CPU USB-Stick 3</source>
        <translation>tarnovalis CPU USB-Stick 3</translation>
    </message>
    <message>
        <source>tarnovalis CPU USB-Stick 4</source>
        <translation>tarnovalis CPU USB-Stick 4</translation>
    </message>
    <message>
        <source>Manuell</source>
        <translation>Manuell</translation>
    </message>
    <message>
        <source>Bezeichnung Schnittstelle</source>
        <translation>Bezeichnung Schnittstelle</translation>
    </message>
    <message>
        <source>Baudrate (Standard: 19200)</source>
        <translation>Baudrate (Standard: 19200)</translation>
    </message>
    <message>
        <source>Timeout (Standard: 250)</source>
        <translation>Timeout (Standard: 250)</translation>
    </message>
    <message>
        <source>Checksumme (Standard EIN)</source>
        <translation>Checksumme (Standard EIN)</translation>
    </message>
    <message>
        <source>Bus Wartezeit (Standard: 0):</source>
        <translation>Bus Wartezeit (Standard: 0):</translation>
    </message>
    <message>
        <source>A-4050: Digitalmodul, 7 Ein-, 8 Ausgänge</source>
        <translation>A-4050: Digitalmodul, 7 Ein-, 8 Ausgänge</translation>
    </message>
    <message>
        <source>I-7053: Digitalmodul, 16 Eingänge</source>
        <translation>I-7053: Digitalmodul, 16 Eingänge</translation>
    </message>
    <message>
        <source>I-7055: Digitalmodul, 8 Ein-, 8 Ausgänge</source>
        <translation>I-7055: Digitalmodul, 8 Ein-, 8 Ausgänge</translation>
    </message>
    <message>
        <source>I-7065: Digitalmodul, 4 isol. Eingänge, 5 Relais 5A</source>
        <translation>I-7065: Digitalmodul, 4 isol. Eingänge, 5 Relais 5A</translation>
    </message>
    <message>
        <source>I-7067: Digitalmodul, 7 Relais 0.5A</source>
        <translation>I-7067: Digitalmodul, 7 Relais 0.5A</translation>
    </message>
    <message>
        <source>I-87046W: Digitalmodul, 16 Eingänge</source>
        <translation>I-87046W: Digitalmodul, 16 Eingänge</translation>
    </message>
    <message>
        <source>I-87052W: Digitalmodul, 8 Eingänge</source>
        <translation>I-87052W: Digitalmodul, 8 Eingänge</translation>
    </message>
    <message>
        <source>I-87037W: Digitalmodul, 16 Ausgänge</source>
        <translation>I-87037W: Digitalmodul, 16 Ausgänge</translation>
    </message>
    <message>
        <source>TM_P8: Digitalmodul, 8 Eingänge</source>
        <translation>TM_P8: Digitalmodul, 8 Eingänge</translation>
    </message>
    <message>
        <source>TM_C8: Digitalmodul, 8 Ausgänge</source>
        <translation>TM_C8: Digitalmodul, 8 Ausgänge</translation>
    </message>
    <message>
        <source>TM_P3R3: Digitalmodul, 3 Ein-, 3 Ausgänge, Relais</source>
        <translation>TM_P3R3: Digitalmodul, 3 Ein-, 3 Ausgänge, Relais</translation>
    </message>
    <message>
        <source>TM_P4C4: Digitalmodul, 4 Ein-, 4 Ausgänge</source>
        <translation>TM_P4C4: Digitalmodul, 4 Ein-, 4 Ausgänge</translation>
    </message>
    <message>
        <source>TM_R5: Digitalmodul, 5 Ausgänge, Ralais</source>
        <translation>TM_R5: Digitalmodul, 5 Ausgänge, Ralais</translation>
    </message>
    <message>
        <source>TM-AD8C: Analogmodul, 8 Eingänge, 4-20mA</source>
        <translation>TM-AD8C: Analogmodul, 8 Eingänge, 4-20mA</translation>
    </message>
    <message>
        <source>TM-AD8: Analogmodul, 8 Eingänge, 0-10V</source>
        <translation>TM-AD8: Analogmodul, 8 Eingänge, 0-10V</translation>
    </message>
    <message>
        <source>TM-DAP1R1: Analogmodul, 1 Ausgang, 0-10V</source>
        <translation>TM-DAP1R1: Analogmodul, 1 Ausgang, 0-10V</translation>
    </message>
    <message>
        <source>ZT_DX3: Analogmodul, 8xAnalog/2xDig Eing./8xDig.Ausg.</source>
        <translation>ZT_DX3: Analogmodul, 8xAnalog/2xDig Eing./8xDig.Ausg.</translation>
    </message>
    <message>
        <source>ZT_DX2: Digitalmodul, 22 Ein- Ausgänge, 24V</source>
        <translation>ZT_DX2: Digitalmodul, 22 Ein- Ausgänge, 24V</translation>
    </message>
    <message>
        <source>ZT_DX1: Digitalmodul, 20 Ausgänge Relais 2A</source>
        <translation>ZT_DX1: Digitalmodul, 20 Ausgänge Relais 2A</translation>
    </message>
    <message>
        <source>Variablen generieren</source>
        <translation>Variablen generieren</translation>
    </message>
    <message>
        <source>ID Programmieren</source>
        <translation>ID Programmieren</translation>
    </message>
    <message>
        <source>Firmware Update</source>
        <translation>Firmware Update</translation>
    </message>
    <message>
        <source>Mit dieser Funktion werden die Variablen der vorhandenen Module gelöscht, fortfahren?</source>
        <translation>Mit dieser Funktion werden die Variablen der vorhandenen Module gelöscht, fortfahren?</translation>
    </message>
    <message>
        <source>Variablen erfolgreich generiert</source>
        <translation>Variablen erfolgreich generiert</translation>
    </message>
</context>
<context>
    <name>CZT_HW_Settings_Adam_Prg</name>
    <message>
        <source>IO Modul programmieren</source>
        <translation>IO Modul programmieren</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Baudrate neu</source>
        <translation>Baudrate neu</translation>
    </message>
    <message>
        <source>Kanal</source>
        <translation>Kanal</translation>
    </message>
    <message>
        <source>Analog Typ</source>
        <translation>Analog Typ</translation>
    </message>
    <message>
        <source>Daten als Prozent (0-100%)</source>
        <translation>Daten als Prozent (0-100%)</translation>
    </message>
    <message>
        <source>Anstiegsrate</source>
        <translation>Anstiegsrate</translation>
    </message>
    <message>
        <source>Programmieren</source>
        <translation>Programmieren</translation>
    </message>
    <message>
        <source>ID neu</source>
        <translation>ID neu</translation>
    </message>
    <message>
        <source>Checksum (Standard EIN)</source>
        <translation>Checksum (Standard EIN)</translation>
    </message>
    <message>
        <source>Befehl manuell senden</source>
        <translation>Befehl manuell senden</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Befehl senden</source>
        <translation>Befehl senden</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Senden</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>Antwort</source>
        <translation>Antwort</translation>
    </message>
    <message>
        <source>Keine Verbindung zur Steuerung</source>
        <translation>Keine Verbindung zur Steuerung</translation>
    </message>
    <message>
        <source>Programmiere</source>
        <translation>Programmiere</translation>
    </message>
    <message>
        <source>Sofort</source>
        <translation>Sofort</translation>
    </message>
    <message>
        <source>230.400 Baud kann nicht programmiert werden.</source>
        <translation>230.400 Baud kann nicht programmiert werden.</translation>
    </message>
    <message>
        <source>Befehl zu lang (höchstens 253 Zeichen).</source>
        <translation>Befehl zu lang (höchstens 253 Zeichen).</translation>
    </message>
</context>
<context>
    <name>CZT_HW_Settings_Adam_Fw_Update</name>
    <message>
        <source>Firnware Update</source>
        <translation>Firnware Update</translation>
    </message>
    <message>
        <source>Dateiname</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Datei öffnen</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>ZFW Dateien (*.zfw)</source>
        <translation>ZFW Dateien (*.zfw)</translation>
    </message>
    <message>
        <source>Bitte wählen Sie zuerst eine Datei aus</source>
        <translation>Bitte wählen Sie zuerst eine Datei aus</translation>
    </message>
    <message>
        <source>Modul-ID %1 kann nicht aktualisiert werden (höchstens %2).</source>
        <translation>Modul-ID %1 kann nicht aktualisiert werden (höchstens %2).</translation>
    </message>
    <message>
        <source>Fehler beim Öffnen der Datei.</source>
        <translation>Fehler beim Öffnen der Datei.</translation>
    </message>
    <message>
        <source>Datei zu groß für die Übertragung.</source>
        <translation>Datei zu groß für die Übertragung.</translation>
    </message>
    <message>
        <source>Update wirklich durchführen?</source>
        <translation>Update wirklich durchführen?</translation>
    </message>
    <message>
        <source>%1 von %2 Bytes</source>
        <translation>%1 von %2 Bytes</translation>
    </message>
    <message>
        <source>Update erfolgreich durchgeführt.</source>
        <translation>Update erfolgreich durchgeführt.</translation>
    </message>
    <message>
        <source>Unbekannter Fehler beim Update des IO Moduls.</source>
        <translation>Unbekannter Fehler beim Update des IO Moduls.</translation>
    </message>
</context>
</TS>
