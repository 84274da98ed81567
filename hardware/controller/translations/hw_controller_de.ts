<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="de_DE">
<context>
    <name>CZT_HW_Settings_Base</name>
    <message>
        <source>Höchstens %1 Einträge.</source>
        <translation>Höchstens %1 Einträge.</translation>
    </message>
</context>
<context>
    <name>CZT_HW_Settings_Main</name>
    <message>
        <source>Übersicht</source>
        <translation>Übersicht</translation>
    </message>
    <message>
        <source>Einstellungen Zielsystem</source>
        <translation>Einstellungen Zielsystem</translation>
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
        <translation>IO Bus DCON</translation>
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
        <translation>UHR</translation>
    </message>
    <message>
        <source>Modbus Master</source>
        <translation>Modbus Master</translation>
    </message>
    <message>
        <source>Modbus Slave</source>
        <translation>Modbus Slave</translation>
    </message>
    <message>
        <source>Datenlogger</source>
        <translation>Datenlogger</translation>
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
        <translation>IP KAMERA</translation>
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
        <translation>Logik</translation>
    </message>
    <message>
        <source>LEITR.</source>
        <translation>LEITR.</translation>
    </message>
    <message>
        <source>Szene</source>
        <translation>Szene</translation>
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
        <translation>Aktualisieren</translation>
    </message>
</context>
<context>
    <name>CZT_HW_Settings_Serial</name>
    <message>
        <source>Schnittstellenparameter</source>
        <translation>Schnittstellenparameter</translation>
    </message>
    <message>
        <source>Schnittstelle</source>
        <translation>Schnittstelle</translation>
    </message>
    <message>
        <source>Baudrate</source>
        <translation>Baudrate</translation>
    </message>
    <message>
        <source>Datenbit</source>
        <translation>Datenbit</translation>
    </message>
    <message>
        <source>Stopbit</source>
        <translation>Stopbit</translation>
    </message>
    <message>
        <source>Parity</source>
        <translation>Parity</translation>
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
        <source>keines</source>
        <translation>keines</translation>
    </message>
    <message>
        <source>gerade</source>
        <translation>gerade</translation>
    </message>
    <message>
        <source>ungerade</source>
        <translation>ungerade</translation>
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
        <translation>Remote Internet Update starten</translation>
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
&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Wichtig:&lt;/span&gt; Mit dieser Funktion wird das Update über Internet aus dem Webinterface ausgeführt.&lt;/p&gt;
&lt;p align=&quot;center&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;center&quot;&gt;Um das remote Update durchführen zu können, muss die Steuerung mit dem Internet verbunden sein und Zugriff auf den Kelmora Update Server haben.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Keine Verbindung zur Steuerung</source>
        <translation>Keine Verbindung zur Steuerung</translation>
    </message>
    <message>
        <source>Diese Funktion wird erst ab Server Version 0.99451 unterstützt.</source>
        <translation>Diese Funktion wird erst ab Server Version 0.99451 unterstützt.</translation>
    </message>
    <message>
        <source>Remote Update ist nur auf Linux Hosts möglich, Plattform Zielsystem: </source>
        <translation>Remote Update ist nur auf Linux Hosts möglich, Plattform Zielsystem: </translation>
    </message>
    <message>
        <source>Auf Zielssystem Q47 kann ein manueller Neustart nötig sein (vor Ort 24V Spannung aus/ein), wirklich fortfahren?</source>
        <translation>Auf Zielssystem Q47 kann ein manueller Neustart nötig sein (vor Ort 24V Spannung aus/ein), wirklich fortfahren?</translation>
    </message>
    <message>
        <source>Mit dieser Funktion wird ein Remote Update des Zielsystems durchgeführt, wirklich starten?</source>
        <translation>Mit dieser Funktion wird ein Remote Update des Zielsystems durchgeführt, wirklich starten?</translation>
    </message>
    <message>
        <source>Update wird in einigen Sekunden automatisch ausgeführt, Verbindung wird während des Updates getrennt.</source>
        <translation>Update wird in einigen Sekunden automatisch ausgeführt, Verbindung wird während des Updates getrennt.</translation>
    </message>
    <message>
        <source>Bitte warten Sie bis die Steuerung die Verbindung trennt und sich das tarnovalis Forgel automatisch verbindet.</source>
        <translation>Bitte warten Sie bis die Steuerung die Verbindung trennt und sich das tarnovalis Forgel automatisch verbindet.</translation>
    </message>
    <message>
        <source>Das Update kann einige Minuten dauern da die Steuerung mehrmals neu startet, während dieses Vorganges darf die Spannungsversorgung nicht unterbrochen werden.</source>
        <translation>Das Update kann einige Minuten dauern da die Steuerung mehrmals neu startet, während dieses Vorganges darf die Spannungsversorgung nicht unterbrochen werden.</translation>
    </message>
    <message>
        <source>Update nicht Erfolgreich</source>
        <translation>Update nicht Erfolgreich</translation>
    </message>
</context>
</TS>
