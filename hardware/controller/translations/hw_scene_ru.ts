<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="de_DE">
<context>
    <name>CZT_HW_Settings_Scene</name>
    <message>
        <source>Szenen</source>
        <translation>Сцены</translation>
    </message>
    <message>
        <source>Verwenden</source>
        <translation>Использовать</translation>
    </message>
    <message>
        <source>Neu / Hinzufügen</source>
        <translation>Создать / добавить</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Zeit +/-</source>
        <translation>Время +/-</translation>
    </message>
    <message>
        <source>Zeit +</source>
        <translation>Время +</translation>
    </message>
    <message>
        <source>Zeit -</source>
        <translation>Время -</translation>
    </message>
    <message>
        <source>Pos</source>
        <translation>Поз.</translation>
    </message>
    <message>
        <source>Variablen via Drag &amp; Drop in die Szene ziehen:</source>
        <translation>Перетащите переменные в сцену:</translation>
    </message>
    <message>
        <source>Global (alle Szenen)</source>
        <translation>Общие (все сцены)</translation>
    </message>
    <message>
        <source>Max. Anzahl Szenen</source>
        <translation>Макс. число сцен</translation>
    </message>
    <message>
        <source>Anlegen(Debug)</source>
        <translation>Создать (отладка)</translation>
    </message>
    <message>
        <source>Globale Szenennummer konfigurieren...</source>
        <translation>Настроить общий номер сцены...</translation>
    </message>
    <message>
        <source>Globale Szennummer (optional)</source>
        <translation>Общий номер сцены (по желанию)</translation>
    </message>
    <message>
        <source>Szene</source>
        <translation>Сцена</translation>
    </message>
    <message>
        <source>Aktiv</source>
        <translation>Активна</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Verzögerung alle Valiablen</source>
        <translation>Задержка всех переменных</translation>
    </message>
    <message>
        <source>Szene starten</source>
        <translation>Запустить сцену</translation>
    </message>
    <message>
        <source>Synchronisieren (lernen)</source>
        <translation>Синхронизировать (обучить)</translation>
    </message>
    <message>
        <source>Bit Variablen Laden/Speichern konfigurieren...</source>
        <translation>Настроить битовые переменные загрузки/сохранения...</translation>
    </message>
    <message>
        <source>Visualisierungs Seiten Auswahl</source>
        <translation>Выбор страниц визуализации</translation>
    </message>
    <message>
        <source>Variable Bit starten (optional)</source>
        <translation>Бит запуска (по желанию)</translation>
    </message>
    <message>
        <source>Telegramm 1</source>
        <translation>Телеграмма 1</translation>
    </message>
    <message>
        <source>Telegramm 0</source>
        <translation>Телеграмма 0</translation>
    </message>
    <message>
        <source>Steigende Flanke</source>
        <translation>Передний фронт</translation>
    </message>
    <message>
        <source>Fallende Flanke</source>
        <translation>Задний фронт</translation>
    </message>
    <message>
        <source>Variable Bit speichern (optional)</source>
        <translation>Бит сохранения (по желанию)</translation>
    </message>
    <message>
        <source>Variable Bit abbrechen (optional)</source>
        <translation>Бит отмены (по желанию)</translation>
    </message>
    <message>
        <source>Adresse/Wert</source>
        <translation>Адрес/значение</translation>
    </message>
    <message>
        <source>Wert</source>
        <translation>Значение</translation>
    </message>
    <message>
        <source>Verzögerung</source>
        <translation>Задержка</translation>
    </message>
    <message>
        <source> s</source>
        <translation> с</translation>
    </message>
    <message>
        <source>Synchronisieren</source>
        <translation>Синхронизировать</translation>
    </message>
    <message>
        <source>Num</source>
        <translation>№</translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>Adresse</source>
        <translation>Адрес</translation>
    </message>
    <message>
        <source>Aktiv für Viusalisierungsseite:</source>
        <translation>Активна для страницы визуализации:</translation>
    </message>
    <message>
        <source>Szene laden 1-%1
Szene 1 speichern %2, alles Abbrechen = %3</source>
        <translation>Загрузить сцену 1-%1
Сохранить сцену 1 %2, отменить всё = %3</translation>
    </message>
    <message>
        <source>Szene %1</source>
        <translation>Сцена %1</translation>
    </message>
    <message>
        <source>Szene/Adressen wirklich löschen?</source>
        <translation>Действительно удалить сцену/адреса?</translation>
    </message>
    <message>
        <source>Überzählige Szenen werden gelöscht, fortfahren?</source>
        <translation>Лишние сцены будут удалены, продолжить?</translation>
    </message>
</context>
</TS>
