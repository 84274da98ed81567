<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="de_DE">
<context>
    <name>CZT_HW_Settings_Base</name>
    <message>
        <source>Höchstens %1 Einträge.</source>
        <translation>Не более %1 записей.</translation>
    </message>
</context>
<context>
    <name>CZT_HW_Settings_Main</name>
    <message>
        <source>Übersicht</source>
        <translation>Обзор</translation>
    </message>
    <message>
        <source>Einstellungen Zielsystem</source>
        <translation>Настройки целевой системы</translation>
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
        <translation>Шина ввода-вывода DCON</translation>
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
        <translation>ЧАСЫ</translation>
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
        <translation>Регистратор данных</translation>
    </message>
    <message>
        <source>GW</source>
        <translation>ШЛЮЗ</translation>
    </message>
    <message>
        <source>Broadcast search</source>
        <translation>Широковещательный поиск</translation>
    </message>
    <message>
        <source>IP KAMERA</source>
        <translation>IP-КАМЕРА</translation>
    </message>
    <message>
        <source>M-BUS</source>
        <translation>M-BUS</translation>
    </message>
    <message>
        <source>MAIL</source>
        <translation>ПОЧТА</translation>
    </message>
    <message>
        <source>Logik</source>
        <translation>Логика</translation>
    </message>
    <message>
        <source>LEITR.</source>
        <translation>ГЛАВН. ПК</translation>
    </message>
    <message>
        <source>Szene</source>
        <translation>Сцена</translation>
    </message>
    <message>
        <source>IO tarnovalis</source>
        <translation>Ввод-вывод tarnovalis</translation>
    </message>
    <message>
        <source>SONOS</source>
        <translation>SONOS</translation>
    </message>
    <message>
        <source>Aktualisieren</source>
        <translation>Обновить</translation>
    </message>
</context>
<context>
    <name>CZT_HW_Settings_Serial</name>
    <message>
        <source>Schnittstellenparameter</source>
        <translation>Параметры интерфейса</translation>
    </message>
    <message>
        <source>Schnittstelle</source>
        <translation>Интерфейс</translation>
    </message>
    <message>
        <source>Baudrate</source>
        <translation>Скорость</translation>
    </message>
    <message>
        <source>Datenbit</source>
        <translation>Биты данных</translation>
    </message>
    <message>
        <source>Stopbit</source>
        <translation>Стоп-биты</translation>
    </message>
    <message>
        <source>Parity</source>
        <translation>Чётность</translation>
    </message>
    <message>
        <source>tarnovalis CPU Onboard</source>
        <translation>tarnovalis CPU встроенный</translation>
    </message>
    <message>
        <source>tarnovalis CPU USB-Stick 1</source>
        <translation>tarnovalis CPU USB-накопитель 1</translation>
    </message>
    <message>
        <source>tarnovalis CPU USB-Stick 2</source>
        <translation>tarnovalis CPU USB-накопитель 2</translation>
    </message>
    <message>
        <source>tarnovalis CPU USB-Stick 3</source>
        <translation>tarnovalis CPU USB-накопитель 3</translation>
    </message>
    <message>
        <source>tarnovalis CPU USB-Stick 4</source>
        <translation>tarnovalis CPU USB-накопитель 4</translation>
    </message>
    <message>
        <source>Manuell</source>
        <translation>Вручную</translation>
    </message>
    <message>
        <source>keines</source>
        <translation>нет</translation>
    </message>
    <message>
        <source>gerade</source>
        <translation>чётная</translation>
    </message>
    <message>
        <source>ungerade</source>
        <translation>нечётная</translation>
    </message>
</context>
<context>
    <name>CZT_HW_Settings_Svr_Update</name>
    <message>
        <source>Server update</source>
        <translation>Обновление сервера</translation>
    </message>
    <message>
        <source>Remote Internet Update starten</source>
        <translation>Запустить удалённое обновление через Интернет</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Версия</translation>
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
&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Важно:&lt;/span&gt; Эта функция выполняет обновление через Интернет из веб-интерфейса.&lt;/p&gt;
&lt;p align=&quot;center&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;center&quot;&gt;Для удалённого обновления контроллер должен быть подключён к Интернету и иметь доступ к серверу обновлений Kelmora.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Keine Verbindung zur Steuerung</source>
        <translation>Нет соединения с контроллером</translation>
    </message>
    <message>
        <source>Diese Funktion wird erst ab Server Version 0.99451 unterstützt.</source>
        <translation>Эта функция поддерживается начиная с версии сервера 0.99451.</translation>
    </message>
    <message>
        <source>Remote Update ist nur auf Linux Hosts möglich, Plattform Zielsystem: </source>
        <translation>Удалённое обновление возможно только на хостах Linux, платформа целевой системы: </translation>
    </message>
    <message>
        <source>Auf Zielssystem Q47 kann ein manueller Neustart nötig sein (vor Ort 24V Spannung aus/ein), wirklich fortfahren?</source>
        <translation>На целевой системе Q47 может потребоваться ручной перезапуск (выключить и включить питание 24 В на месте), продолжить?</translation>
    </message>
    <message>
        <source>Mit dieser Funktion wird ein Remote Update des Zielsystems durchgeführt, wirklich starten?</source>
        <translation>Эта функция выполняет удалённое обновление целевой системы, действительно запустить?</translation>
    </message>
    <message>
        <source>Update wird in einigen Sekunden automatisch ausgeführt, Verbindung wird während des Updates getrennt.</source>
        <translation>Обновление автоматически начнётся через несколько секунд, во время обновления соединение будет разорвано.</translation>
    </message>
    <message>
        <source>Bitte warten Sie bis die Steuerung die Verbindung trennt und sich das tarnovalis Forgel automatisch verbindet.</source>
        <translation> Подождите, пока контроллер разорвёт соединение и tarnovalis Forgel подключится автоматически.</translation>
    </message>
    <message>
        <source>Das Update kann einige Minuten dauern da die Steuerung mehrmals neu startet, während dieses Vorganges darf die Spannungsversorgung nicht unterbrochen werden.</source>
        <translation> Обновление может занять несколько минут, так как контроллер перезапускается несколько раз; в это время нельзя прерывать электропитание.</translation>
    </message>
    <message>
        <source>Update nicht Erfolgreich</source>
        <translation>Обновление не выполнено</translation>
    </message>
</context>
</TS>
