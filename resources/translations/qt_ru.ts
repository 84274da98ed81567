<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="de_DE">
<context>
    <name>CZT_Dlg_Settings</name>
    <message>
        <source>Einstellungen</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Allgemein</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>Beim Start auf neue Version prüfen</source>
        <translation>Проверять новую версию при запуске</translation>
    </message>
    <message>
        <source>Projekt</source>
        <translation>Проект</translation>
    </message>
    <message>
        <source>Letztes Projekt automatisch öffnen</source>
        <translation>Автоматически открывать последний проект</translation>
    </message>
    <message>
        <source>Arbeitsverzeichnis</source>
        <translation>Рабочая папка</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Projekt automatisch speichern (0=aus)</source>
        <translation>Автосохранение проекта (0=выкл.)</translation>
    </message>
    <message>
        <source> min</source>
        <translation> мин</translation>
    </message>
    <message>
        <source>Projekt History anlegen (0=aus)</source>
        <translation>История проекта (0=выкл.)</translation>
    </message>
    <message>
        <source>Seite</source>
        <translation>Страница</translation>
    </message>
    <message>
        <source>Rastergröße Objektfang in Pixel</source>
        <translation>Шаг привязки в пикселях</translation>
    </message>
    <message>
        <source>Rastergröße Anzeige in Pixel</source>
        <translation>Шаг сетки в пикселях</translation>
    </message>
    <message>
        <source>Experimentelle Funktionen</source>
        <translation>Экспериментальные функции</translation>
    </message>
    <message>
        <source>Diagnose</source>
        <translation>Диагностика</translation>
    </message>
    <message>
        <source>Maximale Anzahl der Telegramme</source>
        <translation>Максимальное число телеграмм</translation>
    </message>
    <message>
        <source>APP</source>
        <translation>APP</translation>
    </message>
    <message>
        <source>Faktor Schriftgröße</source>
        <translation>Масштаб шрифта</translation>
    </message>
    <message>
        <source>Vollbild</source>
        <translation>Полный экран</translation>
    </message>
    <message>
        <source>Aktiv lassen (Neustart nötig)</source>
        <translation>Оставлять активным (нужен перезапуск)</translation>
    </message>
    <message>
        <source>Aktualisierung Visualisierung im Hintergrund</source>
        <translation>Обновлять визуализацию в фоне</translation>
    </message>
    <message>
        <source>Bedienleiste vertikal anzeigen</source>
        <translation>Панель управления в портретном режиме</translation>
    </message>
    <message>
        <source>Bedienleiste horizontal anzeigen</source>
        <translation>Панель управления в альбомном режиме</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Wichtig:&lt;/span&gt; Prüfung auf neue Version darf bei Android&lt;br/&gt;Geräten nur für Geräte &lt;span style=&quot; font-weight:600;&quot;&gt;ohne&lt;/span&gt; Playstore&lt;br/&gt;Anbindung aktiviert werden!&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Важно:&lt;/span&gt; проверку новой версии можно&lt;br/&gt;включать только на устройствах Android &lt;span style=&quot; font-weight:600;&quot;&gt;без&lt;/span&gt;&lt;br/&gt;подключения к Play Store!&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>%1 Projekt</source>
        <translation>%1 Проект</translation>
    </message>
    <message>
        <source>Wichtig: Nach Änderung dieser Option ist ein Neustart der Anwednung notwendig.</source>
        <translation>Важно: после изменения этого параметра необходимо перезапустить приложение.</translation>
    </message>
    <message>
        <source>Mit dieser Option wird das Hauptmenü nur mehr mit einem Doppelklick auf einen freien Bereich der Visulalisierung angezeigt!

Nach Änderung der Einstellung ist ein Neustart der Anwendung notwendig.</source>
        <translation>При этом параметре главное меню открывается только двойным щелчком по свободной области визуализации!

После изменения настройки необходимо перезапустить приложение.</translation>
    </message>
</context>
<context>
    <name>CZT_Forgel_Main</name>
    <message>
        <source>Anwendung muss neu gestartet werden damit Änderungen wirksam werden</source>
        <translation>Для вступления изменений в силу необходимо перезапустить приложение</translation>
    </message>
    <message>
        <source>Fehler beim Aufruf von </source>
        <translation>Ошибка при запуске </translation>
    </message>
</context>
</TS>
