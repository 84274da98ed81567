<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="de_DE">
<context>
    <name>CZT_HW_Settings_Base</name>
    <message>
        <source>Höchstens %1 Einträge.</source>
        <translation>At most %1 entries.</translation>
    </message>
</context>
<context>
    <name>CZT_HW_Settings_Main</name>
    <message>
        <source>Übersicht</source>
        <translation>Overview</translation>
    </message>
    <message>
        <source>Einstellungen Zielsystem</source>
        <translation>Target system settings</translation>
    </message>
    <message>
        <source>KNX</source>
        <translation>KNX</translation>
    </message>
    <message>
        <source>Alexa</source>
        <translation>Alexa</translation>
    </message>
    <message>
        <source>IO Bus DCON</source>
        <translation>IO bus DCON</translation>
    </message>
    <message>
        <source>DMX</source>
        <translation>DMX</translation>
    </message>
    <message>
        <source>1-Wire</source>
        <translation>1-Wire</translation>
    </message>
    <message>
        <source>UHR</source>
        <translation>CLOCK</translation>
    </message>
    <message>
        <source>Modbus Master</source>
        <translation>Modbus master</translation>
    </message>
    <message>
        <source>Modbus Slave</source>
        <translation>Modbus slave</translation>
    </message>
    <message>
        <source>Datenlogger</source>
        <translation>Data logger</translation>
    </message>
    <message>
        <source>GW</source>
        <translation>GW</translation>
    </message>
    <message>
        <source>Broadcast search</source>
        <translation>Broadcast search</translation>
    </message>
    <message>
        <source>IP KAMERA</source>
        <translation>IP CAMERA</translation>
    </message>
    <message>
        <source>M-BUS</source>
        <translation>M-BUS</translation>
    </message>
    <message>
        <source>MAIL</source>
        <translation>MAIL</translation>
    </message>
    <message>
        <source>Logik</source>
        <translation>Logic</translation>
    </message>
    <message>
        <source>LEITR.</source>
        <translation>HOST</translation>
    </message>
    <message>
        <source>Szene</source>
        <translation>Scene</translation>
    </message>
    <message>
        <source>IO tarnovalis</source>
        <translation>IO tarnovalis</translation>
    </message>
    <message>
        <source>SONOS</source>
        <translation>SONOS</translation>
    </message>
    <message>
        <source>Aktualisieren</source>
        <translation>Refresh</translation>
    </message>
</context>
<context>
    <name>CZT_HW_Settings_Serial</name>
    <message>
        <source>Schnittstellenparameter</source>
        <translation>Interface parameters</translation>
    </message>
    <message>
        <source>Schnittstelle</source>
        <translation>Interface</translation>
    </message>
    <message>
        <source>Baudrate</source>
        <translation>Baud rate</translation>
    </message>
    <message>
        <source>Datenbit</source>
        <translation>Data bits</translation>
    </message>
    <message>
        <source>Stopbit</source>
        <translation>Stop bits</translation>
    </message>
    <message>
        <source>Parity</source>
        <translation>Parity</translation>
    </message>
    <message>
        <source>tarnovalis CPU Onboard</source>
        <translation>tarnovalis CPU onboard</translation>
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
        <source>keines</source>
        <translation>none</translation>
    </message>
    <message>
        <source>gerade</source>
        <translation>even</translation>
    </message>
    <message>
        <source>ungerade</source>
        <translation>odd</translation>
    </message>
</context>
<context>
    <name>CZT_HW_Settings_Svr_Update</name>
    <message>
        <source>Server update</source>
        <translation>Server update</translation>
    </message>
    <message>
        <source>Remote Internet Update starten</source>
        <translation>Start remote internet update</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body&gt;
&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Wichtig:&lt;/span&gt; Mit dieser Funktion wird das Update über Internet aus dem Webinterface ausgeführt.&lt;/p&gt;
&lt;p align=&quot;center&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;center&quot;&gt;Um das remote Update durchführen zu können, muss die Steuerung mit dem Internet verbunden sein und Zugriff auf den Kelmora Update Server haben.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body&gt;
&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Important:&lt;/span&gt; This function runs the update over the internet from the web interface.&lt;/p&gt;
&lt;p align=&quot;center&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;center&quot;&gt;To run the remote update, the controller must be connected to the internet and have access to the Kelmora update server.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Keine Verbindung zur Steuerung</source>
        <translation>No connection to the controller</translation>
    </message>
    <message>
        <source>Diese Funktion wird erst ab Server Version 0.99451 unterstützt.</source>
        <translation>This function needs server version 0.99451 or later.</translation>
    </message>
    <message>
        <source>Remote Update ist nur auf Linux Hosts möglich, Plattform Zielsystem: </source>
        <translation>Remote update is possible on Linux hosts only, platform of the target system: </translation>
    </message>
    <message>
        <source>Auf Zielssystem Q47 kann ein manueller Neustart nötig sein (vor Ort 24V Spannung aus/ein), wirklich fortfahren?</source>
        <translation>On target system Q47 a manual restart may be needed (switch the 24V supply off and on on site), really continue?</translation>
    </message>
    <message>
        <source>Mit dieser Funktion wird ein Remote Update des Zielsystems durchgeführt, wirklich starten?</source>
        <translation>This function runs a remote update of the target system, really start?</translation>
    </message>
    <message>
        <source>Update wird in einigen Sekunden automatisch ausgeführt, Verbindung wird während des Updates getrennt.</source>
        <translation>The update starts automatically in a few seconds; the connection is closed during the update.</translation>
    </message>
    <message>
        <source>Bitte warten Sie bis die Steuerung die Verbindung trennt und sich das tarnovalis Forgel automatisch verbindet.</source>
        <translation> Please wait until the controller closes the connection and tarnovalis Forgel connects again automatically.</translation>
    </message>
    <message>
        <source>Das Update kann einige Minuten dauern da die Steuerung mehrmals neu startet, während dieses Vorganges darf die Spannungsversorgung nicht unterbrochen werden.</source>
        <translation> The update can take a few minutes because the controller restarts several times; do not interrupt the power supply meanwhile.</translation>
    </message>
    <message>
        <source>Update nicht Erfolgreich</source>
        <translation>Update not successful</translation>
    </message>
</context>
</TS>
