<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="de_DE">
<context>
    <name>CZT_HW_Settings_IXB</name>
    <message>
        <source>IO Bus tarnovalis</source>
        <translation>I/O bus tarnovalis</translation>
    </message>
    <message>
        <source>Verwenden</source>
        <translation>Use</translation>
    </message>
    <message>
        <source>CPU/Busankoppler hinzufügen</source>
        <translation>Add CPU/bus coupler</translation>
    </message>
    <message>
        <source>IO Modul hinzufügen</source>
        <translation>Add I/O module</translation>
    </message>
    <message>
        <source>löschen</source>
        <translation>delete</translation>
    </message>
    <message>
        <source>Buskonfiguration auslesen</source>
        <translation>Read bus configuration</translation>
    </message>
    <message>
        <source>Alle Variablen neu genrieren</source>
        <translation>Regenerate all variables</translation>
    </message>
    <message>
        <source>CPU</source>
        <translation>CPU</translation>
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
        <source>1200</source>
        <translation>1200</translation>
    </message>
    <message>
        <source>2400</source>
        <translation>2400</translation>
    </message>
    <message>
        <source>4800</source>
        <translation>4800</translation>
    </message>
    <message>
        <source>9600</source>
        <translation>9600</translation>
    </message>
    <message>
        <source>19.200</source>
        <translation>19,200</translation>
    </message>
    <message>
        <source>38.400</source>
        <translation>38,400</translation>
    </message>
    <message>
        <source>57.600</source>
        <translation>57,600</translation>
    </message>
    <message>
        <source>115.200</source>
        <translation>115,200</translation>
    </message>
    <message>
        <source>230.400</source>
        <translation>230,400</translation>
    </message>
    <message>
        <source>Timeout (Standard: 250)</source>
        <translation>Timeout (default: 250)</translation>
    </message>
    <message>
        <source>IO</source>
        <translation>IO</translation>
    </message>
    <message>
        <source>Kommentar</source>
        <translation>Comment</translation>
    </message>
    <message>
        <source>Pos</source>
        <translation>Pos</translation>
    </message>
    <message>
        <source>Unbekannt</source>
        <translation>Unknown</translation>
    </message>
    <message>
        <source>%1 CPU bereits vorhanden.</source>
        <translation>%1 CPU already present.</translation>
    </message>
    <message>
        <source>Variablen generieren</source>
        <translation>Generate variables</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parameters</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Mit dieser Funktion werden die Variablen der vorhandenen Module gelöscht, fortfahren?</source>
        <translation>This deletes the variables of the existing modules. Continue?</translation>
    </message>
    <message>
        <source>Variablen erfolgreich generiert</source>
        <translation>Variables generated successfully</translation>
    </message>
    <message>
        <source>Keine Verbindung zur Steuerung</source>
        <translation>No connection to the controller</translation>
    </message>
    <message>
        <source>Wählen Sie zuerst eine CPU oder klicken Sie mit der rechten Maustaste auf die CPU und wählen dann auslesen auf dem Menü.</source>
        <translation>First select a CPU, or right-click the CPU and choose read from the menu.</translation>
    </message>
    <message>
        <source>Keine IO Erweiterungen gefunden</source>
        <translation>No I/O extensions found</translation>
    </message>
    <message>
        <source>Vorhandene IO Module vorher löschen</source>
        <translation>Delete the existing I/O modules first</translation>
    </message>
    <message>
        <source>Fehler beim Lesen der IO Konfiguration</source>
        <translation>Error reading the I/O configuration</translation>
    </message>
    <message>
        <source>Busankoppler</source>
        <translation>Bus coupler</translation>
    </message>
    <message>
        <source>tarnovalis CPU</source>
        <translation>tarnovalis CPU</translation>
    </message>
    <message>
        <source>16xIn digital 24V</source>
        <translation>16x in digital 24V</translation>
    </message>
    <message>
        <source>16xIn analog universal</source>
        <translation>16x in analog universal</translation>
    </message>
    <message>
        <source>8xIn analog universal, 4xOut analog  0-10V</source>
        <translation>8x in analog universal, 4x out analog 0-10V</translation>
    </message>
    <message>
        <source>8xIn analog universal, 4xOut analog  0-10V (Handb.)</source>
        <translation>8x in analog universal, 4x out analog 0-10V (manual)</translation>
    </message>
    <message>
        <source>8xIn digital 24V, 4xOut digital Relais</source>
        <translation>8x in digital 24V, 4x out digital relay</translation>
    </message>
    <message>
        <source>8xIn digital 24V, 4xOut digital Relais (Handb.)</source>
        <translation>8x in digital 24V, 4x out digital relay (manual)</translation>
    </message>
    <message>
        <source>16xIn analog PTC</source>
        <translation>16x in analog PTC</translation>
    </message>
    <message>
        <source>8xOut digital Relais</source>
        <translation>8x out digital relay</translation>
    </message>
    <message>
        <source>8xOut digital Relais Schließer (Handb.)</source>
        <translation>8x out digital relay NO contact (manual)</translation>
    </message>
    <message>
        <source>6xOut digital Relais Wechsler</source>
        <translation>6x out digital relay changeover</translation>
    </message>
    <message>
        <source>6xOut digital Relais Wechsler (Handb.)</source>
        <translation>6x out digital relay changeover (manual)</translation>
    </message>
    <message>
        <source>8xOut digital NPN</source>
        <translation>8x out digital NPN</translation>
    </message>
    <message>
        <source>8xOut digital NPN (Handb.)</source>
        <translation>8x out digital NPN (manual)</translation>
    </message>
    <message>
        <source>8xOut digital PNP</source>
        <translation>8x out digital PNP</translation>
    </message>
    <message>
        <source>8xOut digital PNP (Handb.)</source>
        <translation>8x out digital PNP (manual)</translation>
    </message>
    <message>
        <source>16xOut digital NPN</source>
        <translation>16x out digital NPN</translation>
    </message>
    <message>
        <source>8xOut TRIAC</source>
        <translation>8x out TRIAC</translation>
    </message>
    <message>
        <source>8xOut TRIAC (Handb.)</source>
        <translation>8x out TRIAC (manual)</translation>
    </message>
    <message>
        <source>4xIn analog 4-20mA, 4xOut analog 4-20mA</source>
        <translation>4x in analog 4-20mA, 4x out analog 4-20mA</translation>
    </message>
    <message>
        <source>4xIn analog 4-20mA, 4xOut analog 4-20mA (Handb.)</source>
        <translation>4x in analog 4-20mA, 4x out analog 4-20mA (manual)</translation>
    </message>
    <message>
        <source>8xOut analog 0-10V</source>
        <translation>8x out analog 0-10V</translation>
    </message>
    <message>
        <source>8xOut analog 0-10V (Handb.)</source>
        <translation>8x out analog 0-10V (manual)</translation>
    </message>
    <message>
        <source>4xIn dig., 4xIn analog univ., 2xOut Relais</source>
        <translation>4x in dig., 4x in analog univ., 2x out relay</translation>
    </message>
    <message>
        <source>4xIn dig, 4xIn analog univ., 2xOut Relais (Handb.)</source>
        <translation>4x in dig., 4x in analog univ., 2x out relay (manual)</translation>
    </message>
    <message>
        <source>4xOut digital Relais</source>
        <translation>4x out digital relay</translation>
    </message>
    <message>
        <source>4xOut digital Relais Schließer (Handb.)</source>
        <translation>4x out digital relay NO contact (manual)</translation>
    </message>
    <message>
        <source>Analog</source>
        <translation>Analog</translation>
    </message>
    <message>
        <source>Digital</source>
        <translation>Digital</translation>
    </message>
    <message>
        <source>Analog/Digital</source>
        <translation>Analog/digital</translation>
    </message>
</context>
<context>
    <name>CZT_HW_Settings_IXB_Dlg_IO_List</name>
    <message>
        <source>Auswahl IO Module</source>
        <translation>Select I/O modules</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Take over</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>CZT_HW_Settings_IXB_Dlg_Opt</name>
    <message>
        <source>Parameter</source>
        <translation>Parameters</translation>
    </message>
    <message>
        <source>Typ: </source>
        <translation>Type: </translation>
    </message>
    <message>
        <source>Für dieses IO Modul sind keine Parameter vorhanden</source>
        <translation>This I/O module has no parameters</translation>
    </message>
    <message>
        <source>Universaleingang %1</source>
        <translation>Universal input %1</translation>
    </message>
    <message>
        <source>Ausgang %1</source>
        <translation>Output %1</translation>
    </message>
    <message>
        <source>PWM Modus</source>
        <translation>PWM mode</translation>
    </message>
    <message>
        <source>Periode</source>
        <translation>Period</translation>
    </message>
    <message>
        <source>0-10V [1mV]</source>
        <translation>0-10V [1mV]</translation>
    </message>
    <message>
        <source>Widerstand 0…6.553,5</source>
        <translation>Resistance 0…6,553.5</translation>
    </message>
    <message>
        <source>PT1000 [0,1°C]</source>
        <translation>PT1000 [0.1°C]</translation>
    </message>
    <message>
        <source>NI1000 [0,1°C]</source>
        <translation>NI1000 [0.1°C]</translation>
    </message>
    <message>
        <source>NI1000TK5000 [0,1°C]</source>
        <translation>NI1000TK5000 [0.1°C]</translation>
    </message>
    <message>
        <source>Siemens TS1 [0,1°C]</source>
        <translation>Siemens TS1 [0.1°C]</translation>
    </message>
    <message>
        <source>PT100 [0,1°C]</source>
        <translation>PT100 [0.1°C]</translation>
    </message>
    <message>
        <source>KTY81-110 [0,1°C]</source>
        <translation>KTY81-110 [0.1°C]</translation>
    </message>
    <message>
        <source>KTY81-210 [0,1°C]</source>
        <translation>KTY81-210 [0.1°C]</translation>
    </message>
    <message>
        <source>NTC5k [0,1°C]</source>
        <translation>NTC5k [0.1°C]</translation>
    </message>
    <message>
        <source>NTC10k [0,1°C]</source>
        <translation>NTC10k [0.1°C]</translation>
    </message>
    <message>
        <source>NTC20k [0,1°C]</source>
        <translation>NTC20k [0.1°C]</translation>
    </message>
    <message>
        <source>DIGITAL</source>
        <translation>DIGITAL</translation>
    </message>
    <message>
        <source>0-10000mV</source>
        <translation>0-10000mV</translation>
    </message>
    <message>
        <source>0-10V</source>
        <translation>0-10V</translation>
    </message>
    <message>
        <source>0-100%</source>
        <translation>0-100%</translation>
    </message>
    <message>
        <source>0-20000uA</source>
        <translation>0-20000uA</translation>
    </message>
    <message>
        <source>0-20mA</source>
        <translation>0-20mA</translation>
    </message>
    <message>
        <source>Ein/Aus/Schalten</source>
        <translation>On/off switching</translation>
    </message>
    <message>
        <source>PWM Dimmen</source>
        <translation>PWM dimming</translation>
    </message>
</context>
</TS>
