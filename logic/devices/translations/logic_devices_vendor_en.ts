<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="de_DE">
<context>
    <name>CZT_Logic_Control_Ekey</name>
    <message>
        <source>Freigabe</source>
        <translation>Enable</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Befehl</source>
        <translation>Command</translation>
    </message>
    <message>
        <source>ID Terminal</source>
        <translation>Terminal ID</translation>
    </message>
    <message>
        <source>ID Relais</source>
        <translation>Relay ID</translation>
    </message>
    <message>
        <source>ID Benutzer</source>
        <translation>User ID</translation>
    </message>
    <message>
        <source>ID Person</source>
        <translation>Person ID</translation>
    </message>
    <message>
        <source>Finger</source>
        <translation>Finger</translation>
    </message>
    <message>
        <source>GUID Puls*</source>
        <translation>GUID pulse*</translation>
    </message>
    <message>
        <source>GUID*</source>
        <translation>GUID*</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Puls*</source>
        <translation>Pulse*</translation>
    </message>
    <message>
        <source>Adressen generieren</source>
        <translation>Generate addresses</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Ekey_Aktion_Einfach</name>
    <message>
        <source>GUID Puls*</source>
        <translation>GUID pulse*</translation>
    </message>
    <message>
        <source>GUID*</source>
        <translation>GUID*</translation>
    </message>
    <message>
        <source>Freigabe (optional)</source>
        <translation>Enable (optional)</translation>
    </message>
    <message>
        <source>Aktion</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>Pulszeit</source>
        <translation>Pulse time</translation>
    </message>
    <message>
        <source>Wert ein</source>
        <translation>Value on</translation>
    </message>
    <message>
        <source>Wert aus</source>
        <translation>Value off</translation>
    </message>
    <message>
        <source>GUID 0</source>
        <translation>GUID 0</translation>
    </message>
    <message>
        <source>GUID 1</source>
        <translation>GUID 1</translation>
    </message>
    <message>
        <source>GUID 2</source>
        <translation>GUID 2</translation>
    </message>
    <message>
        <source>GUID 3</source>
        <translation>GUID 3</translation>
    </message>
    <message>
        <source>GUID 4</source>
        <translation>GUID 4</translation>
    </message>
    <message>
        <source>GUID 5</source>
        <translation>GUID 5</translation>
    </message>
    <message>
        <source>GUID 6</source>
        <translation>GUID 6</translation>
    </message>
    <message>
        <source>GUID 7</source>
        <translation>GUID 7</translation>
    </message>
    <message>
        <source>GUID 8</source>
        <translation>GUID 8</translation>
    </message>
    <message>
        <source>GUID 9</source>
        <translation>GUID 9</translation>
    </message>
    <message>
        <source>Freigabe</source>
        <translation>Enable</translation>
    </message>
    <message>
        <source>Adressen generieren</source>
        <translation>Generate addresses</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Keba</name>
    <message>
        <source>Betriebsart*</source>
        <translation>Operating mode*</translation>
    </message>
    <message>
        <source>Freigabe Autom.</source>
        <translation>Automatic enable</translation>
    </message>
    <message>
        <source>Ladestrom manuell A</source>
        <translation>Manual charging current A</translation>
    </message>
    <message>
        <source>PV Überschuss*</source>
        <translation>PV surplus*</translation>
    </message>
    <message>
        <source>Fehler 1</source>
        <translation>Error 1</translation>
    </message>
    <message>
        <source>Fehler 2</source>
        <translation>Error 2</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Stecker</source>
        <translation>Plug</translation>
    </message>
    <message>
        <source>Enabls sys</source>
        <translation>Enable sys</translation>
    </message>
    <message>
        <source>Enabls user</source>
        <translation>Enable user</translation>
    </message>
    <message>
        <source>Strom Max. akt. A</source>
        <translation>Current max. active A</translation>
    </message>
    <message>
        <source>Strom akt. Wert %</source>
        <translation>Current value %</translation>
    </message>
    <message>
        <source>Strom Max. HW A</source>
        <translation>Current max. hardware A</translation>
    </message>
    <message>
        <source>Strom Max. UDP A</source>
        <translation>Current max. UDP A</translation>
    </message>
    <message>
        <source>Strom Failsave A</source>
        <translation>Failsafe current A</translation>
    </message>
    <message>
        <source>Zeit Failsave s</source>
        <translation>Failsafe time s</translation>
    </message>
    <message>
        <source>Ausgang</source>
        <translation>Output</translation>
    </message>
    <message>
        <source>Eingang</source>
        <translation>Input</translation>
    </message>
    <message>
        <source>Aktuelle Ladezeit s</source>
        <translation>Current charging time s</translation>
    </message>
    <message>
        <source>Spannung L1 V</source>
        <translation>Voltage L1 V</translation>
    </message>
    <message>
        <source>Spannung L2 V</source>
        <translation>Voltage L2 V</translation>
    </message>
    <message>
        <source>Spannung L3 V</source>
        <translation>Voltage L3 V</translation>
    </message>
    <message>
        <source>Strom L1 A</source>
        <translation>Current L1 A</translation>
    </message>
    <message>
        <source>Strom L2 A</source>
        <translation>Current L2 A</translation>
    </message>
    <message>
        <source>Strom L3 A</source>
        <translation>Current L3 A</translation>
    </message>
    <message>
        <source>Leistung W</source>
        <translation>Power W</translation>
    </message>
    <message>
        <source>Leistungsfaktor</source>
        <translation>Power factor</translation>
    </message>
    <message>
        <source>Leistung aktuell Wh</source>
        <translation>Energy current Wh</translation>
    </message>
    <message>
        <source>Leistung gesamt Wh</source>
        <translation>Energy total Wh</translation>
    </message>
    <message>
        <source>Kommunikationsfehler</source>
        <translation>Communication error</translation>
    </message>
    <message>
        <source>Ladestrom Sollwert</source>
        <translation>Charging current setpoint</translation>
    </message>
    <message>
        <source>IP Adresse</source>
        <translation>IP address</translation>
    </message>
    <message>
        <source>Zeit Abfrage</source>
        <translation>Polling time</translation>
    </message>
    <message>
        <source>Vertärkung P</source>
        <translation>Gain P</translation>
    </message>
    <message>
        <source>Restenergie</source>
        <translation>Remaining energy</translation>
    </message>
    <message>
        <source>Typ Überschuss</source>
        <translation>Surplus type</translation>
    </message>
    <message>
        <source>Ladestrom Minimum A</source>
        <translation>Charging current minimum A</translation>
    </message>
    <message>
        <source>Ladestrom Maximum A</source>
        <translation>Charging current maximum A</translation>
    </message>
    <message>
        <source>Debug Level</source>
        <translation>Debug level</translation>
    </message>
    <message>
        <source>Überschuss ist plus</source>
        <translation>Surplus is positive</translation>
    </message>
    <message>
        <source>Überschuss ist minus</source>
        <translation>Surplus is negative</translation>
    </message>
    <message>
        <source>Betriebsart(0=AUTO,1=E,2=A)</source>
        <translation>Operating mode (0=AUTO,1=ON,2=OFF)</translation>
    </message>
    <message>
        <source>PV Überschuss</source>
        <translation>PV surplus</translation>
    </message>
    <message>
        <source>Aktuelle Ladezeit h</source>
        <translation>Current charging time h</translation>
    </message>
    <message>
        <source>PID Sollwert</source>
        <translation>PID setpoint</translation>
    </message>
    <message>
        <source>Adressen generieren</source>
        <translation>Generate addresses</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_WR_Kostal</name>
    <message>
        <source>Freigabe (optional)</source>
        <translation>Enable (optional)</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Gesamtenergie kWh</source>
        <translation>Total energy kWh</translation>
    </message>
    <message>
        <source>Tagesenergie kWh</source>
        <translation>Daily energy kWh</translation>
    </message>
    <message>
        <source>PV Leistung W</source>
        <translation>PV power W</translation>
    </message>
    <message>
        <source>AC Leistung W</source>
        <translation>AC power W</translation>
    </message>
    <message>
        <source>L1 Spannung V</source>
        <translation>L1 voltage V</translation>
    </message>
    <message>
        <source>L1 Strom A</source>
        <translation>L1 current A</translation>
    </message>
    <message>
        <source>L1 Leistung W</source>
        <translation>L1 power W</translation>
    </message>
    <message>
        <source>L2 Spannung V</source>
        <translation>L2 voltage V</translation>
    </message>
    <message>
        <source>L2 Strom A</source>
        <translation>L2 current A</translation>
    </message>
    <message>
        <source>L2 Leistung W</source>
        <translation>L2 power W</translation>
    </message>
    <message>
        <source>L3 Spannung V</source>
        <translation>L3 voltage V</translation>
    </message>
    <message>
        <source>L3 Strom A</source>
        <translation>L3 current A</translation>
    </message>
    <message>
        <source>L3 Leistung W</source>
        <translation>L3 power W</translation>
    </message>
    <message>
        <source>Status Wert</source>
        <translation>Status value</translation>
    </message>
    <message>
        <source>Status Störung</source>
        <translation>Status fault</translation>
    </message>
    <message>
        <source>Status Code</source>
        <translation>Status code</translation>
    </message>
    <message>
        <source>String 1 Spannung V</source>
        <translation>String 1 voltage V</translation>
    </message>
    <message>
        <source>String 1 Strom A</source>
        <translation>String 1 current A</translation>
    </message>
    <message>
        <source>String 1 Leistung</source>
        <translation>String 1 power</translation>
    </message>
    <message>
        <source>String 2 Spannung V</source>
        <translation>String 2 voltage V</translation>
    </message>
    <message>
        <source>String 2 Strom A</source>
        <translation>String 2 current A</translation>
    </message>
    <message>
        <source>String 2 Leistung</source>
        <translation>String 2 power</translation>
    </message>
    <message>
        <source>String 3 Spannung V</source>
        <translation>String 3 voltage V</translation>
    </message>
    <message>
        <source>String 3 Strom A</source>
        <translation>String 3 current A</translation>
    </message>
    <message>
        <source>String 3 Leistung W</source>
        <translation>String 3 power W</translation>
    </message>
    <message>
        <source>Verbindungsfehler</source>
        <translation>Connection error</translation>
    </message>
    <message>
        <source>IP Adresse</source>
        <translation>IP address</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Umrichter ID</source>
        <translation>Inverter ID</translation>
    </message>
    <message>
        <source>Intervall s</source>
        <translation>Interval s</translation>
    </message>
    <message>
        <source>Freigabe</source>
        <translation>Enable</translation>
    </message>
    <message>
        <source>Adressen generieren</source>
        <translation>Generate addresses</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
</context>
</TS>
