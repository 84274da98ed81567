<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="de_DE">
<context>
    <name>CZT_HW_Settings_Adam</name>
    <message>
        <source>DCON</source>
        <translation>DCON</translation>
    </message>
    <message>
        <source>Verwenden</source>
        <translation>Use</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Bus Fehlercounter aktualisieren</source>
        <translation>Refresh bus error counters</translation>
    </message>
    <message>
        <source>Bus Fehlercounter zurücksetzen</source>
        <translation>Reset bus error counters</translation>
    </message>
    <message>
        <source>Alle Variablen neu genrieren</source>
        <translation>Regenerate all variables</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Priorität</source>
        <translation>Priority</translation>
    </message>
    <message>
        <source>Beschreibung</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Fehlercounter</source>
        <translation>Error counter</translation>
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
        <translation>Interface</translation>
    </message>
    <message>
        <source>tarnovalis CPU Onboard</source>
        <translation>tarnovalis CPU on-board</translation>
    </message>
    <message>
        <source>tarnovalis CPU USB-Stick 1</source>
        <translation>tarnovalis CPU USB stick 1</translation>
    </message>
    <message>
        <source>tarnovalis CPU USB-Stick 2</source>
        <translation>tarnovalis CPU USB stick 2</translation>
    </message>
    <message>
        <source>tarnovalis CPU USB-Stick 3</source>
        <translation>tarnovalis CPU USB stick 3</translation>
    </message>
    <message>
        <source>tarnovalis CPU USB-Stick 4</source>
        <translation>tarnovalis CPU USB stick 4</translation>
    </message>
    <message>
        <source>Manuell</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Bezeichnung Schnittstelle</source>
        <translation>Interface name</translation>
    </message>
    <message>
        <source>Baudrate (Standard: 19200)</source>
        <translation>Baud rate (default: 19200)</translation>
    </message>
    <message>
        <source>Timeout (Standard: 250)</source>
        <translation>Timeout (default: 250)</translation>
    </message>
    <message>
        <source>Checksumme (Standard EIN)</source>
        <translation>Checksum (default ON)</translation>
    </message>
    <message>
        <source>Bus Wartezeit (Standard: 0):</source>
        <translation>Bus wait time (default: 0):</translation>
    </message>
    <message>
        <source>A-4050: Digitalmodul, 7 Ein-, 8 Ausgänge</source>
        <translation>A-4050: digital module, 7 inputs, 8 outputs</translation>
    </message>
    <message>
        <source>I-7053: Digitalmodul, 16 Eingänge</source>
        <translation>I-7053: digital module, 16 inputs</translation>
    </message>
    <message>
        <source>I-7055: Digitalmodul, 8 Ein-, 8 Ausgänge</source>
        <translation>I-7055: digital module, 8 inputs, 8 outputs</translation>
    </message>
    <message>
        <source>I-7065: Digitalmodul, 4 isol. Eingänge, 5 Relais 5A</source>
        <translation>I-7065: digital module, 4 isolated inputs, 5 relays 5A</translation>
    </message>
    <message>
        <source>I-7067: Digitalmodul, 7 Relais 0.5A</source>
        <translation>I-7067: digital module, 7 relays 0.5A</translation>
    </message>
    <message>
        <source>I-87046W: Digitalmodul, 16 Eingänge</source>
        <translation>I-87046W: digital module, 16 inputs</translation>
    </message>
    <message>
        <source>I-87052W: Digitalmodul, 8 Eingänge</source>
        <translation>I-87052W: digital module, 8 inputs</translation>
    </message>
    <message>
        <source>I-87037W: Digitalmodul, 16 Ausgänge</source>
        <translation>I-87037W: digital module, 16 outputs</translation>
    </message>
    <message>
        <source>TM_P8: Digitalmodul, 8 Eingänge</source>
        <translation>TM_P8: digital module, 8 inputs</translation>
    </message>
    <message>
        <source>TM_C8: Digitalmodul, 8 Ausgänge</source>
        <translation>TM_C8: digital module, 8 outputs</translation>
    </message>
    <message>
        <source>TM_P3R3: Digitalmodul, 3 Ein-, 3 Ausgänge, Relais</source>
        <translation>TM_P3R3: digital module, 3 inputs, 3 relay outputs</translation>
    </message>
    <message>
        <source>TM_P4C4: Digitalmodul, 4 Ein-, 4 Ausgänge</source>
        <translation>TM_P4C4: digital module, 4 inputs, 4 outputs</translation>
    </message>
    <message>
        <source>TM_R5: Digitalmodul, 5 Ausgänge, Ralais</source>
        <translation>TM_R5: digital module, 5 relay outputs</translation>
    </message>
    <message>
        <source>TM-AD8C: Analogmodul, 8 Eingänge, 4-20mA</source>
        <translation>TM-AD8C: analog module, 8 inputs, 4-20mA</translation>
    </message>
    <message>
        <source>TM-AD8: Analogmodul, 8 Eingänge, 0-10V</source>
        <translation>TM-AD8: analog module, 8 inputs, 0-10V</translation>
    </message>
    <message>
        <source>TM-DAP1R1: Analogmodul, 1 Ausgang, 0-10V</source>
        <translation>TM-DAP1R1: analog module, 1 output, 0-10V</translation>
    </message>
    <message>
        <source>ZT_DX3: Analogmodul, 8xAnalog/2xDig Eing./8xDig.Ausg.</source>
        <translation>ZT_DX3: analog module, 8x analog/2x digital in./8x digital out.</translation>
    </message>
    <message>
        <source>ZT_DX2: Digitalmodul, 22 Ein- Ausgänge, 24V</source>
        <translation>ZT_DX2: digital module, 22 inputs/outputs, 24V</translation>
    </message>
    <message>
        <source>ZT_DX1: Digitalmodul, 20 Ausgänge Relais 2A</source>
        <translation>ZT_DX1: digital module, 20 relay outputs 2A</translation>
    </message>
    <message>
        <source>Variablen generieren</source>
        <translation>Generate variables</translation>
    </message>
    <message>
        <source>ID Programmieren</source>
        <translation>Program ID</translation>
    </message>
    <message>
        <source>Firmware Update</source>
        <translation>Firmware update</translation>
    </message>
    <message>
        <source>Mit dieser Funktion werden die Variablen der vorhandenen Module gelöscht, fortfahren?</source>
        <translation>This deletes the variables of the existing modules. Continue?</translation>
    </message>
    <message>
        <source>Variablen erfolgreich generiert</source>
        <translation>Variables generated successfully</translation>
    </message>
</context>
<context>
    <name>CZT_HW_Settings_Adam_Prg</name>
    <message>
        <source>IO Modul programmieren</source>
        <translation>Program IO module</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parameters</translation>
    </message>
    <message>
        <source>Baudrate neu</source>
        <translation>New baud rate</translation>
    </message>
    <message>
        <source>Kanal</source>
        <translation>Channel</translation>
    </message>
    <message>
        <source>Analog Typ</source>
        <translation>Analog type</translation>
    </message>
    <message>
        <source>Daten als Prozent (0-100%)</source>
        <translation>Data as percent (0-100%)</translation>
    </message>
    <message>
        <source>Anstiegsrate</source>
        <translation>Slew rate</translation>
    </message>
    <message>
        <source>Programmieren</source>
        <translation>Program</translation>
    </message>
    <message>
        <source>ID neu</source>
        <translation>New ID</translation>
    </message>
    <message>
        <source>Checksum (Standard EIN)</source>
        <translation>Checksum (default ON)</translation>
    </message>
    <message>
        <source>Befehl manuell senden</source>
        <translation>Send command manually</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Befehl senden</source>
        <translation>Send command</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Senden</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>Antwort</source>
        <translation>Reply</translation>
    </message>
    <message>
        <source>Keine Verbindung zur Steuerung</source>
        <translation>No connection to the controller</translation>
    </message>
    <message>
        <source>Programmiere</source>
        <translation>Programming</translation>
    </message>
    <message>
        <source>Sofort</source>
        <translation>Immediate</translation>
    </message>
    <message>
        <source>230.400 Baud kann nicht programmiert werden.</source>
        <translation>230,400 baud cannot be programmed.</translation>
    </message>
    <message>
        <source>Befehl zu lang (höchstens 253 Zeichen).</source>
        <translation>Command too long (at most 253 characters).</translation>
    </message>
</context>
<context>
    <name>CZT_HW_Settings_Adam_Fw_Update</name>
    <message>
        <source>Firnware Update</source>
        <translation>Firmware update</translation>
    </message>
    <message>
        <source>Dateiname</source>
        <translation>File name</translation>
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
        <translation>Open file</translation>
    </message>
    <message>
        <source>ZFW Dateien (*.zfw)</source>
        <translation>ZFW files (*.zfw)</translation>
    </message>
    <message>
        <source>Bitte wählen Sie zuerst eine Datei aus</source>
        <translation>Please choose a file first</translation>
    </message>
    <message>
        <source>Modul-ID %1 kann nicht aktualisiert werden (höchstens %2).</source>
        <translation>Module ID %1 cannot be updated (at most %2).</translation>
    </message>
    <message>
        <source>Fehler beim Öffnen der Datei.</source>
        <translation>Error opening the file.</translation>
    </message>
    <message>
        <source>Datei zu groß für die Übertragung.</source>
        <translation>File too large to transfer.</translation>
    </message>
    <message>
        <source>Update wirklich durchführen?</source>
        <translation>Really perform the update?</translation>
    </message>
    <message>
        <source>%1 von %2 Bytes</source>
        <translation>%1 of %2 bytes</translation>
    </message>
    <message>
        <source>Update erfolgreich durchgeführt.</source>
        <translation>Update completed successfully.</translation>
    </message>
    <message>
        <source>Unbekannter Fehler beim Update des IO Moduls.</source>
        <translation>Unknown error while updating the IO module.</translation>
    </message>
</context>
</TS>
